#pragma once

#include "core/settings/DOSBoxVersion.h"

#include <QString>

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
    // Taken from the settings file at start-up; the program settings change it.
    QString DOSBoxDir;
    // The DOSBox found there: the configuration files are written in its dialect.
    TDOSBoxVersion DOSBox;
    bool DebugMode = false;
    // A store that cannot be written is still the user's library: it is shown, nothing is saved.
    bool ReadOnly = false;

    // The store in `folder`, every path inside it; DOSBox not yet known.
    static TStore In(const QString& folder);

    // Where DOSBox saves screenshots and sound recordings when nothing else is chosen.
    QString CaptureFolder() const { return ProgramDir + QStringLiteral("Capture"); }
};

// The folder of the executable, where the store lives, also when it cannot be written but holds a
// store already; the user's data folder when it can neither be written nor holds one (a
// system-wide install).
QString DefaultStoreFolder();

// Why the store cannot be written ("the folder is read-only", ...); empty when it can.
QString StoreWriteProblem(const TStore& store);
