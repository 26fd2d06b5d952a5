#pragma once

#include "FileUtil.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStringList>
#include <QThread>

// A stand-in for DOSBox in `folder`: it records the folder it was started in and each argument on
// a line of its own, and answers "-printconf" and "-version" with the texts of printconf.txt and
// version.txt. A game runs as many seconds as play-seconds.txt says, none without it; when
// screenshot.png is there, the game takes it as a screenshot into the capture folder its
// configuration names after a second, then plays on.
inline void MakeStandInDOSBox(const QString& folder) {
    const QString script = folder + "dosbox";
    WriteBytes(script, "#!/bin/sh\n"
                       "dir=$(dirname \"$0\")\n"
                       "if [ \"$1\" = -printconf ]; then cat \"$dir/printconf.txt\" 2>/dev/null; exit 0; fi\n"
                       "if [ \"$1\" = -version ]; then cat \"$dir/version.txt\" 2>/dev/null; exit 0; fi\n"
                       "pwd > \"$dir/cwd.txt\"\n"
                       "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$dir/args.tmp\"\n"
                       "mv \"$dir/args.tmp\" \"$dir/args.txt\"\n"
                       "seconds=$(cat \"$dir/play-seconds.txt\" 2>/dev/null || echo 0)\n"
                       "if [ -f \"$dir/screenshot.png\" ] && [ \"$1\" = -conf ]; then\n"
                       "  sleep 1\n"
                       "  captures=$(sed -n 's/^captures=//p' \"$2\" | tr -d '\\r')\n"
                       "  [ -n \"$captures\" ] && cp \"$dir/screenshot.png\" \"$captures/game_000.png\"\n"
                       "fi\n"
                       "sleep \"$seconds\"\n"
                       "exit 0\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The arguments of the stand-in's last start, waiting a while for the detached process.
inline QStringList RecordedArguments(const QString& folder) {
    QDeadlineTimer deadline(10000);
    while (!QFile::exists(folder + "args.txt") && !deadline.hasExpired())
        QThread::msleep(20);
    QString text = QString::fromUtf8(ReadBytes(folder + "args.txt"));
    text.chop(1);
    return text.split('\n');
}
