// The pictures of the image lists and the windows of this folder as the user first meets them.

#include "controls/ListView.h"
#include "controls/Pictures.h"
#include "controls/frmCRViewer.h"
#include "controls/frmImageViewer.h"
#include "controls/frmInput.h"
#include "controls/frmPOSDialogBox.h"
#include "controls/frmSelectListView.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

using namespace qb;

// The theme has to be checked before SetPictureTheme is called, because that call changes what
// Picture answers from then on. An unknown key gives a null icon, so a key without a picture would
// show up in the loops.
TEST(Pictures, EveryKeyHasAPictureFromTheThemeOrTheStyle)
{
    const QStringList keys = PictureKeys();
    for (const char* key : {"Search", "Right", "Left", "Logo", "Customers", "DatabaseSet", "Tallyway"})
        EXPECT_TRUE(keys.contains(QString::fromLatin1(key))) << key;
    EXPECT_TRUE(Picture(QStringLiteral("NoSuchKey")).isNull());

    // The theme installed with the program gives its own pictures.
    for (const QString& key : keys) {
        const QIcon icon = Picture(key);
        EXPECT_FALSE(icon.pixmap(22, 22).isNull()) << key.toStdString();
    }
    EXPECT_EQ(Picture(QStringLiteral("Search")).name(), QStringLiteral("edit-find"));

    // Without the theme the style's pictures stand in: never a blank button.
    SetPictureTheme({test::scratchFolder()}, QStringLiteral("breeze"));
    for (const QString& key : keys)
        EXPECT_FALSE(Picture(key).pixmap(22, 22).isNull()) << key.toStdString();
    EXPECT_TRUE(Picture(QStringLiteral("Search")).name().isEmpty());
}

TEST(Pictures, TheProgramsIconIsDrawnAtEverySize)
{
    const QIcon icon = ProgramIcon();
    for (int size : {16, 32, 64}) {
        const QImage image = icon.pixmap(size, size).toImage();
        // A wrong size ends the test here, because the pixel read next, at half the width and a
        // fifth of the height, is (8, 3) for size 16 and has to lie inside the image.
        ASSERT_EQ(image.size(), QSize(size, size));
        // The tile's colour at its centre, not a transparent hole.
        EXPECT_GT(qAlpha(image.pixel(size / 2, size / 5)), 0) << size;
    }
    EXPECT_EQ(Picture(QStringLiteral("Logo")).pixmap(32, 32).toImage(), icon.pixmap(32, 32).toImage());
}

TEST(ControlWindows, OpenWholeWithinTheScreen)
{
    frmSelectListView list;
    list.AddColumnHeader(QStringLiteral("Code"), 1500, 0);
    list.AddColumnHeader(QStringLiteral("Description"), 4500, 0);
    list.AddColumnHeader(QStringLiteral("Barcode"), 1500, 1);
    list.AddListItem(QStringLiteral("BROOM"))->setSubItems(1, QStringLiteral("Broom hire"));
    test::checkFirstSize(list, QStringLiteral("frmSelectListView"));

    frmPOSDialogBox box;
    box.PosPrompt = QStringLiteral("Print the slip again?");
    box.PosMsgButton = 4;
    box.PosMsgPicture = 3;
    // Form_Load runs after the prompt, buttons and picture are set, and WindowHeight is asked
    // after it, so the expected height belongs to this content.
    box.Form_Load();
    test::checkFirstSize(box, QStringLiteral("frmPOSDialogBox"),
                         QSize(frmPOSDialogBox::WindowWidth, box.WindowHeight()));

    frmCRViewer viewer;
    // The expected size is in twips, 15 to a pixel: 800 by 600 pixels is 12000 by 9000.
    test::checkFirstSize(viewer, QStringLiteral("frmCRViewer"), QSize(800 * 15, 600 * 15));

    frmInput input;
    input.setWindowTitle(QStringLiteral("Number of Copies"));
    test::checkFirstSize(input, QStringLiteral("frmInput"));

    const QString picture = test::scratchFolder() + QStringLiteral("/photo.png");
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    // The image window is given a path, so the picture must be on disk before Form_Load.
    ASSERT_TRUE(photo.save(picture));
    frmImageViewer image;
    image.FilePath = picture;
    image.Form_Load();
    test::checkFirstSize(image, QStringLiteral("frmImageViewer"));
}
