#include "core/settings/StoreSetUp.h"

#include "core/settings/AtomicFile.h"
#include "core/settings/Errors.h"
#include "core/settings/OptionLists.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/Store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstring>
#include <dirent.h>

void RunUpgradeStep(const TStore& store, TProgramSettings& settings) {
    if (!QFileInfo::exists(store.ConfOptFile) || settings.OptionListsUpgraded())
        return;
    if (!QFile::remove(store.ConfOptFile))
        throw EFileError(QStringLiteral("Cannot delete file \"%1\".").arg(store.ConfOptFile));
    settings.SetOptionListsUpgraded();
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

void EnsureOptionLists(const TStore& store, TProgramSettings& settings) {
    if (QFileInfo::exists(store.ConfOptFile))
        return;
    WriteBuiltInOptionLists(store.ConfOptFile);
    // Lists written by this release need no upgrade: without the mark, the next start would take
    // them for an older release's and delete them with the user's changes.
    settings.SetOptionListsUpgraded();
}

namespace {

// The names in `folder` that contain `part`, read straight from the folder: a folder of thousands of
// profiles is not turned into file records for the few names asked for.
QStringList namesContaining(const QString& folder, const char* part) {
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir))
        if (std::strstr(entry->d_name, part))
            names.append(QFile::decodeName(entry->d_name));
    ::closedir(dir);
    return names;
}

} // namespace

void RemoveSaveLeftovers(const TStore& store) {
    // A save writes "<file>.vortan-save-XXXXXX" beside the file, the six characters chosen by
    // mkstemp: the user's own "Profiles.dat.backup" is no leftover.
    static const QRegularExpression leftover(QStringLiteral("^.+\\.(ini|dat|prof|conf|tmpl|lang)") +
                                             QRegularExpression::escape(QLatin1String(kSaveMarker)) +
                                             QStringLiteral("[A-Za-z0-9]{6}$"));
    for (const QString& folder : {store.ProgramDir, store.ConfsDir, store.TemplatesDir, store.LangFolder}) {
        for (const QString& name : namesContaining(folder, kSaveMarker)) {
            const QFileInfo file(QDir(folder).filePath(name));
            if (file.isFile() && !file.isSymLink() && leftover.match(name).hasMatch())
                QFile::remove(file.absoluteFilePath());
        }
    }
}
