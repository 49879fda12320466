// A property company's ended, invoiced letting paid in part under a cashed-up shift: Reports >
// Customer > "Unpaid Customers" for its month shows the letting's balance; the chart's clearing of
// the receipt history clears that month, and the earlier receipt is reversed from the booking.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "core/AccountingLink.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "platform/types/DateTime.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// The accounting package takes every journal line.
class AcceptingJournal : public ledgerlink::Journal {
public:
    // Nothing is read from the package's files, so the path can be dropped.
    void SetDataPath(const QString&) override {}
    // Gives the same "0" for any document, without looking at its arguments, so a posting made
    // during the journey is not held up by the package.
    QString ImportDocument(std::int16_t, std::int16_t) override { return QStringLiteral("0"); }
};

// Letting 7001 of "Lindiwe Mokoena" on TRL1 ended on the 20th of last month, invoiced at 4,500;
// REC009101 of 1,500 received for it under anna's shift SFT00000, since cashed up.
void seedLetting(const QDate& ended)
{
    // LET01 is the code by which both the booking and the receipt below refer to this customer.
    ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Telephone, CellPhone) VALUES "
                                     "('LET01', 'Lindiwe Mokoena', '021 555 0101', '082 555 0102')"));
    // The four placeholders are, in order, arrival, departure, creation and web creation. With an
    // end on the 20th, 19 days back is the 1st, so the letting runs from the 1st to the 20th,
    // matching the 20 days charged.
    ExecuteCompanySql(
        QStringLiteral("INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, HourTotalAmount, TaxCode, ReceiptTotal, "
                       "DepositPaid, RefundTotal, ForfeitTotal, Status, ClientCode, ClientDescription, ArrivalDate, "
                       "ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, Invoiced, DurationCharged, "
                       "WebCreationTimeStamp, GroupNumber, ContractID, PricePerItem, QtyMain) VALUES (7001, 'TRL1', "
                       "4500, 0, 0, 0, 0, 0, 0, 'A', 'LET01', 'Lindiwe Mokoena', ?, #08:00:00#, ?, #08:00:00#, ?, True, "
                       "20, ?, 0, 0, 0, 1)"),
        {Variant(DateTime::fromDate(ended.addDays(-19))), Variant(DateTime::fromDate(ended)),
         Variant(DateTime::fromDate(ended.addDays(-19))), Variant(DateTime::fromDate(ended.addDays(-19)))});
    // The user's Id is looked up by name, so if anna does not exist yet no shift is inserted and
    // no error is raised. The letting must therefore be seeded after her user has been made.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionShift (ShiftNumber, UserId, Status, CashUpStatus) SELECT "
                                     "'SFT00000', UserId, False, True FROM Users WHERE UserName = 'anna'"));
    // The Id is fixed at 9101 so that the match row below and the later checks can name this
    // receipt. It is dated ten days before the end, on the 10th at 10:00.
    ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (Id, ShiftNumber, TransactionType, PaymentType, "
                                     "Price1, CashAmount, DocumentNum, CustCode, BookingNum, Status, CreationTimeStamp) "
                                     "VALUES (9101, 'SFT00000', 1, 0, 1500, 1500, 'REC009101', 'LET01', 7001, False, ?)"),
                      {Variant(DateTime::fromDate(ended.addDays(-10), QTime(10, 0)))});
    // This row sets the receipt against the letting: 1,500 of 4,500 is covered and 3,000 is left
    // for the clearing to settle.
    ExecuteCompanySql(QStringLiteral("INSERT INTO BookingReceiptMatch (ResNum, TransactionId, Amount) VALUES "
                                     "(7001, 9101, 1500)"));
}

// Month and year are both chosen, because last month can fall in the previous year. The month is
// named in English whatever the machine's language is.
void chooseMonth(Journey& j, QWidget& w, const QDate& month)
{
    j.choose(j.find(w, QStringLiteral("cboMonth")), QLocale(QLocale::English).standaloneMonthName(month.month()));
    j.choose(j.find(w, QStringLiteral("cboYear")), QString::number(month.year()));
}

// Trimmed so that padding around the stored letter does not matter. The steps expect "B" after the
// clearing and "A" again after the reversal.
QString status() { return companyValue(QStringLiteral("SELECT Status FROM Bookings WHERE BookingNumber = 7001")).toString().trimmed(); }

// The steps follow the letting's balance: 1,500 paid at first, the full 4,500 matched after the
// clearing, then the first receipt taken back. Each step needs the rows left by the one before it,
// so they cannot be reordered.
TEST(Journeys, ReceiptRecords)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("receipt-records"));
    // Shared with the document opener, which holds its own copy of the pointer, so the list stays
    // alive as long as either needs it.
    auto pages = std::make_shared<QStringList>();
    // Goes to the first of this month, back one month, then on 19 days: on 5 January this gives 20
    // December of the year before. Starting from the first avoids trouble with months of different
    // lengths.
    const QDate ended = QDate(clock::today().year(), clock::today().month(), 1).addMonths(-1).addDays(19);

    queueFirstDaySetUp(j);
    queuePropertyCompany(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("a letting paid in part"), [&](QWidget& w) {
        openAnnasShift();
        seedLetting(ended);
        // Stands in for opening a document on the desktop: the report's file is read into the
        // list, where the next step can check it.
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        ledgerlink::Factory package;
        package.journal = [] { return std::make_unique<AcceptingJournal>(); };
        // Set before any step that posts to the accounting package, so the clearing and the
        // reversal meet the accepting journal.
        ledgerlink::setFactory(package);
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Customer"), QStringLiteral("Unpaid Customers")});
    });
    // The same window serves the report and the clearing; its title and whether the sort box shows
    // tell which one was opened.
    j.when(QStringLiteral("frmReportClearCustHistory"), QStringLiteral("unpaid customers"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Outstanding Customer Booking Payments"));
        EXPECT_TRUE(j.find(w, QStringLiteral("cboSort")).isVisible());
        chooseMonth(j, w, ended);
        j.screenshot(w, QStringLiteral("month chosen"));
        j.click(w, QStringLiteral("Accept"));
        // The page is expected as soon as Accept has been handled. The ASSERT also guards first()
        // against an empty list.
        ASSERT_EQ(pages->size(), 1);
        const QString page = pages->first();
        EXPECT_TRUE(page.contains(QStringLiteral("Lindiwe Mokoena")));
        EXPECT_TRUE(page.contains(QStringLiteral("<td align='right' valign='top'>1,500.00</td>")));
        // The captured page is drawn in a browser of the test's own, just to have a picture of it.
        QTextBrowser browser;
        browser.setObjectName(QStringLiteral("TempReport"));
        browser.resize(1260, 420);
        browser.setHtml(page);
        j.screenshot(browser, QStringLiteral("unpaid page"));
        j.click(w, QStringLiteral("Close"));
    });
    // The chart hides "Clear Receipts": its opener is called as the menu entry would.
    j.inMain(QStringLiteral("clear receipts"), [&](QWidget&) {
        // Put off to the event loop so that this step returns before the window opens; the next
        // step can then work in it.
        QTimer::singleShot(0, [] { chartWindows().clearCustomerReceipts(); });
    });
    j.when(QStringLiteral("frmReportClearCustHistory"), QStringLiteral("clearing month"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Clear Customer Receipt History"));
        EXPECT_TRUE(j.find(w, QStringLiteral("lblClear")).isVisible());
        EXPECT_FALSE(j.find(w, QStringLiteral("cboSort")).isVisible());
        chooseMonth(j, w, ended);
        j.screenshot(w, QStringLiteral("clearing month chosen"));
        j.click(w, QStringLiteral("Accept"));
        EXPECT_EQ(status(), QStringLiteral("B"));
        // The earlier 1,500 and the 3,000 added by the clearing make up the invoiced 4,500.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT SUM(Amount) FROM BookingReceiptMatch WHERE ResNum = 7001")).toString(),
                  QStringLiteral("4500"));
        // Leaving out 9101 picks the transaction made by the clearing. It must fall under the open
        // shift, not the cashed-up SFT00000 of the first receipt.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT ShiftNumber FROM TransactionHeader WHERE Id <> 9101 AND "
                                              "BookingNum = 7001")).toString().trimmed(),
                  QStringLiteral("SFT00001"));
        j.click(w, QStringLiteral("Close"));
    });
    // "Reverse Payment" on the letting's bar: the chart copies the open shift when the bar is pressed.
    j.inMain(QStringLiteral("reverse payment"), [&](QWidget&) {
        // Calling the opener directly skips the bar press that would set this, so the shift is
        // given by hand first.
        CurrentShiftNumber() = QStringLiteral("SFT00001");
        QTimer::singleShot(0, [] {
            chartWindows().PaymentReversal(7001, QStringLiteral("TRL1"), QStringLiteral("LET01"));
        });
    });
    j.when(QStringLiteral("frmPaymentReversal"), QStringLiteral("the earlier receipt"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Reverse Payment"));
        const QStringList rows = j.rowsShown(w, QStringLiteral("lvwPayments"));
        // The letting has a second transaction by now, from the clearing, yet only the earlier
        // receipt is expected in the list.
        ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
        EXPECT_TRUE(rows[0].contains(QStringLiteral("REC009101 | ")));
        EXPECT_TRUE(rows[0].endsWith(QStringLiteral("1,500.00")));
        j.screenshot(w, QStringLiteral("receipt to reverse"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.inMain(QStringLiteral("reversed"), [&](QWidget&) {
        EXPECT_EQ(status(), QStringLiteral("A"));
        // The reversal is a new transaction with the amount negated, linked to the receipt by its
        // original Id; the receipt's own row is not what is checked.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Price1 FROM TransactionHeader WHERE TransactionType = 9 AND "
                                              "NegRcptOriginalTranID = 9101")).toString(),
                  QStringLiteral("-1500"));
        // Both hooks were set outside this test's own objects, so they are put back for whatever
        // runs next in the same process.
        setDocumentOpener(nullptr);
        ledgerlink::setFactory({});
    });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
