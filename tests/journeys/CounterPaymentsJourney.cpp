// Counter payments at the till: anna, her shift open, takes a payment against a long-term
// contract's monthly arrears from "POS" > "Arrears Payments", 100.00 on the first month out of
// 125.00 cash, the rest kept as the customer's unallocated funds; then a payment towards a hire
// contract's deposit, raised on its deposit tab, from "POS" > "Contract Deposit Receipt", paid with
// change, and shown paid when the contract is opened again.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

void seedArrearsAndDeposit()
{
    // The hire line is invoiced and its months arranged.
    const QDate first(clock::today().year(), clock::today().month(), 1);
    ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET Status = 'A', ContractID = 1 WHERE BookingNumber = 1"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO Arrears (ResNum, [Month], Amount, PaidAmount) VALUES (1, ") +
                      SqlDate(DateTime::fromDate(first)) + QStringLiteral(", 350, 0), (1, ") +
                      SqlDate(DateTime::fromDate(first.addMonths(1))) + QStringLiteral(", 350, 0)"));
}

TEST(Journeys, CounterPayments)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("counter-payments"));
    auto& prompts = test::prompts();

    queueFirstDaySetUp(j);
    // The contract's customer is an account customer: the company allows deposits on those.
    queueCompanySetUp(j, [&](QWidget&, const CompanyControl& reach) {
        j.click(reach(QStringLiteral("chkAllowCorporateCustDep")));
    });
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("arrears payments"), [&](QWidget& w) {
        openAnnasShift();
        seedOnRentContract();
        seedArrearsAndDeposit();
        j.toolbar(w, QStringLiteral("POS"), QStringLiteral("Arrears Payments"));
    });
    j.when(QStringLiteral("frmPOSArrears"), QStringLiteral("arrears window"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Arrears Payments"));
        j.click(j.find(w, QStringLiteral("btnBrowseContract")));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("contracts in arrears"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("KAYA01"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmPOSArrears"), QStringLiteral("contract chosen"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("700.00"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Payment Received :")), QStringLiteral("125.00"));
        j.clickCell(w, QStringLiteral("350.00"), true);
        j.clickCell(w, QStringLiteral("1"), true);
        j.typeInto(j.find(w, QStringLiteral("txtAmount")), QStringLiteral("100"));
        j.screenshot(w, QStringLiteral("allocated"));
        prompts.expectMsgBox(ui::TextMatch::any()).withTitle(QStringLiteral("Quellbay"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("arrears receipt"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("arrears receipt"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmPOSArrears"), QStringLiteral("receipt saved"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtUnallocatedAmount"))), QStringLiteral("25.00"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Price1 FROM TransactionHeader WHERE TransactionType = 1"))
                      .toCurrency()
                      .toFixed(2),
                  QStringLiteral("100.00"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Amount FROM CustomerUnallocatedFunds WHERE Number = 'KAYA01'"))
                      .toCurrency()
                      .toFixed(2),
                  QStringLiteral("25.00"));
        j.screenshot(w, QStringLiteral("receipt saved"));
        j.click(w, QStringLiteral("Close"));
    });

    // The contract's deposit raised on its deposit tab.
    j.inMain(QStringLiteral("contract to raise"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Contract - Edit")); });
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("deposit to raise"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Edit"));
        j.clickTab(w, QStringLiteral("Deposits"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Deposit Amount :")), QStringLiteral("500"));
        j.click(j.find(w, QStringLiteral("btnDepRaise")));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Deposits WHERE ResNum = 2 AND Raised = True AND "
                                              "Amount = 500"))
                      .toInt32(),
                  1);
        if (j.find(w, QStringLiteral("btnCancel")).isVisible())
            j.click(w, QStringLiteral("Cancel"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("deposit receipt"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("POS"), QStringLiteral("Contract Deposit Receipt"));
    });
    j.when(QStringLiteral("frmPOSDepositRefund"), QStringLiteral("deposit window"), [&](QWidget& w) {
        j.click(j.find(w, QStringLiteral("btnSearchBrowse1")));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("contract deposits"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("KAYA01"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmPOSDepositRefund"), QStringLiteral("deposit shown"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("500.00"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Payment Received :")), QStringLiteral("550.00"));
        j.choose(j.find(w, QStringLiteral("cboPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("deposit to pay"));
        prompts.expectMsgBox(QStringLiteral("Customer change : 50.00"));
        j.click(w, QStringLiteral("<F2> - Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("deposit receipt"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("deposit receipt"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmPOSDepositRefund"), QStringLiteral("deposit paid"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT AmountPaid FROM Deposits WHERE ResNum = 2")).toCurrency().toFixed(2),
                  QStringLiteral("500.00"));
        j.click(w, QStringLiteral("Close"));
    });
    // Reopened, the contract's deposit tab shows it paid.
    j.inMain(QStringLiteral("contract reopened"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Contract - Edit")); });
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker again"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("deposit paid on the contract"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Deposits"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtDepPaidAmount"))), QStringLiteral("500.00"));
        j.screenshot(w, QStringLiteral("deposit paid on the contract"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("chart at the end"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
