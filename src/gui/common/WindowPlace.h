#pragma once

#include <QList>
#include <QRect>

class QWidget;

// Where a window whose inside (without the frame a window manager adds) should be at `client`
// goes: onto the primary (first) of the screens' available areas when it would show no part of
// its top on any of them, and never so high that a title bar of `titleHeight` would leave its
// screen.
QRect PlaceOnScreens(const QRect& client, const QList<QRect>& available, int titleHeight);

// Gives the window the stored place of its inside, moved onto a screen as PlaceOnScreens does.
// The inside is what every window manager keeps as asked; a frame's position would move by the
// frame's height each time wherever the frame is not yet known.
void PlaceWindowInside(QWidget* window, const QRect& stored);
