#pragma once

#include "core/dosbox/ProfileDOSBox.h"
#include "core/settings/DOSBoxVersion.h"

#include <QString>
#include <QStringList>

#include <vector>

class TUseIni;
struct TStore;

// The DOSBoxes of this computer a game can run in. Each is named by an id: the absolute path of an
// executable (any name: "dosbox", "dosbox-x", "dosbox-staging", a build of the user's own),
// "flatpak:<application id>" for one installed with Flatpak, or "command:<command line>" for one the
// user starts with arguments of their own. The library has a default (the "dosbox" in its DOSBox
// folder, or the installation the user chose); a profile may name another.

// Where installations are looked for.
struct TInstallationSearch {
    QStringList PathFolders;    // the search path
    QStringList FlatpakExports; // the folders where Flatpak puts its applications' commands
};
// The search path of the environment, and Flatpak's system and user export folders.
TInstallationSearch DefaultInstallationSearch();

// The installations found: executables named "dosbox", "dosbox-x" or "dosbox-staging" on the
// search path (the first of a name, each file once however it is reached) and the Flatpak
// applications of DOSBox, Staging and DOSBox-X.
QStringList FindDOSBoxInstallations(const TInstallationSearch& search);

// The program and arguments that start the installation with DOSBox's `arguments`. A Flatpak
// application runs through "flatpak run" in its sandbox, which is given each of `folders` (what
// the game mounts, its configuration and capture folders) and nothing more; so does a command
// that is a "flatpak run".
struct TDOSBoxCommand {
    QString Program;
    QStringList Arguments;
};
TDOSBoxCommand DOSBoxCommandFor(const QString& installation, const QStringList& arguments, const QStringList& folders);

// The version of an installation, asked once per executable (its path, size and time) and
// remembered beside the store's settings; the default's is the store's.
TDOSBoxVersion VersionOfInstallation(const TStore& store, const QString& installation);
// The same, also for the default: what the library's DOSBox is when the user chose an installation.
TDOSBoxVersion AskInstallationVersion(const TStore& store, const QString& installation);
