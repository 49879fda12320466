/*
 * Tests the input prompt from the typed entry to the text its caller reads. Type and range are set
 * first; for a known type, Accept then checks the entry and either hides the window with the
 * result in Text(), or raises a message box and stays open with Text() empty. Leaving without
 * accepting also yields an empty text. One window object can be shown repeatedly with its settings
 * kept. Widths are given in twips and land on whole pixels, 15 twips to one.
 */
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmInput.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace qb;

namespace {

Currency amount(double value) { return Currency::fromDouble(value); }

// A shown prompt of the given type and range, the entry typed and Accept pressed.
struct Prompt {
    frmInput window;
    // Accept is pressed inside the constructor, so the prompt is already answered when the object
    // exists. A message box that a refusal raises has to be expected before a Prompt is built.
    Prompt(std::int32_t type, Currency min, Currency max, const QString& entry)
    {
        window.setInputType(type);
        window.setMin(min);
        window.setMax(max);
        window.show();
        window.txtInput->setText(entry);
        window.btnAccept_Click();
    }
};

} // namespace

TEST(InputPrompt, AcceptChecksTheEntryByItsType)
{
    // Whole numbers are rounded half to even for the range check, so 2.5 counts as 2 and passes a
    // maximum of 2, while 3.5 counts as 4 and is refused. An empty number counts as zero: it is
    // returned as "0" or "0.00" when the range allows it and refused when the minimum is 10.
    // "1e12" is read as a number, so it fails on range and not as text.
    const struct {
        std::int32_t type;
        double min, max;
        const char* entry;
        const char* result;    // nullptr: refused, the window stays open
        const char* message;   // the refusal's message
    } cases[] = {
        {inputtype::WholeNumber, 0, 2, "2.5", "2.5", nullptr},   // rounded to 2 for the check only
        {inputtype::WholeNumber, 0, 2, "3.5", nullptr, "The field value must range between 0 and 2."},
        {inputtype::WholeNumber, 0, 99999, "", "0", nullptr},
        {inputtype::WholeNumber, 0, 99999, "abc", nullptr, "Only numeric values can be entered into this field"},
        {inputtype::WholeNumber, 0, 99999, "1e12", nullptr, "The field value must range between 0 and 99999."},
        {inputtype::Amount, 0, 99999, "", "0.00", nullptr},
        {inputtype::Amount, 0, 99999, "12.5", "12.50", nullptr},
        {inputtype::Amount, 0, 150.25, "150.26", nullptr, "The field value must range between 0 and 150.25."},
        {inputtype::Amount, 10, 99999, "", nullptr, "The field value must range between 10 and 99999."},
        {inputtype::Amount, 0, 99999, "x1", nullptr, "Only numeric values can be entered into this field"},
        {inputtype::Text, 0, 0, "", "", nullptr},
        {inputtype::Text, 0, 0, "anything at all", "anything at all", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // Accepted rows queue no message box; refused ones queue theirs before the prompt is
        // built.
        if (c.message)
            test::prompts()
                .expectMsgBox(ui::TextMatch::exact(QString::fromLatin1(c.message)))
                .withTitle(ui::TextMatch::exact(QStringLiteral("Invalid Input")));
        Prompt p(c.type, amount(c.min), amount(c.max), QString::fromLatin1(c.entry));
        if (c.result) {
            EXPECT_FALSE(p.window.isVisible());
            EXPECT_EQ(p.window.Text(), QString::fromLatin1(c.result));
        } else {
            EXPECT_TRUE(p.window.isVisible());
            // A refused entry stays in the box but does not reach Text().
            EXPECT_EQ(p.window.Text(), QString());
        }
    }
    const auto& shown = test::prompts().recorded();
    // Stops the test here if nothing was recorded, since front() on an empty list is undefined.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().icon, ui::Icon::Exclamation);
    EXPECT_EQ(shown.front().buttons, ui::Buttons::OK);
}

TEST(InputPrompt, ARefusedRangeKeepsTheFocusInTheEntryBox)
{
    // The upper bound is the window's default, as setMax() is not called; 100000 is one above it.
    test::prompts().expectMsgBox(ui::TextMatch::exact(QStringLiteral("The field value must range between 0 and 99999.")));
    frmInput window;
    window.setInputType(inputtype::Amount);
    window.show();
    // A widget reports focus only while its window is the active one, so hasFocus() below depends
    // on this call.
    QApplication::setActiveWindow(&window);
    // Focus starts on another control, so finding it in the entry box shows that the refusal moved
    // it there.
    window.btnCancel->setFocus();
    window.txtInput->setText(QStringLiteral("100000"));
    window.btnAccept_Click();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.txtInput->hasFocus());
    // An unknown type is never valid: Accept does nothing.
    window.setInputType(7);
    // 5 lies within the range, so the unknown type alone keeps the window open.
    window.txtInput->setText(QStringLiteral("5"));
    window.btnAccept_Click();
    EXPECT_TRUE(window.isVisible());
}

TEST(InputPrompt, CancelEscapeAndTheCloseBoxGiveAnEmptyText)
{
    frmInput window;
    window.setText(QStringLiteral("1"));
    window.show();
    window.btnAccept_Click();
    EXPECT_EQ(window.Text(), QStringLiteral("1"));

    // The properties persist between showings; the close box hides the window as Cancel does.
    window.show();
    EXPECT_EQ(window.txtInput->text(), QStringLiteral("1"));
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.Text(), QString());
    // A new text is stored before the next way out is tried, so the empty result must come from
    // leaving and not from the previous round.
    window.setText(QStringLiteral("2"));
    window.show();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.Text(), QString());
    window.setText(QStringLiteral("3"));
    window.show();
    window.btnCancel->click();
    EXPECT_EQ(window.Text(), QString());
}

TEST(InputPrompt, TheWindowFollowsItsTypeAndWidth)
{
    frmInput window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Input"));
    EXPECT_EQ(window.lblInput->text(), QStringLiteral("Enter value :"));
    EXPECT_EQ(window.Min(), Currency());
    EXPECT_EQ(window.Max(), Currency::fromInt(99999));
    EXPECT_TRUE(window.btnAccept->isDefault());

    window.setTitle(QStringLiteral("Quellbay"));
    window.setPrompt(QStringLiteral("Quantity :"));
    window.setInputType(inputtype::WholeNumber);
    window.setWidth(4000);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quellbay"));
    EXPECT_EQ(window.lblInput->text(), QStringLiteral("Quantity :"));
    EXPECT_TRUE(window.udInput->isVisible());
    // Controls keep a fixed distance in twips from the right edge, and the division drops the
    // fraction: (4000 - 1290) / 15 is 180.67, giving 180.
    EXPECT_EQ(window.btnCancel->x(), (4000 - 1290) / 15);
    EXPECT_EQ(window.btnAccept->x(), (4000 - 2520) / 15);
    EXPECT_EQ(window.udInput->x(), (4000 - 810) / 15);
    // The entry box ends exactly where the up-down control begins, with no gap or overlap.
    EXPECT_EQ(window.txtInput->x() + window.txtInput->width(), window.udInput->x());

    // The up-down control steps a whole number within the range.
    window.setMax(Currency::fromInt(3));
    window.txtInput->setText(QStringLiteral("2"));
    // Takes the control's first child widget as its up button, so the order in which the children
    // are created matters here.
    auto* up = window.udInput->findChildren<QWidget*>().front();
    QTest::mouseClick(up, Qt::LeftButton);
    // The first click goes from 2 to 3; the second is held at the maximum of 3.
    QTest::mouseClick(up, Qt::LeftButton);
    EXPECT_EQ(window.txtInput->text(), QStringLiteral("3"));

    window.setInputType(inputtype::Amount);
    EXPECT_FALSE(window.udInput->isVisible());
    // The mask drops the vertical alignment bits, leaving the horizontal part to compare.
    EXPECT_EQ(window.txtInput->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    window.setInputType(9);   // stored only
    // An unknown type is kept in the property, but the alignment stays as the previous type set
    // it.
    EXPECT_EQ(window.InputType(), 9);
    EXPECT_EQ(window.txtInput->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    window.setInputType(inputtype::Text);
    EXPECT_EQ(window.txtInput->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

TEST(InputPrompt, ACallerShowsItModallyAndReadsTheText)
{
    // The hook plays the user while showModal() runs, so it is set before that call.
    modalHook<frmInput>() = [](frmInput& w) {
        w.txtInput->setText(QStringLiteral("4"));
        w.btnAccept_Click();
    };
    frmInput window;
    window.setInputType(inputtype::WholeNumber);
    window.setText(QStringLiteral("1"));
    showModal(window);
    EXPECT_EQ(window.Text(), QStringLiteral("4"));
}

TEST(InputPrompt, TheStoreRowIsHiddenUntilACallerShowsItAndThenMovesTheButtonsDown)
{
    frmInput window;
    window.show();
    EXPECT_FALSE(window.txtMultiStoreCode->isVisible());
    // Taken with the store row hidden, as the baseline for the comparison at the end.
    const int buttonsAlone = window.btnAccept->y();
    window.hide();
    window.txtMultiStoreCode->show();
    // The row was switched on while the window was hidden; the button positions are read after
    // this second show().
    window.show();
    // bottom() is the row's last pixel line, so a greater y means the buttons start below it.
    EXPECT_GT(window.btnAccept->y(), window.txtMultiStoreCode->geometry().bottom());
    EXPECT_GT(window.btnAccept->y(), buttonsAlone);
}
