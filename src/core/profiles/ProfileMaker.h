#pragma once

#include "core/profiles/ProfileIndex.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class TUseIni;
struct TStore;

// Making and saving the profiles of the store. Each step completes, or takes back what it wrote
// and throws EFileError naming what failed: the index never names files that do not exist, no
// working file stays, and a profile never holds half of an edit.

// The settings of the file `source` (a template, a profile, the settings file); none when it cannot
// be read, so every value takes its default.
QByteArray SourceBytes(const QString& source);
// What a new profile made from `source`'s settings starts as: them without the program's settings
// and without the capture folder every template names.
QByteArray NewProfileBytes(const TStore& store, const QByteArray& source);

// What new profiles are made from: the default template, else the default configuration in the
// settings file.
QString DefaultTemplateFile(const TStore& store);

// A new profile while it is being made: "WorkProf.prof" in the profile folder, a copy of its source
// (a file, or its settings) without the program's settings and without the capture folder every
// template names (the new profile gets one of its own). The file goes with the object, made into a
// profile or not.
class TWorkingCopy {
public:
    TWorkingCopy(const TStore& store, const QString& source);
    TWorkingCopy(const TStore& store, const QByteArray& settings);
    ~TWorkingCopy();
    TWorkingCopy(const TWorkingCopy&) = delete;
    TWorkingCopy& operator=(const TWorkingCopy&) = delete;

    const QString& FileName() const { return m_file; }

private:
    QString m_file;
};

// Makes the profile `name` of the settings `profile` holds (in memory): the free files for the
// name, with its own capture folder when it names none, its configuration, and its index entry
// (with the icon the editor chose, when it is given). Returns its files.
TProfileFiles MakeProfile(const TStore& store, const TUseIni& profile, const QString& name,
                          const std::optional<QString>& iconFile);

// Many new profiles made at once, as a collection of games is added: each one's files and
// configuration as MakeProfile writes them, then one index save for them all. A name the library or
// an earlier one of them has (letter case ignored), or a profile whose files cannot be written, is
// left out and named in `Failed` with why; a failed index save takes them all back. `goOn` is
// asked before each profile with the number made so far; false stops.
struct TNewProfile {
    QString Name;
    QByteArray Settings; // the profile's file
};
struct TMadeProfiles {
    QStringList Made;
    QStringList Failed;
};
TMadeProfiles MakeProfiles(const TStore& store, const std::vector<TNewProfile>& profiles,
                           const std::function<bool(int made)>& goOn);

// Saves the edited profile `profile` (in memory, bound to its file) and its configuration, then
// its index entry's new name and icon. A profile whose files lie outside the store is not saved.
void SaveProfile(const TStore& store, TUseIni& profile, const QString& oldName, const QString& newName,
                 const QString& iconFile);

// Copies a profile whose files lie outside the store into it: new files in the profile folder, and
// the entry names them. Returns the copies.
TProfileFiles CopyIntoStore(const TStore& store, const TIndexEntry& entry);
