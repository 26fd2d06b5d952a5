#pragma once

#include "core/library/GameFolder.h"
#include "core/settings/Store.h"

#include <QDialog>
#include <QSet>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

// "Add Games from Folder...": every game folder below the chosen one in a table (name, program
// found and why, setup program, drives), each row ticked unless the library has the game already;
// the user unticks rows, renames games or picks another program, then adds them all at once.
class TfrmAddGames : public QDialog {
    Q_OBJECT
public:
    enum TColumn { colName, colProgram, colSetup, colDrives, colCount };

    // `knownPrograms`: the programs the library's games start (a game starting one is known).
    TfrmAddGames(const TStore& store, std::vector<TFolderGame> games, const QSet<QString>& knownPrograms,
                 QWidget* parent = nullptr);

    // Looks at every game folder below `root` away from the window (Cancel stops it: nothing is
    // offered), offers them, and adds those the user keeps. The names of the games added.
    static QStringList AddGames(const TStore& store, const QString& root, QWidget* parent);

    QTableWidget* twGames;
    QLabel* lblSummary;
    QPushButton* btAdd;
    QPushButton* btCancel;

    // The games added once Add was pressed, and what could not be added, each with why.
    QStringList Added;
    QStringList Failed;
    QStringList LeftOut; // of the games added, what their own configurations held that was left out

private:
    void fillRow(int row, const TFolderGame& game, bool known);
    void showSummary();
    void addChecked();

    TStore m_store;
    std::vector<TFolderGame> m_games;
};
