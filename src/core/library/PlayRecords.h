#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// What the library knows of each game's play: how often it was played, when last, for how long in
// all. Kept in a file of its own ("PlayRecords.dat"), one line per profile file (which keeps its
// name when the profile is renamed), so the file stays small however often games are played.

struct TPlayRecord {
    int Times = 0;
    QDateTime Last; // when the last play began, UTC
    qint64 Seconds = 0;
};

// The records by profile file; none when the file is missing, cannot be read, is larger than any
// record file grows, or comes from a newer Vortan. A cut or broken line is passed over.
QHash<QString, TPlayRecord> ReadPlayRecords(const QString& recordsFile);

// Adds one play of the profile's game, begun at `began` and lasting `seconds`, to its record. The
// file is changed by one process at a time (a lock beside it, waited for while the others get on
// with their turns), read and written whole and replaced at once, so plays that end together are
// all counted, each once. False, and nothing counted, when the game is no more: its profile file
// is gone, or its game was removed after the play began (a game since made with the same file name
// is another game). Throws EFileError saying why when the file cannot be written, or must not be:
// one from a newer Vortan, one too large to be a record file (which is then left as it is).
bool RecordPlay(const QString& recordsFile, const QString& profileFile, const QDateTime& began, qint64 seconds);

// The games of these profile files were removed at `removed`: their records go, and a play of them
// under way then is not counted when it ends. Throws EFileError as RecordPlay does.
void ForgetPlays(const QString& recordsFile, const QStringList& profileFiles, const QDateTime& removed);

// "2 h 05 min", "12 min", "under a minute"; empty for no time at all.
QString PlayTimeText(qint64 seconds);

// The game list's columns of play, in their order: what each shows of a record and sorts by.
struct TPlayColumn {
    const char* name;     // its caption: "Last Played"
    const char* widthKey; // settings key of its width
    int designWidth;      // its width before a stored one is applied
    QString (*text)(const TPlayRecord& record);
    qint64 (*sortKey)(const TPlayRecord& record); // the larger first
};
const std::vector<TPlayColumn>& PlayColumns();
