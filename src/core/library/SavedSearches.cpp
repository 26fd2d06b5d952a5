/*
 * Keeps searches as a list in one store file, each change holding the store lock from before its
 * read until after its write, so that it builds on the list as last written.
 */
#include "core/library/SavedSearches.h"

#include "core/library/Categories.h"
#include "core/settings/Store.h"
#include "core/settings/StoreLock.h"

QString SavedSearchesFile(const TStore& store) { return store.ProgramDir + QStringLiteral("Searches.dat"); }

QStringList ReadSavedSearches(const TStore& store) {
    QStringList searches = ReadCategoryValues(SavedSearchesFile(store));
    SortCategoryValues(searches);
    return searches;
}

void SaveSearch(const TStore& store, const QString& search) {
    const TStoreLock lock(store);
    QStringList searches = ReadSavedSearches(store);
    const QString kept = search.trimmed();
    // Trimmed first, " doom " equals a kept "doom" and is dropped; "Doom" differs and is added.
    if (kept.isEmpty() || searches.contains(kept))
        return;
    searches << kept;
    WriteCategoryValues(SavedSearchesFile(store), searches);
}

void RemoveSavedSearch(const TStore& store, const QString& search) {
    const TStoreLock lock(store);
    QStringList searches = ReadSavedSearches(store);
    searches.removeAll(search);
    WriteCategoryValues(SavedSearchesFile(store), searches);
}
