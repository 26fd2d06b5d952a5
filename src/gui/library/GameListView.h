#pragma once

#include <functional>

#include "core/library/GameList.h"
#include "gui/common/LangFileWriter.h"
#include "gui/library/GameListModel.h"

#include <QStackedWidget>

class QAbstractItemView;
class TCoverDelegate;
class TCoverLoader;
class QItemSelectionModel;
class QListView;
class QTreeView;

// `lvGames`: the details view and the grid of covers of one model, one of them shown at a time,
// sharing one selection. Columns of width 0 are hidden.
class TGameListView : public QStackedWidget, public TColumnCaptions {
    Q_OBJECT
public:
    enum class TViewStyle { Details, Icons };

    // The covers come from the games of `store`, their thumbnails kept in `thumbnailsFolder`.
    TGameListView(const TStore& store, const QString& thumbnailsFolder, QWidget* parent = nullptr);

    TGameListModel* Model() const { return m_model; }
    QTreeView* DetailsView() const { return m_details; }
    QListView* IconView() const { return m_icons; }
    TCoverLoader* Covers() const { return m_covers; }
    // The size of the covers in the grid (kTileSizes), and a step bigger or smaller.
    int TileSize() const;
    void SetTileSize(int size);
    void GrowTiles(int steps);
    QItemSelectionModel* Selection() const;
    // What the fills of this list read, for the next fill.
    TListReadCache& ReadCache() { return m_readCache; }

    TViewStyle ViewStyle() const;
    void SetViewStyle(TViewStyle style);

    int ColumnWidth(int column) const;
    void SetColumnWidth(int column, int width);
    // Widens the columns whose values are cut, each up to its widest value, while the list has
    // room to spare beside the name, which then fills the rest of the width; an empty list gets no
    // sideways scroll bar, having nothing to scroll to.
    void UseRoom();

    int SelectedCount() const;
    // The selected rows in list order.
    QList<int> SelectedRows() const;
    // Selects only `row` and makes it the current one; -1 selects nothing.
    void SelectOnly(int row);
    // Shows the games the search finds; the selected game stays selected when it is among them,
    // else the first one found is.
    void SetSearch(const QString& text);
    // Orders the games by a play column (the most first) or by name (nullptr), the selected game
    // staying selected; the details view's header shows the order.
    void SortBy(const TPlayColumn* column);
    // The view that is shown (details or icons).
    QAbstractItemView* ShownView() const;
    QStringList ColumnCaptions() const override { return m_model->ColumnCaptions(); }

    // Called with the files and folders of this computer dropped onto the list.
    std::function<void(const QStringList&)> PathsDropped;
    // Called with a picture dropped onto a game's tile in the grid: the game's cover.
    std::function<void(int row, const QString& picture)> CoverDropped;

signals:
    void selectionChanged();
    // The user clicked the header of the name or a play column: the games are to be ordered by it.
    void sortRequested(const TPlayColumn* column);
    void tileSizeChanged(int size);

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Drops of files and folders onto either view.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Does `change` to the rows, then selects the game selected before when it is shown, else the first.
    void keepingSelection(const std::function<void()>& change);
    // The tile of the grid a drop at `at` would land on, when it carries one picture; -1 otherwise.
    int coverDropRow(const QPoint& at, const QStringList& paths) const;
    // Asks for the covers of the page below the one shown, so they are there when it is scrolled to.
    void prefetchCovers();
    // The width of the shown columns other than the name.
    int othersWidth() const;
    // Gives the name column the width the others leave of the view, at least kLeastNameWidth.
    void fitNameColumn();
    static constexpr int kLeastNameWidth = 200;

    TGameListModel* m_model;
    QTreeView* m_details;
    QListView* m_icons;
    TCoverLoader* m_covers;
    TCoverDelegate* m_coverTiles;
    TListReadCache m_readCache;
};

// Rebuilds the rows of the list from the store's profile index for the filter, with the profiles' icons;
// `selectName` is selected and shown, or else the row selected before (the first, by caption), when
// it is listed.
void FillGameList(TGameListView* view, const TStore& store, TFilterKind kind, const QString& value,
                  const QString& selectName = QString());
