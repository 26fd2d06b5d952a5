/*
 * Lays out the paths of a store, chooses the folder it lives in and answers questions about paths.
 * In builds the paths as text alone and creates nothing; StoreFolderFor uses such a layout to look
 * for an existing store, and DefaultStoreFolder feeds it the running program's own locations.
 * InStore and StoreWriteProblem ask the file system anew at each call, so their answers hold only
 * for that moment.
 */
#include "core/settings/Store.h"

#include "core/settings/Errors.h"
#include "core/settings/FileTools.h"
#include "core/settings/TextTools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <unistd.h>

TStore TStore::In(const QString& folder) {
    TStore store;
    // The names below are appended directly, so the separator must be there: "/a/b" has to give
    // "/a/b/vortan.ini", not "/a/bvortan.ini".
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
    store.PlayRecordsFile = store.ProgramDir + QStringLiteral("PlayRecords.dat");
    store.ListCacheFile = store.ProgramDir + QStringLiteral("ListCache.dat");
    return store;
}

QString StoreFolderFor(const QString& executableFolder, const QString& buildFolder, const QString& dataFolder) {
    const TStore beside = TStore::In(executableFolder);
    if (QFileInfo::exists(beside.SettingsFile) || QFileInfo::exists(beside.ProfilesIndexFile))
        return executableFolder;
    // canonicalFilePath() is empty for a folder that does not exist. Without the isEmpty() test,
    // two missing folders would compare as the same one.
    const QString builtInto = QFileInfo(buildFolder).canonicalFilePath();
    const bool buildFolderItself = !builtInto.isEmpty() && QFileInfo(executableFolder).canonicalFilePath() == builtInto;
    return buildFolderItself && QFileInfo(executableFolder).isWritable() ? executableFolder : dataFolder;
}

QString DefaultStoreFolder(const QString& buildFolder) {
    const QString folder = StoreFolderFor(QCoreApplication::applicationDirPath(), buildFolder,
                                          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    ForceFolder(folder);
    return folder;
}

QString StorePath(const TStore& store, const QString& path) {
    return QFileInfo(path).isAbsolute() ? path : QDir::cleanPath(store.ProgramDir + path);
}

bool InStore(const TStore& store, const QString& path) {
    // The parent folder is resolved, not the path itself: a file still to be created can be
    // judged, and a link counts by where it lies, not by its target.
    const QString folder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    const QString storeFolder = QFileInfo(store.ProgramDir).canonicalFilePath();
    // Both sides end in "/" so that only whole folder names match: "/a/store2/" does not start
    // with "/a/store/", though "/a/store2" starts with "/a/store".
    return !folder.isEmpty() && !storeFolder.isEmpty() &&
           IncludeTrailingSeparator(folder).startsWith(IncludeTrailingSeparator(storeFolder));
}

QString StoreWriteProblem(const TStore& store) {
    const auto refused = [](const QString& path) {
        return ::access(QFile::encodeName(path).constData(), W_OK) != 0 ? SystemErrorText(errno) : QString();
    };
    if (const QString why = refused(store.ProgramDir); !why.isEmpty())
        return QStringLiteral("the folder cannot be written: %1").arg(why);
    // A missing file is no obstacle, since the folder has just been found writable; an existing
    // one may still refuse by its own permissions.
    for (const QString& file : {store.SettingsFile, store.ProfilesIndexFile})
        if (QFileInfo::exists(file))
            if (const QString why = refused(file); !why.isEmpty())
                return QStringLiteral("\"%1\" cannot be written: %2").arg(QFileInfo(file).fileName(), why);
    return QString();
}
