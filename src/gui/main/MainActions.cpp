/*
 * Holds the table of the main window's commands and turns each row into a QAction when
 * TMainActions is constructed. Each action starts disabled; Bind() or MarkUsable() enters its rule
 * in m_rules, and Update() then enables it whenever that rule holds for the current selection. An
 * action that was never bound or marked therefore stays grey, whatever its row says. Names tie it
 * all together: the table, the object names and the lookups use the same strings.
 */
#include "gui/main/MainActions.h"

#include "gui/common/ErrorBox.h"
#include "gui/common/Icons.h"
#include "gui/common/WidgetTools.h"

#include <QAction>
#include <QWidget>

namespace {

struct TActionSpec {
    // Becomes the action's object name and its key in Action(), Bind() and MarkUsable(), so it has
    // to be unique in the table and plain Latin-1.
    const char* name;
    const char* caption;
    // May be empty: the tooltip then shows the caption, while the status tip stays empty.
    const char* hint;
    const char* keys; // "Enter" stands for both Return keys, "|" between keys that do the same
    // Has no effect until the action is bound or marked usable.
    TEnableRule rule;
    bool checkable;
    const char* icon; // the desktop icon theme's names for it, "|" between names tried in turn
};

// Qt treats a key as ambiguous when two enabled actions share it. Enter and Del each appear twice,
// once for a game command and once for a filter value; the rules of the first ask for the game
// list to be shown, those of the second for the value list. A new row that uses a key again needs
// rules that keep the two apart in the same way.
const TActionSpec kActions[] = {
    {"aCreateProfileWiz", "Add with Wizard", "Add a profile using the Profile Wizard", "Ctrl+N", TEnableRule::Always,
     false, "document-new"},
    {"aAddProfileExpress", "Add with Editor", "Add a profile using the Profile Editor", "F3", TEnableRule::Always,
     false, "list-add"},
    {"aAddGameFolder", "Add Game Folder...", "Add a game from its folder: the editor opens filled in", "Ctrl+Shift+N",
     TEnableRule::Always, false, "folder-open"},
    {"aAddGameArchive", "Add Game from Archive or Image...",
     "Add a game from a ZIP or another archive, or from a CD or floppy image: the editor opens filled in",
     "Ctrl+Shift+O", TEnableRule::Always, false, "package-x-generic"},
    {"aAddGamesFromFolder", "Add Games from Folder...",
     "Add every game of a collection: a folder holding one folder per game", "", TEnableRule::Always, false,
     "folder-new"},
    {"aAddUseTemplate", "Add/Use Template", "Add a template or use one to create a new profile", "F4",
     TEnableRule::Always, false, "text-x-generic-template|document-properties"},
    {"aRunDBWithDefConfig", "Run DOSBox with Default Config", "Run DOSBox with Vortan's default configuration", "",
     TEnableRule::Always, false, "utilities-terminal"},
    {"aEditDBConf", "Edit dosbox.conf", "Edit DOSBox.conf", "", TEnableRule::Always, false, "accessories-text-editor"},
    {"aRunDOSBox", "Run DOSBox", "Run DOSBox using dosbox.conf", "", TEnableRule::Always, false, "utilities-terminal"},
    {"aImportProfile", "Import Profile...", "Import a Profile", "", TEnableRule::Always, false, "document-open"},
    {"aExportProfile", "Export Profile...", "Export a Profile", "", TEnableRule::Always, false, "document-save-as"},
    {"aImportLangFile", "Import language file..", "Import a Language file", "", TEnableRule::Never, false, ""},
    {"aConfigOptions", "Change Dynamic Options...", "Configure Default Options", "", TEnableRule::Always, false,
     "preferences-other"},
    {"aExit", "Exit", "Close Vortan", "", TEnableRule::Always, false, "application-exit"},
    {"aOpenManual", "Manual", "Open the manual", "", TEnableRule::Always, false, "help-contents|help-browser"},
    {"aSendEmail", "Send me a mail", "Send me a mail", "", TEnableRule::Always, false, "mail-send|mail-message-new"},
    {"aVisitForum", "Visit Forum", "Visit the Vortan forum", "", TEnableRule::Always, false,
     "applications-internet|web-browser"},
    {"aAbout", "About...", "About Vortan....", "", TEnableRule::Always, false, "help-about"},
    {"aViewStyleList", "Details", "Switch to Detailed view", "", TEnableRule::Always, true, "view-list-details"},
    {"aViewStyleIcons", "Icons", "Switch to Iconic view", "", TEnableRule::Always, true, "view-list-icons"},
    {"aShowExtraInfo", "Show Extra Info", "Show Extra info for profiles", "", TEnableRule::Always, true, ""},
    {"aShowFilterTree", "Show Filter Tree", "Show or hide the Filter Tree", "", TEnableRule::Always, true, ""},
    {"aShowThumbs", "Show Thumbnails", "Show or hide the Thumbnailbar", "", TEnableRule::Always, true, ""},
    {"aFind", "Find", "Search the games as you type", "Ctrl+F", TEnableRule::Always, false, "system-search|edit-find"},
    {"aSaveSearch", "Save as Filter", "Keep the search as a filter of the tree, under Searches", "",
     TEnableRule::Always, false, "bookmark-new"},
    {"aManageIcons", "Manage Icons", "Manage your Icons", "", TEnableRule::Always, false, "image-x-generic"},
    {"aManageFilters", "Manage Filters", "Manage your filters. ", "", TEnableRule::Always, false, ""},
    {"aRunLog", "View play log", "Show the run log", "", TEnableRule::Always, false, "document-open-recent"},
    {"aExportGameList", "Export Game List", "Create a text file with all your games", "", TEnableRule::Always, false,
     "x-office-document|document-save"},
    {"aRunGame", "Run Game", "Run selected game", "Enter", TEnableRule::Single, false, "media-playback-start"},
    {"aRunSetup", "Run Setup", "Run the setup of a selected game (if available)", "Shift+Enter", TEnableRule::RunSetup,
     false, "system-run"},
    {"aEditProfile", "Edit Profile", "Edit a selected profile.", "Ctrl+Enter", TEnableRule::Single, false,
     "document-edit|document-properties"},
    {"aRenameProfile", "Rename Profile", "Rename a selected profile", "F2", TEnableRule::Single, false, ""},
    {"aSetCover", "Set Cover...", "Choose the picture the grid of games shows for the selected game", "",
     TEnableRule::Single, false, "insert-image|image-x-generic"},
    {"aRemoveProfile", "Remove Profile", "Remove a selected profile", "Del", TEnableRule::Multi, false, "edit-delete"},
    {"aCreateQuickShortCut", "Create quick shortcut", "Create shortcut on the desktop", "", TEnableRule::Multi, false,
     "user-desktop"},
    {"aCreateShortCut", "Create Shortcut...", "Open the shortcut screen", "", TEnableRule::Single, false,
     "insert-link|emblem-symbolic-link"},
    {"aExploreGameFolder", "Goto game folder", "Opens the game's folder in the file manager", "Ctrl+E",
     TEnableRule::Single, false, "folder-open"},
    {"aMarkAsFav", "Mark as Favorite", "Mark or unmark the selected profile as a favorite", "Ctrl+M",
     TEnableRule::Multi, false, "emblem-favorite|starred"},
    {"aSelectFilterInList", "Open", "", "Enter", TEnableRule::ValueSelected, false, ""},
    {"aNewFilter", "New Filter", "Create a new filter", "Ins", TEnableRule::ValueListShown, false, "list-add"},
    {"aRemoveFilter", "Remove Filter", "Remove selected filter", "Del", TEnableRule::ValueSelected, false,
     "list-remove"},
    {"aViewStyle", "View Style", "Change view style", "", TEnableRule::GameListShown, false, "view-list-icons"},
    {"aSendTo", "Send To", "", "", TEnableRule::Multi, false, ""},
    {"aShortCutAllowed", "Shortcuts", "", "", TEnableRule::Multi, false, ""},
    // Menu entries of the main window that are not in the action list of their own.
    {"miConfigureDefaults", "Preferences...",
     "The program's preferences and the DOSBox settings new profiles start with", "Ctrl+,|F5", TEnableRule::Always,
     false, "preferences-system"},
    {"miCreateLangFile", "CreateLangFile", "", "", TEnableRule::Always, false, ""},
    {"miVisitForum", "Visit Vortan Forum", "Visit the Vortan forum", "", TEnableRule::Always, false,
     "applications-internet|web-browser"},
};

} // namespace

// Decides from the state alone, with no look at the widgets. With the game list shown and three
// games selected, Multi holds but Single does not, so Remove Profile is offered and Rename Profile
// is not. With the game list hidden, a selection left in it counts for nothing.
bool RuleHolds(TEnableRule rule, const TSelectionState& state) {
    switch (rule) {
    case TEnableRule::Always:
        return true;
    case TEnableRule::Single:
        return state.gameListShown && state.selectedGames == 1;
    case TEnableRule::Multi:
        return state.gameListShown && state.selectedGames >= 1;
    case TEnableRule::RunSetup:
        // Builds on Single, so the setup flag counts only when exactly one game is selected in a
        // visible list.
        return RuleHolds(TEnableRule::Single, state) && state.selectedGameHasSetup;
    case TEnableRule::GameListShown:
        return state.gameListShown;
    case TEnableRule::ValueListShown:
        return state.valueListShown;
    case TEnableRule::ValueSelected:
        return state.valueListShown && state.valueSelected;
    case TEnableRule::Never:
        return false;
    }
    // Reached only by a value outside the enumeration. The switch has no default case, which lets
    // compilers warn when a new rule is added but not handled.
    return false;
}

// The actions get the window as parent, not this object, so the window deletes them. They are made
// in the table's order.
TMainActions::TMainActions(QWidget* window) : QObject(window) {
    for (const TActionSpec& spec : kActions) {
        auto* action = new QAction(QString::fromUtf8(spec.caption), window);
        const QString name = QString::fromLatin1(spec.name);
        action->setObjectName(name);
        const QString hint = QString::fromUtf8(spec.hint);
        // Without this choice an empty hint would leave the tooltip to Qt's own default text.
        action->setToolTip(hint.isEmpty() ? action->text() : hint);
        action->setStatusTip(hint);
        action->setShortcuts(KeysOf(spec.keys));
        action->setCheckable(spec.checkable);
        action->setIcon(Icons::FromTheme(spec.icon));
        // Nothing can be triggered, by menu or by key, before the first Update() after binding.
        action->setEnabled(false);
        // Adding the action to the window makes its shortcut work there even if no menu or toolbar
        // shows it.
        window->addAction(action);
        m_actions.insert(name, action);
        m_ordered.append(action);
    }
}

// The name must be one from the table. The assertion reports a misspelt one in debug builds only;
// with assertions compiled out the result is null.
QAction* TMainActions::Action(const QString& name) const {
    QAction* action = m_actions.value(name);
    Q_ASSERT_X(action, "TMainActions::Action", qPrintable(name));
    return action;
}

// Connects the command and then marks the action usable. The action is not enabled here: that
// waits for the next Update().
void TMainActions::Bind(const QString& name, std::function<void()> command) {
    QAction* action = Action(name);
    ConnectGuarded(action, &QAction::triggered, this, std::move(command));
    MarkUsable(name);
}

// Bind() ends here; called directly, it serves an action that needs enabling but has no command
// bound through this class. The rule is copied from the action's row, so marking the same name
// again changes nothing.
void TMainActions::MarkUsable(const QString& name) {
    const TActionSpec* spec = std::find_if(std::begin(kActions), std::end(kActions),
                                           [&](const TActionSpec& s) { return name == QLatin1String(s.name); });
    Q_ASSERT_X(spec != std::end(kActions), "TMainActions::MarkUsable", qPrintable(name));
    m_rules.insert(Action(name), spec->rule);
}

// Has to run after each change of the state and after late binding, as nothing here watches for
// either. Both conditions are needed: an unbound action stays disabled even under Always, and a
// bound one under Never does too. With one selected game that has no setup, and the game list
// shown, a bound Run Game is enabled and Run Setup is not.
void TMainActions::Update(const TSelectionState& state) {
    for (QAction* action : std::as_const(m_ordered))
        action->setEnabled(m_rules.contains(action) && RuleHolds(m_rules.value(action), state));
}
