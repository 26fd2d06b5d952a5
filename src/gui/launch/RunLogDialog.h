#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

// "Run Log": the games started from the program, newest first, and a way to clear the log.
class TfrmRunLog : public QDialog {
    Q_OBJECT
public:
    // Shows the run log `historyFile`.
    explicit TfrmRunLog(const QString& historyFile, QWidget* parent = nullptr);

    // Shows the run log modally.
    static void ShowRunLog(const QString& historyFile, QWidget* parent);

    QTableWidget* lvLog;
    QPushButton* btClear;
    QPushButton* btOK;

private:
    void FormShow();
    void btClearClick();

    QString m_historyFile;
};
