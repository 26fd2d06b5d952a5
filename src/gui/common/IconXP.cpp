#include "gui/common/IconXP.h"

#include "core/settings/AtomicFile.h"
#include "core/settings/Errors.h"

#include <QBuffer>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QPoint>

#include <cstdint>
#include <optional>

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
// The pixels one file may have decoded before one of its images shows: a few of the largest.
constexpr qint64 kPixelBudget = 4LL * kMaxPngSide * kMaxPngSide;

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

quint32 bigEndian32(const char* data, qint64 at) {
    const auto* b = reinterpret_cast<const unsigned char*>(data + at);
    return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

// What a PNG image says of itself in its header, without decoding it.
std::optional<TIconXPFormat> pngHeader(const QByteArray& data) {
    if (data.size() < 24 || data.mid(12, 4) != "IHDR")
        return std::nullopt;
    const quint32 width = bigEndian32(data.constData(), 16);
    const quint32 height = bigEndian32(data.constData(), 20);
    if (width < 1 || height < 1 || width > quint32(kMaxPngSide) || height > quint32(kMaxPngSide))
        return std::nullopt;
    return TIconXPFormat{int(width), int(height), 32, data};
}

QImage decodePng(const TIconXPFormat& format) {
    QBuffer buffer;
    buffer.setData(format.Data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QImage image = reader.read();
    if (image.isNull() || image.size() != QSize(format.Width, format.Height))
        return {};
    return image.convertToFormat(QImage::Format_ARGB32);
}

// A device-independent bitmap's layout: its 40-byte header, the colour table, the colour bits and
// the transparency mask.
struct TBitmapLayout {
    qint64 colours = 0;
    qint64 colourRow = 0;
    qint64 maskRow = 0;
    bool mask = true;
};

TBitmapLayout layoutOf(int width, int height, int bitCount, quint32 coloursUsed, qint64 size) {
    TBitmapLayout layout;
    if (bitCount <= 8)
        layout.colours = coloursUsed == 0 ? (qint64(1) << bitCount) : qint64(coloursUsed);
    layout.colourRow = (qint64(width) * bitCount + 31) / 32 * 4;
    layout.maskRow = (qint64(width) + 31) / 32 * 4;
    // A 32-bit image carries its own alpha; many leave the mask out, and every reader shows them.
    const qint64 colourEnd = kBitmapHeaderSize + layout.colours * 4 + layout.colourRow * height;
    layout.mask = !(bitCount == 32 && colourEnd + layout.maskRow * height > size);
    return layout;
}

// What a bitmap image says of itself in its header, its parts inside the entry, without
// decoding it.
std::optional<TIconXPFormat> bitmapHeader(const QByteArray& data) {
    const qint64 size = data.size();
    if (size < kBitmapHeaderSize)
        return std::nullopt;
    const char* d = data.constData();
    const qint32 width = i32At(d, 4);
    const qint32 storedHeight = i32At(d, 8); // the colour bits and the mask
    const int bitCount = int(u16At(d, 14));
    const quint32 coloursUsed = u32At(d, 32);
    if (u32At(d, 0) != kBitmapHeaderSize || u32At(d, 16) != 0)
        return std::nullopt; // another header, or compressed
    if (width < 1 || width > kMaxBitmapSide || storedHeight < 2 || storedHeight / 2 > kMaxBitmapSide)
        return std::nullopt;
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
        return std::nullopt;
    const int height = storedHeight / 2;
    if (bitCount <= 8 && coloursUsed > (quint32(1) << bitCount))
        return std::nullopt;
    const TBitmapLayout layout = layoutOf(width, height, bitCount, coloursUsed, size);
    const qint64 needed =
        kBitmapHeaderSize + layout.colours * 4 + (layout.colourRow + (layout.mask ? layout.maskRow : 0)) * height;
    if (needed > size)
        return std::nullopt;
    return TIconXPFormat{width, height, bitCount, data};
}

// 16, 24 and 32 bits per pixel, which Qt's reader does not show (16), shows without the mask (24)
// or premultiplied, losing the colour of half-transparent pixels (32): the pixels are the colour
// bits, bottom row first. 32-bit pixels carry their own alpha; the others (16 bits: 5 each of red,
// green and blue; 24 bits: blue, green, red) take it from the mask.
QImage directColour(const char* bits, int width, int height, int bitCount, const TBitmapLayout& layout) {
    QImage image(width, height, QImage::Format_ARGB32);
    const char* mask = bits + layout.colourRow * height;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const unsigned char*>(bits + layout.colourRow * (height - 1 - y));
        const auto* maskBits = reinterpret_cast<const unsigned char*>(mask + layout.maskRow * (height - 1 - y));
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

// Qt's own reader turns the palette images into pixels, given a file with this one image.
QImage decodeBitmap(const TIconXPFormat& format) {
    const QByteArray& data = format.Data;
    const char* d = data.constData();
    if (format.BitCount > 8) {
        const TBitmapLayout layout = layoutOf(format.Width, format.Height, format.BitCount, 0, data.size());
        return directColour(d + kBitmapHeaderSize, format.Width, format.Height, format.BitCount, layout);
    }
    // One directory entry pointing right behind it; sizes 0 make Qt take the bitmap header's.
    QByteArray single("\0\0\1\0\1\0", 6);
    single += QByteArray("\0\0\0\0\1\0", 6);
    single += char(format.BitCount);
    single += '\0';
    for (quint32 value : {quint32(data.size()), quint32(kHeaderSize + kEntrySize)})
        for (int shift = 0; shift < 32; shift += 8)
            single += char((value >> shift) & 0xff);
    single += data;
    const QImage image = QImage::fromData(single, "ICO");
    if (image.isNull() || image.width() != format.Width || image.height() != format.Height)
        return {};
    return image.convertToFormat(QImage::Format_ARGB32);
}

quint8 blend(int background, int colour, int alpha) {
    return quint8((background * (255 - alpha) + colour * alpha) / 255);
}

} // namespace

EIconInvalid::EIconInvalid() : EVortanError(QStringLiteral("Invalid icon format!")) {}

const QImage& TIconXPFormat::Pixels() const {
    if (!m_pixels)
        m_pixels = isPng(Data) ? decodePng(*this) : decodeBitmap(*this);
    return *m_pixels;
}

void TIconXPFormat::Draw(QImage& canvas, const QPoint& at) const {
    if (canvas.format() != QImage::Format_ARGB32 && canvas.format() != QImage::Format_RGB32)
        canvas.convertTo(QImage::Format_ARGB32);
    const QImage& pixels = Pixels();
    const QRect area = QRect(at, pixels.size()).intersected(canvas.rect());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(pixels.constScanLine(y - at.y()));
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
    QImage canvas(Pixels().size(), QImage::Format_ARGB32);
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
    TIconXP loaded;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 entry = kHeaderSize + i * kEntrySize;
        const qint64 length = u32At(d, entry + 8);
        const qint64 offset = u32At(d, entry + 12);
        if (length == 0 || offset > size || length > size - offset)
            continue; // an entry that points nowhere names no image
        const QByteArray data = bytes.mid(offset, length);
        if (const std::optional<TIconXPFormat> format = isPng(data) ? pngHeader(data) : bitmapHeader(data))
            loaded.m_formats.push_back(*format);
    }
    loaded.m_wantedWidth = m_wantedWidth;
    loaded.m_wantedHeight = m_wantedHeight;
    loaded.m_wantedBitCount = m_wantedBitCount;
    if (count > 0 && !loaded.settle())
        throw EIconInvalid();
    m_bytes = bytes;
    m_formats = std::move(loaded.m_formats);
}

bool TIconXP::settle() {
    qint64 decoded = 0;
    while (!m_formats.empty() && ChosenIndex() >= 0) {
        const auto chosen = m_formats.begin() + ChosenIndex();
        decoded += qint64(chosen->Width) * chosen->Height;
        if (decoded > kPixelBudget)
            return false;
        if (!chosen->Pixels().isNull())
            return true;
        m_formats.erase(chosen);
    }
    return false;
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
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < count; ++i) {
        const TIconXPFormat& format = m_formats[size_t(i)];
        if (format.Unreadable())
            continue; // tried before: the next best is shown instead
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

const TIconXPFormat* TIconXP::chosen() const {
    const int index = ChosenIndex();
    return index < 0 ? nullptr : &m_formats[size_t(index)];
}

int TIconXP::Width() const { return chosen() ? chosen()->Width : 0; }

int TIconXP::Height() const { return chosen() ? chosen()->Height : 0; }

int TIconXP::PixelFormat() const { return chosen() ? chosen()->BitCount : 0; }

void TIconXP::Draw(QImage& canvas, const QPoint& at) const {
    if (const TIconXPFormat* format = chosen())
        format->Draw(canvas, at);
}

QPixmap TIconXP::ToPixmap() const {
    // The chosen image, or when it cannot be decoded, the next best that can.
    for (int chosen = ChosenIndex(); chosen >= 0; chosen = ChosenIndex())
        if (const QImage& pixels = m_formats[size_t(chosen)].Pixels(); !pixels.isNull())
            return QPixmap::fromImage(pixels);
    return {};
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
