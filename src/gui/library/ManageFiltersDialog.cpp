/*
 * Edits the category value files through one shared text box. FormShow() makes a row for each
 * category that carries the path of its file. Selecting a row saves the text of the file loaded
 * before and then loads the new one, and the Close button saves the row still selected.
 * m_currentFile names the file whose text is in the box, so it may move on only after that text is
 * saved.
 */
#include "gui/library/ManageFiltersDialog.h"

#include "core/library/Categories.h"
#include "core/settings/FileTools.h"
#include "core/settings/TextTools.h"
#include "gui/common/ErrorBox.h"
#include "gui/common/FormBuilder.h"
#include "gui/common/Interaction.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kFileRole = Qt::UserRole; // the row's category file

bool isBlank(const QString& line) { return line.trimmed().isEmpty(); }

} // namespace

TfrmManageFilters::TfrmManageFilters(const TStore& store, std::function<QString(const QString&)> nodeCaption,
                                     QWidget* parent)
    : QDialog(parent), m_store(store), m_nodeCaption(std::move(nodeCaption)) {
    setObjectName(QStringLiteral("frmManageFilters"));
    setWindowTitle(QStringLiteral("Manage Filters"));
    resize(471, 317);

    lvFilters = new QTreeWidget(this);
    lvFilters->setObjectName(QStringLiteral("lvFilters"));
    lvFilters->setHeaderLabels({QStringLiteral("Filters")});
    lvFilters->setRootIsDecorated(false);
    lvFilters->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvFilters->setToolTip(QStringLiteral("Select a filter type"));
    lvFilters->header()->setSectionsClickable(false);

    mFilters = new QPlainTextEdit(this);
    mFilters->setObjectName(QStringLiteral("mFilters"));
    mFilters->setToolTip(QStringLiteral("Enter a filter"));
    mFilters->setEnabled(false);

    btClose = FormBuilder::Button(this, "btClose", "Close");
    auto* lists = new QHBoxLayout;
    lists->addWidget(lvFilters, 1);
    lists->addWidget(mFilters, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addWidget(FormBuilder::Buttons(this, {{btClose, QDialogButtonBox::RejectRole}}));

    ConnectGuarded(lvFilters, &QTreeWidget::itemSelectionChanged, this, &TfrmManageFilters::lvFiltersSelectItem);
    // This also fires when a file's text is loaded or saveValues() puts back the tidied text, so
    // the flag can be set without any typing.
    connect(mFilters, &QPlainTextEdit::textChanged, this, [this] { m_changed = true; });
    ConnectGuarded(btClose, &QPushButton::clicked, this, &TfrmManageFilters::btCloseClick);
    FormShow();
}

bool TfrmManageFilters::Execute(const TStore& store, std::function<QString(const QString&)> nodeCaption,
                                QWidget* parent) {
    TfrmManageFilters dialog(store, std::move(nodeCaption), parent);
    Ui().Execute(dialog);
    return dialog.Changed();
}

void TfrmManageFilters::FormShow() {
    for (const TCategory& category : Categories()) {
        auto* row = new QTreeWidgetItem(lvFilters, {m_nodeCaption(category.NodeLabel())});
        row->setData(0, kFileRole, CategoryFile(m_store, category));
    }
    // No file is in the box yet, so the first selection finds nothing to save.
    m_currentFile.clear();
}

void TfrmManageFilters::saveValues(const QString& file) {
    QStringList lines = mFilters->toPlainText().split(QLatin1Char('\n'));
    // Lines that are empty after trimming go; the others keep their order and their own spaces:
    // "RPG", "", " Action" becomes "RPG", " Action".
    lines.erase(std::remove_if(lines.begin(), lines.end(), isBlank), lines.end());
    mFilters->setPlainText(lines.join(QLatin1Char('\n')));
    WriteCategoryValues(file, lines);
}

void TfrmManageFilters::lvFiltersSelectItem() {
    const QList<QTreeWidgetItem*> rows = lvFilters->selectedItems();
    mFilters->setEnabled(!rows.isEmpty());
    // Without a selected row the text and m_currentFile stay as they are, so the next selection
    // still saves them.
    if (rows.isEmpty())
        return;
    // Has to come before the box is refilled, because saveValues() takes the lines from the box
    // itself.
    if (!m_currentFile.isEmpty())
        saveValues(m_currentFile);
    m_currentFile = rows.first()->data(0, kFileRole).toString();
    QStringList values;
    // When the file cannot be read the box is emptied; otherwise the previous category's values
    // would stay there and later be saved into this one.
    if (ReadTextLines(m_currentFile, values))
        mFilters->setPlainText(values.join(QLatin1Char('\n')));
    else
        mFilters->clear();
}

void TfrmManageFilters::btCloseClick() {
    // The category selected last has had no later selection to save it, so its text is written
    // here.
    const QList<QTreeWidgetItem*> rows = lvFilters->selectedItems();
    if (!rows.isEmpty())
        saveValues(rows.first()->data(0, kFileRole).toString());
    accept();
}
