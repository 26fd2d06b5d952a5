#pragma once

#include <QStringList>

// The SoundFonts of this computer FluidSynth can play with, as DOSBox Staging looks for them: the
// user's data folder first ("dosbox/soundfonts", "soundfonts", "sounds/sf2"), then the system's
// ("soundfonts", "sounds/sf2": Debian's packages put theirs in /usr/share/sounds/sf2).

// Those folders, from the XDG data folders of the environment.
QStringList SoundFontFolders();

// The SoundFont files (".sf2", ".sf3") directly in the folders, as absolute paths: the folders in
// order, the names sorted, each file once. Only files (a link to a file counts); a folder's first
// few hundred names are looked at, however many it holds.
QStringList SoundFontFiles(const QStringList& folders);
