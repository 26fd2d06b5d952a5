/*
 * Turns installation ids into programs that can be found, started and asked for their version. The
 * prefix of an id picks the path taken: a command line is split into words, a Flatpak id becomes a
 * "flatpak run", and any other id is the executable's own path. Asking for a version uses all of
 * this: fileOf finds the file that stands for the installation, its signature is looked up among
 * the remembered answers, and without a known one the command is built, run and its answer
 * remembered.
 */
#include "core/dosbox/DOSBoxInstallations.h"

#include "core/dosbox/DOSBoxStart.h"
#include "core/dosbox/DOSBoxVersionQuery.h"
#include "core/settings/IniFile.h"
#include "core/settings/Store.h"
#include "core/settings/TextTools.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// The names DOSBox's executables go by, and the Flatpak applications of DOSBox.
const char* const kExecutableNames[] = {"dosbox", "dosbox-staging", "dosbox-x"};
const char* const kFlatpakApplications[] = {"io.github.dosbox-staging", "com.dosbox_x.DOSBox-X", "com.dosbox.DOSBox"};

bool isFlatpak(const QString& installation) { return installation.startsWith(QLatin1String(kFlatpakPrefix)); }
QString flatpakApplication(const QString& installation) { return installation.mid(int(qstrlen(kFlatpakPrefix))); }
bool isCommand(const QString& installation) { return installation.startsWith(QLatin1String(kCommandPrefix)); }

// A command's words, its program found on the search path when it is named without a folder;
// empty when there is no program to start.
QStringList commandWords(const QString& installation) {
    QStringList words = QProcess::splitCommand(installation.mid(int(qstrlen(kCommandPrefix))));
    if (words.isEmpty())
        return {};
    // A name not found becomes an empty first word, which the return below turns into an empty
    // list.
    if (!QFileInfo(words.first()).isAbsolute())
        words.first() = QStandardPaths::findExecutable(words.first());
    return words.first().isEmpty() ? QStringList() : words;
}

// "flatpak" is Flatpak's command, whoever names it.
bool isFlatpakRun(const QStringList& words) {
    return words.size() > 1 && QFileInfo(words.first()).fileName() == QLatin1String("flatpak") &&
           words[1] == QLatin1String("run");
}

QStringList filesystemArguments(const QStringList& folders) {
    QStringList arguments;
    for (const QString& folder : folders)
        arguments << QStringLiteral("--filesystem=") + folder;
    return arguments;
}

// The file whose change means another DOSBox: the executable, a command's program, or Flatpak's
// command of the application.
QString fileOf(const QString& installation, const TInstallationSearch& search) {
    if (isCommand(installation))
        return commandWords(installation).value(0);
    if (!isFlatpak(installation))
        return installation;
    // The first folder that holds the application's command wins; with DefaultInstallationSearch
    // the user's folder comes before the system's. An empty result means that it is not installed,
    // which FindDOSBoxInstallations relies on.
    for (const QString& folder : search.FlatpakExports) {
        const QString exported = IncludeTrailingSeparator(folder) + flatpakApplication(installation);
        if (QFileInfo(exported).isFile())
            return exported;
    }
    return QString();
}

} // namespace

TInstallationSearch DefaultInstallationSearch() {
    TInstallationSearch search;
    search.PathFolders = qEnvironmentVariable("PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    search.FlatpakExports = {QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                 QStringLiteral("/flatpak/exports/bin"),
                             QStringLiteral("/var/lib/flatpak/exports/bin")};
    return search;
}

QStringList FindDOSBoxInstallations(const TInstallationSearch& search) {
    QStringList found;
    QStringList files; // each executable once, however many links lead to it
    for (const char* name : kExecutableNames) {
        for (const QString& folder : search.PathFolders) {
            const QFileInfo candidate(IncludeTrailingSeparator(folder) + QString::fromLatin1(name));
            if (!candidate.isFile() || !candidate.isExecutable())
                continue;
            // Links are compared by their target but listed under their own path. If "dosbox" is a
            // link to "dosbox-staging", only the "dosbox" path is listed, because that name is
            // looked for first.
            const QString file = candidate.canonicalFilePath();
            if (!files.contains(file)) {
                files << file;
                found << candidate.absoluteFilePath();
            }
            break; // the first of a name, as the shell finds it
        }
    }
    for (const char* application : kFlatpakApplications) {
        const QString installation = QString::fromLatin1(kFlatpakPrefix) + QString::fromLatin1(application);
        if (!fileOf(installation, search).isEmpty())
            found << installation;
    }
    return found;
}

TDOSBoxCommand DOSBoxCommandFor(const QString& installation, const QStringList& arguments, const QStringList& folders) {
    if (isCommand(installation)) {
        QStringList words = commandWords(installation);
        if (words.isEmpty()) // started as it is, it fails as a missing program does
            return {installation.mid(int(qstrlen(kCommandPrefix))).trimmed(), arguments};
        // Flatpak's own options must stand before the application's id, since what follows the id
        // goes to the application. With the folder "/games", "flatpak run com.dosbox.DOSBox"
        // becomes "flatpak run --filesystem=/games com.dosbox.DOSBox", and DOSBox's arguments come
        // last.
        if (isFlatpakRun(words))
            words = words.mid(0, 2) + filesystemArguments(folders) + words.mid(2);
        return {words.first(), words.mid(1) + arguments};
    }
    if (!isFlatpak(installation))
        return {installation, arguments};
    const QStringList run = QStringList{QStringLiteral("run")} + filesystemArguments(folders) +
                            QStringList{flatpakApplication(installation)};
    // When Flatpak is not on the search path its bare name is used, so that the start fails like
    // that of a missing program.
    const QString flatpak = QStandardPaths::findExecutable(QStringLiteral("flatpak"));
    return {flatpak.isEmpty() ? QStringLiteral("flatpak") : flatpak, run + arguments};
}

TDOSBoxVersion VersionOfInstallation(const TStore& store, const QString& installation) {
    return installation == DefaultInstallation(store) ? store.DOSBox : AskInstallationVersion(store, installation);
}

TDOSBoxVersion AskInstallationVersion(const TStore& store, const QString& installation) {
    const QString signature = ExecutableSignature(fileOf(installation, DefaultInstallationSearch()));
    if (signature.isEmpty())
        return {};
    // Only a known kind counts as an answer. An unknown one, remembered or not, leads to asking
    // again.
    const TDOSBoxVersion known = KnownInstallationVersion(store, installation, signature);
    if (known.Kind != TDOSBoxKind::Unknown)
        return known;
    // No folders are passed on, as printing a version mounts nothing.
    const TDOSBoxCommand command = DOSBoxCommandFor(installation, {}, {});
    // A Flatpak application takes its time to start the first time.
    const bool slow = isFlatpak(installation) || isFlatpakRun(commandWords(installation));
    const TDOSBoxVersion version = AskCommandVersion(command.Program, command.Arguments, slow ? 15000 : 3000);
    RememberInstallationVersion(store, installation, signature, version);
    return version;
}
