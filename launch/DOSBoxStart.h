#pragma once

#include <QString>
#include <QStringList>

// The arguments DOSBox gets for a configuration file, each a separate argument, so no path can
// change the command: "-conf", the path, then "-noconsole" and "-fullscreen" when asked for.
QStringList DOSBoxArguments(const QString& confFile, bool hideConsole, bool fullscreen);

// Starts DOSBox on the configuration file and returns at once; DOSBox runs on its own.
void StartDOSBox(const QString& confFile, bool hideConsole, bool fullscreen);

// Starts DOSBox with no arguments in its own folder, where it reads its own configuration.
void StartPlainDOSBox();

// The DOSBox executable in the configured DOSBox folder.
QString DOSBoxExecutable();
