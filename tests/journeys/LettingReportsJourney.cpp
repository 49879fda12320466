// The letting office's month in its reports: the trailer's hire of this month was invoiced, its
// landlord is the supplier MNT01 and it was moved within the branch. Reports > Suppliers >
// Payment Summary > Landlord for this month and the item TRL1 shows the summary in the viewer;
// Reports > List > Branch Transfer for the user's own branch gives the transfer page, Branch
// Transfer History today's transfers to it, and Reports > Municipal Charges the month's rates.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/clsReservation.h"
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

namespace qb::journey {
namespace {

// The hire and both ends of both transfers carry this number, so it has to be the branch that the
// set-up creates and the branch user signs in to. With another number, the reports run for the
// user's own branch would not find the rows.
constexpr std::int32_t BranchId = 12615680;   // the first day's branch

// The body first queues every step and runs none of them; the steps then run in order, each once
// its window is the one faced. One step writes all the data straight into the company database,
// and the later steps only work the report windows and compare what they show with those figures.
// The order is fixed: each page check picks its page by the order in which the reports were
// opened.
TEST(Journeys, LettingReports)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("letting-reports"));
    // Collects the text of each document the program opens: index 0 is the branch transfer page, 1
    // the transfer history, 2 the municipal charges. The landlord summary goes to the viewer
    // window instead and takes no index. The list is shared because the opener keeps its own copy
    // of the pointer, which stays valid even if the journey fails before the last step removes the
    // opener.
    auto pages = std::make_shared<QStringList>();
    // Read once, so the rows written and the month and year expected later agree even if midnight
    // passes during the run.
    const QDate today = clock::today();
    const QDate first(today.year(), today.month(), 1);

    queueFirstDaySetUp(j);
    // A letting company: its chart, made again at the next sign-in, offers the letting reports.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("letting business"), [&](QWidget&) {
        // The business type is set before the captions object is rebuilt, so the new object is
        // constructed with the letting type already in place. The assignment destroys the old
        // captions object, so no reference into it may be kept across this step.
        BusinessType() = business::PropertyManagement;
        Captions() = std::make_unique<clsCaptions>();
    });
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("invoiced hire of the month"), [&](QWidget& w) {
        // Takes the place of opening a document for the user: the file is read in full at that
        // moment, so a later change or removal of it does not matter. A file that cannot be read
        // adds nothing, and the step waiting for that page then never becomes ready.
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        // Three days counted with both ends: from the 1st at 8:00 to the 3rd at 17:00, hence a
        // charged duration of 3. The days added to the first never leave the month, whatever its
        // length.
        clsReservation hire;
        hire.setItemCode(QStringLiteral("TRL1"));
        hire.setClientCode(QStringLiteral("BRI01"));
        hire.setClientDescription(QStringLiteral("Brink & Sons"));
        hire.setStatus(QStringLiteral("A"));
        hire.setBranchID(BranchId);
        hire.setArrivalDate(DateTime::fromDate(first));
        hire.setDepartureDate(DateTime::fromDate(first.addDays(2)));
        hire.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
        hire.setDepartureTime(DateTime::fromTime(QTime(17, 0)));
        hire.setQtyMain(Currency::fromInt(1));
        hire.setDurationCharged(Currency::fromInt(3));
        hire.setTaxCode(1);
        // Saved before the statements below, which all find the hire by its booking number.
        hire.Save();
        // Hired in from the landlord at 500: the landlord is due 500 of the 750 and was paid it.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Subhires (Number, SupplierCode, Price, DurationCharged, DateStart, "
                                         "DateEnd) VALUES (901, 'MNT01', 500, 1, ?, ?)"),
                          {Variant(DateTime::fromDate(first)), Variant(DateTime::fromDate(first.addDays(2)))});
        ExecuteCompanySql(QStringLiteral("INSERT INTO SupplierPayments (SubhireNum, Amount, PaymentDate) VALUES (901, 500, ?)"),
                          {Variant(DateTime::fromDate(first.addDays(3)))});
        // 901 ties the three rows together: the subhire's own number, the payment to the landlord
        // and this booking. The price of 750 is what the client pays, against the 500 owed to the
        // landlord.
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET ItemPrice = 750, Invoiced = True, SubhireNum = 901 "
                                         "WHERE BookingNumber = ?"),
                          {Variant(hire.BookingNumber())});
        // The receipt equals the item price of 750, so the hire is paid in full.
        ExecuteCompanySql(QStringLiteral("INSERT INTO BookingReceiptMatch (ResNum, Amount) VALUES (?, 750)"),
                          {Variant(hire.BookingNumber())});
        ExecuteCompanySql(QStringLiteral("UPDATE Item SET SupplierCode = 'MNT01' WHERE Code = 'TRL1'"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransferHistory (ItemCode, TransferDate, BranchFrom, BranchTo, "
                                         "TransferQTY, Status, TransferType, DocumentNumber) VALUES ('TRL1', ?, ?, ?, 1, "
                                         "'Completed', 'Permanent Transfer', 'TRF0001')"),
                          {Variant(DateTime::fromDate(first)), Variant(BranchId), Variant(BranchId)});
        // The second transfer differs from the first in type, status and document number, so the
        // history check can tell them apart. It looks only for TRF0002, so it also holds on the
        // 1st, when both transfers carry today's date.
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransferHistory (ItemCode, TransferDate, BranchFrom, BranchTo, "
                                         "TransferQTY, Status, TransferType, DocumentNumber) VALUES ('TRL1', ?, ?, ?, 1, "
                                         "'Sent', 'Temporary Transfer', 'TRF0002')"),
                          {Variant(DateTime::fromDate(today)), Variant(BranchId), Variant(BranchId)});
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description) VALUES ('BRI01', 'Brink & Sons')"));
        // The property's rates, charged to the tenant and partly received.
        ExecuteCompanySql(QStringLiteral("INSERT INTO ItemDetailsProperty (Code, Municipality, MunicipalAccNum) VALUES "
                                         "('TRL1', 'MNT01', 'MUN-77')"));
        // MUNR links this rate to the charge and to the receipt below. The ampersand in the
        // description is deliberate: the page must show it escaped.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Rates (Code, Description, TaxCode, MunicipalItem) VALUES "
                                         "('MUNR', 'Rates & Taxes', 0, True)"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, "
                                         "ExclCharge, InclCharge) VALUES (?, 0, 'MUNR', 1, 120, 120)"),
                          {Variant(hire.BookingNumber())});
        // 100 received of the 120 charged. The two amounts differ so that the page check can tell
        // the received column from the total.
        ExecuteCompanySql(QStringLiteral("INSERT INTO AdditionalCostsPaymentReceived (ResNum, Rate, Amount) VALUES (?, 'MUNR', 100)"),
                          {Variant(hire.BookingNumber())});
        // Comes last because the rows must exist before the report is asked for, and because
        // choosing the entry may not return until the window it opens has closed.
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Suppliers"), QStringLiteral("Payment Summary"),
                   QStringLiteral("Landlord")});
    });
    j.when(QStringLiteral("frmSupplierPaymentSummary"), QStringLiteral("landlord summary options"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Landlord Payment Summary"));
        // The month name is taken in English whatever the locale of the machine. Nothing has been
        // chosen yet, so this checks the values the window opens with.
        EXPECT_EQ(static_cast<QComboBox&>(j.find(w, QStringLiteral("cboMonth"))).currentText(),
                  QLocale(QLocale::English).monthName(today.month()));
        EXPECT_EQ(static_cast<QComboBox&>(j.find(w, QStringLiteral("cboYear"))).currentText(), QString::number(today.year()));
        EXPECT_EQ(static_cast<QLabel&>(j.find(w, QStringLiteral("lblItem_0"))).text(), QStringLiteral("From Property :"));
        // The same code at both ends narrows the range to the one item.
        j.typeInto(j.find(w, QStringLiteral("txtItem_0")), QStringLiteral("TRL1"));
        j.typeInto(j.find(w, QStringLiteral("txtItem_1")), QStringLiteral("TRL1"));
        j.screenshot(w, QStringLiteral("item range"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("landlord summary"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Landlord Monthly Payment Summary"));
        // The lookup goes by object name only, so the cast relies on rvReport being a
        // ReportViewerControl.
        auto& viewer = static_cast<ReportViewerControl&>(j.find(w, QStringLiteral("rvReport")));
        EXPECT_GE(viewer.pageCount(), 1);
        j.screenshot(w, QStringLiteral("landlord summary"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("branch transfer menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("List"), QStringLiteral("Branch Transfer")});
    });
    j.when(QStringLiteral("frmReportItemTransferByDate"), QStringLiteral("own branch by month"), [&](QWidget& w) {
        // The combo entry has two spaces after the comma, while the page checked later has one.
        EXPECT_EQ(static_cast<QComboBox&>(j.find(w, QStringLiteral("cboBranchFrom"))).currentText(),
                  QStringLiteral("Stellenbosch,  Winelands"));
        j.click(j.find(w, QStringLiteral("radOption_1")));
        j.screenshot(w, QStringLiteral("branch transfer options"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The options window stays open after Accept, so its presence alone does not show that the
    // report is done. Waiting for the list to fill also keeps first() from being called on an
    // empty list.
    j.whenReady(QStringLiteral("frmReportItemTransferByDate"), QStringLiteral("transfer page"),
                [pages](QWidget&) { return !pages->isEmpty(); },
                [&](QWidget& w) {
                    const QString page = pages->first();
                    EXPECT_TRUE(page.contains(QStringLiteral("<td width='14%'>TRL1</td>"))) << page.toStdString();
                    EXPECT_TRUE(page.contains(QStringLiteral("From Branch :&nbsp;&nbsp;Stellenbosch, Winelands")));
                    // Only renders the page for the picture; the checks above read the raw HTML.
                    // It has no parent and goes away at the end of the step.
                    QTextBrowser browser;
                    browser.setObjectName(QStringLiteral("TempReport"));
                    browser.resize(900, 420);
                    browser.setHtml(page);
                    j.screenshot(browser, QStringLiteral("branch transfers page"));
                    // The next step needs the main grid window with no modal window in front, so
                    // this one has to be closed first.
                    j.click(w, QStringLiteral("Cancel"));
                });
    // Today's transfers of every type to the branch, in the history.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("transfer history menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("List"), QStringLiteral("Branch Transfer History")});
    });
    j.when(QStringLiteral("frmBranchTransferHistory"), QStringLiteral("history options"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("history at opening"));
        j.click(j.find(w, QStringLiteral("radAll")));
        j.click(j.find(w, QStringLiteral("chkBranch_0")));
        j.screenshot(w, QStringLiteral("branch ticked"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The first page is still in the list, so the second report brings the count to exactly 2. A
    // report that opened two documents would take the count past the awaited number and shift the
    // later indexes.
    j.whenReady(QStringLiteral("frmBranchTransferHistory"), QStringLiteral("history page"),
                [pages](QWidget&) { return pages->size() == 2; },
                [&](QWidget& w) {
                    const QString page = pages->at(1);
                    // The surrounding tags make the match cover the end of a cell, not just the
                    // text somewhere on the page.
                    EXPECT_TRUE(page.contains(QStringLiteral(">TRF0002</font></td>"))) << page.toStdString();
                    EXPECT_TRUE(page.contains(QStringLiteral(">Temporary Transfer</font></td>")));
                    QTextBrowser browser;
                    browser.setObjectName(QStringLiteral("TempReport"));
                    browser.resize(1000, 420);
                    browser.setHtml(page);
                    j.screenshot(browser, QStringLiteral("transfer history page"));
                    j.click(w, QStringLiteral("Close"));
                });
    // The month's municipal charges: the rates on the hire and what was received of them.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("municipal charges menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Municipal Charges")});
    });
    j.when(QStringLiteral("frmReportMunicipalCharges"), QStringLiteral("municipal charges options"), [&](QWidget& w) {
        j.choose(j.find(w, QStringLiteral("cboSortBy")), QStringLiteral("Property"));
        j.screenshot(w, QStringLiteral("by property"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.whenReady(QStringLiteral("frmReportMunicipalCharges"), QStringLiteral("municipal charges page"),
                [pages](QWidget&) { return pages->size() == 3; },
                [&](QWidget& w) {
                    const QString page = pages->at(2);
                    // The stored "Rates & Taxes" must arrive as "Rates &amp; Taxes", and the
                    // client's name below likewise. The figures come from the rows written
                    // earlier: 100.00 received and 120.00 charged.
                    EXPECT_TRUE(page.contains(QStringLiteral("<td width = '60%'><li>Rates &amp; Taxes</td>"))) << page.toStdString();
                    EXPECT_TRUE(page.contains(QStringLiteral("<td width = '20%' class = 'amount'>100.00</td>")));
                    EXPECT_TRUE(page.contains(QStringLiteral("<td class='total'>120.00</td>")));
                    EXPECT_TRUE(page.contains(QStringLiteral(" - BRI01 - Brink &amp; Sons</td>")));
                    QTextBrowser browser;
                    browser.setObjectName(QStringLiteral("TempReport"));
                    browser.resize(1000, 420);
                    browser.setHtml(page);
                    j.screenshot(browser, QStringLiteral("municipal charges page"));
                    j.screenshot(w, QStringLiteral("window stays open"));
                    j.click(w, QStringLiteral("Cancel"));
                });
    // Removes the opener so that documents opened after this journey are no longer collected. It
    // has to follow the last report, since all three pages arrive through it.
    j.inMain(QStringLiteral("done"), [&](QWidget&) { setDocumentOpener(nullptr); });
    // The steps hold references to the locals of this function, so the queue has to be run before
    // the function returns.
    program.start(j);
}

} // namespace
} // namespace qb::journey
