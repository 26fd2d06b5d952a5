#pragma once

#include <QString>

struct TStore;

// The files of a profile and its entry in the profile index ("Profiles.dat").

struct TProfileFiles {
    QString ProfFile; // the profile file, ".prof"
    QString ConfFile; // its DOSBox configuration file, ".conf"
};

// The files a profile of this name gets in the profile folder: the name with the characters a
// file name cannot hold made blanks, plus ".prof" and ".conf". Named once, at creation.
TProfileFiles ProfileFilesFor(const TStore& store, const QString& name);

// Adds the profile to the index with its two files and no favourite mark, saved at once.
void RegisterProfile(const TStore& store, const QString& name, const TProfileFiles& files);

// Working files in the profile folder.
QString WorkProfileFile(const TStore& store); // a new profile while it is being made
QString TempProfileFile(const TStore& store); // the default configuration as a profile, for running DOSBox on it
