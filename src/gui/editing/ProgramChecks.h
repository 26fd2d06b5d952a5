#pragma once

#include "core/profiles/MountEntry.h"

#include <QStringList>
#include <vector>

// DOS cannot enter a folder whose name it cannot spell. Asks, for the first program path (host
// paths) that leads through such a name below its mount, whether to keep the profile anyway,
// naming the part; true when every path is fine or the user says OK.
bool ConfirmProgramsReachable(const std::vector<TMountEntry>& mounts, const QStringList& programs);
