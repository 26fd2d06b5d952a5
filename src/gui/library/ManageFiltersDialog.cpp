#include "gui/library/ManageFiltersDialog.h"

#include "core/library/Categories.h"
#include "core/settings/FileTools.h"
#include "core/settings/TextTools.h"
#include "gui/common/ErrorBox.h"
#include "gui/common/FormBuilder.h"
#include "gui/common/Interaction.h"

#include <QFile>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

constexpr int kFileRole = Qt::UserRole; // the row's category file

bool isBlank(const QString& line) { return line.trimmed().isEmpty(); }

} // namespace

TfrmManageFilters::TfrmManageFilters(const TStore& store, std::function<QString(const QString&)> nodeCaption,
                                     QWidget* parent)
    : QDialog(parent), m_store(store), m_nodeCaption(std::move(nodeCaption)) {
    setObjectName(QStringLiteral("frmManageFilters"));
    setWindowTitle(QStringLiteral("Manage Filters"));
    setFixedSize(471, 317);

    lvFilters = new QTreeWidget(this);
    lvFilters->setObjectName(QStringLiteral("lvFilters"));
    lvFilters->setHeaderLabels({QStringLiteral("Filters")});
    lvFilters->setRootIsDecorated(false);
    lvFilters->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvFilters->setToolTip(QStringLiteral("Select a filter type"));
    lvFilters->header()->setSectionsClickable(false);
    lvFilters->setGeometry(8, 8, 153, 257);

    mFilters = new QPlainTextEdit(this);
    mFilters->setObjectName(QStringLiteral("mFilters"));
    mFilters->setToolTip(QStringLiteral("Enter a filter"));
    mFilters->setEnabled(false);
    mFilters->setGeometry(166, 8, 297, 257);

    btClose = FormBuilder::Button(this, "btClose", "Close");
    btClose->setGeometry((471 - 75) / 2, 280, 75, 25);

    ConnectGuarded(lvFilters, &QTreeWidget::itemSelectionChanged, this, &TfrmManageFilters::lvFiltersSelectItem);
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
    m_currentFile.clear();
}

void TfrmManageFilters::saveValues(const QString& file) {
    QStringList lines = mFilters->toPlainText().split(QLatin1Char('\n'));
    lines.erase(std::remove_if(lines.begin(), lines.end(), isBlank), lines.end());
    mFilters->setPlainText(lines.join(QLatin1Char('\n')));
    WriteCategoryValues(file, lines);
}

void TfrmManageFilters::lvFiltersSelectItem() {
    const QList<QTreeWidgetItem*> rows = lvFilters->selectedItems();
    mFilters->setEnabled(!rows.isEmpty());
    if (rows.isEmpty())
        return;
    if (!m_currentFile.isEmpty())
        saveValues(m_currentFile);
    m_currentFile = rows.first()->data(0, kFileRole).toString();
    QStringList values;
    if (ReadTextLines(m_currentFile, values))
        mFilters->setPlainText(values.join(QLatin1Char('\n')));
    else
        mFilters->clear();
}

void TfrmManageFilters::btCloseClick() {
    const QList<QTreeWidgetItem*> rows = lvFilters->selectedItems();
    if (!rows.isEmpty())
        saveValues(rows.first()->data(0, kFileRole).toString());
    accept();
}
