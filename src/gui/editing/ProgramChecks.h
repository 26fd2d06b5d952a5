#pragma once

#include "core/profiles/MountEntry.h"

#include <QStringList>
#include <vector>

class TFrameMount;
struct TStore;

// What a profile's programs (host paths, or DOS paths on a drive of the profile; empty ones are
// passed over) need from its mounts.

// Adds to the frame's list the mount each program needs (AutoCreateMount, with the store's
// default game folder).
void AutoCreateMounts(const TStore& store, TFrameMount& frame, const QStringList& programs);

// True when a program field's path names a program: a file of this computer, or a DOS path (whose
// drive CheckPrograms looks at).
bool NamesAProgram(const QString& path);

// What stands in the way of a profile being kept, and the page that shows it.
enum class TProgramIssue {
    None,
    Mounts,  // no mount reaches a program
    Program, // a program is not where its field says, or the user would rather change its path
};

// The checks OK and Finish make before a profile is kept, for each program in turn:
// - no mount leads DOS to it: the user hears which program, and for one of this computer may have
//   Auto Create add the mount, after which the checks go on;
// - a DOS path whose drive is an image or folder that does not hold it is refused; one on an image
//   that cannot be read is kept with a warning;
// - a name on the way that DOS cannot spell: the user decides whether to keep the profile.
// `autoexecLines` are the profile's own autoexec lines, which may mount a drive too.
TProgramIssue CheckPrograms(const TStore& store, TFrameMount& frame, const QStringList& programs,
                            const QStringList& autoexecLines);
