#pragma once

#include "gui/options/OptionsDialog.h"

class QComboBox;
class QListWidget;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Default Configuration": the option pages of the default configuration, and a first page
// "Options" with the program settings.
class TfrmConfig : public TfrmBaseOptions {
    Q_OBJECT
public:
    explicit TfrmConfig(const TStore& store, QWidget* parent = nullptr);

    QWidget* tsProgramOptions;
    QLineEdit* EditDosBoxLocation;
    QPushButton* btBrowseForDBLocation;
    QLineEdit* EditDefaultGameFolder;
    QPushButton* btBrowseForDefGameFolder;
    QCheckBox* cbRememberLastTab;
    QCheckBox* cbHideDBConsole;
    QCheckBox* cbMinimizeVortan;
    QLabel* lblStoreFolder;
    QLabel* lblDOSBoxVersion;
    // Which DOSBox one is whose version Vortan cannot read: offered only for such a one.
    QComboBox* cbDOSBoxKind;
    // DOSBoxes the user added, which profiles can choose beside those found on the computer.
    QListWidget* lbDOSBoxes;
    QPushButton* btAddDOSBox;
    QPushButton* btAddDOSBoxCommand;
    QPushButton* btRemoveDOSBox;
    // The library's DOSBox: the one in the DOSBox location (no data), or an installation.
    QComboBox* cbDefaultDOSBox;

    // Offers, as the library's DOSBox, the installations found and added; keeps `chosen` chosen.
    void ShowDefaultChoices(const QString& chosen);

    // The kind the user chose; Unknown when none was or none could be.
    TDOSBoxKind ChosenKind() const;

protected:
    // The DOSBox location must hold DOSBox.
    bool CanAccept() override;
    void showEvent(QShowEvent* event) override;

private:
    void showDOSBoxVersion(const TDOSBoxVersion& version);
    void addDOSBox();
    void addDOSBoxCommand();
    void addInstallation(const QString& installation);
};
