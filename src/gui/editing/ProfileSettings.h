#pragma once

#include "gui/options/SettingsObject.h"

#include <QStringList>

class TFrameGameInfo;

// A profile file: adds the profile editor's own pages and writing its DOSBox configuration file.
class TProfile : public TBaseClassMount {
public:
    using TBaseClassMount::TBaseClassMount;

    // The option pages, and on a profile editor its own pages too.
    void LoadForm(TfrmBaseOptions& form) override;
    // Also creates the capture folder when it does not exist.
    void StoreForm(TfrmBaseOptions& form, bool save) override;
    void LoadGameInfo(TFrameGameInfo& frame) const;
    void StoreGameInfo(TFrameGameInfo& frame);

    // Saves the profile and writes its configuration file, for the game or the setup program.
    void WriteConf(bool forSetup);
    void WriteSetupConf() { WriteConf(true); }
    void BuildAutoexec(QStringList& lines, bool forSetup) const;
};
