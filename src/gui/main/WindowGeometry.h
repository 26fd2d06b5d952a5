#pragma once

#include <QString>
#include <vector>

class QSplitter;
class QWidget;
class TGameListView;
class TUseIni;

// The parts of the main window whose size and place are kept in the settings file.
struct TMainWindowParts {
    QWidget* window;
    TGameListView* games;
    QSplitter* split; // its first widget is the filter tree panel
};

// The game-list columns of genre, developer, publisher and year, and their width keys.
struct TColumnKey {
    int column;
    QString key;
};
const std::vector<TColumnKey>& ExtraColumns();

// Position and size of the window, the first two game-list columns and the tree panel's width.
void RestoreMainGeometry(const TUseIni& settings, const TMainWindowParts& parts);
// The same, each value saved at once; the four extra columns only while they are shown.
void SaveMainGeometry(TUseIni& settings, const TMainWindowParts& parts, bool extraColumnsShown);

// The stored width of the tree panel given to it.
void ApplyTreeWidth(const TUseIni& settings, QSplitter* split);

// The left edge of a window of the design width centred on the screen.
int DefaultMainLeft(int screenWidth);
