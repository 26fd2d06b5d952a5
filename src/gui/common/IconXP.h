#pragma once

#include "core/settings/Errors.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

class QIcon;
class QPixmap;
class QPoint;

// "Invalid icon format!": the bytes are not an icon file the program can show.
class EIconInvalid : public EVortanError {
public:
    EIconInvalid();
};

// One image of an icon file, as its header describes it; its pixels are decoded when they are
// first wanted, and only then.
struct TIconXPFormat {
    TIconXPFormat(int width, int height, int bitCount, QByteArray data)
        : Width(width), Height(height), BitCount(bitCount), Data(std::move(data)) {}

    int Width = 0;
    int Height = 0;
    int BitCount = 0; // bits per pixel of the stored image; 32 for a PNG-compressed one
    QByteArray Data;  // the image's bytes in the file

    // Format_ARGB32: blue, green, red, alpha in memory; null when the image cannot be decoded.
    const QImage& Pixels() const;
    // Whether the pixels were decoded yet, and whether that failed.
    bool Decoded() const { return m_pixels.has_value(); }
    bool Unreadable() const { return m_pixels && m_pixels->isNull(); }
    // Blends the image, at its own size, over the canvas with its top left at `at`.
    void Draw(QImage& canvas, const QPoint& at) const;
    // The image over a bitmap of its size filled with `background`.
    QImage OnBackground(const QColor& background) const;

private:
    mutable std::optional<QImage> m_pixels;
};

using TIconXPFormats = std::vector<TIconXPFormat>;

// An ICO file as a picture: its images, and the one drawn, chosen by a wished width, height and
// pixel format (32 by 32 at 32 bits per pixel unless told otherwise). Only the image drawn is
// decoded: a file of hundreds of large images costs one. An image that cannot be read is left out;
// the readable ones stay. The file's bytes are kept as read, so saving gives them back unchanged.
class TIconXP {
public:
    // Throws EIconInvalid when the bytes are not an icon file (a cursor file is not one), or no
    // image of it can be read.
    void LoadFromData(const QByteArray& bytes);
    // Throws EFileError when the file cannot be read, EIconInvalid when it is no icon.
    void LoadFromFile(const QString& fileName);
    const QByteArray& SaveToData() const { return m_bytes; }
    void SaveToFile(const QString& fileName) const;

    bool Empty() const { return m_formats.empty(); }
    const TIconXPFormats& Formats() const { return m_formats; }

    // Of the chosen image; 0 for an empty picture.
    int Width() const;
    int Height() const;
    int PixelFormat() const;
    // Each changes the wish, and so perhaps the chosen image.
    void SetWidth(int width) { m_wantedWidth = width; }
    void SetHeight(int height) { m_wantedHeight = height; }
    void SetPixelFormat(int bitCount) { m_wantedBitCount = bitCount; }

    // The index of the image drawn; -1 for an empty picture (or one none of whose images could be
    // decoded).
    int ChosenIndex() const;
    // Blends the chosen image, at its own size, over the canvas with its top left at `at`.
    void Draw(QImage& canvas, const QPoint& at) const;
    // The chosen image with its alpha, for a widget to show; null for an empty picture.
    QPixmap ToPixmap() const;

private:
    // Leaves out chosen images that cannot be decoded until the one chosen can be, within a budget
    // of decoded pixels; true when one can.
    bool settle();
    const TIconXPFormat* chosen() const;

    QByteArray m_bytes;
    TIconXPFormats m_formats;
    int m_wantedWidth = 32;
    int m_wantedHeight = 32;
    int m_wantedBitCount = 32;
};

// The icon of an ".ico" file for a list: its images chosen for 16 and 32 pixels. A null icon when
// the file cannot be read as an icon.
QIcon IconFromIcoFile(const QString& fileName);
// The picture of an ".ico" file at the default wish (32 by 32); null when it cannot be read.
QPixmap PixmapFromIcoFile(const QString& fileName);
// The picture of an icon file of any kind: ".ico" as above, others as the picture the file's bytes
// hold. Exactly the named file is read, with the store's bounds (Qt's reader would try other names
// for a missing one, "x.ico.png"); null when it cannot be read as a picture.
QPixmap PixmapFromIconFile(const QString& fileName);
