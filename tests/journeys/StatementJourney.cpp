// The statements of an invoiced contract's customer on screen: Reports > Customer > Customer
// Statement for this month, then the provisional statement from the booking's Documents >
// Customer Statement on the chart. The contract and its invoice are seeded as records. Then the
// landlord of the contract's hired-in lines: the bar's Documents > Supplier Monthly Report.

#include "journeys/ChartBarMenu.h"
#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/ViewerPage.h"

#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// Queues a whole session as steps on the journey and plays it only at the end, when the program is
// started with it. Each step names the window it expects, so the queue has to follow the order in
// which the program opens and closes its windows. Data is written with SQL inside the steps,
// between clicks, and three printouts are then read from the viewer: the statement run, the
// statement of one booking and the landlord's report. Later steps build on the records and company
// details that earlier ones wrote.
TEST(Journeys, Statement)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("statement"));

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    // The seeding sits inside a step because code in the test body runs while the journey is still
    // being queued, before the first day's set-up has been played.
    j.inMain(QStringLiteral("shift and invoiced contract"), [&](QWidget& w) {
        openAnnasShift();
        seedInvoicedContractRecords();
        seedContractInvoice();
        // The invoice number in both columns, as the contract's invoicing writes it.
        ExecuteCompanySql(QStringLiteral("UPDATE TransactionHeader SET InvoiceNum = DocumentNum WHERE TransactionType = 14"));
        ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET CompanyName = 'Winelands Hire', Address1 = '12 Dorp "
                                         "Street', Tel = '021 887 0000'"));
        // The company details were changed directly in the table, so they are read again before a
        // report is opened. "Winelands Hire" is looked for on the first statement and again on the
        // landlord's report.
        Parameters()->Refresh();
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Customer"), QStringLiteral("Customer Statement")});
    });
    j.when(QStringLiteral("frmCustomerStatement"), QStringLiteral("statement run"), [&](QWidget& w) {
        // The same code at both ends narrows the range to the one customer, KAYA01.
        j.typeInto(j.find(w, QStringLiteral("txtFrom")), QStringLiteral("KAYA01"));
        j.typeInto(j.find(w, QStringLiteral("txtTo")), QStringLiteral("KAYA01"));
        // With this choice the next window is the viewer, which the following step waits for.
        j.choose(j.find(w, QStringLiteral("cboReportPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("statement run"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("customer statement"), [&](QWidget& w) {
        expectShown(w, {"Provisional Customer Statement", "Winelands Hire", "KAYA01 - Kaya Builders", "BROUGHT FORWARD", "INV000001",
                        "Invoice - INV000001 Contract - 7", "1,000.00", "Amount Due"});
        j.screenshot(w, QStringLiteral("customer statement"));
        j.pressEscape(w);
    });
    // Closing the viewer leads back to the run's own window, which has to be closed before the
    // chart's step.
    j.when(QStringLiteral("frmCustomerStatement"), QStringLiteral("run done"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart with the contract"), [&](QWidget& w) {
        // The contract was written behind the chart's back by SQL, so the chart is refreshed
        // before a bar is looked for.
        j.click(w, QStringLiteral("Refresh"));
        j.screenshot(w, QStringLiteral("chart"));
        chooseOnFirstBar(j, w, {QStringLiteral("Documents"), QStringLiteral("Customer Statement")});
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("provisional statement"), [&](QWidget& w) {
        // The invoice line is worded differently here: "Invoice For Contract - 7 Order -", where
        // the run's statement has "Invoice - INV000001 Contract - 7".
        expectShown(w, {"Provisional Customer Statement", "KAYA01 - Kaya Builders", "INV000001",
                        "Invoice For Contract - 7 Order -", "1,000.00", "Amount Due"});
        j.screenshot(w, QStringLiteral("provisional statement"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("landlord of the hired-in lines"), [&](QWidget& w) {
        // Both lines of the contract hired in from one landlord, so that whichever bar comes first
        // belongs to him.
        ExecuteCompanySql(QStringLiteral("INSERT INTO SupplierMaster (Number, Description, Address1, Telephone) VALUES "
                                         "('LORD01', 'Lord Properties', '8 Harbour Road', '021 444 1000')"));
        // One number serves as both hire-in and booking: for 2, hire-in 2 is inserted and booking
        // 2 is pointed at it, since arg fills both places marked %1. This relies on the seeded
        // bookings being numbered 1 and 2.
        for (int n : {1, 2}) {
            ExecuteCompanySql(QStringLiteral("INSERT INTO Subhires (Number, SupplierCode, Price, DurationCharged, Remarks) "
                                             "VALUES (%1, 'LORD01', 600, 1, 'Keys with the caretaker')")
                                  .arg(n));
            ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET SubHireNum = %1, ItemPrice = 1000 WHERE BookingNumber = %1")
                                  .arg(n));
            // The 1000 received on each booking matches its item price, and the report is expected
            // to show R1,000.00.
            ExecuteCompanySql(QStringLiteral("INSERT INTO BookingReceiptMatch (ResNum, TransactionId, Amount) VALUES "
                                             "(%1, 0, 1000)")
                                  .arg(n));
            // Only the first piece of the text goes through arg; the date is appended afterwards.
            // It is today's date, which puts the payment of 300 in the current month.
            ExecuteCompanySql(QStringLiteral("INSERT INTO SupplierPayments (SubhireNum, Amount, RefNum, PaymentDate) "
                                             "VALUES (%1, 300, 'EFT7', ")
                                  .arg(n) +
                              SqlDate(DateTime::fromDate(clock::today())) + QStringLiteral(")"));
        }
        j.click(w, QStringLiteral("Refresh"));
        chooseOnFirstBar(j, w, {QStringLiteral("Documents"), QStringLiteral("Supplier Monthly Report")});
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("landlord statement"), [&](QWidget& w) {
        expectShown(w, {"Lord Properties", "8 Harbour Road", "021 444 1000", "Winelands Hire", "LANDLORD MONTHLY REPORT",
                        "INCOME", "EXPENDITURES", "LANDLORD OTHER INCOME", "LANDLORD ACTUAL PAYMENTS",
                        "Income received from Tenant: Kaya Builders", "R1,000.00", "- Commission",
                        "- Supplier Payment EFT7", "R300.00", "DUE TO LANDLORD", "Keys with the caretaker"});
        j.screenshot(w, QStringLiteral("landlord statement"));
        screenshotPageEnd(j, w, QStringLiteral("landlord statement totals"));
        j.pressEscape(w);
    });
    // An empty step still has to be reached, so the journey ends back at the main window after the
    // viewer has closed.
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    // The steps hold references to the journey, which therefore has to outlive this call.
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
