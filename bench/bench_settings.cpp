// TUseIni against QSettings (INI format) on the same files: a profile index of 10,000 sections read
// key by key, as the game list does, and one profile file of about 2.5 KB.
#include "core/settings/IniFile.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The directory is made on the first call and lives in a function-local static, so paths under it
// stay valid for every benchmark and it is removed when the program exits.
QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// Opened without the Text flag, so the "\r\n" pairs reach the disk unchanged. The QFile closes as
// it goes out of scope, which flushes the bytes before a caller can hand the path to a reader.
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// QSettings keeps parsed files in a cache while they look unchanged; a new time stamp before each
// load makes both classes read and parse the file every time. Stamping is not timed.
void touch(const QString& path) {
    static long tick = 0;
    // A braced list is evaluated left to right, so the increment is done before tick is read
    // again: the first call sets both access and modification time to 1000001 s, the second to
    // 1000002 s. The counter is shared by all files, so no stamp comes up twice in a run.
    const timespec times[2] = {{1000000 + ++tick, 0}, {1000000 + tick, 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

// Padded with zeros to five digits: 7 gives Game00007. All names are therefore equally long.
QString sectionName(int i) { return QStringLiteral("Game%1").arg(i, 5, 10, QLatin1Char('0')); }

// The file is built on the first call only, so both index benchmarks read the same bytes. They
// call this ahead of their loops, which keeps the building out of the timing.
const QString& indexFile() {
    static const QString path = [] {
        const QString file = folder().filePath(QStringLiteral("Profiles.dat"));
        QByteArray bytes;
        for (int i = 0; i < 10000; ++i) {
            const QByteArray name = sectionName(i).toUtf8();
            // fav is 1 for multiples of 7 (0, 7, ... 9996), which makes 1,429 of the 10,000
            // sections. iconfile is present but empty, so looking it up finds a key and adds no
            // length.
            bytes += "[" + name + "]\r\nprof=/home/user/vortan/Confs/" + name +
                     ".prof\r\nconf=/home/user/vortan/Confs/" + name + ".conf\r\nfav=" + (i % 7 == 0 ? "1" : "0") +
                     "\r\niconfile=\r\n\r\n";
        }
        write(file, bytes);
        return file;
    }();
    return path;
}

const QString& profileFile() {
    static const QString path = [] {
        const QString file = folder().filePath(QStringLiteral("Game.prof"));
        QByteArray bytes = "[Extra]\r\nExe=/home/user/dos/GAME/GAME.EXE\r\nSetup=/home/user/dos/GAME/SETUP.EXE\r\n"
                           "GameParameters=\r\nSetupParameters=\r\nLoadfix=0\r\nLoadFixVal=64\r\nCloseOnExit=1\r\n"
                           "NrOfMounts=2\r\n0=/home/user/dos;Drive;C;false;\r\n1=/media/cdrom;CDROM;D;false;\r\n"
                           "autoexec=\r\n\r\n[ExtraInfo]\r\nGenre=Action\r\nDeveloper=id Software\r\nPublisher=GT\r\n"
                           "Year=1993\r\nNotes=\r\n\r\n";
        const char* sections[] = {"sdl", "dosbox",  "render", "cpu",    "mixer", "midi", "sblaster",
                                  "gus", "speaker", "bios",   "serial", "dos",   "ipx"};
        // Counts on across the sections instead of restarting: sdl gets option0 to option6, dosbox
        // option7 to option13, and the 13 sections end at option90. Each value is one above its
        // key, as in option0=value1.
        int key = 0;
        for (const char* section : sections) {
            bytes += QByteArray("[") + section + "]\r\n";
            for (int i = 0; i < 7; ++i, ++key)
                bytes += "option" + QByteArray::number(key) + "=value" + QByteArray::number(key + 1) + "\r\n";
            bytes += "\r\n";
        }
        write(file, bytes);
        return file;
    }();
    return path;
}

void IndexWithUseIni(benchmark::State& state) {
    const QString& path = indexFile();
    for (auto _ : state) {
        state.PauseTiming();
        touch(path);
        state.ResumeTiming();
        // Made inside the timed part, so loading the file counts along with the lookups, and so
        // does destroying the object at the end of the round.
        TUseIni ini(path);
        const QStringList sections = ini.ReadSections();
        // The lengths are summed and handed to DoNotOptimize so that the compiler cannot drop the
        // lookups as unused.
        qsizetype total = 0;
        for (const QString& section : sections) {
            total += ini.ReadString(section, QStringLiteral("prof"), QString()).size();
            total += ini.ReadString(section, QStringLiteral("conf"), QString()).size();
            total += ini.ReadString(section, QStringLiteral("iconfile"), QString()).size();
            total += ini.ReadBool(section, QStringLiteral("fav"), false);
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(IndexWithUseIni)->Unit(benchmark::kMillisecond);

void IndexWithQSettings(benchmark::State& state) {
    const QString& path = indexFile();
    for (auto _ : state) {
        state.PauseTiming();
        touch(path);
        state.ResumeTiming();
        QSettings ini(path, QSettings::IniFormat);
        // No group has been entered, so these are the top-level sections, and each lookup below
        // must put the section and a slash before the key.
        const QStringList sections = ini.childGroups();
        qsizetype total = 0;
        for (const QString& section : sections) {
            total += ini.value(section + QStringLiteral("/prof")).toString().size();
            total += ini.value(section + QStringLiteral("/conf")).toString().size();
            total += ini.value(section + QStringLiteral("/iconfile")).toString().size();
            // The comparison binds tighter than +=, so this adds 0 or 1. With two 38-character
            // paths per section, the whole sum is 760,000 + 1,429 = 761,429.
            total += ini.value(section + QStringLiteral("/fav"), 0).toInt() != 0;
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(IndexWithQSettings)->Unit(benchmark::kMillisecond);

// Section and key pairs shared by both profile benchmarks, so they do the same five lookups. The
// values in the profile file are 6, 2, 11, 4 and 29 characters long, 52 in total.
const char* const kProfileKeys[][2] = {{"ExtraInfo", "Genre"},
                                       {"ExtraInfo", "Publisher"},
                                       {"ExtraInfo", "Developer"},
                                       {"ExtraInfo", "Year"},
                                       {"Extra", "Setup"}};

void ProfileWithUseIni(benchmark::State& state) {
    const QString& path = profileFile();
    for (auto _ : state) {
        state.PauseTiming();
        touch(path);
        state.ResumeTiming();
        TUseIni ini(path);
        qsizetype total = 0;
        for (const auto& key : kProfileKeys)
            total += ini.ReadString(QLatin1String(key[0]), QLatin1String(key[1]), QString()).size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(ProfileWithUseIni)->Unit(benchmark::kMicrosecond);

void ProfileWithQSettings(benchmark::State& state) {
    const QString& path = profileFile();
    for (auto _ : state) {
        state.PauseTiming();
        touch(path);
        state.ResumeTiming();
        QSettings ini(path, QSettings::IniFormat);
        qsizetype total = 0;
        // The joined key, such as ExtraInfo/Genre, is built anew for each lookup, and that work is
        // part of the measured time.
        for (const auto& key : kProfileKeys)
            total += ini.value(QLatin1String(key[0]) + QLatin1Char('/') + QLatin1String(key[1])).toString().size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(ProfileWithQSettings)->Unit(benchmark::kMicrosecond);

} // namespace

// Defines main, so it has to stand outside the unnamed namespace. The BENCHMARK lines above
// register their functions during static initialization, before main runs them.
BENCHMARK_MAIN();
