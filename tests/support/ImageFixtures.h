#pragma once

#include <QByteArray>

// The least of each kind of image that says what it is: an ISO 9660 volume descriptor in sector 16
// (of 2,048 bytes, or raw ones of 2,352 with the mode 1 header), a cue sheet naming its file and
// track, a floppy image of a size DOSBox knows, a hard disk with a partition table.
inline QByteArray IsoImageBytes(int sectorSize = 2048) {
    QByteArray bytes(17 * sectorSize, '\0');
    const int at = 16 * sectorSize + (sectorSize == 2352 ? 16 : 0);
    bytes.replace(at, 7,
                  QByteArray("\x01"
                             "CD001\x01",
                             7));
    return bytes;
}

inline QByteArray CueSheetBytes(const QByteArray& binFile) {
    return "FILE \"" + binFile + "\" BINARY\r\n  TRACK 01 MODE1/2352\r\n    INDEX 01 00:00:00\r\n";
}

inline QByteArray FloppyImageBytes(int kilobytes = 360) { return QByteArray(kilobytes * 1024, '\0'); }

// A hard disk of `cylinders` cylinders of `heads` heads and `sectors` sectors a track, its one FAT16
// partition (not formatted) starting on the second track and filling the rest.
inline QByteArray HardDiskImageBytes(int heads, int sectors, int cylinders) {
    QByteArray bytes(heads * sectors * cylinders * 512, '\0');
    const auto chs = [heads, sectors](int lba) {
        const int cylinder = lba / (heads * sectors);
        QByteArray fields;
        fields += char(lba / sectors % heads);
        fields += char(((cylinder >> 2) & 0xc0) | (lba % sectors + 1));
        fields += char(cylinder & 0xff);
        return fields;
    };
    const int first = sectors;
    const int count = heads * sectors * cylinders - first;
    QByteArray entry = QByteArray("\x80") + chs(first) + QByteArray("\x06") + chs(first + count - 1);
    for (const int value : {first, count})
        for (int shift = 0; shift < 32; shift += 8)
            entry += char((value >> shift) & 0xff);
    bytes.replace(446, 16, entry);
    bytes[510] = char(0x55);
    bytes[511] = char(0xaa);
    return bytes;
}
