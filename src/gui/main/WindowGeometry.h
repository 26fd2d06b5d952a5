#pragma once

#include <QList>
#include <QRect>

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

// Where the main window opens the first time, on a screen of this available area.
QRect FirstStartGeometry(const QRect& available);
// Position and size of the window, the first two game-list columns and the tree panel's width.
// The stored place is the window's inside, which every window manager keeps as asked; its frame's
// position would move by the frame's height at each start wherever the frame is not yet known.
void RestoreMainGeometry(const TProgramSettings& settings, const TMainWindowParts& parts);
// The same, into the settings; the extra columns only while they are shown.
void SaveMainGeometry(TProgramSettings& settings, const TMainWindowParts& parts, bool extraColumnsShown);

// The extra columns (the categories', the play columns) at their stored widths, or hidden.
void ApplyExtraColumns(const TProgramSettings& settings, TGameListView* games, bool shown);

// The stored width of the tree panel given to it.
void ApplyTreeWidth(const TProgramSettings& settings, QSplitter* split);
