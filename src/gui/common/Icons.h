#pragma once

#include <QIcon>

// The program's own pictures, drawn rather than shipped as image files.
namespace Icons {
QIcon Application();
QIcon Favorite();
} // namespace Icons
