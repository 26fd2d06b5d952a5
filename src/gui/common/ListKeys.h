#pragma once

#include <QList>
#include <QObject>

class QAction;

// Gives the keys of a list's context menu to that menu's commands while the list has the focus,
// before the main menu and the window's other keys see them. A key whose command is disabled
// goes no further: `disabledKey` tells which command it was, so the window can say why.
class TListKeys : public QObject {
    Q_OBJECT
public:
    TListKeys(QList<QAction*> actions, QObject* parent);
    // Watch this widget (a list view, or its viewport).
    void Watch(QObject* widget);

signals:
    void disabledKey(QAction* action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* actionFor(QEvent* event) const;
    QList<QAction*> m_actions;
};
