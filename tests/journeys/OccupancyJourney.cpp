// The occupancy of the trailer and the contract lists as the office runs them: the trailer booked
// for the first two nights of the month. Reports > Bednights Report, "Selected Only" with TRL1
// ticked, this month in units, shows its row; Reports > Invoiced Contracts on screen lists the
// invoiced contract; the housekeeping list of today, through the report selection, shows the
// hire arriving today.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/ViewerPage.h"

#include "bookings/clsReservation.h"
#include "controls/frmCRViewer.h"
#include "platform/system/Regional.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// Checks three reports against hires whose figures are known beforehand. One step seeds an
// invoiced contract and two trailer hires, then the windows are worked in turn: each report is
// chosen from the menu, its options are set, and the text in the viewer is compared. The bookings
// are dated from the clock, and the expected occupancy is worked out from the length of the
// current month, so the test does not depend on a fixed date. Each viewer and options window must
// be closed before the next menu step can go on.
constexpr std::int32_t BranchId = 12615680;   // the first day's branch

// Saves one trailer hire for the given dates, arriving at 8:00 and leaving at 17:00. The arrival
// time and the client description turn up again in the housekeeping check, so changing them here
// means changing them there.
void book(const QString& status, const QDate& arrival, const QDate& departure)
{
    clsReservation hire;
    hire.setItemCode(QStringLiteral("TRL1"));
    hire.setClientCode(QStringLiteral("BRI01"));
    hire.setClientDescription(QStringLiteral("Brink & Sons"));
    hire.setStatus(status);
    hire.setBranchID(BranchId);
    hire.setArrivalDate(DateTime::fromDate(arrival));
    hire.setDepartureDate(DateTime::fromDate(departure));
    hire.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
    hire.setDepartureTime(DateTime::fromTime(QTime(17, 0)));
    hire.setQtyMain(Currency::fromInt(1));
    hire.setTaxCode(1);
    hire.Save();
}

// Steps the day of the picker up or down by keys until it reads the wanted day.
void stepDayTo(Journey& j, QDateEdit& picker, int day)
{
    j.click(picker);
    // Up and Down change the section the cursor stands in. Home moves it to the first one, so this
    // works for pickers whose format begins with the day.
    QTest::keyClick(&picker, Qt::Key_Home);
    // The day is read again before each key, so the direction follows the current value: from 15
    // to 31 takes 16 presses up. The limit of 31 ends the loop when the day cannot be reached, and
    // the caller has to check the result.
    for (int i = 0; i < 31 && picker.date().day() != day; ++i)
        QTest::keyClick(&picker, picker.date().day() < day ? Qt::Key_Up : Qt::Key_Down);
}

TEST(Journeys, Occupancy)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("occupancy"));
    const QDate today = clock::today();
    const QDate first(today.year(), today.month(), 1);
    const int days = today.daysInMonth();

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("bookings and the invoiced contract"), [&](QWidget& w) {
        seedInvoicedContractRecords();
        // Arriving on the 1st and leaving on the 3rd makes two nights, the 2 in the expected
        // occupancy.
        book(QStringLiteral("A"), first, first.addDays(2));
        // This hire is of the same trailer and starts in the same month, yet the occupancy check
        // still expects 2, so its status L must keep it out of that figure.
        book(QStringLiteral("L"), today, today.addDays(2));
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Bednights Report")});
    });
    j.when(QStringLiteral("frmBednights"), QStringLiteral("occupancy options"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Bednights Report"));
        j.screenshot(w, QStringLiteral("at opening"));
        j.click(w, QStringLiteral("Selected Only"));
        j.tickRow(w, QStringLiteral("lvItems"), QStringLiteral("TRL1 - Venter, P100"));
        auto& start = static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpDateStart")));
        auto& end = static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpDateEnd")));
        stepDayTo(j, end, days);
        stepDayTo(j, start, 1);
        // Comparing whole dates also shows that stepping the day left month and year alone.
        EXPECT_EQ(start.date(), first);
        EXPECT_EQ(end.date(), QDate(first.year(), first.month(), days));
        j.click(w, QStringLiteral("Unit"));
        j.screenshot(w, QStringLiteral("trailer this month in units"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("unitnights"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Bednights Report"));
        // Two nights as a percentage of the month is 2 * 100 / days: 6.67 for 30 days, which makes
        // the text below "2/30 (6.67%)".
        const QString percent = QString::number(200.0 / days, 'f', 2);
        const QString desc = QStringLiteral("2/%1 (%2%)").arg(days).arg(percent);
        expectShown(w, {"UNITNIGHTS REPORT", "TRL1", "Booked Unitsnights"});
        // The cast is unchecked and relies on the window name this step waited for. The texts are
        // joined by line breaks, so each expected phrase must stand within a single text of the
        // page.
        const QString shown = static_cast<frmCRViewer&>(w).rvReport->document().texts().join(u'\n');
        EXPECT_TRUE(shown.contains(desc)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("Amount of Days : %1").arg(days))) << shown.toStdString();
        j.screenshot(w, QStringLiteral("unitnights report"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmBednights"), QStringLiteral("still open"), [&](QWidget& w) {
        // Closing the viewer must bring back a usable options window, not one still locked by the
        // report run.
        EXPECT_TRUE(j.button(w, QStringLiteral("Accept")).isEnabled());
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("invoiced contracts menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Invoiced Contracts")});
    });
    j.when(QStringLiteral("frmListInvoiced"), QStringLiteral("posted contracts options"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Posted Reservations"));
        auto& start = static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpDateStart")));
        // Only the start is moved, to the 1st; the end date stays as the window offers it.
        stepDayTo(j, start, 1);
        j.choose(j.find(w, QStringLiteral("cboReportPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("posted contracts on screen"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("posted contracts"), [&](QWidget& w) {
        // The customer and the invoice number have to match what seedInvoicedContractRecords
        // writes, not the two hires booked above.
        expectShown(w, {"POSTED CONTRACTS REPORT", "KAYA01 - Kaya Builders", "INV000001"});
        j.screenshot(w, QStringLiteral("posted contracts"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmListInvoiced"), QStringLiteral("list done"), [&](QWidget& w) { j.click(w, QStringLiteral("Cancel")); });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("housekeeping menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Housekeeping Report")});
    });
    j.when(QStringLiteral("frmReportHistory"), QStringLiteral("housekeeping options"), [&](QWidget& w) {
        // The window is known by a general name, so the title confirms that the menu opened it for
        // this report.
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Housekeeping Report"));
        j.screenshot(w, QStringLiteral("housekeeping today"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("housekeeping list"), [&](QWidget& w) {
        // The name and the time come from the hire booked for today; on the 1st of a month the
        // other booking arrives today as well.
        expectShown(w, {"HOUSEKEEPING REPORT", "TRL1", "Brink & Sons", "Arrive", "08:00:00"});
        j.screenshot(w, QStringLiteral("housekeeping list"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmReportHistory"), QStringLiteral("selection done"), [&](QWidget& w) { j.click(w, QStringLiteral("Close")); });
    // Has nothing to do itself, but the journey completes only when the main window is reached
    // again after the last options window closes.
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
}

} // namespace
} // namespace qb::journey
