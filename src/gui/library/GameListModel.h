#pragma once

#include "core/library/GameList.h"
#include "core/library/GameSearch.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>

#include <vector>

struct TCategory;

using TGameRow = TGameRecord;

// The rows of the game list and their icons; one model behind both views. Of the rows of a fill it
// shows those the search lets through, by name or by a play column: row numbers are those of the
// rows shown.
class TGameListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The name and setup columns, then one column per category, then one per play column.
    enum TColumn { colGames, colSetup, colFirstCategory };
    static int ColumnCount();
    static int ColumnOf(const TCategory& category);
    static int ColumnOf(const TPlayColumn& column);
    // The play column shown in `column`, or nullptr.
    static const TPlayColumn* PlayColumnAt(int column);
    // The width a column has before a stored one is applied.
    static int DesignWidth(int column);

    explicit TGameListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Replaces every row (in caption order, with their searchable texts).
    void SetRows(std::vector<TGameRow> rows);
    // Shows the rows the search lets through, all of them for an empty one.
    void SetSearch(const QString& text);
    // Orders the rows by a play column (the most first), or by name (nullptr), as they are filled too.
    void SortBy(const TPlayColumn* column);
    const TPlayColumn* SortColumn() const { return m_sortBy; }
    const TGameRow& Row(int row) const { return m_all[m_shown[static_cast<size_t>(row)]]; }
    // Every row of the fill, also those the search hides.
    const std::vector<TGameRow>& FilledRows() const { return m_all; }
    // The first row shown with exactly this caption, or -1.
    int RowOf(const QString& caption) const;
    // Gives a row a new caption and moves it to its sorted place; returns its new position, or -1
    // when the search no longer shows it.
    int Rename(int row, const QString& caption);
    // Takes the rows (indexes as they are now) out of the list at once and hands them over.
    std::vector<TGameRow> TakeRows(const QList<int>& rows);
    void SetFavorite(int row, bool favorite);
    // The row's icon: its own when its file can be read as a picture, else the game's tile. Each
    // file is read once per fill, when a row naming it is first shown.
    QIcon Icon(int row) const;
    QStringList ColumnCaptions() const;

private:
    // Sets the rows shown from the search, between a model reset's two calls.
    void applySearch();
    // The order chosen: by the play column (the most first), then by name.
    bool before(const TGameRow& a, const TGameRow& b) const;
    // Puts every row in the order chosen, between a model reset's two calls.
    void sortRows();

    std::vector<TGameRow> m_all; // the fill's rows, in the order chosen
    const TPlayColumn* m_sortBy = nullptr;
    std::vector<size_t> m_shown; // the rows of m_all the search lets through, in order
    TGameSearch m_search;
    mutable QHash<QString, QIcon> m_iconOf; // by icon file (or "\n" and the name for a tile), as read so far
};
