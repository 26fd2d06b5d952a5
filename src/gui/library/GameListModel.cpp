#include "gui/library/GameListModel.h"
#include "core/settings/NameOrder.h"

#include "core/library/Categories.h"

#include <QFont>

#include <algorithm>

TGameListModel::TGameListModel(QObject* parent) : QAbstractTableModel(parent) {}

int TGameListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

int TGameListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount(); }

int TGameListModel::ColumnCount() { return colFirstCategory + static_cast<int>(Categories().size()); }

int TGameListModel::ColumnOf(const TCategory& category) {
    return colFirstCategory + static_cast<int>(&category - Categories().data());
}

int TGameListModel::DesignWidth(int column) {
    if (column == colGames)
        return 287;
    if (column == colSetup)
        return 50;
    return Categories()[static_cast<size_t>(column - colFirstCategory)].designWidth;
}

namespace {

// What a cell can show: its first line, cut to a length a person reads. A value of megabytes
// would otherwise be laid out as text on every repaint.
QString cellText(const QString& value) {
    constexpr qsizetype kMaxCellText = 256;
    qsizetype end = value.indexOf(QLatin1Char('\n'));
    if (end < 0 || end > kMaxCellText)
        end = qMin(value.size(), kMaxCellText);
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
        return cellText(row.Data.*Categories()[static_cast<size_t>(index.column() - colFirstCategory)].value);
    case Qt::DecorationRole:
        if (index.column() == colGames)
            return m_icons.value(row.ImageIndex);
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
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount())
        return {};
    if (section == colGames)
        return QStringLiteral("Games");
    if (section == colSetup)
        return QStringLiteral("Setup");
    return Categories()[static_cast<size_t>(section - colFirstCategory)].Name();
}

Qt::ItemFlags TGameListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

void TGameListModel::SetRows(std::vector<TGameRow> rows, QList<QIcon> icons) {
    beginResetModel();
    m_all = std::move(rows);
    for (TGameRow& row : m_all)
        row.Searchable = SearchableText(row.Caption, row.Data);
    m_icons = std::move(icons);
    applySearch();
    endResetModel();
}

void TGameListModel::SetSearch(const QString& text) {
    beginResetModel();
    m_search = TGameSearch(text);
    applySearch();
    endResetModel();
}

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
    moved.Searchable = SearchableText(caption, moved.Data);
    const auto at = std::lower_bound(m_all.begin(), m_all.end(), caption,
                                     [](const TGameRow& r, const QString& c) { return NameLess(r.Caption, c); });
    const size_t position = static_cast<size_t>(at - m_all.begin());
    m_all.insert(at, std::move(moved));
    applySearch();
    endResetModel();
    const auto shown = std::lower_bound(m_shown.begin(), m_shown.end(), position);
    return shown != m_shown.end() && *shown == position ? static_cast<int>(shown - m_shown.begin()) : -1;
}

void TGameListModel::RemoveRows(const QList<int>& rows) {
    // One reset for many rows: removing them one by one costs the views a pass over every row each.
    std::vector<char> removed(m_all.size(), 0);
    for (const int row : rows)
        if (row >= 0 && row < rowCount())
            removed[m_shown[static_cast<size_t>(row)]] = 1;
    beginResetModel();
    size_t kept = 0; // the rows that stay move up in one pass
    for (size_t row = 0; row < m_all.size(); ++row)
        if (!removed[row])
            m_all[kept++] = std::move(m_all[row]);
    m_all.resize(kept);
    applySearch();
    endResetModel();
}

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
