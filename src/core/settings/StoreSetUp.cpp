#include "core/settings/StoreSetUp.h"

#include "core/settings/OptionLists.h"
#include "core/settings/AppInfo.h"
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "core/settings/Store.h"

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
