#pragma once

#include <QDialog>

#include <optional>

class QPushButton;
class QTreeWidget;
struct TStore;

// "Export Profile": the profiles of the index, one of which is written as an export file for
// another installation. The dialog stays open for further exports.
class TfrmExport : public QDialog {
    Q_OBJECT
public:
    // `selectedGame` is the name of the game selected in the game list, which comes selected here.
    TfrmExport(const TStore& store, const QString& selectedGame, QWidget* parent = nullptr);
    void Execute();

    QTreeWidget* lvGamesExport;
    QPushButton* btExport;
    QPushButton* btCancel;

private:
    void btExportClick();
    const TStore& m_store;
};

// Exports the profile `name` (profile file `profileFile`): asks for the file and for notes.
void ExportProfile(const TStore& store, const QString& name, const QString& profileFile);

// Imports an export, configuration or profile file as a new profile through the editor; the new
// profile's name when the editor was accepted. "temp.vtx" is gone afterwards, however the import ends.
std::optional<QString> ImportProfile(const TStore& store);
