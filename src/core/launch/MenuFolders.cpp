/*
 * Turns a path of menu folders into a sub-menu by writing a menu file and one ".directory" file
 * per level, then removes those no longer needed. One id, hashed from the path, ties the
 * launchers' category, the menu file and the ".directory" files together. The files on disk are
 * the only record: tidying reads the menu files back to learn which folders they stand for.
 * Launchers must be in their folder before it is registered, or the tidying removes the new menu
 * file again.
 */
#include "core/launch/MenuFolders.h"

#include "core/launch/ShellLink.h"
#include "core/settings/AtomicFile.h"
#include "core/settings/Errors.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Tidying looks only at files with this prefix, which keeps other programs' menu files out of its
// reach.
const QString kPrefix = QStringLiteral("vortan-");
// Our menu files are a few hundred bytes; anything far bigger under our name is not ours.
constexpr qint64 kMenuFileLimit = 64 * 1024;

// The first 16 hex digits of the hash make a short name that fits in a file name and a category
// whatever the folders are called. The same path gives the same id in every run, so registering it
// again replaces its files.
QString folderId(const QStringList& folders) {
    return QString::fromLatin1(
        QCryptographicHash::hash(folders.join(QLatin1Char('/')).toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

QString category(const QStringList& folders) { return QStringLiteral("X-Vortan-") + folderId(folders); }

// Each level is named by the path down to it, so {"Games", "DOS"} and {"Games", "Windows"} share
// the file of {"Games"}.
QString directoryFileName(const QStringList& folders) {
    return kPrefix + folderId(folders) + QStringLiteral(".directory");
}

QString configMenus() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/menus/");
}
QString mergedFolder() { return configMenus() + QStringLiteral("applications-merged/"); }
QString directoriesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/desktop-directories/");
}
QString applicationsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation) + QLatin1Char('/');
}

QByteArray menuFile(const QStringList& folders) {
    QByteArray text;
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\" "
                                "\"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">"));
    xml.writeStartElement(QStringLiteral("Menu"));
    // The root's name is not looked at when the file is merged; this is the one every desktop uses.
    xml.writeTextElement(QStringLiteral("Name"), QStringLiteral("Applications"));
    // The menu elements stay open, so each level is nested in the one before.
    for (qsizetype level = 0; level < folders.size(); ++level) {
        xml.writeStartElement(QStringLiteral("Menu"));
        xml.writeTextElement(QStringLiteral("Name"), folders[level]);
        xml.writeTextElement(QStringLiteral("Directory"), directoryFileName(folders.mid(0, level + 1)));
    }
    // Written while the innermost menu is open, so the launchers appear there and not in its
    // parents.
    xml.writeStartElement(QStringLiteral("Include"));
    xml.writeTextElement(QStringLiteral("Category"), category(folders));
    // Closes every element still open, however many levels there are.
    xml.writeEndDocument();
    return text;
}

// The folders a menu file of ours nests, outermost first; empty when it is not one.
QStringList foldersOf(const QString& menuPath) {
    QFile file(menuPath);
    // The size is checked before anything is read, so a huge file costs no time.
    if (!QFileInfo(menuPath).isFile() || QFileInfo(menuPath).size() > kMenuFileLimit || !file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QStringList names;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("Name"))
            names << xml.readElementText();
    }
    // The first name is the root's: "Applications", "Games", "DOS" gives {"Games", "DOS"}. A file
    // with broken XML or with the root alone gives nothing, which tidy() takes as a file to leave
    // alone.
    return xml.hasError() || names.size() < 2 ? QStringList() : names.mid(1);
}

// Looks in the sub-folder of the applications folder with the same path; launchers deeper down do
// not count.
bool holdsLaunchers(const QStringList& folders) {
    return !QDir(applicationsFolder() + folders.join(QLatin1Char('/')))
                .entryList({QStringLiteral("*.desktop")}, QDir::Files)
                .isEmpty();
}

// Desktops with a menu prefix (GNOME's "gnome-", KDE's "kde-") read "<prefix>applications-merged".
void linkPrefixedMergeFolder() {
    const QString prefix = qEnvironmentVariable("XDG_MENU_PREFIX");
    // The prefix becomes part of a file name, so one that would lead to another folder or make a
    // hidden name is passed over.
    if (prefix.isEmpty() || prefix.contains(QLatin1Char('/')) || prefix.startsWith(QLatin1Char('.')))
        return;
    const QString link = configMenus() + prefix + QStringLiteral("applications-merged");
    // exists() follows links and is false for a dangling one, so isSymLink() is asked too;
    // whatever has the name already stays. The link's target is relative and so means the folder
    // beside it.
    if (!QFileInfo(link).exists() && !QFileInfo(link).isSymLink())
        QFile::link(QStringLiteral("applications-merged"), link);
}

// Removes the menu files of folders without launchers, then the ".directory" files no menu file
// names any longer.
void tidy() {
    // Filled from the menu files that stay, so they must all be looked at before any ".directory"
    // file is judged.
    QSet<QString> used;
    const QDir merged(mergedFolder());
    for (const QString& name : merged.entryList({kPrefix + QStringLiteral("*.menu")}, QDir::Files)) {
        const QStringList folders = foldersOf(merged.filePath(name));
        if (folders.isEmpty())
            continue;
        if (!holdsLaunchers(folders)) {
            QFile::remove(merged.filePath(name));
            continue;
        }
        // Parents count as used too: a menu file for {"Games", "DOS"} keeps the files of both
        // levels.
        for (qsizetype level = 1; level <= folders.size(); ++level)
            used.insert(directoryFileName(folders.mid(0, level)));
    }
    const QDir directories(directoriesFolder());
    for (const QString& name : directories.entryList({kPrefix + QStringLiteral("*.directory")}, QDir::Files))
        if (!used.contains(name))
            QFile::remove(directories.filePath(name));
}

} // namespace

QString MenuFolderCategories(const QStringList& folders) { return category(folders) + QLatin1Char(';'); }

void RegisterMenuFolder(const QStringList& folders) {
    if (folders.isEmpty())
        return;
    // Both folders may be missing in a fresh account, and the writes below need them.
    if (!QDir().mkpath(mergedFolder()) || !QDir().mkpath(directoriesFolder()))
        throw EFileError(QStringLiteral("Cannot create the menu folders in %1").arg(configMenus()));
    // Levels count from 1 here: level 2 of {"Games", "DOS"} writes the name "DOS" into the file of
    // the whole path.
    for (qsizetype level = 1; level <= folders.size(); ++level) {
        const QString text = QStringLiteral("[Desktop Entry]\nType=Directory\nName=") +
                             DesktopEntryValue(folders[level - 1]) + QLatin1Char('\n');
        WriteFileAtomically(directoriesFolder() + directoryFileName(folders.mid(0, level)), text.toUtf8());
    }
    WriteFileAtomically(mergedFolder() + kPrefix + folderId(folders) + QStringLiteral(".menu"), menuFile(folders));
    linkPrefixedMergeFolder();
    // Comes last, so that the menu file just written keeps its ".directory" files.
    tidy();
}
