#include "gui/common/IconXP.h"

#include "core/settings/AtomicFile.h"
#include "core/settings/Errors.h"

#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QPoint>

#include <cstdint>

namespace {

constexpr qint64 kHeaderSize = 6;
constexpr qint64 kEntrySize = 16;
constexpr qint64 kBitmapHeaderSize = 40;
// Qt's reader shows bitmap images up to 256 pixels a side, which is what the format allows; a
// PNG-compressed image may be larger, within reason.
constexpr int kMaxBitmapSide = 256;
constexpr int kMaxPngSide = 1024;
// An icon file of a few hundred images is already absurd; this only bounds the work.
constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

// Little-endian fields of a byte range whose bounds the caller has checked.
quint32 u16At(const char* data, qint64 at) {
    const auto* b = reinterpret_cast<const unsigned char*>(data + at);
    return quint32(b[0]) | quint32(b[1]) << 8;
}

quint32 u32At(const char* data, qint64 at) {
    const auto* b = reinterpret_cast<const unsigned char*>(data + at);
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

qint32 i32At(const char* data, qint64 at) { return qint32(u32At(data, at)); }

bool isPng(const QByteArray& data) { return data.startsWith("\x89PNG\r\n\x1a\n"); }

TIconXPFormat readPng(const QByteArray& data) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    if (size.width() < 1 || size.height() < 1 || size.width() > kMaxPngSide || size.height() > kMaxPngSide)
        throw EIconInvalid();
    const QImage image = reader.read();
    if (image.isNull() || image.size() != size)
        throw EIconInvalid();
    return {size.width(), size.height(), 32, image.convertToFormat(QImage::Format_ARGB32)};
}

// 16, 24 and 32 bits per pixel, which Qt's reader does not show (16), shows without the mask (24)
// or premultiplied, losing the colour of half-transparent pixels (32): the pixels are the colour
// bits, bottom row first. 32-bit pixels carry their own alpha; the others (16 bits: 5 each of red,
// green and blue; 24 bits: blue, green, red) take it from the mask.
QImage directColour(const char* bits, int width, int height, int bitCount, qint64 colourRow, qint64 maskRow) {
    QImage image(width, height, QImage::Format_ARGB32);
    const char* mask = bits + colourRow * height;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const unsigned char*>(bits + colourRow * (height - 1 - y));
        const auto* maskBits = reinterpret_cast<const unsigned char*>(mask + maskRow * (height - 1 - y));
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (bitCount == 32) {
                const unsigned char* p = row + x * 4;
                target[x] = qRgba(p[2], p[1], p[0], p[3]);
                continue;
            }
            const int alpha = (maskBits[x / 8] & (0x80 >> (x % 8))) ? 0 : 255;
            if (bitCount == 24) {
                const unsigned char* p = row + x * 3;
                target[x] = qRgba(p[2], p[1], p[0], alpha);
                continue;
            }
            const quint32 value = quint32(row[x * 2]) | quint32(row[x * 2 + 1]) << 8;
            const auto five = [value](int shift) {
                const int v = int(value >> shift) & 31;
                return (v << 3) | (v >> 2);
            };
            target[x] = qRgba(five(10), five(5), five(0), alpha);
        }
    }
    return image;
}

// A device-independent bitmap: its 40-byte header, the colour table, the colour bits and the
// transparency mask, all of which must lie inside the entry. Qt's own reader turns the palette
// images into pixels, given a file with this one image.
TIconXPFormat readBitmap(const QByteArray& data) {
    const qint64 size = data.size();
    if (size < kBitmapHeaderSize)
        throw EIconInvalid();
    const char* d = data.constData();
    const qint32 width = i32At(d, 4);
    const qint32 storedHeight = i32At(d, 8); // the colour bits and the mask
    const int bitCount = int(u16At(d, 14));
    const quint32 compression = u32At(d, 16);
    const quint32 coloursUsed = u32At(d, 32);
    if (u32At(d, 0) != kBitmapHeaderSize || compression != 0)
        throw EIconInvalid();
    if (width < 1 || width > kMaxBitmapSide || storedHeight < 2 || storedHeight / 2 > kMaxBitmapSide)
        throw EIconInvalid();
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        throw EIconInvalid();
    const int height = storedHeight / 2;
    qint64 colours = 0;
    if (bitCount <= 8) {
        colours = coloursUsed == 0 ? (qint64(1) << bitCount) : qint64(coloursUsed);
        if (colours > (qint64(1) << bitCount))
            throw EIconInvalid();
    }
    const qint64 colourRow = (qint64(width) * bitCount + 31) / 32 * 4;
    const qint64 maskRow = (qint64(width) + 31) / 32 * 4;
    if (kBitmapHeaderSize + colours * 4 + (colourRow + maskRow) * height > size)
        throw EIconInvalid();
    if (bitCount > 8)
        return {width, height, bitCount,
                directColour(d + kBitmapHeaderSize, width, height, bitCount, colourRow, maskRow)};

    // One directory entry pointing right behind it; sizes 0 make Qt take the bitmap header's.
    QByteArray single("\0\0\1\0\1\0", 6);
    single += QByteArray("\0\0\0\0\1\0", 6);
    single += char(bitCount);
    single += '\0';
    for (quint32 value : {quint32(size), quint32(kHeaderSize + kEntrySize)})
        for (int shift = 0; shift < 32; shift += 8)
            single += char((value >> shift) & 0xff);
    single += data;
    const QImage image = QImage::fromData(single, "ICO");
    if (image.isNull() || image.width() != width || image.height() != height)
        throw EIconInvalid();
    return {width, height, bitCount, image.convertToFormat(QImage::Format_ARGB32)};
}

quint8 blend(int background, int colour, int alpha) {
    return quint8((background * (255 - alpha) + colour * alpha) / 255);
}

} // namespace

EIconInvalid::EIconInvalid() : EVortanError(QStringLiteral("Invalid icon format!")) {}

void TIconXPFormat::Draw(QImage& canvas, const QPoint& at) const {
    if (canvas.format() != QImage::Format_ARGB32 && canvas.format() != QImage::Format_RGB32)
        canvas.convertTo(QImage::Format_ARGB32);
    const QRect area = QRect(at, Pixels.size()).intersected(canvas.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(Pixels.constScanLine(y - at.y()));
        auto* target = reinterpret_cast<QRgb*>(canvas.scanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb colour = source[x - at.x()];
            const int alpha = qAlpha(colour);
            if (alpha == 0)
                continue;
            const QRgb under = target[x];
            target[x] = qRgba(blend(qRed(under), qRed(colour), alpha), blend(qGreen(under), qGreen(colour), alpha),
                              blend(qBlue(under), qBlue(colour), alpha), qAlpha(under));
        }
    }
}

QImage TIconXPFormat::OnBackground(const QColor& background) const {
    QImage canvas(Pixels.size(), QImage::Format_ARGB32);
    canvas.fill(background.rgb());
    Draw(canvas, QPoint(0, 0));
    return canvas;
}

void TIconXP::LoadFromData(const QByteArray& bytes) {
    const qint64 size = bytes.size();
    if (size < kHeaderSize || size > kMaxFileSize)
        throw EIconInvalid();
    const char* d = bytes.constData();
    if (u16At(d, 2) != 1)
        throw EIconInvalid();
    const qint64 count = u16At(d, 4);
    if (kHeaderSize + count * kEntrySize > size)
        throw EIconInvalid();
    TIconXPFormats formats;
    formats.reserve(size_t(count));
    for (qint64 i = 0; i < count; ++i) {
        const qint64 entry = kHeaderSize + i * kEntrySize;
        const qint64 length = u32At(d, entry + 8);
        const qint64 offset = u32At(d, entry + 12);
        if (length == 0 || offset > size || length > size - offset)
            throw EIconInvalid();
        const QByteArray data = bytes.mid(offset, length);
        formats.push_back(isPng(data) ? readPng(data) : readBitmap(data));
    }
    m_bytes = bytes;
    m_formats = std::move(formats);
}

void TIconXP::LoadFromFile(const QString& fileName) {
    QByteArray bytes;
    if (!ReadWholeFile(fileName, bytes))
        throw EFileError(QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(fileName));
    LoadFromData(bytes);
}

void TIconXP::SaveToFile(const QString& fileName) const { WriteFileAtomically(fileName, m_bytes); }

int TIconXP::ChosenIndex() const {
    const int count = int(m_formats.size());
    if (count <= 1)
        return count - 1;
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < count; ++i) {
        const TIconXPFormat& format = m_formats[size_t(i)];
        if (format.Width == m_wantedWidth && format.Height == m_wantedHeight && format.BitCount == m_wantedBitCount)
            return i;
        const int distance = (std::abs(m_wantedWidth - format.Width) + std::abs(m_wantedHeight - format.Height)) / 2;
        bool better = best < 0 || distance < bestDistance;
        if (!better && distance == bestDistance) {
            const TIconXPFormat& held = m_formats[size_t(best)];
            const bool wanted = format.BitCount == m_wantedBitCount;
            const bool heldWanted = held.BitCount == m_wantedBitCount;
            better = (wanted && !heldWanted) || (wanted == heldWanted && format.BitCount > held.BitCount);
        }
        if (better) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

int TIconXP::Width() const { return Empty() ? 0 : m_formats[size_t(ChosenIndex())].Width; }

int TIconXP::Height() const { return Empty() ? 0 : m_formats[size_t(ChosenIndex())].Height; }

int TIconXP::PixelFormat() const { return Empty() ? 0 : m_formats[size_t(ChosenIndex())].BitCount; }

void TIconXP::Draw(QImage& canvas, const QPoint& at) const {
    if (!Empty())
        m_formats[size_t(ChosenIndex())].Draw(canvas, at);
}

QPixmap TIconXP::ToPixmap() const {
    return Empty() ? QPixmap() : QPixmap::fromImage(m_formats[size_t(ChosenIndex())].Pixels);
}

QPixmap PixmapFromIcoFile(const QString& fileName) {
    try {
        TIconXP icon;
        icon.LoadFromFile(fileName);
        return icon.ToPixmap();
    } catch (const EVortanError&) {
        return {};
    }
}

QPixmap PixmapFromIconFile(const QString& fileName) {
    if (fileName.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive))
        return PixmapFromIcoFile(fileName);
    QByteArray bytes;
    try {
        if (!ReadWholeFile(fileName, bytes))
            return {};
    } catch (const EFileError&) {
        return {};
    }
    return QPixmap::fromImage(QImage::fromData(bytes));
}

QIcon IconFromIcoFile(const QString& fileName) {
    try {
        // A missing file is common in a list (an icon deleted by hand) and is no error here.
        QByteArray bytes;
        if (!ReadWholeFile(fileName, bytes))
            return {};
        TIconXP icon;
        icon.LoadFromData(bytes);
        QIcon result;
        for (int side : {16, 32}) {
            icon.SetWidth(side);
            icon.SetHeight(side);
            if (!icon.Empty())
                result.addPixmap(icon.ToPixmap());
        }
        return result;
    } catch (const EVortanError&) {
        return {};
    }
}
