#pragma once

#include <QString>
#include <QStringList>

// Sub-menus of the applications menu. Freedesktop menus are built from menu files and launchers'
// categories, not from sub-folders of the applications folder, so a folder the user names gets
// a category of its own, a menu file in "applications-merged" that nests sub-menus down to it and
// takes that category in, and a ".directory" file per level that gives the sub-menu its name.

// The category of the launchers in the menu folder `folders` (outermost first): "X-Vortan-…;".
QString MenuFolderCategories(const QStringList& folders);

// Writes the menu file and the ".directory" files of `folders`, then tidies away those of folders
// that no longer hold a launcher. Throws EFileError when a file cannot be written.
void RegisterMenuFolder(const QStringList& folders);
