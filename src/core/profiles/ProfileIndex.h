#pragma once

#include "core/settings/IniFile.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

struct TStore;

// The files of a profile and its entry in the profile index ("Profiles.dat").

struct TProfileFiles {
    QString ProfFile; // the profile file, ".prof"
    QString ConfFile; // its DOSBox configuration file, ".conf"
};

// One entry of the index: a section named after the profile.
struct TIndexEntry {
    QString Name;
    TProfileFiles Files;
    bool Favorite = false;
    QString IconFile; // empty: the program's icon
};

// Every entry of the index, read at once; an entry is made only when asked for, so that threads
// reading the profiles of a long list can each make their own share.
class TIndexTable {
public:
    explicit TIndexTable(const TStore& store);

    size_t Size() const { return m_table.Size(); }
    // The entry of section `i`, in the order of the file; a section without a name names no profile.
    std::optional<TIndexEntry> Entry(size_t i) const;

private:
    TIniSectionTable m_table;
};

// The profile index, the one place that reads and writes it. Every change is saved at once, in
// one save however many profiles it touches; a save that fails leaves the file as it was.
class TProfileIndex {
public:
    explicit TProfileIndex(const TStore& store);

    // Every entry, in the order of the file; a section without a name names no profile.
    std::vector<TIndexEntry> Entries() const;
    std::optional<TIndexEntry> Entry(const QString& name) const;
    QString IconFile(const QString& name) const;
    // True when a profile other than `ownName` is called `name`, letter case ignored.
    bool NameTaken(const QString& name, const QString& ownName = QString()) const;

    // A new profile: its files, no favourite mark, and the icon the editor chose (the wizard chooses
    // none: then the entry has no icon key).
    void Register(const QString& name, const TProfileFiles& files, const std::optional<QString>& iconFile);
    // Many new profiles, without icons, in one save.
    void RegisterAll(const std::vector<std::pair<QString, TProfileFiles>>& profiles);
    // Gives the entry `oldName` the name `newName`, keys and all; false when another profile has
    // that name (letter case ignored). A change of letter case alone is a rename too.
    bool Rename(const QString& oldName, const QString& newName);
    // A profile saved in the editor: its new name (when it has one) and its icon.
    void Update(const QString& oldName, const QString& newName, const QString& iconFile);
    void SetFavorites(const QStringList& names, const std::vector<bool>& marks);
    // The profile's files moved (into the store).
    void SetFiles(const QString& name, const TProfileFiles& files);
    void Remove(const QStringList& names);

private:
    const TStore& m_store;
};

// The files a profile of this name gets in the profile folder: the name with the characters a
// file name cannot hold made blanks, plus ".prof" and ".conf". Named once, at creation.
TProfileFiles ProfileFilesFor(const TStore& store, const QString& name);

// The files a new profile of this name gets: those of ProfileFilesFor, or, when either is taken
// (the file exists, the index names it, or it is one of the program's working files), the same
// with " (2)", " (3)" and so on added to the file name. Never another profile's files.
TProfileFiles FreeProfileFiles(const TStore& store, const QString& name);

// The same for many new profiles at once: `named` is what IndexedFiles gave for the index's entries,
// with the files of the profiles made since added, so the index is read once.
QSet<QString> IndexedFiles(const std::vector<TIndexEntry>& entries);
TProfileFiles FreeProfileFiles(const TStore& store, const QString& name, const QSet<QString>& named);

// A program's path as typed or browsed: a relative one names a file beside the store; a DOS path
// ("D:\\KEEN\\KEEN.COM") stays as it is.
QString ResolveProgramPath(const TStore& store, const QString& path);

// Working files in the profile folder.
QString WorkProfileFile(const TStore& store); // a new profile while it is being made
QString TempProfileFile(const TStore& store); // the default configuration as a profile, for running DOSBox on it
