#pragma once

#include "core/settings/DOSBoxVersion.h"

#include <QString>

class TUseIni;
struct TStore;

// Which DOSBox a profile runs in. Installations are named by an id: the absolute path of an
// executable, "flatpak:<application id>", or "command:<a command line>" that starts DOSBox (the
// arguments of each run are added to its own). A profile without [Extra] DOSBox runs in the
// library's default: the executable in the store's DOSBox folder, as every profile did before,
// unless the user chose another installation for the library.

inline constexpr char kFlatpakPrefix[] = "flatpak:";
inline constexpr char kCommandPrefix[] = "command:";

// The library's default installation.
QString DefaultInstallation(const TStore& store);
// The installation a profile runs in.
QString InstallationOf(const TStore& store, const TUseIni& profile);
// Names the installation in the profile; the default is named by no key at all.
void SetInstallationOf(const TStore& store, TUseIni& profile, const QString& installation);
// Takes every name of an installation out of a profile that leaves or enters the computer: it
// names a program of one computer, which a file from elsewhere must not choose.
void ForgetInstallation(TUseIni& profile);

// The version remembered in the store's "DOSBoxVersions.dat" for the installation as it was when
// asked (`signature`); an unknown version when it was not asked yet or has changed since.
TDOSBoxVersion KnownInstallationVersion(const TStore& store, const QString& installation, const QString& signature);
// Remembers what the installation answered.
void RememberInstallationVersion(const TStore& store, const QString& installation, const QString& signature,
                                 const TDOSBoxVersion& version);
// The version the configuration of a profile is written for, without asking anything.
TDOSBoxVersion VersionForProfile(const TStore& store, const TUseIni& profile);
