#pragma once

#include <QAbstractTableModel>
#include <QIcon>
#include <QStackedWidget>

#include "LangFile.h"
#include <vector>

class QItemSelectionModel;
class QListView;
class QTreeView;

// The data of one game-list row.
struct TItemData {
    QString ProfFile;
    QString ConfFile;
    bool Favorite = false;
    QString Genre;
    QString Publisher;
    QString Developer;
    QString Year;
};

struct TGameRow {
    QString Caption; // the profile's name
    QString SetupText; // "Yes" or "No"
    TItemData Data;
    int ImageIndex = 0;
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
    QStringList ColumnCaptions() const override { return m_model->ColumnCaptions(); }

signals:
    void selectionChanged();

private:
    TGameListModel* m_model;
    QTreeView* m_details;
    QListView* m_icons;
};
