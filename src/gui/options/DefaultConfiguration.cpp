/*
 * Runs the editing of the default configuration: fill the form, show it, and store it only when it
 * was accepted. LoadForm and StoreForm let the base class handle the option pages and add the
 * program settings, which live in the same ini. Storing also brings the program's store in memory
 * up to date.
 */
#include "gui/options/DefaultConfiguration.h"

#include "core/settings/ProgramSettings.h"
#include "gui/common/DOSBoxDetection.h"
#include "gui/options/DefaultConfigDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

TConfig::TConfig(TStore& store) : TBaseClassMount(store.SettingsFile, store), m_programStore(store) {}

void TConfig::EditDefaults() {
    TfrmConfig form(Store());
    LoadForm(form);
    form.pcOptions->setCurrentWidget(form.tsProgramOptions);
    if (form.Execute())
        StoreForm(form, true);
}

void TConfig::LoadForm(TfrmBaseOptions& form) {
    TBaseClassMount::LoadForm(form);
    // The cast is unchecked, so only a TfrmConfig may be passed, as EditDefaults does.
    auto& config = static_cast<TfrmConfig&>(form);
    const TProgramSettings settings(Ini());
    config.EditDosBoxLocation->setText(settings.Location());
    config.EditDefaultGameFolder->setText(settings.DefaultGameFolder());
    config.cbRememberLastTab->setChecked(settings.ShowLastTab());
    config.cbHideDBConsole->setChecked(settings.HideConsoleShown());
    config.cbMinimizeVortan->setChecked(settings.Minimize());
    config.lbDOSBoxes->addItems(settings.AddedDOSBoxes());
    // Comes last because it reads the location edit and the list filled above.
    config.ShowDefaultChoices(settings.DefaultDOSBox());
}

void TConfig::StoreForm(TfrmBaseOptions& form, bool save) {
    // Passing false leaves saving to the end of this method, when the program settings are set as
    // well.
    TBaseClassMount::StoreForm(form, false);
    auto& config = static_cast<TfrmConfig&>(form);
    TProgramSettings settings(Ini());
    settings.SetLocation(config.EditDosBoxLocation->text());
    settings.SetHideConsole(config.cbHideDBConsole->isChecked());
    settings.SetShowLastTab(config.cbRememberLastTab->isChecked());
    settings.SetDefaultGameFolder(config.EditDefaultGameFolder->text());
    settings.SetMinimize(config.cbMinimizeVortan->isChecked());
    QStringList added;
    for (int row = 0; row < config.lbDOSBoxes->count(); ++row)
        added << config.lbDOSBoxes->item(row)->text();
    settings.SetAddedDOSBoxes(added);
    settings.SetDefaultDOSBox(config.cbDefaultDOSBox->currentData().toString());
    m_programStore.DOSBoxDir = config.EditDosBoxLocation->text();
    // A DOSBox whose version cannot be read is what the user says it is, until its executable changes.
    const TDOSBoxVersion told = config.ChosenKind() == TDOSBoxKind::Unknown
                                    ? TDOSBoxVersion()
                                    : TDOSBoxVersion{config.ChosenKind(), QStringLiteral("(as chosen)")};
    UseDOSBoxOfStore(m_programStore, settings, told);
    if (save)
        settings.Save();
}
