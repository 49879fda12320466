// The chart's booking lists as the office runs them: a hire starting today and one running past the
// month's end; the gate arrival list shows today's arrival, Help > Error Log shows today's
// error, Reports > Rental Statistics > By Customer counts the customer's hire, and Reports > Month-End
// splits the long hire at the end of this month, and Reports > Comments & Remarks lists the hire
// that carries a comment and a remark.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/clsReservation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

#include <QFile>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// Seeds hires and an error record, then runs five reports from the chart's menus and checks the
// HTML of each. An opener installed by the first step appends every opened file to a shared list,
// and each report step expects exactly one page more than the one before, from one up to five. The
// order of the steps is thus part of the test, and a report added in the middle shifts the counts
// and indexes after it. Later hires are seeded only when the earlier reports are done, since they
// would change those figures.
constexpr std::int32_t BranchId = 12615680;   // the first day's branch

// Draws a captured page in a temporary browser widget, purely so that the journey can keep a
// picture of it.
void showPage(Journey& j, const QString& page, const QString& what)
{
    QTextBrowser browser;
    browser.setObjectName(QStringLiteral("TempReport"));
    browser.resize(1000, 520);
    browser.setHtml(page);
    j.screenshot(browser, what);
}

// Saves one hire of TRL1 for the same customer and returns the number that is read back after
// Save. Only the dates vary: DurationCharged stays at 3 whatever the span, and no price is set, so
// a caller that needs one writes it afterwards by number. Calling it twice with the same dates
// gives two separate bookings.
std::int32_t hire(const QDate& from, const QDate& to)
{
    clsReservation b;
    b.setItemCode(QStringLiteral("TRL1"));
    b.setClientCode(QStringLiteral("BRI01"));
    b.setClientDescription(QStringLiteral("Brink & Sons"));
    b.setStatus(QStringLiteral("L"));
    b.setBranchID(BranchId);
    b.setArrivalDate(DateTime::fromDate(from));
    b.setDepartureDate(DateTime::fromDate(to));
    b.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
    b.setDepartureTime(DateTime::fromTime(QTime(17, 0)));
    b.setQtyMain(Currency::fromInt(1));
    b.setDurationCharged(Currency::fromInt(3));
    b.setTaxCode(0);
    b.Save();
    return b.BookingNumber();
}

TEST(Journeys, BookingLists)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("booking-lists"));
    // Held by shared pointer because the opener and the waiting conditions each keep a copy.
    auto pages = std::make_shared<QStringList>();
    const QDate today = clock::today();
    // The last day of the current month, taken from the month's own length so that short months
    // and leap years come out right.
    const QDate monthEnd = QDate(today.year(), today.month(), today.daysInMonth());

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("hires seeded"), [&](QWidget& w) {
        // Installed before the first menu choice, so that the very first report is already caught.
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        // Arrives today, which puts it on the gate list for the date that the window opens with.
        const std::int32_t shortHire = hire(today, today.addDays(2));
        // Made to straddle the month's end. With a month ending on the 30th it runs from the 29th
        // to the 5th: the 29th and 30th fall in this month and the 1st to 4th in the next, the day
        // of departure not counting.
        const std::int32_t longHire = hire(monthEnd.addDays(-1), monthEnd.addDays(5));
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET ItemPrice = 300 WHERE BookingNumber = ?"), {Variant(shortHire)});
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET ItemPrice = 600 WHERE BookingNumber = ?"), {Variant(longHire)});
        // Dated today, so the error log finds it without the date being changed. The date goes in
        // as text between # marks.
        ExecuteCompanySql(QStringLiteral("INSERT INTO ErrorLog (ErrorDate, ErrorNumber, ReferenceNumber, ReferenceType, Description, "
                                         "InternalError, ErrorDescription) VALUES (#") +
                          DateToText(DateTime::fromDate(today), false) +
                          QStringLiteral("#, 3021, '7', 'Booking', 'Saving the hire', 'No', 'No current record')"));
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Collections And Returns"), QStringLiteral("Gate Arrival List")});
    });
    j.when(QStringLiteral("frmSingleDateReports"), QStringLiteral("gate arrivals date"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Gate Arrival Report"));
        j.screenshot(w, QStringLiteral("gate arrivals today"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.inMain(QStringLiteral("gate arrivals page"), [&](QWidget&) {
        // Stops the step when the page is missing, before first() is called on an empty list.
        ASSERT_EQ(pages->size(), 1);
        const QString page = pages->first();
        EXPECT_TRUE(page.contains(QStringLiteral("<title>Gate Arrival Report</title>")));
        // The customer's code and name are joined, and the ampersand in the name has to be
        // escaped.
        EXPECT_TRUE(page.contains(QStringLiteral("BRI01 - Brink &amp; Sons"))) << page.toStdString();
        showPage(j, page, QStringLiteral("gate arrivals page"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("error log menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Help"), QStringLiteral("Error Log")});
    });
    j.when(QStringLiteral("frmSingleDateReports"), QStringLiteral("error log date"), [&](QWidget& w) {
        // The gate arrivals and the error log share one window class, so the title is what tells
        // that the right report was asked for.
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Error Log"));
        j.screenshot(w, QStringLiteral("report date today"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.inMain(QStringLiteral("error log page"), [&](QWidget&) {
        ASSERT_EQ(pages->size(), 2);
        // This is the text of the seeded row's ErrorDescription column, so finding it shows that
        // the row was read.
        EXPECT_TRUE(pages->at(1).contains(QStringLiteral("No current record")));
        showPage(j, pages->at(1), QStringLiteral("error log page"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("statistics menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Rental Statistics"), QStringLiteral("By Customer")});
    });
    j.when(QStringLiteral("frmReportRentalByDate"), QStringLiteral("statistics choices"), [&](QWidget& w) {
        // Only the From box is typed; the picture taken after the report shows what the To box
        // then holds.
        j.typeInto(j.find(w, QStringLiteral("txtFrom")), QStringLiteral("BRI01"));
        j.screenshot(w, QStringLiteral("one customer"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The window is still there after Accept, so the step is held back until the third page has
    // arrived.
    j.whenReady(QStringLiteral("frmReportRentalByDate"), QStringLiteral("statistics page"),
                [pages](QWidget&) { return pages->size() == 3; },
                [&](QWidget& w) {
                    const QString page = pages->at(2);
                    EXPECT_TRUE(page.contains(QStringLiteral("BRI01  -  Brink &amp; Sons"))) << page.toStdString();
                    // Both hires lie wholly within the month from today.
                    EXPECT_TRUE(page.contains(QStringLiteral("<td align = 'center'><font size = 2>2</font></td>")))
                        << page.toStdString();
                    showPage(j, page, QStringLiteral("statistics page"));
                    j.screenshot(w, QStringLiteral("the To box filled"));
                    j.click(w, QStringLiteral("Cancel"));
                });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("month-end menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Month-End")});
    });
    j.when(QStringLiteral("frmMonthReport"), QStringLiteral("this month"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Month-End Report"));
        j.screenshot(w, QStringLiteral("this month"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.inMain(QStringLiteral("month-end page"), [&](QWidget&) {
        // Accept is followed by a step in the main window, so the fourth page must have arrived by
        // then.
        ASSERT_EQ(pages->size(), 4);
        const QString page = pages->at(3);
        // Two days up to the month end and four after it, of a six-day hire.
        EXPECT_TRUE(page.contains(QStringLiteral("'><font face='Arial' size='1'>2</font></td>"))) << page.toStdString();
        // The part after the month's end: the hire's six days less the two that belong to this
        // month.
        EXPECT_TRUE(page.contains(QStringLiteral("'><font face='Arial' size='1'>4</font></td>"))) << page.toStdString();
        showPage(j, page, QStringLiteral("month-end page"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("comments menu"), [&](QWidget& w) {
        // Two hires out and back today, one with the office's comment and the gate's remark; the
        // customer on file.
        hire(today, today);
        // The noted hire and the plain one before it differ only in their texts, so the plain one
        // proves that hires without a comment are left out. Seeded earlier, the pair would have
        // raised the count of 2 in the statistics.
        const std::int32_t noted = hire(today, today);
        // The remark holds <, > and & on purpose, to show that free text is escaped when it
        // reaches the page.
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET GeneralNotes = 'Deliver before 09:00', "
                                         "Remarks = 'Gate code <4411> & key at the office' WHERE BookingNumber = ?"),
                          {Variant(noted)});
        // The reports before this one ran without a customer record, with the name held in the
        // booking alone.
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description) VALUES ('BRI01', 'Brink & Sons')"));
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Comments & Remarks")});
    });
    j.when(QStringLiteral("frmBookingCommentRemarks"), QStringLiteral("comments choices"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Comments and Remarks"));
        // Both dates open on today, which holds the whole of the day's hire.
        j.typeInto(j.find(w, QStringLiteral("txtCustomer0")), QStringLiteral("BRI01"));
        // The same code in both boxes narrows the range to this one customer.
        j.typeInto(j.find(w, QStringLiteral("txtCustomer1")), QStringLiteral("BRI01"));
        j.screenshot(w, QStringLiteral("one customer today"));
        j.click(w, QStringLiteral("Accept"));
    });
    // Waits for the fifth page, as this window too stays open after Accept.
    j.whenReady(QStringLiteral("frmBookingCommentRemarks"), QStringLiteral("comments page"),
                [pages](QWidget&) { return pages->size() == 5; },
                [&](QWidget& w) {
                    const QString page = pages->at(4);
                    EXPECT_TRUE(page.contains(QStringLiteral("<title>Booking Comments and Remarks</title>"))) << page.toStdString();
                    EXPECT_TRUE(page.contains(QStringLiteral("Brink &amp; Sons"))) << page.toStdString();
                    EXPECT_TRUE(page.contains(QStringLiteral("Deliver before 09:00"))) << page.toStdString();
                    // Unescaped, <4411> would be taken for a tag and vanish from the rendered
                    // page.
                    EXPECT_TRUE(page.contains(QStringLiteral("Gate code &lt;4411&gt; &amp; key at the office"))) << page.toStdString();
                    // The title, date and heading rows, then the noted hire alone.
                    EXPECT_EQ(page.count(QStringLiteral("<tr>")), 4) << page.toStdString();
                    showPage(j, page, QStringLiteral("comments page"));
                    // No report follows, so the opener is taken off here and does not outlast the
                    // test.
                    setDocumentOpener(nullptr);
                    j.click(w, QStringLiteral("Cancel"));
                });
    // The steps hold references to locals such as today and monthEnd, so they have to run while
    // this function is still active.
    program.start(j);
}

} // namespace
} // namespace qb::journey
