#pragma once
// The pictures of the windows' image lists, by key: the main window's toolbar buttons, the common
// list's "Search", "Right", "Left" and "Logo", and the lists of later windows. Each key names a
// freedesktop icon of the program's icon theme (Breeze) and a picture of the style that stands in
// when the theme is not installed, so a button is never blank. "Logo" is the program's own icon.

#include <QIcon>
#include <QString>
#include <QStringList>

namespace qb {

// The picture of a key; a key the table does not know gives a null icon.
QIcon Picture(const QString& key);
// Every key of the table, in table order.
QStringList PictureKeys();

// The program's own icon, drawn for it and kept in the program.
QIcon ProgramIcon();

// Where the icon theme is looked for and its name; set before the first picture is made. The
// default is the system's icon folders and "breeze", set again when the globals are reset.
void SetPictureTheme(const QStringList& searchPaths, const QString& themeName);

} // namespace qb
