#pragma once

#include "gui/options/OptionsDialog.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TFrameGameInfo;

// "Profile Editor": the option pages of a profile together with its own: name, programs,
// loadfix, capture folder, game information and its autoexec lines.
class TfrmProfileEditor : public TfrmBaseOptions {
    Q_OBJECT
public:
    explicit TfrmProfileEditor(const TStore& store, QWidget* parent = nullptr);

    QWidget* tsProfileSettings;
    QWidget* tsGameInfo;
    QWidget* tsAutoexec;

    QLabel* imgIcon;
    QPushButton* btChangeIcon;
    QPushButton* btClearIcon;
    QLineEdit* EditProfileName;
    QLineEdit* EditGameExe;
    QPushButton* btBrowseGame;
    QLineEdit* EditGamePara;
    QLineEdit* EditSetupEXE;
    QPushButton* btBrowseSetup;
    QLineEdit* EditSetupPara;
    QCheckBox* cbloadfix;
    QLineEdit* EditLoadFixMem;
    QLineEdit* EditCaptionFolder;
    QPushButton* btGenerateFolder;
    QPushButton* btBrowseCapture;

    TFrameGameInfo* FrameGameInfo1;

    QCheckBox* cbOverrideGameStart;
    QCheckBox* cbOverrideMounting;
    QPlainTextEdit* mAutoexec;
    QPushButton* btClearAutoexec;

private:
    void buildProfileSettings();
    void buildAutoexec();
};
