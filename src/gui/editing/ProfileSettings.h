#pragma once

#include "gui/options/SettingsObject.h"

#include <QStringList>

#include <optional>

class TFrameGameInfo;
struct TFolderGame;
struct TGameEntry;

// A profile file bound to the windows that show it: the option pages and the profile editor's own
// pages load from it and store into it (in memory; the profile maker saves). The flows that make
// a new profile or edit one are its operations too; they live in ProfileFlows.cpp.
class TProfile : public TBaseClassMount {
public:
    using TBaseClassMount::TBaseClassMount;

    // The option pages, and on a profile editor its own pages too.
    void LoadForm(TfrmBaseOptions& form) override;
    void StoreForm(TfrmBaseOptions& form, bool save) override;
    void LoadGameInfo(TFrameGameInfo& frame) const;
    void StoreGameInfo(TFrameGameInfo& frame);

    // Saves the profile and writes its configuration file, for the game or the setup program.
    void WriteConf(bool forSetup);
    void WriteSetupConf() { WriteConf(true); }
    void BuildAutoexec(QStringList& lines, bool forSetup) const;

    // A new profile made in the profile editor from `source` (empty: the default template, else
    // the default configuration); `autoCreate` adds the mounts for its programs first. The new
    // profile's name once it was made (its files, configuration and index entry exist).
    std::optional<QString> AddWithEditor(const QString& source, bool autoCreate);
    // A new profile made in the profile editor from the default template, filled in with what the
    // game's folder says: its name and year, its programs (the others found offered beside them)
    // and its drive.
    std::optional<QString> AddFromFolder(const TFolderGame& game);
    // A new profile made in the wizard from a template (empty: the default template).
    std::optional<QString> AddWithWizard(const QString& templateFile, const QString& templateName);
    // Edits the profile of `entry` (this object's file) in the profile editor; true when OK
    // closed it and the profile was saved. A new name moves its index entry, and `entry` gets it.
    bool EditWithEditor(TGameEntry& entry);
};
