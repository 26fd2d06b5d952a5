#pragma once

#include "core/settings/IniFile.h"
#include "core/settings/Store.h"

#include <QList>
#include <QString>
#include <memory>

class TFrameMount;
class TOptionFrame;
class TfrmBaseOptions;

// One settings file (profile, template or the settings file) opened for one task: it moves the
// DOSBox settings and the mounts between the file and the options pages. The store names the
// capture folder a file without one gets.
class TBaseClassMount {
public:
    TBaseClassMount(const QString& fileName, const TStore& store);
    virtual ~TBaseClassMount();
    TBaseClassMount(const TBaseClassMount&) = delete;
    TBaseClassMount& operator=(const TBaseClassMount&) = delete;

    TUseIni& Ini() { return *m_ini; }
    const TUseIni& Ini() const { return *m_ini; }
    const QString& FileName() const { return m_fileName; }
    const TStore& Store() const { return m_store; }

    // Fills the option pages from the file.
    virtual void LoadForm(TfrmBaseOptions& form);
    // Writes the option pages into the file; saves it when `save` is set.
    virtual void StoreForm(TfrmBaseOptions& form, bool save);

    // The mount entries to and from the frame's list.
    void LoadMounts(TFrameMount& frame) const;
    void StoreMounts(const TFrameMount& frame);

    // A window's frames of their own option groups (the sound frames, in any order) and its mount
    // list, walked in the order their keys are stored, which is where a new file's sections first
    // appear: the sound groups as the option table orders them, then the mounts.
    void LoadFrames(const QList<TOptionFrame*>& frames, TFrameMount& mounts) const;
    void StoreFrames(const QList<TOptionFrame*>& frames, const TFrameMount& mounts);

    // Merges this file's custom settings into the file at `targetFile` and saves it.
    void ApplyCustomSettings(const QString& targetFile) const;

protected:
    // Opens the object on another file (a template being made from its source).
    void Rebind(const QString& fileName);

private:
    TStore m_store;
    QString m_fileName;
    std::unique_ptr<TUseIni> m_ini;
};
