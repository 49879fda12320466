/*
 * Checks how BuildGroupedStatistics groups bookings and adds up contracts, days and turnover for
 * report types 2, 3, 4, 5 and 7. Each test inserts its bookings with booking(), takes the options
 * of april(), changes the fields under test and compares the rows as summary() flattens them. Type
 * 2 adds up DurationCharged, which booking() sets to the booking number. The day counts expected
 * for the other types follow the dates with both ends counted, so 1 to 10 April is 10 days.
 */
#include "reports/GroupedRentalStatistics.h"

#include "bookings/BookingFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class GroupedRentalStatisticsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The two codes are the tariffs that the tests pass to booking(), so a type 2 row can show
        // 'Trailers' or 'Vans' beside its code.
        ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Description) VALUES ('TRL', 'Trailers'), ('VAN', 'Vans')"_s);
        item(u"T1"_s, false);
        // The one sub-hired item; the cases that change subhireOption depend on it.
        item(u"SUB1"_s, true);
        item(u"ZGR01"_s, false);
    }
    static void item(const QString& code, bool subhire)
    {
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, SubHireItem) VALUES ("_s + SqlString(code) +
                          u", 'x', 'Serial', "_s + SqlBoolean(subhire) + u")"_s);
    }
    // A booking of the tariff and agent, 100 excluding tax.
    static void booking(std::int32_t number, const QString& item, const QString& departure, const QString& tariff,
                        const QString& agent = QString(), const QString& client = u"C1"_s, const QString& status = u"A"_s)
    {
        insertBooking(number, item, status, u"1 April 2024"_s, departure);
        // The arg() with three strings fills %1 to %3 and leaves %4 as the lowest marker, so
        // arg(number) then replaces it in both places. Booking 5 thus gets a DurationCharged of 5.
        ExecuteCompanySql(u"UPDATE Bookings SET Category = %1, AgentCode = %2, ClientCode = %3, DurationCharged = %4, "_s
                          u"ItemPrice = 100, PricePerItem = 100, TaxCode = 0 WHERE BookingNumber = %4"_s
                              .arg(SqlString(tariff), SqlString(agent), SqlString(client))
                              .arg(number));
    }
    static GroupedStatisticsOptions april(std::int32_t type)
    {
        GroupedStatisticsOptions o;
        o.reportType = type;
        o.start = DateTime::fromDate(QDate(2024, 4, 1));
        o.end = DateTime::fromDate(QDate(2024, 4, 30));
        // 2 lets in both own and sub-hired items; 0 keeps the own ones and 1 the sub-hired ones,
        // as the first test shows.
        o.subhireOption = 2;
        return o;
    }
    // Turnover and Details are not part of the text, so a test that cares about them has to check
    // them on the rows themselves.
    static QStringList summary(const StatisticsRows& rows)
    {
        QStringList out;
        for (const StatisticsRow& r : rows)
            out << u"%1 %2 %3 %4"_s.arg(r.Code, r.Description).arg(r.Contracts).arg(r.Days);
        return out;
    }
};

TEST_F(GroupedRentalStatisticsTest, ItemTariffCountsBookingsEndingInThePeriod)
{
    booking(3, u"T1"_s, u"30 April 2024"_s, u"TRL"_s);   // departs on the last day
    booking(4, u"T1"_s, u"1 May 2024"_s, u"TRL"_s);      // the day after
    booking(5, u"T1"_s, u"10 April 2024"_s, u"TRL"_s);
    booking(6, u"SUB1"_s, u"10 April 2024"_s, u"VAN"_s);
    booking(7, u"ZGR01"_s, u"10 April 2024"_s, u"VAN"_s);   // a container line
    booking(8, u"T1"_s, u"10 April 2024"_s, u"VAN"_s, {}, u"C1"_s, u"R"_s);
    booking(9, u"T1"_s, u"10 April 2024"_s, u"VAN"_s, {}, u"C1"_s, u"C"_s);
    // DurationCharged is the booking number: 3 + 5 and 6 + 8.
    EXPECT_EQ(summary(BuildGroupedStatistics(april(2))).join(u'|'), u"TRL Trailers 2 8|VAN Vans 2 14"_s);
    // The turnover is compared with the sum of the bookings' own totals, not with a fixed amount,
    // so the row must agree with BookingAccommodationExclTotal.
    EXPECT_EQ(BuildGroupedStatistics(april(2))[0].Turnover, BookingAccommodationExclTotal(3) + BookingAccommodationExclTotal(5));
    GroupedStatisticsOptions own = april(2);
    // Without the sub-hired booking 6, VAN drops from 6 + 8 = 14 days to 8.
    own.subhireOption = 0;
    EXPECT_EQ(summary(BuildGroupedStatistics(own)).join(u'|'), u"TRL Trailers 2 8|VAN Vans 1 8"_s);
    // TRL has no sub-hired booking, so its row disappears instead of showing zeros.
    own.subhireOption = 1;
    EXPECT_EQ(summary(BuildGroupedStatistics(own)).join(u'|'), u"VAN Vans 1 6"_s);
    GroupedStatisticsOptions backwards = april(2);
    // A start after the end gives an empty result, not an error.
    std::swap(backwards.start, backwards.end);
    EXPECT_EQ(BuildGroupedStatistics(backwards).StatisticsRowCount(), 0);
}

TEST_F(GroupedRentalStatisticsTest, AgentsTickedCategoryFilterAndMissingDescription)
{
    // The doubled quote is SQL for O'NEIL. The spaces around Sean must be gone from the row's
    // description.
    ExecuteCompanySql(u"INSERT INTO Agents (AgentCode, Description) VALUES ('O''NEIL', ' Sean  ')"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Category) VALUES ('C1', 'One', 2), ('C2', 'Two', 3)"_s);
    booking(3, u"T1"_s, u"10 April 2024"_s, u"TRL"_s, u"O'NEIL"_s);            // 10 days
    booking(4, u"T1"_s, u"4 April 2024"_s, u"TRL"_s, u"O'NEIL"_s, u"C2"_s);    // another category
    booking(5, u"T1"_s, u"5 April 2024"_s, u"TRL"_s, u"O'NEIL"_s, u"C9"_s);    // customer not on file
    booking(6, u"T1"_s, u"6 April 2024"_s, u"TRL"_s, u"GONE"_s);
    booking(7, u"T1"_s, u"6 April 2024"_s, u"TRL"_s, u"UNTICKED"_s);
    GroupedStatisticsOptions o = april(3);
    // The callback receives the agent code, and false drops that agent's bookings. An agent
    // without a row in Agents, such as GONE, is still listed, with a placeholder as description.
    o.isChecked = [](const QString& code) { return code != u"UNTICKED"_s; };
    // Days come from the dates here, not from DurationCharged: O'NEIL has 10 + 4 + 5 = 19, where
    // the booking numbers would give 12.
    EXPECT_EQ(summary(BuildGroupedStatistics(o)).join(u'|'),
              u"GONE <<<No Description Found>>> 1 6|O'NEIL Sean 3 19"_s);
    // Booking 4 belongs to C2 in category 3 and falls out, leaving 10 + 5 = 15 days. Booking 5
    // stays although C9 has no customer record to take a category from.
    o.category = 2;
    EXPECT_EQ(summary(BuildGroupedStatistics(o)).join(u'|'), u"GONE <<<No Description Found>>> 1 6|O'NEIL Sean 2 15"_s);

    // Option 3 gives one row for each booking instead of one for each agent: booking 6 of GONE,
    // then 3 and 5 of O'NEIL. Such a row has 0 contracts and holds its booking in Details.
    o.subhireOption = 3;
    const StatisticsRows single = BuildGroupedStatistics(o);
    ASSERT_EQ(single.StatisticsRowCount(), 3);
    EXPECT_EQ(single[1].Contracts, 0);
    EXPECT_EQ(single[1].Details.at(0).BookingNumber, 3);
    // The name is not the 'One' stored in CustomerMaster for C1.
    EXPECT_EQ(single[1].Details.at(0).Customer, u"C1 - Customer"_s);
}

TEST_F(GroupedRentalStatisticsTest, CustomerCategoryAndSupplierVariants)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Category) VALUES ('C1', 'One', 0), ('C2', 'Two', 3)"_s);
    booking(3, u"T1"_s, u"10 April 2024"_s, u"TRL"_s, {}, u"C1"_s);
    booking(4, u"T1"_s, u"10 April 2024"_s, u"TRL"_s, {}, u"C2"_s);
    booking(5, u"T1"_s, u"10 April 2024"_s, u"TRL"_s, {}, u"C9"_s);
    GroupedStatisticsOptions o = april(7);
    // Category 0 is a real filter value here, not a sign for all categories: C2 in category 3 is
    // left out, and C9, which is not on file, is kept.
    o.category = 0;
    EXPECT_EQ(summary(BuildGroupedStatistics(o)).join(u'|'), u"C1 Customer 1 10|C9 Customer 1 10"_s);

    ExecuteCompanySql(u"INSERT INTO Subhires (Number, SupplierCode) VALUES (1, 'SUPA'), (2, 'NOSUCH')"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('SUPA', ' Alpha ')"_s);
    // Booking 3 gets sub-hire 1 of SUPA and booking 4 gets sub-hire 2 of NOSUCH. Booking 5 is
    // linked to neither and appears in no supplier row.
    ExecuteCompanySql(u"UPDATE Bookings SET SubHireNum = BookingNumber - 2 WHERE BookingNumber < 5"_s);
    EXPECT_EQ(summary(BuildGroupedStatistics(april(4))).join(u'|'), u"NOSUCH <<<No Description Found>>> 1 10|SUPA Alpha 1 10"_s);
}

// A charge row counts cost lines, not bookings, and adds the booking's days once for each line:
// two DEL lines on the 10 days of booking 3 give 2 contracts and 20 days.
TEST_F(GroupedRentalStatisticsTest, ChargesTickedCountedPerCostLine)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, AllowTax, TaxCode, Item) VALUES "_s
                      u"('DEL', 'Delivery', 50, False, 0, False), ('O''K', 'Quoted', 5, False, 0, False)"_s);
    booking(3, u"T1"_s, u"10 April 2024"_s, u"TRL"_s);   // 10 days, two delivery lines
    booking(4, u"T1"_s, u"4 April 2024"_s, u"TRL"_s);    // no charge lines
    booking(5, u"SUB1"_s, u"5 April 2024"_s, u"TRL"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET SubHireNum = IIF(BookingNumber = 5, 9, 0)"_s);
    // The code is passed as a parameter, so O'K needs no doubled quote here.
    for (const char* code : {"DEL", "DEL", "O'K"})
        ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, "_s
                          u"InclCharge, TaxPerc, TaxCode) VALUES (3, 0, ?, 1, 50, 50, 0, 0)"_s,
                          {Variant(code)});
    GroupedStatisticsOptions o = april(5);
    o.subhireOption = 0;
    o.showDetails = true;
    // The rows come out in the order of this list, and a ticked code without cost lines still gets
    // a row of zeros.
    o.tickedCharges = {{u"DEL"_s, u"Delivery"_s}, {u"O'K"_s, u"Quoted"_s}, {u"NONE"_s, u"Unused"_s}};
    const StatisticsRows rows = BuildGroupedStatistics(o);
    EXPECT_EQ(summary(rows).join(u'|'), u"DEL Delivery 2 20|O'K Quoted 1 10|NONE Unused 0 0"_s);
    // Both delivery lines share one detail for their booking, with the cost 50 + 50 = 100.
    ASSERT_EQ(rows[0].DetailCount(), 1);
    EXPECT_EQ(rows[0].Details[0].BookingNumber, 3);
    EXPECT_EQ(rows[0].Details[0].Cost, Currency::fromInt(100));
    // The lines of both codes carry the same charge on the same booking, so two lines against one
    // must give twice the turnover.
    EXPECT_EQ(rows[0].Turnover.toDouble(), 2 * rows[1].Turnover.toDouble());
}

} // namespace
} // namespace qb
