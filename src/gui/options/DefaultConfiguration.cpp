#include "gui/options/DefaultConfiguration.h"

#include "core/settings/AppInfo.h"
#include "core/settings/Store.h"
#include "gui/options/DefaultConfigDialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

void TConfig::EditDefaults() {
    TfrmConfig form;
    LoadForm(form);
    form.pcOptions->setCurrentWidget(form.tsProgramOptions);
    if (form.Execute())
        StoreForm(form, true);
}

void TConfig::LoadForm(TfrmBaseOptions& form) {
    TBaseClassMount::LoadForm(form);
    auto& config = static_cast<TfrmConfig&>(form);
    const TUseIni settings(FileName());
    config.EditDosBoxLocation->setText(settings.ReadString(ProgramSets, QStringLiteral("Location"), QString()));
    config.EditDefaultGameFolder->setText(settings.ReadString(ProgramSets, QStringLiteral("DefGameLoc"), QString()));
    config.cbRememberLastTab->setChecked(settings.ReadBool(ProgramSets, QStringLiteral("ShowLastTab"), true));
    config.cbHideDBConsole->setChecked(settings.ReadBool(ProgramSets, QStringLiteral("Hideconsole"), false));
    config.cbMinimizeVortan->setChecked(settings.ReadBool(ProgramSets, QStringLiteral("Minimize"), false));
}

void TConfig::StoreForm(TfrmBaseOptions& form, bool save) {
    TBaseClassMount::StoreForm(form, false);
    auto& config = static_cast<TfrmConfig&>(form);
    TUseIni& ini = Ini();
    ini.PutString(ProgramSets, QStringLiteral("Location"), config.EditDosBoxLocation->text());
    ini.PutBool(ProgramSets, QStringLiteral("Hideconsole"), config.cbHideDBConsole->isChecked());
    ini.PutBool(ProgramSets, QStringLiteral("ShowLastTab"), config.cbRememberLastTab->isChecked());
    ini.PutString(ProgramSets, QStringLiteral("DefGameLoc"), config.EditDefaultGameFolder->text());
    ini.PutBool(ProgramSets, QStringLiteral("Minimize"), config.cbMinimizeVortan->isChecked());
    DOSBoxDir = config.EditDosBoxLocation->text();
    if (save)
        ini.UpdateFile();
}
