/*
 * Answers reads of settings on D-Bus under the desktop portal's name and sends its change signal.
 * Announce leaves Scheme alone, so a test that wants later reads to agree with the signal sets
 * Scheme too.
 */
#include "support/FakePortal.h"

#include <QDBusMessage>

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");

} // namespace

bool TFakePortal::Serve(QDBusConnection& bus) {
    return bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")) &&
           bus.registerObject(kPath, this, QDBusConnection::ExportAllSlots);
}

bool TFakePortal::Announce(QDBusConnection& bus, const QString& group, const QString& key, uint value) {
    QDBusMessage changed = QDBusMessage::createSignal(kPath, QStringLiteral("org.freedesktop.portal.Settings"),
                                                      QStringLiteral("SettingChanged"));
    // The extra QDBusVariant makes the value travel as a variant, not as a bare number.
    changed << group << key << QVariant::fromValue(QDBusVariant(value));
    return bus.send(changed);
}

QDBusVariant TFakePortal::Read(const QString& group, const QString& key) {
    if (group == QLatin1String("org.freedesktop.appearance") && key == QLatin1String("color-scheme"))
        return QDBusVariant(QVariant::fromValue(QDBusVariant(Scheme)));
    // Other settings get an empty string, not an error.
    return QDBusVariant(QVariant::fromValue(QDBusVariant(QString())));
}
