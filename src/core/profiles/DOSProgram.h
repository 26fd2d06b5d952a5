#pragma once

#include "core/profiles/MountEntry.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A program named as DOS names it on a drive of the profile, "D:\KEEN\KEEN.COM": a game on a CD
// image, or anywhere a mount gives a drive, is started from there.
struct TDOSProgram {
    QChar Drive;    // upper case
    QString Folder; // below the drive's root, with its final "\"; empty for the root
    QString Name;

    // "KEEN\KEEN.COM"
    QString OnDrive() const { return Folder + Name; }
};

// The DOS path a program field holds: a drive letter, ":\" and the path on that drive; nothing
// for a path of this computer.
std::optional<TDOSProgram> DOSProgramOf(const QString& program);

// The drive letters, upper case, that the profile's own autoexec lines mount ("mount d ...",
// "imgmount d ...").
QString LettersMountedBy(const QStringList& autoexecLines);

// True when a mount leads DOS to the program: for a path of this computer, an entry holds its
// folder; for a DOS path, an entry or the profile's own autoexec lines give its drive. An empty
// program is reached by nothing.
bool MountReaches(const std::vector<TMountEntry>& mounts, const QStringList& autoexecLines, const QString& program);

// The file of this computer that a mounted folder holds at the path on its drive ("KEEN\\KEEN.EXE"),
// each part found by the name DOSBox shows for it; empty when it holds none.
QString HostFileOnDrive(const QString& folder, const QString& onDrive);

// Whether the drive of a DOS path holds the program, as far as this computer can tell.
enum class TOnDrive {
    There,
    Missing, // the image or folder mounted as the drive does not hold it
    Unknown, // the drive is an image that cannot be read, or the autoexec lines mount it
};
struct TDriveCheck {
    TOnDrive State;
    QString Source; // the folder or image the entry mounts as the drive; empty when none does
};
TDriveCheck CheckOnDrive(const std::vector<TMountEntry>& mounts, const TDOSProgram& program);
