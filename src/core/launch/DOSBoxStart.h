#pragma once

#include <QString>
#include <QStringList>

// The DOSBox executable's file name on this platform.
#ifdef Q_OS_WIN
inline const QString DOSBoxExeName = QStringLiteral("dosbox.exe");
#else
inline const QString DOSBoxExeName = QStringLiteral("dosbox");
#endif

// True when `folder` (ending with "/") holds the DOSBox executable.
bool HoldsDOSBox(const QString& folder);

// The arguments DOSBox gets for a configuration file, each a separate argument, so no path can
// change the command: "-conf", the path, then "-noconsole" and "-fullscreen" when asked for.
QStringList DOSBoxArguments(const QString& confFile, bool hideConsole, bool fullscreen);

// Starts the DOSBox of `dosboxFolder` on the configuration file, in that folder, and returns at
// once; DOSBox runs on its own.
void StartDOSBox(const QString& dosboxFolder, const QString& confFile, bool hideConsole, bool fullscreen);

// Starts DOSBox with no arguments in its own folder, where it reads its own configuration.
void StartPlainDOSBox(const QString& dosboxFolder);

// The DOSBox executable in the DOSBox folder.
QString DOSBoxExecutable(const QString& dosboxFolder);
