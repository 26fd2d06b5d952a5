#pragma once

#include "core/library/Categories.h"
#include "core/settings/Store.h"

#include <QIcon>
#include <QObject>
#include <QTreeWidget>
#include <functional>

// `tvFilter`: the filter tree, which takes games dragged from the game list onto a value node or
// onto "Favorites".
class TFilterTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit TFilterTreeWidget(QWidget* parent = nullptr);

    // Whether a drag from `source` may drop on `target`; expands a category node it hovers.
    std::function<bool(QObject* source, QTreeWidgetItem* target)> acceptsDrop;
    std::function<void(QTreeWidgetItem* target)> dropped;

signals:
    // The current node moved by a key (arrows, Home, End, typing its first letters).
    void movedByKey(QTreeWidgetItem* item);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// The filter tree and the value list beside the game list: building them from the category
// files, their clicks, and adding and removing values.
class TFilterTree : public QObject {
    Q_OBJECT
public:
    // The categories' files are the store's; `nodeCaption` gives the caption of one of the main
    // window's hidden node labels.
    TFilterTree(const TStore& store, TFilterTreeWidget* tree, QTreeWidget* values,
                std::function<QString(const QString&)> nodeCaption, QIcon favoritesIcon, QObject* parent = nullptr);

    // Rebuilds the tree from the four category files; every node starts collapsed.
    void BuildFilterTree();
    // Shows the lines of a category file, sorted, under `caption`.
    void FillValueList(const QString& caption, const QString& file);

    void tvFilterClick(QTreeWidgetItem* item);
    void aSelectFilterInListExecute();
    // Asks for a new value of the selected category; `menuCaption` is the caption of "New Filter".
    void aNewFilterExecute(const QString& menuCaption);
    void aRemoveFilterExecute();

    // The category whose node is selected, or nullptr.
    const TCategory* SelectedCategory() const;
    // Drops are taken on value nodes and on Favorites; a category node under the drag opens.
    bool AcceptsDrop(QObject* source, QTreeWidgetItem* target) const;
    bool ValueSelected() const;

    static bool IsFavoritesNode(const QTreeWidgetItem* item);
    // A category's value: games dropped on it get the value.
    static bool IsValueNode(const QTreeWidgetItem* item);
    // A search kept as a filter, under "Searches".
    static bool IsSavedSearchNode(const QTreeWidgetItem* item);
    // The category of a value node's parent or of a category node, or nullptr.
    static const TCategory* CategoryOf(const QTreeWidgetItem* item);

    // The source of drags the tree takes: the game list's views.
    std::function<bool(QObject*)> isGameList;

signals:
    // The game list should be filled with this filter and shown.
    void fillRequested(TFilterKind kind, const QString& value);
    // The value list was filled and should be shown instead of the game list.
    void valueListRequested();
    // A saved search was clicked: every game is to be searched with it.
    void searchRequested(const QString& search);

private:
    void addValueRow(const QString& value);

    TStore m_store;
    TFilterTreeWidget* m_tree;
    QTreeWidget* m_values;
    std::function<QString(const QString&)> m_nodeCaption;
    QIcon m_favoritesIcon;
};
