/*
 * Makes plain Enter, Esc, Up and Down act on the search box: event() claims them ahead of the
 * window's shortcuts and keyPressEvent() carries them out, both asking ownKey() so that the keys
 * claimed and the keys handled stay the same.
 */
#include "gui/library/GameSearchBox.h"

#include <QKeyEvent>

namespace {

// The keys the box keeps from the window's shortcuts (Enter runs a game there).
bool ownKey(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Down:
    case Qt::Key_Up:
        // The keypad's Enter arrives with KeypadModifier, so that one passes too; Ctrl+Enter or
        // Shift+Down fails here and is treated as in a plain line edit.
        return key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
    default:
        return false;
    }
}

} // namespace

TGameSearchBox::TGameSearchBox(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("edSearch"));
    setPlaceholderText(QStringLiteral("Search (Ctrl+F): name, genre, developer, publisher, year, notes"));
    setToolTip(QStringLiteral("Shows the games that hold every word typed, in any letter case and with or without "
                              "accents. Esc empties it."));
    setClearButtonEnabled(true);
}

bool TGameSearchBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && ownKey(static_cast<QKeyEvent*>(event))) {
        // Accepting a ShortcutOverride makes Qt send the key on as an ordinary key press instead
        // of firing the shortcut, which is how it reaches keyPressEvent().
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void TGameSearchBox::keyPressEvent(QKeyEvent* event) {
    if (!ownKey(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Escape)
        clear();
    else
        emit toList();
    event->accept();
}
