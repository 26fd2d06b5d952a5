/*
 * Builds DOSBox's command line and starts it detached, with the store's program folder as working
 * directory. StartDOSBox goes through DOSBoxArguments and StartInStore, while StartPlainDOSBox
 * starts the process itself.
 */
#include "core/dosbox/DOSBoxStart.h"

#include "core/settings/Store.h"

#include <QFileInfo>
#include <QProcess>

bool HoldsDOSBox(const QString& folder) { return QFileInfo(folder + DOSBoxExeName).isFile(); }

QStringList DOSBoxArguments(const QString& confFile, bool hideConsole, bool fullscreen, bool exitAtEnd) {
    QStringList arguments{QStringLiteral("-conf"), confFile};
    if (hideConsole)
        arguments << QStringLiteral("-noconsole");
    if (fullscreen)
        arguments << QStringLiteral("-fullscreen");
    if (exitAtEnd)
        arguments << QStringLiteral("-exit");
    return arguments;
}

bool StartDOSBox(const TStore& store, const QString& confFile, bool hideConsole, bool fullscreen) {
    // "-exit" is not asked for here, by the default of DOSBoxArguments.
    return StartInStore(store, DOSBoxExecutable(store.DOSBoxDir), DOSBoxArguments(confFile, hideConsole, fullscreen));
}

bool StartInStore(const TStore& store, const QString& program, const QStringList& arguments) {
    // What DOSBox does once it runs is DOSBox's business: nothing waits for it.
    return QProcess::startDetached(program, arguments, store.ProgramDir);
}

void StartPlainDOSBox(const TStore& store) {
    // The file name is appended directly, so DOSBoxDir must end with a separator. Without the file
    // DOSBox gets no arguments at all.
    const QString own = store.DOSBoxDir + QStringLiteral("dosbox.conf");
    QProcess::startDetached(DOSBoxExecutable(store.DOSBoxDir),
                            QFileInfo(own).isFile() ? QStringList{QStringLiteral("-conf"), own} : QStringList(),
                            store.ProgramDir);
}
