#include "core/library/GameList.h"
#include "core/settings/NameOrder.h"

#include "core/library/Categories.h"
#include "core/library/GameSearch.h"
#include "core/profiles/ConfWriter.h"
#include "core/profiles/ProfileIndex.h"
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "core/settings/Store.h"
#include "core/settings/TextTools.h"

#include <algorithm>
#include <future>
#include <optional>
#include <thread>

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

    // A profile file that cannot be read shows no values, like a missing one.
    void Read(TItemData& data, QString& setupText) {
        setupText = QStringLiteral("No");
        if (data.ProfFile.isEmpty())
            return;
        try {
            const std::vector<QString>& values = m_picker.Read(data.ProfFile);
            size_t column = 0;
            for (const TCategory& category : Categories())
                data.*category.value = values[column++];
            if (!values[column++].isEmpty())
                setupText = QStringLiteral("Yes");
            data.Notes = DecodeLineBreaks(values[column]);
        } catch (const EFileError&) {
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
// positions in name order.
struct TShare {
    std::vector<TGameRecord> rows;
    std::vector<QCollatorSortKey> keys;
    std::vector<size_t> byName;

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

// Reading thousands of profile files is mostly waiting on the system: a few readers at once share
// that wait. Each takes a share of the index's entries, reads their profiles, makes the searchable
// texts and name keys of the rows `keep` lets through and orders them by name; the shares are then
// merged. A short list is read by the caller alone.
template <typename TKeep>
std::vector<TGameRecord> readProfilesInOrder(const TIndexTable& index, const QHash<QString, TPlayRecord>& plays,
                                             TKeep keep) {
    const size_t count = index.Size();
    const size_t readers = ProfileReaders(count);
    const size_t share = (count + readers - 1) / readers;
    const auto readShare = [&index, &plays, &keep, share, count](size_t reader) {
        TProfileColumns columns;
        TShare mine;
        const size_t first = reader * share;
        const size_t end = std::min(count, first + share);
        mine.rows.reserve(end - first);
        for (size_t i = first; i < end; ++i) {
            TGameRecord& record = mine.rows.emplace_back();
            bool shown = fromIndex(index, i, plays, record);
            if (shown) {
                columns.Read(record.Data, record.SetupText);
                shown = keep(record);
            }
            if (!shown) {
                mine.rows.pop_back();
                continue;
            }
            record.Searchable = SearchableText(record.Caption, record.Data);
            mine.keys.push_back(NameSortKey(record.Caption));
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
        others.push_back(std::async(std::launch::async, readShare, reader));
    std::vector<TShare> shares;
    shares.push_back(readShare(0));
    for (std::future<TShare>& other : others)
        shares.push_back(other.get());

    // The few shares merged: each time the least of their next rows, an earlier share first among equals.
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
    return merged;
}

} // namespace

size_t ProfileReaders(size_t profiles) {
    constexpr size_t kProfilesPerReader = 500;
    constexpr size_t kMostReaders = 4;
    return std::clamp<size_t>(std::min<size_t>(profiles / kProfilesPerReader, std::thread::hardware_concurrency()), 1,
                              kMostReaders);
}

std::vector<TGameRecord> ReadGameList(const TStore& store, TFilterKind kind, const QString& value) {
    // The play records are read while the index is: two files, two cores.
    std::future<QHash<QString, TPlayRecord>> playsRead =
        std::async(std::launch::async, ReadPlayRecords, store.PlayRecordsFile);
    const TIndexTable index(store);
    const QHash<QString, TPlayRecord> plays = playsRead.get();
    const QDateTime recentSince = QDateTime::currentDateTimeUtc().addDays(-kRecentlyPlayedDays);
    return readProfilesInOrder(index, plays, [kind, &value, &recentSince](const TGameRecord& record) {
        return passes(record.Data, kind, value, recentSince);
    });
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
