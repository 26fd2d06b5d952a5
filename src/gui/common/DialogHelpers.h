#pragma once

#include <QString>

class QLineEdit;
class QUrl;
class QPlainTextEdit;
struct TStore;

// Dialog helpers. Filters come in the "Desc|*.a;*.b|" form used throughout the program.

// Turns "Desc|*.a;*.b|Other|*.c|" into Qt's "Desc (*.a *.b);;Other (*.c)".
QString QtFileFilter(const QString& filter);

// An open-file dialog; the chosen file need not exist. Empty when cancelled.
QString AskOpenFileName(const QString& title, const QString& filter, const QString& defaultExt,
                        const QString& startFolder);
// A save-file dialog; a name without the default extension gets it appended. Empty when cancelled.
QString AskSaveFileName(const QString& title, const QString& filter, const QString& defaultExt,
                        const QString& startFolder, const QString& proposedName);

// Save or load the memo's lines through a file dialog; file errors throw EFileError.
void SaveMemoAs(QPlainTextEdit* memo, const QString& title, const QString& filter, const QString& startFolder,
                const QString& proposedName, const QString& defaultExt);
void LoadMemoFrom(QPlainTextEdit* memo, const QString& title, const QString& filter, const QString& startFolder,
                  const QString& defaultExt);

// A folder dialog, opening at `startFolder` (empty: the user's home). Returns false when cancelled;
// `folder` then stays as it was.
bool BrowseForFolder(const QString& title, QString& folder, const QString& startFolder = QString());

// The user's choice of a file or a folder of a kind ("Programs", "GameFiles", "GameFolders",
// "Unpack", "Imports", "Exports"): the chooser opens in the folder where one of that kind was last
// chosen, else at `fallback`, and a choice is remembered in the store's settings for the next time.
// Empty when cancelled.
QString AskFileOfKind(const TStore& store, const QString& kind, const QString& title, const QString& filter,
                      const QString& fallback);
QString AskSaveFileOfKind(const TStore& store, const QString& kind, const QString& title, const QString& filter,
                          const QString& defaultExt, const QString& fallback, const QString& proposedName);
QString AskFolderOfKind(const TStore& store, const QString& kind, const QString& title, const QString& fallback);

// Let the user choose the game's or the setup's executable into its edit box; the dialog starts
// in the folder of the program that box names, else of the other program, else where a program was
// last chosen, else in the store's default game folder.
void BrowseGameExe(const TStore& store, QLineEdit* game, const QLineEdit* setup);
void BrowseSetupExe(const TStore& store, QLineEdit* setup, const QLineEdit* game);

// Opens a local file, a web or a mail address through the desktop; tells the user when the
// desktop has nothing to open it with.
void OpenThroughDesktop(const QUrl& url);
