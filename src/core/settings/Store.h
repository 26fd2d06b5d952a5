#pragma once

#include "core/settings/DOSBoxVersion.h"

#include <QString>

// The DOSBox executable's file name on this platform.
#ifdef Q_OS_WIN
inline const QString DOSBoxExeName = QStringLiteral("dosbox.exe");
#else
inline const QString DOSBoxExeName = QStringLiteral("dosbox");
#endif

// The DOSBox executable in the DOSBox folder.
inline QString DOSBoxExecutable(const QString& dosboxFolder) { return dosboxFolder + DOSBoxExeName; }

// The files and folders of one store: the settings file, the profile and template indexes, the
// option lists, the run log and the folders of profiles, templates, icons, language files and
// custom settings, all in one folder. Folders end with "/", except CustomConfigsDir.
struct TStore {
    QString ProgramDir;
    QString ConfsDir;
    QString TemplatesDir;
    QString IconLibraryDir;
    QString LangFolder;
    QString CustomConfigsDir;
    QString SettingsFile;
    QString ProfilesIndexFile;
    QString TemplatesIndexFile;
    QString ConfOptFile;
    QString HistoryFile;
    QString PlayRecordsFile; // how long and when each game was played
    QString ListCacheFile;   // what the game list last read of each profile, for the next start
    // The program that starts a game and times it ("vortan --play"); empty: games are started
    // directly and not timed.
    QString Player;
    // Taken from the settings file at start-up; the program settings change it.
    QString DOSBoxDir;
    // The installation the user chose as the library's DOSBox instead of the one in that folder;
    // empty for that one.
    QString DefaultDOSBox;
    // The library's DOSBox: the configuration files are written in its dialect.
    TDOSBoxVersion DOSBox;
    bool DebugMode = false;
    // A store that cannot be written is still the user's library: it is shown, nothing is saved.
    bool ReadOnly = false;

    // The store in `folder`, every path inside it; DOSBox not yet known.
    static TStore In(const QString& folder);

    // Where DOSBox saves screenshots and sound recordings when nothing else is chosen.
    QString CaptureFolder() const { return ProgramDir + QStringLiteral("Capture"); }
};

// Where the store of a program in `executableFolder` lives: beside it when that folder holds a
// store already (also one that cannot be written), or when it is the folder the program was built
// into (`buildFolder`) and can be written; otherwise in `dataFolder`. An installed program never
// fills a bin folder with its library, however writable that folder is.
QString StoreFolderFor(const QString& executableFolder, const QString& buildFolder, const QString& dataFolder);
// StoreFolderFor the running program and the user's data folder, which is made when it is chosen.
QString DefaultStoreFolder(const QString& buildFolder);

// A path a store's file keeps: an absolute one as it is, a relative one taken inside the store.
QString StorePath(const TStore& store, const QString& path);

// True when `path` lies inside the store's folder, links followed: where the program may write and
// delete. A path whose folder does not exist lies nowhere.
bool InStore(const TStore& store, const QString& path);

// Why the store cannot be written ("the folder is read-only", ...); empty when it can.
QString StoreWriteProblem(const TStore& store);
