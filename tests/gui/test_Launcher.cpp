#include "core/profiles/ConfWriter.h"
#include "gui/launch/Launcher.h"
#include "core/launch/RunLog.h"
#include "core/settings/IniFile.h"
#include "support/MainWindowFixture.h"
#include "support/StandInDOSBox.h"
#include "support/UrlRecorder.h"

#include <QDir>
#include <QThread>

namespace {

class LauncherTest : public TMainWindowTest {
protected:
    void SetUp() override {
        TMainWindowTest::SetUp();
        DOSBoxDir = DOSBoxFolder();
        MakeStandInDOSBox(DOSBoxDir);
        QDir(ProgramDir).mkpath("Confs");
    }
    QStringList Arguments() const { return RecordedArguments(DOSBoxDir); }
    void Forget() const { QFile::remove(DOSBoxDir + "args.txt"); }
};

TEST_F(LauncherTest, APathWithShellCharactersReachesDOSBoxAsOneArgument) {
    const QString conf = ConfsDir + "Game \"quoted\" $HOME; & `more` 'it'.conf";
    WriteBytes(conf, "[sdl]\r\nfullscreen=false\r\n");
    Launcher::RunGame({"Game", ConfsDir + "Game.prof", conf}, nullptr);
    EXPECT_EQ(Arguments(), (QStringList{"-conf", conf, "-noconsole"}));
}

TEST_F(LauncherTest, RunGameFollowsFullscreenAndHideconsole) {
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
    const QString conf = ConfsDir + "Doom.conf";
    for (const auto& c : cases) {
        WriteBytes(conf, QByteArray("[sdl]\r\n") + c.sdl);
        WriteBytes(SettingsFile, QByteArray("[ProgramSets]\r\n") + c.settings);
        Forget();
        Launcher::RunGame({"Doom", ConfsDir + "Doom.prof", conf}, nullptr);
        EXPECT_EQ(Arguments(), QStringList({"-conf", conf}) + c.expected) << c.sdl << c.settings;
    }
}

TEST_F(LauncherTest, RunGameLogsTheStartAndMinimizesWhenAsked) {
    ConfigureDOSBox("Minimize=1\r\n");
    TfrmMain& window = Start();
    DOSBoxDir = DOSBoxFolder();
    const QString conf = ConfsDir + "A;B.conf";
    WriteBytes(conf, "");
    Launcher::RunGame({"A;B", ConfsDir + "A;B.prof", conf}, &window);
    EXPECT_TRUE(window.isMinimized());
    const std::vector<TRunLogEntry> log = ReadRunLog(HistoryFile);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].Game, "A;B");
    EXPECT_EQ(Arguments().value(1), conf);
}

TEST_F(LauncherTest, AnUnwritableRunLogStopsTheStart) {
    QDir().mkdir(HistoryFile); // a folder where the log should be
    const QString conf = ConfsDir + "Doom.conf";
    WriteBytes(conf, "");
    EXPECT_ANY_THROW(Launcher::RunGame({"Doom", ConfsDir + "Doom.prof", conf}, nullptr));
    QThread::msleep(300);
    EXPECT_FALSE(QFile::exists(DOSBoxDir + "args.txt")) << "DOSBox was not started";
}

TEST_F(LauncherTest, RunSetupWritesSetupConfAndFollowsTheProfile) {
    const QString prof = ConfsDir + "Doom.prof";
    WriteBytes(prof, "[sdl]\r\nfullscreen=true\r\n[Extra]\r\nSetup=/nowhere/SETUP.EXE\r\n");
    const QString conf = ConfsDir + "Doom.conf";
    WriteBytes(conf, "[sdl]\r\nfullscreen=false\r\n");
    Launcher::RunSetup({"Doom", prof, conf});
    EXPECT_EQ(Arguments(), (QStringList{"-conf", ConfsDir + "setup.conf", "-noconsole", "-fullscreen"}));
    EXPECT_TRUE(TUseIni(ConfsDir + "setup.conf").SectionExists("autoexec"));
    EXPECT_FALSE(QFile::exists(HistoryFile)) << "setup runs are not logged";
}

TEST_F(LauncherTest, RunWithDefaultConfigUsesTheSettingsFileWithoutProgramSets) {
    WriteBytes(SettingsFile, "[ProgramSets]\r\nHideconsole=1\r\nLocation=x\r\n[sdl]\r\nfullscreen=true\r\n"
                             "[Extra]\r\nCloseOnExit=1\r\n");
    Launcher::RunDBWithDefConfig();
    EXPECT_EQ(Arguments(), (QStringList{"-conf", ConfsDir + "Tempprof.conf"}));
    EXPECT_FALSE(TUseIni(ConfsDir + "Tempprof.prof").SectionExists("ProgramSets"));
    const TUseIni conf(ConfsDir + "Tempprof.conf");
    EXPECT_EQ(conf.ReadSections(), (QStringList{"sdl", "autoexec"}));
}

TEST_F(LauncherTest, RunDOSBoxStartsItInItsOwnFolder) {
    Launcher::RunDOSBox();
    EXPECT_EQ(Arguments(), QStringList{""});
    EXPECT_EQ(QString::fromUtf8(ReadBytes(DOSBoxDir + "cwd.txt")).trimmed() + "/", QDir(DOSBoxDir).canonicalPath() + "/");
}

TEST_F(LauncherTest, WithoutADOSBoxFolderTheUserIsTold) {
    DOSBoxDir.clear();
    TScriptedInteraction ui;
    ui.AnswerMessage(QMessageBox::Ok).AnswerMessage(QMessageBox::Ok);
    Launcher::RunDOSBox();
    EXPECT_EQ(ui.Last().text, "You must first configure DOSBOX's location");
    EXPECT_EQ(ui.Last().messageKind, TMsgKind::Information);
    Launcher::EditDBConf();
    EXPECT_EQ(ui.Last().text, "You must first configure DOSBOX's location");
}

TEST_F(LauncherTest, EditDOSBoxConfOpensTheFileDOSBoxReads) {
    TUrlRecorder desktop;
    TScriptedInteraction ui;
    ui.AnswerMessage(QMessageBox::Ok);
    Launcher::EditDBConf(); // no dosbox.conf, and DOSBox names none
    EXPECT_EQ(ui.Last().text, "dosbox.conf not found in DOSBox folder");

    const QString userConf = ProgramDir + "dosbox-0.74-3.conf";
    WriteBytes(userConf, "[sdl]\n");
    WriteBytes(DOSBoxDir + "printconf.txt", userConf.toUtf8() + "\n");
    Launcher::EditDBConf();
    WriteBytes(DOSBoxDir + "dosbox.conf", "[sdl]\n");
    Launcher::EditDBConf();
    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_EQ(desktop.opened[0].toLocalFile(), userConf);
    EXPECT_EQ(desktop.opened[1].toLocalFile(), DOSBoxDir + "dosbox.conf");
}

TEST_F(LauncherTest, MainWindowRunCommands) {
    ConfigureDOSBox();
    Start();
    DOSBoxDir = DOSBoxFolder();
    Trigger("aRunDBWithDefConfig");
    EXPECT_EQ(Arguments().value(1), ConfsDir + "Tempprof.conf");
    Forget();
    Trigger("aRunDOSBox");
    EXPECT_EQ(Arguments(), QStringList{""});
}

} // namespace
