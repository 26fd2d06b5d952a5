#pragma once

#include "core/library/GameList.h"
#include "core/settings/Store.h"

#include <QObject>
#include <functional>

class QMenu;
struct TCategory;
class QTreeWidgetItem;
class TGameListView;

// The question before the profiles `names` are removed: the first few names and how many there are.
QString RemovalQuestion(const QStringList& names);

// The commands on the selected rows of the game list that need no editor: rename, remove, mark as
// favourite, open the game's folder, and giving profiles a category value (Send To, drag and drop).
class TProfileCommands : public QObject {
    Q_OBJECT
public:
    // Works on the store's index and category files; `refresh` fills the game list again with its
    // current filter.
    TProfileCommands(const TStore& store, TGameListView* games, std::function<void()> refresh, QObject* parent);

    // The first selected game; empty when none is.
    TGameEntry SelectedGame() const;
    // Every selected game, in list order.
    QList<TGameEntry> SelectedGames() const;

    void aRenameProfileExecute();
    void aRemoveProfileExecute();
    void aMarkAsFavExecute();
    void aExploreGameFolderExecute();
    // Lets the user choose the picture the grid shows for the selected game.
    void aSetCoverExecute();
    // Makes `picture` the cover of the game in `row` of the list.
    void UseAsCover(int row, const QString& picture);
    // Writes the catalogue of every profile into a text file the user names.
    void aExportGameListExecute();

    // Fills each Send To sub-menu with its category's values (a category without a file keeps its
    // sub-menu as it was).
    void FillSendToMenus(const QList<QMenu*>& menus);
    // Writes [ExtraInfo] key = value into every selected profile, then refreshes the list.
    void CategoryMenuClick(const QString& key, const QString& value);
    // Games dropped on a value node get its value; dropped on Favorites, the favourite mark.
    void DropOn(const QTreeWidgetItem* target);

private:
    void FillCategoryMenu(const QStringList& values, QMenu* menu, const QString& key);
    // Into the profile files of the rows that lie in the store; the others are named.
    void writeCategoryValue(const QList<int>& rows, const TCategory& category, const QString& value);
    void markFavorites(const QList<int>& rows, const std::function<bool(int)>& mark);

    TStore m_store;
    TGameListView* m_games;
    std::function<void()> m_refresh;
};
