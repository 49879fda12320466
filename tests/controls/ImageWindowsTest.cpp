/*
 * Tests the arithmetic that fits a picture to a canvas, the form that draws the fitted picture
 * without being shown, and the viewer that scrolls a picture too large for its window. The
 * resizer's canvas and scale sizes and the scroll bar values are in twips, 15 to a pixel, while
 * QImage and widget sizes are in pixels, so the expectations convert between the two. The viewer
 * tests write into the scratch folder or name a file that is absent from it, and queue the
 * expected message box before the call that raises it.
 */
#include "controls/frmImageViewer.h"
#include "controls/frmResizeImage.h"
#include "platform/types/Error.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace qb;

namespace {

QImage filled(int width, int height, Qt::GlobalColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled. RGB32 carries no transparency, so
    // pixelColor() compares equal to the plain QColor.
    image.fill(colour);
    return image;
}

} // namespace

TEST(ImageFit, APictureIsFittedByItsWiderSideAndNeverEnlarged)
{
    // The fitted size is the natural size times canvas side over picture side: 4000 x 2000 on a
    // 2000 x 2000 canvas is halved to 2000 x 1000. The row giving 500.5 tells the rounding rules
    // apart, since rounding halves up would give 501; 501.5 gives 502 either way.
    const struct {
        QSize natural;
        int cw, ch;
        QSize fitted;
    } cases[] = {
        {{4000, 2000}, 2000, 2000, {2000, 1000}},
        {{2000, 4000}, 2000, 2000, {1000, 2000}},
        {{1500, 900}, 2000, 2000, {1500, 900}},     // smaller: its own size
        {{2000, 2000}, 2000, 2000, {2000, 2000}},
        {{3000, 1500}, 2000, 3000, {2000, 1000}},   // wider but not taller
        {{3000, 1001}, 2000, 2000, {2000, 667}},    // 667.33
        {{4000, 1001}, 2000, 2000, {2000, 500}},    // 500.5: half to even
        {{4000, 1003}, 2000, 2000, {2000, 502}},    // 501.5: half to even
        {{1003, 4000}, 2000, 2000, {502, 2000}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitImageSize(c.natural, c.cw, c.ch), c.fitted) << c.natural.width() << "x" << c.natural.height();
}

TEST(ImageFit, TheResizedPictureIsCanvasSizedWithTheFitTopLeft)
{
    frmResizeImage resizer;
    resizer.ApplyResize(filled(100, 50, Qt::red), 3000, 3000);   // 1500 x 750 twips: fits
    EXPECT_EQ(resizer.ImageScaleWidth(), 1500);
    EXPECT_EQ(resizer.ImageScaleHeight(), 750);
    const QImage result = resizer.ResizedImage();
    // A canvas of 3000 twips is 200 pixels wide and high whatever the picture's size. The picture
    // covers x 0 to 99 and y 0 to 49, so (99, 49) is its last pixel and the next two points lie on
    // the background.
    EXPECT_EQ(result.size(), QSize(200, 200));
    EXPECT_EQ(result.pixelColor(99, 49), QColor(Qt::red));
    EXPECT_NE(result.pixelColor(100, 49), QColor(Qt::red));
    EXPECT_NE(result.pixelColor(10, 60), QColor(Qt::red));
    ASSERT_NE(resizer.findChild<QLabel*>(QStringLiteral("picImage")), nullptr);

    frmResizeImage large;
    large.ApplyResize(filled(400, 200, Qt::blue), 3000, 3000);   // 6000 x 3000 twips
    EXPECT_EQ(large.ImageScaleWidth(), 3000);
    EXPECT_EQ(large.ImageScaleHeight(), 1500);
    // Halved to 200 x 100 pixels, the picture ends at (199, 99), and row 101 is already
    // background.
    EXPECT_EQ(large.ResizedImage().pixelColor(199, 99), QColor(Qt::blue));
    EXPECT_NE(large.ResizedImage().pixelColor(100, 101), QColor(Qt::blue));

    try {
        large.show();
        // Reached only if show() returns instead of throwing.
        ADD_FAILURE() << "the resizer was shown";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 1);
        EXPECT_EQ(e.description(), QStringLiteral("This form cannot be made visible."));
    }
    EXPECT_FALSE(large.isVisible());
}

TEST(ImageViewer, ShowsThePictureAtItsSizeAndScrollsIt)
{
    const QString file = QDir(test::scratchFolder()).filePath(QStringLiteral("photo.png"));
    ASSERT_TRUE(filled(800, 40, Qt::green).save(file));
    frmImageViewer viewer;
    viewer.FilePath = file;
    viewer.Form_Load();
    viewer.show();
    viewer.resize(400, 300);
    // The title gives the size in twips: 800 x 15 = 12000 and 40 x 15 = 600.
    EXPECT_EQ(viewer.windowTitle(), QStringLiteral("Image Viewer - ") + file + QStringLiteral(" - 12000 X 600"));
    EXPECT_EQ(viewer.imagePicture->size(), QSize(800, 40));

    // Taller than the picture: no vertical scrolling; wider: the rest of its width.
    EXPECT_FALSE(viewer.scrollV->isEnabled());
    EXPECT_TRUE(viewer.scrollH->isEnabled());
    // The range is the hidden part of the picture, so the last position lines its right edge up
    // with the window's.
    EXPECT_EQ(viewer.scrollH->maximum(), (800 - viewer.pictureWindow->width()) * 15);
    EXPECT_EQ(viewer.scrollH->pageStep(), viewer.pictureWindow->width() * 15);
    EXPECT_EQ(viewer.scrollH->singleStep(), 10);
    viewer.scrollH->setValue(300);
    // Scrolling moves the picture the opposite way: 300 twips to the right puts its left edge at
    // -20 pixels.
    EXPECT_EQ(viewer.imagePicture->x(), -300 / 15);
    // The vertical bar keeps its place beside the picture even while it is disabled.
    EXPECT_EQ(viewer.pictureWindow->width() + viewer.scrollV->width(), 400);

    // A resize that gives the bar a range again switches it back on.
    viewer.resize(400, 30);
    EXPECT_TRUE(viewer.scrollV->isEnabled());
    viewer.scrollV->setValue(150);
    EXPECT_EQ(viewer.imagePicture->y(), -150 / 15);
}

TEST(ImageViewer, AFileThatCannotBeShownIsReported)
{
    const QString missing = QDir(test::scratchFolder()).filePath(QStringLiteral("gone.jpg"));
    test::prompts().expectMsgBox(ui::TextMatch::exact(QStringLiteral("File not found: ") + missing));
    ShowImageViewer(missing);

    const QString notAPicture = QDir(test::scratchFolder()).filePath(QStringLiteral("notes.jpg"));
    QFile text(notAPicture);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    // QFile buffers what is written, so the file must be closed before the viewer reads it.
    text.close();
    test::prompts().expectMsgBox(ui::TextMatch::exact(QStringLiteral("Invalid picture: ") + notAPicture));
    ShowImageViewer(notAPicture);
}
