#include "core/library/GameList.h"

#include "core/library/Categories.h"
#include "core/profiles/ConfWriter.h"
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "core/settings/Store.h"

#include <algorithm>
#include <future>
#include <thread>

namespace {

bool passes(const TItemData& data, TFilterKind kind, const QString& value) {
    if (kind == fkAll)
        return true;
    if (kind == fkFavorites)
        return data.Favorite;
    const TCategory* category = CategoryOfKind(kind);
    return category && data.*category->value == value;
}

// The profile's values the list shows: one per category, then the setup program.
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
            if (!values[column].isEmpty())
                setupText = QStringLiteral("Yes");
        } catch (const EFileError&) {
        }
    }

private:
    static std::vector<TIniPicker::TKey> keys() {
        std::vector<TIniPicker::TKey> keys = CategoryKeys();
        keys.push_back({QStringLiteral("Extra"), QStringLiteral("Setup")});
        return keys;
    }

    TIniPicker m_picker;
};

// Reading thousands of profile files is mostly waiting on the system: a few readers at once share
// that wait. A short list is read by the caller alone.
void readProfiles(std::vector<TGameRecord>& records) {
    constexpr size_t kProfilesPerReader = 500;
    constexpr size_t kMostReaders = 4;
    const size_t count = records.size();
    const size_t readers = std::clamp<size_t>(
        std::min<size_t>(count / kProfilesPerReader, std::thread::hardware_concurrency()), 1, kMostReaders);
    const size_t share = (count + readers - 1) / readers;
    const auto readShare = [&records, share, count](size_t reader) {
        TProfileColumns columns;
        for (size_t i = reader * share; i < std::min(count, (reader + 1) * share); ++i)
            columns.Read(records[i].Data, records[i].SetupText);
    };
    std::vector<std::future<void>> others; // waited for however this function ends
    for (size_t reader = 1; reader < readers; ++reader)
        others.push_back(std::async(std::launch::async, readShare, reader));
    readShare(0);
    for (std::future<void>& other : others)
        other.get();
}

} // namespace

bool GameNameLess(const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

std::vector<TGameRecord> ReadGameList(const QString& indexFile, TFilterKind kind, const QString& value) {
    const TUseIni index(indexFile);
    std::vector<TUseIni::TSectionValues> entries = index.ReadSectionTable(
        {QStringLiteral("prof"), QStringLiteral("conf"), QStringLiteral("iconfile"), QStringLiteral("fav")});
    std::sort(entries.begin(), entries.end(), [](const TUseIni::TSectionValues& a, const TUseIni::TSectionValues& b) {
        return GameNameLess(a.Name, b.Name);
    });
    std::vector<TGameRecord> records;
    records.reserve(entries.size());
    for (TUseIni::TSectionValues& entry : entries) {
        if (entry.Name.isEmpty())
            continue; // a section without a name names no profile
        TGameRecord record;
        record.Data.ProfFile = std::move(entry.Values[0]);
        record.Data.ConfFile = std::move(entry.Values[1]);
        record.IconFile = std::move(entry.Values[2]);
        record.Data.Favorite = IniTextToBool(entry.Values[3], false);
        record.Caption = std::move(entry.Name);
        records.push_back(std::move(record));
    }
    readProfiles(records);
    records.erase(
        std::remove_if(records.begin(), records.end(),
                       [kind, &value](const TGameRecord& record) { return !passes(record.Data, kind, value); }),
        records.end());
    return records;
}

QStringList RewriteConfigurations(const TStore& store) {
    QStringList failed;
    const TUseIni index(store.ProfilesIndexFile);
    for (const TUseIni::TSectionValues& entry : index.ReadSectionTable({QStringLiteral("prof")})) {
        const QString& profileFile = entry.Values[0];
        if (entry.Name.isEmpty() || profileFile.isEmpty())
            continue;
        try {
            const TUseIni profile(profileFile);
            if (!profile.ReadSections().isEmpty()) // a profile that is gone has nothing to write
                WriteConfFile(profile, false, store);
        } catch (const EFileError&) {
            failed.append(entry.Name);
        }
    }
    return failed;
}
