#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Add mount": edits one mount entry of a mount list, for adding and editing alike.
class TfrmMount : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMount(QWidget* parent = nullptr);

    // Adds a row to `list` when the user presses OK. The letter offered is the third one not in use.
    static void AddMount(QTreeWidget* list);
    // Changes `row` when the user presses OK.
    static void EditMount(QTreeWidgetItem* row);

    // Takes the letters the list's rows use out of the letter box.
    void RemoveUsedLetters(const QTreeWidget* list);

    QComboBox* cbMountType;
    QLineEdit* EditFolder;
    QPushButton* btBrowse;
    QPlainTextEdit* mMoreImages;
    QPushButton* btAddImage;
    QLineEdit* EditDriveLabel;
    QCheckBox* cbIoCtrl;
    QComboBox* cbDriveLetter;
    QPushButton* btOK;
    QPushButton* btCANCEL;

private:
    void FormShow();
    void btBrowseClick();
    void showImageControls();
    void btOKClick();

    QTreeWidget* m_list = nullptr;    // adding to this list
    QTreeWidgetItem* m_row = nullptr; // or editing this row
};
