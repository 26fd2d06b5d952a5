#pragma once

#include <QStyledItemDelegate>

class TCoverLoader;

// A tile of the grid of games: the game's cover fitted into a square of the tile size, its
// proportions kept, and the name under it on up to two lines.
class TCoverDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TCoverDelegate(TCoverLoader* loader, QObject* parent);

    void SetTileSize(int size) { m_size = size; }
    int TileSize() const { return m_size; }
    // The square the cover is drawn in, inside a cell at `cell`.
    QRect PictureRect(const QRect& cell) const;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QRectF tileRect(const QRect& square) const;

    TCoverLoader* m_loader;
    int m_size = 160;
};
