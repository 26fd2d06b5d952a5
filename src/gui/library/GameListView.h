#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QStackedWidget>

#include "core/library/GameList.h"
#include "gui/common/LangFileWriter.h"
#include <vector>

class QAbstractItemView;
class QItemSelectionModel;
class QListView;
class QTreeView;

struct TGameRow {
    QString Caption;   // the profile's name
    QString SetupText; // "Yes" or "No"
    TItemData Data;
    int ImageIndex = 0; // in the model's icons; 0 is the program's own
};

// The rows of the game list and their icons; one model behind both views.
class TGameListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumn { colGames, colSetup, colGenre, colDeveloper, colPublisher, colYear, ColumnCount };

    explicit TGameListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Replaces every row and the icon list (image 0 is the program's icon).
    void SetRows(std::vector<TGameRow> rows, QList<QIcon> icons);
    const TGameRow& Row(int row) const { return m_rows[static_cast<size_t>(row)]; }
    // The first row with exactly this caption, or -1.
    int RowOf(const QString& caption) const;
    // Gives a row a new caption and moves it to its sorted place; returns its new position.
    int Rename(int row, const QString& caption);
    void RemoveRow(int row);
    void SetFavorite(int row, bool favorite);
    const QList<QIcon>& Icons() const { return m_icons; }
    QStringList ColumnCaptions() const;

private:
    std::vector<TGameRow> m_rows;
    QList<QIcon> m_icons;
};

// `lvGames`: the details view and the icon view of one model, one of them shown at a time, sharing
// one selection. Columns of width 0 are hidden.
class TGameListView : public QStackedWidget, public TColumnCaptions {
    Q_OBJECT
public:
    enum class TViewStyle { Details, Icons };

    explicit TGameListView(QWidget* parent = nullptr);

    TGameListModel* Model() const { return m_model; }
    QTreeView* DetailsView() const { return m_details; }
    QListView* IconView() const { return m_icons; }
    QItemSelectionModel* Selection() const;

    TViewStyle ViewStyle() const;
    void SetViewStyle(TViewStyle style);

    int ColumnWidth(int column) const;
    void SetColumnWidth(int column, int width);

    int SelectedCount() const;
    // The selected rows in list order.
    QList<int> SelectedRows() const;
    // Selects only `row` and makes it the current one; -1 selects nothing.
    void SelectOnly(int row);
    // The view that is shown (details or icons).
    QAbstractItemView* ShownView() const;
    QStringList ColumnCaptions() const override { return m_model->ColumnCaptions(); }

signals:
    void selectionChanged();

private:
    TGameListModel* m_model;
    QTreeView* m_details;
    QListView* m_icons;
};

// Rebuilds the rows of the list from the profile index `indexFile` for the filter, with the profiles' icons;
// the row selected before (the first, by caption) is selected again when it is still listed.
void FillGameList(TGameListView* view, const QString& indexFile, TFilterKind kind, const QString& value);
