#pragma once

#include "core/library/GameList.h"
#include "core/settings/IniFile.h"
#include "core/settings/OptionRows.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct TStore;

// The four categories of descriptive values, one row each; everything about a category hangs off
// its row. Its name is the key its box stores under [ExtraInfo]; it is also the fixed name of its
// filter-tree node, game-list column and Send To menu, which show it as their caption.
struct TCategory {
    TFilterKind kind;
    TOptionId box;             // the profile editor's box
    QString TItemData::*value; // a game-list row's value
    const char* fileName;      // the list of known values in the store
    const char* widthKey;      // settings key of the game-list column's width
    int designWidth;           // the column's width before a stored one is applied
    const char* exportLabel;   // its line in the exported game list, padded to 19 characters
    const char* subFolderItem; // its entry of the shortcut dialog's "Add Sub." menu

    QString Name() const;       // "Genre", ...
    QString NodeLabel() const;  // the main window's hidden label whose caption names the tree node
    QString SendToMenu() const; // the name of its Send To sub-menu
};

// In the order of the game-list columns, the tree's nodes and the Send To menus.
const std::vector<TCategory>& Categories();
// Where a profile keeps each category's value, in the categories' order.
std::vector<TIniPicker::TKey> CategoryKeys();
// The category of that fixed name, or of that filter kind; nullptr when there is none.
const TCategory* CategoryNamed(const QString& name);
const TCategory* CategoryOfKind(TFilterKind kind);
// Gives the profile file the category's value, saved at once.
void WriteCategoryValue(const QString& profileFile, const TCategory& category, const QString& value);
// The full path of a category's file.
QString CategoryFile(const TStore& store, const TCategory& category);

// The lines of a category file, unchanged and in file order; none when it does not exist.
QStringList ReadCategoryValues(const QString& file);
// Sorts the values without regard to case and writes them over the file.
void WriteCategoryValues(const QString& file, QStringList values);
// Changes the lines of the store's category file `file` as `change` says, then writes them sorted:
// read, changed and written under the store's lock, so values another Vortan added meanwhile stay.
void ChangeCategoryValues(const TStore& store, const QString& file, const std::function<void(QStringList&)>& change);
// Sorts values without regard to case.
void SortCategoryValues(QStringList& values);
