#pragma once

#include "core/profiles/MountEntry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// What a folder of a DOS game says about the game: its name, the program that starts it, its
// setup program, the drive it needs and the DOSBox configuration it brought along. The programs are chosen by the rules
// of one table, each with the reason shown to the user; the folder is looked at within a budget (depth, names), links
// to folders are not followed, and only files count as programs.

struct TProgramChoice {
    QString Path;   // absolute
    QString Reason; // "the only program", "named like the folder", ...
};

struct TFolderGame {
    QString Name; // the folder's name without a year in brackets
    QString Year; // that year, or empty
    // The programs that may start the game, the likeliest first, then those on its CD (as paths on
    // the CD's drive); empty when there are none.
    std::vector<TProgramChoice> Programs;
    TProgramChoice Setup; // empty Path when there is none
    // Drive C on the folder; the floppy images as A, the CD images as D (each set one drive), a
    // hard-disk image as C (the folder then D, or E after the CDs).
    std::vector<TMountEntry> Mounts;
    // The game boots from its floppy or hard-disk image: no program of the folder starts it.
    bool Boots = false;
    // Set when the folder held more than the budget allows: what was looked at is all there is.
    bool Cut = false;
    // A DOSBox configuration the game brought along ("dosbox*.conf", as GOG's games have), read as
    // an imported configuration is: its settings (`Settings`, a profile) become the new profile's,
    // its mounts and program lines the game's. Empty when there is none.
    QString Configuration;
    QByteArray Settings;
    // What is left out, each as "path: why": mounts of the configuration outside the game's folder,
    // images that are not what their names say.
    QStringList LeftOut;
};

TFolderGame LookAtGameFolder(const QString& folder);

// True for a CD image or cue sheet, a floppy image or a hard-disk image, by its name (and size).
bool IsGameImage(const QString& file);
// The names of the files IsGameImage may take, as a file chooser's patterns: "*.iso", ...
QStringList GameImagePatterns();
// Why a file IsGameImage takes is not what its name says ("not a CD image"), or nothing: an ISO
// holds an ISO 9660 file system, a cue sheet names a file and tracks, a floppy image is of a size
// DOSBox knows, a hard-disk image has a partition table.
QString GameImageProblem(const QString& file);
// A game that comes as one image: named after the file, drive C on the image's folder (where an
// installation goes), the image as D (a CD) or A (a floppy, booted from); a hard-disk image is C,
// booted from, and its folder D. A CD's programs are offered as paths on its drive ("D:\GAME.EXE").
TFolderGame LookAtGameImage(const QString& file);
