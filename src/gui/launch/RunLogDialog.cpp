/*
 * Shows the run log file as a read-only table of game, date and time, and can empty that file.
 * ShowRunLog runs a dialog made for the one call; the constructor builds the table and fills it
 * once through FormShow, so a start logged while the window is open does not appear in it.
 */
#include "gui/launch/RunLogDialog.h"

#include "core/launch/RunLog.h"
#include "gui/common/ErrorBox.h"
#include "gui/common/FormBuilder.h"
#include "gui/common/MessageCatalogue.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TfrmRunLog::TfrmRunLog(const QString& historyFile, QWidget* parent) : QDialog(parent), m_historyFile(historyFile) {
    setObjectName(QStringLiteral("frmRunLog"));
    setWindowTitle(QStringLiteral("Run Log"));
    setWindowFlag(Qt::WindowStaysOnTopHint);

    lvLog = new QTableWidget(0, 3, this);
    lvLog->setObjectName(QStringLiteral("lvLog"));
    lvLog->setHorizontalHeaderLabels({QStringLiteral("Game"), QStringLiteral("Date"), QStringLiteral("Time")});
    lvLog->setShowGrid(true);
    lvLog->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows stay in the order ReadRunLog returns them; sorting would also move rows while FormShow
    // is still filling them cell by cell.
    lvLog->setSortingEnabled(false);
    lvLog->verticalHeader()->hide();
    lvLog->verticalHeader()->setDefaultSectionSize(lvLog->fontMetrics().height() + 6);
    lvLog->horizontalHeader()->setSectionsClickable(false);
    lvLog->horizontalHeader()->setStretchLastSection(false);
    lvLog->setColumnWidth(0, 280);
    lvLog->setColumnWidth(1, 100);
    lvLog->setColumnWidth(2, 100);

    btClear = FormBuilder::Button(this, "btClear", "Clear");
    btOK = FormBuilder::Button(this, "btOK", "Close");
    btOK->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvLog);
    layout->addWidget(
        FormBuilder::Buttons(this, {{btClear, QDialogButtonBox::ResetRole}, {btOK, QDialogButtonBox::RejectRole}}));
    setFixedSize(520, 360);

    ConnectGuarded(btClear, &QPushButton::clicked, this, &TfrmRunLog::btClearClick);
    // The button's RejectRole only decides its place in the row; closing by accept or by Escape
    // comes to the same, since ShowRunLog ignores the result.
    connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
    FormShow();
}

void TfrmRunLog::ShowRunLog(const QString& historyFile, QWidget* parent) {
    TfrmRunLog dialog(historyFile, parent);
    Ui().Execute(dialog);
}

void TfrmRunLog::FormShow() {
    const std::vector<TRunLogEntry> entries = ReadRunLog(m_historyFile);
    // The rows must exist before setItem can fill them; an empty log gives a table without rows.
    lvLog->setRowCount(static_cast<int>(entries.size()));
    for (int row = 0; row < lvLog->rowCount(); ++row) {
        const TRunLogEntry& entry = entries[static_cast<size_t>(row)];
        lvLog->setItem(row, 0, new QTableWidgetItem(entry.Game));
        lvLog->setItem(row, 1, new QTableWidgetItem(entry.Date));
        lvLog->setItem(row, 2, new QTableWidgetItem(entry.Time));
    }
}

void TfrmRunLog::btClearClick() {
    if (ShowMessage(TMsgKind::Information, TMsg::txt_Delete, QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    // The file is cleared before the table, so an exception from ClearRunLog leaves the rows
    // showing.
    ClearRunLog(m_historyFile);
    lvLog->setRowCount(0);
}
