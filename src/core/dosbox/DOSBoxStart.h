#pragma once

#include "core/settings/Store.h"

#include <QString>
#include <QStringList>

// True when `folder` (ending with "/") holds the DOSBox executable.
bool HoldsDOSBox(const QString& folder);

// The arguments DOSBox gets for a configuration file, each a separate argument, so no path can
// change the command: "-conf", the path, then "-noconsole", "-fullscreen" and "-exit" when asked for.
QStringList DOSBoxArguments(const QString& confFile, bool hideConsole, bool fullscreen, bool exitAtEnd = false);

// Starts the store's DOSBox on the configuration file and returns at once; DOSBox runs on its own.
// It runs in the store's folder: never in its own, where a folder it was given relative to where
// it runs would land (and which the user cannot write). False when the system could not start it.
bool StartDOSBox(const TStore& store, const QString& confFile, bool hideConsole, bool fullscreen);

// Starts a program the same way: detached, in the store's folder.
bool StartInStore(const TStore& store, const QString& program, const QStringList& arguments);

// Starts the store's DOSBox on its own configuration: "dosbox.conf" in its folder when there is
// one, else the one DOSBox finds by itself.
void StartPlainDOSBox(const TStore& store);
