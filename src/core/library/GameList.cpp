#include "core/library/GameList.h"
#include "core/settings/NameOrder.h"

#include "core/library/Categories.h"
#include "core/library/GameSearch.h"
#include "core/library/KnownProfiles.h"
#include "core/profiles/ConfWriter.h"
#include "core/profiles/ProfileIndex.h"
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "core/settings/Store.h"
#include "core/settings/TextTools.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <optional>
#include <thread>
#include <utility>

namespace {

// `recentSince`: where "Recently Played" begins, taken once for the whole list.
bool passes(const TItemData& data, TFilterKind kind, const QString& value, const QDateTime& recentSince) {
    if (kind == fkAll)
        return true;
    if (kind == fkFavorites)
        return data.Favorite;
    if (kind == fkRecentlyPlayed)
        return data.Play.Times > 0 && data.Play.Last >= recentSince;
    const TCategory* category = CategoryOfKind(kind);
    return category && data.*category->value == value;
}

// The profile's values the list shows: one per category, then the setup program; and the notes a
// search looks through.
class TProfileColumns {
public:
    TProfileColumns() : m_picker(keys()) {}

    // Reads the values of the profile file into `known`. A file that is missing or cannot be read
    // shows no values, and gives false: there is nothing to remember of it.
    bool Read(const QString& file, TKnownProfile& known) {
        known.SetupText = QStringLiteral("No");
        known.Values = TItemData();
        if (file.isEmpty())
            return false;
        try {
            if (!m_picker.Read(file, known.Stamp))
                return false;
            const std::vector<QString>& values = m_picker.Values();
            size_t column = 0;
            for (const TCategory& category : Categories())
                known.Values.*category.value = values[column++];
            if (!values[column++].isEmpty())
                known.SetupText = QStringLiteral("Yes");
            known.Values.Notes = DecodeLineBreaks(values[column]);
            return true;
        } catch (const EFileError&) {
            return false;
        }
    }

private:
    static std::vector<TIniPicker::TKey> keys() {
        std::vector<TIniPicker::TKey> keys = CategoryKeys();
        for (const TOptionId id : {TOptionId::EditSetupEXE, TOptionId::mNotes})
            keys.push_back({OptionRow(id).Section(), OptionRow(id).Key()});
        return keys;
    }

    TIniPicker m_picker;
};

// One reader's rows: those the filter kept, in the index's order, with their name keys, and their
// positions in name order; and what the list now knows of every profile file, the filter's or not:
// what it learned, and which files it knew unchanged, as the cache has them.
struct TShare {
    std::vector<TGameRecord> rows;
    std::vector<QCollatorSortKey> keys;
    std::vector<size_t> byName;
    std::vector<std::pair<QString, TKnownProfile>> learned;
    std::vector<QString> unchanged;
    size_t readAnew = 0; // of those learned, the profile files read

    bool Less(size_t a, const TShare& other, size_t b) const {
        return KeyedNameLess(keys[a], rows[a].Caption, other.keys[b], other.rows[b].Caption);
    }
};

// A row of the list from the index's entry `i` and its play record, the profile not read yet;
// false for a section that names no profile.
bool fromIndex(const TIndexTable& index, size_t i, const QHash<QString, TPlayRecord>& plays, TGameRecord& record) {
    std::optional<TIndexEntry> entry = index.Entry(i);
    if (!entry)
        return false;
    record.Data.Play = plays.value(entry->Files.ProfFile);
    record.Data.ProfFile = std::move(entry->Files.ProfFile);
    record.Data.ConfFile = std::move(entry->Files.ConfFile);
    record.IconFile = std::move(entry->IconFile);
    record.Data.Favorite = entry->Favorite;
    record.Caption = std::move(entry->Name);
    return true;
}

// What `cache` knows of a profile file, while the file is unchanged.
const TKnownProfile* knownUnchanged(const QString& file, const QHash<QString, TKnownProfile>* cache) {
    if (!cache)
        return nullptr;
    const auto cached = cache->constFind(file);
    if (cached == cache->constEnd())
        return nullptr;
    const std::optional<TFileStamp> now = FileStampOf(file);
    return now && StillHolds(cached->Stamp, cached->ReadAtMs, *now) ? &*cached : nullptr;
}

void showKnown(const TKnownProfile& known, TGameRecord& record) {
    record.SetupText = known.SetupText;
    for (const TCategory& category : Categories())
        record.Data.*category.value = known.Values.*category.value;
    record.Data.Notes = known.Values.Notes;
}

// Reading thousands of profile files is mostly waiting on the system: a few readers at once share
// that wait. Each takes entries of the index a block at a time, reads their profiles (those `cache`
// does not know unchanged), makes the searchable texts and name keys of the rows `keep` lets through
// and orders its rows by name; the shares are then merged. Blocks rather than fixed halves: a reader
// held up by anything else on the machine leaves more of the index to the others, and none waits
// for the slowest. A short list is read by the caller alone. `readAnew` tells whether any profile
// file was read, not taken as `cache` knew it.
template <typename TKeep>
std::vector<TGameRecord> readProfilesInOrder(const TIndexTable& index, const QHash<QString, TPlayRecord>& plays,
                                             QHash<QString, TKnownProfile>* cache, TKeep keep, bool& readAnew) {
    const size_t count = index.Size();
    const size_t readers = ProfileReaders(count);
    constexpr size_t kBlock = 64;
    std::atomic<size_t> nextBlock{0};
    // Taken before any file is read: a file written during the fill is never thought older than it is.
    const qint64 readAtMs = QDateTime::currentMSecsSinceEpoch();
    const auto readShare = [&index, &plays, &keep, &nextBlock, cache, readAtMs, count, readers] {
        TProfileColumns columns;
        TShare mine;
        const size_t expected = count / readers + kBlock;
        mine.rows.reserve(expected);
        mine.keys.reserve(expected);
        if (cache && cache->isEmpty())
            mine.learned.reserve(expected);
        else if (cache)
            mine.unchanged.reserve(expected);
        for (size_t first; (first = nextBlock.fetch_add(kBlock)) < count;)
            for (size_t i = first; i < std::min(count, first + kBlock); ++i) {
                TGameRecord& record = mine.rows.emplace_back();
                if (!fromIndex(index, i, plays, record)) {
                    mine.rows.pop_back();
                    continue;
                }
                const QString file = record.Data.ProfFile;
                // What the cache knows stays in it; what changes is learned into `fresh`.
                const TKnownProfile* cached = knownUnchanged(file, cache);
                TKnownProfile fresh;
                bool remembered = true;
                if (!cached) {
                    fresh.ReadAtMs = readAtMs;
                    remembered = columns.Read(file, fresh);
                    mine.readAnew += remembered;
                }
                const TKnownProfile* known = cached ? cached : &fresh;
                showKnown(*known, record);
                if (keep(record)) {
                    if (!known->NameKey || known->Caption != record.Caption) { // made for another name, or not yet
                        if (cached)
                            fresh = *std::exchange(cached, nullptr);
                        known = &fresh;
                        fresh.Caption = record.Caption;
                        fresh.Searchable = SearchableText(record.Caption, record.Data);
                        fresh.NameKey = NameSortKey(record.Caption);
                    }
                    record.Searchable = known->Searchable;
                    mine.keys.push_back(*known->NameKey);
                } else {
                    mine.rows.pop_back();
                }
                if (cache && cached)
                    mine.unchanged.push_back(file);
                else if (cache && remembered)
                    mine.learned.emplace_back(file, std::move(fresh));
            }
        mine.byName.resize(mine.rows.size());
        for (size_t i = 0; i < mine.byName.size(); ++i)
            mine.byName[i] = i;
        std::sort(mine.byName.begin(), mine.byName.end(),
                  [&mine](size_t a, size_t b) { return mine.Less(a, mine, b); });
        return mine;
    };
    std::vector<std::future<TShare>> others; // waited for however this function ends
    for (size_t reader = 1; reader < readers; ++reader)
        others.push_back(std::async(std::launch::async, readShare));
    std::vector<TShare> shares;
    shares.push_back(readShare());
    for (std::future<TShare>& other : others)
        shares.push_back(other.get());

    // The few shares merged: each time the least of their next rows.
    size_t total = 0;
    for (const TShare& s : shares)
        total += s.rows.size();
    std::vector<TGameRecord> merged;
    merged.reserve(total);
    std::vector<size_t> next(shares.size(), 0);
    while (merged.size() < total) {
        size_t least = shares.size();
        for (size_t s = 0; s < shares.size(); ++s)
            if (next[s] < shares[s].byName.size() &&
                (least == shares.size() ||
                 shares[s].Less(shares[s].byName[next[s]], shares[least], shares[least].byName[next[least]])))
                least = s;
        merged.push_back(std::move(shares[least].rows[shares[least].byName[next[least]++]]));
    }
    if (cache) { // what this fill read, and nothing of profiles gone since
        size_t learned = 0, unchanged = 0;
        for (const TShare& s : shares) {
            learned += s.learned.size();
            unchanged += s.unchanged.size();
            readAnew = readAnew || s.readAnew > 0;
        }
        // Nothing learned and every known file still there: the cache stays as it is.
        if (learned > 0 || unchanged != static_cast<size_t>(cache->size())) {
            QHash<QString, TKnownProfile> known;
            known.reserve(static_cast<qsizetype>(learned + unchanged));
            for (TShare& s : shares) {
                for (const QString& file : s.unchanged)
                    known.insert(file, cache->value(file));
                for (auto& [file, profile] : s.learned)
                    known.emplace(std::move(file), std::move(profile)); // insert() would copy
            }
            *cache = std::move(known);
        }
    }
    return merged;
}

// The play records: as `known` has them while their file is unchanged, else read again.
QHash<QString, TPlayRecord> playRecords(const QString& file, std::optional<TKnownPlays>* known) {
    if (!known)
        return ReadPlayRecords(file);
    const qint64 readAtMs = QDateTime::currentMSecsSinceEpoch();
    // Asked before the read: a file replaced meanwhile has another stamp at the next fill.
    const std::optional<TFileStamp> stamp = FileStampOf(file);
    if (*known && stamp && StillHolds((*known)->Stamp, (*known)->ReadAtMs, *stamp))
        return (*known)->Records;
    QHash<QString, TPlayRecord> records = ReadPlayRecords(file);
    if (stamp)
        *known = TKnownPlays{*stamp, readAtMs, records};
    else
        known->reset();
    return records;
}

// Writes what `cache` knows of the profiles to the list cache file, away from the window thread,
// after the write before it (which the window does not wait for). A cache file that cannot be
// written costs the next start only time.
void keepForNextStart(const QString& file, TListReadCache& cache) {
    cache.Keeping =
        std::async(std::launch::async, [file, profiles = cache.Profiles, before = std::move(cache.Keeping)]() mutable {
            if (before.valid())
                before.wait();
            try {
                WriteKnownProfiles(file, profiles);
            } catch (const EFileError&) {
            }
        });
}

} // namespace

size_t ProfileReaders(size_t profiles) {
    constexpr size_t kProfilesPerReader = 500;
    constexpr size_t kMostReaders = 4;
    return std::clamp<size_t>(std::min<size_t>(profiles / kProfilesPerReader, std::thread::hardware_concurrency()), 1,
                              kMostReaders);
}

bool StillHolds(const TFileStamp& then, qint64 readAtMs, const TFileStamp& now) {
    constexpr qint64 kCoarsestFileTimeMs = 2000;
    const qint64 lastWriteMs = std::max(then.ModifiedNs, then.ChangedNs) / 1000000;
    return then == now && lastWriteMs + kCoarsestFileTimeMs <= readAtMs;
}

std::vector<TGameRecord> ReadGameList(const TStore& store, TFilterKind kind, const QString& value,
                                      TListReadCache* cache) {
    // The play records are read while the index is: two files, two cores.
    std::future<QHash<QString, TPlayRecord>> playsRead =
        std::async(std::launch::async, playRecords, store.PlayRecordsFile, cache ? &cache->Plays : nullptr);
    // And the list cache file, by the first fill of a list.
    std::future<QHash<QString, TKnownProfile>> cacheFileRead;
    if (cache && !cache->CacheFileRead) {
        cache->CacheFileRead = true;
        cacheFileRead = std::async(std::launch::async, ReadKnownProfiles, store.ListCacheFile);
    }
    const TIndexTable index(store);
    const QHash<QString, TPlayRecord> plays = playsRead.get();
    if (cacheFileRead.valid())
        cache->Profiles = cacheFileRead.get();
    const QDateTime recentSince = QDateTime::currentDateTimeUtc().addDays(-kRecentlyPlayedDays);
    bool readAnew = false;
    std::vector<TGameRecord> rows = readProfilesInOrder(
        index, plays, cache ? &cache->Profiles : nullptr,
        [kind, &value, &recentSince](const TGameRecord& record) {
            return passes(record.Data, kind, value, recentSince);
        },
        readAnew);
    // Only what was read is worth keeping: what is known of profiles gone since does no harm in the
    // file, and the next start drops it.
    if (readAnew && !store.ReadOnly)
        keepForNextStart(store.ListCacheFile, *cache);
    return rows;
}

QStringList RewriteConfigurations(const TStore& store, const std::function<void(int, int)>& progress) {
    QStringList failed;
    const std::vector<TIndexEntry> entries = TProfileIndex(store).Entries();
    const int total = static_cast<int>(entries.size());
    int done = 0;
    for (const TIndexEntry& entry : entries) {
        if (progress)
            progress(done++, total);
        const QString& profileFile = entry.Files.ProfFile;
        // Only the store's own configurations: beside a profile elsewhere may lie anyone's file.
        if (profileFile.isEmpty() || !InStore(store, profileFile) || !InStore(store, ConfFileFor(profileFile, false)))
            continue;
        try {
            const TUseIni profile(profileFile);
            if (!profile.ReadSections().isEmpty()) // a profile that is gone has nothing to write
                WriteConfFile(profile, false, store);
        } catch (const EFileError&) {
            failed.append(entry.Name);
        }
    }
    if (progress)
        progress(total, total);
    return failed;
}
