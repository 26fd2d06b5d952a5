#pragma once

#include <QString>
#include <QStringList>

#include <mutex>

class TUseIni;
struct TStore;

// Writes the DOSBox configuration file of a profile file: its DOSBox sections, the custom
// settings merged in, and a generated [autoexec] that mounts the drives and starts the game.

// The configuration file written for a profile file: "<name>.conf" beside it, or "setup.conf"
// in its folder for the setup program.
QString ConfFileFor(const QString& profileFile, bool forSetup);

// Saves `profile`, then writes its configuration file (for the game or for the setup program) in
// the dialect of the store's DOSBox: the profile's keys, then the keys that DOSBox reads them by.
// The configuration names the profile's capture folder as an absolute path and holds one
// [autoexec], the generated one, whatever the profile holds. A configuration that cannot be written
// after the profile was saved is named as out of date.
void WriteConf(TUseIni& profile, bool forSetup, const TStore& store);
// Only the configuration file, from a profile saved already; throws the write's own EFileError.
void WriteConfFile(const TUseIni& profile, bool forSetup, const TStore& store);

// Held while a configuration file is written. The library's configurations written again away from
// the window hold it from reading a profile to writing its configuration, so a configuration
// written meanwhile for a profile just saved never gives way to one of the profile before.
std::recursive_mutex& ConfWriteLock();

// Appends the lines of the [autoexec] section for the game or the setup program.
void BuildAutoexec(const TUseIni& profile, QStringList& lines, bool forSetup);

// Merges the custom settings of `profile` ([Extra] CustomSettings) into `target`, in memory.
void ApplyCustomSettings(const TUseIni& profile, TUseIni& target);
// The same into the file at `targetFile`, which is saved.
void ApplyCustomSettings(const TUseIni& profile, const QString& targetFile);
