#pragma once

#include "core/profiles/MountEntry.h"

#include <QWidget>
#include <vector>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The list of a profile's mounts with its buttons, as shown in the options pages and the wizard.
// Rows stay sorted by folder, so the stored order, and the order of the mount lines, follows it.
class TFrameMount : public QWidget {
    Q_OBJECT
public:
    enum TColumn { colFolder, colType, colLetter, colLabel, colIoCtrl };

    explicit TFrameMount(QWidget* parent = nullptr);
    ~TFrameMount() override;

    std::vector<TMountEntry> Entries() const;
    void SetEntries(const std::vector<TMountEntry>& entries);

    static void ShowEntry(QTreeWidgetItem* row, const TMountEntry& entry);
    static TMountEntry EntryOf(const QTreeWidgetItem* row);
    static void AddRow(QTreeWidget* list, const TMountEntry& entry);

    // "&Edit...", "&Remove" and "&Clear All" are usable when there is a row.
    void UpdateButtons();

    QTreeWidget* lvMounts;
    QPushButton* btAutoCreate;
    QPushButton* btAdd;
    QPushButton* btEdit;
    QPushButton* btRemove;
    QPushButton* btClear;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btAddClick();
    void btEditClick();
    void btRemoveClick();
    void btClearClick();
};
