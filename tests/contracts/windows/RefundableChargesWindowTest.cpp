/*
 * Drives the refundable charges window for reservation 500, through OpenRefundableCharges with a
 * modal hook acting for the user or by loading the window directly. A cash payout settles the
 * reservation and prints a receipt; a second opening then finds it settled and read-only. The
 * other tests cover charges that exceed the money collected and a user with no open shift.
 */
#include "contracts/windows/frmResRefundableCharges.h"

#include "contracts/RefundableCharges.h"
#include "contracts/RefundableChargesFixture.h"
#include "bookings/windows/ctlAddCosts.h"
#include "controls/ModalHook.h"
#include "support/ScriptedPromptsFixture.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using RefundableChargesWindowTest = test::RefundableChargesFixture;

TEST_F(RefundableChargesWindowTest, CashPayoutSettlesAndReopensReadOnly)
{
    bool shown = false;
    modalHook<frmResRefundableCharges>() = [&](frmResRefundableCharges& w) {
        shown = true;
        EXPECT_EQ(w.lblResNum->text(), u"500"_s);
        EXPECT_EQ(w.lblItem->text(), u"A1 - Chalet"_s);
        EXPECT_TRUE(w.lblTotalInvoice->text().contains(u"230.00"_s));
        EXPECT_TRUE(w.lblTotalCollected->text().contains(u"115.00"_s));
        EXPECT_TRUE(w.btnUpdateCash->isEnabled());
        EXPECT_FALSE(w.btnPrintReceipt->isEnabled());
        // The Yes is queued first because the payout handler asks during the call. After that
        // answer it settles and hides the window, which the next check confirms.
        test::prompts().expectMsgBox("Would you like to proceed with a Front Desk CASH payout?").answer(ui::vbYes);
        w.btnUpdateCash_Click();
        EXPECT_TRUE(w.isHidden());
    };
    OpenRefundableCharges(500);
    EXPECT_TRUE(shown);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].contains(u"Refundable Deposit :"_s));

    modalHook<frmResRefundableCharges>() = [&](frmResRefundableCharges& w) {
        // The second opening loads the settlement just stored, so both update buttons are off
        // while the two documents can still be printed.
        EXPECT_FALSE(w.cmdUpdate->isEnabled());
        EXPECT_FALSE(w.btnUpdateCash->isEnabled());
        EXPECT_EQ(w.lblInvoiceNum->text(), u"Invoice Num : INV00010"_s);
        EXPECT_EQ(w.lblDocumentNumber->text(), u"Document Num : PRD00001"_s);
        EXPECT_TRUE(w.btnPrintReceipt->isEnabled());
        EXPECT_TRUE(w.btnPrintInvoice->isEnabled());
        w.btnPrintReceipt_Click();
        w.cmdClose_Click();
    };
    OpenRefundableCharges(500);
    // The reprint adds a second entry to printed, so the list grows from 1 to 2.
    EXPECT_EQ(printed.size(), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TransactionHeader"_s), 2);
}

TEST_F(RefundableChargesWindowTest, RemainingBelowZeroIsRedAndRefusesTheCashPayout)
{
    frmResRefundableCharges w;
    w.setReservationNumber(500);
    w.Form_Load();
    // The charge is added behind the window, so the grid is refreshed before the labels are read.
    // Against 115 collected, a charge of 200 leaves 115 - 200 = -85.
    w.Settlement()->Charges()->AddAddCost(0, u"DMG"_s, std::int16_t(1), test::cur(200), u"Door"_s);
    w.fgAddCosts->Refresh();
    EXPECT_FALSE(w.btnUpdateCash->isEnabled());
    EXPECT_TRUE(w.lblTotalRemaining->styleSheet().contains(u"#ff0000"_s));
    EXPECT_TRUE(w.lblTotalRemaining->text().contains(u"85.00"_s));
}

TEST_F(RefundableChargesWindowTest, WithoutAShiftTheWindowCloses)
{
    ExecuteCompanySql(u"DELETE FROM TransactionShift"_s);
    // The shift number is also held in memory, so it is cleared along with the table rows;
    // otherwise the old number could still pass for an open shift.
    CurrentShiftNumber().clear();
    modalHook<frmResRefundableCharges>() = [](frmResRefundableCharges&) { ADD_FAILURE() << "shown"; };
    test::prompts()
        .expectMsgBox("'Ann' , no shift has been opened yet.\n\nPlease consult your supervisor for further information.")
        .withTitle("Quellbay");
    OpenRefundableCharges(500);
    modalHook<frmResRefundableCharges>() = nullptr;
}

} // namespace
} // namespace qb
