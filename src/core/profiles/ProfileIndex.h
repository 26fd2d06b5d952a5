#pragma once

#include <QString>
#include <QStringList>

struct TStore;

// The files of a profile and its entry in the profile index ("Profiles.dat").

struct TProfileFiles {
    QString ProfFile; // the profile file, ".prof"
    QString ConfFile; // its DOSBox configuration file, ".conf"
};

// The files a profile of this name gets in the profile folder: the name with the characters a
// file name cannot hold made blanks, plus ".prof" and ".conf". Named once, at creation.
TProfileFiles ProfileFilesFor(const TStore& store, const QString& name);

// The files a new profile of this name gets: those of ProfileFilesFor, or, when either is taken
// (the file exists, the index names it, or it is one of the program's working files), the same
// with " (2)", " (3)" and so on added to the file name. Never another profile's files.
TProfileFiles FreeProfileFiles(const TStore& store, const QString& name);

// True when a profile other than `ownName` is called `name`, letter case ignored.
bool ProfileNameTaken(const TStore& store, const QString& name, const QString& ownName = QString());

// Adds the profile to the index with its two files and no favourite mark, saved at once.
void RegisterProfile(const TStore& store, const QString& name, const TProfileFiles& files);

// Moves every key of the profile's entry but those in `keep` to the entry of `newName` (which may
// already hold some), and removes the old entry; saved at once.
void MoveProfileEntry(const TStore& store, const QString& oldName, const QString& newName, const QStringList& keep);

// A program's path as typed or browsed: a relative one names a file beside the store; a DOS path
// ("D:\\KEEN\\KEEN.COM") stays as it is.
QString ResolveProgramPath(const TStore& store, const QString& path);

// Working files in the profile folder.
QString WorkProfileFile(const TStore& store); // a new profile while it is being made
QString TempProfileFile(const TStore& store); // the default configuration as a profile, for running DOSBox on it
