/*
 * Carries the main window's place, its column widths and the tree panel's width between the
 * widgets and the settings object. Restoring and saving use the same column keys, and the extra
 * columns share one list of column and key pairs, so a width goes back under the key it came from.
 * Nothing here calls Save on the settings.
 */
#include "gui/main/WindowGeometry.h"

#include "core/library/Categories.h"
#include "core/settings/ProgramSettings.h"
#include "gui/common/WindowPlace.h"
#include "gui/library/GameListView.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>

namespace {

const QString kColGames = QStringLiteral("ColGames");
const QString kColSetup = QStringLiteral("ColSetup");

// The columns "Show Extra Info" shows: each category's, then each play column, with the settings key
// of its width.
std::vector<std::pair<int, QString>> extraColumns() {
    std::vector<std::pair<int, QString>> columns;
    for (const TCategory& category : Categories())
        columns.emplace_back(TGameListModel::ColumnOf(category), QString::fromLatin1(category.widthKey));
    for (const TPlayColumn& play : PlayColumns())
        columns.emplace_back(TGameListModel::ColumnOf(play), QString::fromLatin1(play.widthKey));
    return columns;
}

} // namespace

void ApplyExtraColumns(const TProgramSettings& settings, TGameListView* games, bool shown) {
    // Hiding is done with width 0, which is why SaveMainGeometry must know whether the columns are
    // shown: otherwise it would store those zeros as widths.
    for (const auto& [column, widthKey] : extraColumns())
        games->SetColumnWidth(column, shown ? settings.ColumnWidth(widthKey) : 0);
}

void ApplyTreeWidth(const TProgramSettings& settings, QSplitter* split) {
    const int treeWidth = settings.TreeWidth();
    const QList<int> sizes = split->sizes();
    int total = 0;
    for (int size : sizes)
        total += size;
    // The total stays the same: 900 with a tree of 250 gives 250 and 650. QSplitter collapses a
    // widget of size 0, so the second one gets at least 1.
    split->setSizes({treeWidth, qMax(total - treeWidth, 1)});
    split->widget(0)->resize(treeWidth, split->widget(0)->height());
}

// A 1920x1080 area gives 1280x720 at 320,180. The bound comes last, so a 640x480 area is filled
// rather than exceeded by the 780x530 minimum.
QRect FirstStartGeometry(const QRect& available) {
    // Two thirds of the screen, centred: room for the covers and every column, the desktop still seen.
    const QSize size = QSize(available.width() * 2 / 3, available.height() * 2 / 3)
                           .expandedTo(QSize(780, 530))
                           .boundedTo(available.size());
    return QRect(available.left() + (available.width() - size.width()) / 2,
                 available.top() + (available.height() - size.height()) / 2, size.width(), size.height());
}

void RestoreMainGeometry(const TProgramSettings& settings, const TMainWindowParts& parts) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    PlaceWindowInside(parts.window,
                      settings.MainGeometry(FirstStartGeometry(screen ? screen->availableGeometry() : QRect())));
    parts.games->SetColumnWidth(TGameListModel::colGames, settings.ColumnWidth(kColGames));
    parts.games->SetColumnWidth(TGameListModel::colSetup, settings.ColumnWidth(kColSetup));
    ApplyTreeWidth(settings, parts.split);
}

void SaveMainGeometry(TProgramSettings& settings, const TMainWindowParts& parts, bool extraColumnsShown) {
    // A maximized window stores the size it would return to, not the screen-filling one.
    settings.SetMainGeometry(parts.window->isMaximized() ? parts.window->normalGeometry() : parts.window->geometry());
    settings.SetColumnWidth(kColGames, parts.games->ColumnWidth(TGameListModel::colGames));
    settings.SetColumnWidth(kColSetup, parts.games->ColumnWidth(TGameListModel::colSetup));
    if (extraColumnsShown) {
        for (const auto& [column, widthKey] : extraColumns())
            settings.SetColumnWidth(widthKey, parts.games->ColumnWidth(column));
    }
    // A hidden tree keeps the width it was last shown with.
    if (parts.split->widget(0)->isVisibleTo(parts.window))
        settings.SetTreeWidth(parts.split->widget(0)->width());
}
