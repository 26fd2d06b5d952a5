#pragma once

#include <QIcon>

// The program's own pictures, drawn rather than shipped as image files.
namespace Icons {
QIcon Application();
// The program's icon drawn at any size, for the desktop's icon theme.
QPixmap ApplicationPicture(int size);
QIcon Favorite();
} // namespace Icons
