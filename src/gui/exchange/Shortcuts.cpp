/*
 * Makes launchers that start a game in DOSBox, either for several games at once on the desktop or
 * for one game through a dialog. Both ways build the link in dosboxLink, which combines the timed
 * game command, the working folder and a PNG icon, and then pass it to CreateShellLink. The dialog
 * adds a choice of name, icon, console and place; for the applications menu it turns the folder
 * text into real folders and remembers the first level for next time.
 */
#include "gui/exchange/Shortcuts.h"

#include "core/dosbox/DOSBoxInstallations.h"
#include "core/launch/GameCommand.h"
#include "core/launch/MenuFolders.h"
#include "core/launch/ShellLink.h"
#include "core/launch/TimedPlay.h"
#include "core/library/Categories.h"
#include "core/library/GameList.h"
#include "core/profiles/ProfileIndex.h"
#include "core/settings/Errors.h"
#include "core/settings/IniFile.h"
#include "core/settings/OptionRows.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/Store.h"
#include "core/settings/TextTools.h"
#include "gui/common/ErrorBox.h"
#include "gui/common/FormBuilder.h"
#include "gui/common/Icons.h"
#include "gui/common/Interaction.h"
#include "gui/common/StatusReport.h"
#include "gui/icons/IconManager.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QCursor>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// DOSBox runs in the store's folder, as when the window starts it. Its console on Linux is the
// terminal it was started from: a launcher that shows it opens one.
TShellLink dosboxLink(const TStore& store, const QString& name, const QString& profileFile, const QString& confFile,
                      bool hideConsole, const QString& iconFile) {
    // Fills the link without writing anything but its icon picture. An empty icon path is allowed
    // and goes through LauncherIcon like any other.
    TShellLink link;
    link.Name = name;
    const TDOSBoxCommand command =
        TimedCommand(store, profileFile, GameCommand(store, TUseIni(profileFile), confFile, hideConsole, false, false));
    link.Target = command.Program;
    link.Arguments = command.Arguments;
    link.WorkingFolder = store.ProgramDir;
    link.IconFile = LauncherIcon(iconFile);
    // The console choice is used twice: it shapes the command above and, inverted, decides whether
    // the launcher opens a terminal.
    link.InTerminal = !hideConsole;
    return link;
}

} // namespace

// Saves the picture as a PNG in the application's data folder and returns that file's path. An
// empty result, for a picture that cannot be loaded or saved, leaves the launcher without an icon
// file but does not stop it from being made.
QString LauncherIcon(const QString& iconFile) {
    const QPixmap picture = Icons::ProfilePicture(iconFile);
    if (picture.isNull())
        return QString();
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/launcher-icons/");
    QDir().mkpath(folder);
    // The name is the first 16 of the 40 hex digits of the SHA-1 of the icon's path. The same path
    // gives the same PNG, which is written over next time, while "a/game.ico" and "b/game.ico" get
    // files of their own.
    const QString name =
        QString::fromLatin1(QCryptographicHash::hash(iconFile.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    const QString png = folder + name + QStringLiteral(".png");
    return picture.save(png, "PNG") ? png : QString();
}

void CreateQuickShortcuts(const TStore& store, const QList<TGameEntry>& games) {
    // The index read once for every game: names are matched without regard to case, as sections are.
    QHash<QString, QString> icons;
    for (const TIndexEntry& entry : TProfileIndex(store).Entries())
        icons.insert(entry.Name.toCaseFolded(), entry.IconFile);
    // One launcher that cannot be written does not cost the others theirs.
    QStringList failed;
    int made = 0;
    for (const TGameEntry& game : games) {
        try {
            // Quick launchers hide the console. A game that the index does not list gets an empty
            // icon path from value().
            CreateShellLink(
                dosboxLink(store, game.Name, game.ProfFile, game.ConfFile, true, icons.value(game.Name.toCaseFolded())),
                TLinkPlace::Desktop, QString());
            ++made;
        } catch (const EFileError& error) {
            // File errors are collected and the loop goes on; an exception of another type would
            // leave the function at once.
            failed << game.Name + QStringLiteral(": ") + error.message();
        }
    }
    const QString desktop = LinkPlaceFolder(TLinkPlace::Desktop);
    // The successes are reported before the throw below, which would otherwise hide them. With
    // three games and one failure, the status tells of 2 launchers and the exception then names
    // the third.
    if (made > 0)
        ReportStatus(made == 1 ? QStringLiteral("A launcher was made in %1").arg(desktop)
                               : QStringLiteral("%1 launchers were made in %2").arg(made).arg(desktop));
    if (!failed.isEmpty())
        throw EFileError(QStringLiteral("These launchers could not be made:\n") + failed.join(QLatin1Char('\n')));
}

// Takes the profile, configuration and icon paths from the game at the start; later steps work
// from these members and the fields, not from `game`.
TfrmShortcut::TfrmShortcut(const TStore& store, const TGameEntry& game, QWidget* parent)
    : QDialog(parent), m_store(store), m_profileFile(game.ProfFile), m_confFile(game.ConfFile),
      m_iconFile(TProfileIndex(store).IconFile(game.Name)) {
    using namespace FormBuilder;
    setObjectName(QStringLiteral("frmShortcut"));
    setWindowTitle(QStringLiteral("Create Shortcut"));
    imgIcon = new QLabel(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    imgIcon->setFixedSize(36, 36);
    imgIcon->setFrameShape(QFrame::StyledPanel);
    imgIcon->setAlignment(Qt::AlignCenter);
    btChangeIcon = Button(this, "btChangeIcon", "Change Icon...", "Change the shotcut's icon");
    btClearIcon = Button(this, "btClearIcon", "Clear Icon", "Clear the shortcuts icon");
    EditName = Edit(this, "EditName", "The name of the shortcut");
    // The proposed name is made file-safe, so a game title with characters such as "/" does not
    // start as an unusable name.
    EditName->setText(MakeValidFileName(game.Name));
    auto* gbLocation = new QGroupBox(QStringLiteral("Location"), this);
    gbLocation->setObjectName(QStringLiteral("gbLocation"));
    rbDesktop = new QRadioButton(QStringLiteral("Desktop"), gbLocation);
    rbDesktop->setObjectName(QStringLiteral("rbDesktop"));
    rbDesktop->setToolTip(QStringLiteral("Shortcut on desktop"));
    rbDesktop->setChecked(true);
    rbStartmenu = new QRadioButton(QStringLiteral("Applications menu"), gbLocation);
    rbStartmenu->setObjectName(QStringLiteral("rbStartmenu"));
    rbStartmenu->setToolTip(QStringLiteral("Shortcut in startmenu"));
    lblFolder = Label(gbLocation, "lblFolder", "Applications menu folder:");
    EditStartMenuLocation = Edit(gbLocation, "EditStartMenuLocation", "The folder in the applications menu");
    // Starts from the folder remembered by the last launcher made for the menu.
    EditStartMenuLocation->setText(TProgramSettings(store.SettingsFile).MainStartMenuFolder());
    btAddSub = Button(gbLocation, "btAddSub", "Add Sub.", "Add a subfolder");
    cbHideConsole = Check(this, "cbHideConsole", "Hide DOSBox console", "Hide the dosbox console using the shortcut");
    cbHideConsole->setChecked(true);
    btCreate = Button(this, "btCreate", "Create Shortcut");
    btCreate->setDefault(true);
    btCancel = Button(this, "btCancel", "Cancel");
    popExtraInfo = new QMenu(this);
    popExtraInfo->setObjectName(QStringLiteral("popExtraInfo"));
    // One menu item per category. The lambda keeps a reference to the category, so the elements of
    // Categories() must outlive the dialog.
    for (const TCategory& category : Categories())
        popExtraInfo->addAction(QString::fromLatin1(category.subFolderItem), this,
                                [this, &category] { addSub(category); });

    auto* location = new QGridLayout(gbLocation);
    location->addWidget(rbDesktop, 0, 0);
    location->addWidget(rbStartmenu, 0, 1);
    location->addWidget(lblFolder, 1, 0, 1, 2);
    location->addWidget(EditStartMenuLocation, 2, 0);
    location->addWidget(btAddSub, 2, 1);
    auto* layout = new QGridLayout(this);
    layout->addWidget(imgIcon, 0, 0, 2, 1);
    layout->addWidget(btChangeIcon, 0, 1);
    layout->addWidget(btClearIcon, 1, 1);
    layout->addWidget(Label(this, "lblShortcutName", "Shortcut name:"), 2, 0, 1, 3);
    layout->addWidget(EditName, 3, 0, 1, 3);
    layout->addWidget(gbLocation, 4, 0, 1, 3);
    layout->addWidget(cbHideConsole, 5, 0, 1, 3);
    layout->addWidget(
        Buttons(this, {{btCreate, QDialogButtonBox::AcceptRole}, {btCancel, QDialogButtonBox::RejectRole}}), 6, 0, 1,
        3);
    layout->setColumnStretch(2, 1);
    // Comes after the layout is filled, since the size hint depends on it. The width is at least
    // 360 and the height stays as hinted: 300 x 280 becomes 360 x 280.
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));

    // rbDesktop was checked before any connection existed, and setChecked does not emit clicked,
    // so the matching state of the folder fields is set by hand.
    placeChosen(false);
    showIcon();
    connect(rbDesktop, &QRadioButton::clicked, this, [this] { placeChosen(false); });
    connect(rbStartmenu, &QRadioButton::clicked, this, [this] { placeChosen(true); });
    connect(btAddSub, &QPushButton::clicked, this, [this] { popExtraInfo->popup(QCursor::pos()); });
    ConnectGuarded(btChangeIcon, &QPushButton::clicked, this, [this] {
        TfrmIcons icons(m_store, this);
        // The icon changes when the icon dialog is accepted; otherwise the former path stays.
        if (icons.Execute()) {
            m_iconFile = icons.SelectedIcon;
            showIcon();
        }
    });
    connect(btClearIcon, &QPushButton::clicked, imgIcon, &QLabel::clear);
    ConnectGuarded(btCreate, &QPushButton::clicked, this, [this] { btCreateClick(); });
    connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
    EditName->setFocus();
}

void TfrmShortcut::Execute() { Ui().Execute(*this); }

// The folder label, field and button have a meaning for the applications menu alone, so they are
// disabled for the desktop.
void TfrmShortcut::placeChosen(bool startMenu) {
    for (QWidget* part : {static_cast<QWidget*>(lblFolder), static_cast<QWidget*>(EditStartMenuLocation),
                          static_cast<QWidget*>(btAddSub)})
        part->setEnabled(startMenu);
}

// Appends the profile's own value for the category as one more folder level: "Games" with the
// value "Action" becomes "Games\Action". A profile without a value leaves the text alone, and
// repeated use adds further levels.
void TfrmShortcut::addSub(const TCategory& category) {
    const TOptionRow& row = OptionRow(category.box);
    const QString value = TUseIni(m_profileFile).ReadString(row.Section(), row.Key(), QString());
    if (!value.isEmpty())
        EditStartMenuLocation->setText(EditStartMenuLocation->text() + QLatin1Char('\\') + value);
}

void TfrmShortcut::showIcon() { imgIcon->setPixmap(Icons::ProfilePicture(m_iconFile)); }

void TfrmShortcut::btCreateClick() {
    // A missing name, or below a missing menu folder, puts the focus into the field to be filled
    // and keeps the dialog open.
    if (EditName->text().isEmpty()) {
        EditName->setFocus();
        return;
    }
    const bool startMenu = rbStartmenu->isChecked();
    const QString folderText = EditStartMenuLocation->text();
    if (startMenu && folderText.isEmpty()) {
        EditStartMenuLocation->setFocus();
        return;
    }
    TShellLink link =
        dosboxLink(m_store, EditName->text(), m_profileFile, m_confFile, cbHideConsole->isChecked(), m_iconFile);
    // The desktop needs no folder work, so this way ends here and leaves the remembered menu
    // folder unchanged.
    if (!startMenu) {
        ReportStatus(
            QStringLiteral("The launcher was made as %1").arg(CreateShellLink(link, TLinkPlace::Desktop, QString())));
        accept();
        return;
    }
    // The folder text names menu sub-folders with "\"; each is made file-safe, and none leads up.
    QStringList parts;
    // "Games\..\Action" gives the parts "Games" and "Action". Trimming follows the file-safe step,
    // so a part that is left with blanks alone is dropped too.
    for (const QString& part : folderText.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        const QString safe = MakeValidFileName(part).trimmed();
        if (!safe.isEmpty() && safe != QLatin1String(".") && safe != QLatin1String(".."))
            parts << safe;
    }
    // Joined with "/" below the menu's own folder. If no part is left, the launcher goes into that
    // folder itself and gets no categories from here.
    const QString folder =
        IncludeTrailingSeparator(LinkPlaceFolder(TLinkPlace::StartMenu)) + parts.join(QLatin1Char('/'));
    QDir().mkpath(folder);
    // Must be set before CreateShellLink, which takes the link as it stands.
    if (!parts.isEmpty())
        link.Categories = MenuFolderCategories(parts);
    const QString made = CreateShellLink(link, TLinkPlace::GivenFolder, folder);
    // Follows the creation, so a launcher that fails with an exception does not get its folder
    // registered or remembered.
    RegisterMenuFolder(parts);
    ReportStatus(QStringLiteral("The launcher was made as %1").arg(made));
    TProgramSettings settings(m_store.SettingsFile);
    // Keeps the first level alone: "Games\Action" is remembered as "Games", so one game's category
    // folder is not proposed for the next game.
    settings.SetMainStartMenuFolder(folderText.section(QLatin1Char('\\'), 0, 0));
    settings.Save();
    accept();
}
