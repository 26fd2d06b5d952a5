#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

// "Run Log": the games started from the program, newest first, and a way to clear the log.
class TfrmRunLog : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRunLog(QWidget* parent = nullptr);

    // Shows the log of the program's store modally.
    static void ShowRunLog(QWidget* parent);

    QTableWidget* lvLog;
    QPushButton* btClear;
    QPushButton* btOK;

private:
    void FormShow();
    void btClearClick();
};
