/*
 * Makes launchers for DOS games through the main window's actions and judges them with the tools a
 * Linux desktop uses: desktop-file-validate for the text, gio for the start, pyxdg for the menu. A
 * test adds its games first, then opens the window, queues the answers for the dialogs to come,
 * triggers an action and reads the launchers from the desktop or the applications folder. DOSBox
 * and the terminal write down the arguments they get, so a launch is checked by what arrived at
 * its far end. The first test needs no window: it checks the quoting of the command line alone.
 */
#include "core/launch/ShellLink.h"
#include "core/settings/IniFile.h"
#include "gui/exchange/Shortcuts.h"
#include "gui/main/MainWindow.h"
#include "support/LibraryFixture.h"
#include "support/Screenshots.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Two layers of escaping meet in an Exec line. Inside the quotes a double quote, backtick, dollar
// sign or backslash gets a backslash, and then the desktop file's own string rule doubles every
// backslash. So one backslash in C:\GAMES becomes two and then four, and a quote ends up behind
// two. A percent sign is doubled instead, because a single one starts a field code such as %f.
TEST(DesktopExecLine, EveryArgumentQuotedAndEscaped) {
    const struct {
        QStringList arguments;
        const char* exec;
    } cases[] = {
        {{"-conf", "/games/Doom.conf"}, R"("/usr/bin/dosbox" "-conf" "/games/Doom.conf")"},
        {{"/my games/a b.conf"}, R"("/usr/bin/dosbox" "/my games/a b.conf")"},
        {{R"(say "hi")"}, R"("/usr/bin/dosbox" "say \\"hi\\"")"},
        {{"$HOME`x`"}, R"("/usr/bin/dosbox" "\\$HOME\\`x\\`")"},
        {{"100%"}, R"("/usr/bin/dosbox" "100%%")"},
        {{R"(C:\GAMES)"}, R"("/usr/bin/dosbox" "C:\\\\GAMES")"},
        {{"a;b"}, R"("/usr/bin/dosbox" "a;b")"},
    };
    // The expected texts are raw literals, so the backslashes in the table are counted exactly as
    // they stand in the launcher.
    for (const auto& c : cases)
        EXPECT_EQ(DesktopExecLine("/usr/bin/dosbox", c.arguments), c.exec) << c.arguments.join('|').toStdString();
}

class Shortcuts : public TLibraryTest {
protected:
    // Both folders end in a slash, so a file name can be appended as it is.
    QString Desktop() const { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + "/"; }
    QString Menu() const { return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + "/"; }

    // The errors and warnings desktop-file-validate finds: none for a good launcher. Its hints are
    // advice: a launcher in a sub-menu of its own has no registered main category by design, so
    // that it is not listed a second time under Games.
    static QByteArray Validate(const QString& launcher) {
        // An empty result means the launcher passed, which lets the callers compare with an empty
        // QByteArray and see the findings themselves when the test fails.
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start("desktop-file-validate", {launcher});
        validate.waitForFinished(30000);
        QByteArray findings;
        for (const QByteArray& line : validate.readAll().split('\n'))
            if (!line.isEmpty() && !line.contains(": hint: "))
                findings += line + '\n';
        // A bad exit code counts even when the filter above left no line, so a failure that
        // printed only hints is not taken for a pass.
        return findings + (validate.exitCode() == 0 ? "" : "(failed)");
    }

    // Starts the launcher as a desktop does and returns the arguments DOSBox got. A launcher that
    // asks for a terminal gets a stand-in "xterm" that records its own arguments and starts the
    // command it was given.
    QStringList Launch(const QString& launcher) {
        // Both records go first: a launcher that starts nothing must not pass on the arguments of
        // the launch before it, as five are started in a row in one test.
        QFile::remove(DOSBoxFolder() + "args.txt");
        QFile::remove(m_terminal.filePath("args.txt"));
        // The script writes its arguments one to a line beside itself, drops the first and becomes
        // the rest. Given "-e dosbox -conf x" it records four lines and runs "dosbox -conf x", so
        // DOSBox's own record is made as well.
        WriteBytes(m_terminal.filePath("xterm"), "#!/bin/sh\n"
                                                 "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n"
                                                 "shift\n"
                                                 "exec \"$@\"\n");
        // A script needs the read permission too, because the shell opens the file to run it.
        QFile::setPermissions(m_terminal.filePath("xterm"), QFile::ReadOwner | QFile::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Put in front, the folder wins over an xterm installed on the machine. The path is
        // changed for the child process only.
        environment.insert("PATH", m_terminal.path() + ":" + environment.value("PATH"));
        QProcess gio;
        gio.setProcessEnvironment(environment);
        gio.setProcessChannelMode(QProcess::MergedChannels);
        gio.start("gio", {"launch", launcher});
        gio.waitForFinished(30000);
        return RecordedArguments(DOSBoxFolder());
    }
    // What the stand-in terminal was given; empty when none was started.
    QStringList TerminalArguments() const {
        QString text = QString::fromUtf8(ReadBytes(m_terminal.filePath("args.txt")));
        // Takes off the newline behind the last argument; otherwise the split would end with an
        // empty string. An empty text is handled apart for the same reason: splitting it gives a
        // list of one empty string, not an empty list.
        text.chop(1);
        return text.isEmpty() ? QStringList() : text.split('\n');
    }

    // The applications menu as the freedesktop menu rules build it (pyxdg reads the user's merged
    // menu files and ".directory" files), under a root menu that takes in the games' category: a
    // line per sub-menu ("name/") and launcher, indented by depth.
    QString MenuTree() {
        // DefaultMergeDirs is what brings in the program's menu files, from the
        // applications-merged folders. The Include puts launchers of the Game category at the top
        // level too, so a launcher listed twice would show up as a line without indentation.
        WriteBytes(m_menuRoot.filePath("menus/applications.menu"),
                   "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\" "
                   "\"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
                   "<Menu><Name>Applications</Name><DefaultAppDirs/><DefaultDirectoryDirs/><DefaultMergeDirs/>"
                   "<Include><Category>Game</Category></Include></Menu>\n");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With both search paths pointing here, the menus and launchers installed on the machine
        // stay out of the tree. The user's own folders, where the program writes, still come from
        // the inherited environment.
        environment.insert("XDG_CONFIG_DIRS", m_menuRoot.path());
        environment.insert("XDG_DATA_DIRS", m_menuRoot.path());
        QProcess python;
        python.setProcessEnvironment(environment);
        // Walks the menu depth first with two spaces for each level. The path after the script
        // arrives as sys.argv[1].
        python.start("/usr/bin/python3", {"-c", R"(
import sys, xdg.Menu
def walk(menu, depth):
    for entry in menu.getEntries():
        if isinstance(entry, xdg.Menu.Menu):
            print('  ' * depth + entry.getName() + '/')
            walk(entry, depth + 1)
        elif isinstance(entry, xdg.Menu.MenuEntry):
            print('  ' * depth + entry.DesktopEntry.getName())
walk(xdg.Menu.parse(sys.argv[1]), 0)
)",
                                          m_menuRoot.filePath("menus/applications.menu")});
        python.waitForFinished(30000);
        // Anything on the error channel fails the test, even when a tree was printed.
        EXPECT_EQ(python.readAllStandardError(), QByteArray());
        return QString::fromUtf8(python.readAllStandardOutput());
    }
    // Hidden files and sub-folders are not counted, and a folder that does not exist gives an
    // empty list.
    static QStringList FilesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files); }

    void SetUp() override {
        TLibraryTest::SetUp();
        // MenuTree writes its root menu into this folder, so it has to be there first.
        QDir().mkpath(m_menuRoot.filePath("menus"));
    }

private:
    QTemporaryDir m_terminal;
    QTemporaryDir m_menuRoot;
};

// The names are chosen to be hard on a file name or on an Exec line: separators, quotes, a percent
// sign, nothing but dots, a leading dot.
TEST_F(Shortcuts, QuickShortcutsForEverySelectedProfile) {
    AddGame(Game("Doom").Icon(""));
    AddGame(Game("Keen: Goodbye/Galaxy"));
    AddGame(Game("Odd \"$%\\; name"));
    AddGame(Game(".."));
    AddGame(Game(".hidden"));
    AddGame(Game("Blocked"));
    QDir().mkpath(Desktop() + "Blocked.desktop"); // a folder where its launcher would go
    // Hideconsole=0 asks for the console, yet the launchers below are expected to pass -noconsole:
    // a quick shortcut does not follow this setting.
    WriteBytes(m_store.SettingsFile, "[ProgramSets]\r\nLocation=" + DOSBoxFolder().toUtf8() + "\r\nHideconsole=0\r\n");
    TfrmMain& window = Start();
    TScriptedInteraction ui;
    ui.AnswerMessage(QMessageBox::Ok);
    // Rows 0 to 5 are all six games, the blocked one among them.
    window.GameList()->Selection()->select(
        QItemSelection(window.GameList()->Model()->index(0, 0), window.GameList()->Model()->index(5, 0)),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Trigger("aCreateQuickShortCut");

    // The one that failed is named; the others, after it in the list, were made all the same.
    ASSERT_EQ(ui.Asked().size(), 1u);
    EXPECT_EQ(ui.Last().messageKind, TMsgKind::Error);
    EXPECT_TRUE(ui.Last().text.startsWith("These launchers could not be made:\nBlocked: "))
        << ui.Last().text.toStdString();
    // One line break, the one after the heading, means that exactly one launcher is named.
    EXPECT_EQ(ui.Last().text.count('\n'), 1);
    EXPECT_EQ(window.Report()->text(), "5 launchers were made in " + Desktop().chopped(1));

    // The file name differs from the caption where the caption cannot be one. Colon, slash,
    // backslash and double quote each become a space, so "Keen: Goodbye" gets two spaces in a row,
    // while $, % and ; stay. A leading dot is dropped, and ".." becomes "DOS game". The
    // configuration file still goes by the caption.
    const struct {
        const char* file;
        QString caption;
    } expected[] = {{"Doom.desktop", "Doom"},
                    {"Keen  Goodbye Galaxy.desktop", "Keen: Goodbye/Galaxy"},
                    {"Odd  $% ; name.desktop", "Odd \"$%\\; name"},
                    {"DOS game.desktop", ".."},
                    {"hidden.desktop", ".hidden"}};
    for (const auto& e : expected) {
        const QString launcher = Desktop() + e.file;
        ASSERT_TRUE(QFileInfo(launcher).isExecutable()) << e.file;
        EXPECT_EQ(Validate(launcher), QByteArray()) << e.file;
        const QString conf = m_store.ConfsDir + e.caption + ".conf";
        EXPECT_EQ(Launch(launcher), QStringList({"-conf", conf, "-noconsole"})) << "always without the console";
        EXPECT_EQ(TerminalArguments(), QStringList());
        const QString icon = TUseIni(launcher, ReadBytes(launcher)).ReadString("Desktop Entry", "Icon", "");
        // An image that cannot be read has a width of 0, so this covers a wrong path as well as a
        // bad file.
        EXPECT_TRUE(QImage(icon).width() > 0) << "the program's icon as a PNG: " << icon.toStdString();
    }
    // Hidden files are counted here, so a ".hidden.desktop" would make six. The folder
    // Blocked.desktop is not a file and stays out.
    EXPECT_EQ(QDir(Desktop()).entryList(QDir::Files | QDir::Hidden).size(), 5) << "no hidden launcher";
}

// Three launchers are made one after the other in the same menu, because the last step checks what
// is tidied away from the earlier ones.
TEST_F(Shortcuts, TheDialogPutsALauncherIntoTheMenu) {
    AddGame(Game("Doom").Genre("Action").Year("1993"));
    AddGame(Game("Keen").Genre(""));
    TfrmMain& window = StartLibrary();
    window.GameList()->SelectOnly(0);
    TScriptedInteraction ui;
    ui.AnswerExecute<TfrmShortcut>([&](TfrmShortcut& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Create Shortcut");
        EXPECT_EQ(dialog.EditName->text(), "Doom");
        EXPECT_TRUE(dialog.rbDesktop->isChecked());
        EXPECT_FALSE(dialog.EditStartMenuLocation->isEnabled());
        EXPECT_EQ(dialog.EditStartMenuLocation->text(), "Dosgames");
        EXPECT_TRUE(dialog.cbHideConsole->isChecked());
        dialog.rbStartmenu->click();
        EXPECT_TRUE(dialog.EditStartMenuLocation->isEnabled());
        EXPECT_TRUE(dialog.btAddSub->isEnabled());
        // Each entry appends a backslash and the profile's value to the folder, so Dosgames grows
        // to Dosgames\Action and then to Dosgames\Action\1993. On disk the backslashes become
        // folder levels.
        dialog.popExtraInfo->actions()[0]->trigger(); // genre
        dialog.popExtraInfo->actions()[3]->trigger(); // year
        EXPECT_EQ(dialog.EditStartMenuLocation->text(), "Dosgames\\Action\\1993");
        dialog.cbHideConsole->setChecked(false);
        SaveScreenshot(dialog, "shortcut");
        dialog.btCreate->click();
    });
    Trigger("aCreateShortCut");
    const QString launcher = Menu() + "Dosgames/Action/1993/Doom.desktop";
    ASSERT_TRUE(QFile::exists(launcher));
    EXPECT_EQ(window.Report()->text(), "The launcher was made as " + launcher);
    EXPECT_EQ(Validate(launcher), QByteArray());
    // With the console: DOSBox's console on Linux is the terminal it runs in.
    EXPECT_EQ(Launch(launcher), QStringList({"-conf", m_store.ConfsDir + "Doom.conf"}));
    EXPECT_EQ(TerminalArguments(),
              QStringList({"-e", DOSBoxFolder() + "dosbox", "-conf", m_store.ConfsDir + "Doom.conf"}));
    // Only the main folder is remembered; the genre and year belong to this one game.
    EXPECT_EQ(TUseIni(m_store.SettingsFile).ReadString("ProgramSets", "MainStartMenuFolder", ""), "Dosgames");
    EXPECT_EQ(MenuTree(), "Dosgames/\n"
                          "  Action/\n"
                          "    1993/\n"
                          "      Doom\n");

    // Keen has no genre: "Add Genre" adds nothing; a folder that tries to lead up stays inside.
    window.GameList()->SelectOnly(1);
    ui.AnswerExecute<TfrmShortcut>([](TfrmShortcut& dialog) {
        dialog.rbStartmenu->click();
        dialog.EditStartMenuLocation->setText("..\\..\\Up");
        dialog.popExtraInfo->actions()[0]->trigger();
        EXPECT_EQ(dialog.EditStartMenuLocation->text(), "..\\..\\Up");
        dialog.btCreate->click();
    });
    Trigger("aCreateShortCut");
    EXPECT_TRUE(QFile::exists(Menu() + "Up/Keen.desktop"));
    EXPECT_EQ(MenuTree(), "Dosgames/\n"
                          "  Action/\n"
                          "    1993/\n"
                          "      Doom\n"
                          "Up/\n"
                          "  Keen\n");
    EXPECT_TRUE(ui.AllAnswered());

    // Once its launcher is gone, a sub-menu's files go with the next launcher made; what other
    // programs keep there stays.
    const QString merged =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/menus/applications-merged/";
    const QString directories =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/desktop-directories/";
    WriteBytes(merged + "other.menu", "<Menu/>");
    // The foreign other.menu and two files of the program's own.
    EXPECT_EQ(FilesIn(merged).size(), 3);
    // One for each sub-menu: Dosgames, Action, 1993 and Up.
    EXPECT_EQ(FilesIn(directories).size(), 4);
    QFile::remove(launcher);
    // Keen is still selected, so this makes its launcher again in the same place and the tree
    // lists it once.
    ui.AnswerExecute<TfrmShortcut>([](TfrmShortcut& dialog) {
        dialog.rbStartmenu->click();
        dialog.EditStartMenuLocation->setText("Up");
        dialog.btCreate->click();
    });
    Trigger("aCreateShortCut");
    EXPECT_EQ(MenuTree(), "Up/\n"
                          "  Keen\n");
    EXPECT_EQ(FilesIn(merged).size(), 2);
    EXPECT_TRUE(QFile::exists(merged + "other.menu"));
    EXPECT_EQ(FilesIn(directories).size(), 1);
}

// GNOME's and Xfce's desktops start a launcher on the desktop without asking when gvfs says it
// is trusted; gvfs is reached through a D-Bus session of the test's own.
TEST_F(Shortcuts, ALauncherOnTheDesktopIsTrusted) {
    if (QStandardPaths::findExecutable("dbus-daemon").isEmpty() ||
        !QFile::exists("/usr/share/dbus-1/services/org.gtk.vfs.Metadata.service"))
        GTEST_SKIP() << "needs dbus-daemon and gvfs";
    QProcess bus;
    // With --nofork the daemon stays this process's child, so the kill at the end reaches it. Its
    // address comes as the first line of the standard output.
    bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    ASSERT_TRUE(bus.waitForReadyRead(10000));
    const QByteArray address = bus.readLine().trimmed();
    const QByteArray before = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // Set before the window is opened and gio is started, since both find the session bus through
    // this variable. The old value is put back at the end for the tests that follow.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);

    AddGame(Game("Doom"));
    TfrmMain& window = StartLibrary();
    window.GameList()->SelectOnly(0);
    Trigger("aCreateQuickShortCut");
    const QString launcher = Desktop() + "Doom.desktop";
    QProcess gio;
    gio.start("gio", {"info", "-a", "metadata::trusted,metadata::xfce-exe-checksum", launcher});
    gio.waitForFinished(30000);
    // The checksum covers the launcher's final bytes, so the mark must be set after the last write
    // to the file.
    const QByteArray checksum = QCryptographicHash::hash(ReadBytes(launcher), QCryptographicHash::Sha256).toHex();
    // Skips the four lines gio prints ahead of the attributes. The empty entry at the end is what
    // the split leaves after the last newline.
    EXPECT_EQ(gio.readAllStandardOutput().split('\n').mid(4),
              QByteArrayList({"  metadata::trusted: true", "  metadata::xfce-exe-checksum: " + checksum, ""}));

    qputenv("DBUS_SESSION_BUS_ADDRESS", before);
    bus.kill();
    bus.waitForFinished(10000);
}

} // namespace
