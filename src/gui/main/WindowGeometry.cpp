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

} // namespace

void ApplyCategoryColumns(const TProgramSettings& settings, TGameListView* games, bool shown) {
    for (const TCategory& category : Categories()) {
        const int width = shown ? settings.ColumnWidth(QString::fromLatin1(category.widthKey)) : 0;
        games->SetColumnWidth(TGameListModel::ColumnOf(category), width);
    }
}

void ApplyTreeWidth(const TProgramSettings& settings, QSplitter* split) {
    const int treeWidth = settings.TreeWidth();
    const QList<int> sizes = split->sizes();
    int total = 0;
    for (int size : sizes)
        total += size;
    split->setSizes({treeWidth, qMax(total - treeWidth, 1)});
    split->widget(0)->resize(treeWidth, split->widget(0)->height());
}

void RestoreMainGeometry(const TProgramSettings& settings, const TMainWindowParts& parts) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    PlaceWindowInside(parts.window, settings.MainGeometry(screen ? screen->geometry().width() : 0));
    parts.games->SetColumnWidth(TGameListModel::colGames, settings.ColumnWidth(kColGames));
    parts.games->SetColumnWidth(TGameListModel::colSetup, settings.ColumnWidth(kColSetup));
    ApplyTreeWidth(settings, parts.split);
}

void SaveMainGeometry(TProgramSettings& settings, const TMainWindowParts& parts, bool extraColumnsShown) {
    settings.SetMainGeometry(parts.window->isMaximized() ? parts.window->normalGeometry() : parts.window->geometry());
    settings.SetColumnWidth(kColGames, parts.games->ColumnWidth(TGameListModel::colGames));
    settings.SetColumnWidth(kColSetup, parts.games->ColumnWidth(TGameListModel::colSetup));
    if (extraColumnsShown) {
        for (const TCategory& category : Categories())
            settings.SetColumnWidth(QString::fromLatin1(category.widthKey),
                                    parts.games->ColumnWidth(TGameListModel::ColumnOf(category)));
    }
    // A hidden tree keeps the width it was last shown with.
    if (parts.split->widget(0)->isVisibleTo(parts.window))
        settings.SetTreeWidth(parts.split->widget(0)->width());
}
