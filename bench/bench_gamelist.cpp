// Filling the game list from stores of 1,000, 10,000 and 50,000 profiles of about 90 keys and 2.5 KB
// (each with its configuration beside it, a fifth with names beyond ASCII, the index shuffled),
// against reading the same profiles' bytes from disk, in one run. As users' stores do, a
// third of the profiles name an icon of the library (ten different ones) and a third an icon file that is gone.
// FillAll fills the same list again, as a click in the tree does (files unchanged since the last
// fill are not read again); FillAllAfresh reads every file, as a first fill with no list cache file
// does.
#include "BenchLibrary.h"
#include "BenchSupport.h"
#include "core/library/ConfRewrite.h"
#include "core/library/KnownProfiles.h"
#include "core/library/SharedThumbnails.h"
#include "core/settings/AtomicFile.h"
#include "core/settings/IniFile.h"
#include "core/settings/Store.h"
#include "gui/common/Interaction.h"
#include "gui/library/FilterTree.h"
#include "gui/library/GameListView.h"
#include "gui/library/ProfileCommands.h"
#include "gui/main/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <future>
#include <memory>
#include <random>
#include <thread>
#include <unistd.h>

namespace {

using BenchLibrary::letFilesAge;
using BenchLibrary::writePlainly;

// A store of `count` profiles in a folder of its own.
struct TBenchStore {
    QTemporaryDir dir;
    TStore store = TStore::In(dir.path());
    QStringList files;

    explicit TBenchStore(int count) : files(WriteBenchLibrary(store, count)) {}
};

// The same store with every game played (a record in PlayRecords.dat each): FillAllPlayed against
// FillAll is what the play columns cost the fill.
struct TPlayedBenchStore : TBenchStore {
    explicit TPlayedBenchStore(int count) : TBenchStore(count) {
        QByteArray records = "VortanPlayRecords\t1\n";
        for (const QString& file : files)
            if (file.endsWith(QLatin1String(".prof")))
                records += "3\t2026-11-02T20:15:00Z\t5400\t" + file.toUtf8() + "\n";
        writePlainly(store.PlayRecordsFile, records);
        ::sync();
        letFilesAge();
    }
};

template <typename TFixture> void fillAllOf(benchmark::State& state) {
    const TFixture& s = MadeOnce<TFixture>(static_cast<int>(state.range(0)));
    TGameListView view(s.store, ThumbnailsFolder());
    FillGameList(&view, s.store, fkAll, QString()); // the list as it was before the click
    for (auto _ : state)
        FillGameList(&view, s.store, fkAll, QString());
    state.counters["rows"] = view.Model()->rowCount();
    int played = 0;
    for (int row = 0; row < view.Model()->rowCount(); ++row)
        played += view.Model()->Row(row).Data.Play.Times > 0;
    state.counters["played"] = played;
}

void FillAll(benchmark::State& state) { fillAllOf<TBenchStore>(state); }
BENCHMARK(FillAll)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The fill with nothing known, every profile file read: the first fill of a list, with no list
// cache file. A new list each time, as at a start: the first fill has no rows before it to free.
void FillAllAfresh(benchmark::State& state) {
    const TBenchStore& s = MadeOnce<TBenchStore>(static_cast<int>(state.range(0)));
    auto view = std::make_unique<TGameListView>(s.store, ThumbnailsFolder());
    for (auto _ : state) {
        state.PauseTiming();
        view = std::make_unique<TGameListView>(s.store,
                                               ThumbnailsFolder()); // the old one waits for its list cache file's write
        QFile::remove(s.store.ListCacheFile);
        state.ResumeTiming();
        FillGameList(view.get(), s.store, fkAll, QString());
    }
    state.counters["rows"] = view->Model()->rowCount();
}
BENCHMARK(FillAllAfresh)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// What a fill that read any profile anew leaves a worker to do: the list cache file written again
// (the window does not wait for it), and what the next start reads of it.
void KeepTheListCache(benchmark::State& state) {
    const TBenchStore& s = MadeOnce<TBenchStore>(static_cast<int>(state.range(0)));
    TListReadCache cache;
    ReadGameList(s.store, fkAll, QString(), &cache);
    for (auto _ : state)
        WriteKnownProfiles(s.store.ListCacheFile, cache.Profiles());
    state.counters["bytes"] = static_cast<double>(QFileInfo(s.store.ListCacheFile).size());
}
BENCHMARK(KeepTheListCache)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void ReadTheListCache(benchmark::State& state) {
    const TBenchStore& s = MadeOnce<TBenchStore>(static_cast<int>(state.range(0)));
    WriteKnownProfiles(s.store.ListCacheFile, [&s] {
        TListReadCache cache;
        ReadGameList(s.store, fkAll, QString(), &cache);
        return cache.Profiles();
    }());
    for (auto _ : state) {
        QHash<QString, TKnownProfile> known = ReadKnownProfiles(s.store.ListCacheFile);
        state.PauseTiming();
        known = {}; // the list keeps it until its next fill
        state.ResumeTiming();
    }
}
BENCHMARK(ReadTheListCache)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

using TClock = std::chrono::steady_clock;

// Times what is measured and its anchor in each round, right after each other and in turns which
// comes first, so what drifts on the machine over a run falls on both alike. Each gives the time of
// its own part (what it sets up and tears down stays outside). The time shown is the measured one's;
// `ratio`: its time over the anchor's in all rounds. Returns the anchor's time in all rounds.
template <typename TMeasured, typename TAnchor>
TClock::duration pairedRounds(benchmark::State& state, TMeasured measured, TAnchor anchor) {
    TClock::duration measuredTime{}, anchorTime{};
    bool anchorFirst = false;
    for (auto _ : state) {
        if (anchorFirst)
            anchorTime += anchor();
        const TClock::duration round = measured();
        measuredTime += round;
        if (!anchorFirst)
            anchorTime += anchor();
        anchorFirst = !anchorFirst;
        state.SetIterationTime(std::chrono::duration<double>(round).count());
    }
    state.counters["ratio"] = std::chrono::duration<double>(measuredTime) / std::chrono::duration<double>(anchorTime);
    return anchorTime;
}

void FillAllPlayed(benchmark::State& state) { fillAllOf<TPlayedBenchStore>(state); }
BENCHMARK(FillAllPlayed)->Arg(10000)->Unit(benchmark::kMillisecond);

// FillAllPlayed and FillAll paired (pairedRounds): the time shown is the played store's fill.
// `ratio`: its time over the other's.
void FillAllPlayedAgainstNonePlayed(benchmark::State& state) {
    const TPlayedBenchStore& played = MadeOnce<TPlayedBenchStore>(static_cast<int>(state.range(0)));
    const TBenchStore& none = MadeOnce<TBenchStore>(static_cast<int>(state.range(0)));
    TGameListView playedView(played.store, ThumbnailsFolder()), noneView(none.store, ThumbnailsFolder());
    FillGameList(&playedView, played.store, fkAll, QString()); // the lists as they were before the click
    FillGameList(&noneView, none.store, fkAll, QString());
    const auto timedFill = [](TGameListView& view, const TStore& store) {
        const TClock::time_point begin = TClock::now();
        FillGameList(&view, store, fkAll, QString());
        return TClock::now() - begin;
    };
    pairedRounds(
        state, [&] { return timedFill(playedView, played.store); }, [&] { return timedFill(noneView, none.store); });
}
BENCHMARK(FillAllPlayedAgainstNonePlayed)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

void FillGenre(benchmark::State& state) {
    const TBenchStore& s = MadeOnce<TBenchStore>(static_cast<int>(state.range(0)));
    TGameListView view(s.store, ThumbnailsFolder());
    for (auto _ : state)
        FillGameList(&view, s.store, fkGenre, QStringLiteral("Strategy"));
    state.counters["rows"] = view.Model()->rowCount();
}
BENCHMARK(FillGenre)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Keystrokes in the search box over a filled list, one after the other from `searches`: the rows
// found and the view told, with the events that follow handled (the time the window is held).
void searchKeystrokes(benchmark::State& state, const std::vector<QString>& searches) {
    const TBenchStore& s = MadeOnce<TBenchStore>(static_cast<int>(state.range(0)));
    TGameListView view(s.store, ThumbnailsFolder());
    view.resize(800, 600);
    view.show();
    FillGameList(&view, s.store, fkAll, QString());
    size_t next = 0;
    for (auto _ : state) {
        view.SetSearch(searches[next++ % searches.size()]);
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = view.Model()->rowCount();
}

// The search grows by a letter and shrinks again, as typing and correcting does: a letter typed on
// searches only the rows still shown, one taken back searches every row.
void SearchKeystroke(benchmark::State& state) {
    searchKeystrokes(state, {QStringLiteral("stra"), QStringLiteral("strat"), QStringLiteral("strat 19"),
                             QStringLiteral("strat 199"), QStringLiteral("strat 19"), QStringLiteral("strat")});
}
BENCHMARK(SearchKeystroke)->Arg(50000)->Unit(benchmark::kMillisecond);

// The most a keystroke costs: a first letter searches every row and finds most of them, and taking
// it back shows every row again.
void SearchFirstLetter(benchmark::State& state) { searchKeystrokes(state, {QStringLiteral("s"), QString()}); }
BENCHMARK(SearchFirstLetter)->Arg(50000)->Unit(benchmark::kMillisecond);

// Only reading the bytes of the same files, with read().
// The bytes of the files from `first`, every `step`th.
size_t readEvery(const std::vector<QByteArray>& names, size_t first, size_t step) {
    char buffer[65536];
    size_t total = 0;
    for (size_t i = first; i < names.size(); i += step) {
        const int fd = ::open(names[i].constData(), O_RDONLY);
        ssize_t got;
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
            total += static_cast<size_t>(got);
        ::close(fd);
    }
    return total;
}

std::vector<QByteArray> encodedNames(const QStringList& files) {
    std::vector<QByteArray> names;
    for (const QString& file : files)
        names.push_back(QFile::encodeName(file));
    return names;
}

void ReadBytesOnly(benchmark::State& state) {
    const TBenchStore& s = MadeOnce<TBenchStore>(static_cast<int>(state.range(0)));
    const std::vector<QByteArray> names = encodedNames(s.files);
    for (auto _ : state)
        benchmark::DoNotOptimize(readEvery(names, 0, 1));
}
BENCHMARK(ReadBytesOnly)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The bytes of the files read on `readers` threads, each taking every `readers`th file.
size_t readOnThreads(const std::vector<QByteArray>& names, size_t readers) {
    std::vector<std::future<size_t>> shares;
    for (size_t reader = 0; reader < readers; ++reader)
        shares.push_back(std::async(std::launch::async, readEvery, std::cref(names), reader, readers));
    size_t total = 0;
    for (std::future<size_t>& share : shares)
        total += share.get();
    return total;
}

// The same read on as many threads as the fill reads its profiles with: the fair anchor of FillAll
// and FillAllAfresh.
void ReadBytesOnTheFillsThreads(benchmark::State& state) {
    const TBenchStore& s = MadeOnce<TBenchStore>(static_cast<int>(state.range(0)));
    const std::vector<QByteArray> names = encodedNames(s.files);
    const size_t readers = ProfileReaders(static_cast<size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readOnThreads(names, readers));
    state.counters["readers"] = static_cast<double>(readers);
}
BENCHMARK(ReadBytesOnTheFillsThreads)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

// FillAllAfresh and its anchor paired (pairedRounds): a first fill, and the read of the same files
// on as many threads. The time shown is the fill's; `ratio`: the fills' time over the reads'.
void FillAllAfreshAgainstTheRead(benchmark::State& state) {
    const TBenchStore& s = MadeOnce<TBenchStore>(static_cast<int>(state.range(0)));
    const std::vector<QByteArray> names = encodedNames(s.files);
    const size_t readers = ProfileReaders(static_cast<size_t>(state.range(0)));
    const TClock::duration reads = pairedRounds(
        state,
        [&s] {
            auto view = std::make_unique<TGameListView>(s.store, ThumbnailsFolder());
            QFile::remove(s.store.ListCacheFile);
            const TClock::time_point begin = TClock::now();
            FillGameList(view.get(), s.store, fkAll, QString());
            const TClock::duration fill = TClock::now() - begin;
            view.reset(); // waits for the list cache file's write, which no read shares the machine with
            return fill;
        },
        [&names, readers] {
            const TClock::time_point begin = TClock::now();
            benchmark::DoNotOptimize(readOnThreads(names, readers));
            return TClock::now() - begin;
        });
    state.counters["read_ms"] =
        std::chrono::duration<double, std::milli>(reads).count() / static_cast<double>(state.iterations());
}
BENCHMARK(FillAllAfreshAgainstTheRead)->Arg(10000)->Arg(50000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Says OK to the one question Remove asks.
class TAnswerOk : public TInteraction {
public:
    QMessageBox::StandardButton Message(TMsgKind, const QString&, const QString&,
                                        QMessageBox::StandardButtons) override {
        return QMessageBox::Ok;
    }
    QString InputBox(const QString&, const QString&, const QString& text) override { return text; }
    QString OpenFileName(const TFileQuestion&) override { return {}; }
    QString SaveFileName(const TFileQuestion&) override { return {}; }
    QString FolderName(const QString&, const QString&) override { return {}; }
    void Execute(QDialog&) override {}
};

// The index as it was, the list filled from it and every tenth of its 10,000 games selected.
void selectThousandOfTenThousand(const TStore& store, const QByteArray& index, TGameListView& view) {
    WriteFileAtomically(store.ProfilesIndexFile, index);
    FillGameList(&view, store, fkAll, QString());
    for (int row = 0; row < 10000; row += 10)
        view.Selection()->select(view.Model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Removing 1,000 of 10,000 profiles with their 2,000 files (made again before each run), for as
// long as the window is held, against loading and saving the same index once: the anchor. The
// counter deleted_ms is the time until the files are gone as well, which the window does not wait for.
void RemoveThousandOfTenThousand(benchmark::State& state) {
    const TBenchStore& s = MadeOnce<TBenchStore>(10000);
    QByteArray index;
    ReadWholeFile(s.store.ProfilesIndexFile, index);
    TAnswerOk ok;
    SetInteraction(&ok);
    TGameListView view(s.store, ThumbnailsFolder());
    TProfileCommands commands(
        s.store, &view, [] {}, nullptr);
    QHash<QString, QByteArray> original; // the removed profiles' files, put back for the next run
    std::chrono::steady_clock::duration deleted{};
    for (auto _ : state) {
        state.PauseTiming();
        QThreadPool::globalInstance()->waitForDone(); // the last run's files are gone
        selectThousandOfTenThousand(s.store, index, view);
        for (int row : view.SelectedRows())
            for (const QString& file : {view.Model()->Row(row).Data.ProfFile, view.Model()->Row(row).Data.ConfFile}) {
                if (!original.contains(file))
                    ReadWholeFile(file, original[file]);
                writePlainly(file, original[file]);
            }
        // Written long ago, as a user's are: the index's save must not flush them. The list read the
        // files put back, and keeps what it read in the list cache file meanwhile.
        ::sync();
        if (view.ReadCache().Keeping.valid())
            view.ReadCache().Keeping.wait();
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        commands.aRemoveProfileExecute();
        QCoreApplication::processEvents();
        // The files go away from the window; how long until they are gone is reported beside.
        state.PauseTiming();
        QThreadPool::globalInstance()->waitForDone();
        deleted += std::chrono::steady_clock::now() - begin;
        state.ResumeTiming();
    }
    state.counters["deleted_ms"] =
        std::chrono::duration<double, std::milli>(deleted).count() / static_cast<double>(state.iterations());
    QThreadPool::globalInstance()->waitForDone();
    for (auto file = original.cbegin(); file != original.cend(); ++file)
        writePlainly(file.key(), file.value());
    ::sync();
    SetInteraction(nullptr);
    WriteFileAtomically(s.store.ProfilesIndexFile, index);
    state.counters["left"] = view.Model()->rowCount();
}
BENCHMARK(RemoveThousandOfTenThousand)->Unit(benchmark::kMillisecond);

// Dropping 1,000 of 10,000 games on Favorites, against LoadAndSaveTheIndexOnce.
void DropThousandOnFavorites(benchmark::State& state) {
    const TBenchStore& s = MadeOnce<TBenchStore>(10000);
    QByteArray index;
    ReadWholeFile(s.store.ProfilesIndexFile, index);
    TGameListView view(s.store, ThumbnailsFolder());
    int refills = 0;
    TProfileCommands commands(
        s.store, &view, [&refills] { ++refills; }, nullptr);
    TFilterTreeWidget tree;
    QTreeWidget values;
    TFilterTree filters(
        s.store, &tree, &values, [](const QString& label) { return label; }, QIcon());
    filters.BuildFilterTree();
    QTreeWidgetItem* favorites = tree.topLevelItem(1);
    for (auto _ : state) {
        state.PauseTiming();
        selectThousandOfTenThousand(s.store, index, view);
        state.ResumeTiming();
        commands.DropOn(favorites);
        QCoreApplication::processEvents();
    }
    WriteFileAtomically(s.store.ProfilesIndexFile, index);
    state.counters["refills"] = refills;
}
BENCHMARK(DropThousandOnFavorites)->Unit(benchmark::kMillisecond);

void LoadAndSaveTheIndexOnce(benchmark::State& state) {
    const TBenchStore& s = MadeOnce<TBenchStore>(10000);
    for (auto _ : state) {
        TUseIni index(s.store.ProfilesIndexFile);
        index.PutString(QStringLiteral("Game 1"), QStringLiteral("fav"), QStringLiteral("1"));
        index.UpdateFile();
    }
}
BENCHMARK(LoadAndSaveTheIndexOnce)->Unit(benchmark::kMillisecond);

// What a new DOSBox of another dialect costs: every configuration written again (away from the
// window, behind a progress bar), here for 1,000 profiles.
void RewriteTheConfigurations(benchmark::State& state) {
    const TBenchStore& s = MadeOnce<TBenchStore>(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(RewriteConfigurations(s.store));
}
BENCHMARK(RewriteTheConfigurations)->Arg(1000)->Unit(benchmark::kMillisecond);

// Starting the program's window up to the filled list, on an empty store and on one of 10,000
// profiles: what the profiles add to start-up (the difference) is held against reading their bytes,
// ReadBytesOnTheFillsThreads/10000. `kept`: whether the list cache file of the run before is there,
// as at every start but the first after the profiles were made.
template <bool kKept> void startUp(benchmark::State& state) {
    const TBenchStore& s = MadeOnce<TBenchStore>(static_cast<int>(state.range(0)));
    writePlainly(s.store.SettingsFile, "[ProgramSets]\r\nLocation=" + s.store.ProgramDir.toUtf8() + "\r\n");
    const auto start = [&s] {
        TStore store = s.store;
        auto window = std::make_unique<TfrmMain>(store);
        window->show();
        QCoreApplication::processEvents();
        return window;
    };
    start(); // the run before
    for (auto _ : state) {
        if (!kKept) {
            state.PauseTiming();
            QFile::remove(s.store.ListCacheFile);
            state.ResumeTiming();
        }
        std::unique_ptr<TfrmMain> window = start();
        state.counters["rows"] = window->GameList()->Model()->rowCount();
        state.PauseTiming();
        window.reset(); // closing is not starting; it waits for the list cache to be written
        state.ResumeTiming();
    }
}
void StartUp(benchmark::State& state) { startUp<true>(state); }
BENCHMARK(StartUp)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond);
void StartUpNothingKept(benchmark::State& state) { startUp<false>(state); }
BENCHMARK(StartUpNothingKept)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
