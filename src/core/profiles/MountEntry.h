#pragma once

#include <QString>
#include <vector>

class TUseIni;

// One drive that DOSBox mounts: stored as "folder;type;letter;ioctl;label;" in [Extra].
struct TMountEntry {
    QString Folder; // folder, or the image file of type "Image"
    QString Type;   // "Drive", "CDROM", "Floppy" or "Image"
    QString Letter;
    QString IoCtrl; // "true" or "false"
    QString Label;

    // Splits a stored value at every ";"; fields missing at the end are empty.
    static TMountEntry FromStored(const QString& value);
    QString ToStored() const;

    // The DOSBox command that mounts this entry.
    QString DOSBoxCommand() const;
};

// The entries 0 .. NrOfMounts-1 of [Extra]; an absent entry reads as empty.
std::vector<TMountEntry> ReadMountEntries(const TUseIni& ini);
// Writes NrOfMounts and one key per entry, in memory.
void PutMountEntries(TUseIni& ini, const std::vector<TMountEntry>& entries);
