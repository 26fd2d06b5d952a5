#pragma once

#include "core/dosbox/DOSBoxInstallations.h"

#include <QStringList>

#include <optional>

struct TStore;

// A game started through the program's player ("vortan --play"), which runs the game's DOSBox
// command, waits for it however the window fares meanwhile, and records the play (PlayRecords).
// The window and the desktop launchers both start games so.

// The command that starts the game through the store's player; the game's own command when the
// store has none.
TDOSBoxCommand TimedCommand(const TStore& store, const QString& profileFile, const TDOSBoxCommand& game);

// What the player was asked: "--play <profile file> --records <record file> -- <program> <arguments>".
struct TTimedPlay {
    QString ProfileFile;
    QString RecordsFile;
    TDOSBoxCommand Game;
};
// The play of the program's arguments (without the program itself); nothing when they ask for no
// play, or for one that is incomplete.
std::optional<TTimedPlay> TimedPlayOf(const QStringList& arguments);
