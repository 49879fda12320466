// The list window as the office uses it: Reports > List Of Availability on today and tomorrow
// shows the free trailer; once it is booked for today, Activity > Daily Activity Report with its
// legend shows the booking's start. (An equipment-hire chart offers no Overdue Report.)

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/clsReservation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

// Drives the signed-in program through two reports that share one options window, frmAvailable,
// and checks the HTML each one produces. The steps are queued on the Journey in the order they
// must happen and run once program.start(j) is called. A document opener installed at the first
// chart step gathers the report pages in a shared list: index 0 is the availability page, index 1
// the daily activity page. The booking is saved between the two, because the first report needs
// the trailer free and the second needs it booked.
constexpr std::int32_t BranchId = 12615680;   // the first day's branch

// Writes the booking through the record class, not a window. The arrival fields hold the start of
// the hire and the departure fields its end. The end time is fixed at 08:00 and one duration is
// charged, however far apart the dates are.
void saveLine(const QString& status, const QDate& from, const QDate& to, const QTime& out)
{
    clsReservation line;
    line.setItemCode(QStringLiteral("TRL1"));
    line.setClientCode(QStringLiteral("BRI01"));
    line.setClientDescription(QStringLiteral("Brink & Sons"));
    line.setStatus(status);
    line.setBranchID(BranchId);
    line.setArrivalDate(DateTime::fromDate(from));
    line.setDepartureDate(DateTime::fromDate(to));
    line.setArrivalTime(DateTime::fromTime(out));
    line.setDepartureTime(DateTime::fromTime(QTime(8, 0)));
    line.setQtyMain(Currency::fromInt(1));
    line.setDurationCharged(Currency::fromInt(1));
    line.setTaxCode(1);
    line.Save();
}

void showPage(Journey& j, const QString& page, const QString& what)
{
    QTextBrowser browser;
    browser.setObjectName(QStringLiteral("TempReport"));
    browser.resize(900, 420);
    browser.setHtml(page);
    j.screenshot(browser, what);
}

TEST(Journeys, ListWindow)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("list-window"));
    auto pages = std::make_shared<QStringList>();
    const QDate today = clock::today();

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("availability menu"), [&](QWidget& w) {
        // The opener must be in place before the report is asked for. It keeps the text of the
        // file, not its path, so later steps do not depend on what the file holds by then.
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("List Of Availability")});
    });
    j.when(QStringLiteral("frmAvailable"), QStringLiteral("availability options"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("List of Availability"));
        EXPECT_EQ(static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpDateStart"))).date(), today);
        EXPECT_EQ(static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpDateEnd"))).date(), today.addDays(1));
        EXPECT_TRUE(j.find(w, QStringLiteral("dpTimeStart")).isVisible());
        EXPECT_TRUE(j.find(w, QStringLiteral("frameCategories")).isVisible());
        EXPECT_EQ(static_cast<QComboBox&>(j.find(w, QStringLiteral("cboBranch"))).currentText(),
                  QStringLiteral("Stellenbosch,  Winelands"));
        j.screenshot(w, QStringLiteral("availability options"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The same window stays up after Accept, so its presence does not show that the report is
    // finished; the step waits for the first page to arrive.
    j.whenReady(QStringLiteral("frmAvailable"), QStringLiteral("availability page"),
                [pages](QWidget&) { return !pages->isEmpty(); }, [&](QWidget& w) {
                    const QString page = pages->first();
                    EXPECT_TRUE(page.contains(QStringLiteral("<td align = 'left'><font size=1 FONT face='Arial' >TRL1</font></td>")))
                        << page.toStdString();
                    EXPECT_TRUE(page.contains(QStringLiteral("List Of Availability - Branch Stellenbosch")));
                    showPage(j, page, QStringLiteral("availability page"));
                    j.screenshot(w, QStringLiteral("window stays open"));
                    j.click(w, QStringLiteral("Cancel"));
                });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("activity menu"), [&](QWidget& w) {
        // Saved only now: a booking starting today would have taken TRL1 out of the availability
        // page checked above.
        saveLine(QStringLiteral("D"), today, today.addDays(3), QTime(9, 30));
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Activity"), QStringLiteral("Daily Activity Report")});
    });
    j.when(QStringLiteral("frmAvailable"), QStringLiteral("daily activity options"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Daily Activity Report"));
        EXPECT_FALSE(static_cast<QCheckBox&>(j.find(w, QStringLiteral("chkLegend_0"))).isChecked());
        EXPECT_TRUE(static_cast<QCheckBox&>(j.find(w, QStringLiteral("chkLegend_2"))).isChecked());
        j.screenshot(w, QStringLiteral("daily activity options"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The availability page is still in the list, so a test for "not empty" would pass at once; a
    // count of two means the second report has arrived.
    j.whenReady(QStringLiteral("frmAvailable"), QStringLiteral("daily activity page"),
                [pages](QWidget&) { return pages->size() == 2; }, [&](QWidget& w) {
                    const QString page = pages->at(1);
                    // The name was saved with a plain ampersand, and the page must carry it
                    // escaped for HTML.
                    EXPECT_TRUE(page.contains(QStringLiteral("Brink &amp; Sons"))) << page.toStdString();
                    EXPECT_TRUE(page.contains(QStringLiteral(">TRL1</font></td>")));
                    showPage(j, page, QStringLiteral("daily activity page"));
                    j.click(w, QStringLiteral("Cancel"));
                });
    j.inMain(QStringLiteral("done"), [&](QWidget&) { setDocumentOpener(nullptr); });
    // The queued steps hold references to locals of this test, so they have to run before it
    // returns.
    program.start(j);
}

} // namespace
} // namespace qb::journey
