#pragma once

#include "core/settings/IniFile.h"

#include <QString>
#include <QStringList>
#include <memory>

class TFrameGUS;
class TFrameGameInfo;
class TFrameMIDI;
class TFrameMount;
class TFrameSoundBlaster;
class TFrameSpeakers;
class TfrmBaseOptions;
class TfrmConfig;
class TfrmTemplateEdit;

// One settings file (profile, template or the settings file) opened for one task: it moves the
// DOSBox settings and the mounts between the file and the options pages.
class TBaseClassMount {
public:
    explicit TBaseClassMount(const QString& fileName);
    virtual ~TBaseClassMount();
    TBaseClassMount(const TBaseClassMount&) = delete;
    TBaseClassMount& operator=(const TBaseClassMount&) = delete;

    TUseIni& Ini() { return *m_ini; }
    const TUseIni& Ini() const { return *m_ini; }
    const QString& FileName() const { return m_fileName; }

    // Fills the option pages from the file.
    virtual void LoadForm(TfrmBaseOptions& form);
    // Writes the option pages into the file; saves it when `save` is set.
    virtual void StoreForm(TfrmBaseOptions& form, bool save);

    // The mount entries to and from the frame's list.
    void LoadMounts(TFrameMount& frame) const;
    void StoreMounts(const TFrameMount& frame);

    // The sound frames, each to and from its section.
    void LoadSoundBlaster(TFrameSoundBlaster& frame) const;
    void LoadGUS(TFrameGUS& frame) const;
    void LoadMIDI(TFrameMIDI& frame) const;
    void LoadSpeakers(TFrameSpeakers& frame) const;
    void StoreSoundBlaster(TFrameSoundBlaster& frame);
    void StoreGUS(TFrameGUS& frame);
    void StoreMIDI(TFrameMIDI& frame);
    void StoreSpeakers(TFrameSpeakers& frame);

    // Merges this file's custom settings into the file at `targetFile` and saves it.
    void ApplyCustomSettings(const QString& targetFile) const;

protected:
    // Opens the object on another file (a template being made from its source).
    void Rebind(const QString& fileName);

private:
    QString m_fileName;
    std::unique_ptr<TUseIni> m_ini;
};

// A profile file: adds the profile editor's own pages and writing its DOSBox configuration file.
class TProfile : public TBaseClassMount {
public:
    using TBaseClassMount::TBaseClassMount;

    // The option pages, and on a profile editor its own pages too.
    void LoadForm(TfrmBaseOptions& form) override;
    // Also creates the capture folder when it does not exist.
    void StoreForm(TfrmBaseOptions& form, bool save) override;
    void LoadGameInfo(TFrameGameInfo& frame) const;
    void StoreGameInfo(TFrameGameInfo& frame);

    // Saves the profile and writes its configuration file, for the game or the setup program.
    void WriteConf(bool forSetup);
    void WriteSetupConf() { WriteConf(true); }
    void BuildAutoexec(QStringList& lines, bool forSetup) const;
};

// A template file, edited in its own template editor.
class TTemplate : public TBaseClassMount {
public:
    explicit TTemplate(const QString& fileName);
    ~TTemplate() override;

    // Makes a new template named `name` as a copy of this object's file, edited in the template
    // editor. False when the name is empty or taken, or the editor was cancelled: then nothing
    // is left behind.
    bool CreateTemplate(const QString& name);
    // Edits the template in the editor; true when confirmed. A new name moves its index entry.
    bool EditTemplate(const QString& name);

    TfrmTemplateEdit& EditForm() { return *m_editForm; }

private:
    std::unique_ptr<TfrmTemplateEdit> m_editForm;
};

// The default configuration and the program settings in the settings file.
class TConfig : public TBaseClassMount {
public:
    using TBaseClassMount::TBaseClassMount;

    // Shows "Default Configuration"; OK stores and saves everything.
    void EditDefaults();
    void LoadForm(TfrmBaseOptions& form) override;
    void StoreForm(TfrmBaseOptions& form, bool save) override;
};

// "Template name already in use" unless `name` is free for a new template: no index entry of that
// name (letter case ignored) and no template file of its file name.
bool TemplateNameFree(const QString& name);
