#include "core/settings/StoreSetUp.h"

#include "core/settings/Errors.h"
#include "core/settings/OptionLists.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/Store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void RunUpgradeStep(const TStore& store) {
    if (!QFileInfo::exists(store.ConfOptFile))
        return;
    TProgramSettings settings(store.SettingsFile);
    if (settings.OptionListsUpgraded())
        return;
    if (!QFile::remove(store.ConfOptFile))
        throw EFileError(QStringLiteral("Cannot delete file \"%1\".").arg(store.ConfOptFile));
    settings.SetOptionListsUpgraded();
    settings.Save();
}

void CreateStoreFolders(const TStore& store) {
    for (const QString& folder :
         {store.ConfsDir, store.TemplatesDir, store.LangFolder, store.IconLibraryDir, store.CustomConfigsDir}) {
        if (QFileInfo(folder).isDir())
            continue;
        if (!QDir().mkdir(folder))
            throw EFileError(QStringLiteral("Cannot create folder \"%1\".").arg(folder));
    }
}

void EnsureOptionLists(const TStore& store) {
    if (QFileInfo::exists(store.ConfOptFile))
        return;
    WriteBuiltInOptionLists(store.ConfOptFile);
    // Lists written by this release need no upgrade: without the mark, the next start would take
    // them for an older release's and delete them with the user's changes.
    TProgramSettings settings(store.SettingsFile);
    if (!settings.OptionListsUpgraded()) {
        settings.SetOptionListsUpgraded();
        settings.Save();
    }
}
