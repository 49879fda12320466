// The rental statistics as the office runs them: a returned hire of the trailer ended this month;
// Reports > Rental Statistics > By Item tariff (Rent) on this month shows its tariff's row.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/clsReservation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// Plants one hire with known dates, price and tariff, then runs two reports from the menu and
// checks the HTML they produce. A document opener installed in the first step collects each report
// file into a shared list, so the tariff statistics are page 0 and the usage list page 1, and the
// steps must keep that order. The last step takes the opener away again.
constexpr std::int32_t BranchId = 12615680;   // the first day's branch

TEST(Journeys, RentalStatistics)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("rental-statistics"));
    auto pages = std::make_shared<QStringList>();
    auto tariff = std::make_shared<QString>();
    // Today and the first of the month are worked out once, while the queue is built, so the hire,
    // the month chosen and the usage start date all agree.
    const QDate today = clock::today();
    const QDate first(today.year(), today.month(), 1);

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("returned hire"), [&](QWidget& w) {
        // Report files are read into the list instead of being opened for the user. The lambda
        // holds its own share of the list, and a file that cannot be read adds no page.
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        clsReservation hire;
        hire.setItemCode(QStringLiteral("TRL1"));
        hire.setClientCode(QStringLiteral("BRI01"));
        hire.setClientDescription(QStringLiteral("Brink & Sons"));
        hire.setStatus(QStringLiteral("A"));
        hire.setBranchID(BranchId);
        // The hire runs from the 1st to the 3rd, which counted with both ends makes the 3 days
        // charged below.
        hire.setArrivalDate(DateTime::fromDate(first));
        hire.setDepartureDate(DateTime::fromDate(first.addDays(2)));
        hire.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
        hire.setDepartureTime(DateTime::fromTime(QTime(17, 0)));
        hire.setQtyMain(Currency::fromInt(1));
        hire.setDurationCharged(Currency::fromInt(3));
        hire.setTaxCode(1);
        hire.Save();
        // The hire's tariff: the delivered database's first, or one of the set-up's own.
        const Variant known = companyValue(QStringLiteral("SELECT MIN(CategoryName) FROM Categories"));
        *tariff = known.isNull() ? QString() : known.toString();
        // MIN over an empty table gives NULL, which became an empty string above, so this branch
        // runs when there is no tariff to borrow. Either way the name ends up in the shared string
        // for the page check.
        if (tariff->isEmpty()) {
            ExecuteCompanySql(QStringLiteral("INSERT INTO Categories (CategoryName, Description) VALUES ('DAY', 'Day rate')"));
            *tariff = QStringLiteral("DAY");
        }
        // The prices are written after Save because the row is found by the booking number of the
        // saved hire. They fit the duration: 3 days at 250 make 750.
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET ItemPrice = 750, PricePerItem = 250, Category = ?"
                                         " WHERE BookingNumber = ?"),
                          {Variant(*tariff), Variant(hire.BookingNumber())});
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Rental Statistics"), QStringLiteral("By Item tariff (Rent)")});
    });
    j.when(QStringLiteral("frmReportByDate"), QStringLiteral("item tariff"), [&](QWidget& w) {
        j.choose(j.find(w, QStringLiteral("cboSubhireOption")), QStringLiteral("All Reservations"));
        // The month is picked by its English name, whatever locale the machine runs in. The year
        // is not entered, only checked to be the current one already.
        j.choose(j.find(w, QStringLiteral("cboMonth")), QLocale(QLocale::English).monthName(today.month()));
        EXPECT_EQ(static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtYear"))).text(), QString::number(today.year()));
        j.screenshot(w, QStringLiteral("by month"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The window stays open after Accept, so its name alone does not tell that the report is
    // finished; the step also waits for the first page to arrive.
    j.whenReady(QStringLiteral("frmReportByDate"), QStringLiteral("page"), [pages](QWidget&) { return !pages->isEmpty(); },
                [&](QWidget& w) {
                    const QString page = pages->first();
                    // The tariff is escaped as it would be in HTML, so a name with an ampersand
                    // still matches. The cell's end is left out, which allows more text after the
                    // name.
                    EXPECT_TRUE(page.contains(QStringLiteral("<td align = 'left'><font size = 2>") + tariff->toHtmlEscaped()))
                        << page.toStdString();
                    // Here the closing tags are part of the match, so a cell with 10 would not
                    // pass for 1.
                    EXPECT_TRUE(page.contains(QStringLiteral("<td align = 'center'><font size = 2><b>1</b></font></td>")));
                    QTextBrowser browser;
                    browser.setObjectName(QStringLiteral("TempReport"));
                    browser.resize(900, 520);
                    browser.setHtml(page);
                    j.screenshot(browser, QStringLiteral("item tariff statistics"));
                    j.screenshot(w, QStringLiteral("window stays open"));
                    j.click(w, QStringLiteral("Cancel"));
                });
    // The same days in the usage list: the hire arrived on the first.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("usage menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Usage Report")});
    });
    j.when(QStringLiteral("frmUsageReport"), QStringLiteral("usage report"), [&](QWidget& w) {
        // Back to the first of the month on the start's day; the end (tomorrow) already follows it.
        auto& start = static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpDateStart")));
        j.click(start);
        QTest::keyClick(&start, Qt::Key_Home);
        // Home puts the editor on its first section, and each Down takes one day off: from the
        // 17th it takes 16 presses. No month needs more than 30, and the limit ends the loop even
        // if the keys leave the date unchanged, in which case the check below fails.
        for (int day = 0; day < 31 && start.date() > first; ++day)
            QTest::keyClick(&start, Qt::Key_Down);
        EXPECT_EQ(start.date(), first);
        j.screenshot(w, QStringLiteral("usage options"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.inMain(QStringLiteral("usage page"), [&](QWidget&) {
        // The usage list must be the second page collected. The ASSERT leaves the step before
        // at(1) could reach past the end of the list.
        ASSERT_EQ(pages->size(), 2);
        EXPECT_TRUE(pages->at(1).contains(QStringLiteral("<td align = 'left'><font size = 2>TRL1</font></td>")))
            << pages->at(1).toStdString();
        QTextBrowser browser;
        browser.setObjectName(QStringLiteral("TempReport"));
        browser.resize(900, 520);
        browser.setHtml(pages->at(1));
        j.screenshot(browser, QStringLiteral("usage list"));
    });
    // Without this the collecting opener would stay installed for whatever runs after this test.
    j.inMain(QStringLiteral("done"), [&](QWidget&) { setDocumentOpener(nullptr); });
    program.start(j);
}

} // namespace
} // namespace qb::journey
