#pragma once

#include "gui/options/OptionsDialog.h"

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

protected:
    // The DOSBox location must hold DOSBox.
    bool CanAccept() override;

private:
    void showDOSBoxVersion(const TDOSBoxVersion& version);
};
