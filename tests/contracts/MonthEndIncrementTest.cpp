// The recurring-billing lists and the daily-duration increment on a company database.

#include "contracts/MonthEnd/MonthEndIncrement.h"
#include "contracts/MonthEnd/MonthEndLists.h"
#include "contracts/MonthEnd/MonthEndRunChecks.h"

#include "MonthEndDatabase.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Connection.h"
#include "support/QueryPlan.h"
#include "platform/db/Recordset.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::day;

class MonthEndListsTest : public test::MonthEndDatabase {
protected:
    MonthEndState state;

    // A line as the record classes store it: every flag written, the branch set.
    void listed(std::int32_t number, std::int32_t group, const QString& itemCode, const QString& status,
                const DateTime& arrival, const DateTime& departure, const QString& extra = QString())
    {
        line(number, group, itemCode, status, arrival, departure);
        sql(u"UPDATE Bookings SET BranchID = 5, MonthlyBilled = False, MonthlyContainer = False, "
            u"MonthlyRecovery = False, FixedTerm = False, ContractID = 0"_s +
            (extra.isEmpty() ? QString() : u", "_s + extra) + u" WHERE BookingNumber = "_s + SqlNumber(number));
    }
    void period(const QString& d, int month, const QString& year)
    {
        state.CurrentDayText = d;
        state.CurrentMonth = static_cast<std::int16_t>(month - 1);
        state.CurrentYearText = year;
    }
    static QStringList numbers(const collReservations& lines)
    {
        QStringList out;
        for (const auto& l : lines)
            out << QString::number(l->BookingNumber());
        return out;
    }
};

TEST_F(MonthEndListsTest, EachTabListsItsOwnLinesAndARecoveryContractOnlyTheLast)
{
    const DateTime m1 = day(2024, 3, 1), m31 = day(2024, 3, 31);
    listed(2001, 0, u"TRL1"_s, u"L"_s, m1, m31);                                // the daily list
    listed(2002, 0, u"TRL1"_s, u"L"_s, m1, day(2024, 4, 1));                    // ends a day later
    listed(2003, 0, u"TRL1"_s, u"L"_s, m1, m31, u"MonthlyBilled = True"_s);     // monthly
    listed(2004, 0, u"TRL1"_s, u"L"_s, m1, m31, u"FixedTerm = True"_s);         // on no list
    listed(2005, 0, u"TRL1"_s, u"L"_s, m1, m31, u"BranchID = 6"_s);             // another branch
    listed(2006, 0, u"TRL1"_s, u"L"_s, m1, m31, u"ContractID = 77"_s);          // recovery
    listed(2007, 0, u"ZGR01"_s, u"A"_s, m1, m31);                               // awaiting its invoice
    listed(2008, 0, u"TRL1"_s, u"A"_s, m1, m31);                                // returned, no container
    listed(2009, 0, u"ZGR01"_s, u"A"_s, m1, m31, u"Invoiced = True"_s);         // invoiced already
    listed(2010, 0, u"BLK1"_s, u"L"_s, m1, m31, u"MonthlyContainer = True"_s);  // monthly, by item
    listed(2011, 0, u"TRL1"_s, u"L"_s, day(2024, 2, 28), m31, u"MonthlyRecovery = True"_s);   // began before the month
    sql(u"INSERT INTO RecoveryContracts (ContractNumber, MonthsCompleted, TotalMonths) VALUES (77, 3, 12)"_s);

    period(u"31"_s, 3, u"2024"_s);
    ASSERT_TRUE(LoadFixedContractLines(state, 5));
    EXPECT_EQ(numbers(state.FixedListBookings), QStringList{u"2001"_s});
    LoadSplitPeriodLines(state, 5);
    EXPECT_EQ(numbers(state.SplitPeriodListBookings), QStringList{u"2007"_s});
    ASSERT_TRUE(LoadMonthlyLines(state));
    EXPECT_EQ(numbers(state.MonthlyListBookings), (QStringList{u"2010"_s, u"2003"_s}));   // by item code
    ASSERT_TRUE(LoadRecoveryLines(state));
    EXPECT_EQ(numbers(state.RecoveryListBookings), QStringList{u"2006"_s});
    EXPECT_EQ(RecoveryMonthsTexts().value(77), u"3 / 12"_s);
}

TEST_F(MonthEndListsTest, ThePeriodIsFormedFromTheBoxesOrNotAtAll)
{
    struct Case {
        const char* day;
        int month;
        const char* year;
        bool formed;
        QDate period;
        const char* dayAfter;
    };
    const Case cases[] = {
        {"15", 3, "2024", true, QDate(2024, 3, 15), "15"},
        {"31", 4, "2024", true, QDate(2024, 4, 30), "30"},   // corrected to the month's last day
        {"30", 2, "2023", true, QDate(2023, 2, 28), "28"},
        {"x", 3, "2024", false, {}, "x"},
        {"", 3, "2024", false, {}, ""},
        {"5", 3, "20a4", false, {}, "5"},
        {"5", 3, "99999", false, {}, "5"},
    };
    for (const Case& c : cases) {
        state.PeriodDate = day(2000, 1, 1);
        period(QString::fromLatin1(c.day), c.month, QString::fromLatin1(c.year));
        EXPECT_EQ(FormPeriodDate(state), c.formed) << c.day << " " << c.year;
        EXPECT_EQ(state.CurrentDayText, QString::fromLatin1(c.dayAfter)) << c.day;
        if (c.formed) {
            EXPECT_EQ(state.PeriodDate.date(), c.period) << c.day;
            EXPECT_EQ(state.PeriodEndDate.date(), QDate(c.period.year(), c.period.month(), c.period.daysInMonth()));
        } else {
            EXPECT_EQ(state.PeriodDate.date(), QDate(2000, 1, 1)) << c.day;   // nothing changed
        }
    }
    // A period that forms no date loads nothing.
    listed(2001, 0, u"TRL1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31));
    period(u"31"_s, 3, u"2024"_s);
    ASSERT_TRUE(LoadFixedContractLines(state, 5));
    period(u"x"_s, 3, u"2024"_s);
    EXPECT_FALSE(LoadFixedContractLines(state, 5));
    EXPECT_EQ(state.FixedListBookings.Count(), 0);
}

// The run's checks: one line per case, all ending on 31 March, the readings of the plant items.
TEST_F(MonthEndListsTest, StaleHourReadingsAreListedForDueLinesWhoseItemsNeedThem)
{
    // A customer without a billing day is due on the month's last day; one unknown never is.
    sql(u"INSERT INTO CustomerMaster ([Number], BillingInterval) VALUES ('C25', 25), ('C1', 0)"_s);
    item(u"PLT1"_s, u"Serial"_s);
    item(u"KIT1"_s, u"Serial"_s);
    item(u"FREE"_s, u"Serial"_s);
    sql(u"UPDATE Item SET ForceHourReading = True WHERE Code IN ('PLT1', 'KIT1')"_s);
    sql(u"UPDATE Item SET KitItemMaster = 'KIT1' WHERE Code = 'FREE'"_s);
    const DateTime m1 = day(2024, 3, 1), m31 = day(2024, 3, 31);
    listed(7001, 71, u"PLT1"_s, u"L"_s, m1, m31);                                 // no reading
    listed(7002, 72, u"PLT1"_s, u"L"_s, m1, m31);                                 // read on the day
    listed(7003, 73, u"PLT1"_s, u"L"_s, m1, m31);                                 // read the day before
    listed(7004, 74, u"KIT1"_s, u"L"_s, m1, m31);                                 // a kit master
    listed(7005, 75, u"FREE"_s, u"L"_s, m1, m31);                                 // needs none
    listed(7006, 76, u"NOITEM"_s, u"L"_s, m1, m31);                               // no Item row
    listed(7007, 77, u"PLT1"_s, u"L"_s, m1, m31, u"ClientCode = 'C25'"_s);        // billed on the 25th
    listed(7008, 78, u"PLT1"_s, u"L"_s, m1, m31, u"ClientCode = 'NOBODY'"_s);     // an unknown customer
    for (const auto& [booking, date] : {std::pair{7002, "2024-03-31"}, std::pair{7003, "2024-03-30"}})
        sql(u"INSERT INTO PlantHourReadings (ReadingDate, BookingNum, GroupNumber, ItemCode, CustCode) VALUES (#"_s +
            QString::fromLatin1(date) + u"#, "_s + SqlNumber(booking) + u", "_s + SqlNumber(booking - 6930) +
            u", 'PLT1', 'C1')"_s);
    period(u"31"_s, 3, u"2024"_s);
    ASSERT_TRUE(LoadFixedContractLines(state, 5));

    const RunCheckPage page = StaleHourReadingsPage(state, u"March"_s);
    EXPECT_EQ(page.findings, 2);
    const QString text = page.lines.join(u'\n');
    EXPECT_TRUE(text.contains(u"<td align = 'left'><font size = 2>7001</font></td>"_s));
    EXPECT_TRUE(text.contains(u"<td align = 'left'><font size = 2>No Hours Captured</font></td>"_s));
    EXPECT_TRUE(text.contains(u"<td align = 'left'><font size = 2>30/03/2024</font></td>"_s));
    for (const char* absent : {"7002", "7004", "7005", "7006", "7007", "7008"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(absent))) << absent;
    EXPECT_EQ(page.lines.value(4), u"<h2 align = 'center'>For The Month Of March of 2024</h2>"_s);
    EXPECT_EQ(page.lines.last(), u"</html>"_s);
}

TEST_F(MonthEndListsTest, AnOpenHygieneServiceOnTheCustomersSiteIsListedAndTheCodeMatchesOnlyItself)
{
    sql(u"INSERT INTO CustomerMaster ([Number], BillingInterval) VALUES ('C_1', 0)"_s);
    listed(7101, 81, u"TRL1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31), u"ClientCode = 'C_1'"_s);
    sql(u"INSERT INTO HygieneServiceHistory (BookingNumber, ItemCode, BranchID, OnService, CapturedUserID, SiteNumber) "
        u"VALUES (7101, 'TRL1', 5, True, 7, 'CX1-02')"_s);   // another customer's site: "_" is no wildcard
    period(u"31"_s, 3, u"2024"_s);
    ASSERT_TRUE(LoadFixedContractLines(state, 5));
    EXPECT_EQ(OpenHygieneServicesPage(state, u"March"_s, 5).findings, 0);
    sql(u"INSERT INTO HygieneServiceHistory (BookingNumber, ItemCode, BranchID, OnService, CapturedUserID, SiteNumber) "
        u"VALUES (7101, 'TRL1', 5, True, 7, 'C_1-01'), (7101, 'TRL1', 6, True, 7, 'C_1-01')"_s);
    const RunCheckPage page = OpenHygieneServicesPage(state, u"March"_s, 5);
    EXPECT_EQ(page.findings, 1);
    EXPECT_TRUE(page.lines.join(u'\n').contains(u"<td align = 'left'><font size = 2>C_1-01 - </font></td>"_s));
}

class IncrementTest : public MonthEndListsTest {
protected:
    QStringList opened;
    void SetUp() override
    {
        MonthEndListsTest::SetUp();
        setDocumentOpener([this](const QString& path) { opened << path; });
    }
    void TearDown() override
    {
        setDocumentOpener(nullptr);
        MonthEndListsTest::TearDown();
    }
    // A running contract of container and one trailer unit, both ending on the day.
    std::int32_t running(std::int32_t first, const DateTime& end, const QString& customer = u"C1"_s)
    {
        const std::int32_t c = contract(u"L"_s, day(2024, 3, 1), end);
        listed(first, c, u"ZGR01"_s, u"L"_s, day(2024, 3, 1), end, u"ClientCode = "_s + SqlString(customer));
        listed(first + 1, c, u"TRL1"_s, u"L"_s, day(2024, 3, 1), end, u"ClientCode = "_s + SqlString(customer));
        sql(u"UPDATE Groups SET ClientCode = "_s + SqlString(customer) + u" WHERE [Number] = "_s + SqlNumber(c));
        return c;
    }
    void customer(const QString& code, int billingDay)
    {
        sql(u"INSERT INTO CustomerMaster ([Number], BillingInterval) VALUES ("_s + SqlString(code) + u", "_s +
            SqlNumber(billingDay) + u")"_s);
    }
    void load(const QString& d, int month)
    {
        period(d, month, u"2024"_s);
        ASSERT_TRUE(LoadFixedContractLines(state, 5));
    }
    int locked() { return value(u"SELECT COUNT(*) FROM Groups WHERE EditLock = True"_s).toInt32(); }
    int contracts() { return count(u"Groups"_s); }
};

TEST_F(IncrementTest, TheCustomersBillingDayChoosesTheNextPeriodOrTheNextDay)
{
    customer(u"C25"_s, 25);
    customer(u"C31"_s, 31);
    struct Case {
        const char* customer;
        int month;
        int dayOfRun;
        bool nextPeriod;   // a new contract, or the same one a day longer
    };
    const Case cases[] = {
        {"C25", 4, 25, true}, {"C25", 4, 24, false},
        {"C31", 4, 30, false},   // day 31 of April is 1 May: never the run's day
        {"NOBODY", 3, 31, false},   // no such customer: always by the day
        {"", 3, 31, true},          // no billing day: the month's last day
    };
    std::int32_t first = 3000;
    for (const Case& c : cases) {
        const DateTime end = day(2024, c.month, c.dayOfRun);
        clock::pin(DateTime::fromDate(end.date(), QTime(9, 0)));
        const std::int32_t g = running(first, end, QString::fromLatin1(c.customer));
        load(QString::number(c.dayOfRun), c.month);
        ASSERT_EQ(state.FixedListBookings.Count(), 2) << c.customer;
        const int before = contracts();
        IncrementFixedContracts(state);
        EXPECT_EQ(contracts() - before, c.nextPeriod ? 1 : 0) << c.customer << " " << c.dayOfRun;
        if (!c.nextPeriod) {
            EXPECT_EQ(booking(first + 1)->DepartureDate().date(), end.date().addDays(1)) << c.customer;
        }
        EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE [Number] = "_s + SqlNumber(g)), c.nextPeriod ? u"A"_s : u"L"_s);
        // Moved on: the next load of the same day lists the lines no more.
        load(QString::number(c.dayOfRun), c.month);
        EXPECT_EQ(state.FixedListBookings.Count(), 0) << c.customer;
        first += 100;
    }
    EXPECT_EQ(locked(), 0);
}

// On an ordinary day a contract whose other lines are all empty ends with its container on the
// day of its last open movement; a contract with a unit left runs on by the day.
TEST_F(IncrementTest, OnAnOrdinaryDayAContractWithEveryLineEmptyEndsAndAnotherRunsOn)
{
    customer(u"C25"_s, 25);
    const DateTime end = day(2024, 3, 20);
    clock::pin(DateTime::fromDate(end.date(), QTime(9, 0)));
    const std::int32_t emptied = running(6000, end, u"C25"_s);
    const std::int32_t going = running(6100, end, u"C25"_s);
    sql(u"UPDATE Bookings SET ContractID = 77 WHERE BookingNumber IN (6000, 6100)"_s);
    sql(u"UPDATE Bookings SET QtyMain = 0 WHERE BookingNumber = 6001"_s);
    sql(u"INSERT INTO LCHVTransactions (ContractID, TransDate, Processed, BookingNum, TransQTY) "
        u"VALUES (77, #20 March 2024#, False, 6001, 0)"_s);
    load(u"20"_s, 3);
    ASSERT_EQ(state.FixedListBookings.Count(), 4);

    IncrementFixedContracts(state);
    EXPECT_EQ(rows(u"SELECT [Number], Status, DateEnd FROM Groups WHERE [Number] IN ("_s + SqlNumber(emptied) +
                   u", "_s + SqlNumber(going) + u") ORDER BY [Number]"_s),
              (QStringList{SqlNumber(emptied) + u":A:20/03/2024"_s, SqlNumber(going) + u":L:21/03/2024"_s}));
    EXPECT_EQ(locked(), 0);
}

TEST_F(IncrementTest, AnOverlapIsListedUnderItsContractAndEveryLockIsClearedAfterwards)
{
    const DateTime end = day(2024, 3, 31);
    running(4000, end);
    // A line without contract whose trailer is booked from the next day, and that booking.
    listed(4100, 0, u"TRL1"_s, u"L"_s, day(2024, 3, 1), end);
    line(4200, 0, u"TRL1"_s, u"B"_s, day(2024, 4, 1), day(2024, 4, 10));
    load(u"31"_s, 3);
    ASSERT_EQ(state.FixedListBookings.Count(), 3);

    IncrementFixedContracts(state);
    EXPECT_EQ(reasons(state), QStringList{u"0: "_s + IncrementOverlapText});
    ASSERT_EQ(opened.size(), 1);   // the failure list is shown
    EXPECT_EQ(booking(4100)->DepartureDate().date(), end.date());
    EXPECT_EQ(locked(), 0);
}

TEST_F(IncrementTest, ProgressComesEveryFifthLineAndAFailingContractIsRolledBackAlone)
{
    const DateTime end = day(2024, 4, 24);
    clock::pin(DateTime::fromDate(end.date(), QTime(9, 0)));
    customer(u"C25"_s, 25);
    std::vector<std::int32_t> groups;
    for (int i = 0; i < 5; ++i)
        groups.push_back(running(5000 + i * 10, end, u"C25"_s));
    // The third contract's trailer names a sub-hire that does not exist: its day cannot be charged.
    sql(u"UPDATE Bookings SET SubhireNum = 999 WHERE BookingNumber = 5021"_s);
    load(u"24"_s, 4);
    ASSERT_EQ(state.FixedListBookings.Count(), 10);

    std::vector<std::pair<int, int>> steps;
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Error "_s));   // the continuation's own message
    IncrementFixedContracts(state, [&](int done, int total) {
        steps.emplace_back(done, total);
        // A contract's lock goes with its container line, listed first: at the 5th line two of
        // five are done; at the 10th only the last contract's trailer is left, which only reads.
        EXPECT_EQ(locked(), done == 5 ? 3 : 0) << done;
    });
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{5, 10}, {10, 10}}));
    for (int i = 0; i < 5; ++i) {
        const QDate departure = booking(5000 + i * 10 + 1)->DepartureDate().date();
        EXPECT_EQ(departure, i == 2 ? end.date() : end.date().addDays(1)) << i;
    }
    ASSERT_EQ(state.BookingFailures.size(), 1U);
    EXPECT_EQ(state.BookingFailures[0].Number, groups[2]);
    EXPECT_EQ(locked(), 0);
}

TEST_F(IncrementTest, TheOverlapTestOfEveryLineIsServedByAnIndex)
{
    const auto plan = test::queryPlan;
    EXPECT_TRUE(plan(u"SELECT * FROM Bookings WHERE ItemCode = 'TRL1' AND ArrivalDate <= #2024-04-01# AND "
                     u"DepartureDate >= #2024-04-01# AND BookingNumber <> 5 AND Status <> 'C'"_s)
                    .contains(u"ByItemDeparture"_s));
}

TEST_F(IncrementTest, TheLastUnbilledMovementOfTheLongTermContractOrTheZeroDate)
{
    listed(6000, 0, u"BLK1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 31), u"ContractID = 41"_s);
    EXPECT_EQ(LastUnprocessedBulkDate(*booking(6000)), DateTime());
    sql(u"INSERT INTO LCHVTransactions (ContractID, TransDate, Processed) VALUES (41, #2024-03-20#, False), "
        u"(41, #2024-03-25#, True), (41, #2024-03-22#, False), (42, #2024-03-30#, False)"_s);
    EXPECT_EQ(LastUnprocessedBulkDate(*booking(6000)).date(), QDate(2024, 3, 22));
}

} // namespace
} // namespace qb
