/*
 * Works out a raw hard-disk image's geometry from its boot sector and file size. The first
 * partition entry in use gives heads and sectors per track, and the size then gives the cylinders.
 */
#include "core/disks/HardDiskImage.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kSectorBytes = 512;
constexpr int kPartitionTable = 446;
constexpr int kPartitionEntryBytes = 16;

} // namespace

QString TDiskGeometry::SizeSwitch() const {
    return QStringLiteral("%1,%2,%3,%4").arg(BytesPerSector).arg(Sectors).arg(Heads).arg(Cylinders);
}

std::optional<TDiskGeometry> HardDiskGeometry(const QString& image) {
    const QFileInfo info(image);
    if (!info.isFile() || info.size() < 2 * kSectorBytes)
        return std::nullopt;
    QFile file(image);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray mbr = file.read(kSectorBytes);
    if (mbr.size() < kSectorBytes || uchar(mbr[510]) != 0x55 || uchar(mbr[511]) != 0xAA)
        return std::nullopt;
    for (int entry = 0; entry < 4; ++entry) {
        const char* fields = mbr.constData() + kPartitionTable + entry * kPartitionEntryBytes;
        if (fields[4] == 0)
            continue; // an empty entry
        // Where the partition ends, in cylinders, heads and sectors: its last head and sector are
        // the track's.
        TDiskGeometry geometry;
        // Heads are numbered from 0, sectors from 1; the sector byte's two high bits belong to the
        // cylinder number. An end at head 15, sector 63 gives 16 heads and 63 sectors: 516096
        // bytes a cylinder, so 73285632 bytes make 142.
        geometry.Heads = uchar(fields[5]) + 1;
        geometry.Sectors = uchar(fields[6]) & 0x3f;
        if (geometry.Sectors == 0)
            return std::nullopt;
        geometry.Cylinders = info.size() / (qint64(kSectorBytes) * geometry.Heads * geometry.Sectors);
        if (geometry.Cylinders == 0)
            return std::nullopt;
        return geometry;
    }
    return std::nullopt;
}
