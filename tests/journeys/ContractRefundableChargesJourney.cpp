// A contract's refundable amount settled at its departure, as the counter drives it: the damages
// found on return are invoiced against what the customer paid in advance and the rest is paid out
// in cash with its slip; opened again, the settled contract shows read-only and prints its damages
// invoice. The contract window's "Refund Charge" is wired by its own change, so the journey opens
// the window through the opener that button calls; the contract with its refundable cost and the
// damage line are seeded as records.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "contracts/clsGroupReservation.h"
#include "contracts/windows/creditnote/frmGroupRefundableCharges.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// Sets up contract 1 with 500 paid in advance and 150 of damage, which leaves 350 to pay out. The
// contract row takes its branch from the Users row of anna, so without that user the insert
// selects nothing and adds no contract, and no error is raised here.
void seedDepartingContract()
{
    const QString from = SqlDate(DateTime::fromDate(clock::today().addDays(-7)));
    const QString to = SqlDate(DateTime::fromDate(clock::today()));
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description) VALUES ('KAYA01', "
                                     "'Kaya Builders')"));
    // The cost line below points at this rate by its code REF; RefundableChargeItem is what sets
    // it apart as refundable.
    ExecuteCompanySql(QStringLiteral("INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate, "
                                     "RefundableChargeItem, PhysicalQty) VALUES ('REF', 'Refundable deposit', False, "
                                     "0, 500, True, 1)"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, "
                                     "ClientDescription, BranchID, ContractID) SELECT 1, 'Kaya site', 'R', ") +
                      from + QStringLiteral(", ") + to +
                      QStringLiteral(", 'KAYA01', 'Kaya Builders', BranchID, 7 FROM Users WHERE UserName = 'anna'"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, ExclCharge, "
                                     "TaxCode) VALUES (1, 0, 'REF', 1, 500, 500, 0)"));
    // The damage is charged under DEL, a rate this function does not insert, so it relies on
    // earlier set-up for it.
    ExecuteCompanySql(QStringLiteral("INSERT INTO ReservationRefundableCharges (ResNum, Type, RateCode, Qty, Amount, "
                                     "Remarks) VALUES (1, 0, 'DEL', 1, 150, 'Broken tailgate')"));
    // Fixes the next invoice number, so that the later steps can expect exactly INV000010.
    ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET NextCustInvNum = 'INV000010'"));
    // The number was written straight to the table, so the shared parameters object is refreshed
    // to pick it up.
    Parameters()->Refresh();
}

// The calls on the journey only queue steps; they run once the program is started at the end. The
// steps capture locals by reference, which holds because the start call is made while those locals
// are still in scope.
TEST(Journeys, ContractRefundableChargesPaidOutAtDeparture)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("contract-refundable-charges"));
    auto& prompts = test::prompts();
    // Declared outside the steps because several of them share it: the first creates it, and later
    // ones read it and open the window on it again. It is null until the first main-window step
    // has run.
    std::unique_ptr<clsGroupReservation> contract;

    // Seeding looks anna up in Users, so the company set-up and the sign-in have to be queued
    // ahead of it.
    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("the departing contract"), [&](QWidget& w) {
        openAnnasShift();
        seedDepartingContract();
        contract = std::make_unique<clsGroupReservation>();
        contract->setNumber(1);
        // What the contract window's "Refund Charge" button runs.
        OpenGroupRefundableCharges(*contract, &w);
    });
    j.when(QStringLiteral("frmGroupRefundableCharges"), QStringLiteral("to settle"), [&](QWidget& w) {
        EXPECT_TRUE(shownText(j.find(w, QStringLiteral("lblTotalInvoice"))).contains(QStringLiteral("500.00")));
        // 500 paid in advance less the 150 of damage leaves 350.
        EXPECT_TRUE(shownText(j.find(w, QStringLiteral("lblTotalRemaining"))).contains(QStringLiteral("350.00")));
        j.screenshot(w, QStringLiteral("general"));
        j.clickTab(w, QStringLiteral("Shortages / Damages"));
        j.screenshot(w, QStringLiteral("the damage found"));
        j.clickTab(w, QStringLiteral("General"));
        // Printing to the screen is what brings up the viewer that the next step waits for.
        j.choose(j.find(w, QStringLiteral("cboPrinter")), QStringLiteral("Screen Print"));
        // The answer has to be scripted before the click, because the click itself raises the
        // question.
        prompts.expectMsgBox(QStringLiteral("Would you like to proceed with a Front Desk CASH payout?")).answer(ui::vbYes);
        j.click(w, QStringLiteral("Update Cash Payout"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("refund slip"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("refund slip"));
        j.pressEscape(w);
    });
    j.inMain(QStringLiteral("settled"), [&](QWidget& w) {
        // The same object that was handed to the window is checked first, without creating it
        // again; the queries after it check what reached the database.
        EXPECT_TRUE(contract->RefundableChargesUpdated());
        EXPECT_EQ(contract->RefundableChargesInvNum(), QStringLiteral("INV000010"));
        // A payout is stored with a negative price, here 150 - 500 = -350. Expecting a count of
        // exactly one also catches a payout that is saved twice.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 11 AND "
                                              "GroupNum = 1 AND Price1 = -350"))
                      .toInt32(),
                  1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Groups WHERE [Number] = 1 AND "
                                              "RefundableChargesUpdated = True"))
                      .toInt32(),
                  1);
        OpenGroupRefundableCharges(*contract, &w);
    });
    j.when(QStringLiteral("frmGroupRefundableCharges"), QStringLiteral("settled, read-only"), [&](QWidget& w) {
        // With the button disabled, the same refund cannot be paid out a second time.
        EXPECT_FALSE(j.find(w, QStringLiteral("btnUpdateCash")).isEnabled());
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblInvoiceNum"))), QStringLiteral("Invoice Num : INV000010"));
        j.screenshot(w, QStringLiteral("settled"));
        j.choose(j.find(w, QStringLiteral("cboPrinter")), QStringLiteral("Screen Print"));
        j.click(w, QStringLiteral("Print Invoice"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("damages invoice"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("damages invoice"));
        j.pressEscape(w);
    });
    // The charges window is still open behind the viewer, so it is closed before the journey
    // returns to the main window.
    j.when(QStringLiteral("frmGroupRefundableCharges"), QStringLiteral("closing"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
