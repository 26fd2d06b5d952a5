#include "app/VortanApplication.h"

#include "core/settings/AppInfo.h"
#include "gui/common/ErrorBox.h"

TVortanApplication::TVortanApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setOrganizationName(QStringLiteral("Vortan"));
    setApplicationName(QStringLiteral("Vortan"));
    setApplicationDisplayName(AppTitle);
    setApplicationVersion(QStringLiteral(QT_STRINGIFY(VORTAN_VERSION_MAJOR) "." QT_STRINGIFY(VORTAN_VERSION_MINOR) "." QT_STRINGIFY(
        VORTAN_VERSION_PATCH) "." QT_STRINGIFY(VORTAN_VERSION_TWEAK)));
}

bool TVortanApplication::notify(QObject* receiver, QEvent* event) {
    bool result = false;
    RunGuarded([&] { result = QApplication::notify(receiver, event); });
    return result;
}
