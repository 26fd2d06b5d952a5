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

#include <QSet>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <future>
#include <optional>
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
// search looks through. A block's files are all read before their values are picked.
class TProfileColumns {
public:
    explicit TProfileColumns(size_t blockSize) : m_picker(keys()), m_texts(blockSize) {}

    // Reads profile file `file` as the `n`th of the block, with its stamp; false when it is missing
    // or cannot be read: there is nothing to remember of it.
    bool Read(size_t n, const QString& file, TFileStamp& stamp) {
        try {
            return !file.isEmpty() && ReadWholeFile(file, m_texts[n], stamp);
        } catch (const EFileError&) {
            return false;
        }
    }

    // The values of the block's `n`th file into `known`; a file that was not read shows none.
    void Show(size_t n, bool read, TKnownProfile& known) {
        known.SetupText = QStringLiteral("No");
        known.Values = TItemData();
        if (!read)
            return;
        const std::vector<QString>& values = m_picker.Pick(m_texts[n]);
        size_t column = 0;
        for (const TCategory& category : Categories())
            known.Values.*category.value = values[column++];
        if (!values[column++].isEmpty())
            known.SetupText = QStringLiteral("Yes");
        known.Values.Notes = DecodeLineBreaks(values[column]);
    }

private:
    static std::vector<TIniPicker::TKey> keys() {
        std::vector<TIniPicker::TKey> keys = CategoryKeys();
        for (const TOptionId id : {TOptionId::EditSetupEXE, TOptionId::mNotes})
            keys.push_back({OptionRow(id).Section(), OptionRow(id).Key()});
        return keys;
    }

    TIniPicker m_picker;
    std::vector<std::string> m_texts; // the block's files, each buffer kept for its capacity
};

// One reader's rows: those the filter kept, in the index's order, with their name keys, and their
// positions in name order; and what the list now knows of every profile file, the filter's or not:
// what it learned, and which files it knew unchanged, as the cache has them.
// What showing a profile the cache knows unchanged made of it: its name's key and its searchable
// text, put into the cache in place once the readers are done (copying what the cache knows of
// thousands of profiles would cost a start more than the keys).
struct TNamed {
    QString file;
    QString caption;
    QByteArray searchable;
    TNameKey key;
};

struct TShare {
    std::vector<TGameRecord> rows;
    std::vector<TNameKey> keys;
    std::vector<size_t> byName;
    std::vector<std::pair<QString, TKnownProfile>> learned;
    std::vector<QString> unchanged;
    std::vector<TNamed> named; // of the unchanged ones
    size_t readAnew = 0;       // of those learned, the profile files read

    bool Less(size_t a, const TShare& other, size_t b) const { return Compare(a, other, b) < 0; }
    int Compare(size_t a, const TShare& other, size_t b) const {
        return KeyedNameCompare(keys[a], rows[a].Caption, other.keys[b], other.rows[b].Caption);
    }
};

// The readers' rows, each share in name order, merged into one list by name. Two threads find
// the places from both ends at once: the front half taking each time the least of the shares'
// next rows, the back half the greatest of their last; rows of one name come by share, so the
// halves never meet. Only then are the rows moved: a row moved is a name compared no more.
std::vector<TGameRecord> mergeShares(std::vector<TShare>& shares) {
    size_t total = 0;
    for (const TShare& s : shares)
        total += s.rows.size();
    // Whether the row at position i of share a (in name order) comes before that at j of share b.
    const auto before = [&shares](size_t a, size_t i, size_t b, size_t j) {
        const int order = shares[a].Compare(shares[a].byName[i], shares[b], shares[b].byName[j]);
        return order != 0 ? order < 0 : a < b;
    };
    std::vector<std::pair<size_t, size_t>> from(total); // each place's row: its share, and its index there
    constexpr size_t kNone = SIZE_MAX;
    const auto placeFront = [&shares, &from, &before](size_t count) {
        std::vector<size_t> next(shares.size(), 0);
        for (size_t out = 0; out < count; ++out) {
            size_t least = kNone;
            for (size_t s = 0; s < shares.size(); ++s)
                if (next[s] < shares[s].byName.size() && (least == kNone || before(s, next[s], least, next[least])))
                    least = s;
            from[out] = {least, shares[least].byName[next[least]++]};
        }
    };
    const auto placeBack = [&shares, &from, &before, total](size_t count) {
        std::vector<size_t> left;
        for (const TShare& s : shares)
            left.push_back(s.byName.size());
        for (size_t out = total; out > total - count; --out) {
            size_t greatest = kNone;
            for (size_t s = 0; s < shares.size(); ++s)
                if (left[s] > 0 && (greatest == kNone || before(greatest, left[greatest] - 1, s, left[s] - 1)))
                    greatest = s;
            from[out - 1] = {greatest, shares[greatest].byName[--left[greatest]]};
        }
    };
    std::vector<TGameRecord> merged(total);
    const auto move = [&shares, &from, &merged](size_t first, size_t end) {
        for (size_t place = first; place < end; ++place)
            merged[place] = std::move(shares[from[place].first].rows[from[place].second]);
    };
    if (shares.size() < 2) {
        placeFront(total);
        move(0, total);
        return merged;
    }
    std::future<void> back = std::async(std::launch::async, placeBack, total - total / 2);
    placeFront(total / 2);
    back.get();
    back = std::async(std::launch::async, move, total / 2, total);
    move(0, total / 2);
    back.get();
    return merged;
}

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

// How many index entries a reader takes at a time.
constexpr size_t kReadBlock = 64;

// One reader's share of the fill: blocks of the index's entries in, their rows (those `keep` lets
// through) out in name order, with what was learned of their profiles. A block goes through in
// passes: its rows from the index, its profile files read, their values picked and the rows
// filtered, the kept rows' searchable texts and name keys made. Each pass keeps its own code and
// tables in the processor's caches, where each row going through all at once would leave them cold
// for the next (the system's file calls most of all).
template <typename TKeep> class TShareReader {
public:
    TShareReader(const TIndexTable& index, const QHash<QString, TPlayRecord>& plays,
                 const QHash<QString, TKnownProfile>* cache, const TKeep& keep, qint64 readAtMs, size_t expected)
        : m_index(index), m_plays(plays), m_cache(cache), m_keep(keep), m_readAtMs(readAtMs), m_columns(kReadBlock) {
        m_share.rows.reserve(expected);
        m_share.keys.reserve(expected);
        if (cache && cache->isEmpty())
            m_share.learned.reserve(expected);
        else if (cache)
            m_share.unchanged.reserve(expected);
        m_block.reserve(kReadBlock);
        m_pending.reserve(kReadBlock);
    }

    // Reads the entries of the index from `first` up to `end`.
    void Read(size_t first, size_t end) {
        m_block.clear();
        m_pending.clear();
        rowsFromIndex(first, end);
        readProfiles();
        showAndFilter();
        makeTextsAndKeys();
    }

    // The share, its rows ordered by name.
    TShare Finish() {
        m_share.byName.resize(m_share.rows.size());
        for (size_t i = 0; i < m_share.byName.size(); ++i)
            m_share.byName[i] = i;
        std::sort(m_share.byName.begin(), m_share.byName.end(),
                  [this](size_t a, size_t b) { return m_share.Less(a, m_share, b); });
        return std::move(m_share);
    }

private:
    // A row of the block between the reading of its profile and the making of its texts.
    struct TPendingRow {
        QString file;
        const TKnownProfile* cached = nullptr; // what the cache knows of the file, unchanged
        TKnownProfile fresh;                   // or what was read of it
        bool remembered = true;                // whether anything is to be remembered of it
        std::optional<size_t> kept;            // the row's place in the share, if the filter kept it
    };

    void rowsFromIndex(size_t first, size_t end) {
        for (size_t i = first; i < end; ++i)
            if (!fromIndex(m_index, i, m_plays, m_block.emplace_back()))
                m_block.pop_back();
    }

    // What the cache knows stays in it; what changes is learned into `fresh`.
    void readProfiles() {
        for (const TGameRecord& record : m_block) {
            TPendingRow& row = m_pending.emplace_back();
            row.file = record.Data.ProfFile;
            row.cached = knownUnchanged(row.file, m_cache);
            if (!row.cached) {
                row.fresh.ReadAtMs = m_readAtMs;
                row.remembered = m_columns.Read(m_pending.size() - 1, row.file, row.fresh.Stamp);
                m_share.readAnew += row.remembered;
            }
        }
    }

    void showAndFilter() {
        for (size_t n = 0; n < m_block.size(); ++n) {
            TGameRecord& record = m_block[n];
            TPendingRow& row = m_pending[n];
            if (!row.cached)
                m_columns.Show(n, row.remembered, row.fresh);
            showKnown(row.cached ? *row.cached : row.fresh, record);
            if (m_keep(record)) {
                row.kept = m_share.rows.size();
                m_share.rows.push_back(std::move(record));
            }
        }
    }

    void makeTextsAndKeys() {
        for (TPendingRow& row : m_pending) {
            if (row.kept) {
                TGameRecord& record = m_share.rows[*row.kept];
                const TKnownProfile* known = row.cached ? row.cached : &row.fresh;
                if (known->NameKey && known->Caption == record.Caption) {
                    record.Searchable = known->Searchable;
                    m_share.keys.push_back(*known->NameKey);
                } else if (row.cached) { // made for another name, or not yet
                    TNamed& named = m_share.named.emplace_back(TNamed{row.file, record.Caption,
                                                                      SearchableText(record.Caption, record.Data),
                                                                      NameSortKey(record.Caption)});
                    record.Searchable = named.searchable;
                    m_share.keys.push_back(named.key);
                } else {
                    row.fresh.Caption = record.Caption;
                    row.fresh.Searchable = record.Searchable = SearchableText(record.Caption, record.Data);
                    row.fresh.NameKey = NameSortKey(record.Caption);
                    m_share.keys.push_back(*row.fresh.NameKey);
                }
            }
            if (m_cache && row.cached)
                m_share.unchanged.push_back(row.file);
            else if (m_cache && row.remembered)
                m_share.learned.emplace_back(row.file, std::move(row.fresh));
        }
    }

    const TIndexTable& m_index;
    const QHash<QString, TPlayRecord>& m_plays;
    const QHash<QString, TKnownProfile>* m_cache;
    const TKeep& m_keep;
    const qint64 m_readAtMs;
    TProfileColumns m_columns;
    TShare m_share;
    std::vector<TGameRecord> m_block;
    std::vector<TPendingRow> m_pending; // of m_block's rows
};

// Reading thousands of profile files is mostly waiting on the system: a few readers at once share
// that wait. Each takes entries of the index a block at a time (TShareReader: the profiles `cache`
// does not know unchanged are read) and orders its rows by name; the shares are then merged.
// Blocks rather than fixed halves: a reader held up by anything else on the machine leaves more of
// the index to the others, and none waits for the slowest. A short list is read by the caller
// alone. The readers' shares are left in `shares`, their rows taken, with what they learned.
template <typename TKeep>
std::vector<TGameRecord> readProfilesInOrder(const TIndexTable& index, const QHash<QString, TPlayRecord>& plays,
                                             const QHash<QString, TKnownProfile>* cache, TKeep keep,
                                             std::vector<TShare>& shares) {
    const size_t count = index.Size();
    const size_t readers = ProfileReaders(count);
    std::atomic<size_t> nextBlock{0};
    // Taken before any file is read: a file written during the fill is never thought older than it is.
    const qint64 readAtMs = QDateTime::currentMSecsSinceEpoch();
    const auto readShare = [&index, &plays, &keep, &nextBlock, cache, readAtMs, count, readers] {
        TShareReader<TKeep> reader(index, plays, cache, keep, readAtMs, count / readers + kReadBlock);
        for (size_t first; (first = nextBlock.fetch_add(kReadBlock)) < count;)
            reader.Read(first, std::min(count, first + kReadBlock));
        return reader.Finish();
    };
    std::vector<std::future<TShare>> others; // waited for however this function ends
    for (size_t reader = 1; reader < readers; ++reader)
        others.push_back(std::async(std::launch::async, readShare));
    shares.push_back(readShare());
    for (std::future<TShare>& other : others)
        shares.push_back(other.get());

    return mergeShares(shares);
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

// The names' keys and searchable texts the readers made of profiles `known` holds unchanged.
void nameInPlace(QHash<QString, TKnownProfile>& known, std::vector<TShare>& shares) {
    for (TShare& s : shares)
        for (TNamed& named : s.named) {
            const auto it = known.find(named.file);
            if (it == known.end())
                continue;
            it->Caption = std::move(named.caption);
            it->Searchable = std::move(named.searchable);
            it->NameKey = std::move(named.key);
        }
}

// Whether the readers' shares tell anything `known` does not hold: a profile learned, or one it
// holds that is gone.
bool knowledgeChanged(const std::vector<TShare>& shares, const QHash<QString, TKnownProfile>& known) {
    size_t learned = 0, unchanged = 0;
    for (const TShare& s : shares) {
        learned += s.learned.size();
        unchanged += s.unchanged.size();
    }
    return learned > 0 || unchanged != static_cast<size_t>(known.size());
}

// What is known after a fill: what `before` knew of the profiles found unchanged, and what the
// readers learned; nothing of profiles gone since.
QHash<QString, TKnownProfile> knownAfter(const QHash<QString, TKnownProfile>& before, std::vector<TShare>& shares) {
    size_t count = 0;
    for (const TShare& s : shares)
        count += s.learned.size() + s.unchanged.size();
    QHash<QString, TKnownProfile> known;
    known.reserve(static_cast<qsizetype>(count));
    for (TShare& s : shares) {
        for (const QString& file : s.unchanged)
            known.insert(file, *before.constFind(file));
        for (auto& [file, profile] : s.learned)
            known.emplace(std::move(file), std::move(profile)); // insert() would copy
    }
    return known;
}

// What a fill learned, put in order for the next fill and written to the list cache file for the
// next start, both away from the window thread: thousands of entries to hash and to free. The
// write comes after the write before it, which the window does not wait for either. A cache file
// that cannot be written costs the next start only time.
void learnAndKeep(const QString& file, TListReadCache& cache, std::vector<TShare> shares) {
    QHash<QString, TKnownProfile> before = cache.Profiles(); // before the next fill is made to wait
    std::promise<QHash<QString, TKnownProfile>> learned;
    cache.Learned = learned.get_future();
    cache.Keeping =
        std::async(std::launch::async, [file, before = std::move(before), shares = std::move(shares),
                                        learned = std::move(learned), previous = std::move(cache.Keeping)]() mutable {
            const QHash<QString, TKnownProfile> known = knownAfter(before, shares);
            learned.set_value(known);
            if (previous.valid())
                previous.wait();
            try {
                WriteKnownProfiles(file, known);
            } catch (const EFileError&) {
            }
        });
}

} // namespace

QHash<QString, TKnownProfile>& TListReadCache::Profiles() {
    if (Learned.valid())
        m_profiles = Learned.get();
    return m_profiles;
}

bool PlaysChanged(const std::vector<TGameRecord>& rows, TFilterKind kind, const QHash<QString, TPlayRecord>& records) {
    QSet<QString> shown;
    for (const TGameRecord& row : rows) {
        const TPlayRecord now = records.value(row.Data.ProfFile);
        const TPlayRecord& then = row.Data.Play;
        if (now.Times != then.Times || now.Seconds != then.Seconds || now.Last != then.Last)
            return true;
        shown.insert(row.Data.ProfFile);
    }
    if (kind != fkRecentlyPlayed)
        return false;
    // A game the filter would let through now that the list lacks.
    const QDateTime recentSince = QDateTime::currentDateTimeUtc().addDays(-kRecentlyPlayedDays);
    TItemData played;
    for (auto it = records.cbegin(); it != records.cend(); ++it) {
        played.Play = *it;
        if (passes(played, kind, QString(), recentSince) && !shown.contains(it.key()))
            return true;
    }
    return false;
}

size_t ProfileReaders(size_t profiles) {
    constexpr size_t kProfilesPerReader = 500;
    constexpr size_t kMostReaders = 4;
    // The processors this process may run on, not all the machine has: more readers than those
    // only take turns.
    const auto usableCores = static_cast<size_t>(QThread::idealThreadCount());
    return std::clamp<size_t>(std::min<size_t>(profiles / kProfilesPerReader, usableCores), 1, kMostReaders);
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
        cache->Profiles() = cacheFileRead.get();
    const QDateTime recentSince = QDateTime::currentDateTimeUtc().addDays(-kRecentlyPlayedDays);
    std::vector<TShare> shares;
    std::vector<TGameRecord> rows = readProfilesInOrder(
        index, plays, cache ? &cache->Profiles() : nullptr,
        [kind, &value, &recentSince](const TGameRecord& record) {
            return passes(record.Data, kind, value, recentSince);
        },
        shares);
    if (cache)
        nameInPlace(cache->Profiles(), shares);
    if (cache && knowledgeChanged(shares, cache->Profiles())) {
        // Only what was read is worth keeping: what is known of profiles gone since does no harm
        // in the file, and the next start drops it.
        const bool readAnew = std::any_of(shares.begin(), shares.end(), [](const TShare& s) { return s.readAnew > 0; });
        if (readAnew && !store.ReadOnly)
            learnAndKeep(store.ListCacheFile, *cache, std::move(shares));
        else
            cache->Profiles() = knownAfter(cache->Profiles(), shares);
    }
    return rows;
}
