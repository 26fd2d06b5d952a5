#pragma once

#include "core/settings/Store.h"
#include "gui/common/OptionControls.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TFrameGUS;
class TFrameMIDI;
class TFrameMount;
class TFrameSoundBlaster;
class TFrameSpeakers;
class TUseIni;

// The profile wizard: nine pages of a few questions each, on top of a template that answers the
// rest. Only its buttons move between the pages; their tabs are hidden.
class TfrmWiz : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWiz(const TStore& store, QWidget* parent = nullptr);

    // Shows the wizard modally on its first page; true when Finish or "Accept all defaults" closed it.
    bool Execute();
    bool Accepted() const { return m_accepted; }

    // The wizard's questions to and from a profile file, in the order they are stored. The mounts
    // and the sound pages come between the two groups; the settings object moves those.
    void LoadQuestions(const TUseIni& profile);
    // Relative program paths are stored as the files they name.
    void StoreStartQuestions(TUseIni& profile);
    void StoreMemoryQuestions(TUseIni& profile) const;

    // The four sound frames, each of its own option group.
    QList<TOptionFrame*> SoundFrames() const;

    // The name as it will be stored: without blanks at its ends.
    QString ProfileName() const;
    // The programs as host paths; a relative one names a file beside the store.
    QString GamePath() const;
    QString SetupPath() const;

    QString TemplateName;

    QTabWidget* pcWiz;
    QLabel* lblTemplate;
    QList<QLabel*> PageTitles;

    QLineEdit* EditProfileName;
    QLineEdit* EditEXE;
    QPushButton* btBrowseExe;
    QLineEdit* EditSetup;
    QPushButton* btBrowseSetup;
    QCheckBox* cbCloseAfterExit;
    QCheckBox* cbLoadHigh;
    QComboBox* cbCycles;
    QComboBox* cbMachine;
    QComboBox* cbScale;
    QComboBox* cbRender;
    TFrameMount* FrameMount1;
    TFrameSoundBlaster* FrameSoundBlaster1;
    TFrameGUS* FrameGUS1;
    TFrameMIDI* FrameMIDI1;
    TFrameSpeakers* FrameSpeakers1;
    QComboBox* cbMemory;
    QCheckBox* cbEnableXMS;
    QCheckBox* cbEnableEMS;

    QPushButton* btAccept;
    QPushButton* btOne;
    QPushButton* btTwo;
    QPushButton* btClose;
    QLabel* lblNextHint;    // why "Next" is disabled
    QLabel* lblPageHeading; // the page's title

private:
    QWidget* addPage(int index, QWidget*& group);
    void buildProfilePage();
    void buildCyclesPage();
    void buildMountsPage();
    void buildSoundPage(int index, QWidget* frame);
    void buildMemoryPage();
    void buildDonePage();
    void connectButtons();

    void pageZeroRule();
    void mountsRule();
    void setNext(const QString& whyNot, bool alsoAccept);
    void setTitle();
    void btTwoClick();
    void btOneClick();
    void btAcceptClick();
    void autoCreate();
    // Refuses a name another profile has, and (when the wizard is to close) a program DOS cannot
    // reach unless the user keeps it; true when the wizard may go on.
    bool nameFree();
    bool programsReachable();

    TStore m_store;
    TOptionControls m_options;
    bool m_accepted = false;
};
