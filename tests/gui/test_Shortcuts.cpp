#include "core/launch/ShellLink.h"
#include "core/settings/IniFile.h"
#include "gui/exchange/Shortcuts.h"
#include "gui/main/MainWindow.h"
#include "support/LibraryFixture.h"
#include "support/Screenshots.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

namespace {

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
    for (const auto& c : cases)
        EXPECT_EQ(DesktopExecLine("/usr/bin/dosbox", c.arguments), c.exec) << c.arguments.join('|').toStdString();
}

class Shortcuts : public TLibraryTest {
protected:
    QString Desktop() const { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + "/"; }
    QString Menu() const { return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + "/"; }

    // What desktop-file-validate says of the launcher: nothing for a good one.
    static QByteArray Validate(const QString& launcher) {
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start("desktop-file-validate", {launcher});
        validate.waitForFinished(30000);
        return validate.readAll() + (validate.exitCode() == 0 ? "" : "(failed)");
    }

    // Starts the launcher as a desktop does and returns the arguments DOSBox got.
    QStringList Launch(const QString& launcher) {
        QFile::remove(DOSBoxFolder() + "args.txt");
        QProcess gio;
        gio.setProcessChannelMode(QProcess::MergedChannels);
        gio.start("gio", {"launch", launcher});
        gio.waitForFinished(30000);
        return RecordedArguments(DOSBoxFolder());
    }
};

TEST_F(Shortcuts, QuickShortcutsForEverySelectedProfile) {
    AddGame(Game("Doom").Icon(""));
    AddGame(Game("Keen: Goodbye/Galaxy"));
    AddGame(Game("Odd \"$%\\; name"));
    WriteBytes(m_store.SettingsFile, "[ProgramSets]\r\nLocation=" + DOSBoxFolder().toUtf8() + "\r\nHideconsole=0\r\n");
    TfrmMain& window = Start();
    TScriptedInteraction ui; // no question and no message
    window.GameList()->Selection()->select(
        QItemSelection(window.GameList()->Model()->index(0, 0), window.GameList()->Model()->index(2, 0)),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Trigger("aCreateQuickShortCut");

    const struct {
        const char* file;
        QString caption;
    } expected[] = {{"Doom.desktop", "Doom"},
                    {"Keen  Goodbye Galaxy.desktop", "Keen: Goodbye/Galaxy"},
                    {"Odd  $% ; name.desktop", "Odd \"$%\\; name"}};
    for (const auto& e : expected) {
        const QString launcher = Desktop() + e.file;
        ASSERT_TRUE(QFileInfo(launcher).isExecutable()) << e.file;
        EXPECT_EQ(Validate(launcher), QByteArray()) << e.file;
        const QString conf = m_store.ConfsDir + e.caption + ".conf";
        EXPECT_EQ(Launch(launcher), QStringList({"-conf", conf, "-noconsole"})) << "always without the console";
        const QString icon = TUseIni(launcher, ReadBytes(launcher)).ReadString("Desktop Entry", "Icon", "");
        EXPECT_TRUE(QImage(icon).width() > 0) << "the program's icon as a PNG: " << icon.toStdString();
    }
}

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
    EXPECT_EQ(Validate(launcher), QByteArray());
    EXPECT_EQ(Launch(launcher), QStringList({"-conf", m_store.ConfsDir + "Doom.conf"})) << "with the console";
    EXPECT_EQ(TUseIni(m_store.SettingsFile).ReadString("ProgramSets", "MainStartMenuFolder", ""), "Dosgames");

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
    EXPECT_TRUE(ui.AllAnswered());
}

} // namespace
