/*
 * Checks a pick list from filling it to reading the choice back. A caller adds the columns and
 * rows, sets the width and the sort field, shows the window and then reads SelectedRow, where -1
 * means nothing was chosen. The tests cover choosing, cancelling, closing, the layout arithmetic
 * and an empty list. Grid rows count from 1 while stored rows count from 0, so the two differ by
 * one throughout.
 */
#include "controls/ctlFlexGrid.h"
#include "controls/ctlSelectGrid.h"
#include "core/windows/frmSelect.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace qb;

namespace {

// A list of items as the callers build one: code and description, sorted by description.
struct ItemList {
    // The window has to stay declared before the button pointer, because members are initialised
    // in this order and the pointer is looked up in the window.
    frmSelect window;
    QPushButton* select = window.findChild<QPushButton*>(QStringLiteral("btnSelect"));

    ItemList()
    {
        window.AddColumnHeader(QStringLiteral("Code"), 1200, 1, 1, QStringLiteral(">"));
        window.AddColumnHeader(QStringLiteral("Description"), 3000, 1, 1);
        // The rows are deliberately out of order. Sorted by description they become Concrete
        // mixer, Generator 5 kVA, Welder, so gen5 moves from stored row 0 to row 1. The codes are
        // lower case, and the first column's ">" format is why GEN5 is read back.
        const std::vector<std::pair<const char*, const char*>> rows = {
            {"gen5", "Generator 5 kVA"}, {"cm1", "Concrete mixer"}, {"ws2", "Welder"}};
        for (const auto& [code, description] : rows) {
            window.AddItem();
            window.setTextMatrix(window.Rows() - 1, 0, QString::fromLatin1(code));
            window.setTextMatrix(window.Rows() - 1, 1, QString::fromLatin1(description));
        }
        window.SetFormWidth(8000);
        window.SetOrderByField(QStringLiteral("Description"));
        window.setWindowTitle(QStringLiteral("Select Item"));
    }
    // The user clicks grid row n (the first 1).
    void clickRow(int n) { window.grid()->grid()->setSelectedRow(n); }
};

} // namespace

TEST(SelectWindow, SelectStaysDisabledUntilARowIsClicked)
{
    ItemList l;
    l.window.show();
    QApplication::processEvents();
    EXPECT_EQ(l.window.windowTitle(), QStringLiteral("Select Item"));
    EXPECT_EQ(l.window.OrderByField(), QStringLiteral("Description"));
    ASSERT_TRUE(l.select);
    EXPECT_FALSE(l.select->isEnabled());
    l.clickRow(2);
    EXPECT_TRUE(l.select->isEnabled());
    l.window.btnSelect_Click();
    EXPECT_FALSE(l.window.isVisible());
    // The rows are kept in the sorted order: grid row 2 is stored row 1, the generator.
    EXPECT_EQ(l.window.SelectedRow(), 1);
    EXPECT_EQ(l.window.TextMatrix(l.window.SelectedRow(), 0), QStringLiteral("GEN5"));
}

TEST(SelectWindow, CancelAndTheCloseBoxGiveMinusOne)
{
    ItemList l;
    l.window.show();
    l.clickRow(1);
    l.window.btnSelect_Click();
    // A real choice must exist first, otherwise the -1 after Cancel would prove nothing.
    ASSERT_NE(l.window.SelectedRow(), -1);
    l.window.show();
    l.window.btnCancel_Click();
    EXPECT_EQ(l.window.SelectedRow(), -1);
    EXPECT_FALSE(l.window.isVisible());

    ItemList closed;
    closed.window.show();
    closed.clickRow(1);
    bool cancel = false;
    // With mode 0 the close is refused through the cancel flag, and the window hides itself and
    // drops the choice instead, so the object stays alive for its caller to read.
    closed.window.Form_QueryUnload(cancel, 0);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(closed.window.SelectedRow(), -1);
    EXPECT_FALSE(closed.window.isVisible());
    cancel = false;
    closed.window.Form_QueryUnload(cancel, 1);   // the caller's unload proceeds
    EXPECT_FALSE(cancel);
}

TEST(SelectWindow, SetFormWidthPlacesTheGridAndTheButtons)
{
    frmSelect window;
    // 3000 is below the smallest usable width and is treated as 5000: the form becomes 5000 + 150
    // = 5150 and the grid 5000 - 2 * 150 = 4700.
    window.SetFormWidth(3000);
    EXPECT_EQ(window.FormWidth(), 5150);
    EXPECT_EQ(window.GridLeft(), 150);
    EXPECT_EQ(window.GridWidth(), 4700);
    window.SetFormWidth(9000);
    EXPECT_EQ(window.FormWidth(), 9150);
    EXPECT_EQ(window.GridWidth(), 8700);
    EXPECT_EQ(window.ButtonsLeft(), 9000 - 150 - 2700);
    // The layout works in units of 15 to a pixel, so 9150 units give a widget 610 pixels wide.
    EXPECT_EQ(window.width(), 9150 / 15);
}

TEST(SelectWindow, AnEmptyListCanOnlyBeCancelledAndTheShowHookStandsInForTheUser)
{
    frmSelect window;
    window.AddColumnHeader(QStringLiteral("Code"), 1200, 1, 0);
    int shown = 0;
    // The hook must be set before ShowModal, as it takes the place of the user who would end the
    // dialog.
    frmSelect::setShowHook([&shown](frmSelect& w) {
        ++shown;
        w.btnCancel_Click();
    });
    window.ShowModal();
    EXPECT_EQ(shown, 1);
    // The column header does not count as a row.
    EXPECT_EQ(window.Rows(), 0);
    EXPECT_EQ(window.SelectedRow(), -1);
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("btnSelect"))->isEnabled());
}
