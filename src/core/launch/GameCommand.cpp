/*
 * Puts together the command that runs a game. The profile decides the installation, the
 * installation's version decides whether DOSBox understands the exit switch, and the folders the
 * game touches go along with the arguments to DOSBoxCommandFor.
 */
#include "core/launch/GameCommand.h"

#include "core/dosbox/DOSBoxStart.h"
#include "core/dosbox/Dialects.h"
#include "core/profiles/CaptureFolder.h"
#include "core/profiles/MountEntry.h"
#include "core/settings/IniFile.h"
#include "core/settings/OptionRows.h"
#include "core/settings/Store.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The folders a game's DOSBox must reach: every mounted folder (an image's folder), the
// configuration's and the capture folder.
QStringList FoldersOfGame(const TStore& store, const TUseIni& profile, const QString& confFile) {
    QStringList folders;
    // Cleaning first makes "/games/" and "/games" one folder, so the list holds it once.
    const auto add = [&folders](const QString& folder) {
        const QString clean = QDir::cleanPath(folder);
        if (!clean.isEmpty() && !folders.contains(clean))
            folders << clean;
    };
    // Entries without a folder, or that do not parse, add nothing.
    for (const TMountEntry& mount : ReadMountEntries(profile)) {
        if (mount.Folder.isEmpty() || !mount.Parses())
            continue;
        const QFileInfo mounted(mount.Folder);
        // For an image "/cds/game.iso" the folder "/cds" is added; a path that is no file is taken
        // as the folder itself.
        add(mounted.isFile() ? mounted.absolutePath() : mount.Folder);
    }
    add(QFileInfo(confFile).absolutePath());
    add(CaptureFolderOf(store, profile));
    return folders;
}

} // namespace

TDOSBoxCommand GameCommand(const TStore& store, const TUseIni& profile, const QString& confFile, bool hideConsole,
                           bool fullscreen, bool forSetup) {
    const QString installation = InstallationOf(store, profile);
    // A setup always ends with "exit".
    const bool closes = forSetup || RowFlag(profile, TOptionId::cbCloseDBAfterExit);
    // The version is looked up only when DOSBox should close, since && stops at a false `closes`.
    const bool exitSwitch = closes && DialectOf(GenerationOf(VersionOfInstallation(store, installation))).exitSwitch;
    return DOSBoxCommandFor(installation, DOSBoxArguments(confFile, hideConsole, fullscreen, exitSwitch),
                            FoldersOfGame(store, profile, confFile));
}
