/*
 * Builds the tree of game filters with its companion list of values, and turns clicks and key
 * moves into signals asking for a search, a filtered game list or the value list. The tree widget
 * only translates events: it reports moves made by key and leaves drop decisions to callbacks. Top
 * nodes carry a name and a kind in their item data, while child nodes hold just their text and are
 * understood through their parent. Adding or removing a value changes the category's file first
 * and then both widgets, which keeps the three in step.
 */
#include "gui/library/FilterTree.h"

#include "core/library/SavedSearches.h"
#include "core/settings/Errors.h"
#include "core/settings/TextTools.h"
#include "gui/common/ErrorBox.h"
#include "gui/common/Interaction.h"
#include "gui/common/StatusReport.h"
#include "gui/common/WidgetTools.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>

namespace {

// What a top node stands for.
constexpr int kNameRole = Qt::UserRole;
constexpr int kKindRole = Qt::UserRole + 1;

// The new item is appended to the tree, which owns it, so the order of calls is the order on
// screen. Only nodes made here get the two roles; nodeName of a child is empty.
QTreeWidgetItem* topNode(QTreeWidget* tree, const QString& caption, const QString& name, TFilterKind kind) {
    auto* node = new QTreeWidgetItem(tree, {caption});
    node->setData(0, kNameRole, name);
    node->setData(0, kKindRole, static_cast<int>(kind));
    return node;
}

QString nodeName(const QTreeWidgetItem* item) { return item ? item->data(0, kNameRole).toString() : QString(); }

} // namespace

TFilterTreeWidget::TFilterTreeWidget(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("tvFilter"));
    KeepSelectionVisible(this);
    ShowFocus(this);
    setHeaderHidden(true);
    setIndentation(19);
    setRootIsDecorated(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    viewport()->setAcceptDrops(true);
}

void TFilterTreeWidget::keyPressEvent(QKeyEvent* event) {
    const QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    // Keys that leave the current item where it was, such as one that only opens a node, report
    // nothing. The old pointer is compared and not followed, so it need not outlive the key's
    // handling.
    if (currentItem() && currentItem() != before)
        emit movedByKey(currentItem());
}

// Whether the drop is taken is decided node by node while the drag moves.
void TFilterTreeWidget::dragEnterEvent(QDragEnterEvent* event) { event->acceptProposedAction(); }

void TFilterTreeWidget::dragMoveEvent(QDragMoveEvent* event) {
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    // An unset callback refuses the drag; calling an empty std::function would throw. The target
    // is null over empty space.
    if (acceptsDrop && acceptsDrop(event->source(), target))
        event->acceptProposedAction();
    else
        event->ignore();
}

// Asks the same question as the move did, for the node under the final position. The base class is
// not called, so the tree inserts no items of its own; the change is left to the dropped callback.
void TFilterTreeWidget::dropEvent(QDropEvent* event) {
    QTreeWidgetItem* target = itemAt(event->position().toPoint());
    if (!acceptsDrop || !acceptsDrop(event->source(), target))
        return event->ignore();
    event->acceptProposedAction();
    if (dropped)
        dropped(target);
}

TFilterTree::TFilterTree(const TStore& store, TFilterTreeWidget* tree, QTreeWidget* values,
                         std::function<QString(const QString&)> nodeCaption, QIcon favoritesIcon, QObject* parent)
    : QObject(parent), m_store(store), m_tree(tree), m_values(values), m_nodeCaption(std::move(nodeCaption)),
      m_favoritesIcon(std::move(favoritesIcon)) {
    // The callback holds a bare pointer to this object, so the tree must get no more drags once
    // this object is gone.
    m_tree->acceptsDrop = [this](QObject* source, QTreeWidgetItem* target) { return AcceptsDrop(source, target); };
    ConnectGuarded(m_tree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { tvFilterClick(item); });
    ConnectGuarded(m_tree, &TFilterTreeWidget::movedByKey, this,
                   [this](QTreeWidgetItem* item) { tvFilterClick(item); });
}

void TFilterTree::BuildFilterTree() {
    // Deletes every node, so item pointers taken from the tree before this call must not be used
    // after it.
    m_tree->clear();
    const TPaintPause pause(m_tree);
    const QString allGames = m_nodeCaption(QStringLiteral("NodeAllGames"));
    topNode(m_tree, allGames, allGames, fkAll);
    QTreeWidgetItem* favorites =
        topNode(m_tree, m_nodeCaption(QStringLiteral("NodeFavorites")), QStringLiteral("Favorites"), fkFavorites);
    favorites->setIcon(0, m_favoritesIcon);
    topNode(m_tree, m_nodeCaption(QStringLiteral("NodeRecentlyPlayed")), QStringLiteral("RecentlyPlayed"),
            fkRecentlyPlayed);
    // A file that cannot be read costs its own node's values, never the rest of the tree; the status
    // bar says why.
    QStringList problems;
    const auto valuesOf = [&problems](const std::function<QStringList()>& read) {
        try {
            // Just EFileError is turned into an empty list and a noted problem; another exception
            // would leave the tree partly built.
            return read();
        } catch (const EFileError& error) {
            problems << error.message();
            return QStringList();
        }
    };
    QTreeWidgetItem* searches =
        topNode(m_tree, m_nodeCaption(QStringLiteral("NodeSearches")), QStringLiteral("Searches"), fkAll);
    // Searches keep the order they are read in, while category values below are sorted.
    for (const QString& search : valuesOf([this] { return ReadSavedSearches(m_store); }))
        new QTreeWidgetItem(searches, {search});
    for (const TCategory& category : Categories()) {
        QTreeWidgetItem* node = topNode(m_tree, m_nodeCaption(category.NodeLabel()), category.Name(), category.kind);
        QStringList values = valuesOf([&] { return ReadCategoryValues(CategoryFile(m_store, category)); });
        SortCategoryValues(values);
        for (const QString& value : std::as_const(values))
            new QTreeWidgetItem(node, {value});
    }
    // Gathered and reported once, so two unreadable files give one message with both reasons.
    if (!problems.isEmpty())
        ReportStatus(problems.join(QStringLiteral("; ")));
}

void TFilterTree::FillValueList(const QString& caption, const QString& file) {
    // aNewFilterExecute reads this heading back for its dialog's title. Heading and clearing come
    // before the read, so a file that fails to read does not leave another category's values on
    // show.
    m_values->setHeaderLabels({caption});
    m_values->clear();
    const TPaintPause pause(m_values);
    QStringList values = ReadCategoryValues(file);
    SortCategoryValues(values);
    for (const QString& value : std::as_const(values))
        new QTreeWidgetItem(m_values, {value});
}

bool TFilterTree::IsFavoritesNode(const QTreeWidgetItem* item) {
    return item && !item->parent() && nodeName(item) == QLatin1String("Favorites");
}

// The parent alone is not enough, since saved searches are children too; the parent must also name
// a category.
bool TFilterTree::IsValueNode(const QTreeWidgetItem* item) { return item && item->parent() && CategoryOf(item); }

bool TFilterTree::IsSavedSearchNode(const QTreeWidgetItem* item) {
    return item && item->parent() && nodeName(item->parent()) == QLatin1String("Searches");
}

const TCategory* TFilterTree::CategoryOf(const QTreeWidgetItem* item) {
    if (!item)
        return nullptr;
    // The tree is two levels deep, so one step up reaches the node with the name. A value and its
    // category node therefore give the same answer.
    return CategoryNamed(nodeName(item->parent() ? item->parent() : item));
}

// Null while a value node is current, even though CategoryOf would find its category. The commands
// on the value list rely on this and do nothing then.
const TCategory* TFilterTree::SelectedCategory() const {
    const QTreeWidgetItem* node = m_tree->currentItem();
    return node && !node->parent() ? CategoryOf(node) : nullptr;
}

bool TFilterTree::ValueSelected() const { return !m_values->selectedItems().isEmpty(); }

void TFilterTree::tvFilterClick(QTreeWidgetItem* item) {
    if (!item)
        return;
    if (IsSavedSearchNode(item)) {
        emit searchRequested(item->text(0));
        return;
    }
    if (IsValueNode(item)) {
        emit fillRequested(CategoryOf(item)->kind, item->text(0));
        return;
    }
    // Must come after the value test: CategoryOf also answers for values, so a click on a value
    // would otherwise open the list instead of filtering by it.
    if (const TCategory* category = CategoryOf(item)) {
        FillValueList(item->text(0), CategoryFile(m_store, *category));
        emit valueListRequested();
        return;
    }
    // What remains are top nodes that name no category; their stored kind says what to show, with
    // no value to filter by.
    emit fillRequested(static_cast<TFilterKind>(item->data(0, kKindRole).toInt()), QString());
}

void TFilterTree::aSelectFilterInListExecute() {
    const QList<QTreeWidgetItem*> rows = m_values->selectedItems();
    const TCategory* category = SelectedCategory();
    if (!rows.isEmpty() && category)
        emit fillRequested(category->kind, rows.first()->text(0));
}

void TFilterTree::addValueRow(const QString& value) {
    int position = 0;
    // Stops at the first row that sorts after the value, ignoring case: with Arcade, Puzzle and
    // Sport, a new "puzzle" passes two rows and is inserted at position 2.
    while (position < m_values->topLevelItemCount() &&
           m_values->topLevelItem(position)->text(0).compare(value, Qt::CaseInsensitive) <= 0)
        ++position;
    m_values->insertTopLevelItem(position, new QTreeWidgetItem({value}));
}

void TFilterTree::aNewFilterExecute(const QString& menuCaption) {
    const TCategory* category = SelectedCategory();
    if (!category)
        return;
    // A menu caption "&New" over a list headed "Genre" gives the title "New Genre".
    const QString title =
        RemoveChar(menuCaption, QLatin1Char('&')) + QLatin1Char(' ') + m_values->headerItem()->text(0);
    const QString value = Ui().InputBox(title, QString(), QString());
    if (value.isEmpty())
        return;
    // The file is changed before the widgets, so if this throws, no value appears that was not
    // kept.
    ChangeCategoryValues(m_store, CategoryFile(m_store, *category), [&value](QStringList& lines) { lines << value; });
    // SelectedCategory has made sure that the current item is the category's own node. The value
    // goes last among its children, and the next BuildFilterTree sorts it in.
    new QTreeWidgetItem(m_tree->currentItem(), {value});
    addValueRow(value);
}

void TFilterTree::aRemoveFilterExecute() {
    const TCategory* category = SelectedCategory();
    const QList<QTreeWidgetItem*> rows = m_values->selectedItems();
    if (!category || rows.isEmpty())
        return;
    QTreeWidgetItem* row = rows.first();
    const QString value = row->text(0);
    // A failure here leaves tree and list as they were.
    ChangeCategoryValues(m_store, CategoryFile(m_store, *category),
                         [&value](QStringList& lines) { lines.removeOne(value); });

    QTreeWidgetItem* node = m_tree->currentItem();
    // Counts down because taking a child out moves the later ones up by one, and a rising index
    // would skip the next.
    for (int i = node->childCount() - 1; i >= 0; --i)
        if (node->child(i)->text(0) == value)
            delete node->takeChild(i);
    // Deleting the item also takes it out of the list widget. Its text was copied above, as the
    // comparisons in the tree still needed it.
    delete row;
}

// Asked for each move of a drag and again at the drop. Until isGameList is set, everything is
// refused.
bool TFilterTree::AcceptsDrop(QObject* source, QTreeWidgetItem* target) const {
    if (!isGameList || !isGameList(source) || !target)
        return false;
    if (IsValueNode(target) || IsFavoritesNode(target))
        return true;
    target->setExpanded(true); // holding a drag over a category opens it
    return false;
}
