#pragma once

#include <QString>
#include <QStringList>

struct TStore;

// The DOSBox executable's file name on this platform.
#ifdef Q_OS_WIN
inline const QString DOSBoxExeName = QStringLiteral("dosbox.exe");
#else
inline const QString DOSBoxExeName = QStringLiteral("dosbox");
#endif

// True when `folder` (ending with "/") holds the DOSBox executable.
bool HoldsDOSBox(const QString& folder);

// The arguments DOSBox gets for a configuration file, each a separate argument, so no path can
// change the command: "-conf", the path, then "-noconsole", "-fullscreen" and "-exit" when asked for.
QStringList DOSBoxArguments(const QString& confFile, bool hideConsole, bool fullscreen, bool exitAtEnd = false);

// Whether the store's DOSBox needs "-exit" to close after a game whose profile asks for it.
bool ExitSwitchFor(const TStore& store, bool closeOnExit);

// Starts the store's DOSBox on the configuration file and returns at once; DOSBox runs on its own.
// It runs in the store's folder: never in its own, where a folder it was given relative to where
// it runs would land (and which the user cannot write). False when the system could not start it.
bool StartDOSBox(const TStore& store, const QString& confFile, bool hideConsole, bool fullscreen,
                 bool exitAtEnd = false);

// Starts the store's DOSBox on its own configuration: "dosbox.conf" in its folder when there is
// one, else the one DOSBox finds by itself.
void StartPlainDOSBox(const TStore& store);

// The DOSBox executable in the DOSBox folder.
QString DOSBoxExecutable(const QString& dosboxFolder);
