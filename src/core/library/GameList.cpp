#include "core/library/GameList.h"

#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"

#include <algorithm>

namespace {

const QString kExtraInfo = QStringLiteral("ExtraInfo");

bool passes(const TItemData& data, TFilterKind kind, const QString& value) {
    switch (kind) {
    case fkAll:
        return true;
    case fkFavorites:
        return data.Favorite;
    case fkGenre:
        return data.Genre == value;
    case fkDeveloper:
        return data.Developer == value;
    case fkPublisher:
        return data.Publisher == value;
    case fkYear:
        return data.Year == value;
    }
    return false;
}

// The profile's descriptive values; a profile file that cannot be read shows none.
void readProfile(TItemData& data, QString& setupText) {
    setupText = QStringLiteral("No");
    if (data.ProfFile.isEmpty())
        return;
    try {
        const TUseIni profile(data.ProfFile);
        data.Genre = profile.ReadString(kExtraInfo, QStringLiteral("Genre"), QString());
        data.Publisher = profile.ReadString(kExtraInfo, QStringLiteral("Publisher"), QString());
        data.Developer = profile.ReadString(kExtraInfo, QStringLiteral("Developer"), QString());
        data.Year = profile.ReadString(kExtraInfo, QStringLiteral("Year"), QString());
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
        readProfile(record.Data, record.SetupText);
        if (passes(record.Data, kind, value))
            records.push_back(std::move(record));
    }
    return records;
}
