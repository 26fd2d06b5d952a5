#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QtEndian>
#include <functional>
#include <vector>

// Icon files made byte by byte, as the format lays them out, so a test says exactly what the
// reader gets.
namespace IcoBuilder {

inline void put16(QByteArray& out, quint32 value) {
    out += char(value & 0xff);
    out += char((value >> 8) & 0xff);
}

inline void put32(QByteArray& out, quint32 value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// One image's bytes. `colour` gives each pixel: for 32 bits its alpha is stored, for 16 and 24
// bits only its colour; for 1, 4 and 8 bits it is the palette index in qRed. `masked` pixels get
// the mask bit set.
struct TBitmap {
    int width = 32;
    int height = 32;
    int bits = 32;
    std::function<QRgb(int, int)> colour = [](int, int) { return qRgba(10, 20, 30, 255); };
    std::function<bool(int, int)> masked = [](int, int) { return false; };
    std::vector<QRgb> palette; // for 1, 4 and 8 bits; filled with greys when empty

    QByteArray Bytes() const {
        QByteArray out;
        put32(out, 40);
        put32(out, quint32(width));
        put32(out, quint32(height * 2));
        put16(out, 1);
        put16(out, quint32(bits));
        for (int i = 0; i < 6; ++i)
            put32(out, 0);
        if (bits <= 8) {
            for (int i = 0; i < (1 << bits); ++i) {
                const QRgb entry = size_t(i) < palette.size() ? palette[size_t(i)] : qRgb(i, i, i);
                out += char(qBlue(entry));
                out += char(qGreen(entry));
                out += char(qRed(entry));
                out += char(0);
            }
        }
        const int colourRow = (width * bits + 31) / 32 * 4;
        for (int y = height - 1; y >= 0; --y) { // bottom row first
            QByteArray row(colourRow, '\0');
            for (int x = 0; x < width; ++x) {
                const QRgb c = colour(x, y);
                if (bits == 32 || bits == 24) {
                    const int at = x * bits / 8;
                    row[at] = char(qBlue(c));
                    row[at + 1] = char(qGreen(c));
                    row[at + 2] = char(qRed(c));
                    if (bits == 32)
                        row[at + 3] = char(qAlpha(c));
                } else if (bits == 16) {
                    const quint32 v =
                        quint32(qRed(c) >> 3) << 10 | quint32(qGreen(c) >> 3) << 5 | quint32(qBlue(c) >> 3);
                    row[x * 2] = char(v & 0xff);
                    row[x * 2 + 1] = char(v >> 8);
                } else {
                    const int index = qRed(c);
                    const int bit = x * bits;
                    const int shift = 8 - bits - bit % 8;
                    row[bit / 8] = char(uchar(row[bit / 8]) | uchar(index << shift));
                }
            }
            out += row;
        }
        const int maskRow = (width + 31) / 32 * 4;
        for (int y = height - 1; y >= 0; --y) {
            QByteArray row(maskRow, '\0');
            for (int x = 0; x < width; ++x)
                if (masked(x, y))
                    row[x / 8] = char(uchar(row[x / 8]) | uchar(0x80 >> (x % 8)));
            out += row;
        }
        return out;
    }
};

// A PNG image's bytes.
inline QByteArray Png(int width, int height, QRgb fill) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(fill);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A directory entry as stored; the data follows all entries in the order given.
struct TEntry {
    QByteArray data;
    int width = 32; // as the directory says; 256 is stored as 0
    int height = 32;
    int bits = 32;
};

inline QByteArray Ico(const std::vector<TEntry>& entries, int type = 1) {
    QByteArray out;
    put16(out, 0);
    put16(out, quint32(type));
    put16(out, quint32(entries.size()));
    quint32 offset = quint32(6 + 16 * entries.size());
    for (const TEntry& entry : entries) {
        out += char(entry.width & 0xff);
        out += char(entry.height & 0xff);
        out += char(0);
        out += char(0);
        put16(out, 1);
        put16(out, quint32(entry.bits));
        put32(out, quint32(entry.data.size()));
        put32(out, offset);
        offset += quint32(entry.data.size());
    }
    for (const TEntry& entry : entries)
        out += entry.data;
    return out;
}

// An icon of bitmaps of the given sizes and depths, each one colour.
inline QByteArray Ico(const std::vector<TBitmap>& bitmaps) {
    std::vector<TEntry> entries;
    for (const TBitmap& bitmap : bitmaps)
        entries.push_back({bitmap.Bytes(), bitmap.width, bitmap.height, bitmap.bits});
    return Ico(entries);
}

} // namespace IcoBuilder
