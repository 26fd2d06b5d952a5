#include "gui/launch/Launcher.h"

#include "core/launch/DOSBoxStart.h"
#include "core/launch/RunLog.h"
#include "core/profiles/ConfWriter.h"
#include "core/profiles/DOSProgram.h"
#include "core/profiles/MountEntry.h"
#include "core/profiles/OptionRows.h"
#include "core/profiles/ProfileIndex.h"
#include "core/settings/AtomicFile.h"
#include "core/settings/FileTools.h"
#include "core/settings/IniFile.h"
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

bool fullscreenIn(const TUseIni& file) {
    return TextToBool(file.ReadString(QStringLiteral("sdl"), QStringLiteral("fullscreen"), QStringLiteral("false")));
}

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
    const QString program = profile.ReadString(QStringLiteral("Extra"),
                                               forSetup ? QStringLiteral("Setup") : QStringLiteral("Exe"), QString());
    // Without a program, or with the profile's own lines starting it, there is nothing to look for.
    if (program.isEmpty() || profile.ReadBool(QStringLiteral("Extra"), QStringLiteral("Overridegamestart"), false))
        return true;
    const std::vector<TMountEntry> mounts = ReadMountEntries(profile);
    const QStringList autoexec = SplitLines(
        DecodeLineBreaks(profile.ReadString(QStringLiteral("Extra"), QStringLiteral("autoexec"), QString())));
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
    const TOptionRow& captures = OptionRow(TOptionId::EditCaptionFolder);
    const QString folder = conf.ReadString(captures.Section(), captures.Key(), QString());
    if (!folder.isEmpty() && !QFileInfo(folder).isDir())
        ForceFolder(folder);
}

// A configuration that is gone, or one written before every configuration named its capture
// folder, is written again from the profile.
bool confUpToDate(const TUseIni& conf) {
    const TOptionRow& captures = OptionRow(TOptionId::EditCaptionFolder);
    return QFileInfo(conf.FileName()).isFile() &&
           QFileInfo(conf.ReadString(captures.Section(), captures.Key(), QString())).isAbsolute();
}

} // namespace

void Launcher::RunGame(const TStore& store, const TGameEntry& game, QWidget* window) {
    TUseIni profile(game.ProfFile);
    if (!startable(profile, false))
        return;
    if (!confUpToDate(TUseIni(game.ConfFile)))
        WriteConf(profile, false, store);
    const TUseIni conf(game.ConfFile);
    makeCaptureFolder(conf);
    const bool fullscreen = fullscreenIn(conf);
    const TProgramSettings settings(store.SettingsFile);
    AppendRunLog(store.HistoryFile, game.Name, QDateTime::currentDateTime());
    StartDOSBox(store, game.ConfFile, settings.HideConsoleOnStart(), fullscreen);
    if (settings.Minimize() && window)
        window->showMinimized();
}

void Launcher::RunSetup(const TStore& store, const TGameEntry& game) {
    TUseIni profile(game.ProfFile);
    const bool fullscreen = fullscreenIn(profile);
    const bool hide = TProgramSettings(store.SettingsFile).HideConsoleOnStart();
    if (!startable(profile, true))
        return;
    WriteConf(profile, true, store);
    const QString conf = ConfFileFor(game.ProfFile, true);
    makeCaptureFolder(TUseIni(conf));
    StartDOSBox(store, conf, hide, fullscreen);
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
