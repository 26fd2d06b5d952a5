#pragma once

#include <QColor>
#include <QIcon>

class QImage;
class QPainter;

// The program's own pictures, drawn rather than shipped as image files.
namespace Icons {
QIcon Application();
// The program's icon drawn at any size, for the desktop's icon theme.
QPixmap ApplicationPicture(int size);
// The picture of a profile's icon file at 32 pixels: the program's own when it names none; null
// when the file cannot be read as a picture.
QPixmap ProfilePicture(const QString& iconFile);
QIcon Favorite();
// The icon of the desktop's icon theme by the first of the freedesktop names ("a|b") it has; null
// when it has none of them.
QIcon FromTheme(const char* names);
// Makes the desktop's icon theme the program's, with an installed theme behind it for the names the
// desktop's lacks, or in its place when the desktop names none.
void UseDesktopIconTheme();
// The tile of a game that has no picture: its initials on a colour of its own, derived from its name
// so it stays the same, dark enough for white letters on light and dark desktops alike.
QColor GameTileColor(const QString& name);
QString GameInitials(const QString& name);
// The tile with the game's initials, or with its icon (enlarged by whole steps, so it stays sharp).
void PaintGameTile(QPainter& painter, const QRectF& tile, const QString& name, const QImage& icon = QImage());
// The game's tile as an icon for lists, sharp on screens of any pixel ratio.
QIcon GameTile(const QString& name);
} // namespace Icons
