#include "gui/editing/ProfileEditor.h"

#include "core/settings/Store.h"
#include "gui/common/FormBuilder.h"
#include "gui/editing/GameInfoFrame.h"
#include "gui/options/mounts/MountFrame.h"

#include <QCheckBox>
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

    tsGameInfo = InsertPage(1, "tsGameInfo", "Game Info");
    FrameGameInfo1 = new TFrameGameInfo(tsGameInfo);
    FrameGameInfo1->setObjectName(QStringLiteral("FrameGameInfo1"));
    FrameGameInfo1->LoadCategoryValues(Store());
    auto* infoLayout = new QVBoxLayout(tsGameInfo);
    infoLayout->addWidget(FrameGameInfo1);

    buildAutoexec();
    OwnOptions().Register(TOptionId::pcOptions, pcOptions);
    FrameMount1->btAutoCreate->show();
    EditUp->setToolTip(
        QStringLiteral("The amount of cycles that is added to Cycles when you press CTRL-F12 in "
                       "DOSBox[13]If set below 100 cycles will be increased using this numbe as a percentage"));
    gbPriorityInactive->setTitle(QStringLiteral("DOSBox Priority when inactive/minimized"));
}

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
    EditGamePara = options.Edit(TOptionId::EditGamePara, page);
    EditSetupEXE = options.Edit(TOptionId::EditSetupEXE, page);
    btBrowseSetup = Button(page, "btBrowseSetup", "Browse");
    EditSetupPara = options.Edit(TOptionId::EditSetupPara, page);
    cbloadfix = options.Check(TOptionId::cbloadfix, page);
    EditLoadFixMem = options.Edit(TOptionId::EditLoadFixMem, page);
    EditLoadFixMem->setText(QStringLiteral("64"));
    EditLoadFixMem->setEnabled(false);
    EditCaptionFolder = options.Edit(TOptionId::EditCaptionFolder, page);
    EditCaptionFolder->setText(QStringLiteral("captions"));
    btGenerateFolder = Button(page, "btGenerateFolder", "Generate Folder name");
    btBrowseCapture = Button(page, "btBrowseCapture", "Browse");

    const auto label = [page](const char* name, const char* caption) { return Label(page, name, caption); };
    auto* icon = new QHBoxLayout;
    icon->addWidget(imgIcon);
    icon->addWidget(btChangeIcon);
    icon->addWidget(btClearIcon);
    icon->addStretch();
    auto* grid = new QGridLayout;
    int row = 0;
    grid->addWidget(label("lblProfileName", "Profile name:"), row, 0);
    grid->addWidget(EditProfileName, row++, 1, 1, 2);
    grid->addWidget(label("lblGameExe", "Game EXE:"), row, 0);
    grid->addWidget(EditGameExe, row, 1);
    grid->addWidget(btBrowseGame, row++, 2);
    grid->addWidget(label("lblGamePara", "Parameters:"), row, 0);
    grid->addWidget(EditGamePara, row++, 1, 1, 2);
    grid->addWidget(label("lblSetupExe", "Setup EXE:"), row, 0);
    grid->addWidget(EditSetupEXE, row, 1);
    grid->addWidget(btBrowseSetup, row++, 2);
    grid->addWidget(label("lblSetupPara", "Parameters:"), row, 0);
    grid->addWidget(EditSetupPara, row++, 1, 1, 2);
    grid->addWidget(cbloadfix, row++, 0, 1, 3);
    grid->addWidget(label("lblLoadFixMem", "Memory reserved (Kb):"), row, 0);
    grid->addWidget(EditLoadFixMem, row++, 1, 1, 2);
    grid->addWidget(label("lblCaptionFolder", "Capture Folder"), row, 0);
    grid->addWidget(EditCaptionFolder, row++, 1, 1, 2);
    auto* captureButtons = new QHBoxLayout;
    captureButtons->addStretch();
    captureButtons->addWidget(btGenerateFolder);
    captureButtons->addWidget(btBrowseCapture);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(icon);
    layout->addLayout(grid);
    layout->addLayout(captureButtons);
    layout->addStretch();

    connect(cbloadfix, &QCheckBox::toggled, EditLoadFixMem, &QWidget::setEnabled);
}

void TfrmProfileEditor::buildAutoexec() {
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
