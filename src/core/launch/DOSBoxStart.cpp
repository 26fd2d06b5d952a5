#include "core/launch/DOSBoxStart.h"

#include "core/settings/Store.h"

#include <QFileInfo>
#include <QProcess>

bool HoldsDOSBox(const QString& folder) { return QFileInfo(folder + DOSBoxExeName).isFile(); }

QString DOSBoxExecutable() { return DOSBoxDir + DOSBoxExeName; }

QStringList DOSBoxArguments(const QString& confFile, bool hideConsole, bool fullscreen) {
    QStringList arguments{QStringLiteral("-conf"), confFile};
    if (hideConsole)
        arguments << QStringLiteral("-noconsole");
    if (fullscreen)
        arguments << QStringLiteral("-fullscreen");
    return arguments;
}

void StartDOSBox(const QString& confFile, bool hideConsole, bool fullscreen) {
    // Whether DOSBox starts is DOSBox's business: nothing waits for it or looks at its result.
    QProcess::startDetached(DOSBoxExecutable(), DOSBoxArguments(confFile, hideConsole, fullscreen));
}

void StartPlainDOSBox() { QProcess::startDetached(DOSBoxExecutable(), {}, DOSBoxDir); }
