/*
 * Checks how picture folders, picture file names and the thumbnail grid are worked out, and how a
 * web picture change is marked on the item row. The folder, naming and layout tests need no
 * database and work on plain strings, sizes and scratch folders. Only the last test opens the
 * company database, through a fixture of its own.
 */
#include "items/ItemPictures.h"

#include "ItemsDatabase.h"
#include "items/clsItem.h"
#include "platform/types/Error.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QImage>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Returns the path so that a call can stand where the path is needed. The file is closed when f
// goes out of scope, so its content is on hand for the next reader.
QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// A file that cannot be opened reads as empty, so comparing it with the expected text fails
// instead of crashing.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ItemPicturesTest, OnlyACodeThatIsOneFolderNameGivesAFolder)
{
    struct Case {
        QString code;
        bool safe;
    };
    // A name such as ...x passes because only the exact names . and .. are refused, along with an
    // empty code and one holding a slash, a backslash or a zero character.
    const Case cases[] = {{u"ITEM01"_s, true}, {u"A B-1.2"_s, true}, {u"...x"_s, true}, {QString(), false},
                          {u"."_s, false},     {u".."_s, false},     {u"../etc"_s, false}, {u"a/b"_s, false},
                          {u"a\\b"_s, false},  {u"a"_s + QChar(0), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        EXPECT_EQ(IsSafeFolderName(c.code), c.safe);
        EXPECT_EQ(ItemPictureFolder(u"/img"_s, c.code, true).isEmpty(), !c.safe);
    }
    // A slash at the end of the images path is not doubled.
    EXPECT_EQ(ItemPictureFolder(u"/img/"_s, u"ITEM01"_s, false), u"/img/ITEM01"_s);
    EXPECT_EQ(ItemPictureFolder(u"/img"_s, u"ITEM01"_s, true), u"/img/WebImage/ITEM01"_s);
    // A path of "0" counts as no images folder, just like an empty one.
    EXPECT_EQ(ItemPictureFolder(u"0"_s, u"ITEM01"_s, true), QString());
    EXPECT_EQ(ItemPictureFolder(QString(), u"ITEM01"_s, false), QString());
}

TEST(ItemPicturesTest, AWebImageFolderIsNamedWebImageExactly)
{
    EXPECT_EQ(WebImageItemCode(u"/img/WebImage/ITEM01"_s), u"ITEM01"_s);
    EXPECT_EQ(WebImageItemCode(u"C:\\img\\WebImage\\ITEM01"_s), u"ITEM01"_s);
    EXPECT_EQ(WebImageItemCode(u"/img/webimage/ITEM01"_s), QString());
    EXPECT_EQ(WebImageItemCode(u"/img/ITEM01"_s), QString());
    // The last part must itself pass as a folder name, so neither .. nor nothing at all is taken
    // for an item code.
    EXPECT_EQ(WebImageItemCode(u"/img/WebImage/.."_s), QString());
    EXPECT_EQ(WebImageItemCode(u"/img/WebImage/"_s), QString());
}

TEST(ItemPicturesTest, PicturesAreTheFourExtensionsInAnyCaseListedByName)
{
    const QString dir = test::scratchFolder();
    // Written out of name order: a tmpfs, say, lists the newest first.
    for (const char* name : {"B.JPG", "a.bmp", "c.jpeg", "e.png", "d.Jpe", "f.gif", "jpg", "A.jpg"})
        writeFile(dir + u'/' + QString::fromLatin1(name), "x");
    // In character codes, as an added picture is put among them.
    EXPECT_EQ(ListPictureFiles(dir), (QStringList{u"A.jpg"_s, u"B.JPG"_s, u"a.bmp"_s, u"c.jpeg"_s, u"d.Jpe"_s}));
    EXPECT_EQ(ListPictureFiles(dir + u"/missing"_s), QStringList());
}

TEST(ItemPicturesTest, AddedPicturesAreNamedByTheMomentAndNeverReplaceOne)
{
    const QString dir = test::scratchFolder();
    const QString first = writeFile(test::scratchFolder() + u"/first.jpg"_s, "first");
    const QString second = writeFile(test::scratchFolder() + u"/second.jpg"_s, "second");
    // The same moment with another extension is another file name, so the third picture needs no
    // _2. The extension keeps its case.
    const QString third = writeFile(test::scratchFolder() + u"/third.JPEG"_s, "third");
    const DateTime at = DateTime::fromDate(QDate(2026, 3, 3), QTime(14, 5, 9));

    EXPECT_EQ(AddPictureFile(dir, first, at), u"03-03-2026 140509.jpg"_s);
    EXPECT_EQ(AddPictureFile(dir, second, at), u"03-03-2026 140509_2.jpg"_s);
    EXPECT_EQ(AddPictureFile(dir, third, at), u"03-03-2026 140509.JPEG"_s);
    EXPECT_EQ(readFile(dir + u"/03-03-2026 140509.jpg"_s), "first");
    EXPECT_EQ(readFile(dir + u"/03-03-2026 140509_2.jpg"_s), "second");

    // A missing target folder is not created on the way, and a missing source is an error too.
    EXPECT_THROW(AddPictureFile(dir + u"/missing"_s, first, at), Error);
    EXPECT_THROW(AddPictureFile(dir, dir + u"/gone.jpg"_s, at), Error);
}

TEST(ItemPicturesTest, NamesAreKeptInCharacterCodeOrder)
{
    QStringList names{u"01.jpg"_s, u"B.jpg"_s, u"a.jpg"_s};
    EXPECT_EQ(InsertPictureName(names, u"C.jpg"_s), 2);
    EXPECT_EQ(InsertPictureName(names, u"00.jpg"_s), 0);
    EXPECT_EQ(names, (QStringList{u"00.jpg"_s, u"01.jpg"_s, u"B.jpg"_s, u"C.jpg"_s, u"a.jpg"_s}));
    // A folder listed out of order: the name stops behind the first that is not greater.
    QStringList listed{u"zz.jpg"_s, u"00.jpg"_s};
    // Looking from the front for the first greater name would give 0, before zz.jpg. The expected
    // 2 puts the new name at the end.
    EXPECT_EQ(InsertPictureName(listed, u"03.jpg"_s), 2);
}

TEST(ItemPicturesTest, ThumbnailsStandInRowsAndPicturesKeepTheirProportions)
{
    // Columns are 155 apart, so five take 775 of the 800. A width of 100 has no room for one, yet
    // the count never drops below 1.
    EXPECT_EQ(GalleryColumns(800), 5);
    EXPECT_EQ(GalleryColumns(100), 1);
    // Eleven pictures in five columns need three rows of 180, and 30 more makes 570. Without
    // pictures there is no margin either.
    EXPECT_EQ(ThumbnailAreaHeight(11, 5), 570);
    EXPECT_EQ(ThumbnailAreaHeight(0, 5), 0);
    EXPECT_EQ(ThumbnailPosition(0, 5), QPoint(30, 30));
    // Index 6 is the second column of the second row: 30 + 155 across and 30 + 180 down.
    EXPECT_EQ(ThumbnailPosition(6, 5), QPoint(185, 210));
    // The longer side is scaled to 115 and the other is centred: 200 by 100 becomes 115 by 57.5,
    // and the top is 5 + (115 - 57.5) / 2 = 33.75. A picture smaller than the frame is enlarged,
    // as the 50 by 50 one shows.
    EXPECT_EQ(ThumbnailPictureRect(QSize(200, 100)), QRectF(5, 33.75, 115, 57.5));
    EXPECT_EQ(ThumbnailPictureRect(QSize(100, 200)), QRectF(33.75, 5, 57.5, 115));
    EXPECT_EQ(ThumbnailPictureRect(QSize(50, 50)), QRectF(5, 5, 115, 115));
}

class WebImageMarkTest : public test::ItemsDatabase {};

TEST_F(WebImageMarkTest, AddingMarksTheNameAndRemovingClearsIt)
{
    clsItem item;
    item.Save(u"ITEM01"_s);
    Parameters()->setSyncSlave(true);
    RecordWebImageChange(u"ITEM01"_s, true, u"03-03-2026 140509.jpg"_s);
    EXPECT_EQ(rows(u"SELECT WebImageUpdate, WebImageFileName, ToSyncMaster FROM Item"_s),
              QStringList{u"U:03-03-2026 140509.jpg:True"_s});
    Parameters()->setSyncSlave(false);
    RecordWebImageChange(u"ITEM01"_s, false, QString());
    // The text ends after the colon because the file name is now empty text. A Null would show as
    // <null>.
    EXPECT_EQ(rows(u"SELECT WebImageUpdate, WebImageFileName FROM Item"_s), QStringList{u"D:"_s});
}

} // namespace
} // namespace qb
