#pragma once

#include "core/settings/Store.h"
#include "gui/common/OptionControls.h"

#include <QDialog>

#include <optional>
#include <utility>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TFrameGUS;
class TFrameMIDI;
class TFrameMount;
class TFrameSoundBlaster;
class TFrameSpeakers;

// The DOSBox option pages shared by the profile editor, the template editor and the default
// configuration dialog. It reads only the store's option lists and custom settings: a settings
// object fills it before it is shown and reads it back after OK.
class TfrmBaseOptions : public QDialog, public TPriorityControl {
    Q_OBJECT
public:
    explicit TfrmBaseOptions(const TStore& store, QWidget* parent = nullptr);

    const TStore& Store() const { return m_store; }

    // Shows the dialog modally, titled from its title label; true when OK closed it.
    bool Execute();
    bool Accepted() const { return m_accepted; }

    // Fills the eleven boxes whose entries come from the option-list file, as the DOSBox takes
    // them (the library's DOSBox when none is given); each keeps what it shows.
    void LoadOptionLists(const std::optional<TDOSBoxVersion>& dosbox = std::nullopt);
    // Enables what depends on the check boxes (Sync Up/Down, modem, direct connection).
    void UpdateDependentControls();
    // Offers what the DOSBox takes: its option lists, and on the "Newer DOSBox" page the settings it
    // has (every one when none is given: a template's profiles may run in any; the page is hidden
    // when it has none of them).
    void FollowDOSBox(const std::optional<TDOSBoxVersion>& dosbox);

    // Priority groups: 0 lowest, 1 normal, 2 higher, 3 highest; -1 when none is chosen.
    int PriorityIndex(bool active) const override;
    void SetPriorityIndex(bool active, int index) override;

    // The option controls of the pages, and of the derived dialog's own pages.
    const TOptionControls& Options() const { return m_options; }

    QTabWidget* pcOptions;
    QWidget* tsGeneral;
    QWidget* tsEnv;
    QWidget* tsMount;
    QWidget* tsSoundMain;
    QWidget* tsCommunication;
    QWidget* tsCustomSettings;
    QWidget* TabSheet2;

    QLabel* TitleTemplateEditor;
    QLabel* TitleProfileEditor;
    QLabel* TitleDefaultConfig;

    QCheckBox* cbCloseDBAfterExit;
    QCheckBox* cbFullscreen;
    QCheckBox* cbAutoLock;
    QCheckBox* cbDoubleBuffer;
    QCheckBox* cbFullfixed;
    QCheckBox* cbAspect;
    QComboBox* cbMouseSense;
    QComboBox* cbRender;
    QComboBox* cbResolution;
    QComboBox* cbScale;
    QComboBox* cbHwscaling;

    QComboBox* cbMemory;
    QCheckBox* cbXMS;
    QCheckBox* cbEMS;
    QComboBox* cbCycles;
    QLineEdit* EditUp;
    QLineEdit* EditDown;
    QCheckBox* cbSync;
    QComboBox* cbCore;
    QComboBox* cbFrameSkip;
    QComboBox* cbMachine;

    TFrameMount* FrameMount1;

    QCheckBox* cbEnableSound;
    QComboBox* cbMainRate;
    QComboBox* cbBlockSize;
    QLineEdit* EditPrebuffer;
    QTabWidget* pcSoundEX;
    TFrameSoundBlaster* FrameSoundBlaster1;
    TFrameGUS* FrameGUS1;
    TFrameMIDI* FrameMIDI1;
    TFrameSpeakers* FrameSpeakers1;
    // The four sound frames, each of its own option group.
    QList<TOptionFrame*> SoundFrames() const;

    QCheckBox* cbEnableModem;
    QGroupBox* gbModem;
    QComboBox* cbComportModem;
    QLineEdit* EditPortNr;
    QCheckBox* cbEnableDirectSerial;
    QGroupBox* gbDirectConnect;
    QComboBox* cbComportDC;
    QComboBox* cbComportDCReal;
    QComboBox* cbBPS;
    QComboBox* cbParity;
    QComboBox* cbByteSize;
    QComboBox* cbStopBit;
    QCheckBox* cbEnableIPX;

    QWidget* tsNewer;
    QLabel* lblNewer;
    QComboBox* cbMidiSynth;
    QComboBox* cbSoundFont;
    QComboBox* cbMT32Model;
    QLineEdit* EditMT32Roms;
    QComboBox* cbShader;
    QComboBox* cbIntegerScaling;
    QComboBox* cbAspectMode;
    QComboBox* cbCyclesProtected;

    QPlainTextEdit* mCustomSettings;
    QPushButton* btCustomClear;
    QPushButton* btCustomLoad;
    QPushButton* btCustomSave;

    QGroupBox* gbPriorityActive;
    QGroupBox* gbPriorityInactive;

    QPushButton* btOK;
    QPushButton* btCancel;

protected:
    TOptionControls& OwnOptions() { return m_options; }
    // OK closes the dialog only when this holds; a dialog that says no tells the user why.
    virtual bool CanAccept() { return true; }
    // Called when the dialog is about to be shown, titled and with its hints in place.
    virtual void FormShow() {}
    // The hidden label whose caption is the dialog's title.
    void SetTitleLabel(QLabel* label) { m_titleLabel = label; }
    // Adds a page of the derived dialog before the shared ones.
    QWidget* InsertPage(int position, const char* name, const char* caption);

private:
    void buildGeneral();
    void buildEnvironment();
    void buildMounting();
    void buildSound();
    void buildCommunication();
    void buildNewer();
    void buildCustomSettings();
    void buildPriority();
    QGroupBox* priorityGroup(const char* name, const char* caption, QButtonGroup*& buttons);
    void followUp();
    bool cyclesTaken();
    void fitTabs();

    TStore m_store;
    TOptionControls m_options;
    bool m_accepted = false;
    QLabel* m_titleLabel = nullptr;
    // The groups of the "Newer DOSBox" page, each with its rows in the order of its form's rows.
    std::vector<std::pair<QGroupBox*, std::vector<TOptionId>>> m_newerGroups;
    QButtonGroup* m_priorityActive = nullptr;
    QButtonGroup* m_priorityInactive = nullptr;
};
