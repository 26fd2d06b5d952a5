#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

// Tests of windows run headless, with the user's settings kept apart from the real ones.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Vortan"));
    app.setApplicationName(QStringLiteral("Vortan"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
