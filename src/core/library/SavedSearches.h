#pragma once

#include <QString>
#include <QStringList>

struct TStore;

// The searches the user kept as filters of the tree ("Save as Filter"): one per line of
// "Searches.dat" in the store, kept as the category files are (sorted, without blank lines).

QString SavedSearchesFile(const TStore& store);
QStringList ReadSavedSearches(const TStore& store);
// Keeps the search (its words as typed, blanks at its ends left out) once.
void SaveSearch(const TStore& store, const QString& search);
void RemoveSavedSearch(const TStore& store, const QString& search);
