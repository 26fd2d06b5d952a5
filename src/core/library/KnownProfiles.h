#pragma once

#include "core/library/GameList.h"

#include <QHash>
#include <QString>

// What the game list read of each profile, kept between runs of the program in a file of the store
// ("ListCache.dat"), so that the first fill of a run reads only the profiles written since, as any
// later fill does. It is a copy of what the profiles hold, checked against each file's stamp: a file
// that is missing, cut, broken, too large or of another version is as good as none, and nothing
// else is lost with it.

// What the file knows, by profile file. Name keys and searchable texts are made again when a row is
// shown. Empty when there is no usable file; a broken line is passed over.
QHash<QString, TKnownProfile> ReadKnownProfiles(const QString& file);

// Replaces the file with `profiles`, sorted by profile file. Throws EFileError when it cannot be
// written.
void WriteKnownProfiles(const QString& file, const QHash<QString, TKnownProfile>& profiles);
