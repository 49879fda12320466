// The customer account reports as the office runs them: a cash customer owes more than its credit
// limit with a contract still on rent; Reports > Customer lists it over its limit and shows
// what is due on the contract.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// BRI01, a cash customer with a limit of 100, invoiced 80 earlier, and contract 60 on rent: 50 charged, 20 received.
void seedCustomerOverItsLimit()
{
    // The figures are chosen so that only the sum passes the limit of 100: 80 invoiced, plus 50
    // charged less 20 received on the contract, makes 110. Neither part does so alone, so both
    // have to be counted.
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, CreditLimit, IsCorporateCustomer) "
                                     "VALUES ('BRI01', 'Brink, Pieter', 100, False)"));
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (CustCode, TransactionType, Price1, DocumentNum) "
                                     "VALUES ('BRI01', 14, 80, 'INV00001')"));
    // The contract's empty InvoiceNum leaves it not yet invoiced. Its number 60 is what
    // GroupNumber on the booking below refers to.
    ExecuteCompanySql(QStringLiteral("INSERT INTO Groups ([Number], Description, Status, ClientCode, ClientDescription, "
                                     "InvoiceNum) VALUES (60, 'Brink site', 'L', 'BRI01', 'Brink, Pieter', '')"));
    // The markers are filled in order: arrival yesterday, departure in seven days, then both
    // creation stamps yesterday. Today therefore falls within the rental, and Invoiced is False,
    // so the amount is still due on the contract.
    ExecuteCompanySql(QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, PricePerItem, "
                                     "HourTotalAmount, ReceiptTotal, Status, ClientCode, ClientDescription, GroupNumber, "
                                     "ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, "
                                     "Invoiced, DurationCharged, WebCreationTimeStamp, QtyTotal, TaxCode, Issued) VALUES "
                                     "(601, 'TRL1', 50, 50, 0, 20, 'L', 'BRI01', 'Brink, Pieter', 60, ?, #08:00:00#, ?, "
                                     "#17:00:00#, ?, False, 1, ?, 1, 1, 'Deliver')"),
                      {Variant(DateTime::fromDate(clock::today().addDays(-1))),
                       Variant(DateTime::fromDate(clock::today().addDays(7))),
                       Variant(DateTime::fromDate(clock::today().addDays(-1))),
                       Variant(DateTime::fromDate(clock::today().addDays(-1)))});
}

// Queues one report from menu to closing: four steps that run only after the program starts. The
// options window is expected twice, first to be filled in and again after the viewer has closed.
void runReport(Journey& j, const QString& entry, const QString& window, const QString& what)
{
    // The strings are copied into the step because the caller's temporaries are gone by the time
    // it runs.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for ") + what, [&j, entry](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Customer"), entry});
    });
    j.when(window, what + QStringLiteral(" options"), [&j, what](QWidget& w) {
        // The choice that leads to the viewer window the next step expects.
        j.choose(j.find(w, QStringLiteral("cboReportPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, what + QStringLiteral(" options"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), what, [&j, what](QWidget& w) {
        j.screenshot(w, what);
        j.pressEscape(w);
    });
    j.when(window, what + QStringLiteral(" done"), [&j](QWidget& w) {
        // The cast relies on this control being a label. Its text shows that the report ran to its
        // end, not merely that the window came back.
        EXPECT_EQ(static_cast<QLabel&>(j.find(w, QStringLiteral("lblProcessing"))).text(),
                  QStringLiteral("Process Completed...."));
        j.click(w, QStringLiteral("Close"));
    });
}

TEST(Journeys, CustomerReports)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("customer-reports"));
    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    // Seeded after the sign-in and before the first report; both reports below read these same
    // records.
    j.inMain(QStringLiteral("the customer over its limit"), [&](QWidget&) {
        seedCustomerOverItsLimit();
    });
    runReport(j, QStringLiteral("Customer Credit Limit"), QStringLiteral("frmCustomerCreditLimit"),
              QStringLiteral("credit limits"));
    runReport(j, QStringLiteral("Customer On Rent Due"), QStringLiteral("frmCustomerOnRentDue"),
              QStringLiteral("on rent due"));

    // The month's consolidated invoice of the customer, saved as its workbook.
    QTemporaryDir exportFolder;
    // The name is built from the customer, the month and the year, as in BRI01_March_2025.xlsx for
    // March 2025. The English locale is named outright so that the result does not depend on the
    // language of the machine.
    const QString workbook = QStringLiteral("BRI01_%1_%2.xlsx")
                                 .arg(QLocale(QLocale::English).standaloneMonthName(clock::today().month()))
                                 .arg(clock::today().year());
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the consolidated invoice"), [&](QWidget& w) {
        // Changes the seeded booking only now, because the on-rent report above needed it open and
        // not invoiced. Its departure was a week ahead and could fall in the next month; today
        // puts it in the month being exported.
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET Invoiced = True, DepartureDate = ? WHERE BookingNumber = 601"),
                          {Variant(DateTime::fromDate(clock::today()))});
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Consolidated Monthly Invoice")});
    });
    j.when(QStringLiteral("frmReportsConsolidatedInvoice"), QStringLiteral("consolidated invoice"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Monthly Consolidated Invoice Report"));
        // Only the first customer box is typed; the check after the export expects the program to
        // have filled the second with the same code.
        j.typeInto(j.find(w, QStringLiteral("txtCustFrom")), QStringLiteral("BRI01"));
        j.typeInto(j.find(w, QStringLiteral("txtExportPath")), exportFolder.path());
        j.screenshot(w, QStringLiteral("consolidated invoice options"));
        j.click(w, QStringLiteral("Export to Excel"));
        // Looked for directly after the click, so the export has to be finished by the time the
        // click returns.
        EXPECT_TRUE(QFile::exists(QDir(exportFolder.path()).filePath(workbook))) << workbook.toStdString();
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCustTo"))), QStringLiteral("BRI01"));
        j.screenshot(w, QStringLiteral("consolidated invoice exported"));
        j.pressEscape(w);
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    // The export folder and file name are captured by reference, so they must stay alive until
    // this call returns.
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
