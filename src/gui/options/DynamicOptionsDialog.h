#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// "Change Dynamic Options": edits the option lists offered in the DOSBox option boxes.
class TfrmConfOpt : public QDialog {
    Q_OBJECT
public:
    // Edits the lists of the option-list file `optionListFile`.
    explicit TfrmConfOpt(const QString& optionListFile, QWidget* parent = nullptr);

    static void ShowConfOpt(const QString& optionListFile, QWidget* parent);

    QListWidget* lbOptions;
    QPlainTextEdit* mValues;
    QPushButton* btSave;
    QPushButton* btResDef;
    QPushButton* btCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    void lbOptionsClick();
    void btSaveClick();
    void btResDefClick();

    QString m_optionListFile;
};

// The text a list is saved as, from the memo's text: blanks and empty lines dropped, the entries
// joined as comma text, then blanks, doubled commas and commas before '""' taken out.
QString OptionListValueOf(const QString& memoText);
