#include "core/profiles/MountEntry.h"

#include "core/profiles/DOSProgram.h"
#include "core/profiles/DOSShortName.h"

#include "core/settings/FileTools.h"
#include "core/settings/IniFile.h"
#include "core/settings/TextTools.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kExtra = QStringLiteral("Extra");
const QString kNrOfMounts = QStringLiteral("NrOfMounts");

QString typeSwitch(const QString& type) {
    if (type == QLatin1String("CDROM"))
        return QStringLiteral(" -t cdrom ");
    if (type == QLatin1String("Floppy"))
        return QStringLiteral(" -t floppy ");
    return QString();
}

} // namespace

TMountEntry TMountEntry::FromStored(const QString& value) {
    const TDynStrArray fields = SplitText(value + QStringLiteral(";;;;;"), QLatin1Char(';'));
    TMountEntry entry{fields[0], fields[1], fields[2], fields[3], fields[4]};
    if (entry.IsImage())
        for (qsizetype i = 5; i < fields.size(); ++i)
            if (!fields[i].isEmpty())
                entry.MoreImages << fields[i];
    return entry;
}

QString TMountEntry::ToStored() const {
    QString stored = Folder + QLatin1Char(';') + Type + QLatin1Char(';') + Letter + QLatin1Char(';') + IoCtrl +
                     QLatin1Char(';') + Label + QLatin1Char(';');
    for (const QString& image : MoreImages)
        stored += image + QLatin1Char(';');
    return stored;
}

bool TMountEntry::IsImageType(const QString& type) {
    return type == QLatin1String("Image") || type == QLatin1String("FloppyImage");
}

QStringList TMountEntry::Images() const { return IsImage() ? QStringList{Folder} + MoreImages : QStringList(); }

bool TMountEntry::Parses() const {
    static const QStringList kTypes{QStringLiteral("Drive"), QStringLiteral("CDROM"), QStringLiteral("Floppy"),
                                    QStringLiteral("Image"), QStringLiteral("FloppyImage")};
    return kTypes.contains(Type) && Letter.size() == 1 && Letter[0].isLetter() && Letter[0].unicode() < 128;
}

QString TMountEntry::DOSBoxCommand() const {
    const QString quotedFolder = QStringLiteral(" \"") + BatchText(Folder) + QStringLiteral("\" ");
    if (IsImage()) {
        QString command = QStringLiteral("IMGMOUNT ") + Letter + quotedFolder;
        for (const QString& image : MoreImages)
            command += QLatin1Char('"') + BatchText(image) + QStringLiteral("\" ");
        return command + (Type == QLatin1String("Image") ? QStringLiteral(" -t iso ") : QStringLiteral(" -t floppy "));
    }
    QString command = QStringLiteral("mount ") + Letter + quotedFolder + typeSwitch(Type) + QLatin1Char(' ');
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
    return IncludeTrailingSeparator(QDir::cleanPath(inner))
        .startsWith(IncludeTrailingSeparator(QDir::cleanPath(outer)));
}

bool TMountEntry::Holds(const QString& folder) const { return FolderHolds(Folder, folder); }

void AutoCreateMount(const QString& programPath, const QString& gameFolder, std::vector<TMountEntry>& entries) {
    if (programPath.isEmpty() || DOSProgramOf(programPath) || MountReaches(entries, {}, programPath))
        return;
    // DOS drives know no letter case: "c" is C.
    QString drive;
    for (char letter = 'C'; letter <= 'Z' && drive.isEmpty(); ++letter)
        if (std::none_of(entries.begin(), entries.end(), [letter](const TMountEntry& entry) {
                return entry.Letter.compare(QString(QLatin1Char(letter)), Qt::CaseInsensitive) == 0;
            }))
            drive = QLatin1Char(letter);
    if (drive.isEmpty())
        return; // every letter is taken
    const QString programFolder = QFileInfo(programPath).absolutePath();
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
    static const QString forbidden = QStringLiteral(",=[]<>|\\\":;");
    return std::any_of(dosName.begin(), dosName.end(), [](QChar c) { return forbidden.contains(c); }) ||
           dosName.count(QLatin1Char('.')) > 1;
}

} // namespace

QString UnreachablePart(const std::vector<TMountEntry>& entries, const QString& programPath) {
    const QString program = ResolvedPath(programPath);
    const QString programFolder = QFileInfo(program).path();
    for (const TMountEntry& entry : entries) {
        const QString mountFolder = ResolvedPath(entry.Folder);
        if (!FolderHolds(mountFolder, programFolder))
            continue;
        const QStringList hostParts =
            program.mid(IncludeTrailingSeparator(mountFolder).size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString& part : hostParts)
            if (outsideAscii(part))
                return part;
        // The names DOSBox gives them, where the folders exist to be listed.
        QStringList dosParts = DOSShortPartsBelow(mountFolder, programFolder).value_or(QStringList());
        dosParts.append(DOSShortName(programFolder, QFileInfo(program).fileName()));
        if (dosParts.size() != hostParts.size())
            return QString();
        for (qsizetype i = 0; i < hostParts.size(); ++i)
            if (refusedByDOS(dosParts[i]))
                return hostParts[i];
        return QString();
    }
    return QString();
}

std::vector<TMountEntry> ReadMountEntries(const TUseIni& ini) {
    std::vector<TMountEntry> entries;
    // A count beyond the section's size can only name absent entries; it is not walked to its end.
    const int lines = static_cast<int>(ini.ReadSectionValues(kExtra).size());
    const int count = qMin(ini.ReadInteger(kExtra, kNrOfMounts, 0), lines);
    for (int i = 0; i < count; ++i)
        entries.push_back(TMountEntry::FromStored(ini.ReadString(kExtra, QString::number(i), QString())));
    return entries;
}

void PutMountEntries(TUseIni& ini, const std::vector<TMountEntry>& entries) {
    ini.PutInteger(kExtra, kNrOfMounts, static_cast<int>(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i)
        ini.PutString(kExtra, QString::number(i), entries[i].ToStored());
}

void RemoveMountKeys(TUseIni& ini, int count) {
    QStringList keys{kNrOfMounts};
    for (int i = 0; i < count; ++i)
        keys << QString::number(i);
    for (const QString& key : keys)
        while (ini.ValueExists(kExtra, key))
            ini.DeleteKey(kExtra, key);
}
