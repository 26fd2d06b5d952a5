#include "gui/launch/Launcher.h"

#include "core/profiles/ProfileIndex.h"

#include "core/settings/AtomicFile.h"
#include "gui/common/DialogHelpers.h"
#include "core/profiles/ConfWriter.h"
#include "core/settings/AppInfo.h"
#include "core/launch/DOSBoxStart.h"
#include "core/profiles/ProfileIndex.h"
#include "core/launch/RunLog.h"
#include "core/settings/TextTools.h"
#include "core/settings/IniFile.h"
#include "core/settings/Store.h"
#include "gui/common/MessageCatalogue.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QWidget>

namespace {

bool fullscreenIn(const QString& file) {
    return TextToBool(TUseIni(file).ReadString(QStringLiteral("sdl"), QStringLiteral("fullscreen"), QStringLiteral("false")));
}

bool hideConsole() { return TUseIni(SettingsFile).ReadBool(ProgramSets, QStringLiteral("Hideconsole"), true); }

bool dosboxConfigured() {
    if (!DOSBoxDir.isEmpty())
        return true;
    ShowMessage(TMsgKind::Information, TMsg::inf_DosboxLocationNotConfigured);
    return false;
}

} // namespace

void Launcher::RunGame(const TGameEntry& game, QWidget* window) {
    const bool fullscreen = fullscreenIn(game.ConfFile);
    const TUseIni settings(SettingsFile);
    const bool hide = settings.ReadBool(ProgramSets, QStringLiteral("Hideconsole"), true);
    const bool minimize = settings.ReadBool(ProgramSets, QStringLiteral("Minimize"), false);
    AppendRunLog(HistoryFile, game.Name, QDateTime::currentDateTime());
    StartDOSBox(game.ConfFile, hide, fullscreen);
    if (minimize && window)
        window->showMinimized();
}

void Launcher::RunSetup(const TGameEntry& game) {
    const bool fullscreen = fullscreenIn(game.ProfFile);
    const bool hide = hideConsole();
    TUseIni profile(game.ProfFile);
    WriteConf(profile, true);
    StartDOSBox(ConfFileFor(game.ProfFile, true), hide, fullscreen);
}

void Launcher::RunDBWithDefConfig() {
    QByteArray settings;
    ReadWholeFile(SettingsFile, settings);
    TUseIni profile(TempProfileFile(), settings);
    profile.EraseSection(ProgramSets);
    WriteConf(profile, false);
    StartDOSBox(ConfFileFor(profile.FileName(), false), false, false);
}

void Launcher::RunDOSBox() {
    if (dosboxConfigured())
        StartPlainDOSBox();
}

QString Launcher::DOSBoxConfFile() {
    const QString own = DOSBoxDir + QStringLiteral("dosbox.conf");
    if (QFileInfo::exists(own))
        return own;
    QProcess dosbox;
    dosbox.start(DOSBoxExecutable(), {QStringLiteral("-printconf")});
    if (!dosbox.waitForFinished(5000)) {
        dosbox.kill();
        dosbox.waitForFinished();
        return QString();
    }
    return QString::fromLocal8Bit(dosbox.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
}

void Launcher::EditDBConf() {
    if (!dosboxConfigured())
        return;
    const QString file = DOSBoxConfFile();
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        ShowMessage(TMsgKind::Information, TMsg::inf_dosboxConfNotFound);
        return;
    }
    OpenThroughDesktop(QUrl::fromLocalFile(file));
}
