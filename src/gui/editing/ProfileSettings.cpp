#include "gui/editing/ProfileSettings.h"

#include "core/library/GameList.h"
#include "core/profiles/CaptureFolder.h"
#include "core/profiles/ConfWriter.h"
#include "core/profiles/ProfileIndex.h"
#include "core/settings/AtomicFile.h"
#include "core/settings/Errors.h"
#include "core/settings/FileTools.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/TextTools.h"
#include "gui/editing/GameInfoFrame.h"
#include "gui/editing/ProfileEditor.h"
#include "gui/editing/ProfileWizard.h"
#include "gui/options/mounts/MountFrame.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>

namespace {

const QString kIconFile = QStringLiteral("iconfile");

// What a new profile starts from when no source is given: the default template, else the
// default configuration in the settings file; and the name the wizard shows for it.
struct TTemplateChoice {
    QString file;
    QString name;
};

TTemplateChoice defaultTemplate(const TStore& store) {
    const TProgramSettings settings(store.SettingsFile);
    const QString file = settings.DefaultTemplate();
    if (file.isEmpty())
        return {store.SettingsFile, QStringLiteral("Default")};
    return {file, settings.DefaultTemplateName()};
}

} // namespace

void TProfile::LoadForm(TfrmBaseOptions& form) {
    TBaseClassMount::LoadForm(form);
    auto* editor = qobject_cast<TfrmProfileEditor*>(&form);
    if (!editor)
        return;
    editor->Options().Load(TRowGroup::ProfileEditor, Ini(), Store());
    LoadGameInfo(*editor->FrameGameInfo1);
}

void TProfile::StoreForm(TfrmBaseOptions& form, bool save) {
    TBaseClassMount::StoreForm(form, false);
    if (auto* editor = qobject_cast<TfrmProfileEditor*>(&form)) {
        editor->Options().Store(TRowGroup::ProfileEditor, Ini(), Store());
        StoreGameInfo(*editor->FrameGameInfo1);
    }
    if (save)
        Ini().UpdateFile();
}

void TProfile::LoadGameInfo(TFrameGameInfo& frame) const { frame.Options().Load(TRowGroup::GameInfo, Ini(), Store()); }

void TProfile::StoreGameInfo(TFrameGameInfo& frame) { frame.Options().Store(TRowGroup::GameInfo, Ini(), Store()); }

void TProfile::WriteConf(bool forSetup) { ::WriteConf(Ini(), forSetup, Store()); }

void TProfile::BuildAutoexec(QStringList& lines, bool forSetup) const { ::BuildAutoexec(Ini(), lines, forSetup); }

void TProfile::openWorkingCopy(const QString& source) {
    const QString work = WorkProfileFile(Store());
    QByteArray bytes;
    try {
        ReadWholeFile(source, bytes);
    } catch (const EFileError&) {
        bytes.clear(); // an unreadable source: every value takes its default
    }
    WriteFileAtomically(work, bytes);
    Rebind(work);
    Ini().EraseSection(ProgramSets);
    // Templates name the store's capture folder; the new profile gets one of its own.
    const TOptionRow& captures = OptionRow(TOptionId::EditCaptionFolder);
    if (NamesNoOwnCaptureFolder(Store(), Ini().ReadString(captures.Section(), captures.Key(), QString())))
        Ini().DeleteKey(captures.Section(), captures.Key());
}

void TProfile::registerWorkingCopy(const QString& name) {
    Ini().UpdateFile();
    const TProfileFiles files = FreeProfileFiles(Store(), name);
    // rename() would replace a file that appeared meanwhile; QFile::rename never does.
    if (!QFile::rename(FileName(), files.ProfFile))
        throw EFileError(QStringLiteral("Cannot rename \"%1\" to \"%2\"").arg(FileName(), files.ProfFile));
    Rebind(files.ProfFile);
    SettleCaptureFolder(Store(), Ini());
    WriteConf(false);
    RegisterProfile(Store(), name, files);
}

bool TProfile::AddWithEditor(const QString& source, bool autoCreate) {
    openWorkingCopy(source.isEmpty() ? defaultTemplate(Store()).file : source);
    TFileRemover guard(FileName()); // the working file goes unless a profile is made of it
    TfrmProfileEditor editor(Store());
    LoadForm(editor);
    editor.EditProfileName->setText(
        Ini().ReadString(QStringLiteral("Export"), QStringLiteral("profilename"), QString()));
    editor.pcOptions->setCurrentIndex(0);
    if (autoCreate)
        editor.AutoCreate();
    if (!editor.Execute())
        return false;
    StoreForm(editor, true);
    guard.Keep();
    registerWorkingCopy(editor.ProfileName());
    return true;
}

bool TProfile::AddWithWizard(const QString& templateFile, const QString& templateName) {
    const TTemplateChoice chosen =
        templateFile.isEmpty() ? defaultTemplate(Store()) : TTemplateChoice{templateFile, templateName};
    openWorkingCopy(chosen.file);
    TFileRemover guard(FileName());
    TfrmWiz wizard(Store());
    wizard.TemplateName = chosen.file == Store().SettingsFile ? QStringLiteral("Default") : chosen.name;
    wizard.LoadQuestions(Ini());
    LoadMounts(*wizard.FrameMount1);
    LoadSoundBlaster(*wizard.FrameSoundBlaster1);
    LoadGUS(*wizard.FrameGUS1);
    LoadMIDI(*wizard.FrameMIDI1);
    LoadSpeakers(*wizard.FrameSpeakers1);
    if (!wizard.Execute())
        return false;
    wizard.StoreStartQuestions(Ini());
    StoreMounts(*wizard.FrameMount1);
    StoreSoundBlaster(*wizard.FrameSoundBlaster1);
    StoreGUS(*wizard.FrameGUS1);
    StoreMIDI(*wizard.FrameMIDI1);
    StoreSpeakers(*wizard.FrameSpeakers1);
    wizard.StoreMemoryQuestions(Ini());
    guard.Keep();
    registerWorkingCopy(wizard.ProfileName());
    return true;
}

bool TProfile::EditWithEditor(TGameEntry& entry) {
    TfrmProfileEditor editor(Store());
    LoadForm(editor);
    editor.EditProfileName->setText(entry.Name);
    editor.OriginalName = entry.Name;
    editor.ProfileFile = FileName();
    const int lastPage = TProgramSettings(Store().SettingsFile).ShowLastTabInEditor()
                             ? Ini().ReadInteger(QStringLiteral("Extra"), QStringLiteral("Tab"), 0)
                             : 0;
    editor.pcOptions->setCurrentIndex(lastPage >= 0 && lastPage < editor.pcOptions->count() ? lastPage : 0);
    if (!editor.Execute())
        return false;
    StoreForm(editor, false);
    SettleCaptureFolder(Store(), Ini());
    WriteConf(false);
    const QString newName = editor.ProfileName();
    if (newName.compare(entry.Name, Qt::CaseInsensitive) != 0) {
        MoveProfileEntry(Store(), entry.Name, newName, {kIconFile});
        entry.Name = newName;
    }
    return true;
}
