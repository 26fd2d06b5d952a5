#pragma once

#include "core/library/PlayRecords.h"
#include "core/settings/AtomicFile.h"
#include "core/settings/NameOrder.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <future>
#include <optional>
#include <vector>

struct TStore;

// What the game list shows of one profile.
struct TItemData {
    QString ProfFile;
    QString ConfFile;
    bool Favorite = false;
    QString Genre;
    QString Publisher;
    QString Developer;
    QString Year;
    QString Notes; // with their line breaks
    TPlayRecord Play;
};

// A game as the game list knows it.
struct TGameEntry {
    QString Name;     // the profile's name
    QString ProfFile; // its profile file
    QString ConfFile; // its configuration file
};

// Which profiles the game list shows.
enum TFilterKind : unsigned char { fkAll, fkFavorites, fkGenre, fkDeveloper, fkPublisher, fkYear, fkRecentlyPlayed };

// How far back "Recently Played" reaches.
inline constexpr int kRecentlyPlayedDays = 30;

struct TGameRecord {
    QString Caption;   // the profile's name
    QString SetupText; // "Yes" when the profile has a setup program, else "No"
    TItemData Data;
    QString IconFile;      // the profile's own icon
    QByteArray Searchable; // what a search looks through (SearchableText)
};

// A profile file as the list last read it: a refill asks the file's stamp and reads it again only
// when it was written since.
struct TKnownProfile {
    TFileStamp Stamp;
    qint64 ReadAtMs = 0; // when it was read, by the wall clock file times are kept by
    QString SetupText;
    TItemData Values; // only what the file holds: the categories and the notes
    // Made for the name `Caption`, when the profile was shown.
    QString Caption;
    QByteArray Searchable;
    std::optional<TNameKey> NameKey;
};
// The play records file as the list last read it.
struct TKnownPlays {
    TFileStamp Stamp;
    qint64 ReadAtMs = 0;
    QHash<QString, TPlayRecord> Records;
};
// What the fills of one list read, for the next fill. The first fill takes what the store's list
// cache file kept of the profiles; a fill that read any profile file keeps all it knows there again.
struct TListReadCache {
    // What is known of each profile, by profile file: once what the last fill learned is put in.
    QHash<QString, TKnownProfile>& Profiles();

    std::optional<TKnownPlays> Plays;
    bool CacheFileRead = false;
    // What a fill that read profiles learned, put in order away from the window; Profiles() waits for it.
    std::future<QHash<QString, TKnownProfile>> Learned;
    std::future<void> Keeping; // the cache file being written, away from the window; waited for when dropped

private:
    QHash<QString, TKnownProfile> m_profiles;
};

// Whether what was read of a file at `readAtMs`, when it had the stamp `then`, still holds for it with
// the stamp `now`: the stamp is the same, and was two seconds old at the read (a file system that
// keeps coarse times can give a write just after the read the same stamp).
bool StillHolds(const TFileStamp& then, qint64 readAtMs, const TFileStamp& now);

// Reads every profile of the index, with its play record, and keeps those the filter lets through,
// sorted by name (NameLess), each with its searchable text. Every profile file is read, also of
// profiles the filter drops, and the play records, unless `cache` knows the file unchanged; a
// profile that is missing or cannot be read counts as empty. `cache` is then made to hold what this
// list read, and the store's list cache file to hold that too when a profile file was read (unless
// the store is read-only). Nothing else is written.
std::vector<TGameRecord> ReadGameList(const TStore& store, TFilterKind kind, const QString& value,
                                      TListReadCache* cache = nullptr);
// Whether the play records `records` tell the rows of a fill with the filter `kind` anything new: a
// row's play changed, or, for "Recently Played", a game played lately is not among them. The window
// fills its list again only then, so a change of the file that shows nothing new costs no fill.
bool PlaysChanged(const std::vector<TGameRecord>& rows, TFilterKind kind, const QHash<QString, TPlayRecord>& records);

// How many threads read that many profiles for the list: reading thousands of files is mostly
// waiting on the system, which a few readers share.
size_t ProfileReaders(size_t profiles);
