#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What DOSBox shows of a CD image mounted as a drive: the ISO 9660 names of its primary volume,
// read straight from the image (cooked 2048-byte sectors or raw 2352-byte ones).

// True when the image holds the file at `dosPath` ("KEEN\KEEN.COM", letter case ignored), false
// when it does not; nothing when the image cannot be read as ISO 9660 (a cue sheet, a floppy
// image, no image at all).
std::optional<bool> IsoImageHolds(const QString& image, const QString& dosPath);

// True when the image holds an ISO 9660 volume.
bool IsIsoImage(const QString& image);

// The programs (".EXE", ".COM", ".BAT") on the image, as DOS paths from its root ("REBEL\REBEL.EXE"):
// the root's, then those of its folders down to `depth` folders deep, in the image's order. Empty when
// the image cannot be read as ISO 9660.
QStringList IsoImagePrograms(const QString& image, int depth);
