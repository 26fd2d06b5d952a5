/*
 * Prepares the program's files and folders at start-up. RunUpgradeStep has to come before
 * EnsureOptionLists, which writes the option-list file again once the upgrade has deleted it.
 */
#include "StartUp.h"

#include "ConfOptLists.h"
#include "Constants.h"
#include "DOSBConst.h"
#include "Errors.h"
#include "UseIni.h"
#include "Vars.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void RunUpgradeStep() {
    if (!QFileInfo::exists(ConfOptFile))
        return;
    TUseIni settings(SettingsFile);
    if (settings.ReadBool(ProgramSets, Keys::Upgraded, false))
        return;
    if (!QFile::remove(ConfOptFile))
        throw EFileError(QStringLiteral("Cannot delete file \"%1\".").arg(ConfOptFile));
    // Set only after the deletion succeeded, so a failed one is tried again next time.
    settings.WriteBool(ProgramSets, Keys::Upgraded, true);
}

void CreateStoreFolders() {
    for (const QString& folder : {ConfsDir, TemplatesDir, LangFolder, IconLibraryDir, CustomConfigsDir}) {
        if (QFileInfo(folder).isDir())
            continue;
        if (!QDir().mkdir(folder))
            throw EFileError(QStringLiteral("Cannot create folder \"%1\".").arg(folder));
    }
}

void EnsureOptionLists() {
    if (!QFileInfo::exists(ConfOptFile))
        WriteBuiltInOptionLists(ConfOptFile);
}

// A non-empty folder must end with a separator, because the name is appended directly.
bool HoldsDOSBox(const QString& folder) { return QFileInfo(folder + DOSBoxExeName).isFile(); }
