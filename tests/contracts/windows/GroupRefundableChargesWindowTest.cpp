/*
 * Follows a refundable deposit through its payout window and opens the credit note reprint list.
 * The fixture stores a deposit and a charge against it. OpenGroupRefundableCharges then shows the
 * window modally, and a hook set beforehand does the user's part. The payout test opens the window
 * twice on the same contract, because the second opening must find it settled.
 */
#include "contracts/windows/creditnote/frmGroupRefundableCharges.h"

#include "contracts/CreditNoteFixture.h"
#include "contracts/creditnote/GroupRefundableCharges.h"
#include "contracts/windows/creditnote/frmReprintCN.h"
#include "controls/ModalHook.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class GroupRefundableChargesWindowTest : public test::CreditNoteFixture {
protected:
    void SetUp() override
    {
        CreditNoteFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, RefundableChargeItem, "
                          u"PhysicalQty) VALUES ('REF', 'Site deposit', False, 0, 230, True, 1), "
                          u"('DMG', 'Damage', True, 1, 100, False, 1)"_s);
        // The deposit is 230 and the damage charge below is 115, so 230 - 115 = 115 remains to be
        // paid back, the amount the window shows.
        ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, ExclCharge, TaxCode) "
                          u"VALUES (200, 0, 'REF', 1, 230, 230, 0)"_s);
        ExecuteCompanySql(u"INSERT INTO ReservationRefundableCharges (ResNum, Type, RateCode, Qty, Amount, Remarks) "
                          u"VALUES (200, 0, 'DMG', 1, 115, 'Broken rail')"_s);
        // The next invoice number is fixed so that the settled window can be checked for INV00010.
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'INV00010', ChargesUpdateMethod = 0"_s);
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City) VALUES (3, 'Stellenbosch')"_s);
        // The parameters were changed by SQL behind the loaded object, so they must be read again
        // before a test uses them.
        Parameters()->Refresh();
    }
};

TEST_F(GroupRefundableChargesWindowTest, ACashPayoutSettlesAndReopensReadOnly)
{
    auto g = contract();
    bool shown = false;
    // The hook has to be in place before the window opens. It refers to the test's locals, so it
    // is of use only while they exist.
    modalHook<frmGroupRefundableCharges>() = [&](frmGroupRefundableCharges& w) {
        shown = true;
        EXPECT_EQ(w.lblResNum->text(), u"50"_s);
        EXPECT_EQ(w.lblItem->text(), u"200"_s);
        EXPECT_TRUE(w.lblTotalRemaining->text().contains(u"115.00"_s));
        EXPECT_TRUE(w.btnUpdateCash->isEnabled());
        w.show();
        test::checkFirstSize(w, u"frmGroupRefundableCharges"_s);
        // The answer is scripted before the click, because the question comes up while the click
        // handler is still running.
        test::prompts().expectMsgBox("Would you like to proceed with a Front Desk CASH payout?").answer(ui::vbYes);
        w.btnUpdateCash_Click();
        EXPECT_TRUE(w.isHidden());
    };
    OpenGroupRefundableCharges(*g);
    // Without this check the test could pass when the window never opened, as the expectations
    // inside the hook would simply not run.
    ASSERT_TRUE(shown);
    EXPECT_TRUE(g->RefundableChargesUpdated());
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].contains(u"Refundable Deposit :"_s));

    // After settlement nothing remains, both updating buttons are off and printing is still
    // allowed.
    modalHook<frmGroupRefundableCharges>() = [&](frmGroupRefundableCharges& w) {
        EXPECT_FALSE(w.btnUpdateCash->isEnabled());
        EXPECT_FALSE(w.cmdUpdate->isEnabled());
        EXPECT_EQ(w.lblTotalRemaining->text(), u"0"_s);
        EXPECT_EQ(w.lblInvoiceNum->text(), u"Invoice Num : INV00010"_s);
        EXPECT_TRUE(w.btnPrintReceipt->isEnabled());
        w.btnPrintReceipt_Click();
        w.btnPrintInvoice_Click();
        w.cmdClose_Click();
    };
    OpenGroupRefundableCharges(*g);
    // One print came from the payout, and the receipt and the invoice add two more.
    EXPECT_EQ(printed.size(), 3);
}

TEST_F(GroupRefundableChargesWindowTest, TheReprintListOpensWhole)
{
    document(15, {{"DMG", -1, -40}}, 200, u"CN1"_s);
    frmReprintCN w;
    w.Form_Load();
    w.show();
    test::checkFirstSize(w, u"frmReprintCN"_s);
    w.btnCreateCN_Click();
    // Creating a credit note from the list must not leave the window marked as cancelled.
    EXPECT_FALSE(w.CancelTrans);
}

} // namespace
} // namespace qb
