#include "support/FakePortal.h"

#include <QCoreApplication>

#include <cstdio>

// A desktop portal on the session bus that prefers dark or light colours, for looking at the program
// as a desktop with that choice shows it: fake_portal dark|light.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString choice = app.arguments().value(1);
    TFakePortal portal(choice == QLatin1String("dark") ? 1 : choice == QLatin1String("light") ? 2 : 0);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!portal.Serve(bus)) {
        std::fprintf(stderr, "fake_portal: the session bus has a portal already, or none is reachable\n");
        return 1;
    }
    return app.exec();
}
