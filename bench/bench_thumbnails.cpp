// Loading the screenshot strip: how long the window is held up by LoadThumbnails, against decoding
// the same screenshots on the window's thread (what the strip would cost if it decoded them there).
#include "BenchSupport.h"
#include "gui/library/ThumbnailStrip.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// A capture folder of `count` screenshots of 640 by 480 with some detail, as DOSBox saves them.
struct TCaptureFolder {
    QTemporaryDir dir;
    explicit TCaptureFolder(int count) {
        QImage shot(640, 480, QImage::Format_RGB32);
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                shot.setPixel(x, y, qRgb((x * 7) & 255, (y * 3) & 255, (x ^ y) & 255));
        const QByteArray bytes = [&shot] {
            QTemporaryDir once;
            shot.save(once.filePath("x.png"));
            QFile file(once.filePath("x.png"));
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        for (int i = 0; i < count; ++i) {
            QFile out(dir.filePath(QString("shot%1.png").arg(i, 4, 10, QChar('0'))));
            out.open(QIODevice::WriteOnly);
            out.write(bytes);
        }
    }
};

// The time LoadThumbnails keeps the window's thread; the pictures follow in the background.
void WindowHeldByLoad(benchmark::State& state) {
    const TCaptureFolder& captures = MadeOnce<TCaptureFolder>(static_cast<int>(state.range(0)));
    TThumbnailStrip strip(nullptr);
    for (auto _ : state) {
        strip.LoadThumbnails(captures.dir.path());
        state.PauseTiming();
        if (!QTest::qWaitFor([&strip] { return !strip.Loading(); }, 60000))
            state.SkipWithError("the pictures never came");
        state.ResumeTiming();
    }
    state.counters["thumbnails"] = strip.Thumbnails().size();
}
BENCHMARK(WindowHeldByLoad)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond);

// The anchor: decoding and scaling the same screenshots one after the other.
void DecodeAllOnOneThread(benchmark::State& state) {
    const TCaptureFolder& captures = MadeOnce<TCaptureFolder>(static_cast<int>(state.range(0)));
    const QStringList files = QDir(captures.dir.path()).entryList(QDir::Files);
    for (auto _ : state)
        for (const QString& file : files)
            benchmark::DoNotOptimize(
                TThumbnailStrip::ReadPicture(captures.dir.filePath(file), QSize(160, 120), false).width());
}
BENCHMARK(DecodeAllOnOneThread)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
