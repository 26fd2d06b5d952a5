#pragma once

#include "core/library/GameList.h"

#include <QString>
#include <QStringList>
#include <vector>

struct TStore;

// The four categories of descriptive values, each with its file of known values in the store.
struct TCategory {
    TFilterKind kind;
    QString name;      // fixed name, also the key in [ExtraInfo]: "Genre", "Developer", ...
    QString fileName;  // "Genres.dat", ...
    QString nodeLabel; // the main window's hidden label whose caption names the category
};

const std::vector<TCategory>& Categories();
// The category of that fixed name, or nullptr.
const TCategory* CategoryNamed(const QString& name);
// The full path of a category's file.
QString CategoryFile(const TStore& store, const TCategory& category);

// The lines of a category file, unchanged and in file order; none when it does not exist.
QStringList ReadCategoryValues(const QString& file);
// Sorts the values without regard to case and writes them over the file.
void WriteCategoryValues(const QString& file, QStringList values);
// Sorts values without regard to case.
void SortCategoryValues(QStringList& values);
