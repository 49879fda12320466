#include "bookings/ChartBars.h"
#include "bookings/ChartRows.h"

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsReminderParameter.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The clock is pinned at 15 March 2024.
const QDate Today(2024, 3, 15);

QString day(const QDate& d) { return SqlDate(DateTime::fromDate(d)); }

class ChartDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        const char* codes = "CPDLANOSQBFR";
        for (int i = 0; i < StatusCount; ++i) {
            StatusTable()[static_cast<std::size_t>(i)].Code = QString(QLatin1Char(codes[i]));
            StatusTable()[static_cast<std::size_t>(i)].Colour = 1000 + i;
        }
    }

    static void item(const QString& code, std::int32_t branch = 5, const QString& extra = QString(),
                     const QString& values = QString())
    {
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, PlantNumber, Branch, ShowOnGrid"_s + extra +
                          u") VALUES ('"_s + code + u"', 'Desc of "_s + code + u"', 'P-"_s + code + u"', "_s +
                          QString::number(branch) + u", True"_s + values + u")"_s);
    }

    static void booking(std::int32_t number, const QString& itemCode, const QDate& arrival, const QDate& departure,
                        const QString& status = u"D"_s, const QString& client = u"J Smith"_s,
                        const QString& clientCode = QString())
    {
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ArrivalDate, DepartureDate, Status, "
                          u"ClientDescription, ClientCode) VALUES ("_s +
                          QString::number(number) + u", '"_s + itemCode + u"', "_s + day(arrival) + u", "_s +
                          day(departure) + u", '"_s + status + u"', "_s + SqlString(client) + u", '"_s + clientCode +
                          u"')"_s);
    }

    static ChartRowsContext context(std::int32_t branch = AllBranchesId)
    {
        ChartRowsContext c;
        c.LoadGrid = true;
        c.UserBranch = branch;
        c.SubhireBranch = 77;
        c.Today = Today;
        return c;
    }

    static QStringList codes(const ChartRows& rows)
    {
        QStringList out;
        for (const ChartItemRow& r : rows.Rows())
            out << r.Code;
        return out;
    }
};

TEST_F(ChartDataTest, RowFilters)
{
    item(u"A1"_s);   // no bookings
    item(u"A2"_s);   // cancelled today
    item(u"A3"_s);   // on notice today
    item(u"A4"_s);   // departs today
    item(u"A5"_s);   // two lines on rent today
    item(u"A6"_s, 5, u", TransferBranch"_s, u", 3"_s);
    item(u"A7"_s, 5, u", MaintenanceDue"_s, u", True"_s);
    item(u"A8"_s);   // booked in the past only
    booking(1, u"A2"_s, Today.addDays(-2), Today.addDays(2), u"C"_s);
    booking(2, u"A3"_s, Today.addDays(-2), Today.addDays(2), u"O"_s);
    booking(3, u"A4"_s, Today.addDays(-3), Today, u"P"_s);
    booking(4, u"A5"_s, Today.addDays(-1), Today.addDays(1), u"L"_s);
    booking(5, u"A5"_s, Today, Today.addDays(4), u"L"_s);
    booking(6, u"A8"_s, Today.addDays(-30), Today.addDays(-20), u"A"_s);

    const struct {
        std::int16_t filter;
        QStringList expected;
    } cases[] = {
        {AllItems, {u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s, u"A5"_s, u"A6"_s, u"A7"_s, u"A8"_s}},
        {AvailableItems, {u"A1"_s, u"A2"_s, u"A3"_s, u"A6"_s, u"A7"_s, u"A8"_s}},
        {OnRentItems, {u"A5"_s, u"A5"_s}},
        {InTransferItems, {u"A6"_s}},
        {MaintenanceItems, {u"A7"_s}},
    };
    for (const auto& c : cases) {
        ChartRows rows;
        rows.Load(c.filter, context());
        EXPECT_EQ(codes(rows), c.expected) << "filter " << c.filter;
        // By the shared text too: the first row of the code, exactly as written.
        for (int i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(rows.RowOf(ChartText(c.expected[i])), c.expected.indexOf(c.expected[i]));
        EXPECT_EQ(rows.RowOf(ChartText(u"a1"_s)), -1);
        EXPECT_EQ(rows.RowOf(ChartText(u"A9"_s)), -1);
        EXPECT_EQ(rows.RowOf(ChartText()), -1);
    }
}

TEST_F(ChartDataTest, RowsByBranchAndRight)
{
    item(u"B1"_s, 5);
    item(u"B2"_s, 6);
    item(u"B3"_s, 5, u", SubHireItem"_s, u", True"_s);
    ExecuteCompanySql(u"INSERT INTO Item (Code, Branch, ShowOnGrid) VALUES ('B4', 5, False)"_s);
    ChartRows rows;
    rows.Load(AllItems, context(5));
    EXPECT_EQ(codes(rows), (QStringList{u"B1"_s, u"B3"_s}));
    // A sub-hire item carries the company's sub-hire branch.
    EXPECT_EQ(rows.Row(1).Branch, 77);
    EXPECT_EQ(rows.Row(0).Description, u"Desc of B1"_s.leftJustified(40));
    EXPECT_EQ(rows.Row(0).PlantNumber.size(), 15);
    rows.Load(AllItems, context());
    EXPECT_EQ(rows.ItemRowCount(), 3);

    ChartRowsContext off = context();
    off.LoadGrid = false;
    rows.Load(AllItems, off);
    EXPECT_EQ(rows.ItemRowCount(), 0);

    EXPECT_EQ(RowsShownAfterLoad(5, 12, u"12"_s), 5);
    EXPECT_EQ(RowsShownAfterLoad(40, 5, u"12"_s), 12);
    EXPECT_EQ(RowsShownAfterLoad(40, 12, u"abc"_s), 12);
    EXPECT_EQ(RowsShownAfterLoad(40, 30, u"45"_s), 40);
    EXPECT_EQ(RowsShownAfterLoad(40, 1, u"0"_s), 0);
}

// Every value a row takes, as stored: Nulls, blanks around texts, prices with four decimals, the
// flags and the on-site mark read with the code from the reminders' join.
TEST_F(ChartDataTest, RowValuesAsStored)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, PlantNumber, Branch, ShowOnGrid, MonthlyBilledItem, "
                      u"PricePerQty, Price1, OnHireMaintenance) VALUES "
                      u"('V1', '  Tent & poles  ', ' PN 7 ', 9, True, True, 12.3456, 250.5, True)"_s);
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, PlantNumber, Branch, ShowOnGrid, MonthlyBilledItem, "
                      u"PricePerQty, Price1, OnHireMaintenance) VALUES ('V2', NULL, NULL, NULL, True, NULL, NULL, "
                      u"NULL, NULL)"_s);
    ChartRowsContext c = context();
    c.CompanyOnSiteMaintenance = true;
    ChartRows rows;
    rows.Load(AllItems, c);
    ASSERT_EQ(codes(rows), (QStringList{u"V1"_s, u"V2"_s}));
    const ChartItemRow& a = rows.Row(0);
    EXPECT_EQ(a.Description, u"Tent & poles"_s.leftJustified(40));
    EXPECT_EQ(a.PlantNumber, u"PN 7"_s.leftJustified(15));
    EXPECT_EQ(a.Branch, 9);
    EXPECT_TRUE(a.MonthlyBilledItem);
    EXPECT_EQ(a.PricePerQty, Currency::fromScaled(123456));
    EXPECT_EQ(a.Price1, Currency::fromScaled(2505000));
    EXPECT_TRUE(a.OnSiteMaintenance);
    const ChartItemRow& b = rows.Row(1);
    EXPECT_EQ(b.Description, QString(40, u' '));
    EXPECT_EQ(b.PlantNumber, QString(15, u' '));
    EXPECT_EQ(b.Branch, 0);
    EXPECT_FALSE(b.MonthlyBilledItem);
    EXPECT_EQ(b.PricePerQty, Currency());
    EXPECT_EQ(b.Price1, Currency());
    EXPECT_FALSE(b.OnSiteMaintenance);
}

TEST_F(ChartDataTest, MonthlyAndReminderMarks)
{
    item(u"M1"_s, 5, u", MonthlyBilledItem, UDFReminder1"_s, u", True, "_s + day(Today.addDays(3)));
    item(u"M2"_s, 5, u", MonthlyBilledItem, UDFReminder2"_s, u", True, "_s + day(Today.addDays(-40)));
    ExecuteCompanySql(u"INSERT INTO CustomerMonthlyBillingDetails (Number) VALUES ('CUST1')"_s);
    booking(1, u"M1"_s, Today.addDays(-1), Today.addDays(1), u"D"_s, u"X"_s, u"CUST1"_s);
    booking(2, u"M2"_s, Today.addDays(-1), Today.addDays(1), u"C"_s, u"X"_s, u"CUST1"_s);
    clsReminderParameter reminders;
    reminders.setWarnForUDFReminder1(true);
    reminders.setDaysWarningForUDFReminder1(5);
    reminders.setWarnForUDFReminder2(true);
    reminders.setDaysWarningForUDFReminder2(1);
    ChartRowsContext c = context();
    c.Reminders = &reminders;
    ChartRows rows;
    rows.Load(AllItems, c);
    ASSERT_EQ(rows.ItemRowCount(), 2);
    EXPECT_TRUE(rows.Row(0).MonthlyCustomerOnHire);
    EXPECT_FALSE(rows.Row(1).MonthlyCustomerOnHire);   // the only line is cancelled
    EXPECT_TRUE(rows.Row(0).Reminder1Due);
    EXPECT_TRUE(rows.Row(1).Reminder2Due);             // a past date counts
}

// Each item shows one rule of the reminder, service and inspection marks.
TEST_F(ChartDataTest, ReminderServiceAndInspectionRules)
{
    struct Case {
        const char* code;
        const char* udf1;   // days from today, or "" for none
        // Vehicle details: current reading, first maintenance, next service; current < 0: none.
        int current, first, next;
        bool reminderDue, serviceDue;
    };
    const Case cases[] = {
        {"R0", "0", -1, 0, 0, true, false},           // today with 0 days
        {"R1", "1", -1, 0, 0, false, false},          // tomorrow with 0 days
        {"R2", "-30", -1, 0, 0, true, false},         // past
        {"R3", "", -1, 0, 0, false, false},           // no date
        {"S1", "", 1000, 1200, 0, false, true},       // first maintenance 200 ahead
        {"S2", "", 2000, 1200, 1800, false, true},    // past the next service
        {"S3", "", 1000, 2000, 0, false, false},      // 1000 ahead
        {"S4", "", 1000, 0, 0, false, false},         // no target set
        {"S5", "", 0, 300, 300, false, false},        // no reading
    };
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.code);
        if (*c.udf1)
            item(code, 5, u", UDFReminder1"_s, u", "_s + day(Today.addDays(QByteArray(c.udf1).toInt())));
        else
            item(code);
        if (c.current >= 0)
            ExecuteCompanySql(u"INSERT INTO ItemDetailsVehicle (Code, CurrentKM, FirstMaintenance, NextServiceKM, "
                              u"IsRecurringMaintenance) VALUES ('"_s + code + u"', "_s + QString::number(c.current) +
                              u", "_s + QString::number(c.first) + u", "_s + QString::number(c.next) + u", True)"_s);
    }
    clsReminderParameter reminders;
    reminders.setWarnForUDFReminder1(true);
    reminders.setWarnForService(true);
    reminders.setDistanceWarningForService(500);
    reminders.setDaysWarningForUDFReminder2(100);   // its switch is off: no mark
    ExecuteCompanySql(u"UPDATE Item SET UDFReminder2 = "_s + day(Today) + u" WHERE Code = 'R3'"_s);
    ChartRowsContext ctx = context();
    ctx.BusinessType = business::EquipmentHire;
    ctx.Reminders = &reminders;
    ChartRows rows;
    rows.Load(AllItems, ctx);
    ASSERT_EQ(rows.ItemRowCount(), static_cast<int>(std::size(cases)));
    for (int i = 0; i < rows.ItemRowCount(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.code);
        EXPECT_EQ(rows.Row(i).Reminder1Due, c.reminderDue);
        EXPECT_EQ(rows.Row(i).ServiceDue, c.serviceDue);
        EXPECT_FALSE(rows.Row(i).Reminder2Due);
    }

    // Another business type has no service marks.
    ctx.BusinessType = business::PropertyManagement;
    rows.Load(AllItems, ctx);
    EXPECT_FALSE(rows.Row(4).ServiceDue);

    // Inspections up to 3 days ahead: the latest of an item decides.
    const auto inspection = [](const char* code, int days, const char* inspectionId) {
        ExecuteCompanySql(u"INSERT INTO InspectionsScheduled (ItemCode, ScheduledDate, InspectionId) VALUES ('"_s +
                          QString::fromLatin1(code) + u"', "_s + day(Today.addDays(days)) + u", "_s +
                          QString::fromLatin1(inspectionId) + u")"_s);
    };
    inspection("R0", -10, "0");    // overdue, but the later one was carried out
    inspection("R0", 2, "7");
    inspection("R1", -10, "7");
    inspection("R1", 3, "Null");   // on the limit, open
    inspection("R2", 4, "0");      // past the limit
    inspection("R3", -1, "0");
    reminders.setWarnForInspection(true);
    reminders.setDaysWarningForInspection(3);
    rows.MarkInspectionsDue(reminders, Today);
    EXPECT_EQ((std::vector<bool>{rows.Row(0).InspectionDue, rows.Row(1).InspectionDue, rows.Row(2).InspectionDue,
                                 rows.Row(3).InspectionDue}),
              (std::vector<bool>{false, true, false, true}));
    clsReminderParameter off;
    off.setDaysWarningForInspection(30);
    rows.Load(AllItems, ctx);
    rows.MarkInspectionsDue(off, Today);
    EXPECT_FALSE(rows.Row(3).InspectionDue);
}

class ChartBarsTest : public ChartDataTest {
protected:
    void SetUp() override
    {
        ChartDataTest::SetUp();
        item(u"I1"_s);
        item(u"I2"_s);
        rows.Load(AllItems, context());
        ctx.Range = ChartRangeFor(Today);   // 1 March 2022 to 1 March 2026
        ctx.Rows = &rows;
    }
    ChartRows rows;
    ChartBars bars;
    ChartBars::Context ctx;
};

TEST_F(ChartBarsTest, RangeRuleAndParkedBars)
{
    const QDate first = ctx.Range.FirstAvailableDate;
    // Written first: the bars still follow the booking numbers.
    booking(14, u"I2"_s, Today, Today.addDays(2), u"C"_s, u"A & B"_s);
    booking(10, u"I1"_s, first.addDays(-5), first.addDays(2));                 // cut at column 0
    booking(11, u"I1"_s, Today.addDays(300), ctx.Range.LastAvailableDate.addDays(1));   // departs after the range
    booking(12, u"I2"_s, Today, Today.addDays(-1));                            // departure before arrival
    booking(13, u"ZGR1"_s, Today, Today.addDays(2));                           // no row: parked
    bars.LoadAll(ctx);
    ASSERT_EQ(bars.Count(), 3);
    EXPECT_EQ(bars.Bar(1).BookingNumber, 10);
    EXPECT_EQ(bars.Bar(1).StartColumn, 0);
    EXPECT_EQ(bars.Bar(1).DaysShown, 3);
    EXPECT_EQ(bars.Bar(2).BookingNumber, 13);
    EXPECT_EQ(bars.Bar(2).Row, -1);
    EXPECT_EQ(bars.Bar(3).Row, 1);
    EXPECT_EQ(bars.Bar(3).ClientDescription, u"A && B"_s);
    EXPECT_EQ(bars.Bar(3).Colour, 1000);
    EXPECT_EQ(bars.Bar(3).StartColumn, ctx.Range.FirstAvailableDate.daysTo(Today));

    // Only bars of a row that reach the days asked for.
    const std::int32_t t = static_cast<std::int32_t>(ctx.Range.FirstAvailableDate.daysTo(Today));
    EXPECT_EQ(bars.BarsInView(1, t - 10, t - 1), std::vector<std::int32_t>{});
    EXPECT_EQ(bars.BarsInView(1, t + 2, t + 20), std::vector<std::int32_t>{3});
    EXPECT_EQ(bars.BarsInView(0, 0, 30), std::vector<std::int32_t>{1});
}

TEST_F(ChartBarsTest, Captions)
{
    ChartBookingBar bar;
    bar.BookingNumber = 1234;
    bar.ClientDescription = u"J Smith"_s;
    EXPECT_EQ(CaptionOf(bar, nullptr, Today).Text, u"1234 J Smith"_s);
    ChartBookingBar fresh;
    fresh.ClientDescription = u"New Reservation"_s;
    EXPECT_EQ(CaptionOf(fresh, nullptr, Today).Text, u"New Reservation"_s);

    clsReminderParameter notice;
    notice.setWarnForInspection(true);
    bar.Status = u"P"_s;
    bar.Raised = true;
    bar.DepDateDue = Today.addDays(3);
    notice.setDaysWarningForInspection(5);
    EXPECT_EQ(CaptionOf(bar, &notice, Today).Text, u"1234 OVERDUE DEPOSIT "_s);
    EXPECT_TRUE(CaptionOf(bar, &notice, Today).OverdueDeposit);
    notice.setDaysWarningForInspection(2);
    EXPECT_EQ(CaptionOf(bar, &notice, Today).Text, u"1234 J Smith"_s);
    bar.DepositPaid = Currency::fromInt(1);
    notice.setDaysWarningForInspection(5);
    EXPECT_FALSE(CaptionOf(bar, &notice, Today).OverdueDeposit);
}

TEST_F(ChartBarsTest, DepositOfTheContainerAndNoDueDate)
{
    clsReminderParameter notice;
    notice.setWarnForInspection(true);
    notice.setDaysWarningForInspection(5);
    ctx.Reminders = &notice;
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, GroupNumber, ArrivalDate, DepartureDate, "
                      u"Status) VALUES (20, 'ZGR', 9, "_s + day(Today) + u", "_s + day(Today) + u", 'P')"_s);
    ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Raised, AmountPaid, DateDue) VALUES (20, True, 0, "_s +
                      day(Today.addDays(1)) + u")"_s);
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, GroupNumber, ArrivalDate, DepartureDate, "
                      u"Status, ClientDescription) VALUES (21, 'I1', 9, "_s + day(Today) + u", "_s + day(Today) +
                      u", 'P', 'X')"_s);
    // No due date stored: read as today, so the mark shows.
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ArrivalDate, DepartureDate, Status, Raised, "
                      u"ClientDescription) VALUES (22, 'I2', "_s + day(Today) + u", "_s + day(Today) +
                      u", 'P', True, 'Y')"_s);
    // The container's own booking row says nothing of the deposit: its line's deposit holds it.
    ExecuteCompanySql(u"UPDATE Bookings SET Raised = False, DepDateDue = "_s + day(Today.addDays(30)) +
                      u" WHERE BookingNumber = 21"_s);
    bars.LoadAll(ctx);
    const std::int32_t b21 = bars.IndexOf(21);
    const std::int32_t b22 = bars.IndexOf(22);
    ASSERT_GT(b21, 0);
    // The captions' road: the deposit of the provisional bars about to be painted.
    bars.ReadLateColumnsForCaptions({1, b21, b22}, &notice);
    EXPECT_TRUE(bars.Bar(b21).Raised);
    EXPECT_EQ(bars.Bar(b21).DepDateDue, Today.addDays(1));
    EXPECT_TRUE(CaptionOf(bars.Bar(b21), &notice, Today).OverdueDeposit);
    EXPECT_TRUE(CaptionOf(bars.Bar(b22), &notice, Today).OverdueDeposit);
    // Reloaded on its own, a bar reads all its columns at once, and the same.
    bars.LoadBar(21, ctx);
    EXPECT_FALSE(bars.Bar(b21).LatePending);
    EXPECT_EQ(bars.Bar(b21).DepDateDue, Today.addDays(1));
    EXPECT_TRUE(CaptionOf(bars.Bar(b21), &notice, Today).OverdueDeposit);
}

// The columns the bar read leaves out come, bar by bar or for many bars at once, as the booking
// holds them; a bar whose booking has gone keeps what it holds.
TEST_F(ChartBarsTest, LateColumnsAsStored)
{
    // More bars than one statement asks for.
    for (int n = 1; n <= 450; ++n)
        booking(n, n % 2 ? u"I1"_s : u"I2"_s, Today, Today.addDays(1));
    CompanyConnection()->executeNative(
        u"UPDATE Bookings SET ReplacedBy = BookingNumber + 1000, RANumber = BookingNumber + 2000, "
        u"TariffToReservation = -(BookingNumber % 3 = 0), CostToReservation = -(BookingNumber % 5 = 0), "
        u"Raised = -(BookingNumber % 2 = 0), DepositPaid = BookingNumber / 4.0, DepDateDue = ?, ProvDateDue = ?"_s,
        {DateTime::fromDate(Today.addDays(2)).toOle(), DateTime::fromDate(Today.addDays(4)).toOle()});
    bars.LoadAll(ctx);
    ASSERT_EQ(bars.Count(), 450);
    EXPECT_TRUE(bars.Bar(7).LatePending);
    EXPECT_EQ(bars.WithLateColumns(7).ReplacedBy, 1007);
    ExecuteCompanySql(u"DELETE FROM Bookings WHERE BookingNumber = 449"_s);
    std::vector<std::int32_t> all;
    for (std::int32_t i = 1; i <= 450; ++i)
        all.push_back(i);
    bars.ReadLateColumns(all);
    for (std::int32_t i = 1; i <= 450; ++i) {
        SCOPED_TRACE(i);
        const ChartBookingBar& bar = bars.Bar(i);
        ASSERT_EQ(bar.BookingNumber, i);
        EXPECT_FALSE(bar.LatePending);
        if (i == 449) {
            EXPECT_EQ(bar.ReplacedBy, 0);
            continue;
        }
        EXPECT_EQ(bar.ReplacedBy, i + 1000);
        EXPECT_EQ(bar.RANumber, i + 2000);
        EXPECT_EQ(bar.TariffToReservation, i % 3 == 0);
        EXPECT_EQ(bar.CostToReservation, i % 5 == 0);
        EXPECT_EQ(bar.Raised, i % 2 == 0);
        EXPECT_EQ(bar.DepositPaid, Currency::fromDouble(i / 4.0));
        EXPECT_EQ(bar.DepDateDue, Today.addDays(2));
        EXPECT_EQ(bar.ProvDateDue, Today.addDays(4));
    }
}

TEST_F(ChartBarsTest, CustomersAndSubhireInvoiceAreRead)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Address1, Telephone) VALUES ('C1', 'Main Road', '555')"_s);
    // 4 filed with a number, 5 filed without one, 6 not filed.
    ExecuteCompanySql(u"INSERT INTO Subhires (Number, InvoiceNum, Invoiced) VALUES (4, 'SUP-9', True), (5, '', True), "_s
                      u"(6, '', False)"_s);
    booking(30, u"I1"_s, Today, Today.addDays(1), u"D"_s, u"X"_s, u"C1"_s);
    for (int n : {31, 32, 33})
        booking(n, u"I2"_s, Today.addDays(3 * (n - 31)), Today.addDays(3 * (n - 31) + 1), u"D"_s, u"X"_s, u"C1"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = BookingNumber - 27 WHERE BookingNumber > 30"_s);
    bars.LoadAll(ctx);
    ASSERT_EQ(bars.Count(), 4);
    EXPECT_EQ(bars.Customers().size(), 1u);
    EXPECT_EQ(bars.CustomerOf(bars.Bar(2))->Address[0], u"Main Road"_s);
    EXPECT_EQ(bars.Bar(2).SubhireNum, 4);
    for (const bool single : {false, true}) {
        SCOPED_TRACE(single);
        if (single)
            for (int n : {31, 32, 33})
                bars.LoadBar(n, ctx);
        EXPECT_EQ(bars.Bar(2).SubhireInvoiceNum, u"SUP-9"_s);
        EXPECT_TRUE(bars.Bar(2).SubhireInvoiced);
        EXPECT_EQ(bars.Bar(3).SubhireInvoiceNum, QString());
        EXPECT_TRUE(bars.Bar(3).SubhireInvoiced);
        EXPECT_FALSE(bars.Bar(4).SubhireInvoiced);
    }
}

// A line without a status no longer stops the whole load; texts are trimmed, codes kept as stored.
TEST_F(ChartBarsTest, NullsAndBlanksReadAsTheRecordReadsThem)
{
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ArrivalDate, DepartureDate, "
                      u"ClientDescription, InvoiceNum, DepositPaid) VALUES (40, 'I1', "_s + day(Today) + u", "_s +
                      day(Today) + u", '  Ann  ', ' INV 1 ', 12.34567)"_s);
    bars.LoadAll(ctx);
    ASSERT_EQ(bars.Count(), 1);
    const ChartBookingBar& bar = bars.WithLateColumns(1);
    EXPECT_EQ(bar.Status, QString());
    EXPECT_EQ(bar.Colour, 0);
    EXPECT_EQ(bar.ClientDescription, u"Ann"_s);
    EXPECT_EQ(bar.InvoiceNum, u"INV 1"_s);
    EXPECT_EQ(bar.Row, 0);
    EXPECT_EQ(bar.DepositPaid, Currency::fromScaled(123457));
    EXPECT_FALSE(bar.Raised);
    EXPECT_EQ(bar.ProvDateDue, Today);   // a null date reads as today
    EXPECT_EQ(bar.SubhireNum, 0);
}

// Texts repeated over many bookings are worked out once per text as stored: an item code matches
// its row only in the same case, a client code finds its customer in any case.
TEST_F(ChartBarsTest, RepeatedTextsKeepEachBookingsOwnReading)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Address1) VALUES ('C1', 'Main Road')"_s);
    booking(50, u"I1"_s, Today, Today.addDays(1), u"D"_s, u"A & B"_s, u"C1"_s);
    booking(51, u"i1"_s, Today, Today.addDays(1), u"D"_s, u"A & B"_s, u"c1"_s);
    booking(52, u"I1"_s, Today, Today.addDays(1), u"C"_s, u"A & B "_s, u"C2"_s);
    booking(53, u"I2"_s, Today, Today.addDays(1), u"D"_s, u"É & B"_s, u"C1"_s);
    bars.LoadAll(ctx);
    ASSERT_EQ(bars.Count(), 4);
    const struct {
        QString Item, Status, Description;
        std::int32_t Row;
        bool Customer;
    } expected[] = {
        {u"I1"_s, u"D"_s, u"A && B"_s, 0, true},
        {u"i1"_s, u"D"_s, u"A && B"_s, -1, true},
        {u"I1"_s, u"C"_s, u"A && B"_s, 0, false},
        {u"I2"_s, u"D"_s, u"É && B"_s, 1, true},
    };
    for (int i = 0; i < 4; ++i) {
        const ChartBookingBar& bar = bars.Bar(i + 1);
        SCOPED_TRACE(bar.BookingNumber);
        EXPECT_EQ(bar.ItemCode, expected[i].Item);
        EXPECT_EQ(bar.Status, expected[i].Status);
        EXPECT_EQ(bar.ClientDescription, expected[i].Description);
        EXPECT_EQ(bar.Row, expected[i].Row);
        EXPECT_EQ(bars.CustomerOf(bar) != nullptr, expected[i].Customer);
    }
}

// Enough distinct texts that their table grows several times, several bars to a row starting on
// the same day: each bar keeps its own reading, and a row's bars come by start column, then index.
TEST_F(ChartBarsTest, ManyTextsAndBarsKeepTheirOwnReading)
{
    for (int i = 3; i <= 50; ++i)
        item(u"I%1"_s.arg(i));
    rows.Load(AllItems, context());
    // Every other name long, differing only at its end: its key is kept apart from its entry.
    const auto client = [](int n) {
        return n % 2 ? u"Client %1"_s.arg(n) : u"A client whose name runs well past thirty-six bytes, %1"_s.arg(n);
    };
    for (int n = 1; n <= 200; ++n)
        booking(n, u"I%1"_s.arg(n % 50 + 1), Today.addDays(n % 4), Today.addDays(n % 4 + n % 3), u"D"_s,
                client(n), u"C%1"_s.arg(n % 90));
    bars.LoadAll(ctx);
    ASSERT_EQ(bars.Count(), 200);
    const std::int32_t t = static_cast<std::int32_t>(ctx.Range.FirstAvailableDate.daysTo(Today));
    for (std::int32_t i = 1; i <= 200; ++i) {
        const ChartBookingBar& bar = bars.Bar(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(bar.BookingNumber, i);
        EXPECT_EQ(bar.ItemCode, u"I%1"_s.arg(i % 50 + 1));
        EXPECT_EQ(bar.Row, rows.RowOf(bar.ItemCode));
        EXPECT_EQ(bar.ClientDescription, client(i));
        EXPECT_EQ(bar.StartColumn, t + i % 4);
        EXPECT_EQ(bar.DaysShown, i % 3 + 1);
        EXPECT_EQ(bars.IndexOf(i), i);
    }
    // The row of I1 holds 50 (t + 2 to t + 4), 100 (t to t + 1), 150 (t + 2) and 200 (t to t + 2).
    const std::int32_t row = rows.RowOf(u"I1"_s);
    EXPECT_EQ(bars.BarsInView(row, t, t + 10), (std::vector<std::int32_t>{100, 200, 50, 150}));
    EXPECT_EQ(bars.BarsInView(row, t + 2, t + 2), (std::vector<std::int32_t>{200, 50, 150}));
    EXPECT_EQ(bars.BarsInView(row, t + 3, t + 10), std::vector<std::int32_t>{50});

    // A second bar of a booking: the first keeps answering for it.
    ChartBookingBar copy = bars.Bar(7);
    EXPECT_EQ(bars.Append(copy), 201);
    EXPECT_EQ(bars.IndexOf(7), 7);
}

// A chart keeps its bars, rows and texts from one load to the next: what changed in between
// (the rows, a customer, a status colour, a booking gone) shows as a fresh chart would show it.
TEST_F(ChartBarsTest, ALaterLoadShowsWhatChangedMeanwhile)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Address1) VALUES ('C1', 'Main Road')"_s);
    for (int n = 1; n <= 6; ++n)
        booking(n, n % 2 ? u"I1"_s : u"I2"_s, Today.addDays(n), Today.addDays(n + 1), u"D"_s, u"Client"_s,
                n <= 3 ? u"C1"_s : u"C2"_s);
    bars.LoadAll(ctx);
    ASSERT_EQ(bars.Count(), 6);
    EXPECT_EQ(bars.Bar(1).Row, 0);
    EXPECT_NE(bars.CustomerOf(bars.Bar(1)), nullptr);
    const std::int32_t t = static_cast<std::int32_t>(ctx.Range.FirstAvailableDate.daysTo(Today));
    const std::vector<std::int32_t> i1{1, 3, 5};
    EXPECT_EQ(bars.BarsInView(0, t, t + 10), i1);

    // The same rows again: every bar stays on its row.
    rows.Load(AllItems, context());
    bars.PlaceOnRows(rows);
    EXPECT_EQ(bars.Bar(1).Row, 0);
    EXPECT_EQ(bars.BarsInView(0, t, t + 10), i1);

    // A row before the others, a customer gone, another colour for "D", a booking gone.
    item(u"I0"_s);
    ExecuteCompanySql(u"DELETE FROM CustomerMaster WHERE Number = 'C1'"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Address1) VALUES ('C2', 'Side Road')"_s);
    ExecuteCompanySql(u"DELETE FROM Bookings WHERE BookingNumber = 6"_s);
    for (StatusEntry& status : StatusTable())
        if (status.Code == u"D"_s)
            status.Colour = 2000;
    rows.Load(AllItems, context());
    bars.PlaceOnRows(rows);
    EXPECT_EQ(bars.Bar(1).Row, 1);
    EXPECT_EQ(bars.BarsInView(1, t, t + 10), i1);
    EXPECT_EQ(bars.BarsInView(0, t, t + 10), std::vector<std::int32_t>{});

    bars.LoadAll(ctx);
    ChartBars fresh;
    fresh.LoadAll(ctx);
    ASSERT_EQ(bars.Count(), 5);
    ASSERT_EQ(fresh.Count(), 5);
    for (std::int32_t i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const ChartBookingBar& a = bars.Bar(i);
        const ChartBookingBar& b = fresh.Bar(i);
        EXPECT_EQ(a.BookingNumber, i);
        EXPECT_EQ(a.Row, i % 2 ? 1 : 2);
        EXPECT_EQ(a.Colour, 2000);
        EXPECT_EQ(bars.CustomerOf(a) != nullptr, i > 3);
        EXPECT_EQ(std::tie(a.BookingNumber, a.Row, a.Colour, a.StartColumn, a.DaysShown, a.Customer),
                  std::tie(b.BookingNumber, b.Row, b.Colour, b.StartColumn, b.DaysShown, b.Customer));
        EXPECT_EQ(a.ItemCode, b.ItemCode);
        EXPECT_EQ(a.ClientDescription, b.ClientDescription);
        EXPECT_EQ(a.Status, b.Status);
        EXPECT_TRUE(a.LatePending);
    }
    for (std::int32_t row = 0; row < 3; ++row)
        EXPECT_EQ(bars.BarsInView(row, 0, t + 10), fresh.BarsInView(row, 0, t + 10));
    EXPECT_EQ(bars.IndexOf(6), 0);
}

// A full load that fails before the bars' read (here the customers' table is gone) keeps no bar of
// the last load: they would point at customers no longer held.
TEST_F(ChartBarsTest, AFailedLoadKeepsNoBarOfTheLastLoad)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Address1) VALUES ('C1', 'Main Road')"_s);
    booking(1, u"I1"_s, Today, Today.addDays(1), u"D"_s, u"Client"_s, u"C1"_s);
    bars.LoadAll(ctx);
    ASSERT_EQ(bars.Count(), 1);
    ASSERT_NE(bars.CustomerOf(bars.Bar(1)), nullptr);
    ExecuteCompanySql(u"DROP TABLE CustomerMaster"_s);
    EXPECT_ANY_THROW(bars.LoadAll(ctx));
    EXPECT_EQ(bars.Count(), 0);
    EXPECT_TRUE(bars.Customers().empty());
}

TEST_F(ChartBarsTest, RefreshFromTheChangeLog)
{
    booking(40, u"I1"_s, Today, Today.addDays(1));
    booking(41, u"I1"_s, Today.addDays(3), Today.addDays(4));
    booking(42, u"I2"_s, Today.addDays(5), Today.addDays(6));
    ExecuteCompanySql(u"INSERT INTO UpdateLog (ResNum) VALUES (40)"_s);
    bars.LoadAll(ctx);
    ASSERT_EQ(bars.Count(), 3);
    const std::int32_t mark = bars.LastUpdateLogId();
    EXPECT_GT(mark, 0);

    // 40 moves to I2 and is logged twice; 41 is deleted; 42 leaves the range; 43 is new.
    ExecuteCompanySql(u"UPDATE Bookings SET ItemCode = 'I2' WHERE BookingNumber = 40"_s);
    ExecuteCompanySql(u"DELETE FROM Bookings WHERE BookingNumber = 41"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET DepartureDate = "_s + day(ctx.Range.LastAvailableDate.addDays(10)) +
                      u" WHERE BookingNumber = 42"_s);
    booking(43, u"I1"_s, Today, Today);
    for (int n : {40, 40, 41, 42, 43})
        ExecuteCompanySql(u"INSERT INTO UpdateLog (ResNum) VALUES ("_s + QString::number(n) + u")"_s);

    const std::vector<std::int32_t> reloaded = bars.RefreshChanged(ctx);
    EXPECT_EQ(reloaded, (std::vector<std::int32_t>{40, 41, 42, 43}));
    ASSERT_EQ(bars.Count(), 2);
    EXPECT_EQ(bars.IndexOf(40), 1);   // keeps its index
    EXPECT_EQ(bars.Bar(1).Row, 1);
    EXPECT_EQ(bars.IndexOf(41), 0);
    EXPECT_EQ(bars.IndexOf(42), 0);
    EXPECT_EQ(bars.IndexOf(43), 2);   // appended
    EXPECT_EQ(bars.BarsInView(bars.Bar(1).Row, 0, 1 << 20), std::vector<std::int32_t>{1});
    EXPECT_EQ(bars.BarsInView(bars.Bar(2).Row, 0, 1 << 20), std::vector<std::int32_t>{2});
    EXPECT_EQ(bars.LastUpdateLogId(), mark + 5);
    // Nothing logged since: nothing reloaded.
    EXPECT_TRUE(bars.RefreshChanged(ctx).empty());
}

// SQLite's plan of the full load's statements: the bar read and the count walk the chart's index
// alone, never a booking row.
TEST_F(ChartBarsTest, TheLoadReadsThroughTheCoveringIndex)
{
    for (const QString& jet : {ChartBars::BarStatement(ctx.Range), ChartBars::CountStatement(ctx.Range)}) {
        SCOPED_TRACE(jet.toStdString());
        QStringList plan;
        for (auto rs = CompanyConnection()->openNativeRecordset(u"EXPLAIN QUERY PLAN "_s + db::Connection::translate(jet));
             !rs->eof(); rs->moveNext())
            plan << rs->value(u"detail"_s).toString();
        ASSERT_EQ(plan.size(), 1) << plan.join(u'\n').toStdString();
        EXPECT_TRUE(plan[0].contains(u"USING COVERING INDEX Bookings.ChartBars"_s)) << plan[0].toStdString();
    }
}

// Bars hold their shared texts by one copy per distinct text and compare them by that copy: equal
// texts must be the same copy however they were made, and differing ones (case too) never.
TEST(ChartTextTest, OneCopyPerTextAndComparedAsText)
{
    const ChartText a(u"Box Trailer"_s);
    const ChartText b(QString(u"Box "_s) + u"Trailer"_s);
    EXPECT_EQ(a, b);
    EXPECT_EQ(&a.str(), &b.str());
    EXPECT_FALSE(a == ChartText(u"BOX TRAILER"_s));
    EXPECT_FALSE(a == ChartText(u"Box Trailer "_s));
    EXPECT_EQ(a, u"Box Trailer"_s);
    EXPECT_EQ(ChartText(QString()), ChartText(u""_s));
    EXPECT_EQ(ChartText(), ChartText(u""_s));
    EXPECT_TRUE(ChartText().isEmpty());
    EXPECT_EQ(QString(ChartText(u"P"_s)), u"P"_s);

    ChartBookingBar bar;
    bar.Status = u"P"_s;
    ChartBookingBar copy = bar;
    copy.Status = u"L"_s;
    EXPECT_EQ(bar.Status, u"P"_s);
    EXPECT_EQ(copy.Status, u"L"_s);
}

TEST(ChartRowsTest, FixedTextCutsOrPads)
{
    const struct {
        QString text;
        int length;
        QString expected;
    } cases[] = {
        {u"abc"_s, 5, u"abc  "_s}, {u"abcdef"_s, 3, u"abc"_s}, {QString(), 2, u"  "_s}, {u"abc"_s, 3, u"abc"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedText(c.text, c.length), c.expected) << c.text.toStdString() << " " << c.length;
}

TEST(ChartLegendTest, FilterByColour)
{
    for (int i = 0; i < StatusCount; ++i)
        StatusTable()[static_cast<std::size_t>(i)].Colour = 500 + i;
    ChartLegend legend;
    legend.FillFromStatusTable();
    EXPECT_FALSE(legend.Shows(500));   // cancelled is clear at first
    EXPECT_TRUE(legend.Shows(511));
    EXPECT_FALSE(legend.Shows(506));   // a status without an entry
    EXPECT_FALSE(legend.Shows(0));
    legend.Entries[0].Ticked = true;
    EXPECT_TRUE(legend.Shows(500));
}

} // namespace
} // namespace qb
