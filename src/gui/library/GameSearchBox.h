#pragma once

#include <QLineEdit>

// The search box above the game list: the list shows the games it finds as the user types. Esc
// empties it; Enter, Down and Up go on to the list (`toList`), rather than to the window's commands.
class TGameSearchBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TGameSearchBox(QWidget* parent = nullptr);

signals:
    void toList();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
