#pragma once

#include <QIcon>

// The program's own pictures, drawn rather than shipped as image files.
namespace Icons {
QIcon Application();
// The program's icon drawn at any size, for the desktop's icon theme.
QPixmap ApplicationPicture(int size);
// The picture of a profile's icon file at 32 pixels: the program's own when it names none; null
// when the file cannot be read as a picture.
QPixmap ProfilePicture(const QString& iconFile);
QIcon Favorite();
} // namespace Icons
