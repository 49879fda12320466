/*
 * Checks how a stay is split over the seasons it crosses and priced in each, and how seasons are
 * saved and deleted. SeasonIncl does the whole calculation and returns the inclusive total; the
 * details by index and the overall amounts are then read from the same object. The fixture stores
 * four seasons, three tariffs and the prices that join an item, a season and a tariff. Deleting a
 * season must take its prices along, or change nothing at all.
 */
#include "items/clsSeason.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }
DateTime day(int y, int m, int d) { return DateTime::fromDate(QDate(y, m, d)); }

// The statement must name its result N.
std::int32_t count(const QString& sql)
{
    const auto rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t n = rs->value(u"N"_s).toInt32();
    rs->close();
    return n;
}

class SeasonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        TaxTypes()[1].TaxPercentage = u"15"_s;
        // January, February and March 2024 follow one another; April starts a day late.
        a = season(u"Summer"_s, day(2024, 1, 1), day(2024, 1, 31));
        // The blanks round the name are deliberate; a later test expects the description without
        // them.
        b = season(u" Autumn "_s, day(2024, 2, 1), day(2024, 2, 29));
        c = season(u"Winter"_s, day(2024, 3, 1), day(2024, 3, 31));
        season(u"Spring"_s, day(2024, 4, 2), day(2024, 4, 30));
        tariff(u"TA"_s, 10, 3, 4);
        tariff(u"TB"_s, 115, 5, 23);
        // Amounts large enough to show at once if a lookup picks this tariff by mistake.
        tariff(u"TX"_s, 999, 999, 999);
        // The item code itself contains %. As a pattern it would also match ITX and bring in
        // tariff TX, so the lookup must take it literally. Winter has a price for ITX only.
        price(u"IT%"_s, a, u"TA"_s);
        price(u"IT%"_s, b, u"TB"_s);
        price(u"ITX"_s, a, u"TX"_s);
        price(u"ITX"_s, c, u"TX"_s);
    }

    static QString season(const QString& description, const DateTime& start, const DateTime& end)
    {
        clsSeason s;
        // The code -1 marks a season not yet stored; SaveSeason then replaces it with the number
        // the database gave.
        s.setCode(u"-1"_s);
        s.setDescription(description);
        s.setdateStart(start);
        s.setdateEnd(end);
        s.SaveSeason();
        return s.Code();
    }

    static void tariff(const QString& code, double perItem, double perPerson, double supplier)
    {
        ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, BuyingPrice1, BuyingPrice2, SupplierRentalPrice) "
                          u"VALUES ("_s + SqlString(code) + u", "_s + SqlNumber(perItem) + u", "_s +
                          SqlNumber(perPerson) + u", "_s + SqlNumber(supplier) + u")"_s);
    }

    // The season goes in without quotes, as a number, so it must be the code of a saved season.
    static void price(const QString& item, const QString& season, const QString& category)
    {
        ExecuteCompanySql(u"INSERT INTO SeasonalPrices (Item, Season, Category) VALUES ("_s + SqlString(item) +
                          u", "_s + season + u", "_s + SqlString(category) + u")"_s);
    }

    QString a, b, c;
};

// One expected part of a stay: the season, the days that fall in it and their inclusive amount.
struct Entry {
    char season;      // 'A', 'B' or 'C'
    int days;
    double incl;
};

struct StayCase {
    const char* name;
    QDate arrival;
    int duration;
    std::vector<Entry> entries;
};

// Days are counted from the day after arrival. Arriving on 28 January for 4 days gives 29 to 31
// January at 10 and 1 February at 115, so 30 and 115.
TEST_F(SeasonTest, StaysAreSplitOverTheSeasonsTheyCross)
{
    // A stay that leaves the seasons has no entries and a total of 0, not a partial price: 1 April
    // lies in no season, and neither does 1 May. The arrival date itself must be in a season too,
    // so 31 December fails although both counted days are in January.
    const std::vector<StayCase> cases{
        {"inside one season", {2024, 1, 10}, 5, {{'A', 5, 50}}},
        {"from the last day of a season", {2024, 1, 31}, 3, {{'B', 3, 345}}},
        {"to the first day of a season", {2024, 1, 28}, 4, {{'A', 3, 30}, {'B', 1, 115}}},
        {"one day from a season's last day", {2024, 1, 31}, 1, {{'B', 1, 115}}},
        // March has no seasonal price for the item: its days price at 0.
        {"three seasons", {2024, 1, 30}, 32, {{'A', 1, 10}, {'B', 29, 3335}, {'C', 2, 0}}},
        {"a day in no season", {2024, 3, 30}, 5, {}},
        {"arriving before the first season", {2023, 12, 31}, 2, {}},
        {"departing after the last season", {2024, 4, 28}, 3, {}},
    };
    for (const StayCase& k : cases) {
        SCOPED_TRACE(k.name);
        clsSeason s;
        double total = 0;
        for (const Entry& e : k.entries)
            total += e.incl;
        // The arrival time must not change the number of days.
        const DateTime arrival = DateTime::fromDate(k.arrival, QTime(14, 0));
        // The item is passed in lower case while the price rows hold IT%, so the match ignores
        // case.
        EXPECT_EQ(s.SeasonIncl(u"it%"_s, arrival, 1, 1, Variant(1), Currency::fromInt(k.duration)), cur(total));
        // An assertion, because the loop below indexes the expected entries by this count.
        ASSERT_EQ(s.SeasonCount(), static_cast<std::int16_t>(k.entries.size()));
        EXPECT_EQ(s.OverAllIncl(), cur(total));
        for (std::int16_t i = 0; i < s.SeasonCount(); ++i) {
            const Entry& e = k.entries[static_cast<std::size_t>(i)];
            const QString& code = e.season == 'A' ? a : e.season == 'B' ? b : c;
            EXPECT_EQ(s.DetailsCode(i), code) << i;
            EXPECT_EQ(s.DetailsDaysInBooking(i), e.days) << i;
            EXPECT_EQ(s.DetailsInclAmount(i), cur(e.incl)) << i;
            EXPECT_EQ(s.DetailsCategory(i), e.season == 'A' ? u"TA"_s : e.season == 'B' ? u"TB"_s : QString()) << i;
        }
        // Valid indexes end at the count minus one; with no entries even 0 is refused.
        EXPECT_THROW(s.DetailsCode(s.SeasonCount()), Error);
    }
}

TEST_F(SeasonTest, AmountsTaxAndSupplierCost)
{
    clsSeason s;
    // Arriving on the last day of January, the one day counts as 1 February and takes tariff TB.
    s.SeasonIncl(u"IT%"_s, day(2024, 1, 31), 1, 1, Variant(1), Currency::fromInt(1));
    ASSERT_EQ(s.SeasonCount(), 1);
    EXPECT_EQ(s.DetailsDescription(0), u"Autumn"_s);
    // These are the season's own dates, not those of the stay.
    EXPECT_EQ(s.DetailsStartDate(0), day(2024, 2, 1));
    EXPECT_EQ(s.DetailsEndDate(0), day(2024, 2, 29));
    // At 15 percent, 115 splits into 100 and 15, and the supplier's 23 into 20 and 3.
    EXPECT_EQ(s.DetailsExclAmount(0), cur(100));
    EXPECT_EQ(s.DetailsTaxAmount(0), cur(15));
    EXPECT_EQ(s.DetailsSubhireInclAmount(0), cur(23));
    EXPECT_EQ(s.DetailsSubhireExclAmount(0), cur(20));
    EXPECT_EQ(s.DetailsSubhireTaxAmount(0), cur(3));
    EXPECT_EQ(s.OverAllExcl(), cur(100));
    EXPECT_EQ(s.OverAllTax(), cur(15));
    EXPECT_EQ(s.OverAllSubhireIncl(), cur(23));

    // Per person: the quantity, here a text, times the days times BuyingPrice2.
    clsSeason perPerson;
    // The third argument selects the rate: 1 above is per item, 0 here per person. That makes 3
    // persons x 2 days x 3 = 18.
    EXPECT_EQ(perPerson.SeasonIncl(u"IT%"_s, day(2024, 1, 10), 0, 1, Variant(u"3"_s), Currency::fromInt(2)), cur(18));
    // The supplier cost is 4 x 2 days = 8; the quantity does not enter into it.
    EXPECT_EQ(perPerson.DetailsSubhireInclAmount(0), cur(8));
}

TEST_F(SeasonTest, SavingReadsTheNewNumberBackAndDeletingTakesThePrices)
{
    clsSeason s;
    s.setCode(u"-1"_s);
    s.setDescription(u"Peak"_s);
    // The time of day is dropped on saving: the query below finds the start as plain 1 May.
    s.setdateStart(DateTime::fromDate(QDate(2024, 5, 1), QTime(9, 30)));
    s.setdateEnd(day(2024, 5, 31));
    s.SaveSeason();
    ASSERT_NE(s.Code(), u"-1"_s);
    s.setDescription(u"Peak season"_s);
    // The object now carries its real code, so this updates the row instead of inserting a second
    // one.
    s.SaveSeason();
    EXPECT_EQ(count(u"SELECT COUNT(*) AS N FROM Seasons WHERE Description LIKE 'Peak%'"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) AS N FROM Seasons WHERE Code = "_s + s.Code() +
                    u" AND Description = 'Peak season' AND DateStart = #1 May 2024#"_s),
              1);

    clsSeason gone;
    // The code alone is enough to delete a season; nothing is loaded first.
    gone.setCode(a);
    gone.DeleteSeason();
    EXPECT_EQ(count(u"SELECT COUNT(*) AS N FROM Seasons WHERE Code = "_s + a), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) AS N FROM SeasonalPrices WHERE Season = "_s + a), 0);
    // Two of the four prices belonged to this season, so those of the other seasons remain.
    EXPECT_EQ(count(u"SELECT COUNT(*) AS N FROM SeasonalPrices"_s), 2);
}

TEST_F(SeasonTest, AFailedDeleteLeavesTheSeasonAndItsPrices)
{
    // The trigger makes the database refuse to delete any price row, so the delete fails partway.
    // It vanishes with this test's database.
    CompanyConnection()->executeNative(
        u"CREATE TRIGGER RefuseDelete BEFORE DELETE ON SeasonalPrices BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    clsSeason gone;
    gone.setCode(b);
    EXPECT_THROW(gone.DeleteSeason(), Error);
    // Season and price must both still be there: a season without its prices, or prices without
    // their season, would mean that half of the delete was kept.
    EXPECT_EQ(count(u"SELECT COUNT(*) AS N FROM Seasons WHERE Code = "_s + b), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) AS N FROM SeasonalPrices WHERE Season = "_s + b), 1);
}

} // namespace
} // namespace qb
