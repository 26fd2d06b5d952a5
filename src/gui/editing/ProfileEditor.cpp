/*
 * Adds the profile's own pages to the option pages and checks their fields before the editor is
 * accepted. The constructor builds the pages first and connects their signals afterwards, as the
 * connections need the controls to exist. Callers fill in the name and, for an existing profile,
 * OriginalName and ProfileFile before the window is shown: FormShow looks up the icon by the name,
 * and CanAccept checks the name against OriginalName. Accepting puts resolved paths into the
 * program fields, which the caller then stores.
 */
#include "gui/editing/ProfileEditor.h"

#include "core/dosbox/DOSBoxInstallations.h"
#include "gui/editing/DOSBoxChoice.h"

#include "core/library/Categories.h"
#include "core/profiles/CaptureFolder.h"
#include "core/profiles/ProfileIndex.h"
#include "core/settings/IniFile.h"
#include "core/settings/Store.h"
#include "core/settings/TextTools.h"
#include "gui/common/DialogHelpers.h"
#include "gui/common/ErrorBox.h"
#include "gui/common/FormBuilder.h"
#include "gui/common/Icons.h"
#include "gui/common/Interaction.h"
#include "gui/common/MessageCatalogue.h"
#include "gui/editing/GameInfoFrame.h"
#include "gui/editing/ProgramChecks.h"
#include "gui/icons/IconManager.h"
#include "gui/options/mounts/MountFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace FormBuilder;

TfrmProfileEditor::TfrmProfileEditor(const TStore& store, QWidget* parent) : TfrmBaseOptions(store, parent) {
    setObjectName(QStringLiteral("frmProfileEditor"));
    SetTitleLabel(TitleProfileEditor);
    buildProfileSettings();

    // Profile Settings already stands at 0, so index 1 puts this page directly behind it.
    tsGameInfo = InsertPage(1, "tsGameInfo", "Game Info");
    FrameGameInfo1 = new TFrameGameInfo(tsGameInfo);
    FrameGameInfo1->setObjectName(QStringLiteral("FrameGameInfo1"));
    FrameGameInfo1->LoadCategoryValues(Store());
    auto* infoLayout = new QVBoxLayout(tsGameInfo);
    infoLayout->addWidget(FrameGameInfo1);

    buildAutoexec();
    // The tab control counts as an option itself: EditWithEditor reads its row to open the page
    // shown last.
    OwnOptions().Register(TOptionId::pcOptions, pcOptions);
    FrameMount1->btAutoCreate->show();
    EditUp->setToolTip(
        QStringLiteral("The amount of cycles that is added to Cycles when you press CTRL-F12 in "
                       "DOSBox[13]If set below 100 cycles will be increased using this numbe as a percentage"));
    connectProfileSettings();
    // Hides the "Found:" row until a caller such as AddFromFolder has programs to offer.
    OfferPrograms({});
}

// The controls are made first and laid out afterwards. Qt's Tab key follows the order of creation
// by default, so moving a line in the first half changes how the keyboard walks through the page,
// while the second half decides only where things stand.
void TfrmProfileEditor::buildProfileSettings() {
    tsProfileSettings = InsertPage(0, "tsProfileSettings", "Profile Settings");
    QWidget* page = tsProfileSettings;
    imgIcon = new QLabel(page);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setFixedSize(48, 48);
    imgIcon->setAlignment(Qt::AlignCenter);
    btChangeIcon = Button(page, "btChangeIcon", "Change Icon...", "Change the profile's icon");
    btClearIcon = Button(page, "btClearIcon", "Clear Icon", "Clear the profile's icon");
    EditProfileName = Edit(page, "EditProfileName", "The profile's name");
    TOptionControls& options = OwnOptions();
    EditGameExe = options.Edit(TOptionId::EditGameExe, page);
    btBrowseGame = Button(page, "btBrowseGame", "Browse");
    cbFoundPrograms = new QComboBox(page);
    cbFoundPrograms->setObjectName(QStringLiteral("cbFoundPrograms"));
    cbFoundPrograms->setToolTip(QStringLiteral("The programs found in the game's folder, and why each may start the "
                                               "game: choose another one if Vortan guessed wrong"));
    EditGamePara = options.Edit(TOptionId::EditGamePara, page);
    EditSetupEXE = options.Edit(TOptionId::EditSetupEXE, page);
    btBrowseSetup = Button(page, "btBrowseSetup", "Browse");
    EditSetupPara = options.Edit(TOptionId::EditSetupPara, page);
    cbloadfix = options.Check(TOptionId::cbloadfix, page);
    EditLoadFixMem = options.Edit(TOptionId::EditLoadFixMem, page);
    EditLoadFixMem->setText(QStringLiteral("64"));
    // Matches an unticked cbloadfix. The toggled signal that enables this field comes only on a
    // change, so the first state has to be set here.
    EditLoadFixMem->setEnabled(false);
    EditCaptionFolder = options.Edit(TOptionId::EditCaptionFolder, page);
    // Left empty, the profile keeps its screenshots in a folder of its own.
    EditCaptionFolder->setPlaceholderText(
        QStringLiteral("Its own folder in %1").arg(QDir::toNativeSeparators(Store().CaptureFolder())));
    cbOwnKeyMapping = options.Check(TOptionId::cbOwnKeyMapping, page);
    cbBootFromImage = options.Check(TOptionId::cbBootFromImage, page);
    // Made outside the option controls, as it reads and writes the profile through its own Load
    // and Store.
    cbDOSBox = new TDOSBoxChoice(Store(), page);
    btGenerateFolder = Button(page, "btGenerateFolder", "Generate Folder name");
    btBrowseCapture = Button(page, "btBrowseCapture", "Browse");

    const auto label = [page](const char* name, const char* caption) { return Label(page, name, caption); };
    auto* icon = new QHBoxLayout;
    icon->addWidget(imgIcon);
    icon->addWidget(btChangeIcon);
    icon->addWidget(btClearIcon);
    icon->addStretch();
    auto* grid = new QGridLayout;
    // The row is counted up by the last widget placed in it: "Game program:" puts its label, field
    // and button in row 1, and the button's row++ moves on to 2. Fields without a button span
    // columns 1 and 2, so their right edges line up with the buttons.
    int row = 0;
    grid->addWidget(label("lblProfileName", "Profile name:"), row, 0);
    grid->addWidget(EditProfileName, row++, 1, 1, 2);
    grid->addWidget(label("lblGameExe", "Game program:"), row, 0);
    grid->addWidget(EditGameExe, row, 1);
    grid->addWidget(btBrowseGame, row++, 2);
    lblFoundPrograms = label("lblFoundPrograms", "Found:");
    grid->addWidget(lblFoundPrograms, row, 0);
    grid->addWidget(cbFoundPrograms, row++, 1, 1, 2);
    grid->addWidget(label("lblGamePara", "Parameters:"), row, 0);
    grid->addWidget(EditGamePara, row++, 1, 1, 2);
    grid->addWidget(label("lblSetupExe", "Setup program:"), row, 0);
    grid->addWidget(EditSetupEXE, row, 1);
    grid->addWidget(btBrowseSetup, row++, 2);
    grid->addWidget(label("lblSetupPara", "Parameters:"), row, 0);
    grid->addWidget(EditSetupPara, row++, 1, 1, 2);
    grid->addWidget(cbloadfix, row++, 0, 1, 3);
    grid->addWidget(label("lblLoadFixMem", "Memory reserved (KB):"), row, 0);
    grid->addWidget(EditLoadFixMem, row++, 1, 1, 2);
    grid->addWidget(label("lblDOSBox", "DOSBox:"), row, 0);
    grid->addWidget(cbDOSBox, row++, 1, 1, 2);
    grid->addWidget(label("lblCaptionFolder", "Capture folder:"), row, 0);
    grid->addWidget(EditCaptionFolder, row++, 1, 1, 2);
    auto* captureButtons = new QHBoxLayout;
    captureButtons->addStretch();
    captureButtons->addWidget(btGenerateFolder);
    captureButtons->addWidget(btBrowseCapture);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(icon);
    layout->addLayout(grid);
    layout->addLayout(captureButtons);
    layout->addWidget(cbBootFromImage);
    layout->addWidget(cbOwnKeyMapping);
    layout->addStretch();
}

void TfrmProfileEditor::buildAutoexec() {
    // Goes directly before TabSheet2, whose index is asked for because the two pages inserted
    // earlier have moved it.
    tsAutoexec = InsertPage(pcOptions->indexOf(TabSheet2), "tsAutoexec", "Autoexec");
    TOptionControls& options = OwnOptions();
    cbOverrideGameStart = options.Check(TOptionId::cbOverrideGameStart, tsAutoexec);
    cbOverrideMounting = options.Check(TOptionId::cbOverrideMounting, tsAutoexec);
    mAutoexec = options.Memo(TOptionId::mAutoexec, tsAutoexec);
    mAutoexec->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btClearAutoexec = Button(tsAutoexec, "btClearAutoexec", "Clear");
    auto* layout = new QVBoxLayout(tsAutoexec);
    layout->addWidget(cbOverrideGameStart);
    layout->addWidget(cbOverrideMounting);
    layout->addWidget(mAutoexec, 1);
    layout->addWidget(btClearAutoexec, 0, Qt::AlignRight);
    connect(btClearAutoexec, &QPushButton::clicked, mAutoexec, &QPlainTextEdit::clear);
}

void TfrmProfileEditor::connectProfileSettings() {
    connect(cbloadfix, &QCheckBox::toggled, EditLoadFixMem, &QWidget::setEnabled);
    ConnectGuarded(btBrowseGame, &QPushButton::clicked, this,
                   [this] { BrowseGameExe(Store(), EditGameExe, EditSetupEXE); });
    ConnectGuarded(btBrowseSetup, &QPushButton::clicked, this,
                   [this] { BrowseSetupExe(Store(), EditSetupEXE, EditGameExe); });
    // The folder the profile's file gives it: one name for the same folder everywhere.
    ConnectGuarded(btGenerateFolder, &QPushButton::clicked, this, [this] {
        // A new profile has no file yet, so the folder follows from the file its present name
        // would get. The field keeps that text when the name is changed afterwards.
        const QString file = ProfileFile.isEmpty() ? FreeProfileFiles(Store(), ProfileName()).ProfFile : ProfileFile;
        EditCaptionFolder->setText(OwnCaptureFolder(Store(), file));
    });
    ConnectGuarded(btBrowseCapture, &QPushButton::clicked, this, [this] {
        QString folder;
        if (BrowseForFolder(QString(), folder))
            EditCaptionFolder->setText(IncludeTrailingSeparator(folder));
    });
    ConnectGuarded(btChangeIcon, &QPushButton::clicked, this, &TfrmProfileEditor::changeIcon);
    connect(btClearIcon, &QPushButton::clicked, this, [this] {
        // Empties the picture itself instead of calling showIcon, which would draw the game's tile
        // for an empty IconFile.
        IconFile.clear();
        imgIcon->clear();
    });
    ConnectGuarded(FrameMount1->btAutoCreate, &QPushButton::clicked, this, &TfrmProfileEditor::AutoCreate);
    // Also runs when Load selects another entry, not just when the user does.
    ConnectGuarded(cbDOSBox, &QComboBox::currentIndexChanged, this, &TfrmProfileEditor::followDOSBox);
    // The activated signal comes only from the user's choice, also when the same entry is chosen
    // again; that puts its path back after the field was edited by hand.
    connect(cbFoundPrograms, &QComboBox::activated, this,
            [this] { EditGameExe->setText(cbFoundPrograms->currentData().toString()); });
}

// Replaces the whole offer. Each entry shows the path in the platform's spelling with the reason
// behind it, while its data keeps the path as given; that data is what a later choice writes into
// EditGameExe. An empty list leaves EditGameExe untouched.
void TfrmProfileEditor::OfferPrograms(const std::vector<TProgramChoice>& programs) {
    // Clearing and refilling change the current index; listeners must not take that for a choice.
    const QSignalBlocker quiet(cbFoundPrograms);
    cbFoundPrograms->clear();
    for (const TProgramChoice& program : programs)
        cbFoundPrograms->addItem(QDir::toNativeSeparators(program.Path) + QStringLiteral(" — ") + program.Reason,
                                 program.Path);
    const bool shown = !programs.empty();
    cbFoundPrograms->setVisible(shown);
    lblFoundPrograms->setVisible(shown);
    // The first entry is the current one after filling, so the field and the list agree.
    if (shown)
        EditGameExe->setText(programs.front().Path);
}

// The pages offer what the chosen DOSBox takes.
void TfrmProfileEditor::followDOSBox() { FollowDOSBox(VersionOfInstallation(Store(), cbDOSBox->Installation())); }

QString TfrmProfileEditor::ProfileName() const { return EditProfileName->text().trimmed(); }

// The game's and the setup's programs as host paths; an empty field gives an empty path.
QStringList TfrmProfileEditor::programPaths() const {
    // The order matters: CanAccept takes index 0 for the game and index 1 for the setup.
    return {ResolveProgramPath(Store(), EditGameExe->text()), ResolveProgramPath(Store(), EditSetupEXE->text())};
}

// Works on the fields as they stand, so the programs have to be filled in first, as AddWithEditor
// does with LoadForm.
void TfrmProfileEditor::AutoCreate() { AutoCreateMounts(Store(), *FrameMount1, programPaths()); }

// Completes the window from what the caller has filled in; the name decides both the icon looked
// up and the tile drawn without one.
void TfrmProfileEditor::FormShow() {
    // The name field is on page 0; an editor opened on another page leaves the focus alone.
    if (pcOptions->currentIndex() == 0)
        EditProfileName->setFocus();
    // Replaces whatever IconFile held, so an icon set before the window is shown does not last
    // when there is a name.
    if (!EditProfileName->text().isEmpty())
        IconFile = TProfileIndex(Store()).IconFile(EditProfileName->text());
    showIcon();
    // Needed even though the box has its signal: a profile on the library's DOSBox leaves the
    // index at 0, and no change is reported.
    followDOSBox();
}

// The profile's own icon, or the game's tile (as in the list) when it has none; a file that is gone
// shows nothing.
void TfrmProfileEditor::showIcon() {
    // The tile is asked for at 32 logical pixels, inside a label of 48; a screen ratio of 2 makes
    // that up to 64 device pixels, so it stays sharp.
    imgIcon->setPixmap(IconFile.isEmpty() ? Icons::GameTile(ProfileName()).pixmap(QSize(32, 32), devicePixelRatioF())
                                          : Icons::ProfilePicture(IconFile));
}

void TfrmProfileEditor::changeIcon() {
    TfrmIcons icons(Store(), this);
    // Cancelling keeps the icon chosen before.
    if (!icons.Execute())
        return;
    IconFile = icons.SelectedIcon;
    showIcon();
}

// Runs from the plain field checks through the mounts to the name's uniqueness and stops at the
// first refusal. The program fields are rewritten only after the last check, so a refusal leaves
// what the user typed in them.
bool TfrmProfileEditor::CanAccept() {
    // Gives false in every case, so that a check can return its result directly.
    const auto refuse = [this](TMsg message) {
        ShowMessage(TMsgKind::Information, message);
        pcOptions->setCurrentWidget(tsProfileSettings);
        return false;
    };
    if (ProfileName().isEmpty()) {
        // The result is not returned at once, because the cursor still has to go to the empty
        // field on the page just shown.
        refuse(TMsg::inf_NoProfileName);
        EditProfileName->setFocus();
        return false;
    }
    QStringList programs = programPaths(); // game, setup
    if (cbBootFromImage->isChecked()) {
        // The disk's DOS starts the game: a program of the profile is not started.
        if (!BootDisk(FrameMount1->Entries())) {
            ShowText(TMsgKind::Information, QStringLiteral("To boot, add the game's floppy image (type FloppyImage) or "
                                                           "hard-disk image (type HardDiskImage, on C or D) on the "
                                                           "Mounting page."));
            pcOptions->setCurrentWidget(tsMount);
            return false;
        }
        // From here on an empty game path means "nothing to start". CheckPrograms receives it like
        // that, while the setup program is checked as usual.
        programs[0].clear();
    } else if (!NamesAProgram(programs[0])) {
        return refuse(TMsg::inf_GameExeNotFound);
    }
    // The setup program is optional: an empty field passes, a filled one has to name a program.
    if (!programs[1].isEmpty() && !NamesAProgram(programs[1]))
        return refuse(TMsg::inf_SetupExeNotFound);
    // The question comes only when there are no mounts at all; OK goes on with the remaining
    // checks, any other answer leads to the Mounting page.
    if (FrameMount1->Entries().empty() && ShowMessage(TMsgKind::Confirmation, TMsg::con_NoMounts,
                                                      QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok) {
        pcOptions->setCurrentWidget(tsMount);
        return false;
    }
    // With the game's start overridden, the profile's own lines start it, from wherever they like.
    if (!cbOverrideGameStart->isChecked()) {
        // An empty field gives one empty line here, not an empty list.
        const QStringList autoexec = mAutoexec->toPlainText().split(QLatin1Char('\n'));
        // This part just picks the page to show for the issue found; it adds no message of its
        // own. None falls through to the name check.
        switch (CheckPrograms(Store(), *FrameMount1, programs, autoexec)) {
        case TProgramIssue::Mounts:
            pcOptions->setCurrentWidget(tsMount);
            return false;
        case TProgramIssue::Program:
            pcOptions->setCurrentWidget(tsProfileSettings);
            return false;
        case TProgramIssue::None:
            break;
        }
    }
    // Comes after the questions about mounts, so a name already taken is reported once those are
    // settled.
    if (TProfileIndex(Store()).NameTaken(ProfileName(), OriginalName))
        return refuse(TMsg::war_NameAlreadyExists);

    // Relative paths name files beside the store; the profile keeps where they really are.
    if (!cbBootFromImage->isChecked()) // booting keeps the field as it is
        EditGameExe->setText(programs[0]);
    // An empty setup field stays empty, since programPaths gives an empty path for it.
    EditSetupEXE->setText(programs[1]);
    return true;
}

// Merges into the file's present lines instead of overwriting them. Say the box offered A and B,
// the user typed D, and the file has gained C: the lines become A, B, C, A, B, D, and removing
// duplicates leaves each of the four once.
void TfrmProfileEditor::WriteCategoryValues() const {
    for (const TCategory& category : Categories()) {
        const auto* box = qobject_cast<const QComboBox*>(FrameGameInfo1->Options().Control(category.box));
        // What the box offered (the file's lines when the editor opened) and the value chosen, each
        // once; a value another Vortan added meanwhile stays.
        QStringList values;
        for (int i = 0; i < box->count(); ++i)
            values.append(box->itemText(i));
        // A box left empty must not add a blank line to its file.
        if (!box->currentText().isEmpty())
            values.append(box->currentText());
        // The lambda holds the values by reference, so it may run only during this call.
        ChangeCategoryValues(Store(), CategoryFile(Store(), category), [&values](QStringList& lines) {
            lines += values;
            RemoveDuplicateLines(lines);
        });
    }
}
