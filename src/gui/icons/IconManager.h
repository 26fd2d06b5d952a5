#pragma once

#include "core/settings/Store.h"

#include <QDialog>

class QAction;
class QListWidget;
class QMenu;
class QPushButton;

// "Icon Manager": the icon library, a folder of ".ico" files in the store. The user adds copies
// of icon files, removes icons (kept as ".rem" files until OK, restored by Cancel) and picks one.
class TfrmIcons : public QDialog {
    Q_OBJECT
public:
    explicit TfrmIcons(const TStore& store, QWidget* parent = nullptr);

    // Lists the library in the stored view style and shows the dialog modally; true when OK
    // closed it with an icon selected, which SelectedIcon then names.
    bool Execute();
    // Refills the list from the library folder, sorted by name, letter case ignored.
    void FillIconList();

    QString SelectedIcon;

    QListWidget* lvIcons;
    QPushButton* btBrowse;
    QPushButton* btRemoveIcon;
    QPushButton* btOK;
    QPushButton* btCANCEL;
    QMenu* popIcon;
    QAction* miRemoveIcon;
    QAction* List1;
    QAction* Icon1;

public slots:
    void reject() override;

private:
    void btBrowseClick();
    void btRemoveIconClick();
    void btOKClick();
    void showAs(bool list);
    void setViewStyle(bool list);

    TStore m_store;
    bool m_accepted = false;
};
