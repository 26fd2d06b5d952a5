/*
 * Builds DOSBox's path and arguments and starts it detached, with the DOSBox folder as its working
 * folder. Paths are made by plain joining, so the folder must already end with "/".
 */
#include "core/launch/DOSBoxStart.h"

#include <QFileInfo>
#include <QProcess>

// A folder that happens to bear the executable's name does not count.
bool HoldsDOSBox(const QString& folder) { return QFileInfo(folder + DOSBoxExeName).isFile(); }

QString DOSBoxExecutable(const QString& dosboxFolder) { return dosboxFolder + DOSBoxExeName; }

QStringList DOSBoxArguments(const QString& confFile, bool hideConsole, bool fullscreen) {
    // The path must directly follow "-conf", so the switches come after the pair.
    QStringList arguments{QStringLiteral("-conf"), confFile};
    if (hideConsole)
        arguments << QStringLiteral("-noconsole");
    if (fullscreen)
        arguments << QStringLiteral("-fullscreen");
    return arguments;
}

void StartDOSBox(const QString& dosboxFolder, const QString& confFile, bool hideConsole, bool fullscreen) {
    // Whether DOSBox starts is DOSBox's business: nothing waits for it or looks at its result.
    QProcess::startDetached(DOSBoxExecutable(dosboxFolder), DOSBoxArguments(confFile, hideConsole, fullscreen),
                            dosboxFolder);
}

void StartPlainDOSBox(const QString& dosboxFolder) {
    QProcess::startDetached(DOSBoxExecutable(dosboxFolder), {}, dosboxFolder);
}
