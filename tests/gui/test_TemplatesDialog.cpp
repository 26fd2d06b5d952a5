/*
 * Operates the templates dialog through its actions, keys and list, and checks the outcome in
 * three places: the list, the index file and the ProgramSets section of the settings. The fixture
 * writes two templates before the dialog opens, since the list is filled from the index at that
 * point. Questions, inputs and further windows are answered by a script whose answers are queued
 * ahead of the action that needs them. Several tests go on into the wizard or an editor to show
 * that the chosen template really supplies the values there.
 */
#include "core/settings/ProgramSettings.h"
#include "gui/editing/ProfileEditor.h"
#include "gui/editing/ProfileSettings.h"
#include "gui/editing/ProfileWizard.h"
#include "gui/editing/TemplateEditor.h"
#include "gui/editing/TemplatesDialog.h"
#include "support/ProfileFlowFixture.h"
#include "support/Screenshots.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Holds the dialog under test together with its script. Open() has to run before Select(),
// Captions() or Bold(), which use m_dialog without checking it.
class TemplatesDialog : public TProfileFlowTest {
protected:
    void SetUp() override {
        TProfileFlowTest::SetUp();
        // The two cycle counts differ from each other and from the default configuration's 5000,
        // so the number seen in a wizard or editor tells where it started from.
        AddTemplate("Fast", "[cpu]\r\ncycles=20000\r\n");
        AddTemplate("Slow", "[cpu]\r\ncycles=800\r\n");
    }

    // A template is a file plus an index section naming it; both are written here. For the dialog
    // to list it, call this before Open().
    void AddTemplate(const QString& name, const QByteArray& bytes) {
        WriteBytes(TemplateFile(name), bytes);
        TUseIni(m_store.TemplatesIndexFile).WriteString(name, "file", TemplateFile(name));
    }
    QString TemplateFile(const QString& name) const { return m_store.TemplatesDir + name + ".tmpl"; }

    // Opens the dialog as the main window does: shown, its list filled.
    TfrmTemplates& Open() {
        // The callback only counts, which lets a test tell whether a profile was really added.
        m_dialog = std::make_unique<TfrmTemplates>(m_store, [this](const QString&) { ++m_added; });
        m_dialog->show();
        // Lets the events posted by show() run, so that geometry and visibility are settled before
        // a test looks at them.
        QCoreApplication::processEvents();
        return *m_dialog;
    }
    void Select(const QString& name) {
        // An exact match keeps "Fast" from also finding "Fast 9" or "Fast 10".
        const QList<QTreeWidgetItem*> rows = m_dialog->lvTemp->findItems(name, Qt::MatchExactly);
        // A failed assertion leaves only this helper; the calling test carries on with whatever
        // was selected before.
        ASSERT_EQ(rows.size(), 1) << name.toStdString();
        m_dialog->lvTemp->setCurrentItem(rows.first());
        // The list takes the focus too, because many tests go on to press keys in it.
        m_dialog->lvTemp->setFocus();
    }
    // The captions from top to bottom, so comparing them checks the sorting as well as the
    // content.
    QStringList Captions() const {
        QStringList captions;
        for (int i = 0; i < m_dialog->lvTemp->topLevelItemCount(); ++i)
            captions.append(m_dialog->lvTemp->topLevelItem(i)->text(0));
        return captions;
    }
    // Bold type is how the list marks the default template, so this holds one name or none.
    QStringList Bold() const {
        QStringList bold;
        for (int i = 0; i < m_dialog->lvTemp->topLevelItemCount(); ++i)
            if (m_dialog->lvTemp->topLevelItem(i)->font(0).bold())
                bold.append(m_dialog->lvTemp->topLevelItem(i)->text(0));
        return bold;
    }
    // The fallback "-" sets a missing key apart from an empty one: a test that expects an empty
    // value also requires the key to be there.
    QString Setting(const char* key) const { return TUseIni(m_store.SettingsFile).ReadString("ProgramSets", key, "-"); }

    // Declared before m_dialog and therefore destroyed after it, so the script is still in place
    // while the dialog goes away.
    TScriptedInteraction m_ui;
    std::unique_ptr<TfrmTemplates> m_dialog;
    int m_added = 0;
};

TEST_F(TemplatesDialog, ListsTheTemplatesSortedAndNeedsASelection) {
    // Names chosen to tell the sorting from plain character order, which would put "adventure"
    // after "Slow" and "Fast 10" before "Fast 9".
    for (const char* name : {"adventure", "Fast 10", "Fast 9"})
        AddTemplate(name, "");
    TfrmTemplates& dialog = Open();
    EXPECT_EQ(Captions(), QStringList({"adventure", "Fast", "Fast 9", "Fast 10", "Slow"}));
    EXPECT_TRUE(dialog.aBaseOnDefault->isEnabled());
    // These commands work on a selected row, and nothing is selected right after opening; basing a
    // template on the default configuration needs no row.
    for (QAction* command : {dialog.aSelectForWizard, dialog.aSelectForEditor, dialog.aDefault, dialog.aEdit,
                             dialog.aRemove, dialog.aRename, dialog.aBaseOnSelected})
        EXPECT_FALSE(command->isEnabled()) << command->text().toStdString();
    Select("Fast");
    EXPECT_TRUE(dialog.aEdit->isEnabled());
    EXPECT_EQ(dialog.btSelect->menu()->actions(), QList<QAction*>({dialog.aSelectForWizard, dialog.aSelectForEditor}));
    EXPECT_EQ(dialog.btAdd->menu()->actions(), QList<QAction*>({dialog.aBaseOnDefault, dialog.aBaseOnSelected}));
}

// The place kept is the window's inside: a window manager puts the frame around it, so the window
// comes back where it was however often it opens.
TEST_F(TemplatesDialog, FirstOpeningIsCentredThenComesBackWhereItWas) {
    TfrmTemplates& dialog = Open();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The offsets are fixed and not half of the final size: on a screen of 800 by 600 the window
    // starts at 400 - 195 = 205 and 300 - 173 = 127.
    EXPECT_EQ(dialog.geometry(), QRect(screen.width() / 2 - 195, screen.height() / 2 - 173, 385, 240))
        << "centred, never narrower than its minimum";
    dialog.setGeometry(40, 50, 500, 300);
    // Hiding alone has to store the place; the settings are read while the dialog object still
    // exists.
    dialog.hide();
    EXPECT_EQ(Setting("tempWidth"), "500");
    EXPECT_EQ(Setting("tempHeight"), "300");
    EXPECT_EQ(Setting("tempLeft"), "40");
    EXPECT_EQ(Setting("tempTop"), "50");
    for (int opening = 0; opening < 3; ++opening) {
        // The old dialog goes first. Otherwise Open() would build the new one, which reads the
        // stored place, before the assignment destroyed the old one.
        m_dialog.reset();
        EXPECT_EQ(Open().geometry(), QRect(40, 50, 500, 300)) << opening;
    }
}

TEST_F(TemplatesDialog, DefaultTwiceLeavesNoDefault) {
    TfrmTemplates& dialog = Open();
    Select("Slow");
    dialog.aDefault->trigger();
    EXPECT_EQ(Setting("DefaultTemplate"), TemplateFile("Slow"));
    EXPECT_EQ(Setting("DefaultTemplateName"), "Slow");
    EXPECT_EQ(Bold(), QStringList{"Slow"});
    // Triggered again without a new Select(): the row has to stay selected after the first change
    // for this to take the default away.
    dialog.aDefault->trigger();
    EXPECT_EQ(Setting("DefaultTemplate"), "");
    EXPECT_EQ(Setting("DefaultTemplateName"), "");
    EXPECT_TRUE(Bold().isEmpty());
}

TEST_F(TemplatesDialog, RemovingTheDefaultAsksAndStartsTheWizardFromTheDefaultConfiguration) {
    TfrmTemplates& dialog = Open();
    Select("Fast");
    dialog.aDefault->trigger();
    // Cancel comes first, so the same key press shows both that the file survives a refusal and
    // that it goes after OK.
    m_ui.AnswerMessage(QMessageBox::Cancel);
    QTest::keyClick(dialog.lvTemp, Qt::Key_Delete);
    EXPECT_EQ(m_ui.Last().text, "Delete Fast?");
    EXPECT_TRUE(QFile::exists(TemplateFile("Fast")));
    m_ui.AnswerMessage(QMessageBox::Ok);
    QTest::keyClick(dialog.lvTemp, Qt::Key_Delete);
    EXPECT_FALSE(QFile::exists(TemplateFile("Fast")));
    EXPECT_EQ(Setting("DefaultTemplate"), "");
    EXPECT_EQ(Captions(), QStringList{"Slow"});
    EXPECT_EQ(TUseIni(m_store.TemplatesIndexFile).ReadSections(), QStringList{"Slow"});
    m_ui.AnswerExecute<TfrmWiz>([](TfrmWiz& wizard) {
        // The deleted template had 20000, so 5000 shows that nothing of it is left in the wizard's
        // starting values.
        EXPECT_EQ(wizard.cbCycles->currentText(), "5000") << "the default configuration's";
        wizard.btClose->click();
    });
    TProfile(m_store.SettingsFile, m_store).AddWithWizard(QString(), QString());
}

TEST_F(TemplatesDialog, ShiftDeleteForgetsTheEntryAndKeepsTheFile) {
    TfrmTemplates& dialog = Open();
    Select("Slow");
    // No answer is queued: with Shift the entry is expected to go without a question.
    QTest::keyClick(dialog.lvTemp, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(Captions(), QStringList{"Fast"});
    EXPECT_TRUE(QFile::exists(TemplateFile("Slow")));
    EXPECT_FALSE(TUseIni(m_store.TemplatesIndexFile).SectionExists("Slow"));
}

TEST_F(TemplatesDialog, RemovingAnEntryThatNamesAFileElsewhereKeepsThatFile) {
    const QString outside = m_games + "not-a-template.txt";
    WriteBytes(outside, "the user's own file");
    TUseIni(m_store.TemplatesIndexFile).WriteString("Stray", "file", outside);
    TfrmTemplates& dialog = Open();
    Select("Stray");
    // The question is answered with OK, so it is the file's place outside the templates folder
    // that keeps it, not a refusal.
    m_ui.AnswerMessage(QMessageBox::Ok);
    dialog.aRemove->trigger();
    EXPECT_EQ(ReadBytes(outside), "the user's own file");
    EXPECT_FALSE(TUseIni(m_store.TemplatesIndexFile).SectionExists("Stray"));
}

TEST_F(TemplatesDialog, RenameRefusesTakenNamesAndTheDefaultFollows) {
    TfrmTemplates& dialog = Open();
    Select("Fast");
    dialog.aDefault->trigger();
    // Answers are used in the order they are queued: first the name for the input box, then OK for
    // the message refusing it. "SLOW" clashes with "Slow" although the letters differ in case.
    m_ui.AnswerInput("SLOW").AnswerMessage(QMessageBox::Ok);
    QTest::keyClick(dialog.lvTemp, Qt::Key_F2);
    EXPECT_EQ(m_ui.Last().text, "Template name already in use");
    EXPECT_EQ(Captions(), QStringList({"Fast", "Slow"}));
    m_ui.AnswerInput("FAST"); // its own name in other letters
    QTest::keyClick(dialog.lvTemp, Qt::Key_F2);
    EXPECT_EQ(Captions(), QStringList({"FAST", "Slow"}));
    EXPECT_EQ(TUseIni(m_store.TemplatesIndexFile).ReadSections(), QStringList({"FAST", "Slow"}));
    EXPECT_EQ(Setting("DefaultTemplateName"), "FAST");
    // An unchanged name and a blank one are both dropped quietly, so no message answer is queued
    // for them.
    for (const char* nothing : {"FAST", "   "}) {
        m_ui.AnswerInput(nothing);
        dialog.aRename->trigger();
    }
    m_ui.AnswerInput("Very Fast");
    dialog.aRename->trigger();
    // The last thing asked is the input box itself, so an accepted name brings up no further
    // message.
    EXPECT_EQ(m_ui.Last().title, "Rename Template");
    EXPECT_EQ(m_ui.Last().text, "Enter Template description");
    // The renamed row also moves to its new place in the sorting, from before "Slow" to after it.
    EXPECT_EQ(Captions(), QStringList({"Slow", "Very Fast"}));
    EXPECT_EQ(Setting("DefaultTemplateName"), "Very Fast");
    EXPECT_EQ(Setting("DefaultTemplate"), TemplateFile("Fast")) << "the file keeps its name";
    // The title takes its name from the stored default, so this shows the rename reaching a wizard
    // started outside the dialog.
    m_ui.AnswerExecute<TfrmWiz>([](TfrmWiz& wizard) {
        EXPECT_EQ(wizard.windowTitle(), " [Template : Very Fast] : Enter Profile Information");
        wizard.btClose->click();
    });
    TProfile(m_store.SettingsFile, m_store).AddWithWizard(QString(), QString());
}

TEST_F(TemplatesDialog, EnterStartsTheWizardAndTheDialogStaysOpen) {
    TfrmTemplates& dialog = Open();
    Select("Slow");
    // Capturing by reference works because the wizard is run inside the key press below, while
    // this test's frame and fixture are alive.
    m_ui.AnswerExecute<TfrmWiz>([&](TfrmWiz& wizard) {
        EXPECT_EQ(wizard.windowTitle(), " [Template : Slow] : Enter Profile Information");
        QTest::keyClicks(wizard.EditProfileName, "Doom");
        QTest::keyClicks(wizard.EditEXE, GameExe());
        wizard.btAccept->click();
    });
    QTest::keyClick(dialog.lvTemp, Qt::Key_Return);
    EXPECT_EQ(m_added, 1);
    // The value 800 comes from the template "Slow", since the script types only a name and a
    // program.
    EXPECT_EQ(TUseIni(Prof("Doom")).ReadString("cpu", "cycles", ""), "800");
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(TemplatesDialog, SelectForEditorStartsTheEditorFromTheTemplate) {
    TfrmTemplates& dialog = Open();
    Select("Fast");
    m_ui.AnswerExecute<TfrmProfileEditor>([](TfrmProfileEditor& editor) {
        EXPECT_EQ(editor.cbCycles->currentText(), "20000");
        editor.btCancel->click();
    });
    dialog.aSelectForEditor->trigger();
    // Cancelling the editor must neither report a new profile nor leave the working profile
    // behind.
    EXPECT_EQ(m_added, 0);
    EXPECT_FALSE(QFile::exists(WorkProf()));
}

// A library without templates says how to make one, where the list would be.
TEST_F(TemplatesDialog, WithoutTemplatesItSaysHowToMakeOne) {
    // Only the index is removed; the two template files from SetUp() stay on disk, so the list is
    // shown to depend on the index alone.
    QFile::remove(m_store.TemplatesIndexFile);
    TfrmTemplates& dialog = Open();
    EXPECT_EQ(dialog.lvTemp->topLevelItemCount(), 0);
    EXPECT_TRUE(dialog.lblNoTemplates->isVisible());
    EXPECT_EQ(
        dialog.lblNoTemplates->text(),
        QString::fromUtf8("No templates yet. Add \u25B8 Base on Default Configuration makes one from the settings "
                          "new games start with; edit its settings, and new games can start from it."));
    // Puts the path together from the captions of the button and the action, so renaming either
    // without changing the hint fails here.
    EXPECT_EQ(dialog.btAdd->text() + " \u25B8 " + dialog.aBaseOnDefault->text(),
              QString::fromUtf8("Add \u25B8 Base on Default Configuration"))
        << "the way it names is the dialog's own";
    // Two answers for one command: the input box asks for the name, then the editor opens on the
    // new template.
    m_ui.AnswerInput("Quick").AnswerExecute<TfrmTemplateEdit>([](TfrmTemplateEdit& edit) { edit.btOK->click(); });
    dialog.aBaseOnDefault->trigger();
    EXPECT_FALSE(dialog.lblNoTemplates->isVisible());
}

TEST_F(TemplatesDialog, AddAndEditGoThroughTheTemplateEditor) {
    TfrmTemplates& dialog = Open();
    Select("Slow");
    m_ui.AnswerInput("Slower").AnswerExecute<TfrmTemplateEdit>([](TfrmTemplateEdit& edit) {
        EXPECT_EQ(edit.EditTemplateName->text(), "Slower");
        EXPECT_EQ(edit.cbCycles->currentText(), "800");
        edit.btOK->click();
    });
    dialog.aBaseOnSelected->trigger();
    // The first thing asked was the name, before the editor opened, so it is at the front of the
    // record.
    EXPECT_EQ(m_ui.Asked().front().title, "Template Creation");
    EXPECT_EQ(Captions(), QStringList({"Fast", "Slow", "Slower"}));
    // The key press further down relies on this selection to edit "Slower".
    EXPECT_EQ(dialog.lvTemp->currentItem()->text(0), "Slower") << "the new template is selected";

    // An empty input ends the command before an editor opens, and the selection has to stay on
    // "Slower".
    m_ui.AnswerInput(""); // cancelled
    dialog.aBaseOnDefault->trigger();
    m_ui.AnswerExecute<TfrmTemplateEdit>([](TfrmTemplateEdit& edit) {
        EXPECT_EQ(edit.pcOptions->currentWidget(), edit.tsTemplateInfo) << "an existing one opens on its name";
        edit.EditTemplateName->setText("Slowest");
        edit.btOK->click();
    });
    QTest::keyClick(dialog.lvTemp, Qt::Key_Return, Qt::ControlModifier); // edits the new one
    // The list is filled with the new name in place of the old one, so the rename made in the
    // editor shows without reopening the dialog.
    EXPECT_EQ(Captions(), QStringList({"Fast", "Slow", "Slowest"}));
    EXPECT_EQ(dialog.lvTemp->currentItem()->text(0), "Slowest") << "the edited template, under its new name";
}

} // namespace

namespace {

TEST_F(TemplatesDialog, Screenshot) {
    TfrmTemplates& dialog = Open();
    // One template is made the default and the other selected, so the picture shows both the bold
    // row and the highlighted one.
    Select("Fast");
    dialog.aDefault->trigger();
    Select("Slow");
    SaveScreenshot(dialog, "templates");
    // The lower bound keeps the next check honest: an empty toolbar would fit into any width.
    EXPECT_GE(dialog.tbTemplates->sizeHint().width(), 200);
    EXPECT_LE(dialog.tbTemplates->sizeHint().width(), dialog.width()) << "every toolbar button is in sight";
}

} // namespace
