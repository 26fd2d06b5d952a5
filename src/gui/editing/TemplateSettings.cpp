/*
 * Creates, edits and renames templates, each a file of its own plus a section in the templates
 * index. CreateTemplate copies the current file, binds this object to the copy and runs
 * EditTemplate on it; the index entry is written only after OK.
 */
#include "gui/editing/TemplateSettings.h"

#include "core/settings/AtomicFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/Store.h"
#include "core/settings/TextTools.h"
#include "gui/common/Interaction.h"
#include "gui/editing/TemplateEditor.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>

namespace {

const QString kTemplateFile = QStringLiteral("file");

QString templateFileFor(const TStore& store, const QString& name) {
    return store.TemplatesDir + MakeValidFileName(name) + QStringLiteral(".tmpl");
}

} // namespace

bool TemplateNameFree(const TStore& store, const QString& name) {
    // Both the index and the folder must be free: different names may lead to the same file name
    // once MakeValidFileName has changed them.
    return !TUseIni(store.TemplatesIndexFile).SectionExists(name) && !QFileInfo::exists(templateFileFor(store, name));
}

TTemplate::TTemplate(const QString& fileName, const TStore& store)
    : TBaseClassMount(fileName, store), m_editForm(std::make_unique<TfrmTemplateEdit>(store)) {}

// Defined here because the unique_ptr needs the complete TfrmTemplateEdit to delete it.
TTemplate::~TTemplate() = default;

bool TTemplate::CreateTemplate(const QString& name) {
    if (name.trimmed().isEmpty())
        return false;
    if (!TemplateNameFree(Store(), name)) {
        ShowText(TMsgKind::Warning, TemplateNameInUseText());
        return false;
    }
    const QString target = templateFileFor(Store(), name);
    QByteArray source;
    ReadWholeFile(FileName(), source);
    WriteFileAtomically(target, source);
    // From here on the object works on the copy. Without this, the editor would change the file
    // the template is made from.
    Rebind(target);
    Ini().EraseSection(ProgramSets);
    if (!EditTemplate(name, true)) {
        QFile::remove(target);
        return false;
    }
    // The section gets the name left in the editor, which the user may have changed, while the
    // file keeps the one made from `name`.
    TUseIni(Store().TemplatesIndexFile).WriteString(m_editForm->EditTemplateName->text(), kTemplateFile, target);
    return true;
}

bool TTemplate::EditTemplate(const QString& name, bool made) {
    LoadForm(*m_editForm);
    m_editForm->EditTemplateName->setText(name);
    const QString originalName = name;
    // Another template's name may not be taken; this one's own may stay, in any letter case.
    m_editForm->nameTaken = [originalName, index = Store().TemplatesIndexFile](const QString& candidate) {
        // Renaming "Doom" to "DOOM" compares equal to the original and passes, although the index
        // already has that section.
        return candidate.compare(originalName, Qt::CaseInsensitive) != 0 && TUseIni(index).SectionExists(candidate);
    };
    // Its name was just given: what is left to make of a new one is its settings.
    m_editForm->pcOptions->setCurrentIndex(made ? m_editForm->pcOptions->indexOf(m_editForm->tsTemplateInfo) + 1
                                                : m_editForm->pcOptions->indexOf(m_editForm->tsTemplateInfo));
    if (!m_editForm->Execute())
        return false;
    StoreForm(*m_editForm, true);
    RenameTemplateEntry(Store(), originalName, m_editForm->EditTemplateName->text());
    return true;
}

bool RenameTemplateEntry(const TStore& store, const QString& oldName, const QString& newName) {
    if (newName == oldName)
        return true;
    TUseIni index(store.TemplatesIndexFile);
    if (!index.RenameSection(oldName, newName, true))
        return false;
    index.UpdateFile();
    TProgramSettings settings(store.SettingsFile);
    // The settings refer to the default template by its name, so that reference has to follow the
    // rename.
    if (settings.DefaultTemplateName().compare(oldName, Qt::CaseInsensitive) == 0) {
        settings.SetDefaultTemplateName(newName);
        settings.Save();
    }
    return true;
}
