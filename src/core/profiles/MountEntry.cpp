#include "core/profiles/MountEntry.h"

#include "core/settings/IniFile.h"
#include "core/settings/TextTools.h"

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
    return TMountEntry{fields[0], fields[1], fields[2], fields[3], fields[4]};
}

QString TMountEntry::ToStored() const {
    return Folder + QLatin1Char(';') + Type + QLatin1Char(';') + Letter + QLatin1Char(';') + IoCtrl + QLatin1Char(';') +
           Label + QLatin1Char(';');
}

QString TMountEntry::DOSBoxCommand() const {
    const QString quotedFolder = QStringLiteral(" \"") + Folder + QStringLiteral("\" ");
    if (Type == QLatin1String("Image"))
        return QStringLiteral("IMGMOUNT ") + Letter + quotedFolder + QStringLiteral(" -t iso ");
    QString command = QStringLiteral("mount ") + Letter + quotedFolder + typeSwitch(Type) + QLatin1Char(' ');
    if (IoCtrl != QLatin1String("false"))
        command += QStringLiteral(" -ioctl ");
    command += QLatin1Char(' ');
    if (!Label.isEmpty())
        command += QStringLiteral("-label ") + Label;
    return command;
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
