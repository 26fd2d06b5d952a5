#pragma once

#include <QList>

class QAction;
class QMainWindow;
class QMenu;
class TMainActions;

// The menus of the main window.
struct TMainMenus {
    QMenu* file;
    QMenu* run;
    QMenu* profile;
    QMenu* extra;
    QMenu* help;
    QMenu* importExport;
    QMenu* shortcuts;
    QMenu* language;  // hidden
    QMenu* viewStyle; // drops down from the "View Style" button
};

// The context menus of the game list, the filter tree and the value list.
struct TContextMenus {
    QMenu* popGames;
    QMenu* sendTo;
    QList<QMenu*> sendToCategories; // one per category, in their order
    QMenu* popTreeview;
    QAction* expandAll;
    QAction* collapseAll;
    QAction* refreshTree;
    QAction* removeSearch; // of the saved search selected
    QMenu* popFilter;
};

// Builds the main menu, the view menu and the toolbar from the window's actions.
TMainMenus BuildMainMenus(QMainWindow* window, TMainActions& actions);

// Builds the context menus; the shortcut sub-menu is the main menu's own.
TContextMenus BuildContextMenus(QMainWindow* window, TMainActions& actions, QMenu* shortcuts);
