#pragma once

#include "gui/common/Interaction.h"

#include <QWidget>

class QLabel;

// Every message text and dialog title of the program: the label name and its caption.
// clang-format off
#define VORTAN_CATALOGUE(X)                                                                                   \
    X(Title_RenameProfile, "Rename Profile")                                                                  \
    X(Title_RenameProfileDesc, "Enter profile description")                                                   \
    X(Title_SelectGameExe, "Select Game Exe")                                                                 \
    X(Title_SelectSetupExe, "Select Setup Exe")                                                               \
    X(Title_SaveCustomSettings, "Save custom settings to file")                                               \
    X(Title_LoadCustomSettings, "Load custom settings from file")                                             \
    X(Title_SelectImportFile, "Select an Exportfile to Import")                                               \
    X(Title_SelectIcon, "Select Icon")                                                                        \
    X(err_DosboxNotFound, "DOSBox was not found in this folder")                                              \
    X(Title_DOSBoxInstallFolder, "Select DOSBox's folder")                                                    \
    X(con_ClearAllMounts, "Clear All Mounts?")                                                                \
    X(inf_MountSelect, "You must select a folder or CDROM or Floppy to mount")                                \
    X(inf_DosboxLocationNotConfigured, "You must first configure DOSBox's location")                          \
    X(err_HelpFileNotFoundError, "Could not find HELP file")                                                  \
    X(txt_ExportfileCreationSucces, "succesfully created")                                                    \
    X(inf_NoProfileSelectedForExport, "No profile selected for export")                                       \
    X(txt_Delete, "Delete")                                                                                   \
    X(con_ProfRemovalConfirm, "Remove Profile(s)")                                                            \
    X(con_OptionsResetConfirm, "Are you sure you wish to reset the default options?")                         \
    X(Title_TemplateCreation, "Template Creation")                                                            \
    X(txt_EnterTemplateDesc, "Enter Template description")                                                    \
    X(war_DOSBOxNotFoundAtStart,                                                                              \
      "You haven't configured DOSBox's location. Press OK to select location. Press CANCEL to exit")          \
    X(inf_DosboxNotFoundAtLocation, "DOSBox was not found in this folder, exiting program")                   \
    X(Title_RenameTemp, "Rename Template")                                                                    \
    X(txt_RenameTempDesc, "Enter new Template description")                                                   \
    X(Title_SelectLangFile, "Select language file")                                                           \
    X(con_LangFileExists, "Language File already exists. Overrite?")                                          \
    X(Title_SelectDefGameDosLocation, "Select default DOS game location")                                     \
    X(con_DeleteAllScreenshots, "Delete all screenshots?")                                                    \
    X(inf_NoProfileName, "You must enter a profile name")                                                     \
    X(inf_NoGameExeOrSetupExe, "You must select a game to run with this profile")                             \
    X(con_RemoveIconConfirm, "Remove icon?")                                                                  \
    X(con_AddIconToLib, "Add this Icon to library?")                                                          \
    X(war_NameAlreadyExists, "A profile with this name already exists")                                       \
    X(inf_GameExeNotFound, "Game exe not found")                                                              \
    X(inf_SetupExeNotFound, "Setup Exe not found")                                                            \
    X(con_NoMounts, "You have not configured any mounts. Without mounts a game cannot start. Continue anyway?") \
    X(inf_dosboxConfNotFound, "dosbox.conf not found in DOSBox folder")
// clang-format on

enum class TMsg {
#define VORTAN_CATALOGUE_ENUM(name, caption) name,
    VORTAN_CATALOGUE(VORTAN_CATALOGUE_ENUM)
#undef VORTAN_CATALOGUE_ENUM
};

// The message catalogue: a hidden window whose labels carry the texts, so that the language file
// writer describes them like every other window. Texts are read from the labels each time.
class TMisc : public QWidget {
    Q_OBJECT
public:
    explicit TMisc(QWidget* parent = nullptr);
    ~TMisc() override;

    QString Text(TMsg message) const;
    static QString LabelName(TMsg message);
    static int LabelCount();

private:
    QList<QLabel*> m_labels;
};

// The program's catalogue; made on first use when start-up has not made one.
TMisc& Misc();

// Why DOS cannot start `program`: `part`, a name on its way, holds characters DOS cannot spell.
QString UnreachableProgramText(const QString& program, const QString& part);
// Why DOS cannot start `program`: no mount holds its folder, or gives the drive of a DOS path.
QString NoMountText(const QString& program);
// Why the profiles named were not changed: their files lie outside the library.
QString OutsideStoreText(const QStringList& profiles);
// What an import of `source` left out of its autoexec lines, each as it was written.
QString LeftOutLinesText(const QString& source, const QStringList& lines);

// Shows a catalogue message in a box of the given kind and returns the button pressed.
QMessageBox::StandardButton ShowMessage(TMsgKind kind, TMsg message,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);
