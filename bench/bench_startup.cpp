// A start of the program as the user meets it: a new process each round, started on a library of
// 10,000 and 50,000 profiles, timed from its start to the filled game list and to the list's first
// paint (the program notes both where VORTAN_START_REPORT asks). Beside it, paired round by round
// and in turn, the anchor: a new process that reads the same files on as many threads
// (startup_anchor). Cases: nothing kept (no list cache file), with the list cache, and an empty
// library (what a start costs whatever the library). The page cache is warm: each case runs once
// untimed first. Each is run on one processor (taskset -c 0) and on all. It also reports the memory
// the program holds once the list is filled, against the size of the profiles on disk.
//
//   bench_startup [--rounds N] [--sizes 10000,50000] [--folder DIR] [--pinned-only | --unpinned-only]
//
// The libraries are made once in DIR (default /tmp/vortan-bench-startup) and kept for later runs.
#include "BenchLibrary.h"
#include "core/settings/Store.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

qint64 nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct TOptions {
    int rounds = 9;
    std::vector<int> sizes{10000, 50000};
    QString folder = QStringLiteral("/tmp/vortan-bench-startup");
    bool pinned = true;
    bool unpinned = true;
};

TOptions optionsOf(const QStringList& arguments) {
    TOptions options;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--rounds") && i + 1 < arguments.size())
            options.rounds = arguments[++i].toInt();
        else if (a == QLatin1String("--sizes") && i + 1 < arguments.size()) {
            options.sizes.clear();
            for (const QString& size : arguments[++i].split(QLatin1Char(',')))
                options.sizes.push_back(size.toInt());
        } else if (a == QLatin1String("--folder") && i + 1 < arguments.size())
            options.folder = arguments[++i];
        else if (a == QLatin1String("--pinned-only"))
            options.unpinned = false;
        else if (a == QLatin1String("--unpinned-only"))
            options.pinned = false;
        else
            qFatal("unknown argument %s", qPrintable(a));
    }
    return options;
}

// A library of `size` profiles (none: an empty one) in the folder, made once; the program is copied
// into it each run, so the copy takes the folder as its library.
QString library(const TOptions& options, int size) {
    const QString folder = options.folder + QStringLiteral("/library-%1").arg(size);
    const QString made = folder + QStringLiteral("/.made");
    if (!QFileInfo::exists(made)) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder + QStringLiteral("/Confs"));
        QDir().mkpath(folder + QStringLiteral("/IconLibrary"));
        const TStore store = TStore::In(folder);
        if (size > 0)
            WriteBenchLibrary(store, size);
        BenchLibrary::writePlainly(store.SettingsFile, "[ProgramSets]\r\nLocation=/usr/bin/\r\n");
        BenchLibrary::writePlainly(made, QByteArray());
    }
    const QString program = folder + QStringLiteral("/vortan");
    QFile::remove(program);
    if (!QFile::copy(QStringLiteral(VORTAN_EXE), program))
        qFatal("cannot copy the program into %s", qPrintable(folder));
    return folder;
}

struct TCase {
    std::string name;
    int size;
    enum { Program, ProgramNothingKept, Anchor, AnchorIndex } kind;
};

// One timed run: what the report file says, as milliseconds from the start of the process.
std::map<std::string, double> runOnce(const TCase& c, const QString& folder, bool pinned, const QString& home) {
    const QString report = home + QStringLiteral("/report");
    QFile::remove(report);
    QStringList command;
    if (pinned)
        command << QStringLiteral("taskset") << QStringLiteral("-c") << QStringLiteral("0");
    const bool program = c.kind == TCase::Program || c.kind == TCase::ProgramNothingKept;
    if (program) {
        command << folder + QStringLiteral("/vortan");
        if (c.kind == TCase::ProgramNothingKept)
            QFile::remove(TStore::In(folder).ListCacheFile);
    } else {
        command << QStringLiteral(VORTAN_STARTUP_ANCHOR) << folder << report;
        if (c.kind == TCase::AnchorIndex)
            command << QStringLiteral("--index");
    }
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VORTAN_START_REPORT"), report);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels); // shown only when the run fails
    const QString executable = command.takeFirst();
    const qint64 started = nowNs();
    process.start(executable, command);
    if (!process.waitForFinished(300000) || process.exitCode() != 0)
        qFatal("%s did not end well:\n%s", c.name.c_str(), process.readAll().constData());
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s wrote no report", c.name.c_str());
    std::map<std::string, double> times;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() != 2 || words[0] == "bytes")
            continue;
        if (words[0] == "resident")
            times["resident MB"] = double(words[1].toLongLong()) / (1024 * 1024);
        else
            times[words[0].toStdString()] = double(words[1].toLongLong() - started) / 1e6;
    }
    return times;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// "median [min–max]"
std::string spread(const std::vector<double>& values, const char* unit) {
    char text[96];
    std::snprintf(text, sizeof text, "%8.1f%s [%.1f–%.1f]", median(values), unit,
                  *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()));
    return text;
}

void measure(const TOptions& options, bool pinned) {
    QTemporaryDir home;
    QDir().mkpath(home.path() + QStringLiteral("/run"));
    QFile::setPermissions(home.path() + QStringLiteral("/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    std::vector<TCase> cases{{"empty library", 0, TCase::Program}};
    for (int size : options.sizes) {
        const std::string n = std::to_string(size);
        cases.push_back({n + " nothing kept", size, TCase::ProgramNothingKept});
        cases.push_back({n + " with the list cache", size, TCase::Program});
        cases.push_back({n + " anchor: read of the files", size, TCase::Anchor});
        cases.push_back({n + " anchor: read of the index", size, TCase::AnchorIndex});
    }
    std::map<int, QString> folders;
    for (const TCase& c : cases)
        if (!folders.count(c.size))
            folders[c.size] = library(options, c.size);
    // Warm: every file in the page cache, the settings and the list cache written.
    for (const TCase& c : cases)
        runOnce(c, folders[c.size], pinned, home.path());
    std::map<std::string, std::map<std::string, std::vector<double>>> times; // case → mark → rounds
    for (int round = 0; round < options.rounds; ++round)
        for (size_t i = 0; i < cases.size(); ++i) {
            const TCase& c = cases[(i + size_t(round)) % cases.size()]; // each round in another order
            for (const auto& [mark, ms] : runOnce(c, folders[c.size], pinned, home.path()))
                times[c.name][mark].push_back(ms);
        }
    std::printf("\n%s, %d rounds; milliseconds from the process's start, median [min–max]\n",
                pinned ? "Pinned to one processor" : "On every processor", options.rounds);
    for (const TCase& c : cases)
        for (const auto& [mark, values] : times[c.name])
            std::printf("  %-36s %-11s %s\n", c.name.c_str(), mark.c_str(),
                        spread(values, mark == "resident MB" ? " MB" : " ms").c_str());
    // What the rows hold beyond an empty library's start, against the profiles' bytes on disk.
    for (int size : options.sizes) {
        qint64 onDisk = 0;
        for (const QFileInfo& profile :
             QDir(folders[size] + QStringLiteral("/Confs")).entryInfoList({QStringLiteral("*.prof")}, QDir::Files))
            onDisk += profile.size();
        const std::string n = std::to_string(size);
        for (const std::string& program : {n + " nothing kept", n + " with the list cache"})
            std::printf("  %-36s memory beyond the empty start: %.1f MB; the profiles on disk: %.1f MB\n",
                        program.c_str(),
                        median(times[program]["resident MB"]) - median(times["empty library"]["resident MB"]),
                        double(onDisk) / (1024 * 1024));
    }
    // Each round's start beyond the empty library's, against the same round's read.
    const std::vector<double>& empty = times["empty library"]["filled"];
    for (int size : options.sizes) {
        const std::string n = std::to_string(size);
        for (const auto& [program, anchor, goal] :
             {std::tuple<std::string, std::string, double>{n + " nothing kept", n + " anchor: read of the files", 1.5},
              {n + " with the list cache", n + " anchor: read of the index", 1.2}}) {
            for (const char* mark : {"filled", "painted"}) {
                std::vector<double> ratios;
                const std::vector<double>& started = times[program][mark];
                const std::vector<double>& read = times[anchor]["read"];
                for (size_t r = 0; r < started.size(); ++r)
                    ratios.push_back((started[r] - empty[r]) / read[r]);
                std::printf("  %-36s %-8s beyond the empty start / anchor: %s (goal %.1f)\n", program.c_str(), mark,
                            spread(ratios, "x").c_str(), goal);
            }
        }
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const TOptions options = optionsOf(app.arguments());
    if (options.unpinned)
        measure(options, false);
    if (options.pinned)
        measure(options, true);
    return 0;
}
