/*
 * Checks the helpers that give Qt widgets the behaviour of VB controls: selecting, filtering and
 * validating text boxes, colouring and moving list rows, and setting captions. Key handlers take
 * the key code by reference and can change it, with 0 meaning that the key is dropped. Message
 * boxes are scripted: a test announces the expected prompt before the call that raises it, then
 * inspects what was recorded. ListFixture supplies a shown four-row list for the colour and drag
 * tests.
 */
#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/TextBox.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/Validation.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace qb;

namespace {

std::int16_t key(char c)
{
    return static_cast<std::int16_t>(c);
}

// Joins both columns, so a row whose second column failed to move with it shows up as a mismatch.
QStringList rowTexts(const QTreeWidget& list)
{
    QStringList rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        rows << list.topLevelItem(i)->text(0) + QLatin1Char('/') + list.topLevelItem(i)->text(1);
    return rows;
}

// A shown list of rows A to D with a second column, so that rows can be found by position.
struct ListFixture {
    QTreeWidget list;
    ListFixture()
    {
        list.setColumnCount(2);
        for (const char* name : {"A", "B", "C", "D"}) {
            auto* item = new QTreeWidgetItem(&list, {QString::fromLatin1(name), QString::fromLatin1(name).toLower()});
            // Data that is not visible in the row; the drop test uses it to see that a moved row
            // keeps more than its texts.
            item->setData(0, Qt::UserRole, QStringLiteral("key") + QString::fromLatin1(name));
        }
        list.resize(300, 300);
        list.show();
    }
    QPointF centreOf(int row) const
    {
        // visualItemRect gives viewport coordinates, the ones MoveListItemToDrop is handed here.
        // Rows count from 0 in this fixture.
        return QRectF(list.visualItemRect(list.topLevelItem(row))).center();
    }
    void select(int row)
    {
        list.clearSelection();
        list.topLevelItem(row)->setSelected(true);
    }
};

} // namespace

TEST(ControlHelpers, SelectAllTextUnlessLocked)
{
    TextBox box;
    box.setText(QStringLiteral("AB1234"));
    // Puts the cursor in the middle, so that a selection starting at 0 must come from the helper.
    box.setCursorPosition(2);
    SelectAllText(box);
    EXPECT_EQ(box.selectedText(), QStringLiteral("AB1234"));
    EXPECT_EQ(box.selectionStart(), 0);

    box.deselect();
    box.setLocked(true);
    SelectAllText(box);
    EXPECT_FALSE(box.hasSelectedText());
}

// The tag works as a mask by position: A takes a letter, 0 takes a digit, and its length limits
// the text. So 1 is refused in second place and b is accepted as B.
TEST(ControlHelpers, MaskedBoxAppendsWhateverIsSelected)
{
    TextBox box;
    box.setTag(QStringLiteral("AA000000"));
    box.onKeyPress = [&box](std::int16_t& k) { MaskKeyPress(box, k); };

    box.typeKey(key('a'));
    box.typeKey(key('1'));      // a letter's place
    box.typeKey(key('b'));
    EXPECT_EQ(box.text(), QStringLiteral("AB"));

    box.setText(QStringLiteral("AB12"));
    SelectAllText(box);
    // Typing over a selection would normally replace it. The helper leaves the key as it is but
    // clears the selection and moves the cursor to the end, position 4, so the 3 would be
    // appended.
    std::int16_t k = key('3');
    MaskKeyPress(box, k);
    EXPECT_EQ(k, key('3'));
    EXPECT_EQ(box.cursorPosition(), 4);
    EXPECT_FALSE(box.hasSelectedText());
    k = key('c');
    MaskKeyPress(box, k);
    EXPECT_EQ(k, 0);

    // All 8 places are filled, so another digit is refused even with everything selected, while
    // Backspace still works.
    box.setText(QStringLiteral("AB123456"));
    SelectAllText(box);
    box.typeKey(key('7'));
    EXPECT_EQ(box.text(), QStringLiteral("AB123456"));
    box.setCursorPosition(8);
    box.typeKey(vbKeyBack);
    EXPECT_EQ(box.text(), QStringLiteral("AB12345"));
}

TEST(ControlHelpers, KeysTypedPassThroughTheBoxsFilter)
{
    TextBox box;
    // The filter turns letters into capitals and drops the space and the apostrophe, so the typed
    // text arrives as ABC1.
    box.onKeyPress = [](std::int16_t& k) { k = CodeKeyFilter(k); };
    QTest::keyClicks(&box, QStringLiteral("ab c'1"));
    EXPECT_EQ(box.text(), QStringLiteral("ABC1"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("ABC"));

    box.setLocked(true);
    box.typeKey(key('x'));
    EXPECT_EQ(box.text(), QStringLiteral("ABC"));
}

TEST(ControlHelpers, ValidateCancelKeepsTheFocus)
{
    TextBox box;
    // Without a handler nothing can object, so validation passes.
    EXPECT_TRUE(box.runValidate());
    int runs = 0;
    box.onValidate = [&runs](bool& cancel) {
        ++runs;
        // Refuses the first run and accepts the second, which shows that a refusal does not stick.
        cancel = runs == 1;
    };
    EXPECT_FALSE(box.runValidate());
    EXPECT_TRUE(box.runValidate());
    EXPECT_EQ(runs, 2);
}

TEST(ControlHelpers, AmountAndNumberBoxes)
{
    // Blank input becomes a zero in the box's own format. The amount box also rewrites valid
    // input, dropping the thousands separator and padding to two decimals, while the number box
    // leaves 007 alone.
    TextBox box;
    box.setText(QStringLiteral("   "));
    EXPECT_TRUE(ValidateAmountBox(box));
    EXPECT_EQ(box.text(), QStringLiteral("0.00"));
    box.setText(QStringLiteral("1,234.5"));
    EXPECT_TRUE(ValidateAmountBox(box));
    EXPECT_EQ(box.text(), QStringLiteral("1234.50"));
    box.setText(QStringLiteral("007"));
    EXPECT_TRUE(ValidateNumberBox(box));
    EXPECT_EQ(box.text(), QStringLiteral("007"));
    box.setText(QStringLiteral(" "));
    EXPECT_TRUE(ValidateNumberBox(box));
    EXPECT_EQ(box.text(), QStringLiteral("0"));
    EXPECT_TRUE(test::prompts().recorded().empty());

    // On bad input both validators keep the text and select it all, ready to be typed over. The
    // deselect() below makes sure that the selection comes from the validator.
    for (bool amount : {true, false}) {
        test::prompts()
            .expectMsgBox("Only numeric values can be entered into this field")
            .withTitle("Invalid Input");
        box.setText(QStringLiteral("12abc"));
        box.deselect();
        EXPECT_FALSE(amount ? ValidateAmountBox(box) : ValidateNumberBox(box));
        EXPECT_EQ(box.text(), QStringLiteral("12abc"));
        EXPECT_EQ(box.selectedText(), QStringLiteral("12abc"));
        EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Exclamation);
        EXPECT_EQ(test::prompts().recorded().back().buttons, ui::Buttons::OK);
    }
}

TEST(ControlHelpers, RequiredFieldEmptyTellsTheUser)
{
    TextBox box;
    box.setText(QStringLiteral("  "));
    test::prompts().expectMsgBox("Customer Code is a required field.").withTitle("Text Field Empty");
    EXPECT_TRUE(RequiredFieldEmpty(box, QStringLiteral("Customer Code")));
    EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Exclamation);

    box.setText(QStringLiteral(" x "));
    EXPECT_FALSE(RequiredFieldEmpty(box, QStringLiteral("Customer Code")));
    // Still one prompt, so the filled field raised none.
    EXPECT_EQ(test::prompts().recorded().size(), 1u);
}

TEST(ControlHelpers, ListItemColourCoversEveryColumn)
{
    ListFixture f;
    // The helper counts rows from 1, so 2 means topLevelItem(1). VB colours hold red in the lowest
    // byte, which makes 0x0000FF red, not blue as in Qt's order.
    SetListItemColour(f.list, 2, 0x0000FF);     // VB's red
    for (int column = 0; column < 2; ++column) {
        EXPECT_EQ(f.list.topLevelItem(1)->foreground(column).color(), QColor(255, 0, 0)) << column;
        EXPECT_NE(f.list.topLevelItem(0)->foreground(column).color(), QColor(255, 0, 0)) << column;
    }

    // Out of range: told, not raised.
    test::prompts().expectMsgBox("Index out of bounds").withTitle(ui::applicationTitle());
    // Valid rows are 1 to 4, so both 5 and 0 are out of range.
    EXPECT_NO_THROW(SetListItemColour(f.list, 5, 0));
    test::prompts().expectMsgBox("Index out of bounds");
    EXPECT_NO_THROW(SetListItemColour(f.list, 0, 0));
}

// Either way the moved row ends up at the index the target had. Dragging A from 0 onto C at 2
// gives B, C, A, D; dragging D from 3 onto B at 1 gives A, D, B, C.
TEST(ControlHelpers, DroppedRowLandsAfterWhenDraggedDownAndBeforeWhenUp)
{
    {
        ListFixture f;
        f.select(0);
        const QPointF drop = f.centreOf(2);
        MoveListItemToDrop(f.list, static_cast<float>(drop.x()), static_cast<float>(drop.y()));
        EXPECT_EQ(rowTexts(f.list), QStringList({"B/b", "C/c", "A/a", "D/d"}));
        QTreeWidgetItem* moved = f.list.topLevelItem(2);
        EXPECT_TRUE(moved->isSelected());
        EXPECT_EQ(f.list.selectedItems().size(), 1);
        EXPECT_EQ(moved->data(0, Qt::UserRole).toString(), QStringLiteral("keyA"));
    }
    {
        ListFixture f;
        f.select(3);
        const QPointF drop = f.centreOf(1);
        MoveListItemToDrop(f.list, static_cast<float>(drop.x()), static_cast<float>(drop.y()));
        EXPECT_EQ(rowTexts(f.list), QStringList({"A/a", "D/d", "B/b", "C/c"}));
    }
}

TEST(ControlHelpers, DropWithoutSelectionOrTargetChangesNothing)
{
    ListFixture f;
    const QStringList before = rowTexts(f.list);
    const QPointF onB = f.centreOf(1);
    MoveListItemToDrop(f.list, static_cast<float>(onB.x()), static_cast<float>(onB.y()));
    EXPECT_EQ(rowTexts(f.list), before);

    // A row is now selected, so only the missing target can stop the move.
    f.select(0);
    MoveListItemToDrop(f.list, 10.0f, 290.0f);      // below the last row
    EXPECT_EQ(rowTexts(f.list), before);
}

TEST(ControlHelpers, ActiveFormNameIsTheActiveWindowsName)
{
    // With no active window the name is empty rather than an error.
    EXPECT_EQ(ActiveFormName(), QString());
    QWidget window;
    window.setObjectName(QStringLiteral("frmCompanySetup"));
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_EQ(ActiveFormName(), QStringLiteral("frmCompanySetup"));
}

// A name holding "&" shows it once, on a label beside its box (access key) and on one standing alone.
TEST(ControlHelpers, CaptionShowsAnEscapedAmpersandOnce)
{
    const QString escaped = EscapeAmpersand(QStringLiteral("Kaya & Sons"));
    QWidget window;
    // A label without a buddy shows every ampersand as it stands, so the caption has to be
    // unescaped before it is set.
    QLabel alone(&window);
    controls::setCaption(&alone, escaped);
    EXPECT_EQ(alone.text(), QStringLiteral("Kaya & Sons"));

    QLabel beside(&window);
    QLineEdit box(&window);
    // The buddy must be in place before setCaption, because it decides whether the doubled
    // ampersand is kept.
    beside.setBuddy(&box);
    controls::setCaption(&beside, escaped);
    EXPECT_EQ(beside.text(), escaped);      // Qt shows the doubled "&" of a buddy's label once
}
