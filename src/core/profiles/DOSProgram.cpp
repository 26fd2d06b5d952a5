/*
 * Relates a program's path to the drives a profile mounts. DOSProgramOf decides whether the text
 * is a DOS path; MountReaches then asks whether some mount leads to it, and CheckOnDrive looks
 * inside the folder or image behind the drive. Both pick the mount entry through mountOf, so they
 * agree on which one owns a letter. Nothing here changes a profile or a disk.
 */
#include "core/profiles/DOSProgram.h"

#include "core/disks/DOSShortName.h"
#include "core/disks/FatImage.h"
#include "core/disks/IsoImage.h"
#include "core/settings/FileTools.h"
#include "core/settings/TextTools.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// DOSBox mounts the first entry of a letter; a second one it refuses.
const TMountEntry* mountOf(const std::vector<TMountEntry>& mounts, QChar drive) {
    // Empty or unparsable entries are passed over and do not use up their letter. `drive` must be
    // upper case, as only the entry's letter is raised, and the pointer returned is good only as
    // long as `mounts` is unchanged.
    for (const TMountEntry& entry : mounts)
        if (!entry.Folder.isEmpty() && entry.Parses() && entry.Letter.toUpper() == drive)
            return &entry;
    return nullptr;
}

} // namespace

QString HostFileOnDrive(const QString& folder, const QString& onDrive) {
    // Walks down one part at a time, looking each DOS name up in the host folder found so far, so
    // `host` must end in "/" before every lookup.
    QString host = IncludeTrailingSeparator(ResolvedPath(folder));
    const QStringList parts = onDrive.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString name = HostNameOfDOSName(host, parts[i]);
        if (name.isEmpty())
            return QString();
        host += name + (i + 1 < parts.size() ? QStringLiteral("/") : QString());
    }
    // A path that ends at a folder gives nothing, as does one without parts.
    return !parts.isEmpty() && QFileInfo(host).isFile() ? host : QString();
}

std::optional<TDOSProgram> DOSProgramOf(const QString& program) {
    // The middle group runs to the last backslash: "d:\KEEN\BIN\KEEN.EXE" gives D, "KEEN\BIN\" and
    // "KEEN.EXE". "D:KEEN.COM" and "D:\KEEN\" do not match, for want of the root backslash and of
    // a name.
    static const QRegularExpression dosPath(QStringLiteral("^([A-Za-z]):\\\\(.*\\\\)?([^\\\\]+)$"));
    const QRegularExpressionMatch match = dosPath.match(program.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    return TDOSProgram{match.captured(1).at(0).toUpper(), match.captured(2), match.captured(3)};
}

QString LettersMountedBy(const QStringList& autoexecLines) {
    // The letter must directly follow the command: "@imgmount d: keen.iso" gives D, "mount -u d"
    // gives nothing.
    static const QRegularExpression mountLine(QStringLiteral("^\\s*@?\\s*(?:img)?mount\\s+([a-z])(?::)?(?:\\s|$)"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString letters;
    for (const QString& line : autoexecLines)
        if (const QRegularExpressionMatch match = mountLine.match(line); match.hasMatch())
            letters += match.captured(1).toUpper();
    return letters;
}

bool MountReaches(const std::vector<TMountEntry>& mounts, const QStringList& autoexecLines, const QString& program) {
    if (program.trimmed().isEmpty())
        return false;
    // A DOS path is settled by its letter alone; whether the drive holds the file is left to
    // CheckOnDrive.
    if (const std::optional<TDOSProgram> dos = DOSProgramOf(program))
        return mountOf(mounts, dos->Drive) || LettersMountedBy(autoexecLines).contains(dos->Drive);
    // Both sides are resolved before they are compared, so a link in either path does not hide the
    // match.
    const QString folder = QFileInfo(ResolvedPath(program)).path();
    for (const TMountEntry& entry : mounts)
        if (!entry.Folder.isEmpty() && entry.Parses() && FolderHolds(ResolvedPath(entry.Folder), folder))
            return true;
    return false;
}

TDriveCheck CheckOnDrive(const std::vector<TMountEntry>& mounts, const TDOSProgram& program) {
    const TMountEntry* entry = mountOf(mounts, program.Drive);
    if (!entry)
        return {TOnDrive::Unknown, QString()};
    if (entry->IsImage()) {
        // A CD image (the first of a set) can be looked into, and a floppy's root folder.
        std::optional<bool> holds;
        // `holds` stays unset for other image types, for a floppy whose root cannot be read and
        // for a path below a floppy's root such as "KEEN\KEEN.COM". That ends as Unknown, so
        // Missing is reported only after a real look.
        if (entry->Type == QLatin1String("Image"))
            holds = IsoImageHolds(entry->Folder, program.OnDrive());
        else if (entry->Type == QLatin1String("FloppyImage") && !program.OnDrive().contains(QLatin1Char('\\')))
            if (const TFatRoot root = FatRootOf(entry->Folder); root.Fat)
                holds = root.Names.contains(program.OnDrive(), Qt::CaseInsensitive);
        if (!holds)
            return {TOnDrive::Unknown, entry->Folder};
        return {*holds ? TOnDrive::There : TOnDrive::Missing, entry->Folder};
    }
    return {HostFileOnDrive(entry->Folder, program.OnDrive()).isEmpty() ? TOnDrive::Missing : TOnDrive::There,
            entry->Folder};
}
