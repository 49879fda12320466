// The income of the branch's hire: a trailer out on a running contract at 180 a day. Reports >
// Contract Projected Daily Income for the user's branch at the day's end, on screen, shows the
// line's row; Reports > Hire Item Profit/Loss for the trailer, picked from the list, and this month
// shows its statement: what last month's invoice brought forward, this month's invoice and an
// internal repair, and the profit.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/ViewerPage.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "controls/frmCRViewer.h"
#include "core/modDataAccess.h"
#include "platform/system/Regional.h"

#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// Drives the two income reports through their windows and checks the figures they print on screen.
// Steps are queued on one Journey in the order their windows should appear, and starting the
// program with that queue comes last. The first chart step seeds a contract, its line, two
// invoices and a repair, and both reports read those rows, so the seeding must precede the menu
// choices. Seeded dates and expected months come from the same today and first, so the figures
// hold on whichever day the test runs.
constexpr std::int32_t BranchId = 12615680;   // the first day's branch

TEST(Journeys, IncomeReports)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("income-reports"));
    const QDate today = clock::today();
    // The first of the month splits the seeded documents: anything dated before it counts as
    // brought forward, anything on it belongs to this month's statement.
    const QDate first(today.year(), today.month(), 1);

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    // The contract window saves no lines of a running contract yet: the contract and its line are
    // seeded through the records, with the trailer's documents of last month and this one.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("running contract"), [&](QWidget& w) {
        clsGroupReservation contract;
        contract.setNumber(0);
        contract.setStatus(QStringLiteral("L"));
        contract.setClientCode(QStringLiteral("BRI01"));
        contract.setClientDescription(QStringLiteral("Brink, Pieter"));
        contract.setBranchID(BranchId);
        // Nine days back to fourteen ahead keeps the contract running today and on the Monday the
        // report is later asked for.
        contract.setdateStart(DateTime::fromDate(today.addDays(-9)));
        contract.setdateEnd(DateTime::fromDate(today.addDays(14)));
        contract.Save();
        clsReservation line;
        line.setItemCode(QStringLiteral("TRL1"));
        line.setClientCode(QStringLiteral("BRI01"));
        line.setClientDescription(QStringLiteral("Brink, Pieter"));
        line.setStatus(QStringLiteral("L"));
        // The number was set to 0 above, so it is read only after contract.Save(); the line and
        // both invoice headers must carry the same number to belong together.
        line.setGroupNumber(contract.Number());
        line.setBranchID(BranchId);
        line.setArrivalDate(DateTime::fromDate(today.addDays(-9)));
        line.setDepartureDate(DateTime::fromDate(today.addDays(14)));
        line.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
        line.setDepartureTime(DateTime::fromTime(QTime(17, 0)));
        line.setQtyMain(Currency::fromInt(1));
        line.setDurationCharged(Currency::fromInt(10));
        line.setTaxCode(1);
        line.Save();
        // The price goes in by SQL after Save, when the line has the booking number the WHERE
        // needs. At 180 it differs from the 250.00 also expected in the report, so the contract
        // rate can be told from the other price.
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET PricePerItem = 180, QtyTotal = 1 WHERE BookingNumber = ?"),
                          {Variant(line.BookingNumber())});
        // Three days before the first is last month in every month, so 9001 lands in the brought
        // forward amount; 9002, dated the first itself, is in this month even when the test runs
        // on that day.
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionHeader (Id, TransactionType, InvoiceNum, PaymentDate, GroupNum) "
                                         "VALUES (9001, 14, 'INV0090', ?, ?), (9002, 14, 'INV0091', ?, ?)"),
                          {Variant(DateTime::fromDate(first.addDays(-3))), Variant(contract.Number()),
                           Variant(DateTime::fromDate(first)), Variant(contract.Number())});
        // TransId ties each line to its header above, and Rate carries the trailer's item code,
        // which ties the amount to TRL1.
        ExecuteCompanySql(QStringLiteral("INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount) VALUES "
                                         "(9001, 'TRL1', 1, 1250), (9002, 'TRL1', 1, 1725)"));
        // The order number 77 is repeated as WorkOrderCode in the line below; the 340 there is the
        // cost side of the statement.
        ExecuteCompanySql(QStringLiteral("INSERT INTO WorkOrderHeader ([Number], ItemID, WOType, Status, InvNum, InvDate) "
                                         "VALUES (77, 'TRL1', 'Internal', 'Invoiced', 'WO00077', ?)"),
                          {Variant(DateTime::fromDate(first))});
        ExecuteCompanySql(QStringLiteral("INSERT INTO WorkOrderLines (WorkOrderCode, RateCode, QTY, PriceIncl) VALUES "
                                         "(77, 'LAB', 1, 340)"));
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Contract Projected Daily Income")});
    });
    j.when(QStringLiteral("frmContractDailyIncome"), QStringLiteral("day end for the branch"), [&](QWidget& w) {
        EXPECT_EQ(static_cast<QComboBox&>(j.find(w, QStringLiteral("cboBranch"))).currentText(),
                  QStringLiteral("Stellenbosch,  Winelands"));
        EXPECT_TRUE(static_cast<QRadioButton&>(j.find(w, QStringLiteral("radToday"))).isChecked());
        EXPECT_EQ(static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpDateStart"))).date(), today);
        j.screenshot(w, QStringLiteral("at opening"));
        j.click(j.find(w, QStringLiteral("radTomorrow")));
        // Monday, so that the day after it is charged whatever the weekend settings.
        auto& date = static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpDateStart")));
        j.click(date);
        // Home puts the cursor in the first section of the date, the one the Up key then steps. A
        // Monday is at most six days away, and the limit of seven also ends the loop if the keys
        // leave the date unchanged.
        QTest::keyClick(&date, Qt::Key_Home);
        for (int i = 0; i < 7 && date.date().dayOfWeek() != Qt::Monday; ++i)
            QTest::keyClick(&date, Qt::Key_Up);
        // The printer choice decides where the report goes: with Screen Print it opens in the
        // frmCRViewer the next step waits for.
        j.choose(j.find(w, QStringLiteral("cboReportPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("day end on screen"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("projected income"), [&](QWidget& w) {
        // The 28.00 is the percentage by which the contract rate lies under the other price: (250
        // - 180) / 250 = 0.28.
        expectShown(w, {"Contract Daily Projected Income - Stellenbosch, Winelands", "TRL1", "P100", "DAY", "250.00", "180.00",
                        "28.00"});
        // One day at the contract rate.
        const QString shown = static_cast<frmCRViewer&>(w).rvReport->document().texts().join(u'\n');
        // Counting pins how often the amount appears, beyond its merely being there; a second
        // charged day would make 360.00 of it.
        EXPECT_EQ(shown.count(QStringLiteral("180.00")), 2) << shown.toStdString();
        j.screenshot(w, QStringLiteral("projected income"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmContractDailyIncome"), QStringLiteral("still open"), [&](QWidget& w) {
        EXPECT_TRUE(j.button(w, QStringLiteral("Accept")).isEnabled());
        // Cancel gives the chart back, where the next step opens the second report from the menu.
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("item profit and loss menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Hire Item Profit/Loss")});
    });
    j.when(QStringLiteral("frmItemPLStatement"), QStringLiteral("item statement options"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Hire Item Profit/Loss Statement"));
        j.click(j.find(w, QStringLiteral("btnFrom")));
    });
    j.when(QStringLiteral("frmSelectItemListView"), QStringLiteral("pick the trailer"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Internal Hire Items"));
        j.screenshot(w, QStringLiteral("internal hire items"));
        j.clickCell(w, QStringLiteral("TRL1"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmItemPLStatement"), QStringLiteral("this month on screen"), [&](QWidget& w) {
        // The month is compared by its English name, whatever the machine's locale.
        EXPECT_EQ(static_cast<QComboBox&>(j.find(w, QStringLiteral("cboMonthFrom"))).currentText(),
                  QLocale(QLocale::English).monthName(today.month()));
        EXPECT_EQ(static_cast<QComboBox&>(j.find(w, QStringLiteral("cboYearTo"))).currentText(), QString::number(today.year()));
        j.choose(j.find(w, QStringLiteral("cboReportPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("trailer this month"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("item statement"), [&](QWidget& w) {
        // The profit is 1,250.00 brought forward plus 1,725.00 invoiced less 340.00 repair, which
        // is 2,635.00. Last month's invoice is expected only as the brought forward sum, so
        // INV0090 is not looked for.
        expectShown(w, {"Hire Item: TRL1", "BROUGHT FORWARD", "1,250.00", "Invoice - INV0091", "1,725.00", "WO00077",
                        "340.00", "Profit (Excl) :", "2,635.00"});
        j.screenshot(w, QStringLiteral("item statement"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmItemPLStatement"), QStringLiteral("completed"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblProcessing"))), QStringLiteral("Process Completed...."));
        j.screenshot(w, QStringLiteral("completed"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    // The queued steps hold locals such as today and first by reference, so they have to run while
    // this test body is still active.
    program.start(j);
}

} // namespace
} // namespace qb::journey
