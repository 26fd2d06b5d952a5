/*
 * Restores a window's stored place so that its title bar can still be reached. PlaceWindowInside
 * gathers the screens' available areas, the primary's first, because PlaceOnScreens falls back to
 * the first of the list; the calculation itself needs no window.
 */
#include "gui/common/WindowPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

QRect PlaceOnScreens(const QRect& client, const QList<QRect>& available, int titleHeight) {
    if (available.isEmpty())
        return client;
    QRect placed = client;
    // The title bar and the first 30 pixels of the inside: a client top of 200 and a title of 25
    // give a strip from 175, 55 high.
    const QRect top(client.left(), client.top() - titleHeight, client.width(), titleHeight + 30);
    const auto shows = [&top](const QRect& area) {
        const QRect common = area.intersected(top);
        return common.width() >= 100 && common.height() >= 30;
    };
    const auto home = std::find_if(available.begin(), available.end(), shows);
    const QRect screen = home == available.end() ? available.first() : *home;
    // On a screen 1920 wide, a window of 800 starts 560 in; one wider than the screen starts at
    // its left edge.
    if (home == available.end())
        placed.moveTopLeft(screen.topLeft() + QPoint(qMax(0, (screen.width() - client.width()) / 2), titleHeight));
    if (placed.top() < screen.top() + titleHeight)
        placed.moveTop(screen.top() + titleHeight);
    return placed;
}

void PlaceWindowInside(QWidget* window, const QRect& stored) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    QList<QRect> available;
    if (primary)
        available.append(primary->availableGeometry());
    for (const QScreen* other : QGuiApplication::screens())
        if (other != primary)
            available.append(other->availableGeometry());
    window->setGeometry(PlaceOnScreens(stored, available, window->style()->pixelMetric(QStyle::PM_TitleBarHeight)));
}
