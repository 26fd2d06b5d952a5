#pragma once

#include "UseIni.h"

#include <QString>
#include <QStringList>
#include <memory>

class TFrameMount;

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

    // The mount entries to and from the frame's list.
    void LoadMounts(TFrameMount& frame) const;
    void StoreMounts(const TFrameMount& frame);

    // Merges this file's custom settings into the file at `targetFile` and saves it.
    void ApplyCustomSettings(const QString& targetFile) const;

private:
    QString m_fileName;
    std::unique_ptr<TUseIni> m_ini;
};

// A profile file: adds writing its DOSBox configuration file.
class TProfile : public TBaseClassMount {
public:
    using TBaseClassMount::TBaseClassMount;

    // Saves the profile and writes its configuration file, for the game or the setup program.
    void WriteConf(bool forSetup);
    void WriteSetupConf() { WriteConf(true); }
    void BuildAutoexec(QStringList& lines, bool forSetup) const;
};
