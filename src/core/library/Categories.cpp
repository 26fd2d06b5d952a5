/*
 * Holds the one table of categories and derives the rest from it. A category's name is not in the
 * table but is the key of its box's option row, so the profile key, the tree node's label, the
 * Send To menu and the lookup by name agree. The lists of known values are plain text files
 * handled as whole lists: read, changed, sorted, written back. Only ChangeCategoryValues takes the
 * store's lock; WriteCategoryValues by itself replaces whatever the file holds by then.
 */
#include "core/library/Categories.h"
#include "core/settings/NameOrder.h"

#include "core/settings/FileTools.h"
#include "core/settings/IniFile.h"
#include "core/settings/Store.h"
#include "core/settings/StoreLock.h"

#include <algorithm>

const std::vector<TCategory>& Categories() {
    // Built at the first call and kept until the program ends, so the pointers CategoryNamed and
    // CategoryOfKind return into it stay valid.
    static const std::vector<TCategory> categories = {
        {fkGenre, TOptionId::cbGenre, &TItemData::Genre, "Genres.dat", "ColGenre", 60,
         "Genre            : ", "Add Genre"},
        {fkDeveloper, TOptionId::cbDev, &TItemData::Developer, "Developers.dat", "ColDev", 70,
         "Developer        : ", "Add Developer"},
        {fkPublisher, TOptionId::cbPub, &TItemData::Publisher, "Publisher.dat", "ColPub", 70,
         "Pub              : ", "Add Publisher"},
        {fkYear, TOptionId::cbYear, &TItemData::Year, "Years.dat", "ColYear", 60,
         "Publication Year : ", "Add Publication Year"},
    };
    return categories;
}

QString TCategory::Name() const { return OptionRow(box).Key(); }

std::vector<TIniPicker::TKey> CategoryKeys() {
    std::vector<TIniPicker::TKey> keys;
    for (const TCategory& category : Categories())
        keys.push_back({OptionRow(category.box).Section(), OptionRow(category.box).Key()});
    return keys;
}

QString TCategory::NodeLabel() const { return QStringLiteral("Node") + Name(); }

QString TCategory::SendToMenu() const { return QStringLiteral("miSendTo") + Name(); }

const TCategory* CategoryNamed(const QString& name) {
    for (const TCategory& category : Categories())
        if (category.Name() == name)
            return &category;
    return nullptr;
}

const TCategory* CategoryOfKind(TFilterKind kind) {
    for (const TCategory& category : Categories())
        if (category.kind == kind)
            return &category;
    return nullptr;
}

void WriteCategoryValue(const QString& profileFile, const TCategory& category, const QString& value) {
    TUseIni(profileFile).WriteString(OptionRow(category.box).Section(), category.Name(), value);
}

QString CategoryFile(const TStore& store, const TCategory& category) {
    // Joined without a separator, so ProgramDir has to end with one.
    return store.ProgramDir + QString::fromLatin1(category.fileName);
}

QStringList ReadCategoryValues(const QString& file) {
    QStringList values;
    ReadTextLines(file, values);
    return values;
}

void SortCategoryValues(QStringList& values) { SortNames(values); }

// The list comes by value, so sorting it leaves the caller's order alone.
void WriteCategoryValues(const QString& file, QStringList values) {
    SortCategoryValues(values);
    WriteTextLines(file, values);
}

void ChangeCategoryValues(const TStore& store, const QString& file, const std::function<void(QStringList&)>& change) {
    // Held from before the read until after the write. The write comes last, so a `change` that
    // throws leaves the file as it was.
    const TStoreLock lock(store);
    QStringList lines = ReadCategoryValues(file);
    change(lines);
    WriteCategoryValues(file, lines);
}
