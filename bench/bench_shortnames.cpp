// The DOSBox name of one entry in a folder of 16,000 long names (every one needs a "~" name),
// against listing the same folder, in one run: the anchor is the folder's own listing.
#include "core/profiles/DOSShortName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct TFolder {
    QTemporaryDir dir;
    TFolder() {
        for (int i = 0; i < 16000; ++i) {
            QFile file(dir.filePath(QStringLiteral("Long Game Name %1.data").arg(i)));
            file.open(QIODevice::WriteOnly);
        }
    }
};

TFolder& folder() {
    static TFolder shared;
    return shared;
}

void ListTheFolder(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(QDir(folder().dir.path()).entryList(QDir::Files));
}

void DOSNameInTheFolder(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(DOSShortName(folder().dir.path(), QStringLiteral("Long Game Name 15999.data")));
}

} // namespace

BENCHMARK(ListTheFolder)->Unit(benchmark::kMillisecond);
BENCHMARK(DOSNameInTheFolder)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
