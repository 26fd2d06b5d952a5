/*
 * Runs a game as a child process, blocks until it ends, then records when it began and how many
 * whole seconds it lasted. A play that cannot be recorded is reported, but does not change the
 * returned code.
 */
#include "app/PlayMode.h"

#include "core/library/PlayRecords.h"
#include "core/settings/Errors.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>

int PlayTimed(const TTimedPlay& play, const QString& workingFolder) {
    QProcess game;
    game.setProcessChannelMode(QProcess::ForwardedChannels); // DOSBox's console, where there is one
    game.setInputChannelMode(QProcess::ForwardedInputChannel);
    game.setWorkingDirectory(workingFolder);
    const QDateTime began = QDateTime::currentDateTimeUtc();
    QElapsedTimer played; // steady: a clock set while playing changes nothing
    played.start();
    game.start(play.Game.Program, play.Game.Arguments);
    if (!game.waitForStarted(-1)) {
        std::fprintf(stderr, "vortan: cannot start %s: %s\n", qPrintable(play.Game.Program),
                     qPrintable(game.errorString()));
        return 127;
    }
    // -1 waits without limit; the default gives up after 30 seconds, and a longer play would be
    // recorded short.
    game.waitForFinished(-1);
    try {
        if (!RecordPlay(play.RecordsFile, play.ProfileFile, began, played.elapsed() / 1000))
            std::fprintf(stderr, "vortan: the play was not recorded: its game was removed meanwhile.\n");
    } catch (const EFileError& error) {
        std::fprintf(stderr, "vortan: the play was not recorded. %s\n", qPrintable(error.message()));
    }
    // After a crash exitCode() is not valid, so 1 is returned.
    return game.exitStatus() == QProcess::NormalExit ? game.exitCode() : 1;
}
