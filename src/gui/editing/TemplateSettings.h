#pragma once

#include "gui/options/SettingsObject.h"

class TfrmTemplateEdit;

// A template file, edited in its own template editor.
class TTemplate : public TBaseClassMount {
public:
    TTemplate(const QString& fileName, const TStore& store);
    ~TTemplate() override;

    // Makes a new template named `name` as a copy of this object's file, edited in the template
    // editor. False when the name is empty or taken, or the editor was cancelled: then nothing
    // is left behind.
    bool CreateTemplate(const QString& name);
    // Edits the template in the editor; true when confirmed. A new name moves its index entry. A
    // template just made opens on its first page of settings, an existing one on its name.
    bool EditTemplate(const QString& name, bool made = false);

    TfrmTemplateEdit& EditForm() { return *m_editForm; }

private:
    std::unique_ptr<TfrmTemplateEdit> m_editForm;
};

// "Template name already in use" unless `name` is free for a new template: no index entry of that
// name (letter case ignored) and no template file of its file name.
bool TemplateNameFree(const TStore& store, const QString& name);

// Gives the template `oldName` the name `newName` in the index (a new letter case too), and the
// default template's name with it. False when another template has the name.
bool RenameTemplateEntry(const TStore& store, const QString& oldName, const QString& newName);
