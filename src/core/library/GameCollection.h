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

// The new profile `name` of a game from its folder, made without the editor (by MakeProfiles): the
// settings of the game's own configuration, else of the default template (`templateSettings`, read
// once for a whole collection); `program` starts it.
TNewProfile NewFolderGame(const TStore& store, const QByteArray& templateSettings, const TFolderGame& game,
                          const QString& name, const QString& program);
