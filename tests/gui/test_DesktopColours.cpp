/*
 * Checks that the application's palette follows the colour scheme announced by the desktop portal.
 * Each test starts a D-Bus daemon of its own, so the real desktop can't interfere, and gives every
 * party a separate connection to it. A fake portal answers the first question and then announces
 * changes; the test waits for the scheme and compares it with the window colour and with a list
 * drawn through a style sheet. Without a portal the palette must stay as it was.
 */
#include "gui/common/DesktopColours.h"
#include "gui/common/WidgetTools.h"
#include "support/FakePortal.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QPalette>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// A D-Bus session of the test's own, with nothing on it and nothing it could start.
class TPrivateBus {
public:
    // A constructor can't report failure by a return value, so each failure leaves the address
    // empty and the tests ask Running() before they connect.
    TPrivateBus() {
        const QString config = m_dir.filePath("session.conf");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                   " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:path=" +
                   QFile::encodeName(m_dir.filePath("bus")) +
                   "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                   "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/>"
                   "</policy></busconfig>\n");
        file.close();
        // With --nofork the daemon stays the process that m_daemon can kill. The address it prints
        // is what Connect() needs, so its first line is awaited for up to ten seconds.
        m_daemon.start("dbus-daemon", {"--config-file=" + config, "--nofork", "--print-address"});
        if (m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    // Connections are closed before the daemon goes. Qt keeps them by name for the whole process,
    // so they would otherwise outlast this object.
    ~TPrivateBus() {
        for (const QString& name : m_connections)
            QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    bool Running() const { return !m_address.isEmpty(); }
    QDBusConnection Connect(const QString& name) {
        // The name is noted for the destructor. It must differ from that of any open connection,
        // as Qt would hand back the existing one.
        m_connections << name;
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    // Declared before m_daemon and so destroyed after it: the folder holds the daemon's socket and
    // configuration.
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

QColor WindowColour() { return QApplication::palette().color(QPalette::Window); }

TEST(DesktopColours, ThePortalsColourSchemeSwitchesThePalette) {
    // The light colours below are taken from the style's standard palette, so the style has to be
    // the expected one.
    ASSERT_EQ(QApplication::style()->name(), "fusion");
    TPrivateBus session;
    ASSERT_TRUE(session.Running()) << "dbus-daemon did not start";
    QDBusConnection portalBus = session.Connect("portal");
    // The portal starts with 1, which means dark, so Follow() has to ask for the present value: no
    // change has been announced yet.
    TFakePortal portal(1);
    ASSERT_TRUE(portal.Serve(portalBus));
    const QColor light = QApplication::style()->standardPalette().color(QPalette::Window);
    const QColor dark = TDesktopColours::DarkPalette().color(QPalette::Window);
    ASSERT_NE(light, dark);

    // A list whose focus frame is a style sheet: its colours follow too.
    QTreeView framed;
    ShowFocus(&framed);
    framed.show();
    const auto listBase = [&framed] { return framed.viewport()->palette().color(QPalette::Base); };

    TDesktopColours colours(session.Connect("program"));
    colours.Follow();
    ASSERT_TRUE(QTest::qWaitFor([&colours] { return colours.Scheme() == TDesktopColours::TScheme::Dark; }, 10000));
    EXPECT_EQ(WindowColour(), dark);
    EXPECT_EQ(listBase(), TDesktopColours::DarkPalette().color(QPalette::Base));

    // On the same bus but under another sender's name, so that the very same signal can come from
    // someone other than the portal.
    QDBusConnection strangerBus = session.Connect("stranger");
    const struct {
        const char* group;
        const char* key;
        uint value;
        TDesktopColours::TScheme scheme;
        QColor window;
        bool fromStranger = false;
    } changes[] = {
        {"org.freedesktop.appearance", "color-scheme", 2, TDesktopColours::TScheme::Light, light},
        {"org.freedesktop.appearance", "accent-color", 1, TDesktopColours::TScheme::Light, light}, // not ours
        {"org.gnome.desktop.interface", "color-scheme", 1, TDesktopColours::TScheme::Light, light},
        {"org.freedesktop.appearance", "color-scheme", 1, TDesktopColours::TScheme::Light, light,
         true}, // not the portal
        {"org.freedesktop.appearance", "color-scheme", 1, TDesktopColours::TScheme::Dark, dark},
        {"org.freedesktop.appearance", "color-scheme", 0, TDesktopColours::TScheme::NoPreference, light},
    };
    for (const auto& change : changes) {
        ASSERT_TRUE(TFakePortal::Announce(change.fromStranger ? strangerBus : portalBus, change.group, change.key,
                                          change.value));
        // The bus keeps their order: a change not taken is there before the next one that is.
        QTest::qWaitFor([&] { return colours.Scheme() == change.scheme; }, 5000);
        // For a change that must be ignored the wait above ends at once, as the scheme already
        // matches. These 20 milliseconds give a wrong reaction time to show; one later still would
        // be seen by the next row.
        QTest::qWait(20);
        EXPECT_EQ(colours.Scheme(), change.scheme) << change.group << " " << change.key << " " << change.value;
        EXPECT_EQ(WindowColour(), change.window) << change.group << " " << change.key;
        EXPECT_EQ(listBase(), QApplication::palette().color(QPalette::Base));
    }
}

TEST(DesktopColours, WithoutAPortalNothingChanges) {
    TPrivateBus session;
    ASSERT_TRUE(session.Running());
    const QPalette before = QApplication::palette();
    TDesktopColours colours(session.Connect("lonely"));
    colours.Follow();
    // There is no event to wait for when nothing should happen, hence a fixed time.
    QTest::qWait(200);
    EXPECT_EQ(colours.Scheme(), TDesktopColours::TScheme::NoPreference);
    EXPECT_EQ(QApplication::palette(), before);
}

} // namespace
