/*
 * Makes profiles for many folder games without the editor, as bytes in memory that the caller
 * stores. FolderGameTemplate is read once; for each game NewFolderGame then picks the starting
 * settings, makes a profile of them and lays the folder's findings over it.
 */
#include "core/library/GameCollection.h"

#include "core/profiles/MountEntry.h"
#include "core/profiles/ProfileIndex.h"
#include "core/profiles/ProfileMaker.h"
#include "core/settings/IniFile.h"
#include "core/settings/NameOrder.h"
#include "core/settings/OptionRows.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/Store.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

QStringList GameFoldersBelow(const QString& root, int mostFolders) {
    QStringList folders;
    QDirIterator entries(root, QDir::Dirs | QDir::NoDotAndDotDot);
    // The limit counts folders kept, not links passed over. It applies before the sort, so beyond
    // it the directory's own order decides which folders are returned.
    while (entries.hasNext() && folders.size() < mostFolders) {
        const QFileInfo folder(entries.next());
        if (!folder.isSymLink())
            folders << folder.absoluteFilePath();
    }
    std::sort(folders.begin(), folders.end(), NameLess);
    return folders;
}

QSet<QString> ProgramsOfLibrary(const TStore& store) {
    QSet<QString> programs;
    for (const TIndexEntry& entry : TProfileIndex(store).Entries()) {
        const QString program = RowText(TUseIni(entry.Files.ProfFile), TOptionId::EditGameExe);
        if (!program.isEmpty())
            programs.insert(program);
    }
    return programs;
}

void PutFolderGame(TUseIni& profile, const TFolderGame& game, const QString& program) {
    PutRowText(profile, TOptionId::EditGameExe, program);
    PutRowText(profile, TOptionId::EditSetupEXE, game.Setup.Path);
    // A folder without a year keeps the one its starting settings bring, while the program and
    // setup program are put even when empty.
    if (!game.Year.isEmpty())
        PutRowText(profile, TOptionId::cbYear, game.Year);
    PutRowFlag(profile, TOptionId::cbBootFromImage, game.Boots);
    // The starting settings' mounts go first, so the two sets never mix: three there and one in
    // the game leave one.
    RemoveMountKeys(profile, int(ReadMountEntries(profile).size()));
    PutMountEntries(profile, game.Mounts);
}

TFolderGameTemplate FolderGameTemplate(const TStore& store) {
    return {SourceBytes(DefaultTemplateFile(store)), !TProgramSettings(store.SettingsFile).DefaultTemplate().isEmpty()};
}

QByteArray FolderGameSettings(const TFolderGame& game, const TFolderGameTemplate& base) {
    // Only here does the user's own choice about closing DOSBox stand; a game with its own
    // configuration gets the flag set below, even when the user has a template.
    if (game.Settings.isEmpty() && base.UsersOwn)
        return base.Settings;
    // A game that ends leaves no DOS prompt behind, nor a play timer that goes on counting.
    TUseIni settings(QString(), game.Settings.isEmpty() ? base.Settings : game.Settings);
    PutRowFlag(settings, TOptionId::cbCloseDBAfterExit, true);
    return settings.ToBytes();
}

TNewProfile NewFolderGame(const TStore& store, const TFolderGameTemplate& base, const TFolderGame& game,
                          const QString& name, const QString& program) {
    // The folder's findings go in after the settings, so they win where both give a value.
    TUseIni profile(QString(), NewProfileBytes(store, FolderGameSettings(game, base)));
    PutFolderGame(profile, game, program);
    return {name, profile.ToBytes()};
}
