#pragma once

#include "core/settings/DOSBoxVersion.h"

#include <QString>
#include <QStringList>

class TProgramSettings;
struct TStore;

// Learns which DOSBox the store's DOSBox folder holds (asked only when its executable changed) and
// which is the library's (that one, or the installation the settings name), and keeps them in the
// store and the settings, which the caller saves. When the library's speaks another dialect than
// the configurations were written in, every profile's configuration file is written again in its,
// away from the window's thread, with a progress bar; profiles whose file cannot be written are
// named in a message. A DOSBox whose version cannot be read is the one `told`, when the user said so.
void UseDOSBoxOfStore(TStore& store, TProgramSettings& settings, const TDOSBoxVersion& told = {});

// The same without writing the configurations: true when they are written for another generation
// than the library's DOSBox now speaks, and the caller writes them again (the settings then still
// name the DOSBox they were written for, so a start cut short writes them at the next).
bool LearnDOSBoxOfStore(TStore& store, TProgramSettings& settings, const TDOSBoxVersion& told = {});

// What the user hears of the profiles whose configuration could not be written for the library's DOSBox.
QString ConfsOutOfDateText(const TStore& store, const QStringList& failed);
