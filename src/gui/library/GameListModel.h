#pragma once

#include "core/library/GameList.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <vector>

struct TCategory;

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
    // The name and setup columns, then one column per category.
    enum TColumn { colGames, colSetup, colFirstCategory };
    static int ColumnCount();
    static int ColumnOf(const TCategory& category);
    // The width a column has before a stored one is applied.
    static int DesignWidth(int column);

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
    // Removes the rows (indexes as they are now) at once.
    void RemoveRows(const QList<int>& rows);
    void SetFavorite(int row, bool favorite);
    const QList<QIcon>& Icons() const { return m_icons; }
    QStringList ColumnCaptions() const;

private:
    std::vector<TGameRow> m_rows;
    QList<QIcon> m_icons;
};
