#include "gui/library/CoverDelegate.h"

#include "gui/library/CoverLoader.h"
#include "gui/library/GameListModel.h"

#include <QPainter>
#include <QTextLayout>

namespace {

constexpr int kPadding = 6;
constexpr int kCaptionGap = 4; // between the picture and the name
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

// A tile's place in the square: as high, a little narrower.
QRectF TCoverDelegate::tileRect(const QRect& square) const {
    const QSizeF size = QSizeF(TCoverLoader::TileSize(square.height())) * square.width() / square.height();
    return QRectF(square.left() + (square.width() - size.width()) / 2, square.top(), size.width(), size.height());
}

QRect TCoverDelegate::PictureRect(const QRect& cell) const {
    return QRect(cell.left() + (cell.width() - m_size) / 2, cell.top() + kPadding, m_size, m_size);
}

QSize TCoverDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    // One size for every tile keeps a list of thousands quick to lay out.
    const int lineHeight = QFontMetrics(option.font).lineSpacing();
    return QSize(m_size + 2 * kPadding, m_size + 2 * kPadding + kCaptionGap + kTextLines * lineHeight);
}

void TCoverDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Only the name's font is asked of the model: its icon is never drawn here, and making one costs.
    QFont font = option.font;
    if (const QVariant bold = index.data(Qt::FontRole); bold.isValid())
        font = bold.value<QFont>().resolve(font);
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
    m_loader->Cover(TCoverLoader::TGame::Of(row), qRound(m_size * ratio), &cover);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (cover.Picture.isNull()) {
        // Still being read: a quiet placeholder, no flash of a tile the picture then replaces.
        painter->setPen(Qt::NoPen);
        painter->setBrush(option.palette.color(QPalette::Midlight));
        painter->drawRoundedRect(tileRect(square), 6, 6);
    } else if (cover.Kind == TCoverLoader::TKind::Picture) {
        QSizeF shown = QSizeF(cover.Picture.size()) / ratio;
        shown.scale(QSizeF(square.size()), Qt::KeepAspectRatio);
        painter->drawImage(QRectF(square.left() + (square.width() - shown.width()) / 2,
                                  square.top() + (square.height() - shown.height()) / 2, shown.width(), shown.height()),
                           cover.Picture);
    } else {
        painter->drawImage(tileRect(square), cover.Picture);
    }
    painter->restore();

    const bool selected = option.state & QStyle::State_Selected;
    painter->save();
    painter->setFont(font);
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    const QFontMetrics metrics(font);
    const int width = option.rect.width() - 2 * kPadding;
    int top = square.bottom() + 1 + kCaptionGap;
    // The name as the list shows it: its first line, of a length a person reads.
    for (const QString& line : wrapped(index.data(Qt::DisplayRole).toString(), font, width, kTextLines)) {
        painter->drawText(QRect(option.rect.left() + kPadding, top, width, metrics.lineSpacing()),
                          Qt::AlignHCenter | Qt::AlignVCenter, line);
        top += metrics.lineSpacing();
    }
    painter->restore();
}
