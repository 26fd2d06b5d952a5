/*
 * Builds the notes box in code and runs it through Ui(). Callers fill and read mNotes directly,
 * around a call to Execute.
 */
#include "gui/common/NotesDialog.h"

#include "gui/common/FormBuilder.h"
#include "gui/common/Interaction.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmNotes::TfrmNotes(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmNotes"));
    setWindowTitle(QStringLiteral("Export Notes"));
    setFixedSize(397, 320);
    mNotes = new QPlainTextEdit(this);
    mNotes->setObjectName(QStringLiteral("mNotes"));
    btOK = FormBuilder::Button(this, "btOK", "OK");
    btCancel = FormBuilder::Button(this, "btCancel", "Cancel");
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
    // The text is cleared before the dialog closes, so whoever reads mNotes after this button
    // finds it empty.
    connect(btCancel, &QPushButton::clicked, this, [this] {
        mNotes->clear();
        reject();
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mNotes, 1);
    layout->addWidget(
        FormBuilder::Buttons(this, {{btOK, QDialogButtonBox::AcceptRole}, {btCancel, QDialogButtonBox::RejectRole}}));
}

bool TfrmNotes::Execute() {
    Ui().Execute(*this);
    // result() holds the outcome only once the dialog has been run.
    return result() == QDialog::Accepted;
}
