// What the user sees of the grid of covers in a library of 10,000 games: the longest time the
// window's event loop is held (it cannot paint, move or answer a click meanwhile) while the grid is
// scrolled a page at a time from top to bottom, with the covers' thumbnails kept and without; the
// anchor is the same scroll over games without pictures, whose tiles are drawn. And the memory the
// covers take once all 10,000 were shown.
#include "BenchSupport.h"
#include "core/library/GameList.h"
#include "gui/library/CoverLoader.h"
#include "gui/library/GameListView.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace {

constexpr int kGames = 10000;

// 10,000 games, each in a folder of its own; with covers, each folder holds a "cover.jpg" (hard
// links of one picture: 10,000 files for the thumbnails, one on disk).
struct TCoverLibrary {
    QTemporaryDir dir;
    TStore store = TStore::In(dir.path());
    QString thumbnails = dir.filePath("cache/thumbnails");

    explicit TCoverLibrary(int withCovers) {
        QDir(dir.path()).mkpath("Confs");
        const QString picture = dir.filePath("cover.jpg");
        if (withCovers) {
            QImage cover(600, 800, QImage::Format_RGB32);
            QPainter paint(&cover);
            QLinearGradient shade(0, 0, 600, 800);
            shade.setColorAt(0, QColor(0x30, 0x60, 0xc0));
            shade.setColorAt(1, QColor(0xc0, 0x40, 0x20));
            paint.fillRect(cover.rect(), shade);
            paint.setPen(Qt::white);
            paint.setFont(QFont("Sans", 60, QFont::Bold));
            paint.drawText(cover.rect(), Qt::AlignCenter, "GAME");
            paint.end();
            cover.save(picture, "JPG", 85);
        }
        QByteArray index;
        for (int i = 0; i < kGames; ++i) {
            const QString name = QString("Game %1").arg(i, 5, 10, QChar('0'));
            const QString folder = dir.filePath("games/" + name);
            QDir().mkpath(folder);
            if (withCovers)
                ::link(QFile::encodeName(picture).constData(), QFile::encodeName(folder + "/cover.jpg").constData());
            const QString prof = store.ConfsDir + name + ".prof";
            QFile file(prof);
            file.open(QIODevice::WriteOnly);
            file.write("[Extra]\r\nExe=" + folder.toUtf8() + "/GAME.EXE\r\n[ExtraInfo]\r\nGenre=Action\r\n");
            index += "[" + name.toUtf8() + "]\r\nprof=" + prof.toUtf8() + "\r\nconf=" + store.ConfsDir.toUtf8() +
                     name.toUtf8() + ".conf\r\nfav=0\r\n";
        }
        QFile out(store.ProfilesIndexFile);
        out.open(QIODevice::WriteOnly);
        out.write(index);
    }
};

// The list of a library in a window of 1280 by 800, shown as details; ShowGrid switches to the grid.
struct TGrid {
    QWidget window;
    TGameListView* games;
    TGrid(const TCoverLibrary& library) : games(new TGameListView(library.store, library.thumbnails, &window)) {
        FillGameList(games, library.store, fkAll, QString());
        window.resize(1280, 800);
        games->resize(window.size());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the window was never shown");
    }
    void showGrid() {
        games->SetViewStyle(TGameListView::TViewStyle::Icons);
        untilShown();
    }
    // Runs the window until the covers asked for are all read, and they are painted.
    void untilShown() {
        spin(5);
        while (games->Covers()->Busy())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        spin(5);
    }
    // Shows the grid, then scrolls it a page at a time to the bottom, each page shown whole before
    // the next.
    int scrollToTheEnd() {
        showGrid();
        QScrollBar* bar = games->IconView()->verticalScrollBar();
        int pages = 0;
        while (bar->value() < bar->maximum()) {
            bar->setValue(bar->value() + bar->pageStep());
            untilShown();
            ++pages;
        }
        return pages;
    }
};

void asHolds(benchmark::internal::Benchmark* run) {
    run->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// The grid from its first show (the list already filled) to the last page. "covers" 0: no game has
// a picture (the anchor); 1: every game has a cover, its thumbnail kept from an earlier scroll; 2:
// every game has a cover, no thumbnail kept (each is made as its tile is shown).
void WindowHeldWhileTheGridScrolls(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const TCoverLibrary& library = MadeOnce<TCoverLibrary>(kind == 0 ? 0 : 1);
    if (kind == 1) {
        TGrid warm(library); // the thumbnails, kept on disk
        warm.scrollToTheEnd();
    }
    int pages = 0;
    qint64 total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (kind == 2)
            QDir(library.thumbnails).removeRecursively();
        TGrid grid(library);
        state.ResumeTiming();
        THoldMeter meter;
        QElapsedTimer clock;
        clock.start();
        pages = grid.scrollToTheEnd();
        total = clock.elapsed();
        state.SetIterationTime(meter.LongestSeconds());
    }
    state.counters["pages"] = pages;
    state.counters["scroll_ms"] = static_cast<double>(total);
}
BENCHMARK(WindowHeldWhileTheGridScrolls)->ArgName("covers")->Arg(0)->Arg(1)->Arg(2)->Apply(asHolds);

qint64 residentBytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<qint64>(resident) * sysconf(_SC_PAGESIZE);
}

// The resident size the grid adds to the filled list once every one of the 10,000 covers was shown
// at 160 pixels (their thumbnails made meanwhile), the allocator's kept memory given back first;
// against the bound of the covers kept in memory. Run it on its own (--benchmark_filter=Memory).
void MemoryOfTenThousandCoversShown(benchmark::State& state) {
    const TCoverLibrary& library = MadeOnce<TCoverLibrary>(1);
    // Nothing shown before in this process: what an earlier grid freed would be counted in `before`.
    for (auto _ : state) {
        TGrid grid(library); // the list filled, shown as details
        grid.untilShown();
        malloc_trim(0);
        const qint64 before = residentBytes();
        grid.scrollToTheEnd();
        malloc_trim(0);
        const qint64 grown = residentBytes() - before;
        state.counters["grown_MB"] = grown / 1048576.0;
        state.counters["cached_MB"] = grid.games->Covers()->CachedBytes() / 1048576.0;
        state.counters["bound_MB"] = TCoverLoader::kMostCachedBytes / 1048576.0;
    }
}
BENCHMARK(MemoryOfTenThousandCoversShown)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
