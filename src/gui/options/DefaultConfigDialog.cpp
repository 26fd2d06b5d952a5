/*
 * Builds the "Options" page in front of the inherited option pages and handles its buttons. The
 * constructor only creates and lays out the widgets; paths, check boxes and lists are filled in
 * afterwards by the caller. A new DOSBox location found by browsing leads to a version query,
 * whose answer decides whether the user is asked for the kind. Adding or removing another DOSBox
 * ends in ShowDefaultChoices, which rebuilds the box of defaults from the list, the search and the
 * current choice.
 */
#include "gui/options/DefaultConfigDialog.h"

#include "core/dosbox/DOSBoxInstallations.h"
#include "core/dosbox/DOSBoxStart.h"
#include "core/dosbox/DOSBoxVersionQuery.h"
#include "core/dosbox/Dialects.h"
#include "core/settings/StoreSetUp.h"
#include "core/settings/TextTools.h"
#include "gui/common/DialogHelpers.h"
#include "gui/common/ErrorBox.h"
#include "gui/common/FormBuilder.h"
#include "gui/common/Interaction.h"
#include "gui/common/MessageCatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace FormBuilder;

namespace {

// A folder chosen in the folder dialog replaces the edit's text, with its final "/".
void browseInto(QLineEdit* edit, TMsg title) {
    // The edit keeps its text unless BrowseForFolder returns true. The final separator is needed
    // because the location's text is later joined directly with DOSBoxExeName.
    QString folder;
    if (BrowseForFolder(Misc().Text(title), folder))
        edit->setText(IncludeTrailingSeparator(folder));
}

} // namespace

TfrmConfig::TfrmConfig(const TStore& store, QWidget* parent) : TfrmBaseOptions(store, parent) {
    setObjectName(QStringLiteral("frmConfig"));
    TitleDefaultConfig->setText(QStringLiteral("Default Configuration"));
    SetTitleLabel(TitleDefaultConfig);

    // Index 0 puts this page before those the base class has made.
    tsProgramOptions = InsertPage(0, "tsProgramOptions", "Options");
    auto* settings = new QGroupBox(QStringLiteral("Settings"), tsProgramOptions);
    settings->setObjectName(QStringLiteral("gbSettings"));
    EditDosBoxLocation = Edit(settings, "EditDosBoxLocation", "This is DOSBox instalation folder");
    btBrowseForDBLocation = Button(settings, "btBrowseForDBLocation", "Browse");
    EditDefaultGameFolder = Edit(settings, "EditDefaultGameFolder",
                                 "A default game folder is the first folder any browse goes to when selecting game");
    btBrowseForDefGameFolder = Button(settings, "btBrowseForDefGameFolder", "Browse");
    cbRememberLastTab =
        Check(settings, "cbRememberLastTab", "Remember last profile tab",
              "Enabling this will make the profile editor remember the last tab you used for each profile");
    cbHideDBConsole =
        Check(settings, "cbHideDBConsole", "Hide DOSBox console", "Enabling this will hide the DOSBox console");
    cbMinimizeVortan = Check(settings, "cbMinimizeVortan", "Minimize Vortan when DOSBox starts",
                             "When this option is enabled Vortan minimizes when DOSBox is launched.");

    auto* grid = new QGridLayout(settings);
    const auto label = [settings](const char* name, const char* caption) {
        QLabel* made = Label(settings, name, "");
        made->setText(ControlCaption(caption));
        return made;
    };
    grid->addWidget(label("lblDosBoxLocation", "DOSBox location"), 0, 0, 1, 2);
    grid->addWidget(EditDosBoxLocation, 1, 0);
    grid->addWidget(btBrowseForDBLocation, 1, 1);
    grid->addWidget(label("lblDefaultGameFolder", "Default game folder"), 2, 0, 1, 2);
    grid->addWidget(EditDefaultGameFolder, 3, 0);
    grid->addWidget(btBrowseForDefGameFolder, 3, 1);
    grid->addWidget(cbRememberLastTab, 4, 0, 1, 2);
    grid->addWidget(cbHideDBConsole, 5, 0, 1, 2);
    grid->addWidget(cbMinimizeVortan, 6, 0, 1, 2);
    // Where the library lives: beside the program, or in the user's data folder for an installed one.
    lblStoreFolder = Label(tsProgramOptions, "lblStoreFolder", "");
    lblStoreFolder->setText(
        QStringLiteral("Your library is kept in %1").arg(QDir::toNativeSeparators(store.ProgramDir)));
    lblStoreFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblStoreFolder->setWordWrap(true);
    // Which DOSBox the configuration files are written for; asked again when the folder changes.
    lblDOSBoxVersion = Label(tsProgramOptions, "lblDOSBoxVersion", "");
    lblDOSBoxVersion->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblDOSBoxVersion->setWordWrap(true);
    cbDOSBoxKind = new QComboBox(tsProgramOptions);
    cbDOSBoxKind->setObjectName(QStringLiteral("cbDOSBoxKind"));
    cbDOSBoxKind->setToolTip(QStringLiteral("Which DOSBox this is: its configurations are written in its settings"));
    // Each item carries its kind as an int, which ChosenKind casts back. Unknown has to stay the
    // first item, because showDOSBoxVersion resets the box to index 0.
    cbDOSBoxKind->addItem(QStringLiteral("Which DOSBox is it?"), int(TDOSBoxKind::Unknown));
    cbDOSBoxKind->addItem(QStringLiteral("DOSBox 0.74, or a build of its development sources"),
                          int(TDOSBoxKind::DOSBox));
    cbDOSBoxKind->addItem(QStringLiteral("DOSBox Staging"), int(TDOSBoxKind::Staging));
    cbDOSBoxKind->addItem(QStringLiteral("DOSBox-X"), int(TDOSBoxKind::X));
    // Shows the version the store already holds, without a new query. The label and the kind box
    // must both exist by now, since the call fills one and shows or hides the other.
    showDOSBoxVersion(store.DOSBox);
    auto* others = new QGroupBox(QStringLiteral("Other DOSBoxes profiles can run in"), tsProgramOptions);
    others->setObjectName(QStringLiteral("gbOtherDOSBoxes"));
    lbDOSBoxes = new QListWidget(others);
    lbDOSBoxes->setObjectName(QStringLiteral("lbDOSBoxes"));
    lbDOSBoxes->setToolTip(QStringLiteral("Besides these, every dosbox, dosbox-staging and dosbox-x on the search path "
                                          "and the DOSBoxes installed with Flatpak are offered"));
    btAddDOSBox = Button(others, "btAddDOSBox", "Add...", "Add a DOSBox program");
    btAddDOSBoxCommand = Button(others, "btAddDOSBoxCommand", "Add Command...",
                                "Add a command that starts DOSBox, with arguments of its own");
    btRemoveDOSBox = Button(others, "btRemoveDOSBox", "Remove", "Remove the selected DOSBox from the list");
    cbDefaultDOSBox = new QComboBox(others);
    cbDefaultDOSBox->setObjectName(QStringLiteral("cbDefaultDOSBox"));
    cbDefaultDOSBox->setToolTip(QStringLiteral("The DOSBox the games run in unless a game names another"));
    auto* othersLayout = new QGridLayout(others);
    othersLayout->addWidget(lbDOSBoxes, 0, 0, 3, 1);
    othersLayout->addWidget(btAddDOSBox, 0, 1);
    othersLayout->addWidget(btAddDOSBoxCommand, 1, 1);
    othersLayout->addWidget(btRemoveDOSBox, 2, 1);
    auto* defaultRow = new QHBoxLayout;
    defaultRow->addWidget(Label(others, "lblDefaultDOSBox", "Games run in:"));
    defaultRow->addWidget(cbDefaultDOSBox, 1);
    othersLayout->addLayout(defaultRow, 3, 0, 1, 2);
    ConnectGuarded(btAddDOSBox, &QPushButton::clicked, this, [this] { addDOSBox(); });
    ConnectGuarded(btAddDOSBoxCommand, &QPushButton::clicked, this, [this] { addDOSBoxCommand(); });
    connect(btRemoveDOSBox, &QPushButton::clicked, this, [this] {
        // Deleting a QListWidgetItem also takes it out of its list, and with no current item this
        // deletes a null pointer, which does nothing. An entry that is the chosen default stays in
        // the default box even after it has left the list.
        delete lbDOSBoxes->currentItem();
        ShowDefaultChoices(cbDefaultDOSBox->currentData().toString());
    });
    auto* layout = new QVBoxLayout(tsProgramOptions);
    layout->addWidget(settings);
    layout->addWidget(lblDOSBoxVersion);
    layout->addWidget(cbDOSBoxKind, 0, Qt::AlignLeft);
    layout->addWidget(others);
    layout->addWidget(lblStoreFolder);
    layout->addStretch();

    ConnectGuarded(btBrowseForDBLocation, &QPushButton::clicked, this, [this] {
        // Comparing the text before and after means that a cancelled dialog, or the same folder
        // chosen again, starts no version query and keeps the kind the user picked.
        const QString before = EditDosBoxLocation->text();
        browseInto(EditDosBoxLocation, TMsg::Title_DOSBoxInstallFolder);
        if (EditDosBoxLocation->text() != before)
            showDOSBoxVersion(AskDOSBoxVersion(EditDosBoxLocation->text() + DOSBoxExeName));
    });
    ConnectGuarded(btBrowseForDefGameFolder, &QPushButton::clicked, this,
                   [this] { browseInto(EditDefaultGameFolder, TMsg::Title_SelectDefGameDosLocation); });
}

// The options page, with the list of other DOSBoxes, may be taller than the option pages.
void TfrmConfig::showEvent(QShowEvent* event) {
    // The missing height is measured once the base class has handled the show, when the page has a
    // real height to compare with. A page 500 high that needs 560 makes the window 60 higher; a
    // page with room to spare changes nothing.
    TfrmBaseOptions::showEvent(event);
    const int missing = tsProgramOptions->minimumSizeHint().height() - tsProgramOptions->height();
    if (missing > 0)
        resize(width(), height() + missing);
}

// Going back to index 0 drops an answer given for the previous folder. The box's visibility is
// also state: ChosenKind takes a hidden box to mean that nothing was chosen.
void TfrmConfig::showDOSBoxVersion(const TDOSBoxVersion& version) {
    const QString note = GenerationNote(version);
    lblDOSBoxVersion->setText(QStringLiteral("DOSBox found there: %1").arg(version.Text()) +
                              (note.isEmpty() ? QString() : QLatin1Char('\n') + note));
    cbDOSBoxKind->setCurrentIndex(0);
    cbDOSBoxKind->setVisible(version.Kind == TDOSBoxKind::Unknown);
}

void TfrmConfig::addDOSBox() {
    const QString chosen =
        Ui().OpenFileName({QStringLiteral("Add a DOSBox"), QStringLiteral("*"), QString(), QString(), QString()});
    if (chosen.isEmpty())
        return;
    const QFileInfo program(chosen);
    // Both tests are needed, as a folder can carry the executable permission too.
    if (!program.isFile() || !program.isExecutable()) {
        ShowText(TMsgKind::Information, QStringLiteral("\"%1\" is not a program.").arg(chosen));
        return;
    }
    // The absolute path keeps the entry independent of the current folder and lets addInstallation
    // recognise it when it is added twice.
    addInstallation(program.absoluteFilePath());
}

void TfrmConfig::addDOSBoxCommand() {
    const QString command =
        Ui().InputBox(QStringLiteral("Add a DOSBox command"),
                      QStringLiteral("The command that starts DOSBox, with its arguments (for example: flatpak run "
                                     "io.github.dosbox-staging)"),
                      QString())
            .trimmed();
    if (command.isEmpty())
        return;
    // The prefix marks the entry as a command line rather than a path. The prefixed text is what
    // gets stored, and DOSBoxCommandFor takes it apart to find the program to check; the arguments
    // are not checked here.
    const QString installation = QString::fromLatin1(kCommandPrefix) + command;
    const QFileInfo program(DOSBoxCommandFor(installation, {}, {}).Program);
    if (!program.isFile() || !program.isExecutable()) {
        ShowText(TMsgKind::Information, QStringLiteral("\"%1\" starts no program.").arg(command));
        return;
    }
    addInstallation(installation);
}

// An entry already in the list is not added again, but the default box is rebuilt either way. The
// new DOSBox becomes available there without becoming the default.
void TfrmConfig::addInstallation(const QString& installation) {
    if (lbDOSBoxes->findItems(installation, Qt::MatchExactly).isEmpty())
        lbDOSBoxes->addItem(installation);
    ShowDefaultChoices(cbDefaultDOSBox->currentData().toString());
}

// Gathers the found installations, then the added ones, then the chosen one, and offers each
// distinct entry once, at its first position. It reads the location edit and the list, so both
// must be filled before it is called.
void TfrmConfig::ShowDefaultChoices(const QString& chosen) {
    QStringList installations = FindDOSBoxInstallations(DefaultInstallationSearch());
    for (int row = 0; row < lbDOSBoxes->count(); ++row)
        installations << lbDOSBoxes->item(row)->text();
    if (!chosen.isEmpty())
        installations << chosen; // kept even when it is gone from the computer
    // Clearing and refilling the box moves its current index several times; blocked signals keep
    // those passing selections from being reported as choices.
    const QSignalBlocker quiet(cbDefaultDOSBox);
    cbDefaultDOSBox->clear();
    cbDefaultDOSBox->addItem(QStringLiteral("The dosbox in the DOSBox location"), QString());
    // The location's own is offered once, however the search path reaches it.
    const QString locations =
        QFileInfo(DOSBoxExecutable(IncludeTrailingSeparator(EditDosBoxLocation->text()))).canonicalFilePath();
    for (const QString& installation : std::as_const(installations))
        if ((locations.isEmpty() || QFileInfo(installation).canonicalFilePath() != locations) &&
            cbDefaultDOSBox->findData(installation) < 0)
            cbDefaultDOSBox->addItem(QDir::toNativeSeparators(installation), installation);
    // The choice is found by its data, since a rebuild can move it to another row and the visible
    // text has native separators.
    cbDefaultDOSBox->setCurrentIndex(cbDefaultDOSBox->findData(chosen));
}

TDOSBoxKind TfrmConfig::ChosenKind() const {
    // isHidden is true only for a widget hidden itself, not for one whose window is closed or
    // whose tab is not in front. isVisible would be false once the dialog has closed, just when
    // the answer is read for storing.
    return cbDOSBoxKind->isHidden() ? TDOSBoxKind::Unknown : TDOSBoxKind(cbDOSBoxKind->currentData().toInt());
}

// The edit's present text is tested, so a folder typed by hand is checked like a browsed one.
bool TfrmConfig::CanAccept() {
    if (HoldsDOSBox(EditDosBoxLocation->text()))
        return true;
    ShowMessage(TMsgKind::Error, TMsg::err_DosboxNotFound);
    return false;
}
