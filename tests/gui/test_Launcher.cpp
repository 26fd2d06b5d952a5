#include "core/launch/RunLog.h"
#include "core/profiles/ConfWriter.h"
#include "core/settings/IniFile.h"
#include "gui/launch/Launcher.h"
#include "support/MainWindowFixture.h"
#include "support/ScriptedInteraction.h"
#include "support/StandInDOSBox.h"
#include "support/UrlRecorder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThread>

namespace {

class LauncherTest : public TMainWindowTest {
protected:
    void SetUp() override {
        TMainWindowTest::SetUp();
        m_store.DOSBoxDir = DOSBoxFolder();
        MakeStandInDOSBox(m_store.DOSBoxDir);
        QDir(m_store.ProgramDir).mkpath("Confs");
    }
    QStringList Arguments() const { return RecordedArguments(m_store.DOSBoxDir); }
    // Removes only the arguments; with them gone, a launch that never happens cannot pass on an
    // earlier run's record.
    void Forget() const { QFile::remove(m_store.DOSBoxDir + "args.txt"); }
    // The folder the stand-in DOSBox was started in.
    QString WorkingFolder() const {
        return QString::fromUtf8(ReadBytes(m_store.DOSBoxDir + "cwd.txt")).trimmed() + "/";
    }
    // A process reports its working folder with symbolic links resolved, so the store's path is
    // resolved too before the two are compared. Both get the closing slash that canonicalPath
    // leaves off.
    QString StoreFolder() const { return QDir(m_store.ProgramDir).canonicalPath() + "/"; }
};

TEST_F(LauncherTest, APathWithShellCharactersReachesDOSBoxAsOneArgument) {
    const QString conf = m_store.ConfsDir + "Game \"quoted\" $HOME; & `more` 'it'.conf";
    WriteBytes(conf, "[sdl]\r\nfullscreen=false\r\n");
    // The profile file has to exist even when the configuration does: RunGame refuses a game whose
    // profile is gone.
    WriteBytes(m_store.ConfsDir + "Game.prof", "[Extra]\r\n");
    Launcher::RunGame(m_store, {"Game", m_store.ConfsDir + "Game.prof", conf}, nullptr);
    EXPECT_EQ(Arguments(), (QStringList{"-conf", conf, "-noconsole"}));
    EXPECT_EQ(WorkingFolder(), StoreFolder()) << "DOSBox runs in the store's folder, not in its own";
}

TEST_F(LauncherTest, RunGameFollowsFullscreenAndHideconsole) {
    // "-fullscreen" is left out only for a missing key or the word false in either case; an empty
    // value still counts as on. "-noconsole" is the default and goes only with Hideconsole=0, so
    // the second row yields "-fullscreen" alone.
    const struct {
        const char* sdl;      // [sdl] lines of the configuration file
        const char* settings; // [ProgramSets] lines
        QStringList expected; // after "-conf" and the path
    } cases[] = {
        {"fullscreen=true\r\n", "", {"-noconsole", "-fullscreen"}},
        {"fullscreen=True\r\n", "Hideconsole=0\r\n", {"-fullscreen"}},
        {"fullscreen=\r\n", "Hideconsole=1\r\n", {"-noconsole", "-fullscreen"}},
        {"fullscreen=false\r\n", "", {"-noconsole"}},
        {"fullscreen=FALSE\r\n", "Hideconsole=0\r\n", {}},
        {"", "", {"-noconsole"}},
    };
    const QString conf = m_store.ConfsDir + "Doom.conf";
    WriteBytes(m_store.ConfsDir + "Doom.prof", "[Extra]\r\n");
    for (const auto& c : cases) {
        // The absolute capture folder keeps RunGame from writing the file again from Doom.prof,
        // which has no [sdl] section and would lose the fullscreen line under test.
        WriteBytes(conf, QByteArray("[sdl]\r\n") + c.sdl + "[dosbox]\r\ncaptures=/shots/doom\r\n");
        // Changed between launches without touching m_store, so RunGame has to read Hideconsole
        // from the file at each start.
        WriteBytes(m_store.SettingsFile, QByteArray("[ProgramSets]\r\n") + c.settings);
        Forget();
        Launcher::RunGame(m_store, {"Doom", m_store.ConfsDir + "Doom.prof", conf}, nullptr);
        EXPECT_EQ(Arguments(), QStringList({"-conf", conf}) + c.expected) << c.sdl << c.settings;
    }
}

// DOSBox Staging ignores an "exit" its autoexec reaches soon after it started: a profile that closes
// DOSBox after the game starts it with "-exit"; the other generations end on the line alone.
TEST_F(LauncherTest, StagingClosesAfterTheGameThroughItsExitSwitch) {
    const struct {
        TDOSBoxVersion dosbox;
        const char* closeOnExit;
        QStringList expected; // after "-conf" and the path
    } cases[] = {
        {{TDOSBoxKind::Staging, "0.82.2"}, "1", {"-noconsole", "-exit"}},
        {{TDOSBoxKind::Staging, "0.80.1"}, "1", {"-noconsole", "-exit"}},
        {{TDOSBoxKind::Staging, "0.82.2"}, "0", {"-noconsole"}},
        {{TDOSBoxKind::DOSBox, "0.74-3"}, "1", {"-noconsole"}},
        {{TDOSBoxKind::X, "2026.08.02"}, "1", {"-noconsole"}},
    };
    const QString conf = m_store.ConfsDir + "Doom.conf";
    for (const auto& c : cases) {
        m_store.DOSBox = c.dosbox;
        // CloseOnExit stands only in the profile. The configuration below is complete and is not
        // written again, so the switch must come from reading the profile at launch.
        WriteBytes(m_store.ConfsDir + "Doom.prof", QByteArray("[Extra]\r\nCloseOnExit=") + c.closeOnExit + "\r\n");
        WriteBytes(conf, "[sdl]\r\nfullscreen=false\r\n[dosbox]\r\ncaptures=/shots/doom\r\n");
        Forget();
        Launcher::RunGame(m_store, {"Doom", m_store.ConfsDir + "Doom.prof", conf}, nullptr);
        EXPECT_EQ(Arguments(), QStringList({"-conf", conf}) + c.expected)
            << c.dosbox.Text().toStdString() << " " << c.closeOnExit;
    }
}

// A profile that names another DOSBox runs in it, its configuration written in that one's dialect.
TEST_F(LauncherTest, AProfileRunsInTheDOSBoxItNames) {
    QTemporaryDir stagingFolder;
    const QString folder = stagingFolder.path() + "/";
    MakeStandInDOSBox(folder);
    QFile::rename(folder + "dosbox", folder + "dosbox-staging");
    WriteBytes(folder + "version.txt", "dosbox-staging, version 0.82.2 (f8c24)\n");
    // The library's own DOSBox is deliberately of another kind: "-exit" and the key cpu_cycles can
    // then appear only if the program named in the profile was recognised as Staging.
    m_store.DOSBox = {TDOSBoxKind::DOSBox, "0.74-3"};
    const QString prof = m_store.ConfsDir + "Doom.prof";
    WriteBytes(prof,
               "[cpu]\r\ncycles=12000\r\n[Extra]\r\nCloseOnExit=1\r\nDOSBox=" + folder.toUtf8() + "dosbox-staging\r\n");
    // No such file exists yet, so RunGame writes it from the profile; cycles=12000 there becomes
    // cpu_cycles=12000 here.
    const QString conf = m_store.ConfsDir + "Doom.conf";
    Launcher::RunGame(m_store, {"Doom", prof, conf}, nullptr);
    EXPECT_EQ(RecordedArguments(folder), (QStringList{"-conf", conf, "-noconsole", "-exit"}));
    EXPECT_FALSE(QFile::exists(m_store.DOSBoxDir + "args.txt")) << "not the library's DOSBox";
    EXPECT_EQ(TUseIni(conf).ReadString("cpu", "cpu_cycles", ""), "12000");
}

// A configuration written before every configuration named its capture folder is written again
// from the profile, so DOSBox saves the screenshots where the strip looks; the folder is made.
TEST_F(LauncherTest, AConfigurationWithoutAnAbsoluteCaptureFolderIsWrittenAgain) {
    const QString prof = m_store.ConfsDir + "Doom.prof";
    const QString conf = m_store.ConfsDir + "Doom.conf";
    WriteBytes(prof, "[sdl]\r\nfullscreen=false\r\n[Extra]\r\n");
    // The two ways to lack an absolute folder: no captures line at all, and a relative one.
    for (const char* old : {"[sdl]\r\nfullscreen=false\r\n", "[dosbox]\r\ncaptures=capture\r\n"}) {
        WriteBytes(conf, old);
        // The first pass creates this folder; without removing it, the second pass would find it
        // there whether or not RunGame made it.
        QDir(m_store.CaptureFolder()).removeRecursively();
        Forget();
        Launcher::RunGame(m_store, {"Doom", prof, conf}, nullptr);
        EXPECT_EQ(Arguments(), (QStringList{"-conf", conf, "-noconsole"}));
        EXPECT_EQ(TUseIni(conf).ReadString("dosbox", "captures", ""), m_store.ProgramDir + "Capture/Doom") << old;
        EXPECT_TRUE(QFileInfo(m_store.ProgramDir + "Capture/Doom").isDir()) << old;
    }
}

TEST_F(LauncherTest, RunGameLogsTheStartAndMinimizesWhenAsked) {
    ConfigureDOSBox("Minimize=1\r\n");
    TfrmMain& window = Start();
    m_store.DOSBoxDir = DOSBoxFolder();
    // The semicolon has to survive the way into the run log and back: the entry is expected to
    // name the game "A;B", not "A".
    const QString conf = m_store.ConfsDir + "A;B.conf";
    WriteBytes(conf, "");
    WriteBytes(m_store.ConfsDir + "A;B.prof", "[Extra]\r\n");
    Launcher::RunGame(m_store, {"A;B", m_store.ConfsDir + "A;B.prof", conf}, &window);
    EXPECT_TRUE(window.isMinimized());
    const std::vector<TRunLogEntry> log = ReadRunLog(m_store.HistoryFile);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].Game, "A;B");
    // Argument 0 is "-conf" and 1 its path. value() gives an empty string for a short list, so a
    // missing record fails the comparison instead of crashing the test.
    EXPECT_EQ(Arguments().value(1), conf);
}

// The run log is written once DOSBox runs; when it cannot be, the game still starts and the user
// hears of the log. A library that cannot be written keeps no log and says nothing more.
TEST_F(LauncherTest, AnUnwritableRunLogNeverKeepsTheGameFromStarting) {
    // Opening a folder for writing fails whatever rights the user has, which makes this steadier
    // than taking away file permissions.
    QDir().mkdir(m_store.HistoryFile); // a folder where the log should be
    const QString conf = m_store.ConfsDir + "Doom.conf";
    WriteBytes(conf, "[dosbox]\r\ncaptures=/shots/doom\r\n");
    WriteBytes(m_store.ConfsDir + "Doom.prof", "[Extra]\r\n");
    {
        // Lives only for the first launch; the read-only launch after the block has no answer
        // prepared, as no message is expected there.
        TScriptedInteraction ui;
        ui.AnswerMessage(QMessageBox::Ok);
        Launcher::RunGame(m_store, {"Doom", m_store.ConfsDir + "Doom.prof", conf}, nullptr);
        EXPECT_EQ(Arguments(), (QStringList{"-conf", conf, "-noconsole"})) << "DOSBox was started";
        EXPECT_EQ(ui.Last().messageKind, TMsgKind::Warning);
        EXPECT_TRUE(ui.Last().text.startsWith("\"Doom\" was started, but its start could not be written into the "
                                              "run log."))
            << ui.Last().text.toStdString();
    }
    Forget();
    m_store.ReadOnly = true;
    Launcher::RunGame(m_store, {"Doom", m_store.ConfsDir + "Doom.prof", conf}, nullptr);
    EXPECT_EQ(Arguments(), (QStringList{"-conf", conf, "-noconsole"}));
}

TEST_F(LauncherTest, AMissingConfigurationIsWrittenFromTheProfile) {
    const QString prof = m_store.ConfsDir + "Doom.prof";
    // The program lies below the mounted folder, which is enough to start it: /nowhere/ need not
    // exist on this computer, since only the paths are matched.
    WriteBytes(prof, "[sdl]\r\nfullscreen=false\r\n[Extra]\r\nNrOfMounts=1\r\n0=/nowhere/;Drive;C;false;;\r\n"
                     "Exe=/nowhere/DOOM.EXE\r\n");
    const QString conf = m_store.ConfsDir + "Doom.conf";
    Launcher::RunGame(m_store, {"Doom", prof, conf}, nullptr);
    EXPECT_TRUE(TUseIni(conf).SectionExists("autoexec"));
    EXPECT_EQ(Arguments(), (QStringList{"-conf", conf, "-noconsole"}));
    EXPECT_EQ(ReadRunLog(m_store.HistoryFile).size(), 1u);
}

TEST_F(LauncherTest, AGoneProfileOrAnUnreachableGameIsToldAndNotStarted) {
    // DOS file names cannot hold a comma, so the file exists here but has no path that DOS could
    // spell.
    QDir(m_store.ProgramDir).mkpath("games/a,b");
    WriteBytes(m_store.ProgramDir + "games/a,b/GAME.EXE", "MZ");
    const QString reachable = m_store.ConfsDir + "Reach.prof";
    WriteBytes(reachable, "[Extra]\r\nNrOfMounts=1\r\n0=" + m_store.ProgramDir.toUtf8() +
                              "games/;Drive;C;false;;\r\nExe=" + m_store.ProgramDir.toUtf8() +
                              "games/a,b/GAME.EXE\r\nSetup=" + m_store.ProgramDir.toUtf8() + "games/a,b/GAME.EXE\r\n");
    // The only mount holds another folder and becomes C, so the game lies in no mount and the
    // setup program's drive D does not exist.
    const QString unmounted = m_store.ConfsDir + "Unmounted.prof";
    WriteBytes(unmounted, "[Extra]\r\nNrOfMounts=1\r\n0=/elsewhere/;Drive;C;false;;\r\nExe=" +
                              m_store.ProgramDir.toUtf8() + "games/a,b/GAME.EXE\r\nSetup=D:\\SETUP.EXE\r\n");
    const struct {
        const char* name;
        QString prof;
        QString message;
    } cases[] = {
        {"gone", m_store.ConfsDir + "Gone.prof",
         "The profile file \"" + m_store.ConfsDir + "Gone.prof\" is gone; the game cannot be started."},
        {"unreachable", reachable,
         "DOS cannot reach \"" + m_store.ProgramDir +
             "games/a,b/GAME.EXE\": the name \"a,b\" on its way holds "
             "characters DOS cannot spell. Rename it, or mount a folder below it."},
        {"no mount", unmounted,
         "No mount of the profile holds \"" + m_store.ProgramDir +
             "games/a,b/GAME.EXE\", so DOS cannot start it. Give it a mount on the profile's Mounting page (Auto "
             "Create makes one)."},
    };
    for (const auto& c : cases) {
        TScriptedInteraction ui;
        ui.AnswerMessage(QMessageBox::Ok);
        Launcher::RunGame(m_store, {c.name, c.prof, m_store.ConfsDir + "x.conf"}, nullptr);
        EXPECT_EQ(ui.Last().text, c.message) << c.name;
        // RunSetup has to refuse the same profiles and asks for an answer of its own; only
        // RunGame's text is compared.
        ui.AnswerMessage(QMessageBox::Ok);
        Launcher::RunSetup(m_store, {c.name, c.prof, m_store.ConfsDir + "x.conf"});
    }
    // Gives a DOSBox started by mistake time to leave its record; checked at once, the missing
    // file would prove little.
    QThread::msleep(300);
    EXPECT_FALSE(QFile::exists(m_store.DOSBoxDir + "args.txt")) << "DOSBox was not started";
    EXPECT_FALSE(QFile::exists(m_store.HistoryFile)) << "nothing was logged";
}

TEST_F(LauncherTest, RunSetupWritesSetupConfAndFollowsTheProfile) {
    const QString prof = m_store.ConfsDir + "Doom.prof";
    // The profile says fullscreen=true and Doom.conf says false, so the expected "-fullscreen"
    // shows that setup follows the profile.
    WriteBytes(prof, "[sdl]\r\nfullscreen=true\r\n[Extra]\r\nNrOfMounts=1\r\n0=/nowhere/;Drive;C;false;;\r\n"
                     "Setup=/nowhere/SETUP.EXE\r\n");
    const QString conf = m_store.ConfsDir + "Doom.conf";
    WriteBytes(conf, "[sdl]\r\nfullscreen=false\r\n");
    Launcher::RunSetup(m_store, {"Doom", prof, conf});
    EXPECT_EQ(Arguments(), (QStringList{"-conf", m_store.ConfsDir + "setup.conf", "-noconsole", "-fullscreen"}));
    EXPECT_TRUE(TUseIni(m_store.ConfsDir + "setup.conf").SectionExists("autoexec"));
    EXPECT_FALSE(QFile::exists(m_store.HistoryFile)) << "setup runs are not logged";
}

TEST_F(LauncherTest, RunWithDefaultConfigUsesTheSettingsFileWithoutProgramSets) {
    WriteBytes(m_store.SettingsFile, "[ProgramSets]\r\nHideconsole=1\r\nLocation=x\r\n[sdl]\r\nfullscreen=true\r\n"
                                     "[Extra]\r\nCloseOnExit=1\r\n");
    Launcher::RunDBWithDefConfig(m_store);
    // Neither Hideconsole=1 nor fullscreen=true turns into a switch on this path; the
    // configuration is the only argument.
    EXPECT_EQ(Arguments(), (QStringList{"-conf", m_store.ConfsDir + "Tempprof.conf"}));
    EXPECT_FALSE(TUseIni(m_store.ConfsDir + "Tempprof.prof").SectionExists("ProgramSets"));
    const TUseIni conf(m_store.ConfsDir + "Tempprof.conf");
    // The settings hold neither [dosbox] nor [autoexec]; both are added on writing, while [Extra]
    // stays out of the configuration.
    EXPECT_EQ(conf.ReadSections(), (QStringList{"sdl", "dosbox", "autoexec"}));
    EXPECT_EQ(conf.ReadString("dosbox", "captures", ""), m_store.ProgramDir + "Capture/Tempprof");
    EXPECT_EQ(WorkingFolder(), StoreFolder());
}

// DOSBox on its own configuration: "dosbox.conf" of its folder when there is one, named on its
// command line because DOSBox does not run in its own folder; else the one it finds itself.
TEST_F(LauncherTest, RunDOSBoxUsesItsOwnConfiguration) {
    Launcher::RunDOSBox(m_store);
    // A run without arguments is recorded as one empty string, which tells it apart from an
    // argument list with real entries.
    EXPECT_EQ(Arguments(), QStringList{""});
    EXPECT_EQ(WorkingFolder(), StoreFolder());

    Forget();
    WriteBytes(m_store.DOSBoxDir + "dosbox.conf", "[sdl]\r\n");
    Launcher::RunDOSBox(m_store);
    EXPECT_EQ(Arguments(), (QStringList{"-conf", m_store.DOSBoxDir + "dosbox.conf"}));
}

TEST_F(LauncherTest, WithoutADOSBoxFolderTheUserIsTold) {
    m_store.DOSBoxDir.clear();
    TScriptedInteraction ui;
    // Two answers, one for each of the two calls below that show a message.
    ui.AnswerMessage(QMessageBox::Ok).AnswerMessage(QMessageBox::Ok);
    Launcher::RunDOSBox(m_store);
    EXPECT_EQ(ui.Last().text, "You must first configure DOSBox's location");
    EXPECT_EQ(ui.Last().messageKind, TMsgKind::Information);
    Launcher::EditDBConf(m_store);
    EXPECT_EQ(ui.Last().text, "You must first configure DOSBox's location");
}

TEST_F(LauncherTest, EditDOSBoxConfOpensTheFileDOSBoxReads) {
    TUrlRecorder desktop;
    TScriptedInteraction ui;
    ui.AnswerMessage(QMessageBox::Ok);
    Launcher::EditDBConf(m_store); // no dosbox.conf, and DOSBox names none
    EXPECT_EQ(ui.Last().text, "dosbox.conf not found in DOSBox folder");

    const QString userConf = m_store.ProgramDir + "dosbox-0.74-3.conf";
    WriteBytes(userConf, "[sdl]\n");
    WriteBytes(m_store.DOSBoxDir + "printconf.txt", userConf.toUtf8() + "\n");
    Launcher::EditDBConf(m_store);
    // The named file is still there, yet the second opened address must be this one: dosbox.conf
    // in DOSBox's folder comes first.
    WriteBytes(m_store.DOSBoxDir + "dosbox.conf", "[sdl]\n");
    Launcher::EditDBConf(m_store);
    // Two of the three calls open a file, the first only shows its message. The assertion stops
    // the test before the list is indexed out of range.
    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_EQ(desktop.opened[0].toLocalFile(), userConf);
    EXPECT_EQ(desktop.opened[1].toLocalFile(), m_store.DOSBoxDir + "dosbox.conf");
}

TEST_F(LauncherTest, MainWindowRunCommands) {
    ConfigureDOSBox();
    Start();
    m_store.DOSBoxDir = DOSBoxFolder();
    // The same launches as in the tests above, reached through the main window's actions to show
    // that each is connected to its function.
    Trigger("aRunDBWithDefConfig");
    EXPECT_EQ(Arguments().value(1), m_store.ConfsDir + "Tempprof.conf");
    Forget();
    Trigger("aRunDOSBox");
    EXPECT_EQ(Arguments(), QStringList{""});
}

} // namespace
