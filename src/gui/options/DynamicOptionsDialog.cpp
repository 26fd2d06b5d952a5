/*
 * Edits an ini file in which each section is one option list and the key "value" holds its entries
 * as comma text; the memo shows them one to a line. Selecting a list reads it, Save writes it
 * back, and Restore Defaults replaces the whole file. Each of these opens the file anew by its
 * path, so the dialog holds no copy besides the memo. The Save button is enabled only while the
 * memo has been changed since it was last loaded or saved.
 */
#include "gui/options/DynamicOptionsDialog.h"

#include "core/settings/IniFile.h"
#include "core/settings/OptionLists.h"
#include "core/settings/TextTools.h"
#include "gui/common/ErrorBox.h"
#include "gui/common/FormBuilder.h"
#include "gui/common/MessageCatalogue.h"
#include "gui/common/WidgetTools.h"

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kValue = QStringLiteral("value");

} // namespace

QString OptionListValueOf(const QString& memoText) {
    // Blanks go first, so that a line of blanks counts as empty. The lines "8", " ", "1 6" and
    // "32" become "8,16,32": blanks inside an entry are lost too.
    QString text = memoText;
    text.remove(QLatin1Char(' '));
    QStringList lines = text.split(QLatin1Char('\n'));
    // Runs backwards, because removeAt shifts the lines after the removed one.
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines[i].isEmpty())
            lines.removeAt(i);
    QString value = FormatCommaText(lines);
    value.remove(QLatin1Char(' '));
    value = ReplaceAll(value, QStringLiteral(",,"), QStringLiteral(","));
    value = ReplaceAll(value, QStringLiteral(",\"\""), QString());
    return value;
}

TfrmConfOpt::TfrmConfOpt(const QString& optionListFile, QWidget* parent)
    : QDialog(parent), m_optionListFile(optionListFile) {
    setObjectName(QStringLiteral("frmConfOpt"));
    setWindowTitle(QStringLiteral("Change Dynamic Options"));
    QLabel* label = FormBuilder::Label(this, "lblOptions", "Options:");
    lbOptions = new QListWidget(this);
    lbOptions->setObjectName(QStringLiteral("lbOptions"));
    KeepSelectionVisible(lbOptions);
    mValues = new QPlainTextEdit(this);
    mValues->setObjectName(QStringLiteral("mValues"));
    mValues->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // As a filter the dialog sees the memo's key presses before the memo does.
    mValues->installEventFilter(this);
    btSave = FormBuilder::Button(this, "btSave", "&Save", "Saves the values for options");
    btResDef = FormBuilder::Button(this, "btResDef", "Restore Defaults", "Restores the default value for options. ");
    btCancel = FormBuilder::Button(this, "btCancel", "Cancel");

    auto* left = new QVBoxLayout;
    left->addWidget(label);
    left->addWidget(lbOptions);
    auto* lists = new QHBoxLayout;
    lists->addLayout(left);
    lists->addWidget(mValues, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addWidget(FormBuilder::Buttons(this, {{btSave, QDialogButtonBox::AcceptRole},
                                                  {btResDef, QDialogButtonBox::ResetRole},
                                                  {btCancel, QDialogButtonBox::RejectRole}}));
    resize(460, 340);

    // Following the current row instead of clicks loads the list for keyboard selection as well.
    ConnectGuarded(lbOptions, &QListWidget::currentRowChanged, this, &TfrmConfOpt::lbOptionsClick);
    // Filling the memo from code also emits textChanged, so every handler that does so must
    // disable the button afterwards, not before.
    connect(mValues, &QPlainTextEdit::textChanged, this, [this] { btSave->setEnabled(true); });
    ConnectGuarded(btSave, &QPushButton::clicked, this, &TfrmConfOpt::btSaveClick);
    ConnectGuarded(btResDef, &QPushButton::clicked, this, &TfrmConfOpt::btResDefClick);
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    FormShow();
}

void TfrmConfOpt::ShowConfOpt(const QString& optionListFile, QWidget* parent) {
    TfrmConfOpt dialog(optionListFile, parent);
    Ui().Execute(dialog);
    dialog.mValues->clear();
}

void TfrmConfOpt::FormShow() {
    // Clearing the list would change the current row and start lbOptionsClick in the middle of the
    // refill.
    const QSignalBlocker quiet(lbOptions);
    lbOptions->clear();
    lbOptions->addItems(TUseIni(m_optionListFile).ReadSections());
    btSave->setEnabled(false);
}

void TfrmConfOpt::lbOptionsClick() {
    QListWidgetItem* item = lbOptions->currentItem();
    // Without a current item there is no section to read, and the memo stays as it is.
    if (!item)
        return;
    const QString value = TUseIni(m_optionListFile).ReadString(item->text(), kValue, QString());
    mValues->setPlainText(ParseCommaText(value).join(QLatin1Char('\n')));
    btSave->setEnabled(false);
}

void TfrmConfOpt::btSaveClick() {
    QListWidgetItem* item = lbOptions->currentItem();
    if (!item)
        return;
    QString text = mValues->toPlainText();
    // The memo is shown without blanks, as it will be saved. This emits textChanged, hence the
    // button is disabled only after it.
    mValues->setPlainText(text.remove(QLatin1Char(' ')));
    const QString value = OptionListValueOf(mValues->toPlainText());
    btSave->setEnabled(false);
    TUseIni(m_optionListFile).WriteString(item->text(), kValue, value);
}

void TfrmConfOpt::btResDefClick() {
    if (ShowMessage(TMsgKind::Confirmation, TMsg::con_OptionsResetConfirm, QMessageBox::Ok | QMessageBox::Cancel) !=
        QMessageBox::Ok)
        return;
    // The old file goes first, so the built-in lists are written to a fresh one and no edited list
    // lingers beside them.
    QFile::remove(m_optionListFile);
    WriteBuiltInOptionLists(m_optionListFile);
    // The refilled list has no selection, so the memo is emptied to match. Emptying it can enable
    // Save again, which the last line undoes.
    FormShow();
    mValues->clear();
    btSave->setEnabled(false);
}

// A comma cannot be typed into the values: each line is one entry.
bool TfrmConfOpt::eventFilter(QObject* watched, QEvent* event) {
    // Tests the text the key produces, not its key code, so a comma is caught wherever the
    // keyboard layout has it. Returning true ends the event here.
    if (watched == mValues && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QLatin1String(","))
        return true;
    return QDialog::eventFilter(watched, event);
}

void TfrmConfOpt::closeEvent(QCloseEvent* event) {
    mValues->clear();
    QDialog::closeEvent(event);
}
