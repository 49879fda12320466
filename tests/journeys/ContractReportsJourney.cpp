// The contract reports of the report selection window as the office runs them: Reports >
// Contracts lists the long-term contract active today; Reports > Customer > Contract / Transaction
// Reconciliation for its customer shows the closed hire contract in balance.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// Renders a captured report page in a temporary text browser of fixed size, so that the journey
// can take a picture of HTML that no window of the program displays. The browser is destroyed on
// return, after the screenshot is taken.
void showPage(Journey& j, const QString& page, const QString& name)
{
    QTextBrowser browser;
    browser.setObjectName(QStringLiteral("TempReport"));
    browser.resize(900, 420);
    browser.setHtml(page);
    j.screenshot(browser, name);
}

// Both reports pass through one list of captured pages: the contract list arrives first and is
// read at index 0, the reconciliation second at index 1. The order of the steps is therefore part
// of the test.
TEST(Journeys, ContractReports)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("contract-reports"));
    // Shared ownership lets the document opener and the waiting conditions hold the list by value,
    // so it lives as long as the last of them.
    auto pages = std::make_shared<QStringList>();
    // Read once, so that all the seeded dates are counted from the same day.
    const QDate today = clock::today();

    queueFirstDaySetUp(j);
    // A vehicle hire company: its chart offers the contract reports.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("vehicle hire"), [&](QWidget&) {
        // The business type is changed first and the captions object replaced after it, so
        // captions built under the former type are not kept.
        BusinessType() = business::VehicleHire;
        Captions() = std::make_unique<clsCaptions>();
    });
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("contracts seeded"), [&](QWidget& w) {
        // Takes the place of opening a finished report for viewing: its text is added to the list
        // instead. A file that cannot be read adds nothing, so the steps waiting for a page are
        // not let through by it.
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        // Contract 501 has two transactions of 750, of types 14 and 1, both for BRI01. Together
        // with the booking of 750 below they are the figures the reconciliation has to find in
        // balance.
        for (const char* sql :
             {"INSERT INTO CustomerMaster (Number, Description, IsInactive) VALUES ('BRI01', 'Brink & Sons', False)",
              "INSERT INTO ContractItems (ContractID, ItemCode) VALUES (902, 'TRL1')",
              "INSERT INTO Groups (Number, ClientCode, Status, InvoiceNum, CNAmount) VALUES (501, 'BRI01', 'A', 'INV501', 0)",
              "INSERT INTO TransactionHeader (Id, CustCode, TransactionType, GroupNum, Price1) VALUES "
              "(9501, 'BRI01', 14, 501, 750), (9502, 'BRI01', 1, 501, 750)"})
            ExecuteCompanySql(QString::fromLatin1(sql));
        // Contract 902 runs from two months ago to ten months ahead, so today falls well inside
        // it. Its Id has to match the ContractItems row above.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Contracts (Id, CustomerCode, DateStart, DateEnd, ContractType, "
                                         "Completed, Cancelled) VALUES (902, 'BRI01', ?, ?, 0, False, False)"),
                          {Variant(DateTime::fromDate(today.addMonths(-2))), Variant(DateTime::fromDate(today.addMonths(10)))});
        // The hire ran from five to three days ago, which is three days counting both ends and
        // agrees with DurationCharged 3. ItemPrice and ReceiptTotal are both 750. The four values
        // fill the placeholders in order: arrival, departure, creation and web creation.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, HourTotalAmount, "
                                         "ReceiptTotal, RefundTotal, Status, ClientCode, ClientDescription, ArrivalDate, "
                                         "ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, Invoiced, "
                                         "DurationCharged, WebCreationTimeStamp, GroupNumber) VALUES (95001, 'TRL1', 750, 0, "
                                         "750, 0, 'A', 'BRI01', 'Brink & Sons', ?, #08:00:00#, ?, #17:00:00#, ?, True, 3, ?, 501)"),
                          {Variant(DateTime::fromDate(today.addDays(-5))), Variant(DateTime::fromDate(today.addDays(-3))),
                           Variant(DateTime::fromDate(today)), Variant(DateTime::fromDate(today))});
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Contracts")});
    });
    j.when(QStringLiteral("frmReportHistory"), QStringLiteral("contracts window"), [&](QWidget& w) {
        EXPECT_TRUE(j.find(w, QStringLiteral("dtpFrom")).isVisible());
        EXPECT_TRUE(j.find(w, QStringLiteral("dtpTo")).isVisible());
        // The dates are left as the window offers them; only the filter is chosen.
        j.choose(j.find(w, QStringLiteral("cboFilter")), QStringLiteral("Contracts Active Within Specified Dates"));
        EXPECT_EQ(static_cast<QComboBox&>(j.find(w, QStringLiteral("cboSort_0"))).currentText(), QStringLiteral("Contract No"));
        j.screenshot(w, QStringLiteral("contracts options"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The page is captured some time after Accept, so this step waits for the list to fill and not
    // merely for the window, which is already there.
    j.whenReady(QStringLiteral("frmReportHistory"), QStringLiteral("contracts page"), [pages](QWidget&) { return !pages->isEmpty(); },
                [&](QWidget& w) {
                    const QString page = pages->first();
                    EXPECT_TRUE(page.contains(QStringLiteral("<td>902</td>"))) << page.toStdString();
                    // The ampersand in the customer's name must arrive escaped, as the page is
                    // HTML.
                    EXPECT_TRUE(page.contains(QStringLiteral("<td>BRI01 - Brink &amp; Sons</td>")));
                    // Only the long-term contract 902 counts here; the hire contract 501 sits in
                    // Groups and must not be added.
                    EXPECT_TRUE(page.contains(QStringLiteral("Contract Count : 1")));
                    showPage(j, page, QStringLiteral("contract list"));
                    j.click(w, QStringLiteral("Close"));
                });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("reconciliation menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Customer"),
                   QStringLiteral("Contract / Transaction Reconciliation")});
    });
    j.when(QStringLiteral("frmReportHistory"), QStringLiteral("reconciliation window"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Contract / Transaction Reconciliation Report"));
        j.typeInto(j.find(w, QStringLiteral("txtPerson")), QStringLiteral("BRI01"));
        j.screenshot(w, QStringLiteral("reconciliation customer"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The first report's page is still in the list, so only a second entry shows that the
    // reconciliation has been produced.
    j.whenReady(QStringLiteral("frmReportHistory"), QStringLiteral("reconciliation page"),
                [pages](QWidget&) { return pages->size() >= 2; }, [&](QWidget& w) {
                    const QString page = pages->at(1);
                    EXPECT_TRUE(page.contains(QStringLiteral("<td>501</td>"))) << page.toStdString();
                    // The green Y is the mark of a balanced contract; the check after it makes
                    // sure that the page does not also report one out of balance.
                    EXPECT_TRUE(page.contains(QStringLiteral("<font color = 'Green'><b>Y</b></font>")));
                    EXPECT_FALSE(page.contains(QStringLiteral("not in balance")));
                    showPage(j, page, QStringLiteral("contract reconciliation"));
                    j.screenshot(w, QStringLiteral("processing completed"));
                    j.click(w, QStringLiteral("Close"));
                });
    // The opener is set for the whole program, so it is taken out again; otherwise documents
    // opened later would still go into this test's list.
    j.inMain(QStringLiteral("done"), [&](QWidget&) { setDocumentOpener(nullptr); });
    program.start(j);
}

} // namespace
} // namespace qb::journey
