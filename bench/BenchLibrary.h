#pragma once

// A library as years of use leave it, for the benchmarks: profiles of about 90 keys and 2.5 KB (each
// with its configuration beside it, a fifth with names beyond ASCII), the index shuffled; a third of
// the profiles name an icon of the library (ten different ones) and a third an icon file that is gone.
#include "core/settings/Store.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <unistd.h>
#include <vector>

namespace BenchLibrary {

inline const char* const kGenres[] = {"Action", "Adventure",  "Platform", "Strategy",
                                      "Puzzle", "Simulation", "Sports",   "RPG"};

// A 32 by 32 icon of 32 bits per pixel, one colour per number.
inline QByteArray iconBytes(int number) {
    QByteArray image(40 + 32 * 32 * 4 + 32 * 4, '\0');
    const auto put32 = [&image](int at, quint32 value) {
        for (int b = 0; b < 4; ++b)
            image[at + b] = char((value >> (8 * b)) & 0xff);
    };
    put32(0, 40);
    put32(4, 32);
    put32(8, 64);
    image[12] = 1;
    image[14] = 32;
    for (int p = 0; p < 32 * 32; ++p)
        put32(40 + p * 4, 0xff000000u | quint32(number * 20));
    QByteArray ico("\0\0\1\0\1\0", 6);
    ico += QByteArray("\x20\x20\0\0\1\0\x20\0", 8);
    QByteArray sizeAndOffset(8, '\0');
    for (int b = 0; b < 4; ++b) {
        sizeAndOffset[b] = char((image.size() >> (8 * b)) & 0xff);
        sizeAndOffset[4 + b] = char((22 >> (8 * b)) & 0xff);
    }
    return ico + sizeAndOffset + image;
}

// The store is made with plain writes and flushed once: a sync per file would leave the disk busy
// writing back while the first benchmark runs.
inline void writePlainly(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(file));
}

// A user's files were written long before the list is filled; a file written within the last two
// seconds is read again at every fill, however its stamp looks.
inline void letFilesAge() { std::this_thread::sleep_for(std::chrono::milliseconds(2100)); }

} // namespace BenchLibrary

// Writes `count` profiles into the store's folder, with their index; returns every file written.
inline QStringList WriteBenchLibrary(const TStore& store, int count) {
    using namespace BenchLibrary;
    QStringList files;
    QDir(store.ProgramDir).mkpath(QStringLiteral("Confs"));
    QDir(store.ProgramDir).mkpath(QStringLiteral("IconLibrary"));
    for (int i = 0; i < 10; ++i) {
        const QString icon = store.IconLibraryDir + QStringLiteral("icon%1.ico").arg(i);
        writePlainly(icon, iconBytes(i));
        files << icon;
    }
    std::vector<QByteArray> sectionsOfIndex;
    for (int i = 0; i < count; ++i) {
        // A fifth of the names are not plain ASCII, as a library of games from everywhere has.
        const QByteArray name =
            (i % 5 == 0 ? QByteArray("Jeu \xc3\x89t\xc3\xa9 ") : QByteArray("Game ")) + QByteArray::number(i);
        const QString prof = store.ConfsDir + QString::fromUtf8(name) + QStringLiteral(".prof");
        QByteArray bytes;
        const char* sections[] = {"sdl", "dosbox",  "render", "cpu",   "mixer",        "midi", "sblaster",
                                  "gus", "speaker", "dos",    "modem", "directserial", "ipx"};
        int key = 0;
        for (const char* section : sections) {
            bytes += QByteArray("[") + section + "]\r\n";
            for (int k = 0; k < 6; ++k, ++key)
                bytes += "option" + QByteArray::number(key) + "=value" + QByteArray::number(key) + "-of-a-game\r\n";
            bytes += "\r\n";
        }
        bytes += "[Extra]\r\nExe=/home/me/dos/" + name + "/GAME.EXE\r\nSetup=/home/me/dos/" + name +
                 "/SETUP.EXE\r\nNrOfMounts=1\r\n0=/home/me/dos/;Drive;C;false;;\r\nCloseOnExit=1\r\n\r\n";
        bytes += "[ExtraInfo]\r\nGenre=" + QByteArray(kGenres[i % 8]) + "\r\nDeveloper=Studio " +
                 QByteArray::number(i % 50) + "\r\nPublisher=Publisher " + QByteArray::number(i % 20) +
                 "\r\nYear=" + QByteArray::number(1985 + i % 15) +
                 "\r\nNotes=Played it on a 486 with a Sound Blaster.\\nStill one of the best.\r\n\r\n";
        writePlainly(prof, bytes);
        files << prof;
        // Each profile's configuration lies beside it, as in a user's library.
        writePlainly(store.ConfsDir + QString::fromUtf8(name) + QStringLiteral(".conf"),
                     bytes.left(bytes.indexOf("[Extra]")) + "[autoexec]\r\nmount C \"/home/me/dos/\"\r\n");
        QByteArray section = "[" + name + "]\r\nprof=" + prof.toUtf8() + "\r\nconf=" + store.ConfsDir.toUtf8() + name +
                             ".conf\r\nfav=" + (i % 9 == 0 ? "1" : "0") + "\r\n";
        if (i % 3 == 1)
            section += "iconfile=" + store.IconLibraryDir.toUtf8() + "icon" + QByteArray::number(i % 10) + ".ico\r\n";
        else if (i % 3 == 2)
            section += "iconfile=" + store.IconLibraryDir.toUtf8() + "gone" + QByteArray::number(i) + ".ico\r\n";
        sectionsOfIndex.push_back(section + "\r\n");
    }
    // The index in no order at all, as years of adding, renaming and removing leave it.
    std::shuffle(sectionsOfIndex.begin(), sectionsOfIndex.end(), std::mt19937(42));
    QByteArray index;
    for (const QByteArray& section : sectionsOfIndex)
        index += section;
    writePlainly(store.ProfilesIndexFile, index);
    files << store.ProfilesIndexFile;
    ::sync();
    letFilesAge();
    return files;
}
