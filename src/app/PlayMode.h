#pragma once

#include "core/launch/TimedPlay.h"

// Runs the game of a timed play in the folder `workingFolder` (the store's, as the window runs DOSBox),
// waits for it and records the play;
// DOSBox's exit code, or 127 when it could not be started. Says on the error channel what went wrong.
int PlayTimed(const TTimedPlay& play, const QString& workingFolder);
