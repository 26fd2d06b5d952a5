#include "gui/library/CoverDelegate.h"

#include "gui/common/Icons.h"
#include "gui/library/CoverLoader.h"
#include "gui/library/GameListModel.h"

#include <QPainter>
#include <QTextLayout>

namespace {

constexpr int kPadding = 6;
constexpr int kTextLines = 2;

// Up to `lines` lines of `text` wrapped at `width`, the last one cut with an ellipsis.
QStringList wrapped(const QString& text, const QFont& font, int width, int lines) {
    const QFontMetrics metrics(font);
    QStringList out;
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (int n = 0; n < lines; ++n) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const QString part = text.mid(line.textStart(), line.textLength());
        const bool last = n == lines - 1;
        out << (last ? metrics.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width)
                     : part.trimmed());
    }
    layout.endLayout();
    return out;
}

} // namespace

TCoverDelegate::TCoverDelegate(TCoverLoader* loader, QObject* parent) : QStyledItemDelegate(parent), m_loader(loader) {}

QRect TCoverDelegate::PictureRect(const QRect& cell) const {
    return QRect(cell.left() + (cell.width() - m_size) / 2, cell.top() + kPadding, m_size, m_size);
}

QSize TCoverDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // One size for every tile keeps a list of thousands quick to lay out.
    const int lineHeight = QFontMetrics(option.font).lineSpacing();
    return QSize(m_size + 2 * kPadding, m_size + 2 * kPadding + 4 + kTextLines * lineHeight);
}

void TCoverDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // The whole tile shows the selection (and, lighter, the tile under the mouse), as the desktop's
    // file managers show theirs.
    const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    QColor mark = option.palette.color(group, QPalette::Highlight);
    if (!(option.state & QStyle::State_Selected))
        mark.setAlphaF(option.state & QStyle::State_MouseOver ? 0.18 : 0.0);
    if (mark.alpha() > 0) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(mark);
        painter->drawRoundedRect(QRectF(option.rect).adjusted(1, 1, -1, -1), 6, 6);
        painter->restore();
    }

    const auto* model = qobject_cast<const TGameListModel*>(index.model());
    const TGameRow& row = model->Row(index.row());
    const QRect square = PictureRect(option.rect);
    const qreal ratio = painter->device()->devicePixelRatioF();
    TCoverLoader::TCover cover;
    const auto state = m_loader->Cover(row.Data.ProfFile, row.IconFile, qRound(m_size * ratio), &cover);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (!cover.Picture.isNull() && !cover.IsIcon) {
        QSizeF shown = QSizeF(cover.Picture.size()) / ratio;
        shown.scale(QSizeF(square.size()), Qt::KeepAspectRatio);
        const QRectF target(square.left() + (square.width() - shown.width()) / 2,
                            square.top() + (square.height() - shown.height()) / 2, shown.width(), shown.height());
        painter->drawImage(target, cover.Picture);
    } else if (!cover.Picture.isNull() || state == TCoverLoader::TState::NoPicture) {
        // The game's own tile; its icon, when it has one, enlarged by whole steps so it stays sharp.
        const QRectF tile = QRectF(square).adjusted(square.width() * 0.08, 0, -square.width() * 0.08, 0);
        if (cover.Picture.isNull()) {
            Icons::PaintGameTile(*painter, tile, row.Caption);
        } else {
            painter->setPen(Qt::NoPen);
            painter->setBrush(Icons::GameTileColor(row.Caption));
            painter->setRenderHint(QPainter::Antialiasing);
            painter->drawRoundedRect(tile, tile.width() * 0.06, tile.width() * 0.06);
            const QSizeF icon = QSizeF(cover.Picture.size()) / ratio;
            const int times = qMax(1, static_cast<int>(tile.width() * 0.6 / qMax<qreal>(1.0, icon.width())));
            const QSizeF shown = icon * times;
            painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter->drawImage(QRectF(tile.center() - QPointF(shown.width() / 2, shown.height() / 2), shown),
                               cover.Picture);
        }
    } else {
        // Still being read: a quiet placeholder, no flash of a tile the picture then replaces.
        painter->setPen(Qt::NoPen);
        painter->setBrush(option.palette.color(QPalette::Midlight));
        painter->drawRoundedRect(QRectF(square).adjusted(square.width() * 0.08, 0, -square.width() * 0.08, 0), 6, 6);
    }
    painter->restore();

    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    const QFontMetrics metrics(item.font);
    const int width = option.rect.width() - 2 * kPadding;
    int top = square.bottom() + 1 + 4;
    for (const QString& line : wrapped(row.Caption, item.font, width, kTextLines)) {
        painter->drawText(QRect(option.rect.left() + kPadding, top, width, metrics.lineSpacing()),
                          Qt::AlignHCenter | Qt::AlignVCenter, line);
        top += metrics.lineSpacing();
    }
    painter->restore();
}
