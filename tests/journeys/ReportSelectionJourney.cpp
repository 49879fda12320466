// The report selection window as the office uses it: Reports > Customer > Unallocated Funds with
// the customer range picked in the browser gives the page, and Reports > Deposits > Deposit
// Interest for this month lists the interest a deposit earned.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "controls/frmCRViewer.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace qb::journey {
namespace {

// Seeds customers, funds, a deposit with interest and a shift's receipts, then runs several
// reports through the one selection window, frmReportHistory, which changes its title and fields
// with the menu entry. The funds and interest reports arrive as HTML files, which an installed
// opener collects in order as pages 0 and 1; the takings report is read from the viewer window
// instead. The helpers queue the customer range picks, check the range shown and render a page for
// a screenshot, and the range helpers serve both reports that take one.
void showPage(Journey& j, const QString& page, const QString& name)
{
    QTextBrowser browser;
    browser.setObjectName(QStringLiteral("TempReport"));
    browser.resize(900, 420);
    browser.setHtml(page);
    j.screenshot(browser, name);
}

// Both ends of the range picked in the browser: "Brink & Sons" to "Zulu Traders".
void queueRangePicks(Journey& j, const QString& what)
{
    const struct {
        const char* button;
        const char* search;
        const char* name;
    } picks[] = {{"btnFrom", "Br", "Brink & Sons"}, {"btnTo", "Zu", "Zulu Traders"}};
    // Each pick queues two steps, the button in the report window and then the choice in the
    // browser, so a call adds four steps that must run in this order. The second button is pressed
    // only after the first browser has handed its customer back.
    for (const auto& p : picks) {
        // The entry is captured by copy because the steps run long after this function has
        // returned and its table is gone. Its pointers stay valid, as they point to string
        // literals. The journey is captured by reference and must outlive the queue.
        j.when(QStringLiteral("frmReportHistory"), what + QStringLiteral(" ") + QString::fromLatin1(p.button), [&j, p](QWidget& w) {
            j.click(j.find(w, QString::fromLatin1(p.button)));
        });
        j.when(QStringLiteral("frmCustomerBrowser"), what + QStringLiteral(" browser"), [&j, p](QWidget& w) {
            // The search on the description narrows the list first, and the row is then clicked by
            // the customer's full name.
            searchCustomers(j, w, QString::fromLatin1(p.search), QStringLiteral("Description"));
            j.clickCell(w, QString::fromLatin1(p.name));
            j.click(w, QStringLiteral("Select <F7>"));
        });
    }
}

void expectRangeShown(Journey& j, QWidget& w)
{
    // Addresses are compared, not texts: the box standing beside each caption must be the very
    // widget that carries the expected name. A swapped pair of captions would fail here even with
    // the right codes filled in.
    EXPECT_EQ(&j.boxBeside(w, QStringLiteral("From Customer :")), &j.find(w, QStringLiteral("txtFrom")));
    EXPECT_EQ(&j.boxBeside(w, QStringLiteral("To Customer :")), &j.find(w, QStringLiteral("txtTo")));
    // The picks were made by name, while the boxes hold the customer codes; the name appears in
    // the label.
    EXPECT_EQ(static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtFrom"))).text(), QStringLiteral("BRI01"));
    EXPECT_EQ(static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtTo"))).text(), QStringLiteral("ZUL01"));
    EXPECT_EQ(static_cast<QLabel&>(j.find(w, QStringLiteral("lblFromDesc"))).text(), QStringLiteral("Brink & Sons"));
}

TEST(Journeys, ReportSelection)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("report-selection"));
    auto pages = std::make_shared<QStringList>();
    const QDate today = clock::today();
    const QDate first(today.year(), today.month(), 1);

    queueFirstDaySetUp(j);
    // A vehicle hire company: its chart offers the customer money reports; the chart that the
    // sign-in opens is built for it.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("vehicle hire"), [&](QWidget&) {
        // The type is set before the captions are replaced, so that the new captions object is
        // constructed with vehicle hire already in force. Both have to be in place before the
        // sign-in queued next, which opens the chart that the later menu steps use.
        BusinessType() = business::VehicleHire;
        Captions() = std::make_unique<clsCaptions>();
    });
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("customers with money"), [&](QWidget& w) {
        // From here on each report file is read into the shared list in the order the reports are
        // run. An unreadable file adds nothing, so the wait for the first page would not be
        // satisfied by it.
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        // The rows hang together by their numbers: deposit 9011 belongs to contract 901 of BRI01,
        // and the two amounts of unallocated funds name transactions 9901 and 9902, which are
        // inserted next.
        for (const char* sql : {"INSERT INTO CustomerMaster (Number, Description, IsInactive) VALUES ('BRI01', 'Brink & Sons', False)",
                                "INSERT INTO CustomerMaster (Number, Description, IsInactive) VALUES ('ZUL01', 'Zulu Traders', False)",
                                "INSERT INTO Contracts (Id, CustomerCode, DateStart, DateEnd, Completed) VALUES (901, 'BRI01', "
                                "#1/15/2024#, #12/31/2030#, False)",
                                "INSERT INTO ContractDeposits (Id, ContractID, Amount, AmountPaid) VALUES (9011, 901, 2500, 2500)",
                                "INSERT INTO CustomerUnallocatedFunds (Number, Amount, TransactionId) VALUES ('BRI01', 320, 9901)",
                                "INSERT INTO CustomerUnallocatedFunds (Number, Amount, TransactionId) VALUES ('ZUL01', 75.5, 9902)"})
            ExecuteCompanySql(QString::fromLatin1(sql));
        // These are the receipts the funds came from, one for each customer, with the Ids that the
        // funds rows refer to. Both are dated today.
        for (const auto& [id, code, number] : {std::tuple{9901, "BRI01", "R0101"}, std::tuple{9902, "ZUL01", "R0102"}})
            ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (Id, CustCode, TransactionType, PaymentDate, "
                                             "DocumentNum) VALUES (?, ?, 1, ?, ?)"),
                              {Variant(id), Variant(QString::fromLatin1(code)), Variant(DateTime::fromDate(today)),
                               Variant(QString::fromLatin1(number))});
        // The interest is dated the first of the current month, so it falls within the month that
        // the deposit interest report is run for.
        ExecuteCompanySql(QStringLiteral("INSERT INTO ContractDepositInterest (ContractDepositId, DateStart, Amount) "
                                         "VALUES (9011, ?, 12.5)"),
                          {Variant(DateTime::fromDate(first))});
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Customer"), QStringLiteral("Unallocated Funds")});
    });
    j.when(QStringLiteral("frmReportHistory"), QStringLiteral("unallocated funds"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Customer Unallocated Funds"));
        j.screenshot(w, QStringLiteral("unallocated funds window"));
    });
    queueRangePicks(j, QStringLiteral("unallocated"));
    j.when(QStringLiteral("frmReportHistory"), QStringLiteral("range picked"), [&](QWidget& w) {
        expectRangeShown(j, w);
        j.screenshot(w, QStringLiteral("unallocated funds range"));
        j.click(w, QStringLiteral("Accept"));
    });
    // Accept leaves this window open, so the step waits for the page itself and not merely for the
    // window.
    j.whenReady(QStringLiteral("frmReportHistory"), QStringLiteral("funds page"), [pages](QWidget&) { return !pages->isEmpty(); },
                [&](QWidget& w) {
                    const QString page = pages->first();
                    // The ampersand in the name has to reach the page in escaped form.
                    EXPECT_TRUE(page.contains(QStringLiteral("<td align='left'>BRI01 - Brink &amp; Sons</td>"))) << page.toStdString();
                    EXPECT_TRUE(page.contains(QStringLiteral("<td align='right'>75.50</td>")));
                    // The total is 320 + 75.50 = 395.50, so it is right only if the customers at
                    // both ends of the range are included.
                    EXPECT_TRUE(page.contains(QStringLiteral("<td align='right'><b>395.50</b></td>")));
                    showPage(j, page, QStringLiteral("unallocated funds page"));
                    j.screenshot(w, QStringLiteral("window stays open"));
                    j.click(w, QStringLiteral("Close"));
                });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("customer list menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Customer"), QStringLiteral("List Customers")});
    });
    j.when(QStringLiteral("frmReportHistory"), QStringLiteral("customer list"), [&](QWidget& w) {
        // The filter's entries are shown whole.
        auto& filter = static_cast<QComboBox&>(j.find(w, QStringLiteral("cboFilter")));
        EXPECT_EQ(filter.currentText(), QStringLiteral("Show All Customers"));
        // Each entry is measured in the box's own font, not just the one currently selected, and a
        // failure prints the index of the entry that does not fit.
        for (int i = 0; i < filter.count(); ++i)
            EXPECT_GE(filter.width(), filter.fontMetrics().horizontalAdvance(filter.itemText(i))) << i;
        j.screenshot(w, QStringLiteral("customer list window"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("deposit interest menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Deposits"), QStringLiteral("Deposit Interest")});
    });
    j.when(QStringLiteral("frmReportHistory"), QStringLiteral("deposit interest"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Deposit Interests Per Month"));
        // Filled by the pick buttons only.
        EXPECT_TRUE(static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtFrom"))).isReadOnly());
        j.screenshot(w, QStringLiteral("deposit interest window"));
    });
    // The same picks are made again for this report; the other prefix keeps the step names apart
    // from those of the first round.
    queueRangePicks(j, QStringLiteral("deposit"));
    j.when(QStringLiteral("frmReportHistory"), QStringLiteral("deposit range picked"), [&](QWidget& w) {
        expectRangeShown(j, w);
        j.screenshot(w, QStringLiteral("deposit interest range"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.inMain(QStringLiteral("interest page"), [&](QWidget&) {
        // The funds page is still first in the list, so the interest page must be the second. If
        // it is not there, the ASSERT leaves this step at once, before at(1) is reached.
        ASSERT_EQ(pages->size(), 2);
        const QString page = pages->at(1);
        EXPECT_TRUE(page.contains(QStringLiteral("<td>BRI01 - Brink &amp; Sons</td>"))) << page.toStdString();
        // The contract number has a cell of its own, which ties the interest back to contract 901
        // through the deposit.
        EXPECT_TRUE(page.contains(QStringLiteral("<td>901</td>")));
        EXPECT_TRUE(page.contains(QStringLiteral("<b>Total Interest</b>")));
        showPage(j, page, QStringLiteral("deposit interest page"));
        // The last report is shown in the viewer window, so no further files need collecting.
        setDocumentOpener(nullptr);
    });
    // anna took two cash receipts today: Reports > Takings Per User heads her once, lists both
    // receipts and totals them.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("takings menu"), [&](QWidget& w) {
        // The receipts below carry no user, only a shift number. The shift row links that number
        // to anna, so her id is looked up first.
        const std::int32_t anna = companyValue(QStringLiteral("SELECT UserId FROM Users WHERE UserName = 'anna'")).toInt32();
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00071', ?, "
                                         "True)"),
                          {Variant(anna)});
        // Each price is the sum of its parts: 120 + 0 for the first receipt and 30 + 45 = 75 for
        // the second. Over both, cash comes to 150.00 and card to 45.00, the totals looked for in
        // the report.
        for (const auto& [number, cash, card] : {std::tuple{"REC00071", 120, 0}, std::tuple{"REC00072", 30, 45}})
            ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, "
                                             "Price1, CashAmount, CreditCardAmount, PaymentDate, DocumentNum) VALUES "
                                             "('SFT00071', 1, 0, ?, ?, ?, ?, ?)"),
                              {Variant(cash + card), Variant(cash), Variant(card), Variant(DateTime::fromDate(today)),
                               Variant(QString::fromLatin1(number))});
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Takings Per User")});
    });
    j.when(QStringLiteral("frmReportHistory"), QStringLiteral("takings per user"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Takings Per User"));
        j.screenshot(w, QStringLiteral("takings window"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("takings report"), [&](QWidget& w) {
        // The report is checked through the texts of the viewer's document, so no HTML page is
        // involved here.
        const QStringList shown = static_cast<frmCRViewer&>(w).rvReport->document().texts();
        // The count compares whole strings, so "Total for anna" does not add to it. Two receipts
        // under one user must still give a single heading.
        EXPECT_EQ(shown.count(QStringLiteral("anna")), 1) << shown.join(u'\n').toStdString();
        // These are whole-string matches as well: a text of 145.00 would not satisfy 45.00. On a
        // failure the message names the missing text and lists the ones shown.
        for (const char* t : {"REC00071", "REC00072", "Total for anna", "150.00", "45.00", "Total"})
            EXPECT_TRUE(shown.contains(QString::fromLatin1(t))) << t << "\n" << shown.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("takings report"));
        j.pressEscape(w);
    });
    // Leaving the viewer with Escape leads back to the selection window, which has stayed open and
    // is closed here.
    j.when(QStringLiteral("frmReportHistory"), QStringLiteral("takings shown"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    // Nothing above has run before this call, and the steps still refer to the locals of this
    // function.
    program.start(j);
}

} // namespace
} // namespace qb::journey
