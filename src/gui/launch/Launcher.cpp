#include "gui/launch/Launcher.h"

#include "core/dosbox/DOSBoxInstallations.h"
#include "core/dosbox/DOSBoxStart.h"
#include "core/launch/GameCommand.h"
#include "core/launch/RunLog.h"
#include "core/launch/TimedPlay.h"
#include "core/library/ConfRewrite.h"
#include "core/profiles/ConfWriter.h"
#include "core/profiles/DOSProgram.h"
#include "core/profiles/MountEntry.h"
#include "core/profiles/ProfileIndex.h"
#include "core/settings/AtomicFile.h"
#include "core/settings/Errors.h"
#include "core/settings/FileTools.h"
#include "core/settings/IniFile.h"
#include "core/settings/OptionRows.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/Store.h"
#include "core/settings/TextTools.h"
#include "gui/common/DialogHelpers.h"
#include "gui/common/Interaction.h"
#include "gui/common/MessageCatalogue.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QWidget>

namespace {

bool fullscreenIn(const TUseIni& file) { return TextToBool(RowText(file, TOptionId::cbFullscreen)); }

bool dosboxConfigured(const TStore& store) {
    if (!store.DOSBoxDir.isEmpty())
        return true;
    ShowMessage(TMsgKind::Information, TMsg::inf_DosboxLocationNotConfigured);
    return false;
}

// True when the profile can start its program: its file is there, and DOS can reach the program
// through its mounts. Otherwise the user hears why.
bool startable(const TUseIni& profile, bool forSetup) {
    if (!QFileInfo(profile.FileName()).isFile()) {
        ShowText(
            TMsgKind::Information,
            QStringLiteral("The profile file \"%1\" is gone; the game cannot be started.").arg(profile.FileName()));
        return false;
    }
    const QString program = RowText(profile, forSetup ? TOptionId::EditSetupEXE : TOptionId::EditGameExe);
    // Without a program, or with the profile's own lines starting it, there is nothing to look for.
    if (program.isEmpty() || RowFlag(profile, TOptionId::cbOverrideGameStart))
        return true;
    const std::vector<TMountEntry> mounts = ReadMountEntries(profile);
    const QStringList autoexec = SplitLines(DecodeLineBreaks(RowText(profile, TOptionId::mAutoexec)));
    if (!MountReaches(mounts, autoexec, program)) {
        ShowText(TMsgKind::Information,
                 NoMountText(program) + QStringLiteral(" Give it a mount on the profile's Mounting page (Auto "
                                                       "Create makes one)."));
        return false;
    }
    const QString part = UnreachablePart(mounts, program);
    if (part.isEmpty())
        return true;
    ShowText(TMsgKind::Information, UnreachableProgramText(program, part));
    return false;
}

// The capture folder a configuration names, made when it is missing: DOSBox makes only the last
// level of it.
void makeCaptureFolder(const TUseIni& conf) {
    const QString folder = RowText(conf, TOptionId::EditCaptionFolder);
    if (!folder.isEmpty() && !QFileInfo(folder).isDir())
        ForceFolder(folder);
}

// A configuration that is gone, or one written before every configuration named its capture
// folder, is written again from the profile.
bool confUpToDate(const TUseIni& conf) {
    return QFileInfo(conf.FileName()).isFile() && QFileInfo(RowText(conf, TOptionId::EditCaptionFolder)).isAbsolute();
}

// The game's configuration, ready to start DOSBox on. Where the program may write it, one that is
// gone or older than absolute capture folders is written again; elsewhere (a read-only library, a
// profile outside it) DOSBox gets the one there is. False, and the user hears why, when there is
// none.
bool prepareConf(const TStore& store, const TUseIni& profile, const QString& confFile) {
    if (confUpToDate(TUseIni(confFile)))
        return true;
    const bool there = QFileInfo(confFile).isFile();
    if (!store.ReadOnly && InStore(store, confFile)) {
        try {
            WriteConfFile(profile, false, store);
            return true;
        } catch (const EFileError&) {
            if (!there)
                throw;
            return true; // the configuration there still starts the game
        }
    }
    if (!there)
        ShowText(
            TMsgKind::Information,
            QStringLiteral("The DOSBox configuration \"%1\" is gone, and Vortan cannot write it here.").arg(confFile));
    return there;
}

// The start goes in the run log once DOSBox runs; a log that cannot be written never keeps a game
// from starting. A library that cannot be written keeps no log, as the start-up said.
void logStart(const TStore& store, const QString& game) {
    if (store.ReadOnly)
        return;
    try {
        AppendRunLog(store.HistoryFile, game, QDateTime::currentDateTime());
    } catch (const EFileError& error) {
        ShowText(TMsgKind::Warning,
                 QStringLiteral("\"%1\" was started, but its start could not be written into the run log. %2")
                     .arg(game, error.message()));
    }
}

} // namespace

void Launcher::RunGame(const TStore& store, const TGameEntry& game, QWidget* window) {
    // A configuration still to be written for a new DOSBox is written before the game starts.
    if (TConfRewrite* rewrite = TConfRewrite::Current())
        rewrite->Settle(game.ProfFile);
    const TUseIni profile(game.ProfFile);
    // Known before a configuration is written for it: its dialect depends on it.
    VersionOfInstallation(store, InstallationOf(store, profile));
    if (!startable(profile, false) || !prepareConf(store, profile, game.ConfFile))
        return;
    const TUseIni conf(game.ConfFile);
    makeCaptureFolder(conf);
    const TProgramSettings settings(store.SettingsFile);
    const TDOSBoxCommand command = TimedCommand(
        store, game.ProfFile,
        GameCommand(store, profile, game.ConfFile, settings.HideConsoleOnStart(), fullscreenIn(conf), false));
    if (!StartInStore(store, command.Program, command.Arguments))
        return;
    logStart(store, game.Name);
    if (settings.Minimize() && window)
        window->showMinimized();
}

void Launcher::RunSetup(const TStore& store, const TGameEntry& game) {
    const TUseIni profile(game.ProfFile);
    const bool hide = TProgramSettings(store.SettingsFile).HideConsoleOnStart();
    if (!startable(profile, true))
        return;
    // "setup.conf" goes beside the profile; for a profile outside the library, into its profile folder.
    const QString beside =
        InStore(store, game.ProfFile) ? game.ProfFile : store.ConfsDir + QFileInfo(game.ProfFile).fileName();
    const TUseIni setup(beside, profile.ToBytes());
    VersionOfInstallation(store, InstallationOf(store, setup));
    WriteConfFile(setup, true, store);
    const QString conf = ConfFileFor(beside, true);
    makeCaptureFolder(TUseIni(conf));
    const TDOSBoxCommand command = GameCommand(store, setup, conf, hide, fullscreenIn(profile), true);
    StartInStore(store, command.Program, command.Arguments);
}

void Launcher::RunDBWithDefConfig(const TStore& store) {
    QByteArray settings;
    ReadWholeFile(store.SettingsFile, settings);
    TUseIni profile(TempProfileFile(store), settings);
    profile.EraseSection(ProgramSets);
    WriteConf(profile, false, store);
    const QString conf = ConfFileFor(profile.FileName(), false);
    makeCaptureFolder(TUseIni(conf));
    StartDOSBox(store, conf, false, false);
}

void Launcher::RunDOSBox(const TStore& store) {
    if (dosboxConfigured(store))
        StartPlainDOSBox(store);
}

QString Launcher::DOSBoxConfFile(const QString& dosboxFolder) {
    const QString own = dosboxFolder + QStringLiteral("dosbox.conf");
    if (QFileInfo::exists(own))
        return own;
    QProcess dosbox;
    dosbox.start(DOSBoxExecutable(dosboxFolder), {QStringLiteral("-printconf")});
    if (!dosbox.waitForFinished(5000)) {
        dosbox.kill();
        dosbox.waitForFinished();
        return QString();
    }
    return QString::fromLocal8Bit(dosbox.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
}

void Launcher::EditDBConf(const TStore& store) {
    if (!dosboxConfigured(store))
        return;
    const QString file = DOSBoxConfFile(store.DOSBoxDir);
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        ShowMessage(TMsgKind::Information, TMsg::inf_dosboxConfNotFound);
        return;
    }
    OpenThroughDesktop(QUrl::fromLocalFile(file));
}
