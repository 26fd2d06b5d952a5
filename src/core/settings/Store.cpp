#include "core/settings/Store.h"

#include "core/settings/FileTools.h"
#include "core/settings/TextTools.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

TStore TStore::In(const QString& folder) {
    TStore store;
    store.ProgramDir = IncludeTrailingSeparator(folder);
    store.ConfsDir = store.ProgramDir + QStringLiteral("Confs/");
    store.TemplatesDir = store.ProgramDir + QStringLiteral("Templates/");
    store.IconLibraryDir = store.ProgramDir + QStringLiteral("IconLibrary/");
    store.LangFolder = store.ProgramDir + QStringLiteral("Lang/");
    store.CustomConfigsDir = store.ProgramDir + QStringLiteral("CustomConfigs");
    store.SettingsFile = store.ProgramDir + QStringLiteral("vortan.ini");
    store.ProfilesIndexFile = store.ProgramDir + QStringLiteral("Profiles.dat");
    store.TemplatesIndexFile = store.ProgramDir + QStringLiteral("Templates.dat");
    store.ConfOptFile = store.ProgramDir + QStringLiteral("ConfOpt.dat");
    store.HistoryFile = store.ProgramDir + QStringLiteral("History.dat");
    return store;
}

QString DefaultStoreFolder() {
    const QString executableFolder = QCoreApplication::applicationDirPath();
    if (QFileInfo(executableFolder).isWritable())
        return executableFolder;
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ForceFolder(dataFolder);
    return dataFolder;
}
