/*
 * Holds the games of one fill and presents them to Qt's views as a table. The records live in
 * m_all in the chosen order, while m_shown holds the indexes into m_all that the search lets
 * through; row numbers given to and returned by the methods are positions in m_shown. Whatever
 * reorders, adds or removes records must therefore run applySearch before the model reset ends, or
 * m_shown would point at the wrong games. Columns are numbered as two fixed ones, then the
 * categories, then the play columns. Icons are read when first asked for and kept until the next
 * SetRows.
 */
#include "gui/library/GameListModel.h"
#include "core/settings/NameOrder.h"

#include "core/library/Categories.h"
#include "gui/common/IconXP.h"
#include "gui/common/Icons.h"

#include <QFont>
#include <QPixmap>

#include <algorithm>

namespace {

// The picture in an icon file, null when it holds none; an ".ico" brings its images for both view
// sizes.
QIcon iconFrom(const QString& file) {
    return file.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive) ? IconFromIcoFile(file)
                                                                     : QIcon(PixmapFromIconFile(file));
}

} // namespace

TGameListModel::TGameListModel(QObject* parent) : QAbstractTableModel(parent) {}

// A table's cells have no children, so a valid parent gets 0; otherwise a tree view would look for
// rows beneath each game.
int TGameListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

int TGameListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount(); }

int TGameListModel::ColumnCount() {
    return colFirstCategory + static_cast<int>(Categories().size() + PlayColumns().size());
}

// The index is the distance between addresses, so the category must be the element inside
// Categories() and not a copy. The third one, index 2, lies in column 2 + 2 = 4.
int TGameListModel::ColumnOf(const TCategory& category) {
    return colFirstCategory + static_cast<int>(&category - Categories().data());
}

int TGameListModel::ColumnOf(const TPlayColumn& column) {
    return colFirstCategory + static_cast<int>(Categories().size() + (&column - PlayColumns().data()));
}

// The reverse of ColumnOf. With five categories, column 7 gives 7 - 2 - 5 = 0, the first play
// column, and column 6 gives -1 and so nullptr, as do the two fixed columns.
const TPlayColumn* TGameListModel::PlayColumnAt(int column) {
    const int play = column - colFirstCategory - static_cast<int>(Categories().size());
    return play >= 0 && play < static_cast<int>(PlayColumns().size()) ? &PlayColumns()[static_cast<size_t>(play)]
                                                                      : nullptr;
}

int TGameListModel::DesignWidth(int column) {
    if (column == colGames)
        return 287;
    if (column == colSetup)
        return 50;
    if (const TPlayColumn* play = PlayColumnAt(column))
        return play->designWidth;
    // Only a category column may get here: the tests above have taken the fixed and play columns,
    // and the caller must keep the number below ColumnCount().
    return Categories()[static_cast<size_t>(column - colFirstCategory)].designWidth;
}

namespace {

// What a cell can show: its first line, cut to a length a person reads. A value of megabytes
// would otherwise be laid out as text on every repaint.
QString cellText(const QString& value) {
    constexpr qsizetype kMaxCellText = 256;
    qsizetype end = value.indexOf(QLatin1Char('\n'));
    // No line break, or one beyond the limit, ends the text at 256 characters or at its own end.
    // "a\nb" is cut at 1, a single line of 300 characters at 256.
    if (end < 0 || end > kMaxCellText)
        end = qMin(value.size(), kMaxCellText);
    // A value that fits is returned as it is, which shares its text instead of copying it.
    return end == value.size() ? value : value.left(end);
}

} // namespace

QVariant TGameListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const TGameRow& row = Row(index.row());
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == colGames)
            return cellText(row.Caption);
        if (index.column() == colSetup)
            return row.SetupText;
        if (const TPlayColumn* play = PlayColumnAt(index.column()))
            return play->text(row.Data.Play);
        // The category holds a pointer to a member of the game's data, so one expression reads the
        // field of whichever category the column stands for.
        return cellText(row.Data.*Categories()[static_cast<size_t>(index.column() - colFirstCategory)].value);
    case Qt::DecorationRole:
        if (index.column() == colGames)
            return Icon(index.row());
        return {};
    case Qt::FontRole:
        if (row.Data.Favorite) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    }
    return {};
}

QVariant TGameListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The range check also protects the lookup in Categories() below, which has none of its own.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount())
        return {};
    if (section == colGames)
        return QStringLiteral("Games");
    if (section == colSetup)
        return QStringLiteral("Setup");
    if (const TPlayColumn* play = PlayColumnAt(section))
        return QString::fromLatin1(play->name);
    return Categories()[static_cast<size_t>(section - colFirstCategory)].Name();
}

Qt::ItemFlags TGameListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QIcon TGameListModel::Icon(int row) const {
    const TGameRow& game = Row(row);
    // A game without an icon file of its own has its tile, kept by its name.
    const QString key = game.IconFile.isEmpty() ? QStringLiteral("\n") + game.Caption : game.IconFile;
    auto known = m_iconOf.constFind(key);
    if (known == m_iconOf.constEnd()) {
        const QIcon own = game.IconFile.isEmpty() ? QIcon() : iconFrom(game.IconFile);
        // The tile is kept under the file's key as well when the file gives no picture, so an
        // unreadable file is not tried again at every repaint.
        known = m_iconOf.insert(key, own.isNull() ? Icons::GameTile(game.Caption) : own);
    }
    return *known;
}

void TGameListModel::SetRows(std::vector<TGameRow> rows) {
    beginResetModel();
    m_all = std::move(rows);
    m_iconOf.clear(); // a file may hold another picture by now
    if (m_sortBy)     // they come by name: a stable sort by the play column keeps that order among equals
        std::stable_sort(m_all.begin(), m_all.end(), [key = m_sortBy->sortKey](const TGameRow& a, const TGameRow& b) {
            return key(a.Data.Play) > key(b.Data.Play);
        });
    // Has to follow the sort, as m_shown refers to rows by their position in m_all.
    applySearch();
    endResetModel();
}

void TGameListModel::SortBy(const TPlayColumn* column) {
    beginResetModel();
    m_sortBy = column;
    sortRows();
    applySearch();
    endResetModel();
}

// Sorting and Rename both use this order, and Rename's binary search is valid only while m_all
// follows it. With keys 3, 5 and 3, the 5 comes first and the two 3s follow by name.
bool TGameListModel::before(const TGameRow& a, const TGameRow& b) const {
    if (m_sortBy) {
        const qint64 keyA = m_sortBy->sortKey(a.Data.Play);
        const qint64 keyB = m_sortBy->sortKey(b.Data.Play);
        if (keyA != keyB)
            return keyA > keyB;
    }
    return NameLess(a.Caption, b.Caption);
}

// The rows may still be in another play column's order here, so names have to be compared too; the
// shortcut in SetRows works only for rows that arrive by name.
void TGameListModel::sortRows() {
    std::sort(m_all.begin(), m_all.end(), [this](const TGameRow& a, const TGameRow& b) { return before(a, b); });
}

void TGameListModel::SetSearch(const QString& text) {
    beginResetModel();
    TGameSearch search(text);
    // Asked before m_search is replaced, since the new search is compared with the one that
    // produced m_shown. The erase below keeps the remaining indexes ascending.
    const bool narrows = search.Narrows(m_search);
    m_search = std::move(search);
    if (narrows) // typing on: only the rows shown can still be found
        m_shown.erase(std::remove_if(m_shown.begin(), m_shown.end(),
                                     [this](size_t row) { return !m_search.Matches(m_all[row].Searchable); }),
                      m_shown.end());
    else
        applySearch();
    endResetModel();
}

// Indexes are added in ascending order, so the shown rows keep the order of m_all. If only rows 1
// and 3 match, m_shown is {1, 3} and shown row 1 is m_all[3].
void TGameListModel::applySearch() {
    m_shown.clear();
    m_shown.reserve(m_all.size());
    for (size_t row = 0; row < m_all.size(); ++row)
        if (m_search.Matches(m_all[row].Searchable))
            m_shown.push_back(row);
}

int TGameListModel::RowOf(const QString& caption) const {
    for (size_t i = 0; i < m_shown.size(); ++i)
        if (m_all[m_shown[i]].Caption == caption)
            return static_cast<int>(i);
    return -1;
}

int TGameListModel::Rename(int row, const QString& caption) {
    beginResetModel();
    const auto from = m_all.begin() + static_cast<std::ptrdiff_t>(m_shown[static_cast<size_t>(row)]);
    TGameRow moved = std::move(*from);
    m_all.erase(from);
    moved.Caption = caption;
    // The search runs on this text, so it must be rebuilt from the new caption before applySearch
    // decides whether the row is still shown.
    moved.Searchable = SearchableText(caption, moved.Data);
    // The other rows stay in order: the renamed one goes to its place among them.
    const auto at = std::lower_bound(m_all.begin(), m_all.end(), moved,
                                     [this](const TGameRow& a, const TGameRow& b) { return before(a, b); });
    // Taken as a number before the insertion, which invalidates the iterator.
    const size_t position = static_cast<size_t>(at - m_all.begin());
    m_all.insert(at, std::move(moved));
    applySearch();
    endResetModel();
    // Turns the place in m_all into a shown row; the binary search relies on m_shown being
    // ascending. Place 3 in {1, 3, 4} gives row 1, while in {1, 4} the search stops at 4 and the
    // result is -1.
    const auto shown = std::lower_bound(m_shown.begin(), m_shown.end(), position);
    return shown != m_shown.end() && *shown == position ? static_cast<int>(shown - m_shown.begin()) : -1;
}

std::vector<TGameRow> TGameListModel::TakeRows(const QList<int>& rows) {
    // One reset for many rows: removing them one by one costs the views a pass over every row each.
    std::vector<char> removed(m_all.size(), 0);
    // Marking makes duplicates harmless and skips numbers out of range. The games are handed over
    // in list order, whatever the order of the numbers: {3, 1} gives row 1, then row 3.
    for (const int row : rows)
        if (row >= 0 && row < rowCount())
            removed[m_shown[static_cast<size_t>(row)]] = 1;
    std::vector<TGameRow> taken;
    taken.reserve(static_cast<size_t>(rows.size()));
    beginResetModel();
    size_t kept = 0; // the rows that stay move up in one pass
    for (size_t row = 0; row < m_all.size(); ++row) {
        if (removed[row])
            taken.push_back(std::move(m_all[row]));
        else
            m_all[kept++] = std::move(m_all[row]);
    }
    m_all.resize(kept);
    applySearch();
    endResetModel();
    return taken;
}

// Neither the order nor m_shown changes, so a change signal is enough and the views keep their
// selection. It spans the whole row because data() makes every cell of a favorite bold.
void TGameListModel::SetFavorite(int row, bool favorite) {
    m_all[m_shown[static_cast<size_t>(row)]].Data.Favorite = favorite;
    emit dataChanged(index(row, 0), index(row, ColumnCount() - 1), {Qt::FontRole});
}

QStringList TGameListModel::ColumnCaptions() const {
    QStringList captions;
    for (int column = 0; column < ColumnCount(); ++column)
        captions.append(headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    return captions;
}
