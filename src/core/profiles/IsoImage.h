#pragma once

#include <QString>

#include <optional>

// What DOSBox shows of a CD image mounted as a drive: the ISO 9660 names of its primary volume,
// read straight from the image (cooked 2048-byte sectors or raw 2352-byte ones).

// True when the image holds the file at `dosPath` ("KEEN\KEEN.COM", letter case ignored), false
// when it does not; nothing when the image cannot be read as ISO 9660 (a cue sheet, a floppy
// image, no image at all).
std::optional<bool> IsoImageHolds(const QString& image, const QString& dosPath);
