#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// "Export Notes": a text box with OK and Cancel, for typing the notes of an export or showing
// those of an import.
class TfrmNotes : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNotes(QWidget* parent = nullptr);
    // Shows the dialog; true only when it was closed with OK.
    bool Execute();

    QPlainTextEdit* mNotes;
    QPushButton* btOK;
    QPushButton* btCancel;
};
