/*
 * Tests the point-of-sale message box by letting a hook act as the user while the box is modal.
 * The helper opens a box, and the hook records its layout, then presses a button or closes it, so
 * a test gets the layout and the result together. Positions and heights are in twips. The last
 * test calls the form's handlers directly without showing it.
 */
#include "controls/ModalHook.h"
#include "controls/frmPOSDialogBox.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace qb;

namespace {

// The two lists run in parallel: entry n of lefts is the left edge of entry n of buttons.
struct Shown {
    std::int16_t result = 0;
    QString caption;
    QStringList buttons;     // shown, left to right
    QList<int> lefts;
    int windowHeight = 0;
    int promptHeight = 0;
    int buttonTop = 0;
    QString picture;
};

// Shows a box through POSMessageBox with a stand-in user who presses the named button (or the
// close box when press is empty) and records the layout the box had.
Shown show(const QString& prompt, std::int16_t picture, std::int16_t buttons, const QString& press,
           const QString& title = QString())
{
    Shown shown;
    // Must be set before the box opens, because opening it runs this hook. The layout is copied
    // first, as the box is answered further down.
    modalHook<frmPOSDialogBox>() = [&](frmPOSDialogBox& box) {
        shown.caption = box.windowTitle();
        std::vector<std::pair<int, QPushButton*>> visible;
        for (QPushButton* b : {box.btnYes, box.btnNo, box.btnOk, box.btnCancel})
            if (box.ButtonLeft(b) >= 0)
                visible.emplace_back(box.ButtonLeft(b), b);
        // Sorts by left edge, so the recorded order is the one on screen and not the order of the
        // loop above.
        std::sort(visible.begin(), visible.end());
        for (const auto& [left, b] : visible) {
            shown.buttons << b->text();
            shown.lefts << left;
        }
        shown.windowHeight = box.WindowHeight();
        shown.promptHeight = box.PromptHeight();
        shown.buttonTop = box.ButtonTop();
        shown.picture = box.PictureKey();
        if (press.isEmpty()) {
            box.Form_QueryUnload();
            return;
        }
        // Buttons are matched by their text among the visible ones; a text that matches none
        // presses nothing.
        for (const auto& entry : visible)
            if (entry.second->text() == press)
                entry.second->click();
    };
    // The POSMessageBox() call here passes no title, so a titled box is built and filled in
    // directly.
    if (title.isEmpty()) {
        shown.result = POSMessageBox(prompt, picture, buttons);
    } else {
        frmPOSDialogBox box;
        box.PosPrompt = prompt;
        box.PosMsgPicture = picture;
        box.PosMsgButton = buttons;
        box.PosMsgTitle = title;
        shown.result = box.ShowModal();
    }
    return shown;
}

} // namespace

TEST(POSDialogBox, PromptHeightFollowsTheLineCount)
{
    const Shown one = show(QStringLiteral("Saved."), 2, 0, QStringLiteral("Ok"));
    EXPECT_EQ(one.promptHeight, 230);
    // One line of 230 between margins of 120 and 150 puts the buttons at 500; adding 825 and 630
    // makes the window 1955 high.
    EXPECT_EQ(one.buttonTop, 120 + 230 + 150);
    EXPECT_EQ(one.windowHeight, one.buttonTop + 825 + 630);

    const Shown four = show(QStringLiteral("one\ntwo\nthree\nfour"), 2, 0, QStringLiteral("Ok"));
    EXPECT_EQ(four.promptHeight, 920);
    // The three extra lines add 690, so the window grows by just the height of the added text.
    EXPECT_EQ(four.windowHeight, one.windowHeight + 3 * 230);

    // A long line wraps at the box's width and counts every wrapped line.
    const Shown wrapped = show(QString(QStringLiteral("word ")).repeated(60), 2, 0, QStringLiteral("Ok"));
    EXPECT_GT(wrapped.promptHeight, 230);
    // The height is a whole number of 230-twip lines, with no partial line.
    EXPECT_EQ(wrapped.promptHeight % 230, 0);
}

TEST(POSDialogBox, ButtonSetsPlacementAndResults)
{
    struct Case {
        std::int16_t set;
        const char* press;
        QStringList buttons;
        QList<int> lefts;
        std::int16_t result;
    };
    // Buttons fill slots at 170, 1940 and 3710, 1770 apart, from the right, so a lone Ok stands at
    // 3710. Closing the box gives 2, the same as Cancel; sets 2 and 5 display no button and can
    // only be closed.
    const QList<Case> cases = {
        {0, "Ok", {"Ok"}, {3710}, 1},
        {1, "Cancel", {"Ok", "Cancel"}, {1940, 3710}, 2},
        {1, "", {"Ok", "Cancel"}, {1940, 3710}, 2},
        {3, "Yes", {"Yes", "No", "Cancel"}, {170, 1940, 3710}, 6},
        {4, "No", {"Yes", "No"}, {1940, 3710}, 7},
        {2, "", {}, {}, 2},
        {5, "", {}, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        const Shown shown = show(QStringLiteral("Continue?"), 3, c.set, QString::fromLatin1(c.press));
        EXPECT_EQ(shown.buttons, c.buttons);
        EXPECT_EQ(shown.lefts, c.lefts);
        EXPECT_EQ(shown.result, c.result);
    }
    // "No" of set 4 stands 250 twips from the right edge.
    EXPECT_EQ(frmPOSDialogBox::WindowWidth - (3710 + frmPOSDialogBox::ButtonWidth), 250);
}

TEST(POSDialogBox, PicturesAndCaption)
{
    // The index is the picture number; 0 and 5 lie outside the four pictures and give an empty
    // key.
    const QStringList keys = {"", "Exclamation", "Information", "QuestionMark", "Critical", ""};
    for (std::int16_t picture = 0; picture <= 5; ++picture)
        EXPECT_EQ(show(QStringLiteral("x"), picture, 0, QStringLiteral("Ok")).picture, keys[picture]) << picture;

    // Without a title the caption falls back to the program's name.
    EXPECT_EQ(show(QStringLiteral("x"), 1, 0, QStringLiteral("Ok")).caption, QStringLiteral("Quellbay"));
    EXPECT_EQ(show(QStringLiteral("x"), 1, 0, QStringLiteral("Ok"), QStringLiteral("Till")).caption,
              QStringLiteral("Till"));
}

TEST(POSDialogBox, ResultIsZeroUntilAButtonIsPressed)
{
    frmPOSDialogBox box;
    EXPECT_EQ(box.PosMsgResult, 0);
    box.PosMsgButton = 4;
    box.Form_Load();
    EXPECT_EQ(box.PosMsgResult, 0);
    // The box is loaded but not shown, so isVisible() would be false for both buttons.
    // isVisibleTo() tells whether a button would appear once the box does.
    EXPECT_FALSE(box.btnOk->isVisibleTo(&box));
    EXPECT_TRUE(box.btnYes->isVisibleTo(&box));
    box.btnYes_Click();
    EXPECT_EQ(box.PosMsgResult, 6);
}
