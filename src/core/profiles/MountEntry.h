#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class TUseIni;

// One drive that DOSBox mounts: stored as "folder;type;letter;ioctl;label;" in [Extra], the
// further images of a drive of several (a set of discs) following as one field each.
struct TMountEntry {
    QString Folder; // folder, or the (first) image file of an image type
    QString Type;   // one of Types()
    QString Letter;
    QString IoCtrl; // "true" or "false"
    QString Label;
    // The images after the first, in the order DOSBox swaps to them (Ctrl+F4); a hard disk has one.
    QStringList MoreImages = {};

    // "Drive", "CDROM", "Floppy", "Image" (a CD image), "FloppyImage" and "HardDiskImage".
    static const QStringList& Types();
    // True for the types that mount image files.
    static bool IsImageType(const QString& type);
    bool IsImage() const { return IsImageType(Type); }
    // True for the image types whose drive holds a set of images (discs DOSBox swaps between).
    static bool HoldsImageSet(const QString& type);
    // The type a DOSBox "mount" (or, with `images`, "imgmount") line with this "-t" value makes,
    // under any name DOSBox takes for it ("dir", "cdrom" for an ISO); empty when there is none.
    static QString TypeOfDOSBoxMount(bool images, const QString& dosboxType);
    // Every image file of the drive, the first one first.
    QStringList Images() const;

    // Splits a stored value at every ";"; fields missing at the end are empty.
    static TMountEntry FromStored(const QString& value);
    QString ToStored() const;

    // True when the stored fields make a mount: a known type and one drive letter. A folder
    // holding ";" splits its record into fields that do not.
    bool Parses() const;
    // The DOSBox command that mounts this entry; `forBoot` for the disk a game boots from.
    QString DOSBoxCommand(bool forBoot = false) const;
    // True when the host folder `folder` is this entry's folder or lies below it.
    bool Holds(const QString& folder) const;
};

// True when `inner` is the folder `outer` or lies below it. Paths are compared by whole parts, so
// "/games" does not hold "/games2/doom"; an empty path holds nothing.
bool FolderHolds(const QString& outer, const QString& inner);

// The entries 0 .. NrOfMounts-1 of [Extra]; an absent entry reads as empty.
std::vector<TMountEntry> ReadMountEntries(const TUseIni& ini);
// Writes NrOfMounts and one key per entry, in memory.
void PutMountEntries(TUseIni& ini, const std::vector<TMountEntry>& entries);
// Deletes NrOfMounts and the entry keys 0 .. count-1, every copy of each, in memory.
void RemoveMountKeys(TUseIni& ini, int count);

// The drive a game that brings its own DOS boots from: its floppy image, else a hard-disk image on
// C or D (DOSBox boots a hard disk from no other letter); nothing when it has neither.
const TMountEntry* BootDisk(const std::vector<TMountEntry>& entries);

// Adds a mount that lets DOS reach the program at `programPath`, unless an entry holds its folder
// already: a "Drive" on the folder that holds the program's folder, so the game's folder is a
// folder of its own on it. A program right inside `gameFolder` (the folder the user keeps games
// in) or in the root gets its own folder mounted. The drive is C, or when an entry uses C (a
// template's own C:), the first letter after it that none uses. A DOS path ("D:\KEEN\KEEN.COM")
// gets nothing: it names no folder of this computer.
void AutoCreateMount(const QString& programPath, const QString& gameFolder, std::vector<TMountEntry>& entries);

// The first name on the way from the mount that holds the program down to the program itself
// that DOS cannot spell (letters outside ASCII, control characters); empty when there is none or
// no mount holds the program.
QString UnreachablePart(const std::vector<TMountEntry>& entries, const QString& programPath);
