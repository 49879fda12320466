// Two of the list window's lists as a vehicle-hire office runs them: Reports > Inspections on today
// and tomorrow shows the trailer's inspection under this month's heading; Reports > Customer >
// Settlement Discount Reporting, with the customer typed into its box, shows the discount granted;
// Reports > Contract Details lists the branch's contract of the period with the grand total.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"

#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// Drives the program through three reports of the list window and checks the HTML that each hands
// to the document opener. The test queues its steps on a Journey first, and program.start then
// plays them against the windows. The opener put in place at the inspections menu adds the content
// of a document to a shared list, so later steps wait on that list's size and read their page by
// its position: 0 for inspections, 1 for settlement discounts, 2 for contract details. The order
// of the reports therefore matters to the checks.
void showPage(Journey& j, const QString& page, const QString& what)
{
    // The page goes to the opener and not into a window of the program, so a browser that lives
    // just for this call renders it for the picture.
    QTextBrowser browser;
    browser.setObjectName(QStringLiteral("TempReport"));
    browser.resize(900, 420);
    browser.setHtml(page);
    j.screenshot(browser, what);
}

TEST(Journeys, PeriodLists)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("period-lists"));
    // Shared because the opener outlives the step that installs it; its copy of the pointer keeps
    // the list alive until the opener is replaced.
    auto pages = std::make_shared<QStringList>();
    // Read once, so that the seeded dates and the expected month heading come from the same day.
    const DateTime today = DateTime::fromDate(clock::today());

    queueFirstDaySetUp(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before vehicle hire"), [&](QWidget&) {
        ExecuteCompanySql(QStringLiteral("INSERT INTO InspectionsScheduled (ItemCode, ScheduledDate, InspectionId) VALUES "
                                         "('TRL1', ") + SqlDate(today) + QStringLiteral(", 0)"));
        // The ampersand is deliberate: the pages are later searched for "Kaya &amp; Builders",
        // which proves that the reports escape names for HTML.
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description) VALUES ('KAYA01', 'Kaya & Builders')"));
        // The figures agree with each other: 5 % off the 100 due leaves the 95 paid.
        ExecuteCompanySql(QStringLiteral("INSERT INTO SettlementDiscountPaymentHistory (CustCode, PaymentDate, AmountDue, "
                                         "AmountPaid, DiscountPerc, StatementDate, InvoiceNum) VALUES ('KAYA01', ") +
                          SqlDate(today) + QStringLiteral(", 100, 95, 5, ") + SqlDate(today) + QStringLiteral(", 'INV00017')"));
        // ClientCode matches the customer inserted above, which lets the contract page show her
        // description. The contract runs from today to tomorrow.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Groups (Number, ClientCode, SiteNumber, SiteDescription, DateStart, "
                                         "DateEnd, Status, BranchID) VALUES (41, 'KAYA01', 'S7', 'Loop Road yard', ") +
                          SqlDate(today) + QStringLiteral(", ") + SqlDate(DateTime::fromDate(today.date().addDays(1))) +
                          QStringLiteral(", 'P', 12615680)"));
        // The business type comes first, so that the new captions are built with vehicle hire
        // already in force. Both are in place before the branch user signs in.
        BusinessType() = business::VehicleHire;
        Captions() = std::make_unique<clsCaptions>();
    });
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("inspections menu"), [&](QWidget& w) {
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Inspections")});
    });
    // All three reports use the frmAvailable window, so the title and the visible controls tell
    // which one is open. No date is entered here; the period offered has to cover today for the
    // inspection to be listed.
    j.when(QStringLiteral("frmAvailable"), QStringLiteral("inspections options"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Inspections Report"));
        EXPECT_TRUE(j.find(w, QStringLiteral("dpDateStart")).isVisible());
        EXPECT_FALSE(j.find(w, QStringLiteral("frameBranch")).isVisible());
        j.screenshot(w, QStringLiteral("inspections options"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.whenReady(QStringLiteral("frmGridItem"), QStringLiteral("inspections page"),
                [pages](QWidget&) { return !pages->isEmpty(); }, [&](QWidget& w) {
                    const QString page = pages->first();
                    EXPECT_TRUE(page.contains(MonthYearText(today).toUpper())) << page.toStdString();
                    EXPECT_TRUE(page.contains(QStringLiteral("<font size=1 face='Arial'>TRL1</font>")));
                    // The heading must stand before the item. A missing heading would give -1 and
                    // pass this line, which is why its presence is checked separately above.
                    EXPECT_LT(page.indexOf(MonthYearText(today).toUpper()), page.indexOf(QStringLiteral(">TRL1<")));
                    showPage(j, page, QStringLiteral("inspections page"));
                    j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Customer"),
                               QStringLiteral("Settlement Discount Reporting")});
                });
    j.when(QStringLiteral("frmAvailable"), QStringLiteral("settlement discount options"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Settlement Discount Reporting"));
        QWidget& box = j.boxBeside(w, QStringLiteral("Customer"));
        EXPECT_TRUE(j.find(w, QStringLiteral("btnSearchItem")).isVisible());
        j.typeInto(box, QStringLiteral("KAYA01"));
        j.screenshot(w, QStringLiteral("settlement discount options"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The options window is still the one in front after Accept, so its name alone does not show
    // that the report is ready; the second document does.
    j.whenReady(QStringLiteral("frmAvailable"), QStringLiteral("settlement discount page"),
                [pages](QWidget&) { return pages->size() == 2; }, [&](QWidget& w) {
                    const QString page = pages->at(1);
                    EXPECT_TRUE(page.contains(QStringLiteral("KAYA01 - Kaya &amp; Builders"))) << page.toStdString();
                    EXPECT_TRUE(page.contains(QStringLiteral("GRAND TOTAL:")));
                    showPage(j, page, QStringLiteral("settlement discount page"));
                    j.screenshot(w, QStringLiteral("window stays open"));
                    // This window stays open after its report and must be cancelled before the
                    // chart's menu can be used again.
                    j.click(w, QStringLiteral("Cancel"));
                });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("contract details menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Contract Details")});
    });
    j.when(QStringLiteral("frmAvailable"), QStringLiteral("contract details options"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Contract Details"));
        j.choose(j.find(w, QStringLiteral("cboSortBy")), QStringLiteral("Customer"));
        j.screenshot(w, QStringLiteral("contract details options"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.whenReady(QStringLiteral("frmAvailable"), QStringLiteral("contract details page"),
                [pages](QWidget&) { return pages->size() == 3; }, [&](QWidget& w) {
                    // Third document, after inspections and settlement discounts. The customer's
                    // name, the site and the total come from the one seeded contract.
                    const QString page = pages->at(2);
                    EXPECT_TRUE(page.contains(QStringLiteral("Kaya &amp; Builders"))) << page.toStdString();
                    EXPECT_TRUE(page.contains(QStringLiteral("Loop Road yard")));
                    EXPECT_TRUE(page.contains(QStringLiteral("GRAND TOTAL:")));
                    showPage(j, page, QStringLiteral("contract details page"));
                    j.click(w, QStringLiteral("Cancel"));
                });
    // The opener is set for the whole program, not for this test, so it is taken out again once
    // the last page is read.
    j.inMain(QStringLiteral("done"), [&](QWidget&) { setDocumentOpener(nullptr); });
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
