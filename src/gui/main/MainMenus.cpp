/*
 * Turns the shared table of actions into the menu bar, the toolbar and the context menus of the
 * main window. Entries are picked by action name, so a command shown in several places is one
 * QAction whose caption, check mark and enabled state change everywhere at once. BuildMainMenus
 * has to run first, because BuildContextMenus takes the shortcuts sub-menu made there. Both hand
 * back plain structs of pointers, while the window owns the menus. Keyboard letters are given out
 * last, when the menus of the bar have their entries.
 */
#include "gui/main/MainMenus.h"

#include "core/library/Categories.h"
#include "gui/main/MainActions.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

#include <initializer_list>
#include <utility>

namespace {

// With a null `bar` the menu is only created, to be used as a sub-menu, a popup or the drop-down
// of a button. QMenuBar::addMenu does not take ownership of a menu, so `owner` is what deletes it.
QMenu* addMenu(QWidget* owner, QMenuBar* bar, const QString& name, const QString& title) {
    auto* menu = new QMenu(title, owner);
    menu->setObjectName(name);
    if (bar)
        bar->addMenu(menu);
    return menu;
}

// Entries by action name; "-" is a separator.
void fill(QMenu* menu, const TMainActions& actions, std::initializer_list<const char*> entries) {
    // Entries are appended, so a menu can be filled in several calls with sub-menus put in
    // between, as the Profile and Help menus are.
    for (const char* entry : entries) {
        // Compares the text: `==` on two `const char*` would compare addresses.
        if (qstrcmp(entry, "-") == 0)
            menu->addSeparator();
        else
            menu->addAction(actions.Action(QString::fromLatin1(entry)));
    }
}

// A sub-menu whose entry follows an action's caption and enabled state.
void addSubMenu(QMenu* parent, QMenu* sub, QAction* follow) {
    parent->addMenu(sub);
    // With nothing to follow, the sub-menu keeps its own title and enabled state.
    if (!follow)
        return;
    QAction* entry = sub->menuAction();
    const auto sync = [entry, follow, sub] {
        sub->setTitle(follow->text());
        entry->setEnabled(follow->isEnabled());
    };
    // `sub` is the context object, so the connection ends with the menu and the captured pointers
    // are not used after it is gone.
    QObject::connect(follow, &QAction::changed, sub, sync);
    // The signal tells of later changes only; the present caption and state are copied here.
    sync();
}

void buildToolbar(QMainWindow* window, const TMainActions& actions, QMenu* viewStyle) {
    auto* toolbar = new QToolBar(QStringLiteral("Toolbar"), window);
    toolbar->setObjectName(QStringLiteral("tbMain"));
    toolbar->setMovable(false);
    toolbar->setIconSize(QSize(24, 24));
    window->addToolBar(Qt::TopToolBarArea, toolbar);
    const char* entries[] = {"aCreateProfileWiz",
                             "aAddProfileExpress",
                             "aAddGameFolder",
                             "aAddGameArchive",
                             "-",
                             "aAddUseTemplate",
                             "-",
                             "miConfigureDefaults",
                             "-",
                             "aRunGame",
                             "aRunSetup",
                             "-",
                             "aEditProfile",
                             "-",
                             "aRemoveProfile",
                             "-",
                             "aViewStyle"};
    for (const char* entry : entries) {
        if (qstrcmp(entry, "-") == 0) {
            toolbar->addSeparator();
            continue;
        }
        QAction* action = actions.Action(QString::fromLatin1(entry));
        // The button exists only once the action is in the toolbar, so widgetForAction has to come
        // after this.
        toolbar->addAction(action);
        // Named after its command, so the language file can describe it.
        QWidget* button = toolbar->widgetForAction(action);
        // The prefix "mi" or "a" is cut off: "miConfigureDefaults" gives "tbConfigureDefaults",
        // and "aRunGame" gives "tbRunGame".
        button->setObjectName(QStringLiteral("tb") +
                              action->objectName().mid(action->objectName().startsWith(QLatin1String("mi")) ? 2 : 1));
    }
    auto* viewButton =
        qobject_cast<QToolButton*>(toolbar->widgetForAction(actions.Action(QStringLiteral("aViewStyle"))));
    // Needs "aViewStyle" in the table above, since the button is looked up through that action.
    viewButton->setMenu(viewStyle);
    // A press opens the menu at once and does not trigger the button's action, which has no
    // command of its own.
    viewButton->setPopupMode(QToolButton::InstantPopup);
}

// Marks in `text` the first letter or digit not yet taken in its menu as the key that reaches it.
QString withMnemonic(const QString& text, QString& taken) {
    // A caption that brings its own mark keeps it, and its letter counts as taken for the entries
    // after it.
    if (text.contains(QLatin1Char('&'))) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        // An '&' at the very end marks no letter, so none is recorded.
        if (at + 1 < text.size())
            taken += text[at + 1].toLower();
        return text;
    }
    // With "r" taken, "Remove" is passed over at its first letter and becomes "R&emove"; "e" is
    // then taken too.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i].toLower();
        if (c.isLetterOrNumber() && !taken.contains(c)) {
            taken += c;
            return text.left(i) + QLatin1Char('&') + text.mid(i);
        }
    }
    // Each letter and digit of the caption is taken already, so the entry stays without a key.
    return text;
}

// Gives the entries of the menu, its sub-menus included, keys of their own.
void addMnemonics(QMenu* menu) {
    // Starts empty for each menu: a letter has to be unique only among entries that are open
    // together.
    QString taken;
    for (QAction* entry : menu->actions()) {
        if (entry->isSeparator())
            continue;
        // Actions are shared between menus, so one that was met before keeps its first mark.
        // "aImportProfile" gets its letter in the File menu and brings it along to Import/Export.
        entry->setText(withMnemonic(entry->text(), taken));
        if (entry->menu())
            addMnemonics(entry->menu());
    }
}

// The menu bar reached from the keyboard: Alt with a menu's letter, or F10 for the first menu.
void makeKeyboardReachable(QMainWindow* window, QMenuBar* bar) {
    // The titles on the bar share one set of letters; the entries below each title get a set of
    // their own.
    QString taken;
    for (QAction* title : bar->actions()) {
        title->setText(withMnemonic(title->text(), taken));
        addMnemonics(title->menu());
    }
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
    QObject::connect(f10, &QShortcut::activated, bar, [bar] {
        if (!bar->actions().isEmpty())
            bar->setActiveAction(bar->actions().first());
    });
}

} // namespace

TMainMenus BuildMainMenus(QMainWindow* window, TMainActions& actions) {
    QMenuBar* bar = window->menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    TMainMenus menus{};
    menus.file = addMenu(window, bar, "miFile", "File");
    menus.run = addMenu(window, bar, "miRun", "Run");
    menus.profile = addMenu(window, bar, "miProfile", "Profile");
    menus.extra = addMenu(window, bar, "miExtra", "Extra");
    menus.help = addMenu(window, bar, "miHelp", "Help");
    // A null bar keeps these four off the menu bar. The first three become sub-menus of Profile
    // and Help, the last drops down from its toolbar button.
    menus.importExport = addMenu(window, nullptr, "miImportExport", "Import/Export");
    menus.shortcuts = addMenu(window, nullptr, "miShortcuts", "Shortcuts");
    menus.language = addMenu(window, nullptr, "miLanguage", "Language");
    menus.viewStyle = addMenu(window, nullptr, "popViewStyle", "View Style");

    fill(menus.file, actions,
         {"aImportProfile", "aExportProfile", "-", "aImportLangFile", "-", "aExportGameList", "-", "miCreateLangFile",
          "-", "aExit"});
    // Visibility belongs to the action, so this hides it wherever it is shown. The separators
    // around it then meet, and QMenu draws neighbouring separators as one.
    actions.Action(QStringLiteral("aImportLangFile"))->setVisible(false);
    fill(menus.run, actions, {"aRunGame", "aRunSetup", "-", "aRunDBWithDefConfig", "-", "aRunDOSBox", "aEditDBConf"});
    fill(menus.profile, actions,
         {"aCreateProfileWiz", "aAddProfileExpress", "aAddGameFolder", "aAddGameArchive", "aAddGamesFromFolder", "-",
          "aAddUseTemplate", "-", "aEditProfile", "-", "aRemoveProfile", "-"});
    fill(menus.importExport, actions, {"aImportProfile", "aExportProfile"});
    addSubMenu(menus.profile, menus.importExport, nullptr);
    menus.profile->addSeparator();
    fill(menus.shortcuts, actions, {"aCreateQuickShortCut", "aCreateShortCut"});
    // The entry takes its caption and enabled state from this action, whose enabling rule thereby
    // governs the whole sub-menu.
    addSubMenu(menus.profile, menus.shortcuts, actions.Action(QStringLiteral("aShortCutAllowed")));
    fill(menus.extra, actions,
         {"aFind", "aSaveSearch", "-", "aManageIcons", "aManageFilters", "-", "aRunLog", "-", "miConfigureDefaults",
          "aConfigOptions"});
    fill(menus.help, actions, {"aOpenManual", "-", "aSendEmail", "miVisitForum", "-"});
    addSubMenu(menus.help, menus.language, nullptr);
    // Only the entry in the Help menu is hidden; the menu itself is still handed back to the
    // caller.
    menus.language->menuAction()->setVisible(false);
    fill(menus.help, actions, {"-", "aAbout"});

    // An action group is exclusive by default: checking one of the two styles unchecks the other.
    auto* styles = new QActionGroup(window);
    styles->addAction(actions.Action(QStringLiteral("aViewStyleIcons")));
    styles->addAction(actions.Action(QStringLiteral("aViewStyleList")));
    fill(menus.viewStyle, actions,
         {"aViewStyleIcons", "aViewStyleList", "-", "aShowExtraInfo", "aShowFilterTree", "aShowThumbs"});

    buildToolbar(window, actions, menus.viewStyle);
    // Stays behind the filling, because letters go only to entries that are already there. The
    // View Style menu does not hang on the bar and is not walked through.
    makeKeyboardReachable(window, bar);
    return menus;
}

TContextMenus BuildContextMenus(QMainWindow* window, TMainActions& actions, QMenu* shortcuts) {
    TContextMenus menus{};
    menus.popGames = addMenu(window, nullptr, "popGames", "");
    fill(menus.popGames, actions,
         {"aRunGame", "aRunSetup", "-", "aEditProfile", "aRenameProfile", "aSetCover", "-", "aRemoveProfile", "-"});
    menus.popGames->setDefaultAction(actions.Action(QStringLiteral("aRunGame")));
    menus.sendTo = addMenu(window, nullptr, "miSendTo", "Send To");
    // The sub-menus follow the order of Categories() and are still empty here; the window fills
    // them each time before the games menu opens.
    for (const TCategory& category : Categories()) {
        QMenu* menu = addMenu(window, nullptr, category.SendToMenu(), category.Name());
        menus.sendTo->addMenu(menu);
        menus.sendToCategories.append(menu);
    }
    addSubMenu(menus.popGames, menus.sendTo, actions.Action(QStringLiteral("aSendTo")));
    menus.popGames->addSeparator();
    // This is the very menu that hangs in Profile, so its entry already follows "aShortCutAllowed"
    // and needs no second addSubMenu.
    menus.popGames->addMenu(shortcuts);
    fill(menus.popGames, actions, {"-", "aExploreGameFolder", "-", "aMarkAsFav"});

    menus.popTreeview = addMenu(window, nullptr, "popTreeview", "");
    // These entries are not in the action table, so no enabling rule reaches them. The popup menu
    // owns them, and they are handed back for the window to connect.
    const auto treeItem = [&](const char* name, const char* caption) {
        QAction* item = menus.popTreeview->addAction(QString::fromUtf8(caption));
        item->setObjectName(QString::fromLatin1(name));
        return item;
    };
    menus.expandAll = treeItem("miExpandAllTypes", "Expand All");
    menus.collapseAll = treeItem("miColapseAllDateTypes", "Collapse All");
    menus.popTreeview->addSeparator();
    menus.refreshTree = treeItem("miRefreshTree", "Refresh");
    menus.removeSearch = treeItem("miRemoveSearch", "Remove Saved Search");

    menus.popFilter = addMenu(window, nullptr, "popFilter", "");
    fill(menus.popFilter, actions, {"aSelectFilterInList", "-", "aNewFilter", "aRemoveFilter"});
    return menus;
}
