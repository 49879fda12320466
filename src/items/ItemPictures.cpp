/*
 * Works on item pictures kept as plain files, one folder to an item code, and places their
 * thumbnails by arithmetic alone. A folder path is built from the images path and the code, its
 * pictures are listed by name, and an added file is copied in under a time stamp for the caller to
 * put into that sorted list. The mark on the item's database row is a separate step: copying a
 * file does not set it, so RecordWebImageChange has to be called as well.
 */
#include "items/ItemPictures.h"

#include "core/clsParameters.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The steps leave 30 pixels between neighbours, across (155 - 125) and down (180 - 150), the same
// as the margin at the edge.
constexpr int ColumnStep = 155;
constexpr int RowStep = 180;
constexpr int Margin = 30;
constexpr double FitSide = 115.0;
constexpr double FitInset = 5.0;

// The folder's parts as the gallery reads them; a path given with backslashes splits the same.
QStringList pathParts(const QString& dir) { return QString(dir).replace(u'\\', u'/').split(u'/'); }

} // namespace

bool IsSafeFolderName(const QString& name)
{
    return !name.isEmpty() && name != u"."_s && name != u".."_s && !name.contains(u'/') && !name.contains(u'\\') &&
           !name.contains(QChar(0));
}

QString ItemPictureFolder(const QString& imagesPath, const QString& itemCode, bool webImage)
{
    if (imagesPath.isEmpty() || imagesPath == u"0"_s || !IsSafeFolderName(itemCode))
        return QString();
    QString base = imagesPath;
    // Trailing slashes go first, so "D:/Pics//" and "D:/Pics" both give "D:/Pics/A1" for the code
    // A1.
    while (base.size() > 1 && base.endsWith(u'/'))
        base.chop(1);
    return base + (webImage ? u"/WebImage/"_s : u"/"_s) + itemCode;
}

QString WebImageItemCode(const QString& dir)
{
    // "D:\Pics\WebImage\A1" splits into D:, Pics, WebImage and A1, which gives A1. A slash at the
    // end adds an empty last part, so WebImage is no longer next to last and the answer is empty.
    const QStringList parts = pathParts(dir);
    if (parts.size() < 2 || parts.at(parts.size() - 2) != u"WebImage"_s)
        return QString();
    const QString& code = parts.last();
    return IsSafeFolderName(code) ? code : QString();
}

bool IsPictureFileName(const QString& name)
{
    const QString ext = QFileInfo(name).suffix().toLower();
    return ext == u"bmp"_s || ext == u"jpg"_s || ext == u"jpeg"_s || ext == u"jpe"_s;
}

QStringList ListPictureFiles(const QString& dir)
{
    // By name, in character codes as an added picture is put among them: the file system's own
    // order differs from one kind of disk to another.
    QStringList pictures;
    for (const QString& name : QDir(dir).entryList(QDir::Files, QDir::Name))
        if (IsPictureFileName(name))
            pictures << name;
    return pictures;
}

QString AddPictureFile(const QString& dir, const QString& sourceFile, const DateTime& now)
{
    const QString stem = vbFormat(Variant(now), u"dd-MM-YYYY HHmmss"_s);
    const QString extension = QFileInfo(sourceFile).suffix();
    const QString dot = extension.isEmpty() ? QString() : u"."_s;
    // The copy itself refuses a name that exists, so a picture added meanwhile is never replaced.
    for (int n = 1;; ++n) {
        const QString name = stem + (n == 1 ? QString() : u"_"_s + QString::number(n)) + dot + extension;
        const QString target = dir + u'/' + name;
        if (QFileInfo::exists(target))
            continue;
        if (QFile::copy(sourceFile, target))
            return name;
        // A failed copy with the target now present means that the name was taken after the test
        // above, so the next number is tried. With no target the copy itself failed, and trying on
        // would loop without end.
        if (!QFileInfo::exists(target))
            throw Error(75, u"Path/File access error"_s, target);
    }
}

int InsertPictureName(QStringList& names, const QString& name)
{
    // Moved in front of each preceding name that is greater by character codes.
    int position = int(names.size());
    // Counts on a list already in order, as it stops at the first name that is not greater. Adding
    // b.jpg to a.jpg, c.jpg passes c.jpg and gives position 1; an equal name stays in front of the
    // new one.
    while (position > 0 && names.at(position - 1).compare(name) > 0)
        --position;
    names.insert(position, name);
    return position;
}

void RecordWebImageChange(const QString& itemCode, bool added, const QString& fileName)
{
    if (itemCode.isEmpty())
        return;
    clsItem item;
    item.LoadFromId(itemCode);
    item.setWebImageUpdate(added ? u"U"_s : u"D"_s);
    item.setWebImageFileName(added ? fileName : QString());
    if (const std::shared_ptr<clsParameters>& p = Parameters()) {
        // A slave flags the row for its master and stamps it, a master only stamps it, and a
        // company without synchronisation leaves both fields as loaded.
        if (p->SyncSlave()) {
            item.setToSyncMaster(true);
            item.setChangeTimeStamp(clock::now());
        } else if (p->SyncMaster()) {
            item.setChangeTimeStamp(clock::now());
        }
    }
    item.Save(item.Code());
}

// A width of 480 gives 3 columns. The floor of 1 also keeps the divisions by the column count
// below from dividing by zero.
int GalleryColumns(int areaWidth) { return std::max(1, areaWidth / ColumnStep); }

QPoint ThumbnailPosition(int position, int columns)
{
    // Positions count from 0: position 4 in 3 columns is column 1 of row 1, at (185, 210).
    return {(position % columns) * ColumnStep + Margin, (position / columns) * RowStep + Margin};
}

int ThumbnailAreaHeight(int pictureCount, int columns)
{
    if (pictureCount <= 0)
        return 0;
    // One less than the count, so that a full last row adds no empty one: 3 pictures in 3 columns
    // need 210, and 7 need 2 * 180 + 210 = 570.
    return ((pictureCount - 1) / columns) * RowStep + 210;
}

QRectF ThumbnailPictureRect(const QSize& picture)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return {};
    const double w = picture.width();
    const double h = picture.height();
    // The longer side takes the full 115 and the other shrinks with it: 400 by 200 is drawn 115 by
    // 57.5, from (5, 33.75). A square picture takes the second case and fills the whole 115, and a
    // small picture is enlarged.
    if (w > h) {
        const double drawn = FitSide * h / w;
        return {FitInset, (FitSide - drawn) / 2 + FitInset, FitSide, drawn};
    }
    const double drawn = FitSide * w / h;
    return {(FitSide - drawn) / 2 + FitInset, FitInset, drawn, FitSide};
}

} // namespace qb
