#pragma once

#include "core/library/GameFolder.h"
#include "core/profiles/ProfileMaker.h"

#include <QSet>
#include <QString>
#include <QStringList>

class TUseIni;
struct TStore;

// A whole collection of games, one folder each below the folder the user chose, added at once.

// The game folders below `root`: its folders (not links to folders), in the order of their names;
// at most `mostFolders` of them.
QStringList GameFoldersBelow(const QString& root, int mostFolders = 10000);

// The programs the library's games start (their profiles' game programs, as written), to recognise
// a game of a collection the library has under another name.
QSet<QString> ProgramsOfLibrary(const TStore& store);

// Puts what the folder says into a new profile: the program, the setup program, the drives, the
// year and whether the game boots from its floppy.
void PutFolderGame(TUseIni& profile, const TFolderGame& game, const QString& program);

// What new games of folders, archives and images start from when they bring no configuration of
// their own: the default template's settings, and whether a template the user made gives them.
struct TFolderGameTemplate {
    QByteArray Settings;
    bool UsersOwn = false;
};
TFolderGameTemplate FolderGameTemplate(const TStore& store);

// The settings a new game of a folder starts from: those of its own configuration, else the
// template's. It closes DOSBox when the game ends, unless a template the user made says otherwise.
QByteArray FolderGameSettings(const TFolderGame& game, const TFolderGameTemplate& base);

// The new profile `name` of a game from its folder, made without the editor (by MakeProfiles): the
// FolderGameSettings (`base` read once for a whole collection); `program` starts it.
TNewProfile NewFolderGame(const TStore& store, const TFolderGameTemplate& base, const TFolderGame& game,
                          const QString& name, const QString& program);
