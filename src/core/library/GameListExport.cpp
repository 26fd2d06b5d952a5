/*
 * Builds the catalogue in one pass over the sorted index: a single picker reads the same keys from
 * each profile file, and its values meet their labels by position alone. The key order in
 * exportedKeys and the order GameListText uses must therefore change together.
 */
#include "core/library/GameListExport.h"
#include "core/settings/NameOrder.h"

#include "core/library/Categories.h"
#include "core/library/GameList.h"
#include "core/profiles/ProfileIndex.h"
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "core/settings/TextTools.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

void addLine(QByteArray& text, const QString& line) { text += line.toUtf8() + "\r\n"; }

// Each category's value, then the notes.
std::vector<TIniPicker::TKey> exportedKeys() {
    std::vector<TIniPicker::TKey> keys = CategoryKeys();
    keys.push_back({OptionRow(TOptionId::mNotes).Section(), OptionRow(TOptionId::mNotes).Key()});
    return keys;
}

} // namespace

TGameListText GameListText(const TStore& store) {
    TGameListText result;
    std::vector<TIndexEntry> entries = TProfileIndex(store).Entries();
    // Set before entries without a profile file are skipped, so it can be true while Text stays
    // empty.
    result.HasSections = !entries.empty();
    SortByName(entries, [](const TIndexEntry& entry) { return entry.Name; });
    TIniPicker picker(exportedKeys());
    for (const TIndexEntry& entry : entries) {
        const QString& profileFile = entry.Files.ProfFile;
        if (profileFile.isEmpty())
            continue;
        // One empty value per category plus the notes: when Read throws, nothing is assigned and
        // the indexing below stays in range.
        std::vector<QString> values(Categories().size() + 1);
        try {
            values = picker.Read(profileFile);
        } catch (const EFileError&) {
            // listed with empty values, like a missing profile
        }
        addLine(result.Text, entry.Name);
        size_t column = 0;
        for (const TCategory& category : Categories())
            addLine(result.Text, QString::fromLatin1(category.exportLabel) + values[column++]);
        addLine(result.Text, QStringLiteral("Notes:"));
        // "\r\n" comes first so that it counts as one break: "a\r\nb" gives two lines, not three.
        static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
        for (const QString& line : DecodeLineBreaks(values[column]).split(lineEnd))
            addLine(result.Text, line);
        addLine(result.Text, QStringLiteral(" "));
    }
    return result;
}

QString GameListFileName(const QString& chosen) {
    // "games.TXT" stays as it is, "games" becomes "games.txt".
    return chosen.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".txt");
}
