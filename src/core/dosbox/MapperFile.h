#pragma once

#include <QString>

class TUseIni;

// DOSBox's key mapping file (what its mapper, Ctrl+F1, saves). DOSBox takes a relative name beside
// the configuration, so every game of the library shared one "mapper.txt"; a profile may keep a
// mapping of its own, beside its profile file and named after it. The configuration always names
// the file with an absolute path, which every generation reads alike.

// The mapping file of the profile: "<profile folder>/<profile name>.mapper.txt" when it keeps its own;
// else its [sdl] mapperfile, a relative one taken beside the profile ("mapper.txt" by default).
QString MapperFileOf(const TUseIni& profile);
