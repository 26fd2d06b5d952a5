#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Tests of windows run headless, with the user's settings kept apart from the real ones and from
// those of test processes running beside this one.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir userFolders;
    qputenv("XDG_CONFIG_HOME", userFolders.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", userFolders.filePath("data").toUtf8());
    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Vortan"));
    app.setApplicationName(QStringLiteral("Vortan"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
