#pragma once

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
    QMenu* language; // hidden
    QMenu* viewStyle; // drops down from the "View Style" button
};

// Builds the main menu, the view menu and the toolbar from the window's actions.
TMainMenus BuildMainMenus(QMainWindow* window, TMainActions& actions);
