#pragma once

#include "gui/options/SettingsObject.h"

// The default configuration and the program settings in the settings file.
class TConfig : public TBaseClassMount {
public:
    using TBaseClassMount::TBaseClassMount;

    // Shows "Default Configuration"; OK stores and saves everything.
    void EditDefaults();
    void LoadForm(TfrmBaseOptions& form) override;
    void StoreForm(TfrmBaseOptions& form, bool save) override;
};
