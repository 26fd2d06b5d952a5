#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QWidget;

// When an action of the main window may be used.
enum class TEnableRule {
    Always,
    Single,   // exactly one game selected, game list shown
    Multi,    // at least one game selected, game list shown
    RunSetup, // single, and the game has a setup program
    GameListShown,
    ValueListShown,
    ValueSelected, // value list shown and a value selected
    Never,         // no command of its own behind it
};

// What the enabling rules look at.
struct TSelectionState {
    bool gameListShown = false;
    int selectedGames = 0;
    bool selectedGameHasSetup = false;
    bool valueListShown = false;
    bool valueSelected = false;
};

bool RuleHolds(TEnableRule rule, const TSelectionState& state);

// Every command of the main window, made from one table: caption, hint, keys and enabling rule.
// Menus, toolbar and context menus show these same objects. An action whose command has not been
// bound stays disabled.
class TMainActions : public QObject {
    Q_OBJECT
public:
    explicit TMainActions(QWidget* window);

    QAction* Action(const QString& name) const;
    const QList<QAction*>& All() const { return m_ordered; }

    // Makes the action carry out `command` when triggered, each run guarded by the error box.
    void Bind(const QString& name, std::function<void()> command);
    // An action that has no command of its own (it opens a menu) but is usable by its rule.
    void MarkUsable(const QString& name);

    // Sets every action's enabled state from its rule.
    void Update(const TSelectionState& state);

private:
    QHash<QString, QAction*> m_actions;
    QHash<QAction*, TEnableRule> m_rules;
    QList<QAction*> m_ordered;
};
