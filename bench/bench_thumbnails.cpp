// What the user sees while the screenshot strip loads: the longest time the window's event loop is
// held (it cannot paint, move or answer a click meanwhile), against the same window running as long
// with no strip loading. A timer ticking every millisecond on the window's thread measures it.
#include "BenchSupport.h"
#include "gui/library/ThumbnailStrip.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

namespace {

// The capture folders measured: screenshots with some detail, as DOSBox saves them, and the largest
// pictures the strip shows.
const struct {
    int count;
    QSize size;
} kFolders[] = {{50, {640, 480}}, {6, {4096, 4096}}, {2000, {640, 480}}};

struct TCaptureFolder {
    QTemporaryDir dir;
    explicit TCaptureFolder(int kind) {
        const int count = kFolders[kind].count;
        QImage shot(kFolders[kind].size, QImage::Format_RGB32);
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                shot.setPixel(x, y, qRgb((x * 7) & 255, (y * 3) & 255, (x ^ y) & 255));
        shot.save(dir.filePath("shot0000.png"));
        for (int i = 1; i < count; ++i)
            QFile::copy(dir.filePath("shot0000.png"), dir.filePath(QString("shot%1.png").arg(i, 4, 10, QChar('0'))));
    }
};

// A window with the strip, shown, as under the game list.
struct TWindow {
    QWidget window;
    TThumbnailStrip* strip = new TThumbnailStrip(&window);
    TWindow() {
        auto* layout = new QVBoxLayout(&window);
        layout->addStretch();
        layout->addWidget(strip);
        window.resize(900, 400);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the window was never shown");
    }
};

TWindow& window() {
    static TWindow made;
    return made;
}

// Each run measures its longest hold; the median of seven runs is what counts.
void asHolds(benchmark::internal::Benchmark* run) {
    run->Iterations(1)->Repetitions(7)->DisplayAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Runs the window until the strip shows every picture of its load, and a little longer for the
// last ones to be painted.
void untilLoaded(TThumbnailStrip* strip) {
    while (strip->Loading())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    spin(50);
}

// Selecting a game while another game's strip is shown: the strip is emptied and loaded again,
// and the window runs until every picture is shown. Folder 0: 50 screenshots of 640 by 480; 1: six
// of 4096 by 4096; 2: 2,000 of 640 by 480.
void WindowHeldWhileTheStripLoads(benchmark::State& state) {
    const TCaptureFolder& captures = MadeOnce<TCaptureFolder>(static_cast<int>(state.range(0)));
    TThumbnailStrip* strip = window().strip;
    qint64 loading = 0;
    for (auto _ : state) {
        state.PauseTiming();
        strip->LoadThumbnails(captures.dir.path()); // the game selected before
        untilLoaded(strip);
        state.ResumeTiming();
        QElapsedTimer clock;
        THoldMeter meter;
        clock.start();
        strip->LoadThumbnails(captures.dir.path());
        untilLoaded(strip);
        loading = clock.elapsed();
        state.SetIterationTime(meter.LongestSeconds());
    }
    strip->ClearThumbnails();
    state.counters["load_ms"] = static_cast<double>(loading);
}
BENCHMARK(WindowHeldWhileTheStripLoads)->ArgName("folder")->Arg(0)->Arg(1)->Arg(2)->Apply(asHolds);

// A user running down the list: twenty selections 20 ms apart, each a new strip of big pictures.
void WindowHeldByQuickSelectionChanges(benchmark::State& state) {
    const TCaptureFolder& captures = MadeOnce<TCaptureFolder>(1);
    TThumbnailStrip* strip = window().strip;
    for (auto _ : state) {
        THoldMeter meter;
        for (int selection = 0; selection < 20; ++selection) {
            strip->LoadThumbnails(captures.dir.path());
            spin(20);
        }
        untilLoaded(strip);
        state.SetIterationTime(meter.LongestSeconds());
    }
    strip->ClearThumbnails();
}
BENCHMARK(WindowHeldByQuickSelectionChanges)->Apply(asHolds);

// The anchor: the same window running for `milliseconds` with no strip loading.
void WindowHeldWithoutAStrip(benchmark::State& state) {
    window();
    for (auto _ : state) {
        THoldMeter meter;
        spin(static_cast<int>(state.range(0)));
        state.SetIterationTime(meter.LongestSeconds());
    }
}
BENCHMARK(WindowHeldWithoutAStrip)->Arg(500)->Arg(2000)->Apply(asHolds);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
