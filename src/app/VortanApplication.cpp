/*
 * Sets the application's names, version, icon theme and desktop colours, and puts a guard round
 * the delivery of events.
 */
#include "app/VortanApplication.h"

#include "core/settings/AppInfo.h"
#include "gui/common/DesktopColours.h"
#include "gui/common/ErrorBox.h"
#include "gui/common/Icons.h"

void TVortanApplication::SetNames() {
    setOrganizationName(QStringLiteral("Vortan"));
    setApplicationName(QStringLiteral("Vortan"));
}

TVortanApplication::TVortanApplication(int& argc, char** argv) : QApplication(argc, argv) {
    SetNames();
    setApplicationDisplayName(AppTitle);
    setApplicationVersion(VersionNumber());
    // Wayland shells find the window's icon and launcher through this name (data/*.desktop).
    setDesktopFileName(QStringLiteral("org.vortan.Vortan"));
    Icons::UseDesktopIconTheme();
    (new TDesktopColours(QDBusConnection::sessionBus(), this))->Follow();
}

// Qt delivers events through here, and exceptions must not unwind into its event loop. When a
// handler throws, the assignment is skipped and the event counts as not handled.
bool TVortanApplication::notify(QObject* receiver, QEvent* event) {
    bool result = false;
    RunGuarded([&] { result = QApplication::notify(receiver, event); });
    return result;
}
