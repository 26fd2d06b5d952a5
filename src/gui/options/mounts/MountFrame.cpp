/*
 * Shows mounts as rows of a tree list and lets buttons and the Delete key change them. The rows
 * are the frame's only copy of the data: SetEntries turns entries into rows through AddRow and
 * ShowEntry, and Entries reads them back through EntryOf. Adding and editing go to the TfrmMount
 * dialog, which gets the list or the row itself. The list's model signals call UpdateButtons, so
 * the buttons follow the row count whoever changes it.
 */
#include "gui/options/mounts/MountFrame.h"

#include "gui/common/ErrorBox.h"
#include "gui/common/FormBuilder.h"
#include "gui/common/MessageCatalogue.h"
#include "gui/common/WidgetTools.h"
#include "gui/options/mounts/MountDialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFrameMount::TFrameMount(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FrameMount"));
    lvMounts = new QTreeWidget(this);
    lvMounts->setObjectName(QStringLiteral("lvMounts"));
    lvMounts->setHeaderLabels({QStringLiteral("Folder/image"), QStringLiteral("As"), QStringLiteral("Letter"),
                               QStringLiteral("Label"), QStringLiteral("IO Ctrl")});
    lvMounts->setRootIsDecorated(false);
    lvMounts->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvMounts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvMounts->setSortingEnabled(true);
    lvMounts->sortByColumn(colFolder, Qt::AscendingOrder);
    // Enabling sorting makes the header clickable, so this has to come after it; a click on
    // another caption would otherwise change the order Entries returns.
    lvMounts->header()->setSectionsClickable(false);
    // The short columns as wide as their captions and values, whatever the font; the folder takes the rest.
    lvMounts->header()->setStretchLastSection(false);
    lvMounts->header()->setMinimumSectionSize(40);
    for (int column = 0; column < lvMounts->columnCount(); ++column)
        lvMounts->header()->setSectionResizeMode(column, column == colFolder ? QHeaderView::Stretch
                                                                             : QHeaderView::ResizeToContents);
    // Key presses go to the list while it has the focus, not to the frame, so the filter has to
    // sit on the list to see Delete.
    lvMounts->installEventFilter(this);

    btAutoCreate = FormBuilder::Button(this, "btAutoCreate", "Auto Create",
                                       "Automatically create a valid mount based on your Game selection");
    btAutoCreate->hide();
    btAdd = FormBuilder::Button(this, "btAdd", "&Add...", "Add a mount");
    btEdit = FormBuilder::Button(this, "btEdit", "&Edit...", "Edit a selected mount");
    btRemove = FormBuilder::Button(this, "btRemove", "&Remove", "Remove a selected mount");
    btClear = FormBuilder::Button(this, "btClear", "&Clear All", "Clear all mounts");

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {btAutoCreate, btAdd, btEdit, btRemove, btClear})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lvMounts, 1);
    layout->addLayout(buttons);

    ConnectGuarded(btAdd, &QPushButton::clicked, this, &TFrameMount::btAddClick);
    ConnectGuarded(btEdit, &QPushButton::clicked, this, &TFrameMount::btEditClick);
    ConnectGuarded(btRemove, &QPushButton::clicked, this, &TFrameMount::btRemoveClick);
    ConnectGuarded(btClear, &QPushButton::clicked, this, &TFrameMount::btClearClick);
    // UpdateButtons uses the button pointers, so these connections come after the buttons are
    // made. Clearing the list reports a model reset, not removed rows, hence the third signal.
    connect(lvMounts->model(), &QAbstractItemModel::rowsInserted, this, &TFrameMount::UpdateButtons);
    connect(lvMounts->model(), &QAbstractItemModel::rowsRemoved, this, &TFrameMount::UpdateButtons);
    connect(lvMounts->model(), &QAbstractItemModel::modelReset, this, &TFrameMount::UpdateButtons);
    UpdateButtons();
}

// The list outlives this part of the frame while the frame is destroyed; its last signals must
// not reach it.
TFrameMount::~TFrameMount() { lvMounts->model()->disconnect(this); }

void TFrameMount::ShowEntry(QTreeWidgetItem* row, const TMountEntry& entry) {
    row->setText(colFolder, entry.Folder);
    // The further images of a set of discs ride along with the first.
    row->setData(colFolder, Qt::UserRole, entry.MoreImages);
    // An entry with a single image gets an empty tooltip, which also wipes the old one when an
    // edit takes the further images away.
    row->setToolTip(colFolder, entry.Images().size() > 1 ? entry.Images().join(QLatin1Char('\n')) : QString());
    row->setText(colType, entry.Type);
    row->setText(colLetter, entry.Letter);
    row->setText(colLabel, entry.Label);
    row->setText(colIoCtrl, entry.IoCtrl);
}

TMountEntry TFrameMount::EntryOf(const QTreeWidgetItem* row) {
    // The order is that of TMountEntry's fields, not of the columns: IoCtrl comes before Label.
    // Both are strings, so swapping them would still compile. A row without image data gives an
    // empty list.
    return {row->text(colFolder), row->text(colType),  row->text(colLetter),
            row->text(colIoCtrl), row->text(colLabel), row->data(colFolder, Qt::UserRole).toStringList()};
}

void TFrameMount::AddRow(QTreeWidget* list, const TMountEntry& entry) {
    auto* row = new QTreeWidgetItem;
    // Filled before it is added, so the row is complete when the list reports it; from then on the
    // list owns it.
    ShowEntry(row, entry);
    list->addTopLevelItem(row);
}

std::vector<TMountEntry> TFrameMount::Entries() const {
    std::vector<TMountEntry> entries;
    // Rows are read as sorted: entries set as /b, /a come back as /a, /b.
    for (int i = 0; i < lvMounts->topLevelItemCount(); ++i)
        entries.push_back(EntryOf(lvMounts->topLevelItem(i)));
    return entries;
}

void TFrameMount::SetEntries(const std::vector<TMountEntry>& entries) {
    const TPaintPause pause(lvMounts);
    // This deletes the old rows, so pointers to them are dead afterwards.
    lvMounts->clear();
    for (const TMountEntry& entry : entries)
        AddRow(lvMounts, entry);
    UpdateButtons();
}

void TFrameMount::UpdateButtons() {
    const bool any = lvMounts->topLevelItemCount() > 0;
    btEdit->setEnabled(any);
    btRemove->setEnabled(any);
    btClear->setEnabled(any);
}

void TFrameMount::btAddClick() { TfrmMount::AddMount(lvMounts); }

void TFrameMount::btEditClick() {
    // The current row can be unselected, and an empty list has none. Nothing happens then; the
    // button's state goes by the row count alone.
    if (QTreeWidgetItem* row = lvMounts->currentItem(); row && row->isSelected())
        TfrmMount::EditMount(row);
}

void TFrameMount::btRemoveClick() {
    // Deleting an item also takes it out of its list.
    if (QTreeWidgetItem* row = lvMounts->currentItem(); row && row->isSelected())
        delete row;
    UpdateButtons();
}

void TFrameMount::btClearClick() {
    if (ShowMessage(TMsgKind::Information, TMsg::con_ClearAllMounts, QMessageBox::Ok | QMessageBox::Cancel) !=
        QMessageBox::Ok)
        return;
    lvMounts->clear();
    UpdateButtons();
}

bool TFrameMount::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvMounts && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        RunGuarded([this] { btRemoveClick(); });
        // The key press ends here, whether or not a row was removed.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
