#pragma once

#include "core/library/GameList.h"

#include <QString>

class QWidget;
struct TStore;

// The run commands of the main window, each on the store it is given.
namespace Launcher {
// Starts the game on its configuration file, logs the start and minimizes `window` when asked to.
void RunGame(const TStore& store, const TGameEntry& game, QWidget* window);
// Writes "setup.conf" for the game's setup program and starts DOSBox on it.
void RunSetup(const TStore& store, const TGameEntry& game);
// Starts DOSBox on the default configuration.
void RunDBWithDefConfig(const TStore& store);
// Starts DOSBox on its own configuration.
void RunDOSBox(const TStore& store);
// Opens DOSBox's own configuration file in the user's text editor.
void EditDBConf(const TStore& store);

// DOSBox's own configuration file: "dosbox.conf" in the DOSBox folder when there is one, otherwise
// the user's, as DOSBox itself names it (empty when DOSBox does not say).
QString DOSBoxConfFile(const QString& dosboxFolder);
} // namespace Launcher
