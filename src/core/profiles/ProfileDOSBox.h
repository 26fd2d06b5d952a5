#pragma once

#include "core/settings/DOSBoxVersion.h"

#include <QString>

class TUseIni;
struct TStore;

// Which DOSBox a profile runs in. Installations are named by an id: the absolute path of an
// executable, or "flatpak:<application id>". A profile without [Extra] DOSBox runs in the
// library's default, the executable in the store's DOSBox folder, as every profile did before.

inline constexpr char kFlatpakPrefix[] = "flatpak:";

// The library's default installation.
QString DefaultInstallation(const TStore& store);
// The installation a profile runs in.
QString InstallationOf(const TStore& store, const TUseIni& profile);
// Names the installation in the profile; the default is named by no key at all.
void SetInstallationOf(const TStore& store, TUseIni& profile, const QString& installation);

// The version known for an installation: the store's for the default, else the one remembered in
// the store's "DOSBoxVersions.dat" for the installation as it was when asked (`signature`); an
// unknown version when it was not asked yet or has changed since.
TDOSBoxVersion KnownInstallationVersion(const TStore& store, const QString& installation, const QString& signature);
// Remembers what the installation answered.
void RememberInstallationVersion(const TStore& store, const QString& installation, const QString& signature,
                                 const TDOSBoxVersion& version);
// The version the configuration of a profile is written for, without asking anything.
TDOSBoxVersion VersionForProfile(const TStore& store, const TUseIni& profile);
