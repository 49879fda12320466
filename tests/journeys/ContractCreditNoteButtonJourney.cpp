// An invoiced contract credited from its own window, as the counter drives it: "Credit Note" in the
// contract window, the earlier credit notes, part of the delivery charge given back and paid out
// at the till, the credit note then shown on the Payment tab; then the refundable amount the
// customer paid in advance is settled there with "Refund Charge", less the damage found. The
// invoiced contract, its refundable cost and the damage line are seeded as records, since the
// windows that make them are driven by other journeys.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modPOS.h"
#include "support/ScriptedPromptsFixture.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// Contract 1 of anna's branch, returned and invoiced at 1,000.00 (the delivery charge), paid in
// full through its deposit container line; 500.00 of refundable charge paid in advance and a
// 150.00 damage found on return.
void seedInvoicedContract()
{
    seedInvoicedContractRecords();
    ExecuteCompanySql(QStringLiteral("INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, "
                                     "RefundableChargeItem, PhysicalQty) VALUES ('REF', 'Refundable deposit', False, "
                                     "0, 500, True, 1)"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, ExclCharge, "
                                     "TaxCode) VALUES (1, 0, 'REF', 1, 500, 500, 0)"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO ReservationRefundableCharges (ResNum, Type, RateCode, Qty, Amount, "
                                     "Remarks) VALUES (1, 0, 'DEL', 1, 150, 'Broken tailgate')"));
    ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET NextCNNum = 'CN000001', NextCustInvNum = 'INV000010'"));
    Parameters()->Refresh();
    seedContractInvoice();
}

TEST(Journeys, ContractCreditNoteFromTheContractWindow)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("contract-credit-note-button"));
    auto& prompts = test::prompts();

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("shift and contract"), [&](QWidget& w) {
        openAnnasShift();
        seedInvoicedContract();
        j.toolbar(w, QStringLiteral("Contract - Edit"));
    });
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("invoiced contract"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtInvoiceNumber"))), QStringLiteral("INV000001"));
        j.screenshot(w, QStringLiteral("invoiced contract"));
        j.click(w, QStringLiteral("Credit Note"));
    });
    j.when(QStringLiteral("frmReprintCN"), QStringLiteral("earlier credit notes"), [&](QWidget& w) {
        EXPECT_TRUE(j.rowsShown(w, QStringLiteral("lvCreditNote")).isEmpty());
        j.click(w, QStringLiteral("Create Credit Note"));
    });
    j.when(QStringLiteral("frmContractCreditNote"), QStringLiteral("the invoice lines"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lbRateCode_0"))), QStringLiteral("DEL"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblInvoiceTotal"))), QStringLiteral("1000.00"));
        j.typeInto(j.find(w, QStringLiteral("txtAllocation_0")), QStringLiteral("250"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblCNIncl"))), QStringLiteral("250.00"));
        j.choose(j.find(w, QStringLiteral("cboReportPrinter")), QStringLiteral("Screen Print"));
        j.choose(j.find(w, QStringLiteral("cboPOSPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("250 given back"));
        prompts.expectMsgBox(QStringLiteral("Would you like to proceed with the Credit Note processing?"))
            .answer(ui::vbYes);
        j.click(w, QStringLiteral("Accept"));
    });
    queueCreditNoteSlips(j);
    j.when(QStringLiteral("frmContractCreditNote"), QStringLiteral("accepted"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("credit note carried"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Payment"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCNNumber"))), QStringLiteral("CN000001"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCNAmount"))), QStringLiteral("-250.00"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT CNNumber FROM Groups WHERE [Number] = 1")).toString(),
                  QStringLiteral("CN000001"));
        // Paid at the till: the refund comes off the container line's receipts.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ReceiptTotal FROM Bookings WHERE BookingNumber = 2")).toDouble(),
                  750.0);
        j.screenshot(w, QStringLiteral("payment tab"));
        j.choose(j.find(w, QStringLiteral("cboPOSPrinter")), QStringLiteral("Screen Print"));
        j.click(w, QStringLiteral("Refund Charge"));
    });
    j.when(QStringLiteral("frmGroupRefundableCharges"), QStringLiteral("to settle"), [&](QWidget& w) {
        EXPECT_TRUE(shownText(j.find(w, QStringLiteral("lblTotalInvoice"))).contains(QStringLiteral("500.00")));
        EXPECT_TRUE(shownText(j.find(w, QStringLiteral("lblTotalRemaining"))).contains(QStringLiteral("350.00")));
        j.screenshot(w, QStringLiteral("refundable charges"));
        j.choose(j.find(w, QStringLiteral("cboPrinter")), QStringLiteral("Screen Print"));
        prompts.expectMsgBox(QStringLiteral("Would you like to proceed with a Front Desk CASH payout?")).answer(ui::vbYes);
        j.click(w, QStringLiteral("Update Cash Payout"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("refund slip"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("refund slip"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("settled"), [&](QWidget& w) {
        // The contract window stores the settlement with the contract.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Groups WHERE [Number] = 1 AND "
                                              "RefundableChargesUpdated = True AND RefundableChargesInvNum = "
                                              "'INV000010' AND CNNumber = 'CN000001'"))
                      .toInt32(),
                  1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 11 AND "
                                              "GroupNum = 1 AND Price1 = -350"))
                      .toInt32(),
                  1);
        j.screenshot(w, QStringLiteral("settled"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
