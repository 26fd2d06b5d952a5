#pragma once

#include "core/dosbox/DOSBoxInstallations.h"

class TUseIni;
struct TStore;

// The command that starts a profile's game in its installation on `confFile` (its configuration or
// its setup's): "-exit" where that DOSBox needs it to close after the game, "-conf" always.
TDOSBoxCommand GameCommand(const TStore& store, const TUseIni& profile, const QString& confFile, bool hideConsole,
                           bool fullscreen, bool forSetup);
