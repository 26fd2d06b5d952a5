#pragma once

class QSplitter;
class QWidget;
class TGameListView;
class TProgramSettings;

// The parts of the main window whose size and place are kept in the settings file.
struct TMainWindowParts {
    QWidget* window;
    TGameListView* games;
    QSplitter* split; // its first widget is the filter tree panel
};

// Position and size of the window, the first two game-list columns and the tree panel's width.
void RestoreMainGeometry(const TProgramSettings& settings, const TMainWindowParts& parts);
// The same, into the settings; the four extra columns only while they are shown.
void SaveMainGeometry(TProgramSettings& settings, const TMainWindowParts& parts, bool extraColumnsShown);

// The category columns at their stored widths, or hidden.
void ApplyCategoryColumns(const TProgramSettings& settings, TGameListView* games, bool shown);

// The stored width of the tree panel given to it.
void ApplyTreeWidth(const TProgramSettings& settings, QSplitter* split);
