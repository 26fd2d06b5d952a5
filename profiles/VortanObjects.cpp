/*
 * Ties one opened settings file to the free functions that move its mounts and custom settings and
 * write its configuration and autoexec lines; the methods pass on the object's own TUseIni.
 */
#include "VortanObjects.h"

#include "ConfWriter.h"
#include "MountEntry.h"
#include "uMountFRM.h"

TBaseClassMount::TBaseClassMount(const QString& fileName)
    : m_fileName(fileName), m_ini(std::make_unique<TUseIni>(fileName)) {}

TBaseClassMount::~TBaseClassMount() = default;

void TBaseClassMount::LoadMounts(TFrameMount& frame) const { frame.SetEntries(ReadMountEntries(*m_ini)); }

void TBaseClassMount::StoreMounts(const TFrameMount& frame) { PutMountEntries(*m_ini, frame.Entries()); }

void TBaseClassMount::ApplyCustomSettings(const QString& targetFile) const {
    ::ApplyCustomSettings(*m_ini, targetFile);
}

// Without the leading :: the name would find this one-argument method, and the call would not
// compile.
void TProfile::WriteConf(bool forSetup) { ::WriteConf(Ini(), forSetup); }

void TProfile::BuildAutoexec(QStringList& lines, bool forSetup) const { ::BuildAutoexec(Ini(), lines, forSetup); }
