#include "core/settings/StoreSetUp.h"

#include "core/settings/AtomicFile.h"
#include "core/settings/Errors.h"
#include "core/settings/OptionLists.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/Store.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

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

void RemoveSaveLeftovers(const TStore& store) {
    // A save writes "<file>.vortan-save-XXXXXX" beside the file, the six characters chosen by
    // mkstemp: the user's own "Profiles.dat.backup" is no leftover.
    static const QRegularExpression leftover(QStringLiteral("^.+\\.(ini|dat|prof|conf|tmpl|lang)") +
                                             QRegularExpression::escape(QLatin1String(kSaveMarker)) +
                                             QStringLiteral("[A-Za-z0-9]{6}$"));
    // Only names with the mark are looked at closer: a folder of thousands of profiles is read by name.
    const QStringList marked{QLatin1Char('*') + QLatin1String(kSaveMarker) + QLatin1Char('*')};
    for (const QString& folder : {store.ProgramDir, store.ConfsDir, store.TemplatesDir, store.LangFolder}) {
        QDirIterator files(folder, marked, QDir::Files | QDir::Hidden | QDir::System);
        while (files.hasNext()) {
            const QFileInfo file = files.nextFileInfo();
            if (file.isFile() && !file.isSymLink() && leftover.match(file.fileName()).hasMatch())
                QFile::remove(file.absoluteFilePath());
        }
    }
}
