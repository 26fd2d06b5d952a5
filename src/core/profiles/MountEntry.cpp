/*
 * Converts drive mounts between their stored form, the entry in memory and the command DOSBox
 * runs, and answers questions about a list of them. A profile keeps them in [Extra] as numbered
 * keys with a count beside them, each value a row of fields split by semicolons. One table of
 * types decides which mount images, which switch they get and which may hold several images. On
 * top of that the code picks the disk to boot from, adds a mount for a program no drive reaches
 * yet, and names the part of a path DOS cannot enter.
 */
#include "core/profiles/MountEntry.h"

#include "core/disks/DOSShortName.h"
#include "core/disks/HardDiskImage.h"
#include "core/profiles/DOSProgram.h"

#include "core/settings/FileTools.h"
#include "core/settings/IniFile.h"
#include "core/settings/TextTools.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kExtra = QStringLiteral("Extra");
const QString kNrOfMounts = QStringLiteral("NrOfMounts");

// The kinds of drive a mount makes: stored and shown by name.
struct TMountType {
    const char* name;
    bool images;                 // mounts image files (IMGMOUNT) rather than a folder (MOUNT)
    const char* dosboxType;      // its "-t" switch; none for a plain folder
    const char* otherDOSBoxType; // another "-t" value DOSBox takes for it, read from others' lines
    bool imageSet;               // its drive holds several images, swapped with Ctrl+F4
};

// The names are stored in profiles, so a renamed type would no longer be recognised there. "cdrom"
// occurs twice; the `images` flag tells the folder (CDROM) from the image (Image).
const TMountType kMountTypes[] = {
    {"Drive", false, "", "dir", false},        {"CDROM", false, "cdrom", "", false},
    {"Floppy", false, "floppy", "", false},    {"Image", true, "iso", "cdrom", true},
    {"FloppyImage", true, "floppy", "", true}, {"HardDiskImage", true, "hdd", "", false},
};

// Letter case counts, and an unknown name gives null, which callers must test for.
const TMountType* mountType(const QString& name) {
    for (const TMountType& type : kMountTypes)
        if (name == QLatin1String(type.name))
            return &type;
    return nullptr;
}

// DOSBox boots a hard disk only as the BIOS's disk 2 or 3: drive C or D.
bool bootableHardDisk(const TMountEntry& entry) {
    return entry.Type == QLatin1String("HardDiskImage") &&
           (entry.Letter.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 ||
            entry.Letter.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0);
}

} // namespace

TMountEntry TMountEntry::FromStored(const QString& value) {
    // The added semicolons guarantee the five fixed fields even for an empty value; the empty
    // fields they make after the fifth are skipped below. "/cd/1.iso;Image;D;false;;/cd/2.iso;"
    // gives an empty label and one further image.
    const TDynStrArray fields = SplitText(value + QStringLiteral(";;;;;"), QLatin1Char(';'));
    TMountEntry entry{fields[0], fields[1], fields[2], fields[3], fields[4]};
    if (entry.IsImage())
        for (qsizetype i = 5; i < fields.size(); ++i)
            if (!fields[i].isEmpty())
                entry.MoreImages << fields[i];
    return entry;
}

QString TMountEntry::ToStored() const {
    // The order must match the indexes in FromStored. The label ends in a semicolon too, so
    // further images follow as the sixth field and up.
    QString stored = Folder + QLatin1Char(';') + Type + QLatin1Char(';') + Letter + QLatin1Char(';') + IoCtrl +
                     QLatin1Char(';') + Label + QLatin1Char(';');
    for (const QString& image : MoreImages)
        stored += image + QLatin1Char(';');
    return stored;
}

const QStringList& TMountEntry::Types() {
    static const QStringList names = [] {
        QStringList made;
        for (const TMountType& type : kMountTypes)
            made << QLatin1String(type.name);
        return made;
    }();
    return names;
}

bool TMountEntry::IsImageType(const QString& type) {
    const TMountType* known = mountType(type);
    return known && known->images;
}

bool TMountEntry::HoldsImageSet(const QString& type) {
    const TMountType* known = mountType(type);
    return known && known->images && known->imageSet;
}

QString TMountEntry::TypeOfDOSBoxMount(bool images, const QString& dosboxType) {
    // An empty second type must not be compared: without that test an image line with no "-t"
    // would match FloppyImage. Such a line gives an empty name, while a folder line with no type
    // is a Drive.
    for (const TMountType& type : kMountTypes)
        if (type.images == images && (dosboxType.compare(QLatin1String(type.dosboxType), Qt::CaseInsensitive) == 0 ||
                                      (*type.otherDOSBoxType && dosboxType.compare(QLatin1String(type.otherDOSBoxType),
                                                                                   Qt::CaseInsensitive) == 0)))
            return QLatin1String(type.name);
    return {};
}

QStringList TMountEntry::Images() const { return IsImage() ? QStringList{Folder} + MoreImages : QStringList(); }

bool TMountEntry::Parses() const {
    // isLetter alone would also accept letters such as "Ä", hence the limit of 128.
    return mountType(Type) && Letter.size() == 1 && Letter[0].isLetter() && Letter[0].unicode() < 128;
}

QString TMountEntry::DOSBoxCommand(bool forBoot) const {
    const QString quotedFolder = QStringLiteral(" \"") + BatchText(Folder) + QStringLiteral("\" ");
    const TMountType* type = mountType(Type);
    const QString typeSwitch =
        type && *type->dosboxType ? QStringLiteral(" -t %1 ").arg(QLatin1String(type->dosboxType)) : QString();
    if (Type == QLatin1String("HardDiskImage")) {
        // A disk booted from is mounted as the BIOS's disk 2 or 3 (C or D), with no file system:
        // the DOS on it need not be one DOSBox reads.
        const bool boot = forBoot && bootableHardDisk(*this);
        // 'C' - 'A' is 2 and 'D' - 'A' is 3, the BIOS disk numbers. The letter can be indexed here
        // because `boot` is true only for C or D.
        QString command = QStringLiteral("IMGMOUNT ") +
                          (boot ? QString::number(Letter.toUpper()[0].unicode() - 'A') : Letter) + quotedFolder;
        // A raw image does not say its geometry; DOSBox guesses one that fits few images.
        if (const std::optional<TDiskGeometry> geometry = HardDiskGeometry(Folder))
            command += QStringLiteral("-size ") + geometry->SizeSwitch() + QLatin1Char(' ');
        return command + (boot ? QStringLiteral(" -fs none ") : typeSwitch);
    }
    if (IsImage()) {
        QString command = QStringLiteral("IMGMOUNT ") + Letter + quotedFolder;
        for (const QString& image : MoreImages)
            command += QLatin1Char('"') + BatchText(image) + QStringLiteral("\" ");
        return command + typeSwitch;
    }
    QString command = QStringLiteral("mount ") + Letter + quotedFolder + typeSwitch + QLatin1Char(' ');
    // Only the exact text "false" leaves the switch out; an empty field adds it.
    if (IoCtrl != QLatin1String("false"))
        command += QStringLiteral(" -ioctl ");
    command += QLatin1Char(' ');
    if (!Label.isEmpty())
        command += QStringLiteral("-label ") + BatchText(Label);
    return command;
}

bool FolderHolds(const QString& outer, const QString& inner) {
    if (outer.isEmpty() || inner.isEmpty())
        return false;
    // The added separators keep "/games" from holding "/games2", yet a folder does hold itself.
    // Paths are compared as text, so UnreachablePart passes both through ResolvedPath first.
    return IncludeTrailingSeparator(QDir::cleanPath(inner))
        .startsWith(IncludeTrailingSeparator(QDir::cleanPath(outer)));
}

bool TMountEntry::Holds(const QString& folder) const { return FolderHolds(Folder, folder); }

const TMountEntry* BootDisk(const std::vector<TMountEntry>& entries) {
    // Gives the first entry in list order that parses, has a path and meets the condition. The
    // pointer leads into `entries` and goes bad when the vector is changed.
    const auto find = [&entries](const auto& boots) -> const TMountEntry* {
        const auto found = std::find_if(entries.begin(), entries.end(), [&boots](const TMountEntry& entry) {
            return entry.Parses() && !entry.Folder.isEmpty() && boots(entry);
        });
        return found == entries.end() ? nullptr : &*found;
    };
    // A floppy image wins over a hard disk image wherever it stands in the list.
    if (const TMountEntry* floppy =
            find([](const TMountEntry& entry) { return entry.Type == QLatin1String("FloppyImage"); }))
        return floppy;
    return find(bootableHardDisk);
}

void AutoCreateMount(const QString& programPath, const QString& gameFolder, std::vector<TMountEntry>& entries) {
    if (programPath.isEmpty() || DOSProgramOf(programPath) || MountReaches(entries, {}, programPath))
        return;
    // DOS drives know no letter case: "c" is C.
    QString drive;
    // The search starts at C, so A and B are not handed out, and it ends at the first free letter.
    for (char letter = 'C'; letter <= 'Z' && drive.isEmpty(); ++letter)
        if (std::none_of(entries.begin(), entries.end(), [letter](const TMountEntry& entry) {
                return entry.Letter.compare(QString(QLatin1Char(letter)), Qt::CaseInsensitive) == 0;
            }))
            drive = QLatin1Char(letter);
    if (drive.isEmpty())
        return; // every letter is taken
    const QString programFolder = QFileInfo(programPath).absolutePath();
    // A program in a folder of its own gets the folder above mounted: "/games/DOOM/DOOM.EXE" with
    // game folder "/games" mounts "/games/", and DOOM is a directory on the drive. For a program
    // directly in the game folder or at the root, its own folder is mounted.
    const bool ownFolder =
        QDir::cleanPath(programFolder) == QDir::cleanPath(gameFolder) || QDir(programFolder).isRoot();
    const QString mounted = ownFolder ? programFolder : QFileInfo(programFolder).absolutePath();
    entries.push_back({IncludeTrailingSeparator(mounted), QStringLiteral("Drive"), drive, QStringLiteral("false"), {}});
}

namespace {

bool outsideAscii(const QString& name) {
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() > 0x7e; });
}

// A name DOSBox lists but DOS cannot enter (tried with DOSBox 0.74): characters DOS forbids in
// names, or more than one dot.
bool refusedByDOS(const QString& dosName) {
    // Tested on the DOSBox name, not the host name: "a.b.c" is short enough to stay A.B.C and has
    // two dots, while "archive.tar.gz" becomes ARCHIV~1.GZ and passes.
    static const QString forbidden = QStringLiteral(",=[]<>|\\\":;");
    return std::any_of(dosName.begin(), dosName.end(), [](QChar c) { return forbidden.contains(c); }) ||
           dosName.count(QLatin1Char('.')) > 1;
}

} // namespace

// Returns the host name of the first part found that DOS cannot enter. An empty result means that
// none was found, that no mount holds the program, or that the folders could not be listed.
QString UnreachablePart(const std::vector<TMountEntry>& entries, const QString& programPath) {
    const QString program = ResolvedPath(programPath);
    const QString programFolder = QFileInfo(program).path();
    for (const TMountEntry& entry : entries) {
        const QString mountFolder = ResolvedPath(entry.Folder);
        if (!FolderHolds(mountFolder, programFolder))
            continue;
        const QStringList hostParts =
            program.mid(IncludeTrailingSeparator(mountFolder).size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // Needs no listing, so it also works for folders that do not exist.
        for (const QString& part : hostParts)
            if (outsideAscii(part))
                return part;
        // The names DOSBox gives them, where the folders exist to be listed.
        QStringList dosParts = DOSShortPartsBelow(mountFolder, programFolder).value_or(QStringList());
        // With the file name added, both lists have one item per part and can be walked together.
        // If folders below the mount could not be listed, the lengths differ and no verdict is
        // given.
        dosParts.append(DOSShortName(programFolder, QFileInfo(program).fileName()));
        if (dosParts.size() != hostParts.size())
            return QString();
        for (qsizetype i = 0; i < hostParts.size(); ++i)
            if (refusedByDOS(dosParts[i]))
                return hostParts[i];
        // The first mount that holds the program settles the answer; later ones are not asked.
        return QString();
    }
    return QString();
}

std::vector<TMountEntry> ReadMountEntries(const TUseIni& ini) {
    std::vector<TMountEntry> entries;
    // A count beyond the section's size can only name absent entries; it is not walked to its end.
    const int lines = static_cast<int>(ini.ReadSectionValues(kExtra).size());
    // A negative or missing count reads nothing. A number without a key still gives an entry, with
    // empty fields, which keeps later ones in position and fails Parses.
    const int count = qMin(ini.ReadInteger(kExtra, kNrOfMounts, 0), lines);
    for (int i = 0; i < count; ++i)
        entries.push_back(TMountEntry::FromStored(ini.ReadString(kExtra, QString::number(i), QString())));
    return entries;
}

void PutMountEntries(TUseIni& ini, const std::vector<TMountEntry>& entries) {
    // Going from three entries to two leaves key "2" in place; the count keeps ReadMountEntries
    // from it, and RemoveMountKeys can clear it.
    ini.PutInteger(kExtra, kNrOfMounts, static_cast<int>(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i)
        ini.PutString(kExtra, QString::number(i), entries[i].ToStored());
}

void RemoveMountKeys(TUseIni& ini, int count) {
    // `count` says how many numbered keys to clear, whatever NrOfMounts holds: 57 clears "0" to
    // "56".
    QStringList keys{kNrOfMounts};
    for (int i = 0; i < count; ++i)
        keys << QString::number(i);
    for (const QString& key : keys)
        while (ini.ValueExists(kExtra, key))
            ini.DeleteKey(kExtra, key);
}
