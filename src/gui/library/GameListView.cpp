/*
 * Shows one game list model in two stacked views, a table and a grid of covers, which share the
 * table's selection model. An event filter on both viewports takes files dropped from outside and,
 * over the grid, the zooming wheel. Resetting the model clears the selection, so searching and
 * sorting go through keepingSelection, and FillGameList remembers a caption itself before it
 * replaces the rows. The name column gets the width the others leave, recomputed when the widget,
 * another column or the contents change.
 */
#include "gui/library/GameListView.h"

#include "core/settings/ProgramSettings.h"
#include "gui/common/WidgetTools.h"
#include "gui/library/CoverDelegate.h"
#include "gui/library/CoverLoader.h"
#include "gui/library/PictureReader.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QListView>
#include <QMimeData>
#include <QScrollBar>
#include <QShortcut>
#include <QTreeView>
#include <QUrl>

#include <algorithm>

// Members are initialised in the order of their declaration, so m_covers and m_icons must be
// declared ahead of m_coverTiles, which is built from both.
TGameListView::TGameListView(const TStore& store, const QString& thumbnailsFolder, QWidget* parent)
    : QStackedWidget(parent), m_model(new TGameListModel(this)), m_details(new QTreeView(this)),
      m_icons(new QListView(this)), m_covers(new TCoverLoader(store, thumbnailsFolder, this)),
      m_coverTiles(new TCoverDelegate(m_covers, m_icons)) {
    setObjectName(QStringLiteral("lvGames"));

    m_details->setModel(m_model);
    for (QWidget* view : {static_cast<QWidget*>(m_details), static_cast<QWidget*>(m_icons)}) {
        KeepSelectionVisible(view);
        ShowFocus(view);
    }
    m_details->setRootIsDecorated(false);
    m_details->setUniformRowHeights(true);
    m_details->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_details->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_details->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_details->setDragEnabled(true);
    // The name and the play columns order the games when clicked; the others do nothing.
    m_details->header()->setSectionsClickable(true);
    connect(m_details->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // For the name column PlayColumnAt gives nullptr, which is the request to order by name.
        if (column == TGameListModel::colGames || TGameListModel::PlayColumnAt(column))
            emit sortRequested(TGameListModel::PlayColumnAt(column));
    });
    m_details->header()->setStretchLastSection(false);
    // Done before sectionResized is connected, so the starting widths do not set off fitNameColumn
    // one by one.
    for (int column = 0; column < TGameListModel::ColumnCount(); ++column)
        m_details->header()->resizeSection(column, TGameListModel::DesignWidth(column));
    // The name takes what the other columns leave, also after one of them is dragged wider.
    connect(m_details->header(), &QHeaderView::sectionResized, this, [this](int column) {
        // fitNameColumn resizes the name column itself; reacting to that as well would make it
        // call itself.
        if (column != TGameListModel::colGames)
            fitNameColumn();
    });

    m_icons->setModel(m_model);
    // Must follow setModel on both views, because setModel gives a view a new selection model of
    // its own and would undo the sharing.
    m_icons->setSelectionModel(m_details->selectionModel());
    m_icons->setViewMode(QListView::IconMode);
    m_icons->setResizeMode(QListView::Adjust);
    m_icons->setMovement(QListView::Static);
    m_icons->setUniformItemSizes(true);
    m_icons->setItemDelegate(m_coverTiles);
    m_icons->viewport()->setAttribute(Qt::WA_Hover); // the tile under the mouse shows it
    m_icons->setSpacing(4);
    m_icons->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The whole viewport is marked for repainting, whichever cover arrived; Qt merges several such
    // requests into one paint.
    connect(m_covers, &TCoverLoader::coverReady, m_icons->viewport(), qOverload<>(&QWidget::update));
    connect(m_icons->verticalScrollBar(), &QScrollBar::valueChanged, this, &TGameListView::prefetchCovers);
    // Bigger and smaller covers, as in the desktop's image viewers.
    const auto zoomKeys = {std::pair{QKeySequence(QKeySequence::ZoomIn), 1},
                           std::pair{QKeySequence(QKeySequence::ZoomOut), -1},
                           std::pair{QKeySequence(Qt::CTRL | Qt::Key_Equal), 1}};
    for (const auto& [keys, steps] : zoomKeys) {
        // The context limits the keys to the time the cover grid or a child of it has the focus.
        auto* zoom = new QShortcut(keys, m_icons, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        // C++17 does not let a lambda capture a structured binding by name, so the value is copied
        // into a capture of its own.
        connect(zoom, &QShortcut::activated, this, [this, steps = steps] { GrowTiles(steps); });
    }
    m_icons->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The views share one selection of whole rows: an icon stands for its game's row, and the
    // commands count selected rows.
    m_icons->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_icons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_icons->setDragEnabled(true);

    addWidget(m_details);
    addWidget(m_icons);
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(m_details), static_cast<QAbstractItemView*>(m_icons)}) {
        view->viewport()->setAcceptDrops(true);
        // Wheel and drag events are delivered to the viewport and not to the view around it, so
        // the filter has to sit there.
        view->viewport()->installEventFilter(this);
    }
    connect(Selection(), &QItemSelectionModel::selectionChanged, this, &TGameListView::selectionChanged);
    // With nothing selected there is no current row either: its focus frame would look like a row
    // being edited. A click into the empty part of the list ends there too.
    connect(Selection(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Clearing the current index changes no selection, so this handler is not set off again.
        if (!Selection()->hasSelection() && Selection()->currentIndex().isValid())
            Selection()->clearCurrentIndex();
    });
    // A selection model cleared by a model reset does not emit selectionChanged, so listeners are
    // told of it from here.
    connect(m_model, &QAbstractItemModel::modelReset, this, &TGameListView::selectionChanged);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &TGameListView::selectionChanged);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &TGameListView::selectionChanged);
}

namespace {

// The paths of this computer a drag carries; none for anything else (the list's own games).
QStringList localPaths(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    return paths;
}

} // namespace

bool TGameListView::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // Without Ctrl, or over the table, the wheel goes on to the view and scrolls.
        if (watched != m_icons->viewport() || !(wheel->modifiers() & Qt::ControlModifier))
            break;
        // A sideways movement has a vertical delta of 0 and changes nothing. Each event counts as
        // one step, however large its delta; it is consumed either way, so the grid does not
        // scroll while zooming.
        if (const int delta = wheel->angleDelta().y(); delta != 0)
            GrowTiles(delta > 0 ? 1 : -1);
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both events.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (localPaths(drag->mimeData()).isEmpty())
            break;
        // Copying is answered whatever the source proposed, so that it does not take the drop for
        // a move and remove its files.
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // Paths and target row are worked out while the event still exists, and the queued calls
        // carry copies. A single picture on a tile goes to CoverDropped; everything else,
        // including a picture on an empty spot or over the table, goes to PathsDropped.
        const QStringList paths = localPaths(drop->mimeData());
        if (paths.isEmpty())
            break;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // After the drop has ended, so the source is not held by what follows.
        if (const int row = watched == m_icons->viewport() ? coverDropRow(drop->position().toPoint(), paths) : -1;
            row >= 0 && CoverDropped)
            QMetaObject::invokeMethod(
                this, [this, row, picture = paths.first()] { CoverDropped(row, picture); }, Qt::QueuedConnection);
        else if (PathsDropped)
            QMetaObject::invokeMethod(
                this, [this, paths] { PathsDropped(paths); }, Qt::QueuedConnection);
        return true;
    }
    default:
        break;
    }
    return QStackedWidget::eventFilter(watched, event);
}

// Gives the row of the tile under a single dropped picture file. Several paths, a folder, another
// suffix or a spot between tiles give -1. The point is in viewport coordinates, as indexAt
// expects.
int TGameListView::coverDropRow(const QPoint& at, const QStringList& paths) const {
    if (paths.size() != 1 || !QFileInfo(paths.first()).isFile() ||
        !TPictureReader::Suffixes().contains(QFileInfo(paths.first()).suffix().toLower()))
        return -1;
    const QModelIndex index = m_icons->indexAt(at);
    return index.isValid() ? index.row() : -1;
}

int TGameListView::TileSize() const { return m_coverTiles->TileSize(); }

void TGameListView::SetTileSize(int size) {
    // Limited before the comparison, so a further step at the largest or smallest size ends below
    // without a new layout or signal.
    size = qBound(kTileSizes.Least, size, kTileSizes.Most);
    if (size == m_coverTiles->TileSize())
        return;
    m_coverTiles->SetTileSize(size);
    // The delegate's size hint has changed, and the view goes on using its old item positions
    // until it is laid out again.
    m_icons->doItemsLayout();
    m_icons->viewport()->update();
    emit tileSizeChanged(size);
}

void TGameListView::GrowTiles(int steps) { SetTileSize(TileSize() + steps * kTileSizes.Step); }

// Requests the covers of the page after the visible one, so that they can be ready when the user
// scrolls on.
void TGameListView::prefetchCovers() {
    const int count = m_model->rowCount();
    // Finds the first visible tile by a point just inside the top left spacing. When scrolling has
    // brought a gap there, no tile is found and this call does nothing.
    const QModelIndex first = m_icons->indexAt(QPoint(m_icons->spacing() + 1, m_icons->spacing() + 1));
    if (count == 0 || !first.isValid() || ViewStyle() != TViewStyle::Icons)
        return;
    // A cell is the tile plus the spacing on both sides, so a spacing of 4 adds 8 each way.
    const QSize cell = m_coverTiles->sizeHint(QStyleOptionViewItem(), first) + QSize(2, 2) * m_icons->spacing();
    const int columns = qMax(1, m_icons->viewport()->width() / qMax(1, cell.width()));
    // Two extra rows allow for tiles cut off at the top and bottom. A viewport of 800 by 600 with
    // cells of 200 by 250 has 4 columns and 2 + 2 rows, a page of 16; with row 8 first, rows 24 to
    // 39 are requested.
    const int page = columns * (m_icons->viewport()->height() / qMax(1, cell.height()) + 2);
    // Covers are requested in device pixels: a tile of 100 on a screen scaled by 1.5 needs 150.
    const int pixels = qRound(TileSize() * m_icons->devicePixelRatioF());
    for (int row = first.row() + page; row < qMin(count, first.row() + 2 * page); ++row)
        m_covers->Prefetch(TCoverLoader::TGame::Of(m_model->Row(row)), pixels);
}

QItemSelectionModel* TGameListView::Selection() const { return m_details->selectionModel(); }

TGameListView::TViewStyle TGameListView::ViewStyle() const {
    return currentWidget() == m_icons ? TViewStyle::Icons : TViewStyle::Details;
}

void TGameListView::SetViewStyle(TViewStyle style) {
    m_details->setIconSize(QSize(16, 16));
    setCurrentWidget(style == TViewStyle::Icons ? static_cast<QWidget*>(m_icons) : m_details);
}

// A hidden column reports 0, and SetColumnWidth hides a column given 0, so widths read here can be
// handed back later with hidden columns staying hidden.
int TGameListView::ColumnWidth(int column) const {
    const QHeaderView* header = m_details->header();
    return header->isSectionHidden(column) ? 0 : header->sectionSize(column);
}

void TGameListView::SetColumnWidth(int column, int width) {
    QHeaderView* header = m_details->header();
    header->setSectionHidden(column, width <= 0);
    if (width > 0)
        header->resizeSection(column, width);
}

int TGameListView::othersWidth() const {
    const QHeaderView* header = m_details->header();
    int width = 0;
    for (int column = 0; column < TGameListModel::ColumnCount(); ++column)
        if (column != TGameListModel::colGames && !header->isSectionHidden(column))
            width += header->sectionSize(column);
    return width;
}

void TGameListView::fitNameColumn() {
    QHeaderView* header = m_details->header();
    // With a viewport of 800 and 450 for the others the name gets 350. When less than the least
    // width is left it keeps that least width, and the table scrolls sideways.
    const int name = qMax(kLeastNameWidth, m_details->viewport()->width() - othersWidth());
    if (header->sectionSize(TGameListModel::colGames) != name)
        header->resizeSection(TGameListModel::colGames, name);
}

// Widens columns that are too narrow for their contents, from left to right, while room remains
// beyond the name's least width. Columns other than the name never shrink here.
void TGameListView::UseRoom() {
    QHeaderView* header = m_details->header();
    const QAbstractItemView* view = m_details; // the widest value's width is public from here
    int spare = m_details->viewport()->width() - othersWidth() - kLeastNameWidth;
    for (int column = 0; column < TGameListModel::ColumnCount() && spare > 0; ++column) {
        if (header->isSectionHidden(column) || column == TGameListModel::colGames)
            continue;
        // The widest of its values and its caption.
        const int wanted = qMax(view->sizeHintForColumn(column), header->sectionSizeHint(column));
        // With 60 to spare, a column of 50 that wants 90 grows by 40, and the next one gets at
        // most 20. A column already wide enough gives zero or less and is left alone.
        const int grow = qMin(spare, wanted - header->sectionSize(column));
        if (grow > 0) {
            header->resizeSection(column, header->sectionSize(column) + grow);
            spare -= grow;
        }
    }
    // Needed even when no column grew, since the viewport may have changed its width.
    fitNameColumn();
    m_details->setHorizontalScrollBarPolicy(m_model->rowCount() == 0 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void TGameListView::resizeEvent(QResizeEvent* event) {
    QStackedWidget::resizeEvent(event);
    UseRoom();
}

int TGameListView::SelectedCount() const { return static_cast<int>(Selection()->selectedRows().size()); }

QList<int> TGameListView::SelectedRows() const {
    // From the ranges themselves: asking the model row by row takes a pass over every range each.
    QList<int> rows;
    for (const QItemSelectionRange& range : Selection()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    // Ranges come in the order they were selected, and unique removes only neighbouring
    // duplicates, so sorting comes first. Ranges 5 to 6 and 2 to 3 give 2, 3, 5, 6; callers rely
    // on the first entry being the topmost game.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void TGameListView::SelectOnly(int row) {
    if (row < 0) {
        Selection()->clear();
        return;
    }
    const QModelIndex index = m_model->index(row, 0);
    // Moves the current row along with the selection, so the arrow keys go on from this game.
    Selection()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ShownView()->scrollTo(index);
}

// Runs a change that resets the model and then selects the same game again. It is found by
// caption, because its row number may differ afterwards. Of several selected games only the
// topmost is kept; if that one is no longer shown, or none was selected, the first row is
// selected, and nothing when the list is empty.
void TGameListView::keepingSelection(const std::function<void()>& change) {
    const QList<int> selected = SelectedRows();
    const QString kept = selected.isEmpty() ? QString() : m_model->Row(selected.first()).Caption;
    change();
    const int row = kept.isEmpty() ? -1 : m_model->RowOf(kept);
    SelectOnly(row >= 0 ? row : (m_model->rowCount() > 0 ? 0 : -1));
}

void TGameListView::SetSearch(const QString& text) {
    keepingSelection([this, &text] { m_model->SetSearch(text); });
}

void TGameListView::SortBy(const TPlayColumn* column) {
    keepingSelection([this, column] { m_model->SortBy(column); });
    QHeaderView* header = m_details->header();
    // The arrow appears only for a play column. It points to descending because the model puts the
    // largest values first.
    header->setSortIndicatorShown(column != nullptr);
    if (column)
        header->setSortIndicator(TGameListModel::ColumnOf(*column), Qt::DescendingOrder);
}

QAbstractItemView* TGameListView::ShownView() const {
    return currentWidget() == m_icons ? static_cast<QAbstractItemView*>(m_icons) : m_details;
}

void FillGameList(TGameListView* view, const TStore& store, TFilterKind kind, const QString& value,
                  const QString& selectName) {
    const QList<int> selected = view->SelectedRows();
    // A name given by the caller wins over the current selection. The caption is copied here
    // because SetRows below replaces the records it comes from.
    const QString remembered =
        !selectName.isEmpty() || selected.isEmpty() ? selectName : view->Model()->Row(selected.first()).Caption;

    view->Model()->SetRows(ReadGameList(store, kind, value, &view->ReadCache()));
    view->Covers()->Renew(); // a game's pictures may have changed since
    // Unlike keepingSelection, a game missing from the new fill leaves nothing selected instead of
    // falling back to the first row.
    view->SelectOnly(remembered.isEmpty() ? -1 : view->Model()->RowOf(remembered));
    // Comes last, as the column widths depend on the new values and the scroll bar on whether
    // there are rows.
    view->UseRoom();
}
