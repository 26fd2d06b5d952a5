/*
 * Keeps a list of the templates named in the store's index file and runs commands on the selected
 * row: start a profile from it, make it the default, copy, edit, rename or remove it. The list is
 * a view of two files, the template index and the program settings, which are opened afresh by the
 * methods that need them instead of being held open. RefreshList rebuilds the rows from both, and
 * selection changes pass through updateActions, which enables the commands. Results leave through
 * the m_profileAdded callback, which gets the name of a newly made profile.
 */
#include "gui/editing/TemplatesDialog.h"

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/TextTools.h"
#include "gui/common/ErrorBox.h"
#include "gui/common/Interaction.h"
#include "gui/common/MessageCatalogue.h"
#include "gui/common/WidgetTools.h"
#include "gui/common/WindowPlace.h"
#include "gui/editing/ProfileSettings.h"
#include "gui/editing/TemplateEditor.h"
#include "gui/editing/TemplateSettings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Hidden column that carries the template's file path, so a row knows its file without another
// look into the index.
constexpr int kFileColumn = 1;
const QSize kDesignedSize(390, 346);
constexpr int kMinimumWidth = 385;
const QString kTemplateFile = QStringLiteral("file");

} // namespace

// The order matters here: the list must exist before action() is called, as each action is
// attached to it, and the actions must exist before the toolbar and menus that share them are
// filled.
TfrmTemplates::TfrmTemplates(const TStore& store, std::function<void(const QString&)> profileAdded, QWidget* parent)
    : QDialog(parent), m_store(store), m_profileAdded(std::move(profileAdded)) {
    setObjectName(QStringLiteral("frmTemplates"));
    setWindowTitle(QStringLiteral("Template Management"));
    setMinimumWidth(kMinimumWidth);

    lvTemp = new QTreeWidget(this);
    lvTemp->setObjectName(QStringLiteral("lvTemp"));
    lvTemp->setColumnCount(2);
    lvTemp->setHeaderLabels({QStringLiteral("Templates"), QString()});
    lvTemp->setColumnHidden(kFileColumn, true);
    lvTemp->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lvTemp->setRootIsDecorated(false);
    lvTemp->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvTemp->setSelectionMode(QAbstractItemView::SingleSelection);
    lvTemp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With sorting on, a row may land anywhere when it is added, so the code holds on to rows by
    // pointer and not by position.
    lvTemp->setSortingEnabled(true);
    lvTemp->sortByColumn(0, Qt::AscendingOrder);
    lvTemp->setContextMenuPolicy(Qt::CustomContextMenu);
    KeepSelectionVisible(lvTemp);

    aSelectForWizard =
        action("aSelectForWizard", "Select for Wizard", "Enter", &TfrmTemplates::aSelectForWizardExecute);
    aSelectForEditor = action("aSelectForEditor", "Select for Editor", "", &TfrmTemplates::aSelectForEditorExecute);
    aDefault = action("aDefault", "Default", "", &TfrmTemplates::aDefaultExecute);
    aBaseOnDefault =
        action("aBaseOnDefault", "Base on Default Configuration", "", &TfrmTemplates::aBaseOnDefaultExecute);
    aBaseOnSelected =
        action("aBaseOnSelected", "Base on Selected Template", "", &TfrmTemplates::aBaseOnSelectedExecute);
    aEdit = action("aEdit", "Edit", "Ctrl+Enter", &TfrmTemplates::aEditExecute);
    aRemove = action("aRemove", "Remove", "Del", &TfrmTemplates::aRemoveExecute);
    aRename = action("aRename", "Rename", "F2", &TfrmTemplates::aRenameExecute);
    // This action is put in neither the context menu nor the toolbar; its keys on the list are the
    // way to it here.
    aRemoveEntry = action("aRemoveEntry", "Remove from list", "Shift+Del", &TfrmTemplates::aRemoveEntryExecute);

    buildToolBar();
    popTemplates = new QMenu(this);
    popTemplates->setObjectName(QStringLiteral("popTemplates"));
    popTemplates->addActions({aSelectForWizard, aSelectForEditor});
    popTemplates->addSeparator();
    popTemplates->addAction(aDefault);
    popTemplates->addSeparator();
    popTemplates->addActions({aEdit, aRemove});
    popTemplates->addSeparator();
    popTemplates->addAction(aRename);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    lblNoTemplates = new QLabel(QStringLiteral("No templates yet. Add \u25B8 Base on Default Configuration makes "
                                               "one from the settings new games start with; edit its settings, and "
                                               "new games can start from it."),
                                this);
    lblNoTemplates->setObjectName(QStringLiteral("lblNoTemplates"));
    lblNoTemplates->setWordWrap(true);
    lblNoTemplates->setMargin(12);
    lblNoTemplates->hide();
    layout->addWidget(tbTemplates);
    layout->addWidget(lblNoTemplates);
    layout->addWidget(lvTemp, 1);
    resize(kDesignedSize);

    // The position comes in viewport coordinates, which start below the header, so the viewport
    // and not the list does the mapping; otherwise the menu would open too high by the header's
    // height.
    connect(lvTemp, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popTemplates->popup(lvTemp->viewport()->mapToGlobal(at)); });
    connect(lvTemp, &QTreeWidget::itemSelectionChanged, this, &TfrmTemplates::updateActions);
    // A double click goes through the action, not straight to its slot, so it takes the same
    // guarded connection as the key and the menus.
    connect(lvTemp, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (aSelectForWizard->isEnabled())
            aSelectForWizard->trigger();
    });
    // No row exists yet, so this starts the dialog with the commands that need a template switched
    // off.
    updateActions();
}

// The list's commands: their keys work while the list has the focus.
QAction* TfrmTemplates::action(const char* name, const char* caption, const char* keys, void (TfrmTemplates::*slot)()) {
    // The dialog owns the action, while adding it to the list is what gives its shortcut the list
    // as its scope. Without that the keys would not answer to the list's focus.
    auto* result = new QAction(QString::fromUtf8(caption), this);
    result->setObjectName(QString::fromLatin1(name));
    result->setShortcuts(KeysOf(keys));
    result->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    lvTemp->addAction(result);
    ConnectGuarded(result, &QAction::triggered, this, slot);
    return result;
}

void TfrmTemplates::buildToolBar() {
    tbTemplates = new QToolBar(this);
    tbTemplates->setObjectName(QStringLiteral("tbTemplates"));
    tbTemplates->setToolButtonStyle(Qt::ToolButtonTextOnly);
    popSelect = new QMenu(this);
    popSelect->setObjectName(QStringLiteral("popSelect"));
    popSelect->addActions({aSelectForWizard, aSelectForEditor});
    popAdd = new QMenu(this);
    popAdd->setObjectName(QStringLiteral("popAdd"));
    popAdd->addActions({aBaseOnDefault, aBaseOnSelected});
    const auto menuButton = [this](const char* name, const char* caption, QMenu* menu) {
        auto* button = new QToolButton(tbTemplates);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(QString::fromUtf8(caption));
        button->setMenu(menu);
        // The button has no command of its own: a press opens the menu at once.
        button->setPopupMode(QToolButton::InstantPopup);
        tbTemplates->addWidget(button);
        return button;
    };
    btSelect = menuButton("btSelect", "Select", popSelect);
    tbTemplates->addAction(aDefault);
    btAdd = menuButton("btAdd", "Add", popAdd);
    tbTemplates->addActions({aEdit, aRemove, aRename});
}

// aBaseOnDefault is left out on purpose of the rule: it copies the program settings and needs no
// row, so a first template can be made from an empty list. For the same reason btAdd stays enabled
// while btSelect does not.
void TfrmTemplates::updateActions() {
    const bool chosen = selected() != nullptr;
    for (QAction* command :
         {aSelectForWizard, aSelectForEditor, aDefault, aBaseOnSelected, aEdit, aRemove, aRename, aRemoveEntry})
        command->setEnabled(chosen);
    btSelect->setEnabled(chosen);
}

void TfrmTemplates::Execute() { Ui().Execute(*this); }

// The name to select is taken before clear(), which drops the selection it may come from. If no
// row has that name, nothing is selected by this method.
void TfrmTemplates::RefreshList(const QString& selectName) {
    const QString remembered = selectName.isEmpty() ? selectedName() : selectName;
    const TUseIni index(m_store.TemplatesIndexFile);
    const QString defaultFile = TProgramSettings(m_store.SettingsFile).DefaultTemplate();
    lvTemp->clear();
    for (const QString& name : index.ReadSections()) {
        if (name.isEmpty())
            continue;
        auto* row = new TNameSortedItem(lvTemp, {name, index.ReadString(name, kTemplateFile, QString())});
        QFont font = row->font(0);
        // The default is recognised by its file, not its name. The test for an empty default keeps
        // an entry without a file from turning bold when no default is set.
        font.setBold(!defaultFile.isEmpty() && row->text(kFileColumn) == defaultFile);
        row->setFont(0, font);
        // Letter case is ignored, so a row asked for as "doom" is still found when the index
        // writes "Doom".
        if (name.compare(remembered, Qt::CaseInsensitive) == 0)
            lvTemp->setCurrentItem(row);
    }
    if (QTreeWidgetItem* current = lvTemp->currentItem())
        lvTemp->scrollToItem(current);
    lblNoTemplates->setVisible(lvTemp->topLevelItemCount() == 0);
    // Called directly because the commands must also be right when the rebuilt list is empty or
    // has no selected row.
    updateActions();
}

void TfrmTemplates::showEvent(QShowEvent* event) {
    // The place is restored and the list read each time the dialog is shown, before the base class
    // handles the event. Without a primary screen the designed size stands in for the screen's.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect stored = TProgramSettings(m_store.SettingsFile)
                             .TemplatesGeometry(screen ? screen->size() : kDesignedSize, kDesignedSize);
    // A stored width below the minimum is raised: 300 becomes 385, while 500 stays. The height is
    // taken as stored.
    PlaceWindowInside(this, QRect(stored.topLeft(), QSize(qMax(stored.width(), kMinimumWidth), stored.height())));
    RefreshList();
    QDialog::showEvent(event);
}

void TfrmTemplates::hideEvent(QHideEvent* event) {
    // The settings are read again just before the geometry is set, so values saved by other
    // commands while the dialog was open are carried along when this writes the file.
    TProgramSettings settings(m_store.SettingsFile);
    settings.SetTemplatesGeometry(geometry());
    settings.Save();
    QDialog::hideEvent(event);
}

QTreeWidgetItem* TfrmTemplates::selected() const {
    const QList<QTreeWidgetItem*> rows = lvTemp->selectedItems();
    return rows.isEmpty() ? nullptr : rows.first();
}

QString TfrmTemplates::selectedName() const { return selected() ? selected()->text(0) : QString(); }

QString TfrmTemplates::selectedFile() const { return selected() ? selected()->text(kFileColumn) : QString(); }

void TfrmTemplates::aSelectForWizardExecute() {
    if (!selected())
        return;
    // No value means that no profile was made, and then the callback is skipped. The callback is
    // tested too, since calling an empty std::function throws.
    const std::optional<QString> made =
        TProfile(m_store.SettingsFile, m_store).AddWithWizard(selectedFile(), selectedName());
    if (made && m_profileAdded)
        m_profileAdded(*made);
}

void TfrmTemplates::aSelectForEditorExecute() {
    if (!selected())
        return;
    const std::optional<QString> made = TProfile(m_store.SettingsFile, m_store).AddWithEditor(selectedFile(), false);
    if (made && m_profileAdded)
        m_profileAdded(*made);
}

void TfrmTemplates::aDefaultExecute() {
    if (!selected())
        return;
    TProgramSettings settings(m_store.SettingsFile);
    // Works as a switch: choosing the template that is already the default clears both file and
    // name, so there is no default. The refresh then moves or removes the bold type.
    if (settings.DefaultTemplate() != selectedFile())
        settings.SetDefaultTemplate(selectedFile(), selectedName());
    else
        settings.SetDefaultTemplate(QString(), QString());
    settings.Save();
    RefreshList();
}

// The program's settings file serves as the source, so the new template starts with the default
// configuration.
void TfrmTemplates::aBaseOnDefaultExecute() { createTemplate(m_store.SettingsFile); }

void TfrmTemplates::aBaseOnSelectedExecute() {
    if (selected())
        createTemplate(selectedFile());
}

// Common end of both "Base on" commands; `source` is the file to be copied. A cancelled input box
// and a name of blanks both end here as an empty name.
void TfrmTemplates::createTemplate(const QString& source) {
    const QString name =
        Ui().InputBox(Misc().Text(TMsg::Title_TemplateCreation), Misc().Text(TMsg::txt_EnterTemplateDesc), QString())
            .trimmed();
    if (name.isEmpty())
        return;
    TTemplate made(source, m_store);
    // The name is read back from the editor's field, as it may have been changed there after the
    // input box. The form belongs to `made`, which must therefore live until the refresh has its
    // text.
    if (made.CreateTemplate(name))
        RefreshList(made.EditForm().EditTemplateName->text());
}

void TfrmTemplates::aEditExecute() {
    if (!selected())
        return;
    TTemplate edited(selectedFile(), m_store);
    if (edited.EditTemplate(selectedName()))
        RefreshList(edited.EditForm().EditTemplateName->text());
}

void TfrmTemplates::aRemoveExecute() {
    QTreeWidgetItem* row = selected();
    if (!row)
        return;
    const QString text = Misc().Text(TMsg::txt_Delete) + QLatin1Char(' ') + row->text(0) + QLatin1Char('?');
    if (ShowText(TMsgKind::Confirmation, text, QMessageBox::Ok | QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    // Copied now because eraseEntry deletes the row.
    const QString file = row->text(kFileColumn);
    // Only a template file of the store's own folder is deleted; an entry naming a file elsewhere
    // is removed from the list and the file kept.
    const QFileInfo info(file);
    // Both folders are made absolute and cleaned, so a trailing slash or ".." does not spoil the
    // comparison. The file must lie directly in the folder: with "/s/templates",
    // "/s/templates/a.prof" matches and "/s/templates/old/a.prof" does not.
    if (!file.isEmpty() && info.isFile() &&
        QDir::cleanPath(info.absolutePath()) == QDir::cleanPath(QFileInfo(m_store.TemplatesDir).absoluteFilePath()))
        QFile::remove(file);
    TProgramSettings settings(m_store.SettingsFile);
    // A removed template must not stay the default, also when its file was kept.
    if (!file.isEmpty() && settings.DefaultTemplate() == file) {
        settings.SetDefaultTemplateFile(QString());
        settings.Save();
    }
    eraseEntry(row);
}

void TfrmTemplates::aRemoveEntryExecute() {
    if (QTreeWidgetItem* row = selected())
        eraseEntry(row);
}

void TfrmTemplates::eraseEntry(QTreeWidgetItem* row) {
    // The row's text is the section name, so the index is changed before the row is deleted. The
    // template file is not touched here.
    TUseIni index(m_store.TemplatesIndexFile);
    index.EraseSection(row->text(0));
    index.UpdateFile();
    delete row;
    updateActions();
}

void TfrmTemplates::aRenameExecute() {
    QTreeWidgetItem* row = selected();
    if (!row)
        return;
    const QString oldName = row->text(0);
    const QString newName =
        Ui().InputBox(Misc().Text(TMsg::Title_RenameTemp), Misc().Text(TMsg::txt_EnterTemplateDesc), oldName).trimmed();
    // The comparison respects letter case, so changing "doom" to "Doom" goes on as a real rename.
    if (newName.isEmpty() || newName == oldName)
        return; // a template needs a name: as if cancelled
    if (!RenameTemplateEntry(m_store, oldName, newName)) {
        ShowText(TMsgKind::Information, TemplateNameInUseText());
        return;
    }
    // The row is changed in place once the index has accepted the name. Its file, and with it the
    // bold type of a default, stays the same, so sorting again is enough and no refresh is needed.
    row->setText(0, newName);
    lvTemp->sortItems(0, Qt::AscendingOrder);
}
