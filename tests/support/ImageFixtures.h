#pragma once

#include <QByteArray>

// The least of each kind of image that says what it is: an ISO 9660 volume descriptor in sector 16
// (of 2,048 bytes, or raw ones of 2,352 with the mode 1 header), a cue sheet naming its file and
// track, a floppy image of a size DOSBox knows.
inline QByteArray IsoImageBytes(int sectorSize = 2048) {
    QByteArray bytes(17 * sectorSize, '\0');
    const int at = 16 * sectorSize + (sectorSize == 2352 ? 16 : 0);
    bytes.replace(at, 7, QByteArray("\x01" "CD001\x01", 7));
    return bytes;
}

inline QByteArray CueSheetBytes(const QByteArray& binFile) {
    return "FILE \"" + binFile + "\" BINARY\r\n  TRACK 01 MODE1/2352\r\n    INDEX 01 00:00:00\r\n";
}

inline QByteArray FloppyImageBytes(int kilobytes = 360) { return QByteArray(kilobytes * 1024, '\0'); }
