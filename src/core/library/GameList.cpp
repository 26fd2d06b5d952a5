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

// Where the profile file keeps each category's value, looked up once per fill.
struct TCategoryKey {
    QString section;
    QString key;
    QString TItemData::*value;
};

std::vector<TCategoryKey> categoryKeys() {
    std::vector<TCategoryKey> keys;
    for (const TCategory& category : Categories())
        keys.push_back({OptionRow(category.box).Section(), OptionRow(category.box).Key(), category.value});
    return keys;
}

// The profile's descriptive values; a profile file that cannot be read shows none.
void readProfile(const std::vector<TCategoryKey>& keys, TItemData& data, QString& setupText) {
    setupText = QStringLiteral("No");
    if (data.ProfFile.isEmpty())
        return;
    try {
        const TUseIni profile(data.ProfFile);
        for (const TCategoryKey& key : keys)
            data.*key.value = profile.ReadString(key.section, key.key, QString());
        if (!profile.ReadString(QStringLiteral("Extra"), QStringLiteral("Setup"), QString()).isEmpty())
            setupText = QStringLiteral("Yes");
    } catch (const EFileError&) {
        // An unreadable profile is listed like a missing one.
    }
}

} // namespace

bool GameNameLess(const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

std::vector<TGameRecord> ReadGameList(const QString& indexFile, TFilterKind kind, const QString& value) {
    const TUseIni index(indexFile);
    QStringList names = index.ReadSections();
    std::sort(names.begin(), names.end(), GameNameLess);
    const std::vector<TCategoryKey> keys = categoryKeys();
    std::vector<TGameRecord> records;
    records.reserve(static_cast<size_t>(names.size()));
    for (const QString& name : std::as_const(names)) {
        if (name.isEmpty())
            continue; // a section without a name names no profile
        TGameRecord record;
        record.Caption = name;
        record.Data.ProfFile = index.ReadString(name, QStringLiteral("prof"), QString());
        record.Data.ConfFile = index.ReadString(name, QStringLiteral("conf"), QString());
        record.IconFile = index.ReadString(name, QStringLiteral("iconfile"), QString());
        record.Data.Favorite = index.ReadBool(name, QStringLiteral("fav"), false);
        readProfile(keys, record.Data, record.SetupText);
        if (passes(record.Data, kind, value))
            records.push_back(std::move(record));
    }
    return records;
}
