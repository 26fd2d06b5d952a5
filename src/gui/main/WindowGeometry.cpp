#include "gui/main/WindowGeometry.h"

#include "core/settings/AppInfo.h"
#include "gui/library/GameListView.h"
#include "core/settings/IniFile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>

namespace {

constexpr int kDesignWidth = 782;

} // namespace

const std::vector<TColumnKey>& ExtraColumns() {
    static const std::vector<TColumnKey> columns = {{TGameListModel::colGenre, Keys::ColGenre},
                                                    {TGameListModel::colDeveloper, Keys::ColDev},
                                                    {TGameListModel::colPublisher, Keys::ColPub},
                                                    {TGameListModel::colYear, Keys::ColYear}};
    return columns;
}

int DefaultMainLeft(int screenWidth) { return screenWidth / 2 - kDesignWidth / 2; }

void ApplyTreeWidth(const TUseIni& settings, QSplitter* split) {
    const int treeWidth = settings.ReadInteger(ProgramSets, Keys::TreeWidth, 170);
    const QList<int> sizes = split->sizes();
    int total = 0;
    for (int size : sizes)
        total += size;
    split->setSizes({treeWidth, qMax(total - treeWidth, 1)});
    split->widget(0)->resize(treeWidth, split->widget(0)->height());
}

void RestoreMainGeometry(const TUseIni& settings, const TMainWindowParts& parts) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    const int left = settings.ReadInteger(ProgramSets, Keys::MainLeft, DefaultMainLeft(screenWidth));
    const int top = settings.ReadInteger(ProgramSets, Keys::MainTop, 0);
    const int width = settings.ReadInteger(ProgramSets, Keys::MainWidth, 780);
    const int height = settings.ReadInteger(ProgramSets, Keys::MainHeight, 530);
    parts.window->move(left, top);
    parts.window->resize(width, height);
    parts.games->SetColumnWidth(TGameListModel::colGames, settings.ReadInteger(ProgramSets, Keys::ColGames, 290));
    parts.games->SetColumnWidth(TGameListModel::colSetup, settings.ReadInteger(ProgramSets, Keys::ColSetup, 50));
    ApplyTreeWidth(settings, parts.split);
}

void SaveMainGeometry(TUseIni& settings, const TMainWindowParts& parts, bool extraColumnsShown) {
    const QRect frame = parts.window->isMaximized() ? parts.window->normalGeometry() : parts.window->geometry();
    const QPoint position = parts.window->isMaximized() ? frame.topLeft() : parts.window->pos();
    settings.WriteInteger(ProgramSets, Keys::MainLeft, position.x());
    settings.WriteInteger(ProgramSets, Keys::MainTop, position.y());
    settings.WriteInteger(ProgramSets, Keys::MainWidth, frame.width());
    settings.WriteInteger(ProgramSets, Keys::MainHeight, frame.height());
    settings.WriteInteger(ProgramSets, Keys::ColGames, parts.games->ColumnWidth(TGameListModel::colGames));
    settings.WriteInteger(ProgramSets, Keys::ColSetup, parts.games->ColumnWidth(TGameListModel::colSetup));
    if (extraColumnsShown) {
        for (const TColumnKey& extra : ExtraColumns())
            settings.WriteInteger(ProgramSets, extra.key, parts.games->ColumnWidth(extra.column));
    }
    settings.WriteInteger(ProgramSets, Keys::TreeWidth, parts.split->widget(0)->width());
}
