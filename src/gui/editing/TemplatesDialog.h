#pragma once

#include "core/settings/Store.h"

#include <QDialog>
#include <functional>

class QAction;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Template Management": the templates of the store, their default, and new profiles started
// from one of them in the wizard or the editor.
class TfrmTemplates : public QDialog {
    Q_OBJECT
public:
    // `profileAdded` runs with the new profile's name after a profile was made from a template.
    TfrmTemplates(const TStore& store, std::function<void(const QString&)> profileAdded, QWidget* parent = nullptr);

    // Shows the dialog modally.
    void Execute();
    // Lists the templates again; `selectName` (else the template selected before) is selected.
    void RefreshList(const QString& selectName = QString());

    QTreeWidget* lvTemp;
    QLabel* lblNoTemplates; // shown instead of an empty list: how to make a template
    QToolBar* tbTemplates;
    QToolButton* btSelect;
    QToolButton* btAdd;
    QMenu* popSelect;
    QMenu* popAdd;
    QMenu* popTemplates;
    QAction* aSelectForWizard;
    QAction* aSelectForEditor;
    QAction* aDefault;
    QAction* aBaseOnDefault;
    QAction* aBaseOnSelected;
    QAction* aEdit;
    QAction* aRemove;
    QAction* aRename;
    QAction* aRemoveEntry;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QAction* action(const char* name, const char* caption, const char* keys, void (TfrmTemplates::*slot)());
    void buildToolBar();
    void updateActions();
    QTreeWidgetItem* selected() const;
    QString selectedName() const;
    QString selectedFile() const;

    void aSelectForWizardExecute();
    void aSelectForEditorExecute();
    void aDefaultExecute();
    void aBaseOnDefaultExecute();
    void aBaseOnSelectedExecute();
    void createTemplate(const QString& source);
    void aEditExecute();
    void aRemoveExecute();
    void aRenameExecute();
    void aRemoveEntryExecute();
    void eraseEntry(QTreeWidgetItem* row);

    TStore m_store;
    std::function<void(const QString&)> m_profileAdded;
};
