// A screenshot as a player takes one: the game started from the library in the real DOSBox, on a
// real (virtual) X display, Ctrl+F5 pressed in DOSBox's window. It lands in the game's own capture
// folder, and the strip shows it.
#include "core/settings/OptionLists.h"
#include "core/settings/StoreSetUp.h"
#include "gui/editing/ProfileEditor.h"
#include "gui/editing/ProfileSettings.h"
#include "gui/library/GameListView.h"
#include "gui/library/ThumbnailStrip.h"
#include "gui/options/mounts/MountFrame.h"
#include "support/MainWindowFixture.h"
#include "support/RealDOSBox.h"
#include "support/XServer.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTreeView>

namespace {

class ScreenshotsUnderX : public TMainWindowTest {
protected:
    void SetUp() override {
        TMainWindowTest::SetUp();
        // The real DOSBox, where the system's search path finds it.
        const QString dosbox =
            QStandardPaths::findExecutable("dosbox", QString::fromLocal8Bit(m_path).split(':', Qt::SkipEmptyParts));
        if (dosbox.isEmpty() || !TXServer::Available())
            FAIL() << "DOSBox, Xvfb and xdotool are missing; scripts/test installs them";
        CreateStoreFolders(m_store);
        WriteBuiltInOptionLists(m_store.ConfOptFile);
        WriteBytes(m_store.SettingsFile,
                   "[ProgramSets]\r\nLocation=" + QFileInfo(dosbox).absolutePath().toUtf8() + "/\r\nHideconsole=1\r\n");
        ASSERT_TRUE(m_games.isValid());
        QDir(m_games.path()).mkpath("Keen");
        WriteBytes(m_games.filePath("Keen/KEEN.COM"), DOSBoxRunner::kRanCom);
    }

    // The environment DOSBox inherits from the program: the display, and no sound card.
    void UseDisplay(const QString& display) {
        m_oldDisplay = qgetenv("DISPLAY");
        qputenv("DISPLAY", display.toLocal8Bit());
        qputenv("SDL_AUDIODRIVER", "dummy");
    }
    void TearDown() override {
        qputenv("DISPLAY", m_oldDisplay);
        qunsetenv("SDL_AUDIODRIVER");
        TMainWindowTest::TearDown();
    }

    QTemporaryDir m_games;
    QByteArray m_oldDisplay;
};

TEST_F(ScreenshotsUnderX, CtrlF5InTheGamesWindowLandsInItsOwnCaptureFolder) {
    TXServer x;
    ASSERT_FALSE(x.Display().isEmpty()) << "Xvfb did not start";

    // The profile as a user makes it; the game ends and DOSBox waits at its prompt.
    TScriptedInteraction ui;
    ui.AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
        QTest::keyClicks(editor.EditProfileName, "Keen");
        QTest::keyClicks(editor.EditGameExe, m_games.filePath("Keen/KEEN.COM"));
        editor.FrameMount1->btAutoCreate->click();
        editor.btOK->click();
    });
    ASSERT_TRUE(TProfile(m_store.SettingsFile, m_store).AddWithEditor(QString(), false));
    const QString captures = m_store.ProgramDir + "Capture/Keen";

    UseDisplay(x.Display());
    TfrmMain& window = Start();
    QTreeView* games = window.GameList()->DetailsView();
    window.GameList()->SelectOnly(0);
    games->setFocus();
    QTest::keyClick(games, Qt::Key_Return); // Run Game

    const QString dosboxWindow = x.XDoTool({"search", "--sync", "--name", "DOSBox"}).section('\n', 0, 0);
    ASSERT_FALSE(dosboxWindow.isEmpty()) << "no DOSBox window came up";
    QThread::msleep(1500); // the game has run; DOSBox waits at its prompt
    x.XDoTool({"windowfocus", "--sync", dosboxWindow});
    x.XDoTool({"key", "ctrl+F5"});
    QDeadlineTimer deadline(15000);
    QStringList shots;
    while (shots.isEmpty() && !deadline.hasExpired()) {
        QThread::msleep(100);
        shots = QDir(captures).entryList({"*.png"}, QDir::Files);
    }
    x.XDoTool({"type", "--delay", "50", "exit\n"});
    ASSERT_EQ(shots.size(), 1) << "no screenshot in " << captures.toStdString();
    EXPECT_TRUE(QDir(m_store.ProgramDir).entryList({"capture"}, QDir::Dirs | QDir::CaseSensitive).isEmpty())
        << "nothing beside the place DOSBox runs in";

    // The strip shows the game's screenshot.
    window.Thumbnails()->refreshRequested();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Thumbnails()->Loading(); }, 10000));
    ASSERT_EQ(window.Thumbnails()->Thumbnails().size(), 1);
    EXPECT_EQ(window.Thumbnails()->Thumbnails()[0]->File(), captures + "/" + shots[0]);
    EXPECT_FALSE(window.Thumbnails()->Thumbnails()[0]->pixmap().isNull());
}

} // namespace
