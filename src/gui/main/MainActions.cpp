#include "gui/main/MainActions.h"

#include "gui/common/ErrorBox.h"
#include "gui/common/WidgetTools.h"

#include <QAction>
#include <QWidget>

namespace {

struct TActionSpec {
    const char* name;
    const char* caption;
    const char* hint;
    const char* keys; // "Enter" stands for both Return keys
    TEnableRule rule;
    bool checkable;
};

const TActionSpec kActions[] = {
    {"aCreateProfileWiz", "Add with Wizard", "Add a profile using the Profile Wizard", "Ctrl+N", TEnableRule::Always,
     false},
    {"aAddProfileExpress", "Add with Editor", "Add a profile using the Profile Editor", "F3", TEnableRule::Always,
     false},
    {"aAddGameFolder", "Add Game Folder...", "Add a game from its folder: the editor opens filled in", "Ctrl+Shift+N",
     TEnableRule::Always, false},
    {"aAddGameArchive", "Add Game from Archive or Image...",
     "Add a game from a ZIP or another archive, or from a CD or floppy image: the editor opens filled in",
     "Ctrl+Shift+O", TEnableRule::Always, false},
    {"aAddGamesFromFolder", "Add Games from Folder...",
     "Add every game of a collection: a folder holding one folder per game", "", TEnableRule::Always, false},
    {"aAddUseTemplate", "Add/Use Template", "Add a template or use one to create a new profile", "F4",
     TEnableRule::Always, false},
    {"aRunDBWithDefConfig", "Run DOSBox with Default Config", "Run DOSBox with Vortan's default configuration", "",
     TEnableRule::Always, false},
    {"aEditDBConf", "Edit dosbox.conf", "Edit DOSBox.conf", "", TEnableRule::Always, false},
    {"aRunDOSBox", "Run DOSBox", "Run DOSBox using dosbox.conf", "", TEnableRule::Always, false},
    {"aImportProfile", "Import Profile...", "Import a Profile", "", TEnableRule::Always, false},
    {"aExportProfile", "Export Profile...", "Export a Profile", "", TEnableRule::Always, false},
    {"aImportLangFile", "Import language file..", "Import a Language file", "", TEnableRule::Never, false},
    {"aConfigOptions", "Change Dynamic Options...", "Configure Default Options", "", TEnableRule::Always, false},
    {"aExit", "Exit", "Close Vortan", "", TEnableRule::Always, false},
    {"aOpenManual", "Manual", "Open the manual", "", TEnableRule::Always, false},
    {"aSendEmail", "Send me a mail", "Send me a mail", "", TEnableRule::Always, false},
    {"aVisitForum", "Visit Forum", "Visit the Vortan forum", "", TEnableRule::Always, false},
    {"aAbout", "About...", "About Vortan....", "", TEnableRule::Always, false},
    {"aViewStyleList", "Details", "Switch to Detailed view", "", TEnableRule::Always, true},
    {"aViewStyleIcons", "Icons", "Switch to Iconic view", "", TEnableRule::Always, true},
    {"aShowExtraInfo", "Show Extra Info", "Show Extra info for profiles", "", TEnableRule::Always, true},
    {"aShowFilterTree", "Show Filter Tree", "Show or hide the Filter Tree", "", TEnableRule::Always, true},
    {"aShowThumbs", "Show Thumbnails", "Show or hide the Thumbnailbar", "", TEnableRule::Always, true},
    {"aFind", "Find", "Search the games as you type", "Ctrl+F", TEnableRule::Always, false},
    {"aSaveSearch", "Save as Filter", "Keep the search as a filter of the tree, under Searches", "",
     TEnableRule::Always, false},
    {"aManageIcons", "Manage Icons", "Manage your Icons", "", TEnableRule::Always, false},
    {"aManageFilters", "Manage Filters", "Manage your filters. ", "", TEnableRule::Always, false},
    {"aRunLog", "View play log", "Show the run log", "", TEnableRule::Always, false},
    {"aExportGameList", "Export Game List", "Create a text file with all your games", "", TEnableRule::Always, false},
    {"aRunGame", "Run Game", "Run selected game", "Enter", TEnableRule::Single, false},
    {"aRunSetup", "Run Setup", "Run the setup of a selected game (if available)", "Shift+Enter", TEnableRule::RunSetup,
     false},
    {"aEditProfile", "Edit Profile", "Edit a selected profile.", "Ctrl+Enter", TEnableRule::Single, false},
    {"aRenameProfile", "Rename Profile", "Rename a selected profile", "F2", TEnableRule::Single, false},
    {"aRemoveProfile", "Remove Profile", "Remove a selected profile", "Del", TEnableRule::Multi, false},
    {"aCreateQuickShortCut", "Create quick shortcut", "Create shortcut on the desktop", "", TEnableRule::Multi, false},
    {"aCreateShortCut", "Create Shortcut...", "Open the shortcut screen", "", TEnableRule::Single, false},
    {"aExploreGameFolder", "Goto game folder", "Opens the game's folder in the file manager", "Ctrl+E",
     TEnableRule::Single, false},
    {"aMarkAsFav", "Mark as Favorite", "Mark or unmark the selected profile as a favorite", "Ctrl+M",
     TEnableRule::Multi, false},
    {"aSelectFilterInList", "Open", "", "Enter", TEnableRule::ValueSelected, false},
    {"aNewFilter", "New Filter", "Create a new filter", "Ins", TEnableRule::ValueListShown, false},
    {"aRemoveFilter", "Remove Filter", "Remove selected filter", "Del", TEnableRule::ValueSelected, false},
    {"aViewStyle", "View Style", "Change view style", "", TEnableRule::GameListShown, false},
    {"aSendTo", "Send To", "", "", TEnableRule::Multi, false},
    {"aShortCutAllowed", "Shortcuts", "", "", TEnableRule::Multi, false},
    // Menu entries of the main window that are not in the action list of their own.
    {"miConfigureDefaults", "Configure Defaults...", "Configure Defaults", "F5", TEnableRule::Always, false},
    {"miCreateLangFile", "CreateLangFile", "", "", TEnableRule::Always, false},
    {"miVisitForum", "Visit Vortan Forum", "Visit the Vortan forum", "", TEnableRule::Always, false},
};

} // namespace

bool RuleHolds(TEnableRule rule, const TSelectionState& state) {
    switch (rule) {
    case TEnableRule::Always:
        return true;
    case TEnableRule::Single:
        return state.gameListShown && state.selectedGames == 1;
    case TEnableRule::Multi:
        return state.gameListShown && state.selectedGames >= 1;
    case TEnableRule::RunSetup:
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
    return false;
}

TMainActions::TMainActions(QWidget* window) : QObject(window) {
    for (const TActionSpec& spec : kActions) {
        auto* action = new QAction(QString::fromUtf8(spec.caption), window);
        const QString name = QString::fromLatin1(spec.name);
        action->setObjectName(name);
        const QString hint = QString::fromUtf8(spec.hint);
        action->setToolTip(hint.isEmpty() ? action->text() : hint);
        action->setStatusTip(hint);
        action->setShortcuts(KeysOf(spec.keys));
        action->setCheckable(spec.checkable);
        action->setEnabled(false);
        window->addAction(action);
        m_actions.insert(name, action);
        m_ordered.append(action);
    }
}

QAction* TMainActions::Action(const QString& name) const {
    QAction* action = m_actions.value(name);
    Q_ASSERT_X(action, "TMainActions::Action", qPrintable(name));
    return action;
}

void TMainActions::Bind(const QString& name, std::function<void()> command) {
    QAction* action = Action(name);
    ConnectGuarded(action, &QAction::triggered, this, std::move(command));
    MarkUsable(name);
}

void TMainActions::MarkUsable(const QString& name) {
    const TActionSpec* spec = std::find_if(std::begin(kActions), std::end(kActions),
                                           [&](const TActionSpec& s) { return name == QLatin1String(s.name); });
    Q_ASSERT_X(spec != std::end(kActions), "TMainActions::MarkUsable", qPrintable(name));
    m_rules.insert(Action(name), spec->rule);
}

void TMainActions::Update(const TSelectionState& state) {
    for (QAction* action : std::as_const(m_ordered))
        action->setEnabled(m_rules.contains(action) && RuleHolds(m_rules.value(action), state));
}
