#pragma once

#include "core/library/GameFolder.h"
#include "gui/options/OptionsDialog.h"

#include <QStringList>

class TDOSBoxChoice;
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

    // The profile's icon file; empty when it has none.
    QString IconFile;
    // The name of the profile being edited, which the name check lets it keep, and its file; both
    // empty for a new one.
    QString OriginalName;
    QString ProfileFile;

    // The name as it will be stored: without blanks at its ends, like every section name.
    QString ProfileName() const;
    // Adds a mount for the game's and then the setup's program when none reaches it.
    void AutoCreate();
    // Offers the programs found in a game's folder under the game's program, the first chosen;
    // none hides the offer.
    void OfferPrograms(const std::vector<TProgramChoice>& programs);
    // The category values typed on the Game Info page join their lists; called once the profile
    // is kept.
    void WriteCategoryValues() const;

    QWidget* tsProfileSettings;
    QWidget* tsGameInfo;
    QWidget* tsAutoexec;

    QLabel* imgIcon;
    QPushButton* btChangeIcon;
    QPushButton* btClearIcon;
    QLineEdit* EditProfileName;
    QLineEdit* EditGameExe;
    QPushButton* btBrowseGame;
    QLabel* lblFoundPrograms;
    QComboBox* cbFoundPrograms;
    QLineEdit* EditGamePara;
    QLineEdit* EditSetupEXE;
    QPushButton* btBrowseSetup;
    QLineEdit* EditSetupPara;
    QCheckBox* cbloadfix;
    QLineEdit* EditLoadFixMem;
    QLineEdit* EditCaptionFolder;
    QCheckBox* cbOwnKeyMapping;
    QCheckBox* cbBootFromImage;
    TDOSBoxChoice* cbDOSBox;
    QPushButton* btGenerateFolder;
    QPushButton* btBrowseCapture;

    TFrameGameInfo* FrameGameInfo1;

    QCheckBox* cbOverrideGameStart;
    QCheckBox* cbOverrideMounting;
    QPlainTextEdit* mAutoexec;
    QPushButton* btClearAutoexec;

protected:
    // The checks of OK, in order; each refusal tells the user why and shows the page concerned.
    bool CanAccept() override;
    void FormShow() override;

private:
    void buildProfileSettings();
    void buildAutoexec();
    void connectProfileSettings();
    void followDOSBox();
    void showIcon();
    void changeIcon();
    QStringList programPaths() const;
};
