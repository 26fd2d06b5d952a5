/*
 * Routes a watched widget's keys to the commands that own them. Each key is claimed at
 * ShortcutOverride, and the key press that follows triggers the matching action or reports it as
 * disabled. Other events go on to QObject.
 */
#include "gui/common/ListKeys.h"

#include <QAction>
#include <QKeyEvent>

TListKeys::TListKeys(QList<QAction*> actions, QObject* parent) : QObject(parent), m_actions(std::move(actions)) {}

void TListKeys::Watch(QObject* widget) { widget->installEventFilter(this); }

QAction* TListKeys::actionFor(QEvent* event) const {
    // The cast needs a key event, so callers check the event's type first.
    const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
    for (QAction* action : m_actions)
        if (action->shortcuts().contains(key))
            return action;
    return nullptr;
}

bool TListKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && actionFor(event)) {
        event->accept(); // the key comes here as a key press, not to the window's shortcuts
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        if (QAction* action = actionFor(event)) {
            if (action->isEnabled())
                action->trigger();
            else
                emit disabledKey(action);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
