/*
 * Creates and edits templates in a temporary store, with scripted answers standing in for the
 * user. The answer for a dialog is queued before the TTemplate call, because the editor opens and
 * is answered inside that call. Results are then read back from disk: the template file, the index
 * that maps a template's name to its file, and the default template's name in the settings. The
 * last test works without a script and shows the editor itself to check that its pages fit.
 */
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "gui/editing/TemplateEditor.h"
#include "gui/editing/TemplateSettings.h"
#include "support/FileUtil.h"
#include "support/ScriptedInteraction.h"
#include "support/TempStore.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

class Templates : public TTempStore {
protected:
    void SetUp() override {
        TTempStore::SetUp();
        QDir(m_store.ProgramDir).mkpath("Templates");
        // The cpu and Extra values are the ones a new template is expected to inherit; ProgramSets
        // is there to show that the program's own section is left behind.
        WriteBytes(m_store.SettingsFile,
                   "[ProgramSets]\r\nLocation=/usr/bin/\r\n[cpu]\r\ncycles=8000\r\n[Extra]\r\nNrOfMounts=1\r\n"
                   "0=/games;Drive;C;false;;\r\n");
    }
    // Answers the editor: give it `name` and press OK (or Cancel).
    static std::function<void(TfrmTemplateEdit&)> editor(const QString& name, bool ok = true) {
        // Captures by value, since the lambda runs after this function has returned and its
        // parameters are gone.
        return [=](TfrmTemplateEdit& edit) {
            EXPECT_EQ(edit.windowTitle(), "Template Editor");
            // A new template opens on its settings: its name is given already.
            EXPECT_EQ(edit.pcOptions->currentIndex(), edit.pcOptions->indexOf(edit.tsTemplateInfo) + 1);
            // The page right after tsTemplateInfo, checked by its caption as well, so that
            // reordering the tabs shows up here.
            EXPECT_EQ(edit.pcOptions->tabText(edit.pcOptions->currentIndex()), "General");
            edit.EditTemplateName->setText(name);
            (ok ? edit.btOK : edit.btCancel)->click();
        };
    }
};

TEST_F(Templates, CreateFromTheDefaultConfiguration) {
    TScriptedInteraction ui;
    ui.AnswerExecute<TfrmTemplateEdit>(editor("Fast Games"));
    EXPECT_TRUE(TTemplate(m_store.SettingsFile, m_store).CreateTemplate("Fast Games"));
    const QString file = m_store.TemplatesDir + "Fast Games.tmpl";
    const TUseIni made(file);
    EXPECT_FALSE(made.SectionExists("ProgramSets"));
    EXPECT_EQ(made.ReadString("cpu", "cycles", ""), "8000");
    EXPECT_EQ(made.ReadString("Extra", "0", ""), "/games;Drive;C;false;;");
    // The seeded settings have no captures key, so this value can only come from creating the
    // template.
    EXPECT_EQ(made.ReadString("dosbox", "captures", ""), m_store.ProgramDir + "Capture");
    EXPECT_FALSE(made.ValueExists("Extra", "Exe"));
    EXPECT_EQ(TUseIni(m_store.TemplatesIndexFile).ReadString("Fast Games", "file", ""), file);
}

TEST_F(Templates, CancelLeavesNothing) {
    TScriptedInteraction ui;
    ui.AnswerExecute<TfrmTemplateEdit>(editor("Slow", false));
    EXPECT_FALSE(TTemplate(m_store.SettingsFile, m_store).CreateTemplate("Slow"));
    // Neither the template file nor the index may exist after Cancel, so a file written before the
    // editor opens has to be gone again.
    EXPECT_TRUE(QDir(m_store.TemplatesDir).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFile::exists(m_store.TemplatesIndexFile));
}

TEST_F(Templates, ANameGivenInTheEditorListsTheTemplateUnderIt) {
    TScriptedInteraction ui;
    ui.AnswerExecute<TfrmTemplateEdit>(editor("Second Name"));
    EXPECT_TRUE(TTemplate(m_store.SettingsFile, m_store).CreateTemplate("First Name"));
    const TUseIni index(m_store.TemplatesIndexFile);
    // The two names part ways here: the index section takes the name typed in the editor, while
    // the file keeps the one passed to CreateTemplate.
    EXPECT_EQ(index.ReadSections(), QStringList{"Second Name"});
    EXPECT_EQ(index.ReadString("Second Name", "file", ""), m_store.TemplatesDir + "First Name.tmpl");
}

TEST_F(Templates, TakenNamesAreRefusedAndTheOldTemplateStaysWhole) {
    TScriptedInteraction ui;
    ui.AnswerExecute<TfrmTemplateEdit>(editor("Doom 2"));
    // An assertion, because the byte snapshots below mean nothing unless the first template was
    // made.
    ASSERT_TRUE(TTemplate(m_store.SettingsFile, m_store).CreateTemplate("Doom 2"));
    const QByteArray templateBefore = ReadBytes(m_store.TemplatesDir + "Doom 2.tmpl");
    const QByteArray indexBefore = ReadBytes(m_store.TemplatesIndexFile);
    // "DOOM 2" is in the index; "Doom:2" has the same file name.
    for (const char* name : {"DOOM 2", "Doom:2"}) {
        ui.AnswerMessage(QMessageBox::Ok);
        EXPECT_FALSE(TTemplate(m_store.SettingsFile, m_store).CreateTemplate(name)) << name;
        EXPECT_EQ(ui.Last().text, "Template name already in use");
    }
    // No answer is queued for blank names: they are expected to be turned down before any message
    // or editor appears.
    for (const char* blank : {"", "   "})
        EXPECT_FALSE(TTemplate(m_store.SettingsFile, m_store).CreateTemplate(blank));
    // A new template may not take Doom's name in the editor either.
    ui.AnswerExecute<TfrmTemplateEdit>([&ui](TfrmTemplateEdit& edit) {
        edit.EditTemplateName->setText("doom 2");
        // Queued before the click, because the message is raised and answered inside click().
        ui.AnswerMessage(QMessageBox::Ok);
        edit.btOK->click();
        EXPECT_EQ(ui.Last().text, "Template name already in use");
        // The refusal leaves the editor open, so the script has to close it for CreateTemplate to
        // return.
        edit.btCancel->click();
    });
    EXPECT_FALSE(TTemplate(m_store.SettingsFile, m_store).CreateTemplate("Other"));
    // Comparing bytes rather than single keys also catches a rewrite that changes only order or
    // formatting.
    EXPECT_EQ(ReadBytes(m_store.TemplatesDir + "Doom 2.tmpl"), templateBefore);
    EXPECT_EQ(ReadBytes(m_store.TemplatesIndexFile), indexBefore);
    EXPECT_FALSE(QFile::exists(m_store.TemplatesDir + "Other.tmpl"));
}

TEST_F(Templates, EditingStoresThePagesAndRenames) {
    TScriptedInteraction ui;
    ui.AnswerExecute<TfrmTemplateEdit>(editor("Doom"));
    ASSERT_TRUE(TTemplate(m_store.SettingsFile, m_store).CreateTemplate("Doom"));
    // Waits in the script until EditTemplate below; the answer queued before it was used up by
    // CreateTemplate.
    ui.AnswerExecute<TfrmTemplateEdit>([](TfrmTemplateEdit& edit) {
        EXPECT_EQ(edit.EditTemplateName->text(), "Doom");
        edit.cbFullscreen->setChecked(true);
        edit.EditTemplateName->setText("DOOM"); // its own name in other letters is fine
        edit.btOK->click();
    });
    // The default has to be saved before the edit, as the rename is expected to update the name
    // stored in the settings file.
    TProgramSettings settings(m_store.SettingsFile);
    settings.SetDefaultTemplate(m_store.TemplatesDir + "Doom.tmpl", "Doom");
    settings.Save();
    TTemplate doom(m_store.TemplatesDir + "Doom.tmpl", m_store);
    EXPECT_TRUE(doom.EditTemplate("Doom"));
    EXPECT_EQ(TUseIni(m_store.TemplatesDir + "Doom.tmpl").ReadString("sdl", "fullscreen", ""), "true");
    EXPECT_EQ(TUseIni(m_store.TemplatesIndexFile).ReadSections(), QStringList{"DOOM"})
        << "a new letter case is a new name";
    EXPECT_EQ(TUseIni(m_store.TemplatesIndexFile).ReadString("DOOM", "file", ""), m_store.TemplatesDir + "Doom.tmpl");

    // The default template is known by its name too (the wizard's title shows it): it follows.
    EXPECT_EQ(TUseIni(m_store.SettingsFile).ReadString("ProgramSets", "DefaultTemplateName", ""), "DOOM");
    ui.AnswerExecute<TfrmTemplateEdit>([](TfrmTemplateEdit& edit) {
        edit.EditTemplateName->setText("Turbo");
        edit.btOK->click();
    });
    // The index now lists the template as "DOOM", so that is the name to pass, though the file is
    // still Doom.tmpl.
    EXPECT_TRUE(TTemplate(m_store.TemplatesDir + "Doom.tmpl", m_store).EditTemplate("DOOM"));
    EXPECT_EQ(TUseIni(m_store.TemplatesIndexFile).ReadSections(), QStringList{"Turbo"});
    EXPECT_EQ(TUseIni(m_store.SettingsFile).ReadString("ProgramSets", "DefaultTemplateName", ""), "Turbo");
}

TEST_F(Templates, Screenshots) {
    // Without this variable the test saves no pictures and only checks the layout.
    const QString target = qEnvironmentVariable("VORTAN_SCREENSHOTS");
    TfrmTemplateEdit edit(m_store);
    edit.show();
    for (int i = 0; i < edit.pcOptions->count(); ++i) {
        // The page is made current before it is measured, because a page not yet shown may not
        // have its final size.
        edit.pcOptions->setCurrentIndex(i);
        QWidget* page = edit.pcOptions->widget(i);
        // A page that needs more height than it gets would have its controls squeezed or cut off.
        EXPECT_LE(page->minimumSizeHint().height(), page->height()) << page->objectName().toStdString();
        if (!target.isEmpty())
            edit.grab().save(QStringLiteral("%1/template-%2-%3.png").arg(target).arg(i).arg(page->objectName()));
    }
}

} // namespace
