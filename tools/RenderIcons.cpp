// Renders the program's icon as the PNGs of the hicolor theme: RenderIcons FOLDER writes
// FOLDER/NxN/apps/org.vortan.Vortan.png for each size a desktop asks for.
#include "gui/common/Icons.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!QDir().mkpath(folder) ||
            !Icons::ApplicationPicture(size).save(folder + QStringLiteral("/org.vortan.Vortan.png"), "PNG"))
            return 1;
    }
    return 0;
}
