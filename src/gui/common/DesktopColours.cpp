/*
 * Follows the desktop's light or dark preference over D-Bus and recolours the application to
 * match. Follow subscribes to changes and asks once for the current value; both routes end in
 * take, which reads the number, ignores a scheme already in force, and otherwise applies the
 * colours and then emits schemeChanged. m_scheme remembers the last scheme taken. Apply changes
 * colours only under the Fusion style, but the signal is sent under other styles too.
 */
#include "gui/common/DesktopColours.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QPalette>
#include <QStyle>
#include <QWidget>

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColourScheme = QStringLiteral("color-scheme");

// The portal wraps the value in a variant (twice from Read): the number inside.
QVariant unwrapped(QVariant value) {
    // Peels one layer per turn: a number wrapped twice takes two turns, and a value that is not
    // wrapped comes back as it is.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

TDesktopColours::TDesktopColours(const QDBusConnection& bus, QObject* parent) : QObject(parent), m_bus(bus) {}

void TDesktopColours::Follow() {
    if (!m_bus.isConnected())
        return;
    // Subscribed before the value is asked for, so a change made between the two steps is not
    // missed. The slot is named as text, so its name and parameter must match the declaration
    // exactly.
    m_bus.connect(kPortal, kPortalPath, kSettings, QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QDBusMessage)));
    QDBusMessage read = QDBusMessage::createMethodCall(kPortal, kPortalPath, kSettings, QStringLiteral("Read"));
    read << kAppearance << kColourScheme;
    // Answered when the portal gets to it; the window is not held for it.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(read, 2000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* call) {
        const QDBusPendingReply<QDBusVariant> reply = *call;
        // An error, such as no portal running or the time running out, leaves the present scheme
        // as it is.
        if (!reply.isError())
            take(reply.argumentAt(0));
        call->deleteLater();
    });
}

void TDesktopColours::settingChanged(const QDBusMessage& change) {
    // The signal reports changes of other settings as well, as namespace, key and value, so the
    // first two are compared before the third is used.
    const QList<QVariant> arguments = change.arguments();
    if (arguments.size() == 3 && arguments[0].toString() == kAppearance && arguments[1].toString() == kColourScheme)
        take(arguments[2]);
}

void TDesktopColours::take(const QVariant& value) {
    // A value that is no number converts to 0 and so ends as NoPreference, like every number other
    // than 1 and 2.
    const uint number = unwrapped(value).toUInt();
    const TScheme scheme = number == 1 ? TScheme::Dark : number == 2 ? TScheme::Light : TScheme::NoPreference;
    if (scheme == m_scheme)
        return;
    // Stored before the signal goes out, so a repeat arriving from then on is already recognised
    // as one.
    m_scheme = scheme;
    Apply(scheme);
    emit schemeChanged(scheme);
}

QPalette TDesktopColours::DarkPalette() {
    const QColor window(0x2b, 0x2b, 0x2e);
    const QColor base(0x1e, 0x1e, 0x21);
    const QColor text(0xe8, 0xe8, 0xea);
    const QColor highlight(0x35, 0x84, 0xe4);
    const QColor disabled(0x80, 0x80, 0x86);
    // The constructor derives a full set of roles from one colour; the calls below then replace
    // the ones that matter here.
    QPalette palette(window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, QColor(0x36, 0x36, 0x3a));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Light, QColor(0x48, 0x48, 0x4d));
    palette.setColor(QPalette::Midlight, QColor(0x3c, 0x3c, 0x41));
    palette.setColor(QPalette::Mid, QColor(0x26, 0x26, 0x29));
    palette.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x1a));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x78, 0xae, 0xed));
    palette.setColor(QPalette::LinkVisited, QColor(0xb3, 0x8c, 0xe8));
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabled);
    // These must follow the calls above: setColor() without a group sets the disabled group too
    // and would overwrite the grey.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        palette.setColor(QPalette::Disabled, role, disabled);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x50, 0x50, 0x55));
    return palette;
}

void TDesktopColours::Apply(TScheme scheme) {
    QStyle* style = QApplication::style();
    // Another style (the desktop's own) brings the desktop's colours itself.
    if (style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return;
    // Light and NoPreference are treated alike: both go back to the style's own palette.
    QApplication::setPalette(scheme == TScheme::Dark ? DarkPalette() : style->standardPalette());
    // A style sheet takes the palette's colours when it is applied: it is applied again.
    for (QWidget* widget : QApplication::allWidgets())
        if (const QString sheet = widget->styleSheet(); !sheet.isEmpty()) {
            // `sheet` is a copy, so the text survives this clearing and can be set again.
            widget->setStyleSheet(QString());
            widget->setStyleSheet(sheet);
        }
}
