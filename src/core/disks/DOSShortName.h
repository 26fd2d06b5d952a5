#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The names under which DOSBox shows host files and folders inside a mounted drive.
//
// DOSBox has no short names on disk to read: it makes them up when it first lists a folder,
// entry by entry in the order the folder is read. A name that fits 8.3 stays as it is (in upper
// case); a longer one, one with blanks, or one whose first extension is longer than three
// characters becomes its first characters, "~", a number counting the earlier entries that
// share those characters, and the last extension cut to three characters ("LONGFO~1",
// "LONGFO~2.TXT"). Listing the folder the same way gives the same names.

// The DOSBox names of a folder's entries, given in the order the folder lists them.
QStringList DOSShortNamesInOrder(const QStringList& hostNames);

// The DOSBox name of `entryName` inside the host folder `folder`; empty when there is no such entry.
QString DOSShortName(const QString& folder, const QString& entryName);

// The host entry of `folder` that DOSBox shows as `dosName` (letter case ignored); empty when none.
QString HostNameOfDOSName(const QString& folder, const QString& dosName);

// The DOSBox names of the folders leading from `outer` down to `inner` (which lies inside it), as
// DOSBox shows them when `outer` is mounted: "/g/" and "/g/Long Name/bin" give "LONGNA~1", "BIN".
// Nothing when a folder on the way does not exist.
std::optional<QStringList> DOSShortPartsBelow(const QString& outer, const QString& inner);

// True for a name DOS starts as a program: ".EXE", ".COM" or ".BAT", in any letter case.
bool IsDOSProgramName(const QString& name);
