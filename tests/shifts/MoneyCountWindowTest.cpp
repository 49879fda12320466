/*
 * Drives the money count window through its own controls and checks what it shows, which printers
 * it offers and which results outlive hiding it. Text set in a box recalculates the labels at
 * once, while normalising waits until the box is left. Accept stores the results and a picture of
 * the window; Cancel and the close box only hide it. The printer list is shared state that has to
 * be filled before a window is built.
 */
#include "shifts/windows/frmMoneyCount.h"

#include "controls/TextBox.h"
#include "core/modGeneral/Workstation.h"
#include "support/WindowChecks.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class MoneyCountWindowTest : public ::testing::Test {
protected:
    // The printer list outlives a test, so TearDown empties it again; otherwise the next test
    // would start with these names.
    void SetUp() override { WorkstationPrinters() = {u"General"_s, u"POS"_s, u"PDF"_s, QString()}; }
    void TearDown() override { WorkstationPrinters() = {}; }
    static QColor colourOf(QLabel* l) { return l->palette().color(QPalette::WindowText); }
};

TEST_F(MoneyCountWindowTest, OpensWholeAndCountsAsTyped)
{
    frmMoneyCount w;
    // The shortage is measured against the shift's cash of 100 and not against this total of 250,
    // hence -100.00 with nothing counted.
    w.setShiftTotal(250);
    w.setShiftTotalCash(100);
    EXPECT_EQ(w.lblShortage()->text(), u"Shortage :"_s);
    // Signed as the cash-up signs it, with what it is the difference of.
    EXPECT_EQ(w.lblShortageAmount()->text(), u"-100.00"_s);
    EXPECT_EQ(w.lblShortageMadeOf()->text(), u"Counted 0.00 less expected 100.00"_s);
    EXPECT_EQ(colourOf(w.lblShortageAmount()), QColor(255, 0, 0));
    EXPECT_EQ(w.cboPrinter()->count(), 3);
    EXPECT_EQ(w.cboPrinter()->itemText(1), u"General"_s);   // the POS printer is not offered
    EXPECT_EQ(w.cboPrinter()->currentIndex(), 0);
    EXPECT_EQ(w.UpDown(0)->maximum(), 999);
    EXPECT_EQ(w.UpDown(14)->maximum(), 99);
    test::checkFirstSize(w, u"frmMoneyCount"_s);

    // Three in box 0 give 600 and seven in box 14 give 1.75, together 601.75. Less the expected
    // 100 that is a surplus of 501.75, and the float of 150 set further down brings the physical
    // amount to 451.75.
    w.txtQty(0)->setText(u"3"_s);
    w.UpDown(14)->setValue(7);   // the arrows write the count into their box
    EXPECT_EQ(w.txtQty(14)->text(), u"7"_s);
    EXPECT_EQ(w.lblCashAmount()->text(), u"601.75"_s);
    EXPECT_EQ(w.lblShortage()->text(), u"Surplus :"_s);
    EXPECT_EQ(w.lblShortageAmount()->text(), u"501.75"_s);
    EXPECT_EQ(colourOf(w.lblShortage()), QColor(0, 0, 255));
    w.txtFloatAmount()->setText(u"150"_s);
    EXPECT_EQ(w.lblPhysicalAmount()->text(), u"451.75"_s);
    // Leaving a box normalises what it holds.
    w.txtChequeAmount()->setText(u"12abc"_s);
    // runValidate stands for leaving the box; setText alone keeps the text as typed.
    w.txtChequeAmount()->runValidate();
    EXPECT_EQ(w.txtChequeAmount()->text(), u"12.00"_s);
    w.txtQty(1)->setText(u"abc"_s);
    w.txtQty(1)->runValidate();
    EXPECT_EQ(w.txtQty(1)->text(), u"0"_s);
}

TEST_F(MoneyCountWindowTest, AcceptKeepsResultsThatCancelAndTheCloseBoxLeave)
{
    frmMoneyCount w;
    w.setShiftTotalCash(100);
    w.show();
    w.btnCancel_Click();   // nothing accepted yet
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.ShortOver(), 0.0f);
    EXPECT_TRUE(w.ScreenCapture().isNull());

    w.show();
    // Accepting an empty count is allowed: 0 counted less 100 expected is stored as -100.
    w.btnAccept_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.PhysicalAmount(), 0.0f);
    EXPECT_EQ(w.ShortOver(), -100.0f);
    EXPECT_FALSE(w.ScreenCapture().isNull());

    w.show();
    w.txtQty(1)->setText(u"1"_s);
    // Cancel keeps the 1 typed into the box but does not work it into the results, so the window
    // can be opened again where it was left.
    w.btnCancel_Click();
    EXPECT_EQ(w.ShortOver(), -100.0f);   // the earlier results stand
    EXPECT_EQ(w.txtQty(1)->text(), u"1"_s);

    w.show();
    w.close();   // the close box only hides
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.txtQty(1)->text(), u"1"_s);
}

TEST_F(MoneyCountWindowTest, ScreenPrintAloneAndTheSharedWindow)
{
    // Set before the shared window is first asked for. General and PDF are still in the list, yet
    // Screen Print is then the only choice offered.
    WorkstationPrinters()[3] = u"Screen Print"_s;
    frmMoneyCount& shared = MoneyCountWindow();
    EXPECT_EQ(&shared, &MoneyCountWindow());
    EXPECT_EQ(shared.cboPrinter()->count(), 1);
    EXPECT_EQ(shared.cboPrinter()->itemText(0), u"Screen Print"_s);
    // Unloaded here so that the window, with this one-entry printer list, does not live on into
    // another test.
    UnloadMoneyCountWindow();
}

} // namespace
} // namespace qb
