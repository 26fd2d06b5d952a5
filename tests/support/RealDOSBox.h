#pragma once

#include "core/launch/DOSBoxStart.h"

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

// Debian's real DOSBox, run headless on a configuration file the program wrote.
namespace DOSBoxRunner {

// A DOS program of 43 bytes: creates RAN.TXT in the current folder and writes its command tail
// into it.
//   mov ah,3Ch / xor cx,cx / mov dx,fname / int 21h / jc done / mov bx,ax / mov ah,40h /
//   xor ch,ch / mov cl,[80h] / mov dx,81h / int 21h / mov ah,3Eh / int 21h /
//   done: mov ax,4C00h / int 21h / fname db "RAN.TXT",0
inline const QByteArray kRanCom =
    QByteArray::fromHex("b43c31c9ba2301cd21721389c3b44030ed8a0e8000ba8100cd21b43ecd21b8004ccd2152414e2e54585400");

inline bool Installed() { return !QStandardPaths::findExecutable("dosbox").isEmpty(); }

// Runs DOSBox on the file as the program would, windowless and with a time limit; DOSBox's own
// configuration goes to `home`. Returns what DOSBox printed.
inline QByteArray Run(const QString& conf, const QString& home) {
    QProcess dosbox;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SDL_VIDEODRIVER", "dummy");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("HOME", home);
    dosbox.setProcessEnvironment(env);
    dosbox.setProcessChannelMode(QProcess::MergedChannels);
    dosbox.start("dosbox", DOSBoxArguments(conf, true, false));
    EXPECT_TRUE(dosbox.waitForStarted());
    if (!dosbox.waitForFinished(30000)) {
        dosbox.kill();
        dosbox.waitForFinished();
        ADD_FAILURE() << "DOSBox did not end by itself:\n" << dosbox.readAll().toStdString();
    }
    return dosbox.readAll();
}

} // namespace DOSBoxRunner
