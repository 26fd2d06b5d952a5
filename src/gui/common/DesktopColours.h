#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

class QPalette;

// The desktop's choice of light or dark, as the XDG desktop portal tells it
// (org.freedesktop.appearance color-scheme), followed while the program runs. The program's colours
// follow it: a dark palette for the Fusion style when dark is preferred, the style's own otherwise.
// Without a portal nothing changes.
class TDesktopColours : public QObject {
    Q_OBJECT
public:
    enum class TScheme { NoPreference = 0, Dark = 1, Light = 2 };

    explicit TDesktopColours(const QDBusConnection& bus = QDBusConnection::sessionBus(), QObject* parent = nullptr);

    // Asks the portal (without waiting for it) and follows its changes from then on, giving the
    // application the colours of each scheme it tells.
    void Follow();
    TScheme Scheme() const { return m_scheme; }

    // The Fusion style's palette in dark colours.
    static QPalette DarkPalette();
    // Gives the application the colours of the scheme.
    static void Apply(TScheme scheme);

signals:
    void schemeChanged(TScheme scheme);

private slots:
    // The portal's SettingChanged(group, key, value).
    void settingChanged(const QDBusMessage& change);

private:
    void take(const QVariant& value);

    QDBusConnection m_bus;
    TScheme m_scheme = TScheme::NoPreference;
};
