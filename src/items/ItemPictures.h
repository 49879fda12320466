#pragma once
// The picture folders of items and the rules of the picture gallery without its window: which
// files are pictures, the folder an item code names, the name a new picture takes, the web-image
// mark on the item, and where each thumbnail stands.

#include "platform/types/DateTime.h"

#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

namespace qb {

// A name taken from outside (an item code) that can stand as one folder of a path: not empty,
// not "." or "..", and no separator or NUL character in it.
bool IsSafeFolderName(const QString& name);

// The picture folder of an item under the images folder, or its web-image folder
// (images folder + "/WebImage/" + code); empty when the images folder is not set ("" or "0")
// or the code is no safe folder name.
QString ItemPictureFolder(const QString& imagesPath, const QString& itemCode, bool webImage);

// The item code of a web-image folder: the last part when the part before it is exactly
// "WebImage"; empty otherwise and when that part is no safe folder name.
QString WebImageItemCode(const QString& dir);

// "bmp", "jpg", "jpeg" and "jpe", in any letter case.
bool IsPictureFileName(const QString& name);
// The pictures of the folder in the order the file system lists them; none for a missing folder.
QStringList ListPictureFiles(const QString& dir);

// Copies the file into the folder under "dd-MM-yyyy HHmmss" of the moment and the file's own
// extension, never replacing a picture: a name already taken gets "_2", "_3" and so on before
// its extension. Returns the new name; raises 75 when the file cannot be copied.
QString AddPictureFile(const QString& dir, const QString& sourceFile, const DateTime& now);

// Appends the name and moves it in front of each preceding name that is greater by character
// codes; gives its position.
int InsertPictureName(QStringList& names, const QString& name);

// Marks the item's web image as uploaded anew ("U", with the file name) or removed ("D", no
// name), with the synchronisation fields, and saves it. An empty code changes nothing.
void RecordWebImageChange(const QString& itemCode, bool added, const QString& fileName);

// Thumbnails: 125 by 150 pixels, 155 apart across and 180 down, from (30, 30).
inline constexpr int ThumbnailWidth = 125;
inline constexpr int ThumbnailHeight = 150;
int GalleryColumns(int areaWidth);
QPoint ThumbnailPosition(int position, int columns);
int ThumbnailAreaHeight(int pictureCount, int columns);
// Where a picture of the size is drawn in the thumbnail: fitted to a 115-pixel square at (5, 5),
// its proportions kept, centred.
QRectF ThumbnailPictureRect(const QSize& picture);

} // namespace qb
