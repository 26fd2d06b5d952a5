/*
 * Makes and edits games from the main window by key and checks that the library list and the
 * filter tree follow. Each test fills the library with AddGame, calls StartLibrary, queues what
 * the user does in the dialog on m_ui, and only then sends the key, because the dialog runs inside
 * that key press. Afterwards Captions, SelectedCaptions and Node show the state of list and tree.
 */
#include "core/settings/OptionLists.h"
#include "gui/editing/GameInfoFrame.h"
#include "gui/editing/ProfileEditor.h"
#include "gui/editing/ProfileWizard.h"
#include "gui/editing/TemplatesDialog.h"
#include "gui/icons/IconManager.h"
#include "gui/main/MainWindow.h"
#include "gui/options/mounts/MountFrame.h"
#include "support/LibraryFixture.h"
#include "support/ScriptedInteraction.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

namespace {

// Gives each test a folder with one program file outside the library, and the scripted user that
// answers its dialogs.
class MakingProfiles : public TLibraryTest {
protected:
    void SetUp() override {
        TLibraryTest::SetUp();
        // Writes the option lists before a test can open an editor or the wizard.
        WriteBuiltInOptionLists(m_store.ConfOptFile);
        ASSERT_TRUE(m_gamesDir.isValid());
        QDir(m_gamesDir.path()).mkpath("Space Game");
        m_exe = m_gamesDir.path() + "/Space Game/SPACE.EXE";
        // The two letters that begin a DOS program are all the file holds; it has to exist but is
        // not run.
        WriteBytes(m_exe, "MZ");
    }

    QTemporaryDir m_gamesDir;
    QString m_exe;
    TScriptedInteraction m_ui;
};

TEST_F(MakingProfiles, F3AddsWithTheEditorAndTheListShowsEveryGame) {
    AddGame(Game("Doom").Genre("Shooter"));
    TfrmMain& window = StartLibrary();
    // Starts from another filter on purpose: the new game is not a favourite, so the list has to
    // go back to all games to show it.
    window.FilterTree()->tvFilterClick(Node("Favorites"));
    m_ui.AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
        editor.EditProfileName->setText("Space Game");
        editor.EditGameExe->setText(m_exe);
        editor.FrameGameInfo1->cbGenre->setEditText("Arcade");
        // Gives the game a mount. The catalogue has a question for games without one, and no
        // answer to it is queued here.
        editor.FrameMount1->btAutoCreate->click();
        editor.btOK->click();
    });
    QTest::keyClick(&window, Qt::Key_F3);
    EXPECT_TRUE(m_ui.AllAnswered());
    EXPECT_EQ(Captions(), QStringList({"Doom", "Space Game"}));
    EXPECT_EQ(SelectedCaptions(), QStringList{"Space Game"});
    EXPECT_EQ(window.FilterKind(), fkAll);
    EXPECT_NE(Node("Arcade"), nullptr) << "the new genre is in the tree";
}

// The new game is selected and scrolled to, wherever it lands in a long list.
TEST_F(MakingProfiles, CtrlNStartsTheWizardAndTheNewGameIsSelected) {
    // The numbers are padded to two digits, "Zork 00" to "Zork 59", so that sorting by text keeps
    // their order. "Zork 59b" then comes last, far from the selected first row, and cannot be in
    // view without scrolling.
    for (int i = 0; i < 60; ++i)
        AddGame(Game(QStringLiteral("Zork %1").arg(i, 2, 10, QLatin1Char('0'))));
    TfrmMain& window = StartLibrary();
    Select({"Zork 00"});
    window.FilterTreeWidget()->setFocus();
    m_ui.AnswerExecute<TfrmWiz>([&](TfrmWiz& wizard) {
        wizard.EditProfileName->setText("Zork 59b");
        wizard.EditEXE->setText(m_exe);
        wizard.btAccept->click();
    });
    // The key goes to the filter tree, which shows that the command works when the list does not
    // have the focus.
    QTest::keyClick(window.FilterTreeWidget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(m_ui.AllAnswered());
    EXPECT_EQ(SelectedCaptions(), QStringList{"Zork 59b"});
    const QTreeView* details = window.GameList()->DetailsView();
    const QModelIndex made = window.GameList()->Model()->index(window.GameList()->Model()->RowOf("Zork 59b"), 0);
    // visualRect is given in the coordinates of the viewport, so the row must lie wholly inside
    // it; a row cut off at the edge fails.
    EXPECT_TRUE(details->viewport()->rect().contains(details->visualRect(made))) << "scrolled to";
}

TEST_F(MakingProfiles, AnEditedGameStaysSelectedUnderItsNewName) {
    AddGame(Game("Doom").Genre("Shooter"));
    AddGame(Game("Keen").Genre("Platform"));
    TfrmMain& window = StartLibrary();
    Select({"Keen"});
    m_ui.AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
        editor.EditProfileName->setText("Commander Keen");
        editor.EditGameExe->setText(m_exe);
        editor.FrameMount1->btAutoCreate->click();
        editor.btOK->click();
    });
    QTest::keyClick(window.GameList()->DetailsView(), Qt::Key_Return, Qt::ControlModifier);
    // The new name moves the game from the second row to the first, so the selection has to follow
    // the game and not the row number.
    EXPECT_EQ(SelectedCaptions(), QStringList{"Commander Keen"});
}

TEST_F(MakingProfiles, CtrlEnterEditsTheSelectedProfile) {
    AddGame(Game("Doom").Genre("Shooter"));
    AddGame(Game("Keen").Genre("Platform"));
    TfrmMain& window = StartLibrary();
    Select({"Keen"});
    window.GameList()->DetailsView()->setFocus();
    m_ui.AnswerExecute<TfrmProfileEditor>([&](TfrmProfileEditor& editor) {
        // The editor must open with the stored values of the selected game, not of the first one
        // in the list.
        EXPECT_EQ(editor.EditProfileName->text(), "Keen");
        EXPECT_EQ(editor.FrameGameInfo1->cbGenre->currentText(), "Platform");
        editor.EditProfileName->setText("Commander Keen");
        editor.EditGameExe->setText(m_exe);
        editor.FrameGameInfo1->cbGenre->setEditText("Jump and Run");
        editor.FrameMount1->btAutoCreate->click();
        editor.btOK->click();
    });
    QTest::keyClick(window.GameList()->DetailsView(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(m_ui.AllAnswered());
    EXPECT_EQ(Captions(), QStringList({"Commander Keen", "Doom"}));
    EXPECT_NE(Node("Jump and Run"), nullptr);
}

TEST_F(MakingProfiles, TheCommandsAreInTheMenusToolbarAndContextMenu) {
    TfrmMain& window = StartLibrary();
    const QList<QAction*> toolbar = window.findChild<QToolBar*>()->actions();
    // The very same action objects are looked for, not just equal texts, so the enabled state is
    // shared by every place that shows them.
    for (const char* name : {"aCreateProfileWiz", "aAddProfileExpress", "aAddUseTemplate", "aEditProfile"})
        EXPECT_TRUE(toolbar.contains(window.Action(name))) << name;
    EXPECT_TRUE(window.ContextMenus().popGames->actions().contains(window.Action("aEditProfile")));
    // Each dialog is closed by its own answer; otherwise the key or trigger that opened it would
    // not return.
    m_ui.AnswerExecute<TfrmTemplates>([](TfrmTemplates& templates) { templates.reject(); });
    QTest::keyClick(&window, Qt::Key_F4);
    m_ui.AnswerExecute<TfrmIcons>([](TfrmIcons& icons) { icons.btCANCEL->click(); });
    window.Action("aManageIcons")->trigger();
    EXPECT_TRUE(m_ui.AllAnswered());
}

} // namespace
