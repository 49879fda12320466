/*
 * Checks the HTML list of what one more day after the billing day would add to open contracts, on
 * the customer and the supplier side. The fixture seeds one contract, a test changes rows or
 * parameters, and page() then loads the bookings into the shared state and returns the page as a
 * list of strings, one tag, heading or cell each. Tests find a known cell by its exact text and
 * read its neighbours by offset, so cell order and spelling count. The last tests run the printing
 * around the page, with its question, edit locks and opened document.
 */
#include "MonthEndDatabase.h"
#include "contracts/MonthEnd/MonthEndPreIncrementList.h"
#include "contracts/clsSubhire.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"

#include <functional>
#include <ostream>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::day;

// Tests compare whole entries of the page, so the uneven spacing inside the tag has to match the
// page's own text character for character.
QString num(const QString& v) { return u"<td align = 'right'><font size = 2>"_s + v + u"</font></td>"_s; }
QString tot(const QString& v) { return u"<td align = 'right'><font size = 2><b>"_s + v + u"</b></font></td>"_s; }
QString plainCell(const QString& v) { return u"<td><font size = 2>"_s + v + u"</font></td>"_s; }
const QString EmptyStatus = u"<td align = 'left'><font size = 2></font></td>"_s;

// One contract (container 10, line 11 of TRL1 at 100 a day, 300 so far) of customer C1 "<A&B>".
class PreIncrementListTest : public test::MonthEndDatabase {
protected:
    MonthEndState state;
    QStringList opened;
    std::int32_t contractNo = 0;

    void SetUp() override
    {
        MonthEndDatabase::SetUp();
        // Records the path instead of opening a document. The lambda holds this, so TearDown has
        // to remove it before the fixture is destroyed.
        setDocumentOpener([this](const QString& path) { opened << path; });
        sql(u"INSERT INTO CustomerMaster ([Number], BillingInterval) VALUES ('C1', 0)"_s);
        sql(u"INSERT INTO OffHireDayStatus (OHDSId, OHDStatus) VALUES (2, 'Broken <down>')"_s);
        contractNo = contract(u"L"_s, day(2024, 3, 1), day(2024, 3, 14));
        line(10, contractNo, u"ZGR01"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 14));
        line(11, contractNo, u"TRL1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 14), 1, 100);
        // 300 is the total before the added day, so an ordinary day at 100 brings it to 400. The
        // special characters in the description let the tests see the escaping.
        sql(u"UPDATE Bookings SET ItemPrice = 300, DurationCharged = 3, ClientDescription = '<A&B>' "
            u"WHERE BookingNumber = 11"_s);
        setPeriod(2024, 3, 14);   // a Thursday: the added day is Friday the 15th
    }
    void TearDown() override
    {
        setDocumentOpener(nullptr);
        MonthEndDatabase::TearDown();
    }

public:
    // Public because the case lambdas call it from outside the class. The month is stored from
    // zero, so March is 2, and PeriodEndDate goes to the 1st of the month, not to its last day.
    void setPeriod(int y, int m, int d)
    {
        state.PeriodDate = day(y, m, d);
        state.PeriodEndDate = day(y, m, 1);
        state.CurrentMonth = static_cast<std::int16_t>(m - 1);
        state.CurrentYearText = QString::number(y);
    }
protected:
    // Emptied first because a test may load again after changing rows, as the insurance cases do.
    // The order by booking number matters to the summary, which names a contract by its last line.
    void load()
    {
        state.FixedListBookings.Clear();
        state.FixedListBookings.Find(u"BookingNumber > 0"_s, u"BookingNumber"_s);
    }
    // Reloads on each call. A direct call of PreIncrementListPage afterwards reuses the bookings
    // this one left in the state.
    QStringList page(bool detailed = true)
    {
        load();
        return PreIncrementListPage(state, detailed);
    }
    // The cells after the item's description in the row of booking 11.
    static QStringList rowFigures(const QStringList& p)
    {
        // Takes the first match, so to read a later table a caller passes the part of the page
        // that begins there. When the item is absent indexOf gives -1 and the loop starts at entry
        // 0, so callers check the size or compare the whole result.
        const qsizetype at = p.indexOf(plainCell(u"Item TRL1"_s));
        QStringList out;
        for (qsizetype i = at + 1; i < p.size() && p[i] != u"</tr>"_s; ++i)
            out << p[i];
        return out;
    }
};

TEST_F(PreIncrementListTest, TheHeadingNamesTheBillingDayAndTheAddedDay)
{
    const QStringList p = page();
    EXPECT_EQ(p.mid(0, 3), (QStringList{u"<html>"_s, u"<body>"_s,
                                         u"<h2 align = 'center'>Pre-Increment List From 14/03/2024 To 15/03/2024</h2>"_s}));
    EXPECT_TRUE(p[3].startsWith(u"<h4 align = 'center'><font color = 'Blue' size = 1 face='Arial'>PRINTED DATE: 31 MARCH 2024"_s));
    EXPECT_TRUE(p.contains(u"<td align = 'center' width = '17%'><font size = 2 color = 'White'><b>CUSTOMER</b></font></td>"_s));
    // The customer text is escaped; the container line is in no table.
    EXPECT_TRUE(p.contains(plainCell(u"C1  -  &lt;A&amp;B&gt;"_s)));
    EXPECT_FALSE(p.join(u'\n').contains(u"ZGR01"_s));
    // Two documents in one list: the first ends the customer side and the supplier side comes
    // after it.
    EXPECT_EQ(p.count(u"</html>"_s), 2);
    EXPECT_EQ(opened, QStringList());
}

// Each case changes the one line or the day, then names the row's figures after the current
// total (increment, off hire, new total) and the section's new total.
struct DayCase {
    const char* name;
    std::function<void(PreIncrementListTest&)> arrange;
    QStringList row;
    // Kept apart from the row because the two can differ: the half Saturday case expects 50.00 in
    // the row and 0.00 here.
    QString sectionNewTotal;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DayCase. A failing case is then shown by its name.
void PrintTo(const DayCase& c, std::ostream* os) { *os << c.name; }

class PreIncrementDayTest : public PreIncrementListTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(PreIncrementDayTest, TheAddedDayOfALineFollowsItsQuantityCalendarAndOffHireDays)
{
    const DayCase& c = GetParam();
    c.arrange(*this);
    const QStringList p = page();
    const QStringList row = rowFigures(p);
    // Quantity, total so far, increment, off hire and new total; mid(2) below passes over the
    // first two.
    ASSERT_EQ(row.size(), 5);
    EXPECT_EQ(row.mid(2), (QStringList{num(c.row[0]), num(c.row[1]), num(c.row[2])}));
    // The label is followed by the totals of quantity, current total, increment, off hire and new
    // total, so the fifth entry after it is the new total.
    const qsizetype totals = p.indexOf(u"<td align = 'right'><font size = 2><b>TOTALS</b></font></td>"_s);
    EXPECT_EQ(p[totals + 5], tot(c.sectionNewTotal));
    EXPECT_TRUE(p.contains(
        u"<td align = 'left' colspan = 4><font size = 2><b>NUMBER OF ITEMS TO BE UPDATED  -  1</b></font></td>"_s));
}

// An ordinary day gives 300 + 100 = 400. At this customer's month end, 31 March, the old total is
// not carried over and the new one is the added day's 100.
INSTANTIATE_TEST_SUITE_P(Cases, PreIncrementDayTest, ::testing::ValuesIn(std::vector<DayCase>{
        {"ordinary day", [](auto&) {}, {u"100.00"_s, u"0.00"_s, u"400.00"_s}, u"400.00"_s},
        {"quantity 0", [](auto&) { ExecuteCompanySql(u"UPDATE Bookings SET QtyMain = 0 WHERE BookingNumber = 11"_s); },
         {u"0.00"_s, u"0.00"_s, u"0.00"_s}, u"0.00"_s},
        {"month end, no billing day", [](auto& f) { f.setPeriod(2024, 3, 31); },
         {u"100.00"_s, u"0.00"_s, u"100.00"_s}, u"100.00"_s},
        {"billing day 31 in a 30-day month is no month end",
         [](auto& f) {
             // The interval of 31 does not match 30 April, so the total so far is carried on: 300
             // + 100 = 400.
             ExecuteCompanySql(u"UPDATE CustomerMaster SET BillingInterval = 31"_s);
             f.setPeriod(2024, 4, 30);
         },
         {u"100.00"_s, u"0.00"_s, u"400.00"_s}, u"400.00"_s},
        {"uncharged holiday",
         [](auto&) {
             Parameters()->setIncrementHoliday(false);
             ExecuteCompanySql(u"INSERT INTO PublicHolidays (HolidayDate) VALUES (#15 March 2024#)"_s);
         },
         {u"0.00"_s, u"0.00"_s, u"300.00"_s}, u"300.00"_s},
        {"half Saturday on the billing day",
         [](auto& f) {
             // The period date of the 15th makes Saturday the 16th the added day, at half of 100.
             // The interval matches the period date, so the row starts afresh and shows 50.00, not
             // 350.00.
             Parameters()->setSaturdayHalfDay(true);
             ExecuteCompanySql(u"UPDATE CustomerMaster SET BillingInterval = 15"_s);
             f.setPeriod(2024, 3, 15);
         },
         {u"50.00"_s, u"0.00"_s, u"50.00"_s}, u"0.00"_s},
        {"rain 0.5",
         [](auto&) {
             // Half of the day's 100 is shown as off hire, the increment is 0.00 and the total
             // stays 300.
             ExecuteCompanySql(u"INSERT INTO RainDayHistory (BookingNumber, RDDate, QTY, OHDStatus) VALUES (11, #15 March 2024#, 0.5, 1)"_s);
         },
         {u"0.00"_s, u"50.00"_s, u"300.00"_s}, u"300.00"_s},
        {"unknown customer never a month end",
         [](auto& f) {
             // Same date as the month end case, but without the customer row there is no billing
             // interval to go by, so the 300 is carried over and the total is 400 instead of 100.
             ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
             f.setPeriod(2024, 3, 31);
         },
         {u"100.00"_s, u"0.00"_s, u"400.00"_s}, u"400.00"_s},
}));

TEST_F(PreIncrementListTest, AMonthEndHeadsTheCurrentTotalColumn)
{
    setPeriod(2024, 3, 31);
    // setPeriod leaves this date on the 1st, so it is moved to the period date by hand.
    state.PeriodEndDate = day(2024, 3, 31);
    EXPECT_TRUE(page().contains(
        u"<td align = 'center' width = '9%'><font size = 2 color = 'White'><b>MONTH END</b></font></td>"_s));
}

TEST_F(PreIncrementListTest, AnEmptyListStillHasItsTablesWithZeroTotals)
{
    sql(u"DELETE FROM Bookings"_s);
    QStringList p = page();
    EXPECT_TRUE(p.contains(
        u"<td align = 'left' colspan = 4><font size = 2><b>NUMBER OF ITEMS TO BE UPDATED  -  0</b></font></td>"_s));
    const qsizetype totals = p.indexOf(u"<td align = 'right'><font size = 2><b>TOTALS</b></font></td>"_s);
    EXPECT_EQ(p.mid(totals + 1, 5), (QStringList{tot(u"0"_s), tot(u"0.00"_s), tot(u"0.00"_s), tot(u"0.00"_s),
                                                 tot(u"0.00"_s)}));
    // No reload is needed: the state still holds the empty collection from page().
    p = PreIncrementListPage(state, false);
    EXPECT_TRUE(p.contains(u"<h3 align = 'center'>CUSTOMER - RENT PER CONTRACT</h3>"_s));
    EXPECT_TRUE(p.contains(u"<td align = 'right' colspan = 2><font size = 2><b>TOTAL:</b></font></td>"_s));
    EXPECT_TRUE(p.contains(u"<h3 align = 'center'>SUPPLIER - DUE PER ITEM</h3>"_s));
}

TEST_F(PreIncrementListTest, TheSummaryHasOneRowPerContractNamedByItsLastLine)
{
    // Quantity 2 at 100 makes this line's added day 200. Its number is above 11, so it is read
    // last and its customer text names the row.
    line(12, contractNo, u"TRL1"_s, u"L"_s, day(2024, 3, 1), day(2024, 3, 14), 2, 100);
    sql(u"UPDATE Bookings SET ItemPrice = 200, ClientDescription = 'Later' WHERE BookingNumber = 12"_s);
    const QStringList p = page(false);
    EXPECT_FALSE(p.contains(u"<h3 align = 'center'>CUSTOMER - RENT PER ITEM</h3>"_s));
    const qsizetype row = p.indexOf(plainCell(QString::number(contractNo)));
    ASSERT_GT(row, 0);
    // Quantity 3, current 500, increment 100 + 200, no off hire, new 400 + 400.
    EXPECT_EQ(p.mid(row + 1, 6), (QStringList{plainCell(u"C1  -  Later"_s), num(u"3"_s), num(u"500.00"_s),
                                              num(u"300.00"_s), num(u"0.00"_s), num(u"800.00"_s)}));
    EXPECT_EQ(p[row - 1], u"<tr>"_s);
    EXPECT_EQ(p.count(plainCell(QString::number(contractNo))), 1);
}

TEST_F(PreIncrementListTest, SupplierPricingPutsTheOffHireStatusBesideTheDayAndAddsInsurance)
{
    Parameters()->setUseSupplierPricing(true);
    // Status 2 is the row SetUp put in OffHireDayStatus, and its text is the one expected beside
    // the day's amount.
    sql(u"UPDATE Bookings SET OHDStatus = 2, SupplierPrice = 40 WHERE BookingNumber = 11"_s);
    sql(u"UPDATE Item SET Manufacturer = 'Acme' WHERE Code = 'TRL1'"_s);
    const QStringList p = page();
    // Customer side: the whole day off hire, its status text escaped.
    const QStringList row = rowFigures(p);
    // Supplier pricing puts a status cell between off hire and new total, so the row is longer
    // than the plain list's five cells.
    ASSERT_GE(row.size(), 6);
    EXPECT_EQ(row.mid(2), (QStringList{num(u"0.00"_s), num(u"100.00"_s),
                                       u"<td align = 'left'><font size = 2>Broken &lt;down&gt;</font></td>"_s,
                                       num(u"300.00"_s)}));
    // Supplier side: 40 x 3 days so far, the day 40 off hire.
    const qsizetype supplier = p.indexOf(plainCell(u"Acme"_s));
    ASSERT_GT(supplier, 0);
    EXPECT_EQ(p.mid(supplier + 3, 4), (QStringList{num(u"1"_s), num(u"120.00"_s), num(u"0.00"_s), num(u"40.00"_s)}));
    EXPECT_TRUE(p.contains(u"<h3 align = 'center'>CUSTOMER - INSURANCE PER ITEM</h3>"_s));
    EXPECT_EQ(p.count(u"<html>"_s), 3);
    EXPECT_FALSE(PreIncrementListPage(state, false).contains(u"<h3 align = 'center'>CUSTOMER - INSURANCE PER ITEM</h3>"_s));
    EXPECT_TRUE(PreIncrementListPage(state, false).contains(u"<h3 align = 'center'>SUPPLIER - DUE PER CONTRACT</h3>"_s));
}

TEST_F(PreIncrementListTest, TheInsuranceOfTheAddedDayIsTheDailyRateWhateverTheQuantity)
{
    Parameters()->setUseSupplierPricing(true);
    // The rate is reached in steps: the item gives category 3 and subcategory 4, their row gives
    // the code INS, and INS gives 5 a day.
    sql(u"UPDATE Item SET ItemCategoryCode = 3, ItemSubCategoryCode = 4 WHERE Code = 'TRL1'"_s);
    sql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, InsuranceRateCode) VALUES (3, 4, 'INS')"_s);
    sql(u"INSERT INTO Rates (Code, Rate) VALUES ('INS', 5)"_s);
    struct Case {
        const char* name;
        int status;
        int qty;
        QStringList cells;   // insurance, off hire, status, new total
    };
    // With quantity 2 the day still adds 5, not 10: 15 + 5 = 20. Under an off-hire status the 5
    // moves to the off-hire cell and the total stays 15. With quantity 0 the new total is 0,
    // although 15 was counted so far.
    const Case cases[] = {
        {"charged day", 1, 2, {num(u"5.00"_s), num(u"0.00"_s), EmptyStatus, num(u"20.00"_s)}},
        {"off-hire status", 2, 2,
         {num(u"0.00"_s), num(u"5.00"_s), u"<td align = 'left'><font size = 2>Broken &lt;down&gt;</font></td>"_s,
          num(u"15.00"_s)}},
        {"quantity 0", 1, 0, {num(u"0.00"_s), num(u"0.00"_s), EmptyStatus, num(u"0.00"_s)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql(u"UPDATE Bookings SET OHDStatus = "_s + QString::number(c.status) + u", QtyMain = "_s +
            QString::number(c.qty) + u" WHERE BookingNumber = 11"_s);
        const QStringList p = page();
        const qsizetype table = p.indexOf(u"<h3 align = 'center'>CUSTOMER - INSURANCE PER ITEM</h3>"_s);
        ASSERT_GT(table, 0);
        // The rent table earlier in the page has a row for the same item, and rowFigures would
        // find that one first.
        const QStringList insurance = p.mid(table);
        const QStringList row = rowFigures(insurance);
        ASSERT_EQ(row.size(), 6);
        // The insurance so far: 3 days at 5.
        EXPECT_EQ(row.mid(0, 2), (QStringList{num(QString::number(c.qty)), num(u"15.00"_s)}));
        EXPECT_EQ(row.mid(2), c.cells);
        EXPECT_TRUE(insurance.contains(
            u"<td align = 'left' colspan = 4><font size = 2><b>NUMBER OF ITEMS TO BE UPDATED  -  1</b></font></td>"_s));
    }
}

TEST_F(PreIncrementListTest, BusinessType7ShowsTheRentAloneAndTheSubhires)
{
    Parameters()->setThisDatabaseManages(7);
    sql(u"INSERT INTO Subhires ([Number], SupplierCode, GroupNum, OwnItem, DurationCharged, BuyPerDayExcl, "
        u"BuyTaxCode, ChargeRainDay, ChargeHoliday, ChargeSunday, ChargeSaturday, ChargeSaturdayHalf, BuyPerHour) "
        u"VALUES (9, 'MNT01', '"_s + QString::number(contractNo) + u"', 'TRL1', 3, 10, 1, True, True, True, True, True, False)"_s);
    sql(u"UPDATE Bookings SET SubhireNum = 9 WHERE BookingNumber = 11"_s);
    const QStringList p = page();
    EXPECT_TRUE(p.contains(u"<td align = 'center' width = '31%'><font size = 2 color = 'White'><b>CUSTOMER</b></font></td>"_s));
    // The whole row is compared: it ends after the total so far, with no increment, off hire or
    // new total.
    EXPECT_EQ(rowFigures(p), (QStringList{num(u"1"_s), num(u"300.00"_s)}));
    EXPECT_TRUE(p.contains(
        u"<td align = 'left' colspan = 4><font size = 4><b>NUMBER OF ITEMS TO BE UPDATED  -  1</b></font></td>"_s));
    // No added day on the customer side.
    EXPECT_FALSE(p.mid(0, p.indexOf(u"</html>"_s)).join(u'\n').contains(u"INCREMENT"_s));
    // The sub-hire at 11.50 a day with tax: 3 days so far, one added.
    const qsizetype sub = p.indexOf(plainCell(u"9"_s));
    ASSERT_GT(sub, 0);
    EXPECT_EQ(p.mid(sub + 5, 5), (QStringList{num(u"1"_s), num(u"34.50"_s), num(u"11.50"_s), num(u"0.00"_s),
                                              num(u"46.00"_s)}));
    const QStringList summary = PreIncrementListPage(state, false);
    EXPECT_TRUE(summary.contains(u"<td align = 'center' width = '30%'><font size = 2 color = 'White'><b>CUSTOMER</b></font></td>"_s));
    const qsizetype row = summary.indexOf(plainCell(QString::number(contractNo)));
    EXPECT_EQ(summary.mid(row + 1, 3), (QStringList{plainCell(u"C1  -  &lt;A&amp;B&gt;"_s), num(u"1"_s), num(u"300.00"_s)}));
}

TEST_F(PreIncrementListTest, TheSuppliersDayFactorFollowsTheFirstRuleThatMatches)
{
    sql(u"INSERT INTO PublicHolidays (HolidayDate) VALUES (#15 March 2024#)"_s);
    struct Case {
        const char* name;
        int d;             // March 2024: 15 Friday (a holiday), 16 Saturday, 17 Sunday, 14 Thursday
        double rain;
        bool rainDay, holiday, sunday, saturday, saturdayHalf;
        double factor;
    };
    // The rain and holiday rules come before the weekday. A rain or holiday flag that is off
    // settles the factor even on a dry day or one that is no holiday: it is then 1, also on an
    // uncharged Sunday. A Saturday gives 1 with both flags, 0.5 with the full flag alone and 0
    // without the full flag.
    const Case cases[] = {
        {"rain, not charged", 16, 1, false, true, true, true, true, 0},
        {"rain charged on an uncharged Sunday", 17, 1, true, true, false, true, true, 1},
        {"holiday not charged", 15, 0, true, false, true, true, true, 0},
        {"holidays not charged, no holiday, uncharged Sunday", 17, 0, true, false, false, true, true, 1},
        {"rain days not charged, any weekday", 17, 0, false, true, false, false, false, 1},
        {"Sunday not charged", 17, 0, true, true, false, true, true, 0},
        {"Saturday, both flags", 16, 0, true, true, true, true, true, 1},
        {"Saturday, full flag alone", 16, 0, true, true, true, true, false, 0.5},
        {"Saturday, half flag alone", 16, 0, true, true, true, false, true, 0},
        {"Saturday, neither", 16, 0, true, true, true, false, false, 0},
        {"weekday", 14, 0, true, true, false, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsSubhire s;
        s.setChargeRainDay(c.rainDay);
        s.setChargeHoliday(c.holiday);
        s.setChargeSunday(c.sunday);
        s.setChargeSaturday(c.saturday);
        s.setChargeSaturdayHalf(c.saturdayHalf);
        EXPECT_EQ(SupplierDayFactor(s, day(2024, 3, c.d), test::cur(c.rain)), test::cur(c.factor));
    }
}

TEST_F(PreIncrementListTest, TheQuestionDecidesUnlessSuppressedWhichLocksTheContractsFirst)
{
    load();
    test::prompts().expectMsgBox(ui::TextMatch::exact(u"Do you wish to continue with the update ?"_s)).answer(ui::vbNo);
    // 7 is the value of vbNo and 6 that of vbYes, which a suppressed question returns.
    EXPECT_EQ(PrintPreIncrementList(state, true), 7);
    EXPECT_FALSE(value(u"SELECT EditLock FROM Groups"_s).toBool());
    state.SuppressContinueDialog = true;
    EXPECT_EQ(PrintPreIncrementList(state, false), 6);
    EXPECT_TRUE(value(u"SELECT EditLock FROM Groups"_s).toBool());
    // Both calls opened the report, including the one answered No.
    EXPECT_EQ(opened, QStringList(2, TempReportPath()));
}

TEST_F(PreIncrementListTest, AListThatFailsClearsTheLocksItSet)
{
    load();
    state.SuppressContinueDialog = true;
    // The list needs this table, so the call fails after the locks were set and before a document
    // is opened.
    sql(u"DROP TABLE RainDayHistory"_s);
    EXPECT_THROW(PrintPreIncrementList(state, true), Error);
    EXPECT_FALSE(value(u"SELECT EditLock FROM Groups"_s).toBool());
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
} // namespace qb
