/*
 * Covers the hygiene schedule from the tick rules to the stored result. ScheduleNewRules turns
 * twelve ticks into a schedule text and a next date; LoadScheduleLines and BuildScheduleRows pick
 * and show the on-hire lines; the reschedule functions write a new schedule to the booking line,
 * its service history and its item, and collect the lines they refuse or fail to write. The
 * outcome for a line depends on its increment date: an earlier new date is refused, the same date
 * closes the current service and adds the next, a later one moves it. Further tests check the two
 * HTML pages.
 */
#include "HygieneFixture.h"

#include "bookings/clsReservation.h"
#include "core/RecordFields.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/Printing.h"
#include "hygiene/ScheduleApplication.h"
#include "hygiene/ScheduleLines.h"
#include "hygiene/ScheduleNewRules.h"
#include "hygiene/ScheduleReport.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

DateTime jan(int day) { return DateTime::fromDate(QDate(2024, 1, day)); }
// 10 January 2024 was a Wednesday; the day counts in the rules test depend on it.
const DateTime wednesday10 = jan(10);

// Ticks the rows directly, without UserTicked, so combinations that a user's click would break up
// can be tested as well.
ScheduleNewRules ticks(std::initializer_list<int> rows)
{
    ScheduleNewRules rules;
    for (int row : rows)
        rules.setTicked(row, true);
    return rules;
}

QString tickedRows(const ScheduleNewRules& rules)
{
    QStringList out;
    for (int row = 1; row <= ScheduleNewRules::Rows; ++row)
        if (rules.Ticked(row))
            out << QString::number(row);
    return out.join(u',');
}

TEST(HygieneScheduleRules, NextServiceDateFromAWednesdayAndTheCheck)
{
    // Rows count from 1: seven weekdays from Sunday, then the intervals and None.
    enum { Su = 1, Mo, Tu, We, Th, Fr, Sa, Day, Week, Fortnight, Monthly, None };
    // From Wednesday the 10th, Monday with Week gives the 15th and Friday with Week the 19th, not
    // the 12th, so these weekly dates fall in the next week. Day goes to the nearest ticked
    // weekday after the start: Thursday the 11th, or Monday the 15th if Thursday is not ticked.
    // Wednesday alone gives the 17th, as the start day itself does not count.
    const struct {
        std::initializer_list<int> rows;
        int days;  // after the selection date; -1 the empty date
        // The date does not tell whether the ticks are valid. Day or Week without a weekday yields
        // a date and is invalid; a weekday without an interval yields the empty date and is
        // invalid, while None yields the same empty date and is valid.
        bool valid;
    } cases[] = {
        {{Mo, Week}, 5, true},          {{Fr, Week}, 9, true},         {{We, Fortnight}, 14, true},
        {{We, Monthly}, 28, true},      {{Mo, We, Day}, 5, true},      {{Mo, We, Th, Day}, 1, true},
        {{We, Day}, 7, true},           {{Day}, 0, false},             {{Week}, 3, false},
        {{None}, -1, true},             {{Mo}, -1, false},
    };
    for (const auto& c : cases) {
        const ScheduleNewRules rules = ticks(c.rows);
        const DateTime expected = c.days < 0 ? DateTime() : wednesday10.addDays(c.days);
        EXPECT_EQ(rules.CalcNextServiceDate(wednesday10), expected) << tickedRows(rules).toStdString();
        EXPECT_EQ(rules.ScheduleOptionsValid(), c.valid) << tickedRows(rules).toStdString();
    }
}

TEST(HygieneScheduleRules, AUsersTickClearsWhatItExcludes)
{
    ScheduleNewRules rules = ticks({2, 5});
    // Tick first, then UserTicked: the second call applies the exclusions for the row just
    // changed, and skipping it would leave 2, 5 and 9 together.
    rules.setTicked(9, true);
    rules.UserTicked(9);
    EXPECT_EQ(tickedRows(rules), u"2,9"_s);  // Week keeps the first weekday
    rules.setTicked(5, true);
    // With Week on, a newly ticked weekday replaces the old one, so 5 stays and 2 goes.
    rules.UserTicked(5);
    EXPECT_EQ(tickedRows(rules), u"5,9"_s);
    rules.setTicked(9, false);  // clearing Week also keeps one weekday only
    rules.setTicked(2, true);
    rules.UserTicked(9);
    EXPECT_EQ(tickedRows(rules), u"2"_s);

    rules = ticks({2, 4, 9, 12});
    rules.setTicked(8, true);
    // Day allows several weekdays, unlike Week; it removes Week and None but leaves 2 and 4.
    rules.UserTicked(8);
    EXPECT_EQ(tickedRows(rules), u"2,4,8"_s);  // Day keeps the weekdays
    rules.setTicked(12, true);
    rules.UserTicked(12);
    EXPECT_EQ(tickedRows(rules), u"12"_s);
}

TEST(HygieneScheduleRules, StoredTextsAndTheirIntervalCodes)
{
    // The flags are numbered from 0 and the rows from 1, so flag 1 is row 2, Monday, and flag 8 is
    // row 9, Week.
    const auto flags = ReadItemSchedule(u"F,T,F,F,F,F,F,F,T,F,F,F"_s);
    EXPECT_TRUE(flags.at(1));
    EXPECT_EQ(IntervalCode(flags), u"7"_s);
    EXPECT_EQ(IntervalCode(ReadItemSchedule(u"F,F,F,F,F,F,F,T,T,F,F,F"_s)), u"Day"_s);
    EXPECT_EQ(IntervalCode(ReadItemSchedule(QString())), u"X"_s);
    // A short text: the missing flags are not set.
    const auto shortFlags = ReadItemSchedule(u"T,F,t"_s);
    EXPECT_TRUE(shortFlags.at(0));
    // The third part is a small t, which does not count as set.
    EXPECT_FALSE(shortFlags.at(2));
    EXPECT_EQ(IntervalCode(shortFlags), u"X"_s);
    ScheduleNewRules rules;
    rules.setFromText(u"T,F,F"_s);
    EXPECT_EQ(rules.BuildScheduleText(), u"T,F,F,F,F,F,F,F,F,F,F,F"_s);
}

TEST(HygieneScheduleRules, TheWeekOfASundayAndOfItsSaturdayIsTheSame)
{
    // 7 January 2024 is a Sunday and 13 January the Saturday after it; a week runs from the one to
    // the other.
    const auto fromSunday = WeekDates(jan(7));
    EXPECT_EQ(fromSunday.front(), jan(7));
    EXPECT_EQ(fromSunday.back(), jan(13));
    EXPECT_EQ(WeekDates(jan(13)), fromSunday);
    EXPECT_EQ(WeekDates(wednesday10), fromSunday);
}

// Branch 1 with sites S1 and S2 in area NORTH and S3 in SOUTH; branch 2 with S9.
class HygieneScheduleTest : public test::HygieneFixture {
protected:
    // The user row must exist before LoadFromId reads it. The opener records each path in shown
    // and starts no viewer. The addresses hold the area but no branch; a site belongs to a branch
    // through the lines that the tests add.
    void SetUp() override
    {
        HygieneFixture::SetUp();
        Parameters() = std::make_shared<clsParameters>();
        exec(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
        setDocumentOpener([this](const QString& path) { shown << path; });
        for (const auto& [id, area] : {std::pair{"S1", "NORTH"}, {"S2", "NORTH"}, {"S3", "SOUTH"}, {"S9", "NORTH"}})
            exec(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, CustDelivCode, AreaCode) VALUES ('%1', 'C1', "
                 u"'1', '%2')"_s.arg(QString::fromLatin1(id), QString::fromLatin1(area)));
    }
    // The opener holds this fixture's address, so it must be gone before the fixture is.
    void TearDown() override { setDocumentOpener(nullptr); }

    static void exec(const QString& sql) { ExecuteCompanySql(sql); }
    static void item(const QString& code, const QString& type, const QString& schedule = QString(),
                     const QString& description = u"Unit"_s)
    {
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type) VALUES (?, ?, ?)"_s,
                          {Variant(code), Variant(description), Variant(type)});
        ExecuteCompanySql(u"INSERT INTO ItemDetailsVehicle (Code, Schedule) VALUES (?, ?)"_s,
                          {Variant(code), Variant(schedule)});
    }
    // An on-hire line, billed up to the increment date (none: never billed), due on its ETA.
    static void line(int number, const QString& itemCode, const QString& site, int branch,
                     const QString& eta = u"#15 January 2024#"_s, const QString& increment = u"#10 January 2024#"_s,
                     const QString& status = u"L"_s)
    {
        // Eta and increment go in without quotes, so a caller passes a whole literal such as #15
        // January 2024# or the word Null. Client C1 and contract 40 are the same for each line.
        ExecuteCompanySql(
            u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, ClientDescription, "
            u"ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, Invoiced, DurationCharged, "
            u"WebCreationTimeStamp, GroupNumber, PricePerItem, QtyMain, SiteNumber, SiteDescription, BranchID, ETA, "
            u"IncrementDate) VALUES (%1, '%2', 0, '%6', 'C1', 'C', #1 January 2024#, #08:00:00#, #31 March 2024#, "
            u"#08:00:00#, #1 January 2024#, False, 0, #1 January 2024#, 40, 0, 1, '%3', 'Site %3', %4, %5, %7)"_s
                .arg(QString::number(number), itemCode, site, QString::number(branch), eta, status, increment));
    }
    // Keeps the order in which the lines were loaded, so the tests check sorting too.
    static QStringList keys(const ScheduleLineFilter& filter)
    {
        QStringList out;
        for (const auto& l : LoadScheduleLines(filter))
            out << QString::number(l->BookingNumber());
        return out;
    }
    // Each row reads as due date, bar, next-service flag, for example 15/01/2024|True, earliest
    // due date first.
    static QStringList history(int booking)
    {
        return rows(u"SELECT ServiceDueDate, IsNextService FROM HygieneServiceHistory WHERE BookingNumber = "_s +
                    QString::number(booking) + u" ORDER BY ServiceDueDate, ID"_s);
    }
    static QString eta(int booking)
    {
        return value(u"SELECT ETA FROM Bookings WHERE BookingNumber = "_s + QString::number(booking)).toString();
    }
    static QString schedule(const QString& code)
    {
        return value(u"SELECT Schedule FROM ItemDetailsVehicle WHERE Code = '"_s + code + u"'"_s).toString();
    }
    // The item code H matches no item of these tests, so the row is tied to its line by the
    // booking number. The due argument is a date literal with its own hash signs.
    static void nextServiceRow(int booking, const QString& due)
    {
        exec(u"INSERT INTO HygieneServiceHistory (ItemCode, BookingNumber, ServiceDate, ServiceDueDate, "
             u"IsNextService) VALUES ('H', "_s +
             QString::number(booking) + u", #00:00:00#, "_s + due + u", True)"_s);
    }

    // Monday with Week: flags 1 and 8 are set, counted from 0.
    const QString weekly = u"F,T,F,F,F,F,F,F,T,F,F,F"_s;
    QStringList shown;
};

TEST_F(HygieneScheduleTest, LoadingByOptionBranchAreaAndSite)
{
    item(u"H1"_s, u"Hygiene"_s);
    item(u"H2"_s, u"Hygiene"_s);
    item(u"BIN"_s, u"Container"_s);
    item(u"ZGR1"_s, u"Hygiene"_s);
    line(1, u"H2"_s, u"S1"_s, 1);
    line(2, u"H1"_s, u"S1"_s, 1);
    line(3, u"BIN"_s, u"S2"_s, 1);
    line(4, u"H1"_s, u"S3"_s, 1);
    line(5, u"ZGR1"_s, u"S2"_s, 1);
    line(6, u"H2"_s, QString(), 1);
    line(7, u"H1"_s, u"S9"_s, 2);
    line(8, u"H1"_s, u"S2"_s, 1, u"#15 January 2024#"_s, u"#10 January 2024#"_s, u"R"_s);

    using O = ScheduleListOption;
    const struct {
        ScheduleLineFilter filter;
        QStringList expected;
    } cases[] = {
        {{O::ByItem, 1, u"XX - All Areas"_s, {}}, {u"2"_s, u"4"_s, u"1"_s, u"6"_s}},
        // By site: one line per site, the first in query order; no empty site.
        {{O::BySite, 1, u"XX - All Areas"_s, {}}, {u"1"_s, u"4"_s}},
        {{O::BySite, 1, u"NORTH - North"_s, {}}, {u"1"_s}},
        {{O::ByItem, 1, u"SOUTH - South"_s, {}}, {u"4"_s}},
        // A single site ignores the area.
        {{O::SingleSite, 1, u"SOUTH - South"_s, u"S1"_s}, {u"2"_s, u"1"_s}},
        {{O::SingleSite, 1, u"XX - All Areas"_s, u"S1' OR ''='"_s}, {}},
        {{O::BySite, 2, u"XX - All Areas"_s, {}}, {u"7"_s}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keys(c.filter), c.expected) << c.filter.areaText.toStdString();

    EXPECT_TRUE(SiteInArea(u"NORTH"_s, u"S1"_s));
    EXPECT_FALSE(SiteInArea(u"NORTH"_s, u"S3"_s));
    // The percent sign is no wildcard here; as a pattern S% would match S1 and S2 in NORTH.
    EXPECT_FALSE(SiteInArea(u"NORTH"_s, u"S%"_s));
}

TEST_F(HygieneScheduleTest, RowsShowTheStoredScheduleAndAllStartSelected)
{
    item(u"H1"_s, u"Hygiene"_s, weekly, u"Soap unit"_s);
    item(u"H2"_s, u"Hygiene"_s, u"T,F,F,F,F,F,F,T,T"_s);
    line(1, u"H1"_s, u"S1"_s, 1);
    line(2, u"H2"_s, u"S3"_s, 1, u"Null"_s);
    const auto lines = LoadScheduleLines({ScheduleListOption::ByItem, 1, u"XX - All Areas"_s, {}});
    const auto byItem = BuildScheduleRows(lines, false);
    ASSERT_EQ(byItem.size(), 2U);
    EXPECT_EQ(byItem[0].key, u"H1"_s);
    EXPECT_EQ(byItem[0].description, u"Soap unit"_s);
    EXPECT_EQ(byItem[0].nextService, u"15/01/2024"_s);
    EXPECT_EQ(byItem[0].contract, u"40"_s);
    EXPECT_TRUE(byItem[0].weekdays[1]);
    EXPECT_EQ(byItem[0].interval, u"7"_s);
    EXPECT_EQ(byItem[1].interval, u"Day"_s);  // Day before Week
    // A line without an ETA shows day zero of OLE dates and not an empty cell.
    EXPECT_EQ(byItem[1].nextService, u"30/12/1899"_s);
    EXPECT_EQ(byItem[1].number, 2);
    EXPECT_TRUE(byItem[0].selected && byItem[1].selected);

    const auto bySite = BuildScheduleRows(lines, true);
    EXPECT_EQ(bySite[0].key, u"S1"_s);
    EXPECT_EQ(bySite[0].description, u"Site S1"_s);

    auto shownRows = byItem;
    shownRows[1].selected = false;
    // Changes just the selected rows: Friday is row 6 and so weekday index 5, Monthly shows as 28,
    // and the unselected second row keeps Day.
    ShowNewSchedule(shownRows, ticks({6, 11}), jan(26));
    EXPECT_EQ(shownRows[0].nextService, u"26/01/2024"_s);
    EXPECT_EQ(shownRows[0].interval, u"28"_s);
    EXPECT_TRUE(shownRows[0].weekdays[5] && !shownRows[0].weekdays[1]);
    EXPECT_EQ(shownRows[1].interval, u"Day"_s);
}

TEST_F(HygieneScheduleTest, TheLatestOnHireContractGivesTheSelectionDate)
{
    EXPECT_EQ(LatestContractIncrementDate(), fields::today());
    // Contract 5 gives the date. Contract 6 has the same status but ends on the day it starts, and
    // 7 has another status, so neither is taken although their numbers are higher.
    exec(u"INSERT INTO Groups ([Number], Status, DateStart, DateEnd, IncrementDate) VALUES "
         u"(5, 'L', #1 January 2024#, #31 January 2024#, #9 January 2024#)"_s);
    exec(u"INSERT INTO Groups ([Number], Status, DateStart, DateEnd, IncrementDate) VALUES "
         u"(6, 'L', #1 January 2024#, #1 January 2024#, #3 January 2024#)"_s);
    exec(u"INSERT INTO Groups ([Number], Status, DateStart, DateEnd, IncrementDate) VALUES "
         u"(7, 'C', #1 January 2024#, #31 January 2024#, #4 January 2024#)"_s);
    EXPECT_EQ(LatestContractIncrementDate(), jan(9));
}

// n is the date compared with the line's increment date. If they are equal, the line's next
// service becomes d; if n is later, it becomes n.
ScheduleApplication application(const QString& text, const DateTime& n, const DateTime& d, RescheduleKind kind)
{
    return {text, n, d, kind};
}

TEST_F(HygieneScheduleTest, ApplyingToOneLineByTheNewDateAgainstTheIncrementDate)
{
    item(u"H1"_s, u"Hygiene"_s);
    item(u"H2"_s, u"Hygiene"_s);
    item(u"H3"_s, u"Hygiene"_s);
    item(u"H4"_s, u"Hygiene"_s);
    line(1, u"H1"_s, u"S1"_s, 1);
    nextServiceRow(1, u"#15 January 2024#"_s);
    line(2, u"H2"_s, u"S1"_s, 1);
    nextServiceRow(2, u"#15 January 2024#"_s);
    line(3, u"H3"_s, u"S1"_s, 1);
    nextServiceRow(3, u"#15 January 2024#"_s);
    line(4, u"H4"_s, u"S1"_s, 1);

    // One list runs through the calls below, so the final size of 1 proves that the later calls
    // added no failure.
    RescheduleFailures failures;
    // Before the increment date: refused, nothing written.
    ApplyScheduleToLine(1, application(weekly, jan(9), jan(15), RescheduleKind::BySite), failures);
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_EQ(failures[0].text, u"H1 - Selected date before last increment date"_s);
    EXPECT_EQ(history(1), QStringList{u"15/01/2024|True"_s});
    EXPECT_EQ(schedule(u"H1"_s), QString());

    // On the increment date: the current row becomes due on N, a new next-service row on D.
    ApplyScheduleToLine(2, application(weekly, jan(10), jan(15), RescheduleKind::BySite), failures);
    // The old row is closed on the 10th and the flag passes to the new row on the 15th, so one row
    // still carries it.
    EXPECT_EQ(history(2), (QStringList{u"10/01/2024|False"_s, u"15/01/2024|True"_s}));
    EXPECT_EQ(eta(2), u"15/01/2024"_s);
    EXPECT_EQ(schedule(u"H2"_s), weekly);
    EXPECT_EQ(value(u"SELECT FirstMaintenanceDate FROM ItemDetailsVehicle WHERE Code = 'H2'"_s).toString(),
              u"15/01/2024"_s);

    // Later: the row moves with the line; none added.
    ApplyScheduleToLine(3, application(weekly, jan(17), jan(15), RescheduleKind::BySite), failures);
    EXPECT_EQ(history(3), QStringList{u"17/01/2024|True"_s});
    EXPECT_EQ(eta(3), u"17/01/2024"_s);

    // Later without a row: by site nothing, by item the line and the item only.
    ApplyScheduleToLine(4, application(weekly, jan(17), jan(15), RescheduleKind::BySite), failures);
    EXPECT_EQ(eta(4), u"15/01/2024"_s);
    EXPECT_EQ(schedule(u"H4"_s), QString());
    ApplyScheduleToLine(4, application(weekly, jan(17), jan(15), RescheduleKind::ByItem), failures);
    EXPECT_EQ(eta(4), u"17/01/2024"_s);
    EXPECT_EQ(schedule(u"H4"_s), weekly);
    EXPECT_TRUE(history(4).isEmpty());
    EXPECT_EQ(failures.size(), 1U);
}

TEST_F(HygieneScheduleTest, OnTheIncrementDateWithAUsersDateTheNewRowTakesTheRulesDate)
{
    item(u"H1"_s, u"Hygiene"_s);
    line(1, u"H1"_s, u"S1"_s, 1, u"#15 January 2024#"_s, u"Null"_s);  // never billed: today
    nextServiceRow(1, u"#15 January 2024#"_s);
    RescheduleFailures failures;
    const DateTime t = fields::today();
    // The line has no increment date, so today takes its place: yesterday is refused, and today
    // counts as equal.
    ApplyScheduleToLine(1, application(weekly, t.addDays(-1), t.addDays(5), RescheduleKind::BySite), failures);
    EXPECT_EQ(failures.size(), 1U);
    ApplyScheduleToLine(1, application(weekly, t, t.addDays(5), RescheduleKind::BySite), failures);
    EXPECT_EQ(history(1), (QStringList{Variant(t).toString() + u"|False"_s,
                                       Variant(t.addDays(5)).toString() + u"|True"_s}));
    EXPECT_EQ(eta(1), Variant(t.addDays(5)).toString());
    // Once more on the same day: the row at D is found, not added twice.
    ApplyScheduleToLine(1, application(weekly, t, t.addDays(5), RescheduleKind::BySite), failures);
    EXPECT_EQ(count(u"SELECT ID FROM HygieneServiceHistory WHERE IsNextService = True"_s), 1);
}

TEST_F(HygieneScheduleTest, TheRunBySiteTakesItsBranchsHygieneLinesAndGoesOnPastAFailure)
{
    item(u"H1"_s, u"Hygiene"_s);
    item(u"H2"_s, u"Hygiene"_s);
    item(u"BIN"_s, u"Container"_s, u"F"_s);
    item(u"H9"_s, u"Hygiene"_s);
    line(1, u"H1"_s, u"S1"_s, 1);
    line(2, u"H2"_s, u"S1"_s, 1);
    line(3, u"BIN"_s, u"S1"_s, 1);
    line(4, u"H9"_s, u"S9"_s, 2);
    // The container and the other branch's line get a next-service row too, so if they stay
    // unchanged it is because they were filtered out and not for lack of a row.
    for (int b : {1, 2, 3, 4})
        nextServiceRow(b, u"#15 January 2024#"_s);
    // The first item's details are refused: its line is rolled back whole, the next line applied.
    refuse(u"CREATE TRIGGER refuse BEFORE UPDATE ON ItemDetailsVehicle WHEN OLD.Code = 'H1' BEGIN SELECT RAISE(ABORT, "
           u"'disk full'); END"_s);
    // S9 is in the list but its line is in branch 2, so the run for branch 1 must pass it over.
    const auto failures =
        RescheduleBySite({u"S1"_s, u"S9"_s}, 1, application(weekly, jan(17), jan(15), RescheduleKind::BySite));
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_EQ(failures[0].bookingNumber, 1);
    EXPECT_TRUE(failures[0].text.startsWith(u"H1 - "_s));
    EXPECT_TRUE(failures[0].text.contains(u"disk full"_s)) << failures[0].text.toStdString();
    EXPECT_EQ(history(1), QStringList{u"15/01/2024|True"_s});
    EXPECT_EQ(eta(1), u"15/01/2024"_s);
    EXPECT_EQ(history(2), QStringList{u"17/01/2024|True"_s});
    EXPECT_EQ(schedule(u"H2"_s), weekly);
    EXPECT_EQ(history(3), QStringList{u"15/01/2024|True"_s});  // the container untouched
    EXPECT_EQ(schedule(u"BIN"_s), u"F"_s);
    EXPECT_EQ(history(4), QStringList{u"15/01/2024|True"_s});  // another branch
}

TEST_F(HygieneScheduleTest, TheRunByItemCrossesBranchesAndTheLastLineOfAnItemWins)
{
    item(u"H1"_s, u"Hygiene"_s);
    line(1, u"H1"_s, u"S1"_s, 1, u"#15 January 2024#"_s);
    line(2, u"H1"_s, u"S9"_s, 2, u"#16 January 2024#"_s, u"#16 January 2024#"_s);
    nextServiceRow(1, u"#15 January 2024#"_s);
    nextServiceRow(2, u"#16 January 2024#"_s);
    exec(u"UPDATE Item SET ToSyncMaster = False"_s);
    const auto failures = RescheduleByItem({u"H1"_s}, application(weekly, jan(16), jan(22), RescheduleKind::ByItem));
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(eta(1), u"16/01/2024"_s);
    EXPECT_EQ(eta(2), u"22/01/2024"_s);
    EXPECT_EQ(value(u"SELECT FirstMaintenanceDate FROM ItemDetailsVehicle WHERE Code = 'H1'"_s).toString(),
              u"22/01/2024"_s);
    EXPECT_EQ(value(u"SELECT ToSyncMaster FROM Item WHERE Code = 'H1'"_s).toBool(), false);

    // The item is marked for the master when the slave parameter is on; the first run left the
    // mark at False.
    Parameters()->setSyncSlave(true);
    RescheduleByItem({u"H1"_s}, application(weekly, jan(18), jan(22), RescheduleKind::ByItem));
    EXPECT_EQ(value(u"SELECT ToSyncMaster FROM Item WHERE Code = 'H1'"_s).toBool(), true);
}

// The line's write is narrow but still a save to everyone else: its stamp moves, so a copy loaded
// before is refused, and central synchronisation hears of it.
TEST_F(HygieneScheduleTest, ALineWrittenByTheScheduleIsSeenAsChanged)
{
    item(u"H1"_s, u"Hygiene"_s);
    line(1, u"H1"_s, u"S1"_s, 1);
    nextServiceRow(1, u"#15 January 2024#"_s);
    clsReservation heldElsewhere;
    heldElsewhere.LoadFromId(1);
    const auto failures = RescheduleBySite({u"S1"_s}, 1, application(weekly, jan(17), jan(15), RescheduleKind::BySite));
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(eta(1), u"17/01/2024"_s);
    EXPECT_EQ(count(u"SELECT ResNum FROM UpdateLog WHERE ResNum = 1"_s), 1);
    EXPECT_TRUE(heldElsewhere.ChangedSinceLoaded());
    // If this save went through, it could put the old ETA of the 15th back over the 17th.
    EXPECT_THROW(heldElsewhere.Save(1), BookingChangedError);
    EXPECT_EQ(eta(1), u"17/01/2024"_s);
}

TEST_F(HygieneScheduleTest, TheFailureListListsEachRefusedLineEscaped)
{
    item(u"H1"_s, u"Hygiene"_s);
    item(u"H2"_s, u"Hygiene"_s);
    // An increment date of the 20th lies after the new date of the 17th, so each of the three
    // lines is refused.
    line(1, u"H1"_s, u"S1"_s, 1, u"#15 January 2024#"_s, u"#20 January 2024#"_s);
    line(2, u"H2"_s, u"S1"_s, 1, u"#15 January 2024#"_s, u"#20 January 2024#"_s);
    line(3, u"H1"_s, u"S3"_s, 1, u"#15 January 2024#"_s, u"#20 January 2024#"_s);
    auto failures =
        RescheduleBySite({u"S1"_s, u"S3"_s}, 1, application(weekly, jan(17), jan(15), RescheduleKind::BySite));
    ASSERT_EQ(failures.size(), 3U);
    EXPECT_EQ(failures[2].bookingNumber, 3);
    // This failure brings markup characters; the page must show the item code, a dash and the last
    // argument, with both texts escaped.
    AddRescheduleFailure(failures, 9, u"<b>&"_s, u"ignored"_s, u"Disk <full>"_s);
    const QString path = WriteRescheduleFailureList(failures);
    EXPECT_EQ(shown, QStringList{path});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    EXPECT_EQ(page.count(u"<td><font size = 2>H"_s), 3);
    EXPECT_TRUE(page.contains(u"<td width = 100><font size = 2>2</font></td>"_s));
    EXPECT_TRUE(page.contains(u"&lt;b&gt;&amp; - Disk &lt;full&gt;"_s));
    EXPECT_LT(page.indexOf(u">1</font>"_s), page.indexOf(u">3</font>"_s));
}

TEST_F(HygieneScheduleTest, TheReportListsTheSelectedRowsUnderItsHeadings)
{
    exec(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C001', 'Acme')"_s);
    ScheduleReportInput in{u"XX - All Areas"_s, u"Leeds"_s, jan(7), jan(13), true, false, {}, {}};
    // Without rows no page is opened, and the caller gets a message that names the first date.
    EXPECT_EQ(WriteScheduleReport(in).noRowsMessage, u"No Schedule transactions found for 07 January 2024."_s);
    EXPECT_TRUE(shown.isEmpty());

    ScheduleRow a;
    a.key = u"S1"_s;
    a.description = u"<b>&"_s;
    a.weekdays[1] = true;
    a.interval = u"7"_s;
    // A copy of the first row with another key and no selection, to prove that an unselected row
    // is left out.
    ScheduleRow b = a;
    b.key = u"S2"_s;
    b.selected = false;
    in.rows = {a, b};
    // Captures by reference, so each call writes and opens a page from the present values of the
    // input.
    const auto page = [&] {
        const auto result = WriteScheduleReport(in);
        QFile file(result.path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    };
    QString html = page();
    EXPECT_EQ(shown.size(), 1);
    EXPECT_TRUE(html.contains(u"<B>Site</B>"_s));
    EXPECT_TRUE(html.contains(u">S1</FONT>"_s));
    EXPECT_FALSE(html.contains(u">S2</FONT>"_s));
    EXPECT_TRUE(html.contains(u"&lt;b&gt;&amp;"_s));
    EXPECT_EQ(html.count(u"<INPUT TYPE='checkbox' Checked>"_s), 1);
    EXPECT_TRUE(html.contains(u"Schedule from - 07 January 2024 to 13 January 2024"_s));
    EXPECT_FALSE(html.contains(u"Site Number"_s));

    in.bySite = false;
    in.singleSite = true;
    // The customer number is the part before the slash; a site without a slash, as below, is used
    // whole.
    in.siteNumber = u"C001/2"_s;
    html = page();
    EXPECT_TRUE(html.contains(u"<B>Item</B>"_s));
    EXPECT_TRUE(html.contains(u"Site Number - C001/2 Customer - Acme"_s));
    in.siteNumber = u"C001"_s;
    EXPECT_TRUE(page().contains(u"Site Number - C001 Customer - Acme"_s));
}

} // namespace
} // namespace qb
