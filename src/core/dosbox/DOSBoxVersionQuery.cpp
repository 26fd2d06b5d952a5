/*
 * Finds out which DOSBox an executable is by running it with "-version", and ties the answer to
 * the file's signature. As long as path, size and time stay the same, the remembered answer is
 * used and nothing is started.
 */
#include "core/dosbox/DOSBoxVersionQuery.h"

#include "core/dosbox/DOSBoxStart.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/TextTools.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>

QString ExecutableSignature(const QString& file) {
    const QFileInfo executable(file);
    if (!executable.isFile())
        return QString();
    return QStringLiteral("%1 %2 %3")
        .arg(executable.absoluteFilePath())
        .arg(executable.size())
        .arg(executable.lastModified().toMSecsSinceEpoch());
}

TDOSBoxVersion AskDOSBoxVersion(const QString& executable, int timeLimitMs) {
    const QFileInfo info(executable);
    if (!info.isFile() || !info.isExecutable())
        return {};
    return AskCommandVersion(info.absoluteFilePath(), {}, timeLimitMs);
}

TDOSBoxVersion AskCommandVersion(const QString& program, const QStringList& before, int timeLimitMs) {
    QProcess dosbox;
    // Both output channels are read as one, so it does not matter on which of them the version is
    // printed.
    dosbox.setProcessChannelMode(QProcess::MergedChannels);
    dosbox.setStandardInputFile(QProcess::nullDevice());
    // Only the version is printed; no window, no sound are needed for it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SDL_VIDEODRIVER"), QStringLiteral("dummy"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    dosbox.setProcessEnvironment(environment);
    dosbox.start(program, before + QStringList{QStringLiteral("-version")});
    // The limit holds for starting and for finishing separately: with 3000 ms, a program that
    // hangs can take about 6 seconds, plus up to one more after the kill.
    if (!dosbox.waitForStarted(timeLimitMs))
        return {};
    if (!dosbox.waitForFinished(timeLimitMs)) {
        dosbox.kill();
        dosbox.waitForFinished(1000);
        return {};
    }
    return TDOSBoxVersion::FromOutput(dosbox.readAll());
}

void TellDOSBoxVersion(TProgramSettings& settings, const QString& dosboxFolder, const TDOSBoxVersion& version) {
    const QString signature = ExecutableSignature(IncludeTrailingSeparator(dosboxFolder) + DOSBoxExeName);
    if (!signature.isEmpty())
        settings.SetDOSBoxVersion(version, signature);
}

TDOSBoxVersion KnownDOSBoxVersion(TProgramSettings& settings, const QString& dosboxFolder) {
    if (dosboxFolder.isEmpty())
        return {};
    const QString executable = IncludeTrailingSeparator(dosboxFolder) + DOSBoxExeName;
    const QString signature = ExecutableSignature(executable);
    // The empty signature of a missing file must not match an empty remembered one, hence the
    // first test. A missing file is not asked; an unknown version is stored under the empty
    // signature and replaces what was remembered.
    if (!signature.isEmpty() && signature == settings.DOSBoxVersionOf())
        return settings.DOSBoxVersion();
    const TDOSBoxVersion version = signature.isEmpty() ? TDOSBoxVersion() : AskDOSBoxVersion(executable);
    settings.SetDOSBoxVersion(version, signature);
    return version;
}
