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

// Reading thousands of profile files is mostly waiting on the system: a few readers at once share
// that wait. Each also makes its rows' searchable texts and name keys, and orders by name those of
// its share that `keep` lets through; the caller merges the shares. A short list is read by the
// caller alone. Returns the positions of the rows kept, in name order.
template <typename TKeep> std::vector<size_t> readProfilesInOrder(std::vector<TGameRecord>& records, TKeep keep) {
    const size_t count = records.size();
    const size_t readers = ProfileReaders(count);
    const size_t share = (count + readers - 1) / readers;
    std::vector<std::optional<QCollatorSortKey>> keys(count);
    const auto byName = [&records, &keys](size_t a, size_t b) {
        return KeyedNameLess(*keys[a], records[a].Caption, *keys[b], records[b].Caption);
    };
    const auto readShare = [&records, &keys, &keep, &byName, share, count](size_t reader) {
        TProfileColumns columns;
        std::vector<size_t> kept;
        for (size_t i = reader * share; i < std::min(count, (reader + 1) * share); ++i) {
            TGameRecord& record = records[i];
            columns.Read(record.Data, record.SetupText);
            if (!keep(record))
                continue;
            record.Searchable = SearchableText(record.Caption, record.Data);
            keys[i] = NameSortKey(record.Caption);
            kept.push_back(i);
        }
        std::sort(kept.begin(), kept.end(), byName);
        return kept;
    };
    std::vector<std::future<std::vector<size_t>>> others; // waited for however this function ends
    for (size_t reader = 1; reader < readers; ++reader)
        others.push_back(std::async(std::launch::async, readShare, reader));
    std::vector<size_t> order = readShare(0);
    for (std::future<std::vector<size_t>>& other : others) {
        const std::vector<size_t> theirs = other.get();
        std::vector<size_t> merged(order.size() + theirs.size());
        std::merge(order.begin(), order.end(), theirs.begin(), theirs.end(), merged.begin(), byName);
        order = std::move(merged);
    }
    return order;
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
    std::vector<TIndexEntry> entries = TProfileIndex(store).Entries();
    const QHash<QString, TPlayRecord> plays = playsRead.get();
    std::vector<TGameRecord> records(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        TIndexEntry& entry = entries[i];
        TGameRecord& record = records[i];
        record.Data.Play = plays.value(entry.Files.ProfFile);
        record.Data.ProfFile = std::move(entry.Files.ProfFile);
        record.Data.ConfFile = std::move(entry.Files.ConfFile);
        record.IconFile = std::move(entry.IconFile);
        record.Data.Favorite = entry.Favorite;
        record.Caption = std::move(entry.Name);
    }
    const QDateTime recentSince = QDateTime::currentDateTimeUtc().addDays(-kRecentlyPlayedDays);
    const std::vector<size_t> order =
        readProfilesInOrder(records, [kind, &value, &recentSince](const TGameRecord& record) {
            return passes(record.Data, kind, value, recentSince);
        });
    std::vector<TGameRecord> shown;
    shown.reserve(order.size());
    for (size_t i : order)
        shown.push_back(std::move(records[i]));
    return shown;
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
