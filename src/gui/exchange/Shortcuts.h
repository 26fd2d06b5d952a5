#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
struct TStore;
struct TCategory;
struct TGameEntry;

// The PNG a launcher shows for an icon file of the library: converted once into the user's data
// folder; the program's own icon when `iconFile` is empty; none when it cannot be read.
QString LauncherIcon(const QString& iconFile);

// A launcher on the desktop for each game, named after it, with the console hidden. One that
// cannot be made does not stop the others; the error names each that failed.
void CreateQuickShortcuts(const TStore& store, const QList<TGameEntry>& games);

// "Create Shortcut": one launcher for one profile, on the desktop or in a folder of the
// applications menu, with its name, icon and console option.
class TfrmShortcut : public QDialog {
    Q_OBJECT
public:
    TfrmShortcut(const TStore& store, const TGameEntry& game, QWidget* parent = nullptr);
    void Execute();

    QLabel* imgIcon;
    QPushButton* btChangeIcon;
    QPushButton* btClearIcon;
    QLineEdit* EditName;
    QRadioButton* rbDesktop;
    QRadioButton* rbStartmenu;
    QLabel* lblFolder;
    QLineEdit* EditStartMenuLocation;
    QPushButton* btAddSub;
    QCheckBox* cbHideConsole;
    QPushButton* btCreate;
    QPushButton* btCancel;
    QMenu* popExtraInfo;

private:
    void placeChosen(bool startMenu);
    void addSub(const TCategory& category);
    void showIcon();
    void btCreateClick();

    const TStore& m_store;
    QString m_profileFile;
    QString m_confFile;
    QString m_iconFile;
};
