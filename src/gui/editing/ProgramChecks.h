#pragma once

#include "core/profiles/MountEntry.h"

#include <QStringList>
#include <vector>

class TFrameMount;
struct TStore;

// What a profile's programs (host paths; empty ones are passed over) need from its mounts.

// Adds to the frame's list the mount each program needs (AutoCreateMount, with the store's
// default game folder).
void AutoCreateMounts(const TStore& store, TFrameMount& frame, const QStringList& programs);

// DOS cannot enter a folder whose name it cannot spell. Asks, for the first program path (host
// paths) that leads through such a name below its mount, whether to keep the profile anyway,
// naming the part; true when every path is fine or the user says OK.
bool ConfirmProgramsReachable(const std::vector<TMountEntry>& mounts, const QStringList& programs);
