#pragma once

#include "core/profiles/MountEntry.h"

#include <QString>

#include <vector>

// What a folder of a DOS game says about the game: its name, the program that starts it, its
// setup program and the drive it needs. The programs are chosen by the rules of one table, each
// with the reason shown to the user; the folder is looked at within a budget (depth, names), links
// to folders are not followed, and only files count as programs.

struct TProgramChoice {
    QString Path;   // absolute
    QString Reason; // "the only program", "named like the folder", ...
};

struct TFolderGame {
    QString Name; // the folder's name without a year in brackets
    QString Year; // that year, or empty
    // The programs that may start the game, the likeliest first; empty when the folder has none.
    std::vector<TProgramChoice> Programs;
    TProgramChoice Setup; // empty Path when there is none
    std::vector<TMountEntry> Mounts;
    // Set when the folder held more than the budget allows: what was looked at is all there is.
    bool Cut = false;
};

TFolderGame LookAtGameFolder(const QString& folder);
