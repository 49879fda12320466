// The arrivals list and the utilisation report as the office runs them: a hire of the trailer
// starting today; Reports > Collections And Returns > Collections List (the arrivals list in the hire wording) lists it under today, and
// Reports > Utilization with the trailer ticked gives its row.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/clsReservation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

#include <QDateEdit>
#include <QFile>
#include <QListWidget>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// Seeds one hire, then drives two reports through their windows and checks the HTML that each
// hands to the document opener. The steps are queued on the Journey first and handed over by the
// closing call to program.start. An opener put in by the first step reads each opened file into a
// shared list, so the length of that list tells how far the run has come: one page after the
// arrivals list, two after the utilisation report. The order of the steps therefore matters, and
// the last one takes the opener off again.
constexpr std::int32_t BranchId = 12615680;   // the first day's branch

// Renders the captured HTML in a widget of its own, so that a picture of the report can be taken
// inside the test. The browser lives only for this call.
void showPage(Journey& j, const QString& page, const QString& what)
{
    QTextBrowser browser;
    browser.setObjectName(QStringLiteral("TempReport"));
    browser.resize(1000, 520);
    browser.setHtml(page);
    j.screenshot(browser, what);
}

TEST(Journeys, ArrivalsAndUtilization)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("arrivals-utilization"));
    // Shared rather than local, because the opener keeps its own copy of the pointer for as long
    // as it is installed.
    auto pages = std::make_shared<QStringList>();
    // Read once, so that the seeded dates and the expected ones agree even if midnight passes
    // during the run.
    const QDate today = clock::today();

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("hire starting today"), [&](QWidget& w) {
        // Has to be in place before the menu is used, or the report's file would go to whatever
        // opener was set before.
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        clsReservation hire;
        hire.setItemCode(QStringLiteral("TRL1"));
        hire.setClientCode(QStringLiteral("BRI01"));
        hire.setClientDescription(QStringLiteral("Brink & Sons"));
        hire.setStatus(QStringLiteral("L"));
        hire.setBranchID(BranchId);
        hire.setArrivalDate(DateTime::fromDate(today));
        // Today and the two days after it make the three days charged below.
        hire.setDepartureDate(DateTime::fromDate(today.addDays(2)));
        hire.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
        hire.setDepartureTime(DateTime::fromTime(QTime(17, 0)));
        hire.setQtyMain(Currency::fromInt(1));
        hire.setDurationCharged(Currency::fromInt(3));
        hire.setTaxCode(1);
        hire.Save();
        // The prices go in by SQL once Save has given the hire its number: 3 days at 250 make 750.
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET ItemPrice = 750, PricePerItem = 250 WHERE BookingNumber = ?"),
                          {Variant(hire.BookingNumber())});
        // A tariff to offer: the delivered database's, or one of the set-up's own.
        if (companyValue(QStringLiteral("SELECT COUNT(*) FROM Categories")).toInt32() == 0)
            ExecuteCompanySql(QStringLiteral("INSERT INTO Categories (CategoryName, Description) VALUES ('DAY', 'Day rate')"));
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Collections And Returns"), QStringLiteral("Collections List")});
    });
    j.when(QStringLiteral("frmArrival"), QStringLiteral("arrivals options"), [&](QWidget& w) {
        EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" List"))) << w.windowTitle().toStdString();
        EXPECT_EQ(static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpDateStart"))).date(), today);
        // The range opens as today to tomorrow, so the hire arriving today falls inside it without
        // a date being typed.
        EXPECT_EQ(static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpDateEnd"))).date(), today.addDays(1));
        // Holds even on a database delivered without tariffs, because the first step adds one when
        // Categories is empty.
        EXPECT_GT(static_cast<QListWidget&>(j.find(w, QStringLiteral("lbSelectedCategories"))).count(), 0);
        j.screenshot(w, QStringLiteral("dates and tariffs"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.inMain(QStringLiteral("arrivals page"), [&](QWidget&) {
        // A failed ASSERT leaves only this lambda, which is enough to keep first() from being
        // called on an empty list.
        ASSERT_EQ(pages->size(), 1);
        const QString page = pages->first();
        EXPECT_TRUE(page.contains(QStringLiteral("<u><font size = 4>") + vbFormat(Variant(DateTime::fromDate(today)),
                                                                                   QStringLiteral("dd MMMM yyyy"))))
            << page.toStdString();
        // The name was stored with a plain ampersand; the page must carry it escaped as HTML.
        EXPECT_TRUE(page.contains(QStringLiteral("Brink &amp; Sons")));
        EXPECT_TRUE(page.contains(QStringLiteral(">TRL1</font>")));
        showPage(j, page, QStringLiteral("arrivals list"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("utilization menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Utilization")});
    });
    j.when(QStringLiteral("frmUtilization"), QStringLiteral("utilization options"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Selected"));
        // The trailer is ticked after "Selected" is chosen, so that the report is asked for this
        // one item.
        j.tickRow(w, QStringLiteral("lvItems"), QStringLiteral("TRL1"));
        j.screenshot(w, QStringLiteral("trailer ticked"));
        j.click(w, QStringLiteral("Accept"));
    });
    // This window stays open after Accept, so its presence says nothing about the report. The step
    // waits for the second page instead.
    j.whenReady(QStringLiteral("frmUtilization"), QStringLiteral("utilization page"),
                [pages](QWidget&) { return pages->size() == 2; },
                [&](QWidget& w) {
                    const QString page = pages->at(1);
                    EXPECT_TRUE(page.contains(QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;TRL1</font></td>")))
                        << page.toStdString();
                    EXPECT_TRUE(page.contains(QStringLiteral("<title>Utilization Report</title>")));
                    showPage(j, page, QStringLiteral("utilization report"));
                    j.screenshot(w, QStringLiteral("window stays open"));
                    j.click(w, QStringLiteral("Cancel"));
                });
    j.inMain(QStringLiteral("done"), [&](QWidget&) { setDocumentOpener(nullptr); });
    program.start(j);
}

} // namespace
} // namespace qb::journey
