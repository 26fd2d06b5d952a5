#pragma once

#include <QString>

#include <optional>

// What DOSBox must be told of a hard-disk image to mount it: its geometry, which a raw image does
// not hold. The partition table in its first sector gives the heads and sectors of a track (where
// its first partition ends); the cylinders follow from the image's size.
struct TDiskGeometry {
    int BytesPerSector = 512;
    int Sectors = 0; // per track
    int Heads = 0;
    qint64 Cylinders = 0;

    // "512,63,16,142", as IMGMOUNT's -size takes it.
    QString SizeSwitch() const;
};

// The geometry of the hard-disk image; nothing when the file is no hard-disk image with a
// partition table (DOSBox then guesses 63 sectors and 16 heads itself, or refuses it).
std::optional<TDiskGeometry> HardDiskGeometry(const QString& image);
