#include "gui/common/IconXP.h"

#include <QGuiApplication>
#include <QPoint>

#include <cstdint>
#include <cstdlib>

// Qt finds its ICO and PNG readers through the application object.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

// Reads arbitrary bytes as an icon file: either it is refused as no icon, or every image can be
// chosen and drawn, and saving gives back the bytes as read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TIconXP icon;
    try {
        icon.LoadFromData(bytes);
    } catch (const EIconInvalid&) {
        return 0;
    }
    if (icon.SaveToData() != bytes)
        abort();
    QImage canvas(40, 40, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    for (int side : {16, 32, 48, 256}) {
        icon.SetWidth(side);
        icon.SetHeight(side);
        icon.Draw(canvas, QPoint(-3, 5));
        if (!icon.Empty() && (icon.Width() < 1 || icon.Height() < 1))
            abort();
    }
    return 0;
}
