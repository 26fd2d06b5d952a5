#include "gui/main/WindowGeometry.h"

#include "core/library/Categories.h"
#include "core/settings/ProgramSettings.h"
#include "gui/library/GameListView.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QWidget>

#include <algorithm>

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

QRect PlaceOnScreens(const QRect& client, const QList<QRect>& available, int titleHeight) {
    if (available.isEmpty())
        return client;
    QRect placed = client;
    const QRect top(client.left(), client.top() - titleHeight, client.width(), titleHeight + 30);
    const auto shows = [&top](const QRect& area) {
        const QRect common = area.intersected(top);
        return common.width() >= 100 && common.height() >= 30;
    };
    const auto home = std::find_if(available.begin(), available.end(), shows);
    const QRect screen = home == available.end() ? available.first() : *home;
    if (home == available.end())
        placed.moveTopLeft(screen.topLeft() + QPoint(qMax(0, (screen.width() - client.width()) / 2), titleHeight));
    if (placed.top() < screen.top() + titleHeight)
        placed.moveTop(screen.top() + titleHeight);
    return placed;
}

void RestoreMainGeometry(const TProgramSettings& settings, const TMainWindowParts& parts) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect stored = settings.MainGeometry(screen ? screen->geometry().width() : 0);
    QList<QRect> available;
    if (screen)
        available.append(screen->availableGeometry());
    for (const QScreen* other : QGuiApplication::screens())
        if (other != screen)
            available.append(other->availableGeometry());
    const int titleHeight = parts.window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    parts.window->setGeometry(PlaceOnScreens(stored, available, titleHeight));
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
