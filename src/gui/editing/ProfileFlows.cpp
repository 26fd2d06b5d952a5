// The flows that make a new profile in the editor or the wizard, and edit one in the editor: the
// windows ask, the profile maker keeps what they answered.
#include "core/library/GameCollection.h"
#include "core/library/GameFolder.h"
#include "core/library/GameList.h"
#include "core/profiles/ExportFile.h"
#include "core/profiles/ProfileMaker.h"
#include "core/settings/OptionRows.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/Store.h"
#include "gui/common/Interaction.h"
#include "gui/editing/GameInfoFrame.h"
#include "gui/editing/ProfileEditor.h"
#include "gui/editing/ProfileSettings.h"
#include "gui/editing/ProfileWizard.h"
#include "gui/options/mounts/MountFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// What a new profile starts from when no source is given: the default template, else the
// default configuration in the settings file; and the name the wizard shows for it.
struct TTemplateChoice {
    QString file;
    QString name;
};

// When the settings file itself is the default there is no template name to look up, so the fixed
// name "Default" is used.
TTemplateChoice defaultTemplate(const TStore& store) {
    const QString file = DefaultTemplateFile(store);
    if (file == store.SettingsFile)
        return {file, QStringLiteral("Default")};
    return {file, TProgramSettings(store.SettingsFile).DefaultTemplateName()};
}

// Shows the editor of a new profile; OK makes the profile. Its name once it was made.
std::optional<QString> keepNewProfile(TProfile& profile, TfrmProfileEditor& editor) {
    // Cancelling leaves before anything is stored or made.
    if (!editor.Execute())
        return std::nullopt;
    // The form has to be stored first, because MakeProfile works from Ini(). The category values
    // come last, once the profile exists.
    profile.StoreForm(editor, false);
    MakeProfile(profile.Store(), profile.Ini(), editor.ProfileName(), editor.IconFile);
    editor.WriteCategoryValues();
    return editor.ProfileName();
}

} // namespace

std::optional<QString> TProfile::AddWithEditor(const QString& source, bool autoCreate) {
    const TWorkingCopy work(Store(), source.isEmpty() ? defaultTemplate(Store()).file : source);
    // Binds the profile to the working copy before LoadForm and Ini() use it. The copy is a local
    // of this function, so it lasts until keepNewProfile is done.
    Rebind(work.FileName());
    TfrmProfileEditor editor(Store());
    LoadForm(editor);
    editor.EditProfileName->setText(ExportedProfileName(Ini()));
    // Set after LoadForm, as the tab control is among the registered options; on page 0 FormShow
    // puts the cursor in the name.
    editor.pcOptions->setCurrentIndex(0);
    if (autoCreate)
        editor.AutoCreate();
    return keepNewProfile(*this, editor);
}

// Lays what was found in the folder over the loaded settings. LoadForm therefore comes before the
// setters below, which would otherwise lose their values to it.
std::optional<QString> TProfile::AddFromFolder(const TFolderGame& game) {
    if (!game.LeftOut.isEmpty())
        ShowText(TMsgKind::Information, QStringLiteral("Vortan leaves out what the game cannot use:\n%1")
                                            .arg(game.LeftOut.join(QLatin1Char('\n'))));
    const TWorkingCopy work(Store(), FolderGameSettings(game, FolderGameTemplate(Store())));
    Rebind(work.FileName());
    TfrmProfileEditor editor(Store());
    LoadForm(editor);
    editor.EditProfileName->setText(game.Name);
    // Also sets the game's program to the first one found; with none found, the loaded one stays.
    editor.OfferPrograms(game.Programs);
    editor.EditSetupEXE->setText(game.Setup.Path);
    editor.FrameMount1->SetEntries(game.Mounts);
    editor.cbBootFromImage->setChecked(game.Boots);
    // Without a year from the folder, the one loaded from the settings stays.
    if (!game.Year.isEmpty())
        editor.FrameGameInfo1->cbYear->setEditText(game.Year);
    editor.pcOptions->setCurrentIndex(0);
    return keepNewProfile(*this, editor);
}

std::optional<QString> TProfile::AddWithWizard(const QString& templateFile, const QString& templateName) {
    // The given name counts only together with a given file; without a file both come from the
    // default template.
    const TTemplateChoice chosen =
        templateFile.isEmpty() ? defaultTemplate(Store()) : TTemplateChoice{templateFile, templateName};
    const TWorkingCopy work(Store(), chosen.file);
    Rebind(work.FileName());
    TfrmWiz wizard(Store());
    // The settings file is called "Default" even when the caller passes it under another name.
    wizard.TemplateName = chosen.file == Store().SettingsFile ? QStringLiteral("Default") : chosen.name;
    wizard.LoadQuestions(Ini());
    LoadFrames(wizard.SoundFrames(), *wizard.FrameMount1);
    if (!wizard.Execute())
        return std::nullopt;
    // Where two of these calls write the same row, the later one wins, so their order matters.
    wizard.StoreStartQuestions(Ini());
    StoreFrames(wizard.SoundFrames(), *wizard.FrameMount1);
    wizard.StoreMemoryQuestions(Ini());
    // No icon is passed at all, unlike the editor's flow, which passes IconFile even when it is
    // empty.
    MakeProfile(Store(), Ini(), wizard.ProfileName(), std::nullopt);
    return wizard.ProfileName();
}

bool TProfile::EditWithEditor(TGameEntry& entry) {
    TfrmProfileEditor editor(Store());
    LoadForm(editor);
    editor.EditProfileName->setText(entry.Name);
    // Lets CanAccept accept the unchanged name; ProfileFile makes the generated capture folder
    // follow the existing file.
    editor.OriginalName = entry.Name;
    editor.ProfileFile = FileName();
    const int lastPage =
        TProgramSettings(Store().SettingsFile).ShowLastTabInEditor() ? RowInteger(Ini(), TOptionId::pcOptions) : 0;
    // A stored page may no longer exist: with 9 pages, 12 or -1 opens page 0, as does the setting
    // switched off.
    editor.pcOptions->setCurrentIndex(lastPage >= 0 && lastPage < editor.pcOptions->count() ? lastPage : 0);
    if (!editor.Execute())
        return false;
    StoreForm(editor, false);
    // Takes the old and the new name, so entry.Name may change only afterwards; the caller's entry
    // then carries the new name. Cancelling leaves it as it was.
    SaveProfile(Store(), Ini(), entry.Name, editor.ProfileName(), editor.IconFile);
    editor.WriteCategoryValues();
    entry.Name = editor.ProfileName();
    return true;
}
