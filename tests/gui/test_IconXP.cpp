/*
 * Checks which image of an icon file is chosen, how its pixels are read and drawn, and which files
 * are refused. Tests build icon files in memory, from bitmap descriptions or from directory
 * entries that may contradict their image, and load them into a TIconXP. They then look at the
 * chosen image's size and depth, at its pixels, or at the bytes saved again. Damaged files are
 * made by patching or cutting valid ones, and EIconInvalid is the one exception accepted for them.
 */
#include "gui/common/IconXP.h"
#include "support/IcoBuilder.h"

#include <QDir>
#include <QFile>
#include <QPixmap>
#include <algorithm>
#include <gtest/gtest.h>

using namespace IcoBuilder;

namespace {

TBitmap bitmap(int side, int bits) {
    TBitmap b;
    b.width = side;
    b.height = side;
    b.bits = bits;
    return b;
}

// An EIconInvalid passes through to the caller, so the tests that expect a refusal call
// LoadFromData themselves.
TIconXP loaded(const QByteArray& bytes) {
    TIconXP icon;
    icon.LoadFromData(bytes);
    return icon;
}

} // namespace

// Size decides first, then a depth of 32 bits, then the higher depth. With 40 wished, 48 is 8 away
// and 16 is 24 away, so the 48-pixel image wins in spite of its 4 bits. With 32 wished, 30 and 34
// are both 2 away and the depth decides.
TEST(IconXP, DrawsTheImageNearestTheWishedSizeAndDepth) {
    struct TCase {
        const char* name;
        std::vector<TBitmap> images;
        int wantedSide;
        int chosenSide;
        int chosenBits;
    } cases[] = {
        {"16, 32 and 48 pixels", {bitmap(16, 32), bitmap(32, 32), bitmap(48, 32)}, 32, 32, 32},
        {"32 pixels at 8 and 32 bits", {bitmap(32, 8), bitmap(32, 32)}, 32, 32, 32},
        {"32 pixels at 32 and 8 bits", {bitmap(32, 32), bitmap(32, 8)}, 32, 32, 32},
        {"equal distance, neither 32 bits: more bits", {bitmap(30, 8), bitmap(34, 24)}, 32, 34, 24},
        {"equal distance: the wished depth", {bitmap(34, 24), bitmap(30, 32)}, 32, 30, 32},
        {"nearest wins over depth", {bitmap(16, 32), bitmap(48, 4)}, 40, 48, 4},
        {"one image is always drawn", {bitmap(48, 4)}, 16, 48, 4},
        {"a 16-pixel wish", {bitmap(48, 32), bitmap(16, 8), bitmap(32, 32)}, 16, 16, 8},
    };
    for (const TCase& c : cases) {
        TIconXP icon = loaded(Ico(c.images));
        // These set a wish only: Width() and Height() afterwards give the size of the image
        // chosen, so a wish of 40 can read back as 48.
        icon.SetWidth(c.wantedSide);
        icon.SetHeight(c.wantedSide);
        EXPECT_EQ(icon.Width(), c.chosenSide) << c.name;
        EXPECT_EQ(icon.Height(), c.chosenSide) << c.name;
        EXPECT_EQ(icon.PixelFormat(), c.chosenBits) << c.name;
        // Images that were not chosen are kept, so a later wish can still pick them.
        EXPECT_EQ(icon.Formats().size(), c.images.size()) << c.name;
    }
}

// A directory with a count of 0 is a valid file: it loads without an exception, unlike the damaged
// files further down.
TEST(IconXP, AnIconWithoutImagesIsAnEmptyPicture) {
    const TIconXP icon = loaded(Ico(std::vector<TEntry>{}));
    EXPECT_TRUE(icon.Empty());
    EXPECT_EQ(icon.Width(), 0);
    EXPECT_TRUE(icon.ToPixmap().isNull());
}

TEST(IconXP, EveryDepthGivesItsColoursAndTheMaskGivesTransparency) {
    const QRgb red = qRgb(255, 0, 0);
    for (int bits : {1, 4, 8, 16, 24, 32}) {
        TBitmap b = bitmap(8, bits);
        // Black and full red are used because channels of 0 and 255 survive the 5-bit channels of
        // a 16-bit image without rounding.
        b.palette = {qRgb(0, 0, 0), red};
        // Index 1 (or red itself) on the left half; the top row is masked.
        b.colour = [&](int x, int) { return x < 4 ? (bits <= 8 ? qRgb(1, 0, 0) : red) : qRgb(0, 0, 0); };
        b.masked = [](int, int y) { return y == 0; };
        const TIconXP icon = loaded(Ico({b}));
        const QImage& pixels = icon.Formats().front().Pixels();
        // Pixel (1, 5) lies in the red left half and (6, 5) in the black right half, both below
        // the masked top row. Icon bitmaps store their rows bottom up, so without the flip the
        // transparent row would turn up at y = 7 instead of 0.
        EXPECT_EQ(pixels.pixel(1, 5), qRgba(255, 0, 0, 255)) << bits;
        EXPECT_EQ(pixels.pixel(6, 5), qRgba(0, 0, 0, 255)) << bits;
        if (bits != 32) { // a 32-bit image carries its own alpha
            EXPECT_EQ(qAlpha(pixels.pixel(1, 0)), 0) << bits;
        }
    }
}

TEST(IconXP, ThirtyTwoBitImagesKeepTheirAlphaAndBlendOverTheBackground) {
    TBitmap b = bitmap(4, 32);
    b.colour = [](int x, int) { return x == 0 ? qRgba(200, 100, 0, 128) : qRgba(1, 2, 3, 0); };
    const TIconXP icon = loaded(Ico({b}));
    EXPECT_EQ(icon.Formats().front().Pixels().pixel(0, 0), qRgba(200, 100, 0, 128));

    // Larger than the 4-pixel image and drawn at (1, 1), so that canvas pixel (0, 0) lies outside
    // the image and must keep its blue.
    QImage canvas(6, 6, QImage::Format_ARGB32);
    canvas.fill(qRgb(0, 0, 255));
    icon.Draw(canvas, QPoint(1, 1));
    // (background * (255 - alpha) + colour * alpha) / 255, and alpha 0 leaves the background.
    EXPECT_EQ(canvas.pixel(1, 1), qRgb(100, 50, 127));
    // The image holds (1, 2, 3) with alpha 0 here; none of that colour may reach the canvas.
    EXPECT_EQ(canvas.pixel(2, 1), qRgb(0, 0, 255));
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(0, 0, 255));
    // On white, red is (255 * 127 + 200 * 128) / 255 = 227, green (255 * 127 + 100 * 128) / 255 =
    // 177 and blue 255 * 127 / 255 = 127, rounded down.
    EXPECT_EQ(icon.Formats().front().OnBackground(Qt::white).pixel(0, 0), qRgb(227, 177, 127));
}

TEST(IconXP, PngImagesOfCurrentIconFilesAreShown) {
    // The directory has one byte for each side, so 256 is written as 0; the real size has to come
    // from there being no side of 0, or from the PNG itself.
    const QByteArray ico =
        Ico({TEntry{Png(256, 256, qRgba(0, 128, 0, 255)), 0, 0, 32}, TEntry{bitmap(32, 8).Bytes(), 32, 32, 8}});
    TIconXP icon = loaded(ico);
    icon.SetWidth(256);
    icon.SetHeight(256);
    EXPECT_EQ(icon.Width(), 256);
    EXPECT_EQ(icon.PixelFormat(), 32);
    EXPECT_EQ(icon.Formats().front().Pixels().pixel(100, 100), qRgba(0, 128, 0, 255));
}

TEST(IconXP, SavingGivesBackTheBytesAsRead) {
    QByteArray ico = Ico({bitmap(16, 4), bitmap(32, 32)});
    // No directory entry covers these bytes, so saving can give them back only from the data as it
    // was read, not from the decoded images.
    ico += "trailing bytes the directory does not name";
    EXPECT_EQ(loaded(ico).SaveToData(), ico);
}

TEST(IconXP, WhatIsNoIconIsRefused) {
    const QByteArray good = Ico({bitmap(32, 8)});
    // Overwrites bytes in place and keeps the length, so the offsets in the rest of the file stay
    // valid and each case has one thing wrong.
    const auto patched = [&](int at, QByteArray bytes) {
        QByteArray copy = good;
        copy.replace(at, bytes.size(), bytes);
        return copy;
    };
    const auto u32 = [](quint32 v) {
        QByteArray out;
        put32(out, v);
        return out;
    };
    // The directory's one entry follows the 6-byte header; its size field is at entry + 8 and its
    // offset field at entry + 12.
    constexpr int entry = 6;
    // 6 bytes of header and 16 of directory entry. In the bitmap header starting here, the width
    // is at 4, the height at 8, the bits per pixel at 14, the compression at 16 and the number of
    // colours at 32.
    constexpr int data = 22;
    // In the wrapping case, size 0x20 plus offset 0xfffffff0 is 0x100000010, which in 32 bits
    // becomes 0x10 and would seem to lie within the file. The bounds check must therefore not add
    // the two in 32 bits.
    struct TCase {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty file", QByteArray()},
        {"short header", QByteArray("\0\0\1\0", 4)},
        {"cursor file", Ico({TEntry{bitmap(32, 8).Bytes()}}, 2)},
        {"type 0", Ico({TEntry{bitmap(32, 8).Bytes()}}, 0)},
        {"count past the file", patched(4, QByteArray("\xff\xff", 2))},
        {"directory cut short", good.left(entry + 10)},
        {"offset past the end", patched(entry + 12, u32(quint32(good.size()) + 1))},
        {"size past the end", patched(entry + 8, u32(quint32(good.size())))},
        {"offset and size wrapping 32 bits", patched(entry + 8, u32(0x20) + u32(0xfffffff0u))},
        {"size 0", patched(entry + 8, u32(0))},
        {"header size not 40", patched(data, u32(12))},
        {"width 0", patched(data + 4, u32(0))},
        {"width huge", patched(data + 4, u32(0x7fffffff))},
        {"width negative", patched(data + 4, u32(0xffffff00u))},
        {"height 0", patched(data + 8, u32(0))},
        {"height huge", patched(data + 8, u32(0x40000000))},
        {"7 bits per pixel", patched(data + 14, QByteArray("\x07\0", 2))},
        {"compressed bitmap", patched(data + 16, u32(1))},
        {"more colours than the depth has", patched(data + 32, u32(257))},
        {"mask missing", Ico({TEntry{bitmap(32, 8).Bytes().chopped(4)}})},
        {"PNG cut short", Ico({TEntry{Png(64, 64, 0xff00ff00).left(40)}})},
        {"PNG too large", Ico({TEntry{Png(2048, 4, 0xff00ff00)}})},
    };
    for (const TCase& c : cases) {
        TIconXP icon;
        try {
            icon.LoadFromData(c.bytes);
            // Does not end the test, so the remaining cases still run and are reported by name.
            ADD_FAILURE() << c.name << " was read";
        } catch (const EIconInvalid& error) {
            EXPECT_EQ(error.message(), "Invalid icon format!") << c.name;
        }
    }
}

// Only the image shown is decoded: 400 directory entries pointing at one large PNG cost one
// decoding, not 400 (seen: 19.7 s and 1.67 GB on the window's thread).
TEST(IconXP, AFileOfManyLargeImagesDecodesOnlyTheOneShown) {
    const QByteArray png = Png(1024, 1024, qRgba(0, 0, 255, 255));
    QByteArray ico("\0\0\1\0", 4);
    constexpr int kCount = 400;
    put16(ico, kCount);
    // 6 + 16 * 400 = 6406, the first byte after the directory. Every entry points here, so the
    // file holds the PNG once.
    const quint32 offset = 6 + 16 * kCount;
    for (int i = 0; i < kCount; ++i) {
        // The first half of an entry: width and height 0 for 256, no colour count, a reserved
        // byte, 1 plane and 32 bits. The size and offset complete its 16 bytes.
        ico += QByteArray("\0\0\0\0\1\0\x20\0", 8);
        put32(ico, quint32(png.size()));
        put32(ico, offset);
    }
    ico += png;
    TIconXP icon = loaded(ico);
    ASSERT_EQ(icon.Formats().size(), size_t(kCount));
    // Counted before ToPixmap() is called: loading has already decoded the chosen image and left
    // the other 399 alone.
    EXPECT_EQ(std::count_if(icon.Formats().begin(), icon.Formats().end(),
                            [](const TIconXPFormat& format) { return format.Decoded(); }),
              1);
    EXPECT_EQ(icon.ToPixmap().size(), QSize(1024, 1024));
}

// A 32-bit image carries its alpha; one that leaves its mask out (as many tools write it) shows.
TEST(IconXP, AThirtyTwoBitImageWithoutMaskIsShown) {
    TBitmap b = bitmap(16, 32);
    b.colour = [](int x, int) { return x < 8 ? qRgba(250, 10, 10, 255) : qRgba(0, 0, 0, 0); };
    const QByteArray withMask = b.Bytes();
    // Mask rows are padded to 32 bits: (16 + 31) / 32 * 4 = 4 bytes a row, times 16 rows, cuts off
    // 64 bytes.
    const QByteArray withoutMask = withMask.chopped((16 + 31) / 32 * 4 * 16);
    const TIconXP icon = loaded(Ico({TEntry{withoutMask}}));
    EXPECT_EQ(icon.Formats().front().Pixels().pixel(2, 2), qRgba(250, 10, 10, 255));
    EXPECT_EQ(qAlpha(icon.Formats().front().Pixels().pixel(12, 2)), 0);
}

// An image that cannot be read does not take the readable ones with it.
TEST(IconXP, AnUnreadableImageLeavesTheReadableOnes) {
    TBitmap good = bitmap(32, 8);
    // The directory promises 32 x 32 at 32 bits for the cut PNG, so it is preferred until decoding
    // fails. The same kind of cut is refused above, where no other image is left to show.
    TIconXP icon = loaded(Ico({TEntry{Png(32, 32, 0xff00ff00).left(40), 32, 32, 32}, TEntry{good.Bytes()}}));
    EXPECT_EQ(icon.PixelFormat(), 8) << "the cut PNG was the one wished for: the next best shows";
    EXPECT_FALSE(icon.ToPixmap().isNull());
    // A new wish chooses again, and the unreadable image must be passed over this time too.
    icon.SetWidth(16);
    EXPECT_FALSE(icon.ToPixmap().isNull());
}

TEST(IconXP, ADirectoryThatDisagreesWithItsImageShowsTheImage) {
    TBitmap b = bitmap(32, 24);
    // The entry claims 16 x 48 at 8 bits, while the bitmap's own header says 32 x 32 at 24 bits.
    const TIconXP icon = loaded(Ico({TEntry{b.Bytes(), 16, 48, 8}}));
    EXPECT_EQ(icon.Width(), 32);
    EXPECT_EQ(icon.Height(), 32);
    EXPECT_EQ(icon.PixelFormat(), 24);
}

TEST(IconXP, AFailedLoadKeepsThePictureAsItWas) {
    TIconXP icon = loaded(Ico({bitmap(16, 8)}));
    EXPECT_THROW(icon.LoadFromData("junk"), EIconInvalid);
    EXPECT_EQ(icon.Width(), 16);
}

// Every input the icon fuzzer found stays here: it is read or refused, never more.
TEST(IconXP, EveryFuzzFindingIsReadOrRefused) {
    const QDir findings(QStringLiteral(VORTAN_ICON_FINDINGS));
    const QStringList names = findings.entryList(QDir::Files);
    // A missing folder gives an empty list, with which the loop would check nothing.
    ASSERT_FALSE(names.isEmpty());
    int read = 0;
    for (const QString& name : names) {
        QFile file(findings.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        TIconXP icon;
        try {
            icon.LoadFromData(bytes);
            // An input that is accepted must also come back byte for byte. An exception other than
            // EIconInvalid is not caught here and fails the test.
            EXPECT_EQ(icon.SaveToData(), bytes) << name.toStdString();
            ++read;
        } catch (const EIconInvalid&) {
        }
    }
    // Without this, a loader that refused every file would pass.
    EXPECT_GT(read, 0); // the seeds are valid icons
}
