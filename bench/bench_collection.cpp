// Adding a collection of 500 game folders (looking at each folder and making its profile, as "Add
// Games from Folder..." does once the user pressed Add), against listing the same folders' files.
#include "core/library/GameCollection.h"
#include "core/library/GameFolder.h"
#include "core/settings/Store.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kGames = 500;

struct TCollection {
    QTemporaryDir dir;
    QString root;

    TCollection() {
        root = dir.path() + "/Collection";
        for (int i = 0; i < kGames; ++i) {
            const QString game = QStringLiteral("%1/Game %2 (199%3)").arg(root).arg(i).arg(i % 10);
            QDir().mkpath(game + "/DATA");
            for (const char* file : {"GAME.EXE", "SETUP.EXE", "DOS4GW.EXE", "README.TXT", "DATA/LEVEL1.DAT",
                                     "DATA/LEVEL2.DAT", "DATA/SOUND.DAT"}) {
                QFile out(game + "/" + file);
                out.open(QIODevice::WriteOnly);
                out.write("MZ");
            }
        }
    }
};

TCollection& collection() {
    static TCollection made;
    return made;
}

// What the file manager does: every name below the collection.
void ListTheCollection(benchmark::State& state) {
    for (auto _ : state) {
        int names = 0;
        QDirIterator entries(collection().root, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            entries.next();
            ++names;
        }
        benchmark::DoNotOptimize(names);
    }
}

// The part of the adding that looks at the folders: what the table waits for.
void LookAtTheCollection(benchmark::State& state) {
    for (auto _ : state)
        for (const QString& folder : GameFoldersBelow(collection().root))
            benchmark::DoNotOptimize(LookAtGameFolder(folder));
}

void AddTheCollection(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto storeDir = std::make_unique<QTemporaryDir>();
        TStore store = TStore::In(storeDir->path() + "/");
        store.DOSBox = {TDOSBoxKind::DOSBox, "0.74-3"};
        QDir().mkpath(store.ConfsDir);
        state.ResumeTiming();
        const TFolderGameTemplate base = FolderGameTemplate(store);
        std::vector<TNewProfile> profiles;
        for (const QString& folder : GameFoldersBelow(collection().root)) {
            const TFolderGame game = LookAtGameFolder(folder);
            profiles.push_back(NewFolderGame(store, base, game, game.Name, game.Programs.front().Path));
        }
        benchmark::DoNotOptimize(MakeProfiles(store, profiles, [](int) { return true; }));
        state.PauseTiming(); // removing the store is no part of the adding
        storeDir.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(ListTheCollection)->Unit(benchmark::kMillisecond);
BENCHMARK(LookAtTheCollection)->Unit(benchmark::kMillisecond);
BENCHMARK(AddTheCollection)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
