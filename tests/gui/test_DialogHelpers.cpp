/*
 * Tests the helpers around dialogs and widgets without a user. TScriptedInteraction takes answers
 * in advance, hands them out in the order of the questions and records each question, so a test
 * can check both what was asked and what the helper made of the answer. Cancelling a file or
 * folder dialog is scripted as an empty name. The later tests work on real widgets: combo boxes,
 * groups, hints, paused painting and the width of boxes.
 */
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "gui/common/DialogHelpers.h"
#include "gui/common/WidgetTools.h"
#include "gui/launch/RunLogDialog.h"
#include "gui/options/mounts/MountDialog.h"
#include "support/FileUtil.h"
#include "support/Screenshots.h"
#include "support/ScriptedInteraction.h"
#include "support/TempStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest-spi.h>

namespace {

// The old form is a row of captions and patterns parted by bars. Each pair becomes one Qt filter,
// semicolons turn into spaces, pairs are joined by two semicolons, and a closing bar adds no empty
// filter.
TEST(DialogHelpers, FiltersBecomeQtFilters) {
    EXPECT_EQ(QtFileFilter("Executable Files|*.exe;*.com;*.bat;*.cmd|"), "Executable Files (*.exe *.com *.bat *.cmd)");
    EXPECT_EQ(QtFileFilter("Language File|*.lang"), "Language File (*.lang)");
    EXPECT_EQ(QtFileFilter("Text|*.txt|All files|*.*|"), "Text (*.txt);;All files (*.*)");
    EXPECT_EQ(QtFileFilter(""), "");
}

TEST(DialogHelpers, OpenDialogQuestion) {
    TScriptedInteraction ui;
    ui.AnswerOpenFile("/tmp/x.lang").AnswerOpenFile("");
    EXPECT_EQ(AskOpenFileName("Select language file", "Language File|*.lang", "*.lang", "/start"), "/tmp/x.lang");
    // A reference to the latest question, read in full before the next one is asked.
    const TFileQuestion& asked = ui.Last().file;
    EXPECT_EQ(asked.title, "Select language file");
    EXPECT_EQ(asked.filter, "Language File (*.lang)");
    EXPECT_EQ(asked.defaultSuffix, "*lang") << "every dot is removed";
    EXPECT_EQ(asked.startFolder, "/start");
    EXPECT_EQ(AskOpenFileName("", "", "", ""), "") << "cancel";
    // An empty title is replaced by a default one.
    EXPECT_EQ(ui.Last().file.title, "Enter file name");
}

// The extension is added unless the name already ends in it, in either case of letters. Another
// extension isn't replaced: "list.doc" becomes "list.doc.vtx". A cancelled dialog stays empty and
// doesn't turn into ".vtx".
TEST(DialogHelpers, SaveDialogAppendsTheDefaultExtension) {
    const struct {
        const char* chosen;
        const char* expected;
    } cases[] = {{"/g/game.vtx", "/g/game.vtx"},
                 {"/g/game", "/g/game.vtx"},
                 {"/g/GAME.VTX", "/g/GAME.VTX"},
                 {"/g/list.doc", "/g/list.doc.vtx"},
                 {"", ""}};
    TScriptedInteraction ui;
    // All answers are queued first; the second loop runs over the same table, so each question
    // meets its own answer.
    for (const auto& c : cases)
        ui.AnswerSaveFile(c.chosen);
    for (const auto& c : cases) {
        EXPECT_EQ(AskSaveFileName("Export", "Export|*.vtx|", ".vtx", "", "Doom"), c.expected) << c.chosen;
        EXPECT_EQ(ui.Last().file.proposedName, "Doom");
    }
}

class MemoFiles : public TTempStore {};

TEST_F(MemoFiles, SaveAndLoadTheMemoLines) {
    QPlainTextEdit memo;
    memo.setPlainText("[sdl]\nfullscreen=true");
    TScriptedInteraction ui;
    // The name to save has no extension and the default is given without a dot, yet the file must
    // come out as "custom.txt". The third answer names a file that doesn't exist.
    ui.AnswerSaveFile(Path("custom")).AnswerOpenFile(Path("custom.txt")).AnswerOpenFile(Path("missing.txt"));
    SaveMemoAs(&memo, "Save custom settings to file", "Text|*.txt|", m_store.CustomConfigsDir, "", "txt");
    // On disk each line ends in CR and LF, the last one too. Loading turns them back into plain
    // line breaks and adds no empty line at the end.
    EXPECT_EQ(ReadBytes(Path("custom.txt")), QByteArray("[sdl]\r\nfullscreen=true\r\n"));
    memo.clear();
    LoadMemoFrom(&memo, "Load custom settings from file", "Text|*.txt|", m_store.CustomConfigsDir, "txt");
    EXPECT_EQ(memo.toPlainText(), "[sdl]\nfullscreen=true");
    // Reading must fail before the memo is touched, so that the text already there survives the
    // error.
    EXPECT_THROW(LoadMemoFrom(&memo, "Load", "Text|*.txt|", m_store.CustomConfigsDir, "txt"), EFileError);
    EXPECT_EQ(memo.toPlainText(), "[sdl]\nfullscreen=true");
}

// The start folder is that of the box being filled; if that is empty, the folder of the other box;
// if both are, DefGameLoc from the settings. The four answers below serve the four calls in order.
TEST_F(MemoFiles, BrowseGameExeStartsInTheCurrentFolderOrTheDefaultGameLocation) {
    TUseIni(m_store.SettingsFile).WriteString("ProgramSets", "DefGameLoc", "/games/");
    QLineEdit game;
    QLineEdit setup;
    TScriptedInteraction ui;
    ui.AnswerOpenFile("").AnswerOpenFile("/games/doom/doom.exe").AnswerOpenFile("").AnswerOpenFile("");
    BrowseGameExe(m_store, &game, &setup);
    EXPECT_EQ(ui.Last().file.startFolder, "/games/");
    EXPECT_EQ(ui.Last().file.title, "Select Game Exe");
    EXPECT_EQ(ui.Last().file.filter, "Executable Files (*.exe *.com *.bat *.cmd)");
    EXPECT_EQ(game.text(), "") << "cancel leaves the edit box";
    setup.setText("/games/keen/setup.exe");
    // Both rules meet here: the setup box has a path of its own, so the dialog starts in its
    // folder, and the answer then replaces that path.
    BrowseSetupExe(m_store, &setup, &game);
    EXPECT_EQ(ui.Last().file.startFolder, "/games/keen");
    EXPECT_EQ(ui.Last().file.title, "Select Setup Exe");
    EXPECT_EQ(setup.text(), "/games/doom/doom.exe");
    BrowseGameExe(m_store, &game, &setup);
    EXPECT_EQ(ui.Last().file.startFolder, "/games/doom") << "an empty game box starts at the setup's folder";
    game.setText("/games/wolf/wolf3d.exe");
    // Both boxes are filled now, the setup's with a path in /games/doom; the game's own folder
    // wins.
    BrowseGameExe(m_store, &game, &setup);
    EXPECT_EQ(ui.Last().file.startFolder, "/games/wolf");
    EXPECT_EQ(game.text(), "/games/wolf/wolf3d.exe") << "cancel leaves a filled box as it was";
}

TEST(ScriptedAnswers, ADialogOfAnotherClassIsAFailureAndIsNotFilled) {
    // Passes only if the block raises exactly one failure and its text contains the message below.
    // Should the filler run after all, its "filled" would be a second failure and the test would
    // fail.
    EXPECT_NONFATAL_FAILURE(
        {
            TScriptedInteraction ui;
            ui.AnswerExecute<TfrmRunLog>([](TfrmRunLog&) { ADD_FAILURE() << "filled"; });
            TfrmMount mount;
            Ui().Execute(mount);
        },
        "Expected the dialog TfrmRunLog but the program showed TfrmMount");
}

TEST(DialogHelpers, BrowseForFolder) {
    TScriptedInteraction ui;
    ui.AnswerFolder("/usr/bin").AnswerFolder("");
    QString folder = "before";
    EXPECT_TRUE(BrowseForFolder("Select DOSBox's folder", folder));
    EXPECT_EQ(folder, "/usr/bin");
    // Cancelling returns false and leaves the variable alone, so a caller may pass in its present
    // folder.
    EXPECT_FALSE(BrowseForFolder("Select DOSBox's folder", folder));
    EXPECT_EQ(folder, "/usr/bin");
}

TEST(WidgetHelpers, SelectComboTextIgnoresCaseAndFallsBackToTheFirstEntry) {
    QComboBox combo;
    combo.addItems({"surface", "overlay", "OpenGL"});
    SelectComboText(&combo, "opengl");
    EXPECT_EQ(combo.currentIndex(), 2);
    // No entry matches, and the choice moves from the third entry to the first; it isn't left
    // where it was.
    SelectComboText(&combo, "ddraw");
    EXPECT_EQ(combo.currentIndex(), 0);
}

TEST(WidgetHelpers, EnableGroupReachesOnlyDirectControls) {
    QGroupBox group;
    auto* check = new QCheckBox(&group);
    auto* inner = new QGroupBox(&group);
    auto* deep = new QCheckBox(inner);
    deep->setEnabled(true);
    EnableGroup(&group, false);
    EXPECT_FALSE(check->isEnabled());
    EXPECT_FALSE(inner->isEnabled());
    // The helper switches the group's children and not the group, which stays enabled itself.
    EXPECT_TRUE(group.isEnabled());
    EnableGroup(&group, true);
    EXPECT_TRUE(check->isEnabled());
}

// The check box sits inside a frame, so the form must be searched to any depth, and the action
// shows that more than widgets are covered. A label keeps its markers as they are.
TEST(WidgetHelpers, DecodeHintsTurnsMarkersIntoLineBreaksForControlsOnly) {
    QWidget form;
    auto* frame = new QWidget(&form);
    auto* check = new QCheckBox(frame);
    auto* edit = new QLineEdit(&form);
    auto* label = new QLabel(&form);
    auto* action = new QAction("a", &form);
    // Both markers together make a single line break; either one alone, as in the hints below,
    // makes one as well.
    check->setToolTip("one[13][10]two");
    edit->setToolTip("a[13]b");
    label->setToolTip("keep[13]this");
    action->setToolTip("x[10]y");
    DecodeHints(&form);
    EXPECT_EQ(check->toolTip(), "one\ntwo");
    EXPECT_EQ(edit->toolTip(), "a\nb");
    EXPECT_EQ(label->toolTip(), "keep[13]this");
    EXPECT_EQ(action->toolTip(), "x\ny");
}

} // namespace

namespace {

TEST(PaintPause, PaintingComesBackWhenTheScopeEndsByAnError) {
    QWidget list;
    try {
        // The guard needs a name: an unnamed one would end with its own statement, and painting
        // would be back on before the check.
        const TPaintPause pause(&list);
        EXPECT_FALSE(list.updatesEnabled());
        throw EFileError("Cannot read \"Genres.dat\"");
    } catch (const EFileError&) {
    }
    // Unwinding destroys the guard before the handler is entered, so painting is on again although
    // the block was left by an error.
    EXPECT_TRUE(list.updatesEnabled());
}

} // namespace

namespace {

TEST(Boxes, RoomForTheTitleAndForTyping) {
    const QString title = "Rename Profile — Vortan";
    const std::unique_ptr<QInputDialog> input = MakeInputBox(title, "Enter profile description", "Doom");
    input->show(); // as exec() shows it
    // The title is measured in the application's font, with 100 pixels more for what else the
    // title bar holds. The 320 below is the least width, which matters when the title is short.
    EXPECT_GE(input->width(), QFontMetrics(QApplication::font()).horizontalAdvance(title) + 100);
    EXPECT_GE(input->width(), 320);
    EXPECT_EQ(input->textValue(), "Doom");
    const std::unique_ptr<QMessageBox> box =
        MakeMessageBox(TMsgKind::Confirmation, title, "Remove Profile(s)", QMessageBox::Ok | QMessageBox::Cancel);
    box->show();
    // Message boxes have no fixed number here: the box must be at least as wide as the helper asks
    // for this title.
    EXPECT_GE(box->width(), BoxWidthFor(title));
    SaveScreenshot(*input, "input-box");
    SaveScreenshot(*box, "message-box");
}

} // namespace
