#pragma once

#include "core/settings/Store.h"

#include <QDialog>
#include <functional>

class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Manage Filters": edits the values of one category after the other as text.
class TfrmManageFilters : public QDialog {
    Q_OBJECT
public:
    // Edits the store's category files; `nodeCaption` gives the captions of the main window's
    // category node labels.
    TfrmManageFilters(const TStore& store, std::function<QString(const QString&)> nodeCaption,
                      QWidget* parent = nullptr);

    // Shows the dialog modally; true when a category's values may have changed.
    static bool Execute(const TStore& store, std::function<QString(const QString&)> nodeCaption, QWidget* parent);

    bool Changed() const { return m_changed; }

    QTreeWidget* lvFilters;
    QPlainTextEdit* mFilters;
    QPushButton* btClose;

private:
    void FormShow();
    void lvFiltersSelectItem();
    void btCloseClick();
    // Drops blank lines from the text and writes the rest, sorted, over `file`.
    void saveValues(const QString& file);

    TStore m_store;
    std::function<QString(const QString&)> m_nodeCaption;
    QString m_currentFile;
    bool m_changed = false;
};
