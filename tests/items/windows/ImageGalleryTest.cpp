#include "items/windows/frmImageGallery.h"

#include "controls/ModalHook.h"
#include "controls/frmImageViewer.h"
#include "core/WorkstationSettings.h"
#include "items/ItemsDatabase.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ImageGalleryTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        ItemsDatabase::SetUp();
        images = test::scratchFolder();
        WriteWorkstationValue(u"ImagesPath"_s, images);
    }

    static QString picture(const QString& path, QSize size = {40, 20})
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }
    // Loads the gallery on the folder and lets the timer paint every thumbnail.
    static void open(frmImageGallery& g, const QString& dir)
    {
        g.Dir = dir;
        g.Form_Load();
        g.Form_Activate();
        while (g.timerPopulate->isActive())
            g.timerPopulate_Timer();
    }
    static void willChoose(const QString& path)
    {
        test::prompts()
            .expect(ui::PromptKind::OpenFile)
            .answer(path);
    }

    QString images;
};

TEST_F(ImageGalleryTest, AnEmptyFolderShowsNothingUntilAPictureIsAdded)
{
    const QString dir = images + u"/ITEM01"_s;
    frmImageGallery g;
    open(g, dir);
    EXPECT_EQ(g.windowTitle(), u"Image Gallery - "_s + dir);
    EXPECT_TRUE(g.Files().isEmpty());
    EXPECT_EQ(g.pictureFileCount->text(), QString());
    EXPECT_FALSE(g.buttonRemove->isEnabled());
    EXPECT_FALSE(g.lblProgress->isVisibleTo(&g));

    QDir().mkpath(dir);
    const QString source = picture(test::scratchFolder() + u"/holiday.jpg"_s);
    willChoose(source);
    g.toolbarTop_ButtonClick(2);
    EXPECT_EQ(g.Files(), QStringList{u"15-03-2024 103000.jpg"_s});
    EXPECT_TRUE(QFileInfo::exists(dir + u"/15-03-2024 103000.jpg"_s));
    EXPECT_EQ(g.pictureFileCount->text(), u"1 Image(s)"_s);
    EXPECT_EQ(g.SelectedIndex(), 0);
    EXPECT_TRUE(g.buttonRemove->isEnabled());
    // Not a web-image folder: no item is touched.
    EXPECT_EQ(count(u"Item"_s), 0);
}

TEST_F(ImageGalleryTest, PicturesAddedInOneSecondKeepTheirOwnFilesAndPlaces)
{
    const QString dir = images + u"/WebImage/ITEM01"_s;
    QDir().mkpath(dir);
    clsItem item;
    item.Save(u"ITEM01"_s);
    picture(dir + u"/zz last.jpg"_s);
    picture(dir + u"/00 first.jpg"_s);
    QFile(dir + u"/notes.txt"_s).open(QIODevice::WriteOnly);

    frmImageGallery g;
    open(g, dir);
    ASSERT_EQ(g.Files().size(), 2);
    EXPECT_EQ(g.pictureFileCount->text(), u"2 Image(s)"_s);
    EXPECT_TRUE(g.pictureWindow->isEnabled());
    const int last = int(g.Files().indexOf(u"zz last.jpg"_s));
    g.pictureThumbnail_MouseDown(last);
    EXPECT_EQ(g.Thumbnail(last)->toolTip(), u"zz last.jpg"_s);

    clock::pin(DateTime::fromDate(QDate(2026, 3, 3), QTime(14, 5, 9)));
    willChoose(picture(test::scratchFolder() + u"/a.jpg"_s));
    g.toolbarTop_ButtonClick(2);
    willChoose(picture(test::scratchFolder() + u"/b.jpg"_s, {20, 40}));
    g.toolbarTop_ButtonClick(2);

    QStringList onDisk = QDir(dir).entryList({u"*.jpg"_s}, QDir::Files, QDir::Name);
    EXPECT_EQ(onDisk, (QStringList{u"00 first.jpg"_s, u"03-03-2026 140509.jpg"_s, u"03-03-2026 140509_2.jpg"_s,
                                   u"zz last.jpg"_s}));
    // Each thumbnail shows its own entry; the newest is the one selected.
    ASSERT_EQ(g.Files().size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g.Thumbnail(i)->toolTip(), g.Files().at(i));
    EXPECT_EQ(g.Files().at(g.SelectedIndex()), u"03-03-2026 140509_2.jpg"_s);
    EXPECT_EQ(g.HighlightedIndex(), g.SelectedIndex());
    EXPECT_EQ(rows(u"SELECT WebImageUpdate, WebImageFileName FROM Item"_s),
              QStringList{u"U:03-03-2026 140509_2.jpg"_s});

    g.pictureThumbnail_MouseDown(int(g.Files().indexOf(u"00 first.jpg"_s)));
    g.toolbarTop_ButtonClick(3);
    EXPECT_FALSE(QFileInfo::exists(dir + u"/00 first.jpg"_s));
    EXPECT_EQ(g.Files().size(), 3);
    EXPECT_EQ(g.SelectedIndex(), -1);
    EXPECT_FALSE(g.buttonRemove->isEnabled());
    EXPECT_EQ(g.pictureFileCount->text(), u"3 Image(s)"_s);
    EXPECT_EQ(rows(u"SELECT WebImageUpdate, WebImageFileName FROM Item"_s), QStringList{u"D:"_s});
}

TEST_F(ImageGalleryTest, ADoubleClickedPictureOpensInTheViewer)
{
    const QString dir = images + u"/ITEM01"_s;
    QDir().mkpath(dir);
    picture(dir + u"/one.jpg"_s);
    QString viewed;
    modalHook<frmImageViewer>() = [&](frmImageViewer& v) { viewed = v.FilePath; };
    frmImageGallery g;
    open(g, dir);
    g.pictureThumbnail_MouseDown(0);
    g.pictureThumbnail_DblClick(0);
    EXPECT_EQ(viewed, dir + u"/one.jpg"_s);
    modalHook<frmImageViewer>() = nullptr;
}

TEST_F(ImageGalleryTest, TheItemOpenerRefusesACodeThatIsNoFolderName)
{
    int opened = 0;
    QString shownDir;
    modalHook<frmImageGallery>() = [&](frmImageGallery& g) {
        ++opened;
        shownDir = g.Dir;
    };
    for (const QString& code : {u"../ITEM01"_s, u".."_s, QString(), u"A/B"_s}) {
        test::prompts().expectMsgBox(ui::TextMatch::contains(u"cannot name a picture folder"_s));
        EXPECT_FALSE(ShowItemImageGallery(code, true));
    }
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(QDir(images + u"/WebImage"_s).exists());

    EXPECT_TRUE(ShowItemImageGallery(u"ITEM01"_s, true));
    EXPECT_EQ(shownDir, images + u"/WebImage/ITEM01"_s);
    EXPECT_TRUE(QDir(shownDir).exists());
    EXPECT_TRUE(ShowItemImageGallery(u"ITEM01"_s, false));
    EXPECT_EQ(shownDir, images + u"/ITEM01"_s);

    WriteWorkstationValue(u"ImagesPath"_s, u"0"_s);
    test::prompts().expectMsgBox("Invalid images path.");
    EXPECT_FALSE(ShowItemImageGallery(u"ITEM01"_s, false));
    EXPECT_EQ(opened, 2);
    modalHook<frmImageGallery>() = nullptr;
}

TEST_F(ImageGalleryTest, FirstSize)
{
    const QString dir = images + u"/ITEM01"_s;
    QDir().mkpath(dir);
    for (int i = 0; i < 7; ++i)
        picture(dir + u"/p%1.jpg"_s.arg(i), {60 + 20 * i, 60});
    frmImageGallery g;
    g.Dir = dir;
    test::checkFirstSize(g, u"frmImageGallery"_s, QSize(12300, 9000));
    while (g.timerPopulate->isActive())
        g.timerPopulate_Timer();
    g.pictureThumbnail_MouseDown(1);
    g.pictureThumbnail_MouseMove(3);
    test::saveScreenshot(g, u"frmImageGallery-painted"_s);
    EXPECT_EQ(g.pictureFileCount->text(), u"7 Image(s)"_s);
}

} // namespace
} // namespace qb
