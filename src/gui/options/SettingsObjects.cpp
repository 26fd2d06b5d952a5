/*
 * Moves settings between ini files and the dialogs that edit them, for profiles, templates and the
 * program's own settings file. The base class handles the shared option pages through binding
 * tables; TProfile and TConfig call it first and then handle the controls of their own dialogs.
 * Stored values collect in the object's TUseIni and are saved once at the end, when `save` is set.
 * Templates also have an entry in a separate index file, where the section name is the template's
 * name, so creating or renaming one touches both files.
 */
#include "gui/options/SettingsObjects.h"

#include "core/settings/AtomicFile.h"
#include "core/profiles/ConfWriter.h"
#include "core/settings/AppInfo.h"
#include "gui/common/Interaction.h"
#include "core/profiles/MountEntry.h"
#include "gui/options/OptionBindings.h"
#include "core/settings/TextTools.h"
#include "gui/options/DefaultConfigDialog.h"
#include "core/settings/Store.h"
#include "gui/options/OptionsDialog.h"
#include "gui/options/sound/GusFrame.h"
#include "gui/options/sound/MidiFrame.h"
#include "gui/editing/GameInfoFrame.h"
#include "gui/options/mounts/MountFrame.h"
#include "gui/editing/ProfileEditor.h"
#include "gui/options/sound/SoundBlasterFrame.h"
#include "gui/options/sound/SpeakersFrame.h"
#include "gui/editing/TemplateEditor.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>

namespace {

// Key in a template's index section that holds the path of its file.
const QString kTemplateFile = QStringLiteral("file");

// The template's name goes through MakeValidFileName first, as a name may hold characters that a
// file name cannot.
QString templateFileFor(const QString& name) {
    return TemplatesDir + MakeValidFileName(name) + QStringLiteral(".tmpl");
}

} // namespace

TBaseClassMount::TBaseClassMount(const QString& fileName)
    : m_fileName(fileName), m_ini(std::make_unique<TUseIni>(fileName)) {}

TBaseClassMount::~TBaseClassMount() = default;

// Destroys the previous TUseIni, so references obtained from Ini() must be fetched again
// afterwards.
void TBaseClassMount::Rebind(const QString& fileName) {
    m_fileName = fileName;
    m_ini = std::make_unique<TUseIni>(fileName);
}

void TBaseClassMount::LoadForm(TfrmBaseOptions& form) {
    LoadBindings(&form, *m_ini, PageBindingsBeforeSound());
    LoadMIDI(*form.FrameMIDI1);
    LoadSoundBlaster(*form.FrameSoundBlaster1);
    LoadGUS(*form.FrameGUS1);
    LoadSpeakers(*form.FrameSpeakers1);
    LoadMounts(*form.FrameMount1);
    LoadBindings(&form, *m_ini, PageBindingsAfterSound());
    // Runs after all loads, since what it enables depends on the check boxes they set.
    form.UpdateDependentControls(); // as the check boxes' clicks would
}

// With `save` false the values stay in the TUseIni. Derived classes use this to add their own keys
// before a single UpdateFile.
void TBaseClassMount::StoreForm(TfrmBaseOptions& form, bool save) {
    StoreBindings(&form, *m_ini, PageBindingsBeforeSound());
    StoreMIDI(*form.FrameMIDI1);
    StoreSoundBlaster(*form.FrameSoundBlaster1);
    StoreGUS(*form.FrameGUS1);
    StoreSpeakers(*form.FrameSpeakers1);
    StoreMounts(*form.FrameMount1);
    StoreBindings(&form, *m_ini, PageBindingsAfterSound());
    if (save)
        m_ini->UpdateFile();
}

void TBaseClassMount::LoadMounts(TFrameMount& frame) const { frame.SetEntries(ReadMountEntries(*m_ini)); }

void TBaseClassMount::StoreMounts(const TFrameMount& frame) { PutMountEntries(*m_ini, frame.Entries()); }

// Each frame has one binding table, used by both its load and its store method. Keep the two on
// the same table, or a value would be read from one key and written to another.
void TBaseClassMount::LoadSoundBlaster(TFrameSoundBlaster& frame) const { LoadBindings(&frame, *m_ini, SoundBlasterBindings()); }
void TBaseClassMount::LoadGUS(TFrameGUS& frame) const { LoadBindings(&frame, *m_ini, GusBindings()); }
void TBaseClassMount::LoadMIDI(TFrameMIDI& frame) const { LoadBindings(&frame, *m_ini, MidiBindings()); }
void TBaseClassMount::LoadSpeakers(TFrameSpeakers& frame) const { LoadBindings(&frame, *m_ini, SpeakerBindings()); }
void TBaseClassMount::StoreSoundBlaster(TFrameSoundBlaster& frame) { StoreBindings(&frame, *m_ini, SoundBlasterBindings()); }
void TBaseClassMount::StoreGUS(TFrameGUS& frame) { StoreBindings(&frame, *m_ini, GusBindings()); }
void TBaseClassMount::StoreMIDI(TFrameMIDI& frame) { StoreBindings(&frame, *m_ini, MidiBindings()); }
void TBaseClassMount::StoreSpeakers(TFrameSpeakers& frame) { StoreBindings(&frame, *m_ini, SpeakerBindings()); }

void TBaseClassMount::ApplyCustomSettings(const QString& targetFile) const {
    ::ApplyCustomSettings(*m_ini, targetFile);
}

// The cast gives null for a dialog that is not a profile editor; then just the shared pages are
// filled.
void TProfile::LoadForm(TfrmBaseOptions& form) {
    TBaseClassMount::LoadForm(form);
    auto* editor = qobject_cast<TfrmProfileEditor*>(&form);
    if (!editor)
        return;
    LoadBindings(editor, Ini(), ProfileBindings());
    LoadGameInfo(*editor->FrameGameInfo1);
}

void TProfile::StoreForm(TfrmBaseOptions& form, bool save) {
    // Passes false so that the file is not saved before the profile's own values are in.
    TBaseClassMount::StoreForm(form, false);
    if (auto* editor = qobject_cast<TfrmProfileEditor*>(&form)) {
        StoreBindings(editor, Ini(), ProfileBindings());
        StoreGameInfo(*editor->FrameGameInfo1);
        const QString captures = editor->EditCaptionFolder->text();
        // An empty field creates nothing, and an existing folder is left as it is. The folder is
        // made even when `save` is false.
        if (!captures.isEmpty() && !QFileInfo(captures).isDir())
            ForceFolder(captures);
    }
    if (save)
        Ini().UpdateFile();
}

void TProfile::LoadGameInfo(TFrameGameInfo& frame) const { LoadBindings(&frame, Ini(), GameInfoBindings()); }

void TProfile::StoreGameInfo(TFrameGameInfo& frame) { StoreBindings(&frame, Ini(), GameInfoBindings()); }

// The leading :: selects the free function; without it the name would resolve to this method,
// which takes different arguments.
void TProfile::WriteConf(bool forSetup) { ::WriteConf(Ini(), forSetup); }

void TProfile::BuildAutoexec(QStringList& lines, bool forSetup) const { ::BuildAutoexec(Ini(), lines, forSetup); }

// Checks both places because either can exist alone: an index entry whose file is gone, or a
// template file without an entry.
bool TemplateNameFree(const QString& name) {
    return !TUseIni(TemplatesIndexFile).SectionExists(name) && !QFileInfo::exists(templateFileFor(name));
}

TTemplate::TTemplate(const QString& fileName)
    : TBaseClassMount(fileName), m_editForm(std::make_unique<TfrmTemplateEdit>()) {}

// Defined here, where TfrmTemplateEdit is a complete type, as the unique_ptr needs to delete it;
// the header only declares the class.
TTemplate::~TTemplate() = default;

// Copies the source file, switches this object to the copy, lets the user edit it and adds the
// index entry last. A cancelled edit therefore only has the copied file to remove.
bool TTemplate::CreateTemplate(const QString& name) {
    if (name.trimmed().isEmpty())
        return false;
    if (!TemplateNameFree(name)) {
        Ui().Message(TMsgKind::Warning, MessageKindTitle(TMsgKind::Warning), TemplateNameInUseText(), QMessageBox::Ok);
        return false;
    }
    const QString target = templateFileFor(name);
    QByteArray source;
    ReadWholeFile(FileName(), source);
    WriteFileAtomically(target, source);
    // FileName() has to be read for the copy before this line. From here on Ini() and StoreForm
    // work on the new file, so the source stays unchanged.
    Rebind(target);
    // TConfig keeps the program settings in this section, and they do not belong in a template
    // copied from the settings file. The removal is saved by StoreForm in EditTemplate.
    Ini().EraseSection(ProgramSets);
    if (!EditTemplate(name)) {
        QFile::remove(target);
        return false;
    }
    // Uses the name from the editor, which may differ from `name`. The file keeps the path derived
    // from `name`, and the entry links the two.
    TUseIni(TemplatesIndexFile).WriteString(m_editForm->EditTemplateName->text(), kTemplateFile, target);
    return true;
}

bool TTemplate::EditTemplate(const QString& name) {
    LoadForm(*m_editForm);
    // The name is the section name in the index and not a value LoadForm reads, so it is set
    // separately.
    m_editForm->EditTemplateName->setText(name);
    // The check below captures this copy by value, because it stays in m_editForm after this
    // method has returned.
    const QString originalName = name;
    // Another template's name may not be taken; this one's own may stay, in any letter case.
    m_editForm->nameTaken = [originalName](const QString& candidate) {
        return candidate.compare(originalName, Qt::CaseInsensitive) != 0 &&
               TUseIni(TemplatesIndexFile).SectionExists(candidate);
    };
    m_editForm->pcOptions->setCurrentWidget(m_editForm->tsTemplateInfo);
    if (!m_editForm->Execute())
        return false;
    StoreForm(*m_editForm, true);
    TUseIni index(TemplatesIndexFile);
    // When called from CreateTemplate there is no entry under the original name yet; that method
    // writes it afterwards.
    index.RenameSection(originalName, m_editForm->EditTemplateName->text(), true);
    index.UpdateFile();
    return true;
}

void TConfig::EditDefaults() {
    TfrmConfig form;
    LoadForm(form);
    form.pcOptions->setCurrentWidget(form.tsProgramOptions);
    if (form.Execute())
        StoreForm(form, true);
}

void TConfig::LoadForm(TfrmBaseOptions& form) {
    TBaseClassMount::LoadForm(form);
    // The cast is unchecked: `form` must be a TfrmConfig, as the one EditDefaults passes is.
    auto& config = static_cast<TfrmConfig&>(form);
    const TUseIni settings(FileName());
    config.EditDosBoxLocation->setText(settings.ReadString(ProgramSets, QStringLiteral("Location"), QString()));
    config.EditDefaultGameFolder->setText(settings.ReadString(ProgramSets, QStringLiteral("DefGameLoc"), QString()));
    // On when the key is missing, unlike the two check boxes below, which default to off.
    config.cbRememberLastTab->setChecked(settings.ReadBool(ProgramSets, QStringLiteral("ShowLastTab"), true));
    config.cbHideDBConsole->setChecked(settings.ReadBool(ProgramSets, QStringLiteral("Hideconsole"), false));
    config.cbMinimizeVortan->setChecked(settings.ReadBool(ProgramSets, QStringLiteral("Minimize"), false));
}

void TConfig::StoreForm(TfrmBaseOptions& form, bool save) {
    TBaseClassMount::StoreForm(form, false);
    auto& config = static_cast<TfrmConfig&>(form);
    TUseIni& ini = Ini();
    ini.PutString(ProgramSets, QStringLiteral("Location"), config.EditDosBoxLocation->text());
    ini.PutBool(ProgramSets, QStringLiteral("Hideconsole"), config.cbHideDBConsole->isChecked());
    ini.PutBool(ProgramSets, QStringLiteral("ShowLastTab"), config.cbRememberLastTab->isChecked());
    ini.PutString(ProgramSets, QStringLiteral("DefGameLoc"), config.EditDefaultGameFolder->text());
    ini.PutBool(ProgramSets, QStringLiteral("Minimize"), config.cbMinimizeVortan->isChecked());
    // Updates the program-wide location at once, so it changes even when `save` is false.
    DOSBoxDir = config.EditDosBoxLocation->text();
    if (save)
        ini.UpdateFile();
}
