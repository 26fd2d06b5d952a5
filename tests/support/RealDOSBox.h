#pragma once

#include "core/dosbox/DOSBoxStart.h"

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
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
// configuration goes to `home`. Returns what DOSBox printed; `dosbox` may name another DOSBox.
// DOSBox reads the `more` configuration files after it, their [autoexec] lines coming last.
inline void Start(QProcess& process, const QString& conf, const QString& home, const QString& dosbox,
                  const QStringList& more) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SDL_VIDEODRIVER", "dummy");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("HOME", home);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments = DOSBoxArguments(conf, true, false);
    for (const QString& file : more)
        arguments << "-conf" << file;
    process.start(dosbox, arguments);
    EXPECT_TRUE(process.waitForStarted());
}

inline QByteArray Run(const QString& conf, const QString& home, const QString& dosbox = "dosbox",
                      const QStringList& more = {}) {
    QProcess process;
    Start(process, conf, home, dosbox, more);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << "DOSBox did not end by itself:\n" << process.readAll().toStdString();
    }
    return process.readAll();
}

} // namespace DOSBoxRunner

// A folder for the files of a run and a home for DOSBox's own configuration; fails when Debian's
// DOSBox is missing.
class TRealDOSBoxFolders {
protected:
    void MakeFolders() {
        if (!DOSBoxRunner::Installed())
            FAIL() << "DOSBox is not installed; scripts/test installs Debian's dosbox";
        ASSERT_TRUE(m_root.isValid());
        ASSERT_TRUE(m_home.isValid());
        QDir(m_root.path()).mkpath("Confs");
    }

    QTemporaryDir m_root;
    QTemporaryDir m_home;
};
