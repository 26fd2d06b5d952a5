/*
 * Writes freedesktop launchers. CreateShellLink picks the folder, builds the entry's text, writes
 * it, makes it executable and, on the desktop, marks it trusted, in that order. Values pass
 * through escaping on the way into the text, and the Exec line through three layers of it, whose
 * order matters.
 */
#include "core/launch/ShellLink.h"

#include "core/settings/AtomicFile.h"
#include "core/settings/Errors.h"
#include "core/settings/TextTools.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

namespace {

// Inside double quotes of an Exec argument, these four are escaped with a backslash.
QString quotedArgument(const QString& argument) {
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The desktops that guard launchers on the desktop (GNOME's and Xfce's) start one without asking
// when its metadata says it is trusted. That metadata lives in gvfs, reached through gio; without
// them the launcher is still written, and the desktop asks once.
void markTrusted(const QString& path, const QByteArray& contents) {
    // Found through the PATH; a system without gio simply skips the marking.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        return;
    // The hash must be of the very bytes in the file, so the caller hands over what it wrote.
    const QString checksum =
        QString::fromLatin1(QCryptographicHash::hash(contents, QCryptographicHash::Sha256).toHex());
    for (const auto& [attribute, value] : {std::pair{QStringLiteral("metadata::trusted"), QStringLiteral("true")},
                                           std::pair{QStringLiteral("metadata::xfce-exe-checksum"), checksum}}) {
        QProcess process;
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(gio,
                      {QStringLiteral("set"), QStringLiteral("-t"), QStringLiteral("string"), path, attribute, value});
        // The wait blocks the caller, so it is limited. A gio that hangs or does not start ends
        // the marking, and the second attribute is not tried; its exit code is not looked at.
        if (!process.waitForFinished(3000)) {
            process.kill();
            process.waitForFinished(1000);
            return;
        }
    }
}

} // namespace

QString LauncherFileName(const QString& name) {
    QString safe = MakeValidFileName(name).trimmed();
    // Leading dots would hide the file.
    while (safe.startsWith(QLatin1Char('.')))
        safe.remove(0, 1);
    // Removing dots can bare a space: ".. Doom" is now " Doom", and is trimmed to "Doom".
    safe = safe.trimmed();
    return safe.isEmpty() ? QStringLiteral("DOS game") : safe;
}

// A raw line break would end the value and start a new line of the entry. Each character is looked
// at once, so the backslashes added here are not escaped again.
QString DesktopEntryValue(const QString& value) {
    QString escaped;
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            escaped += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            escaped += QLatin1String("\\t");
        else
            escaped += c;
    }
    return escaped;
}

// Quoting comes first, then the escaping of the value, then "%". An argument "$5" becomes "\$5"
// inside its quotes and then "\\$5" in the file; "50%" becomes "50%%". A desktop undoes the layers
// the other way round.
QString DesktopExecLine(const QString& program, const QStringList& arguments) {
    QStringList words{quotedArgument(program)};
    for (const QString& argument : arguments)
        words << quotedArgument(argument);
    // Then the line is a string value (backslashes doubled), and "%" starts a field code.
    return DesktopEntryValue(words.join(QLatin1Char(' '))).replace(QLatin1Char('%'), QLatin1String("%%"));
}

// An empty result means the place has no folder of its own, which CreateShellLink passes on by
// writing nothing.
QString LinkPlaceFolder(TLinkPlace place) {
    switch (place) {
    case TLinkPlace::Desktop:
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    case TLinkPlace::StartMenu:
        return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    case TLinkPlace::QuickLaunch:
    case TLinkPlace::SendTo:
    case TLinkPlace::GivenFolder:
        break;
    }
    return QString();
}

QString CreateShellLink(const TShellLink& link, TLinkPlace place, const QString& folder) {
    // For GivenFolder, `folder` is the whole path; for other places it is appended below the
    // place's own folder, so "Games/DOS" in the start menu lands in "Games/DOS" under the
    // applications folder.
    QString into = place == TLinkPlace::GivenFolder ? folder : LinkPlaceFolder(place);
    if (into.isEmpty())
        return QString();
    if (place != TLinkPlace::GivenFolder && !folder.isEmpty())
        into = IncludeTrailingSeparator(into) + folder;
    // A fresh account may have no desktop folder yet; the desktop makes it the same way.
    if (place == TLinkPlace::Desktop)
        QDir().mkpath(into);
    const QString path = IncludeTrailingSeparator(into) + LauncherFileName(link.Name) + QStringLiteral(".desktop");
    // A target given as a bare name would make this the current folder, as absolutePath() resolves
    // relative paths against it.
    const QString workingFolder =
        link.WorkingFolder.isEmpty() ? QFileInfo(link.Target).absolutePath() : link.WorkingFolder;

    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    text += QStringLiteral("Name=") + DesktopEntryValue(link.Name) + QLatin1Char('\n');
    if (!link.Description.isEmpty())
        text += QStringLiteral("Comment=") + DesktopEntryValue(link.Description) + QLatin1Char('\n');
    text += QStringLiteral("Exec=") + DesktopExecLine(link.Target, link.Arguments) + QLatin1Char('\n');
    text += QStringLiteral("Path=") + DesktopEntryValue(workingFolder) + QLatin1Char('\n');
    if (!link.IconFile.isEmpty())
        text += QStringLiteral("Icon=") + DesktopEntryValue(link.IconFile) + QLatin1Char('\n');
    text += QStringLiteral("Terminal=") + (link.InTerminal ? QLatin1String("true") : QLatin1String("false")) +
            QLatin1Char('\n');
    // Categories go in unescaped, so the caller gives a finished list with its semicolons, as
    // MenuFolderCategories returns.
    text += QStringLiteral("Categories=") +
            (link.Categories.isEmpty() ? QStringLiteral("Game;Emulator;") : link.Categories) + QLatin1Char('\n');
    // Kept in a variable because markTrusted hashes the same bytes.
    const QByteArray contents = text.toUtf8();
    WriteFileAtomically(path, contents);
    // Desktops start only launchers that are executable.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
    if (place == TLinkPlace::Desktop)
        markTrusted(path, contents);
    return path;
}
