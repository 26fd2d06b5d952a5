/*
 * Lets the user add or change one mount in a mount list. AddMount and EditMount each build a modal
 * dialog and set either the target list or the row to edit; a set row is what marks an edit from
 * then on. FormShow fills the controls accordingly, and btOKClick checks the input, builds a
 * TMountEntry and writes it to the row or as a new row. The list changes only there, so cancelling
 * leaves it as it was.
 */
#include "gui/options/mounts/MountDialog.h"

#include "core/profiles/MountEntry.h"
#include "core/settings/TextTools.h"
#include "gui/common/DialogHelpers.h"
#include "gui/common/ErrorBox.h"
#include "gui/common/FormBuilder.h"
#include "gui/common/Interaction.h"
#include "gui/common/MessageCatalogue.h"
#include "gui/options/mounts/MountFrame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The buddy lets a keyboard shortcut in the label move the focus to its control, so the control
// must exist before its label is made.
QLabel* labelFor(const char* name, const char* caption, QWidget* buddy, QWidget* parent) {
    QLabel* label = FormBuilder::Label(parent, name, "");
    label->setText(FormBuilder::ControlCaption(caption));
    label->setBuddy(buddy);
    return label;
}

} // namespace

TfrmMount::TfrmMount(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMount"));
    setWindowTitle(QStringLiteral("Add mount"));

    cbMountType = new QComboBox(this);
    cbMountType->setObjectName(QStringLiteral("cbMountType"));
    cbMountType->addItems(TMountEntry::Types());
    cbMountType->setToolTip(QStringLiteral("Select a mount type. This determines how DOSBox will see the mount."));

    EditFolder = new QLineEdit(this);
    EditFolder->setObjectName(QStringLiteral("EditFolder"));
    // The path is entered through Browse and not typed, so it comes from a picker that suits the
    // mount type.
    EditFolder->setReadOnly(true);
    EditFolder->setToolTip(QStringLiteral("Select what you want to mount"));
    EditFolder->setMinimumWidth(300);
    btBrowse = FormBuilder::Button(this, "btBrowse", "Browse");

    mMoreImages = new QPlainTextEdit(this);
    mMoreImages->setObjectName(QStringLiteral("mMoreImages"));
    mMoreImages->setToolTip(QStringLiteral("The further discs or disks of a set, one image file per line: in DOSBox, "
                                           "Ctrl+F4 changes to the next one"));
    // Tall enough for about four lines of text: with a line spacing of 15 pixels the height is 60.
    mMoreImages->setFixedHeight(mMoreImages->fontMetrics().lineSpacing() * 4);
    btAddImage = FormBuilder::Button(this, "btAddImage", "Add Image", "Add another disc or disk of the set");

    EditDriveLabel = new QLineEdit(this);
    EditDriveLabel->setObjectName(QStringLiteral("EditDriveLabel"));
    EditDriveLabel->setToolTip(QStringLiteral("The label of the mounted drive (in DOSBox)"));

    cbIoCtrl = new QCheckBox(QStringLiteral("Enable Input/output control (recommended for Win XP/2K/NT4)"), this);
    cbIoCtrl->setObjectName(QStringLiteral("cbIoCtrl"));
    cbIoCtrl->setToolTip(QStringLiteral("Enable this is a game doesn't recognizes it's CD-ROM"));

    cbDriveLetter = new QComboBox(this);
    cbDriveLetter->setObjectName(QStringLiteral("cbDriveLetter"));
    cbDriveLetter->setToolTip(QStringLiteral("The mount's driveletter in DOSBox"));
    // Stops at Y because DOSBox uses Z: for its own built-in drive.
    for (char letter = 'A'; letter <= 'Y'; ++letter)
        cbDriveLetter->addItem(QString(QLatin1Char(letter)));
    // Index 2 is C while the list is complete (A is 0, B is 1).
    cbDriveLetter->setCurrentIndex(2);

    btOK = FormBuilder::Button(this, "btOK", "OK");
    btOK->setDefault(true);
    btCANCEL = FormBuilder::Button(this, "btCANCEL", "Cancel");

    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(EditFolder, 1);
    folderRow->addWidget(btBrowse);
    auto* form = new QFormLayout;
    form->addRow(labelFor("lblMountType", "Mount type", cbMountType, this), cbMountType);
    form->addRow(labelFor("lblFolder", "Folder, drive or image", EditFolder, this), folderRow);
    auto* moreRow = new QHBoxLayout;
    moreRow->addWidget(mMoreImages, 1);
    moreRow->addWidget(btAddImage, 0, Qt::AlignTop);
    form->addRow(labelFor("lblMoreImages", "More images (Ctrl+F4 changes)", mMoreImages, this), moreRow);
    form->addRow(labelFor("lblDriveLabel", "Drive label", EditDriveLabel, this), EditDriveLabel);
    form->addRow(cbIoCtrl);
    form->addRow(labelFor("lblDriveLetter", "Mounted drive letter", cbDriveLetter, this), cbDriveLetter);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(
        FormBuilder::Buttons(this, {{btOK, QDialogButtonBox::AcceptRole}, {btCANCEL, QDialogButtonBox::RejectRole}}));

    ConnectGuarded(btBrowse, &QPushButton::clicked, this, &TfrmMount::btBrowseClick);
    ConnectGuarded(btAddImage, &QPushButton::clicked, this, [this] {
        const QString image = AskOpenFileName(QString(), QStringLiteral("All Files|*|"), QString(), QString());
        // An empty path means no file was chosen. appendPlainText starts a new line, which keeps
        // the box at one image per line.
        if (!image.isEmpty())
            mMoreImages->appendPlainText(image);
    });
    // Connected after the types were added, so filling the box does not trigger it; FormShow makes
    // the first call itself.
    connect(cbMountType, &QComboBox::currentTextChanged, this, &TfrmMount::showImageControls);
    // Goes to btOKClick and not straight to accept(), so that input which fails a check keeps the
    // dialog open.
    ConnectGuarded(btOK, &QPushButton::clicked, this, &TfrmMount::btOKClick);
    connect(btCANCEL, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmMount::AddMount(QTreeWidget* list) {
    TfrmMount dialog(list->window());
    dialog.RemoveUsedLetters(list);
    // Runs after the used letters are gone, so index 2 is the third letter left: C when nothing is
    // used, D when only C is. With two or fewer letters left nothing is selected.
    dialog.cbDriveLetter->setCurrentIndex(dialog.cbDriveLetter->count() > 2 ? 2 : -1);
    dialog.m_list = list;
    dialog.FormShow();
    Ui().Execute(dialog);
}

// The used letters are not removed here: the row's own letter is among them, and FormShow has to
// find it in the box. The parent is null for a row that is in no tree.
void TfrmMount::EditMount(QTreeWidgetItem* row) {
    TfrmMount dialog(row->treeWidget() ? row->treeWidget()->window() : nullptr);
    dialog.m_row = row;
    dialog.FormShow();
    Ui().Execute(dialog);
}

void TfrmMount::RemoveUsedLetters(const QTreeWidget* list) {
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QString letter = list->topLevelItem(i)->text(TFrameMount::colLetter);
        // MatchFixedString ignores letter case, so a row with "c" removes "C". The position is
        // looked up anew for each row because every removal shifts the letters after it. It is -1
        // when an earlier row with the same letter has already removed it.
        const int index = cbDriveLetter->findText(letter, Qt::MatchFixedString);
        if (!letter.isEmpty() && index >= 0)
            cbDriveLetter->removeItem(index);
    }
}

// A list of images only for the types that mount a set of them: a hard disk is one image.
void TfrmMount::showImageControls() {
    const bool set = TMountEntry::HoldsImageSet(cbMountType->currentText());
    // The box is disabled but not cleared, so its lines are still there if the user switches back
    // to a type that holds a set.
    mMoreImages->setEnabled(set);
    btAddImage->setEnabled(set);
}

void TfrmMount::FormShow() {
    showImageControls();
    // A new mount starts with empty fields. The type and the drive letter are left alone, as the
    // constructor and AddMount have already chosen them.
    if (!m_row) {
        EditFolder->clear();
        EditDriveLabel->clear();
        cbIoCtrl->setChecked(false);
        return;
    }
    // The further images come from the row's entry, while the other values are read from its
    // columns.
    mMoreImages->setPlainText(TFrameMount::EntryOf(m_row).MoreImages.join(QLatin1Char('\n')));
    // Changing the type also runs showImageControls through the signal, which brings the image
    // controls in line with the row. A type that is not in the box gives -1 and clears the
    // selection.
    cbMountType->setCurrentIndex(cbMountType->findText(m_row->text(TFrameMount::colType)));
    cbDriveLetter->setCurrentIndex(cbDriveLetter->findText(m_row->text(TFrameMount::colLetter)));
    EditFolder->setText(m_row->text(TFrameMount::colFolder));
    EditDriveLabel->setText(m_row->text(TFrameMount::colLabel));
    // Only "false", in any letter case, turns the box off: "FALSE" leaves it unchecked, while
    // "true" or an empty column checks it.
    cbIoCtrl->setChecked(m_row->text(TFrameMount::colIoCtrl).compare(QLatin1String("false"), Qt::CaseInsensitive) != 0);
}

// Image types pick a file, the others a folder. If nothing is chosen, the previous path stays.
void TfrmMount::btBrowseClick() {
    QString chosen;
    if (TMountEntry::IsImageType(cbMountType->currentText()))
        chosen = AskOpenFileName(QString(), QStringLiteral("All Files|*|"), QString(), QString());
    else
        BrowseForFolder(QString(), chosen);
    if (!chosen.isEmpty())
        EditFolder->setText(chosen);
}

void TfrmMount::btOKClick() {
    if (EditFolder->text().isEmpty()) {
        ShowMessage(TMsgKind::Error, TMsg::inf_MountSelect);
        EditFolder->setFocus();
        return;
    }
    // Built from the controls before any check on ";", so the list is not touched until the whole
    // entry has passed.
    TMountEntry entry{EditFolder->text(), cbMountType->currentText(), cbDriveLetter->currentText(),
                      BoolToText(cbIoCtrl->isChecked()), EditDriveLabel->text()};
    // Lines are trimmed and blank ones dropped, so "a.iso", an empty line and " b.iso " give two
    // images. For types that are not images the box is ignored.
    if (entry.IsImage())
        for (const QString& line : mMoreImages->toPlainText().split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                entry.MoreImages << line.trimmed();
    // A mount is stored as fields between ";": a ";" of its own would split it wrongly.
    for (const QString& field : QStringList{EditFolder->text(), EditDriveLabel->text()} + entry.MoreImages) {
        if (field.contains(QLatin1Char(';'))) {
            ShowText(TMsgKind::Error,
                     QStringLiteral("\"%1\" holds the character \";\", which a mount cannot hold. Rename it, or "
                                    "mount a folder above it.")
                         .arg(field));
            // Returning without accept() keeps the dialog open with the input as typed, so the
            // user can correct it.
            return;
        }
    }
    // EditMount sets m_row and its row is updated in place; AddMount sets m_list and gets a new
    // row.
    if (m_row)
        TFrameMount::ShowEntry(m_row, entry);
    else
        TFrameMount::AddRow(m_list, entry);
    accept();
}
