// The deposit reports as the office runs them: the seeded contract's deposit took 1,000.00 today;
// Reports > Deposits > Deposit Transaction Listing lists it as paid this month and, with the
// historic data, as raised; the Deposit Statement of KAYA01 shows its payment.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QStringList>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// Runs three deposit reports and checks the HTML each one hands to the desktop's opener. The
// opener set in the first chart step reads every file it is given into a shared list, in the order
// paid listing, raised listing, statement. Later steps wait for that list to grow and then read
// the page at their own index, so another report run in between would shift the indexes. A helper
// draws a page in a browser of its own for the pictures.
void picturePage(Journey& j, const QString& page, const QString& what)
{
    // The program passes the page on as a file and shows no window for it, so a browser is made
    // for the picture and is gone when the function returns.
    QTextBrowser browser;
    browser.setObjectName(QStringLiteral("TempReport"));
    browser.resize(900, 420);
    browser.setHtml(page);
    j.screenshot(browser, what);
}

// The steps use today, first and the journey by reference; they stay valid because the program
// runs inside this function.
TEST(Journeys, DepositReports)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("deposit-reports"));
    // Index 0 is the paid listing, 1 the raised one and 2 the statement.
    auto pages = std::make_shared<QStringList>();
    // Read once, so that the seeded dates and the expected first of the month agree even if the
    // run passes midnight.
    const QDate today = clock::today();
    const QDate first(today.year(), today.month(), 1);

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("deposit paid"), [&](QWidget& w) {
        // The content is read at once and kept as text, so the later checks do not depend on the
        // file still being there. A file that cannot be opened adds nothing, and the step waiting
        // for its page does not become ready.
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        openAnnasShift();
        seedInvoicedContractRecords();
        const QString on = SqlDate(DateTime::fromDate(today));
        // The deposit belongs to reservation 2, is raised and paid in full, and is neither applied
        // nor refunded; the three dates are today, so it falls within this month.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Deposits (ResNum, Amount, AmountPaid, RefundAmount, Raised, Applied, "
                                         "Refunded, DateRaised, DateDue, DateCompleted) VALUES (2, 1000, 1000, 0, True, "
                                         "False, False, ") +
                          on + QStringLiteral(", ") + on + QStringLiteral(", ") + on + QStringLiteral(")"));
        // Two transactions of 1000 for the same booking, of types 4 and 3. The statement is later
        // checked for the second one, DEP000002.
        for (const auto& [doc, type] : {std::pair{"DEP000001", 4}, std::pair{"DEP000002", 3}})
            ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (DocumentNum, BookingNum, TransactionType, "
                                             "PaymentDate, Price1, ShiftNumber, GroupNum, CustCode) VALUES ('") +
                              QString::fromLatin1(doc) + QStringLiteral("', 2, ") + QString::number(type) +
                              QStringLiteral(", ") + on + QStringLiteral(", 1000, 'SFT00001', 1, 'KAYA01')"));
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Deposits"), QStringLiteral("Deposit Transaction Listing")});
    });
    j.when(QStringLiteral("frmReportDeposits"), QStringLiteral("paid this month"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Paid"));
        auto& start = static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpBetweenDateStart")));
        // The click gives the field the focus and Home puts the cursor at its start, so that the
        // arrow keys below act on the day.
        j.click(start);
        QTest::keyClick(&start, Qt::Key_Home);
        // Each press takes one day off: from the 17th, 16 presses reach the 1st, and on the 1st
        // none is sent. The limit of 31 makes a field that does not move fail the check below
        // instead of looping for ever.
        for (int day = 0; day < 31 && start.date() > first; ++day)
            QTest::keyClick(&start, Qt::Key_Down);
        EXPECT_EQ(start.date(), first);
        j.screenshot(w, QStringLiteral("paid options"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The window is already open when the report is accepted, so the step waits for the page and
    // not just for the window.
    j.whenReady(QStringLiteral("frmReportDeposits"), QStringLiteral("paid page"), [pages](QWidget&) { return !pages->isEmpty(); },
                [&](QWidget& w) {
                    const QString page = pages->first();
                    // The cells are matched together with the line break between them, so the
                    // number and the name must stand side by side in one row.
                    EXPECT_TRUE(page.contains(QStringLiteral("<td align='Left'>1</td>\r\n<td align='Left'>Kaya Builders</td>")))
                        << page.toStdString();
                    // Both total columns must show 1000.00: the deposit counts once, though two
                    // transactions of 1000 were seeded for it.
                    EXPECT_TRUE(page.contains(QStringLiteral("Grand Total :</u></b></font></td>\r\n"
                                                             "<td width='10%' align='Right'>1000.00</td>\r\n"
                                                             "<td width='10%' align='Right'>1000.00</td>")));
                    picturePage(j, page, QStringLiteral("paid deposits"));
                    j.screenshot(w, QStringLiteral("completed"));
                    j.click(w, QStringLiteral("Raised"));
                    // The historic data is switched on in the same open window, after the change
                    // from "Paid" to "Raised".
                    j.click(j.find(w, QStringLiteral("chkHistoricData")));
                    j.screenshot(w, QStringLiteral("raised historic"));
                    j.click(w, QStringLiteral("Accept"));
                });
    // The paid page stays in the list, so the second page is there once the size passes 1; asking
    // for a list that is not empty would be true too early.
    j.whenReady(QStringLiteral("frmReportDeposits"), QStringLiteral("raised page"), [pages](QWidget&) { return pages->size() > 1; },
                [&](QWidget& w) {
                    const QString page = pages->at(1);
                    EXPECT_TRUE(page.contains(QStringLiteral("<b>Raised</b>")));
                    EXPECT_TRUE(page.contains(QStringLiteral("<td align='Left'>Kaya Builders</td>"))) << page.toStdString();
                    picturePage(j, page, QStringLiteral("raised deposits"));
                    j.click(w, QStringLiteral("Cancel"));
                });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("statement menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Deposits"), QStringLiteral("Deposit Statement")});
    });
    j.when(QStringLiteral("frmDepositStatement"), QStringLiteral("statement of KAYA01"), [&](QWidget& w) {
        // The range starts and ends at KAYA01, so the statement covers one customer.
        j.typeInto(j.find(w, QStringLiteral("txtCustomer_0")), QStringLiteral("KAYA01"));
        j.typeInto(j.find(w, QStringLiteral("txtCustomer_1")), QStringLiteral("KAYA01"));
        j.screenshot(w, QStringLiteral("statement options"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The two listings are already held, so the statement is the third page.
    j.whenReady(QStringLiteral("frmDepositStatement"), QStringLiteral("statement page"),
                [pages](QWidget&) { return pages->size() > 2; },
                [&](QWidget& w) {
                    const QString page = pages->at(2);
                    // The number is the ResNum of the seeded deposit, which ties the page to that
                    // record.
                    EXPECT_TRUE(page.contains(QStringLiteral("<tr><td>Reservation Number : 2</td></tr>"))) << page.toStdString();
                    EXPECT_TRUE(page.contains(QStringLiteral("KAYA01 - Kaya Builders")));
                    EXPECT_TRUE(page.contains(QStringLiteral("<td>Deposit Paid</td>")));
                    EXPECT_TRUE(page.contains(QStringLiteral("<td>DEP000002</td>")));
                    picturePage(j, page, QStringLiteral("deposit statement"));
                    j.click(w, QStringLiteral("Close"));
                });
    // Cleared at the end, because the opener would otherwise go on adding pages to this test's
    // list.
    j.inMain(QStringLiteral("done"), [&](QWidget&) { setDocumentOpener(nullptr); });
    program.start(j);
}

} // namespace
} // namespace qb::journey
