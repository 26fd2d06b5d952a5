// The DOSBox name of the worst-placed entry (the last one the folder lists, so every earlier name
// is made first) in folders of 16,000 and 32,000 long names that all share their first
// characters, against reading the same folder with readdir in the same run.
#include "core/disks/DOSShortName.h"

#include "MadeOnce.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <dirent.h>

namespace {

struct TFolder {
    QTemporaryDir dir;
    QString lastListed;

    explicit TFolder(int size) {
        for (int i = 0; i < size; ++i) {
            QFile file(dir.filePath(QStringLiteral("Long Game Name %1.data").arg(i)));
            file.open(QIODevice::WriteOnly);
        }
        readFolder([this](const char* name) { lastListed = QFile::decodeName(name); });
    }

    template <typename TSeen> void readFolder(TSeen seen) const {
        DIR* folder = ::opendir(QFile::encodeName(dir.path()).constData());
        while (const dirent* entry = ::readdir(folder))
            seen(entry->d_name);
        ::closedir(folder);
    }
};

void ReadTheFolder(benchmark::State& state) {
    const TFolder& folder = MadeOnce<TFolder>(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        size_t names = 0;
        folder.readFolder([&](const char*) { ++names; });
        benchmark::DoNotOptimize(names);
    }
}

void DOSNameOfTheLastListed(benchmark::State& state) {
    const TFolder& folder = MadeOnce<TFolder>(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(DOSShortName(folder.dir.path(), folder.lastListed));
}

} // namespace

BENCHMARK(ReadTheFolder)->Arg(16000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK(DOSNameOfTheLastListed)->Arg(16000)->Arg(32000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
