// Writing the configuration file of a profile with ten mounts and custom settings, against copying
// the same file with QFile::copy, in one run.
#include "core/profiles/ConfWriter.h"
#include "core/settings/IniFile.h"
#include "core/settings/Store.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Members are destroyed in reverse order, so the temporary folder, declared first, is removed
// last.
struct TFixture {
    QTemporaryDir dir;
    QString profile;
    TStore store;

    TFixture() {
        const QString root = dir.path();
        store = TStore::In(root);
        store.DOSBox.Kind = TDOSBoxKind::DOSBox;
        QDir(root).mkpath("Confs");
        QByteArray extra = "[Extra]\r\nCloseOnExit=1\r\nNrOfMounts=10\r\n";
        for (int i = 0; i < 10; ++i) {
            // Each round makes one mount line: i = 0 gives drive C on "Game Drive 0", i = 9 gives
            // drive L on "Game Drive 9".
            const QString folder = QStringLiteral("%1/Game Drive %2").arg(root).arg(i);
            QDir(folder).mkpath(QStringLiteral("Long Game Folder/Sub Folder"));
            extra += QByteArray::number(i) + "=" + folder.toUtf8() + "/;Drive;" + char('C' + i) + ";false;;\r\n";
        }
        // This lies below the mount of drive F (i = 3). The loop above must have made its folders,
        // because QFile creates the file but no missing folder.
        const QString exe = root + "/Game Drive 3/Long Game Folder/Sub Folder/The Game.exe";
        QFile file(exe);
        file.open(QIODevice::WriteOnly);
        file.write("MZ");
        extra += "Exe=" + exe.toUtf8() + "\r\nGameParameters=-fast\r\nLoadhigh=1\r\nLoadFixVal=64\r\n" +
                 "CustomSettings=[sdl][13][10]fullscreen=true[13][10][joystick][13][10]joysticktype=none[13][10]\r\n" +
                 "autoexec=echo hello[13][10]set BLASTER=A220 I7 D1[13][10]\r\n";
        QByteArray bytes;
        const char* sections[] = {"sdl",  "dosbox",   "render", "cpu",     "mixer",
                                  "midi", "sblaster", "gus",    "speaker", "dos"};
        for (const char* section : sections) {
            bytes += QByteArray("[") + section + "]\r\n";
            // Key numbers start again at option0 in each section, so the ten sections hold 70 keys
            // under seven names.
            for (int k = 0; k < 7; ++k)
                bytes += "option" + QByteArray::number(k) + "=value" + QByteArray::number(k) + "\r\n";
        }
        bytes += extra + "[ExtraInfo]\r\nGenre=Action\r\nYear=1993\r\n";
        profile = root + "/Confs/The Game.prof";
        QFile out(profile);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
    }
};

// Both benchmarks share this one fixture, made at the first call and destroyed at exit.
TFixture& fixture() {
    static TFixture f;
    return f;
}

void WriteConfTenMounts(benchmark::State& state) {
    for (auto _ : state) {
        // Built anew each round, so its construction and destruction are timed along with the
        // writing.
        TUseIni profile(fixture().profile);
        WriteConf(profile, false, fixture().store);
    }
}
BENCHMARK(WriteConfTenMounts)->Unit(benchmark::kMicrosecond);

void CopySameFile(benchmark::State& state) {
    const QString source = ConfFileFor(fixture().profile, false);
    {
        // Writes the source here, so this benchmark also works when a filter runs it alone; none
        // of this is timed.
        TUseIni profile(fixture().profile);
        WriteConf(profile, false, fixture().store);
    }
    const QString target = source + ".copy";
    for (auto _ : state) {
        // QFile::copy refuses to overwrite, so without this every round after the first would time
        // a failed copy. The removal is part of the measured time.
        QFile::remove(target);
        QFile::copy(source, target);
    }
}
BENCHMARK(CopySameFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
