#pragma once

#include "gui/options/SettingsObject.h"

// The default configuration and the program settings in the store's settings file. Saving the
// settings also tells the store where DOSBox now is.
class TConfig : public TBaseClassMount {
public:
    explicit TConfig(TStore& store);

    // Shows "Default Configuration"; OK stores and saves everything.
    void EditDefaults();
    void LoadForm(TfrmBaseOptions& form) override;
    void StoreForm(TfrmBaseOptions& form, bool save) override;

private:
    TStore& m_programStore;
};
