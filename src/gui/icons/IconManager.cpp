/*
 * Shows the icon library as a list and lets the user add, remove and pick icons, working directly
 * on the files of its folder. Execute fills the list, runs the dialog and reports whether a row
 * was picked. Removing renames an icon to ".rem", so the folder itself holds what is still
 * undecided: OK deletes those files, while reject, which Cancel and Escape both reach, renames
 * them back. An added icon is copied at once, and Cancel does not take it back. The view style is
 * likewise saved at the moment it is chosen.
 */
#include "gui/icons/IconManager.h"
#include "core/settings/NameOrder.h"

#include "core/settings/FileTools.h"
#include "core/settings/ProgramSettings.h"
#include "gui/common/DialogHelpers.h"
#include "gui/common/ErrorBox.h"
#include "gui/common/FormBuilder.h"
#include "gui/common/IconXP.h"
#include "gui/common/Interaction.h"
#include "gui/common/WidgetTools.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

using namespace FormBuilder;

namespace {

// The library's files with this extension, as full paths, sorted by name without regard to case.
QStringList libraryFiles(const QString& folder, const QString& pattern) {
    QStringList files;
    const QFileInfoList entries = QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::Hidden);
    // isFile follows a link to its target, so isSymLink has to be asked as well to keep links out
    // of the library.
    for (const QFileInfo& entry : entries)
        if (entry.isFile() && !entry.isSymLink())
            files.append(entry.absoluteFilePath());
    SortNames(files);
    return files;
}

// The first of "name", "1 - name", "2 - name", ... that is not taken in the folder.
QString freeLibraryName(const QString& folder, const QString& fileName) {
    // The folder is joined as it stands, so it must end with a separator. With "game.ico" and "1 -
    // game.ico" taken, the result is "2 - game.ico".
    QString target = folder + fileName;
    // exists is false for a link whose target is gone; isSymLink catches that name, which is taken
    // all the same.
    for (int number = 1; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++number)
        target = folder + QStringLiteral("%1 - %2").arg(number).arg(fileName);
    return target;
}

} // namespace

TfrmIcons::TfrmIcons(const TStore& store, QWidget* parent) : QDialog(parent), m_store(store) {
    setObjectName(QStringLiteral("frmIcons"));
    setWindowTitle(QStringLiteral("Icon Manager"));
    lvIcons = new QListWidget(this);
    lvIcons->setObjectName(QStringLiteral("lvIcons"));
    lvIcons->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvIcons->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvIcons->setIconSize(QSize(32, 32));
    lvIcons->setResizeMode(QListView::Adjust);
    showAs(true);
    lvIcons->setContextMenuPolicy(Qt::CustomContextMenu);

    btBrowse = Button(this, "btBrowse", "&Add", "Add an icon to the icon library (browses)");
    btRemoveIcon = Button(this, "btRemoveIcon", "Remove", "Removes an icon from the library");
    btOK = Button(this, "btOK", "OK", "Confirms changes/selection");
    btCANCEL = Button(this, "btCANCEL", "Cancel", "Cancels changes/selection");
    btOK->setDefault(true);

    popIcon = new QMenu(this);
    popIcon->setObjectName(QStringLiteral("popIcon"));
    miRemoveIcon = popIcon->addAction(QStringLiteral("Remove"));
    miRemoveIcon->setObjectName(QStringLiteral("miRemoveIcon"));
    miRemoveIcon->setShortcut(QKeySequence::Delete);
    // The action also belongs to the list, so with this context Delete works while the list has
    // the focus and the menu is closed.
    miRemoveIcon->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    lvIcons->addAction(miRemoveIcon);
    popIcon->addSeparator();
    List1 = popIcon->addAction(QStringLiteral("List"));
    List1->setObjectName(QStringLiteral("List1"));
    Icon1 = popIcon->addAction(QStringLiteral("Icon"));
    Icon1->setObjectName(QStringLiteral("Icon1"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvIcons, 1);
    // Add and Remove change the list, beside it; OK and Cancel end the dialog, in the desktop's order.
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btBrowse);
    buttons->addWidget(btRemoveIcon);
    buttons->addStretch();
    buttons->addWidget(Buttons(this, {{btOK, QDialogButtonBox::AcceptRole}, {btCANCEL, QDialogButtonBox::RejectRole}}));
    layout->addLayout(buttons);
    setFixedSize(330, 264);

    ConnectGuarded(btBrowse, &QPushButton::clicked, this, &TfrmIcons::btBrowseClick);
    ConnectGuarded(btRemoveIcon, &QPushButton::clicked, this, &TfrmIcons::btRemoveIconClick);
    ConnectGuarded(miRemoveIcon, &QAction::triggered, this, &TfrmIcons::btRemoveIconClick);
    ConnectGuarded(btOK, &QPushButton::clicked, this, &TfrmIcons::btOKClick);
    // Escape and the window's close button skip this handler and go straight to reject, so the
    // restoring is done there; Execute has already cleared m_accepted for them.
    connect(btCANCEL, &QPushButton::clicked, this, [this] {
        m_accepted = false;
        reject();
    });
    ConnectGuarded(List1, &QAction::triggered, this, [this] { setViewStyle(true); });
    ConnectGuarded(Icon1, &QAction::triggered, this, [this] { setViewStyle(false); });
    connect(lvIcons, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        miRemoveIcon->setEnabled(!lvIcons->selectedItems().isEmpty());
        popIcon->popup(lvIcons->viewport()->mapToGlobal(at));
    });
    connect(lvIcons, &QListWidget::itemSelectionChanged, this,
            [this] { miRemoveIcon->setEnabled(!lvIcons->selectedItems().isEmpty()); });
}

void TfrmIcons::FillIconList() {
    const TPaintPause pause(lvIcons);
    lvIcons->clear();
    for (const QString& file : libraryFiles(m_store.IconLibraryDir, QStringLiteral("*.ico"))) {
        // A file that is no icon is listed without a picture, so that it can be removed.
        auto* row = new QListWidgetItem(IconFromIcoFile(file), QFileInfo(file).fileName(), lvIcons);
        row->setData(Qt::UserRole, file);
    }
    // A refilled list starts without a selection, so there is nothing to remove yet.
    miRemoveIcon->setEnabled(false);
}

bool TfrmIcons::Execute() {
    FillIconList();
    showAs(TProgramSettings(m_store.SettingsFile).ViewStyle() == QLatin1String("List"));
    // Cleared for each run, so that a dialog used again does not report the pick of the run
    // before.
    m_accepted = false;
    Ui().Execute(*this);
    return m_accepted;
}

void TfrmIcons::showAs(bool list) {
    lvIcons->setViewMode(list ? QListView::ListMode : QListView::IconMode);
    // By default icon mode lets the user drag the icons about and list mode does not wrap; setting
    // both here makes the two styles behave alike.
    lvIcons->setMovement(QListView::Static);
    lvIcons->setWrapping(true);
}

void TfrmIcons::setViewStyle(bool list) {
    showAs(list);
    TProgramSettings settings(m_store.SettingsFile);
    settings.SetViewStyle(list ? QStringLiteral("List") : QStringLiteral("Icons"));
    settings.Save();
}

void TfrmIcons::btBrowseClick() {
    const QString picked = AskFileOfKind(m_store, QStringLiteral("Icons"), QStringLiteral("Icons"),
                                         QStringLiteral("Icon files|*.ico"), QString());
    if (picked.isEmpty())
        return;
    if (!QFileInfo(picked).isFile())
        throw EFileError(QStringLiteral("\"%1\" is not a file").arg(picked));
    // The folder may be missing before the first icon is added, and QFile::copy does not create
    // it.
    ForceFolder(m_store.IconLibraryDir);
    const QString target = freeLibraryName(m_store.IconLibraryDir, QFileInfo(picked).fileName());
    if (!QFile::copy(picked, target))
        throw EFileError(QStringLiteral("Cannot copy \"%1\" to \"%2\"").arg(picked, target));
    FillIconList();
}

void TfrmIcons::btRemoveIconClick() {
    // Runs from the last row up, because deleting a row moves the ones below it: with rows 1 and 2
    // selected, a loop going down would delete row 1 and then skip the old row 2.
    for (int i = lvIcons->count() - 1; i >= 0; --i) {
        QListWidgetItem* row = lvIcons->item(i);
        if (!row->isSelected())
            continue;
        const QFileInfo icon(m_store.IconLibraryDir + row->text());
        // completeBaseName cuts off just the last extension: "a.b.ico" becomes "a.b.rem", from
        // which reject makes "a.b.ico" again.
        const QString removed =
            icon.absolutePath() + QLatin1Char('/') + icon.completeBaseName() + QStringLiteral(".rem");
        // A ".rem" name already taken leaves the icon as it is; its row goes until the next listing.
        if (!QFileInfo::exists(removed))
            QFile::rename(icon.absoluteFilePath(), removed);
        delete row;
    }
    lvIcons->viewport()->update();
}

// Cancel, Escape or closing the window: the icons removed in this window come back, unless an
// icon of the same name was added since.
void TfrmIcons::reject() {
    // The folder is asked, not a record kept by the dialog, so ".rem" files left by an earlier run
    // that ended without OK or Cancel come back as well.
    for (const QString& removed : libraryFiles(m_store.IconLibraryDir, QStringLiteral("*.rem"))) {
        const QFileInfo file(removed);
        const QString icon = file.absolutePath() + QLatin1Char('/') + file.completeBaseName() + QStringLiteral(".ico");
        if (!QFileInfo::exists(icon))
            QFile::rename(removed, icon);
    }
    QDialog::reject();
}

void TfrmIcons::btOKClick() {
    m_accepted = false;
    // The first selected row from the top wins: with rows 2 and 5 selected, row 2 is taken. With
    // none selected the dialog still closes and the removals become final, but Execute returns
    // false and SelectedIcon keeps its value.
    for (int i = 0; i < lvIcons->count() && !m_accepted; ++i) {
        if (lvIcons->item(i)->isSelected()) {
            SelectedIcon = lvIcons->item(i)->data(Qt::UserRole).toString();
            m_accepted = true;
        }
    }
    for (const QString& removed : libraryFiles(m_store.IconLibraryDir, QStringLiteral("*.rem")))
        QFile::remove(removed);
    accept();
}
