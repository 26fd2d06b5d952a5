#pragma once

#include <QString>

// Paths of the store, set once at start-up. Folders end with "/", except CustomConfigsDir.
extern QString ProgramDir;
extern QString ConfsDir;
extern QString TemplatesDir;
extern QString IconLibraryDir;
extern QString LangFolder;
extern QString CustomConfigsDir;
extern QString SettingsFile;
extern QString ProfilesIndexFile;
extern QString TemplatesIndexFile;
extern QString ConfOptFile;
extern QString HistoryFile;
extern QString DOSBoxDir;
extern bool DebugMode;

// Sets ProgramDir (with its final "/") and every path inside it.
void SetProgramDir(const QString& folder);

// The folder of the executable, where the store lives; the user's data folder instead when the
// executable's folder cannot be written (a system-wide install).
QString DefaultStoreFolder();
