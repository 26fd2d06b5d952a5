#include "gui/common/Icons.h"
#include "support/IsolatedHome.h"
#include "support/ScriptedInteraction.h"

#include <QApplication>
#include <gtest/gtest.h>

// Tests of windows run headless, in a home of their own.
int main(int argc, char** argv) {
    TIsolatedHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Vortan"));
    app.setApplicationName(QStringLiteral("Vortan"));
    Icons::UseDesktopIconTheme(); // as the program does

    ::testing::InitGoogleTest(&argc, argv);
    // A question no test expected fails that test; it never waits for a real dialog to be answered.
    TScriptedInteraction unexpected;
    return RUN_ALL_TESTS();
}
