/*
 * Checks that the run log lists the starts kept in the history file with the newest on top, and
 * that clearing it asks first. One test opens the log from the main window, the other builds the
 * dialog directly on a file filled by AppendRunLog().
 */
#include "core/launch/RunLog.h"
#include "gui/launch/RunLogDialog.h"
#include "support/MainWindowFixture.h"

#include <QPushButton>
#include <QTableWidget>

namespace {

class RunLogDialog : public TMainWindowTest {};

// Each of the three cells must hold an item, even an empty one, as text() is called without a
// check.
QStringList row(const QTableWidget* list, int r) {
    return {list->item(r, 0)->text(), list->item(r, 1)->text(), list->item(r, 2)->text()};
}

TEST_F(RunLogDialog, ShowsTheNewestStartOnTopAndClears) {
    // The last line is the newest start. Date and time are split off from the end, so "A;B" keeps
    // its semicolon. "Keen" has neither, and the blank line still gets a row.
    WriteBytes(m_store.HistoryFile, "Doom;01.02.2004;20:15:00\r\n\r\nKeen\r\nA;B;02.02.2004;10:00:00\r\n");
    ConfigureDOSBox();
    Start();
    TScriptedInteraction ui;
    ui.AnswerExecute<TfrmRunLog>([&](TfrmRunLog& log) {
        EXPECT_EQ(log.windowTitle(), "Run Log");
        ASSERT_EQ(log.lvLog->rowCount(), 4);
        EXPECT_EQ(row(log.lvLog, 0), (QStringList{"A;B", "02.02.2004", "10:00:00"}));
        EXPECT_EQ(row(log.lvLog, 1), (QStringList{"Keen", "", ""}));
        EXPECT_EQ(row(log.lvLog, 2), (QStringList{"", "", ""}));
        EXPECT_EQ(row(log.lvLog, 3), (QStringList{"Doom", "01.02.2004", "20:15:00"}));
        EXPECT_EQ(log.lvLog->columnWidth(0), 280);
        // Answers for two clicks on Clear: Cancel keeps the rows and the file, Ok removes both.
        ui.AnswerMessage(QMessageBox::Cancel).AnswerMessage(QMessageBox::Ok);
        log.btClear->click();
        EXPECT_EQ(ui.Last().text, "Delete");
        EXPECT_EQ(log.lvLog->rowCount(), 4);
        EXPECT_TRUE(QFile::exists(m_store.HistoryFile));
        log.btClear->click();
        EXPECT_EQ(log.lvLog->rowCount(), 0);
        EXPECT_FALSE(QFile::exists(m_store.HistoryFile));
        const QString target = qEnvironmentVariable("VORTAN_SCREENSHOTS");
        if (!target.isEmpty())
            log.grab().save(target + "/run-log-cleared.png");
        log.btOK->click();
    });
    Trigger("aRunLog");
    EXPECT_TRUE(ui.AllAnswered());
}

TEST_F(RunLogDialog, Screenshot) {
    // All four share one time, so only the order of appending can put "A;B" on top.
    for (const char* game : {"Doom", "Commander Keen 4", "Prince of Persia", "A;B"})
        AppendRunLog(m_store.HistoryFile, game, QDateTime(QDate(2026, 12, 15), QTime(20, 15, 0)));
    TfrmRunLog dialog(m_store.HistoryFile);
    EXPECT_EQ(dialog.lvLog->rowCount(), 4);
    EXPECT_EQ(dialog.lvLog->item(0, 0)->text(), "A;B");
    const QString target = qEnvironmentVariable("VORTAN_SCREENSHOTS");
    if (!target.isEmpty())
        dialog.grab().save(target + "/run-log.png");
}

} // namespace
