#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

// The desktop portal's settings as xdg-desktop-portal answers them, with a colour scheme of the
// test's choosing (0 no preference, 1 dark, 2 light).
class TFakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    explicit TFakePortal(uint scheme) : Scheme(scheme) {}
    // Takes the portal's name and path on the bus; false when another has them.
    bool Serve(QDBusConnection& bus);
    // Tells the programs on the bus of a changed setting, as the portal does.
    static bool Announce(QDBusConnection& bus, const QString& group, const QString& key, uint value);

    uint Scheme;

public slots:
    // Read gives the value in a variant inside the variant of its answer.
    QDBusVariant Read(const QString& group, const QString& key);
};
