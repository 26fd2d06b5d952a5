#include "core/library/GameList.h"

#include "core/library/Categories.h"
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"

#include <algorithm>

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
        std::vector<TIniPicker::TKey> keys;
        for (const TCategory& category : Categories())
            keys.push_back({OptionRow(category.box).Section(), OptionRow(category.box).Key()});
        keys.push_back({QStringLiteral("Extra"), QStringLiteral("Setup")});
        return keys;
    }

    TIniPicker m_picker;
};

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
    TProfileColumns columns;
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
        columns.Read(record.Data, record.SetupText);
        if (passes(record.Data, kind, value))
            records.push_back(std::move(record));
    }
    return records;
}
