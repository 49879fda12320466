/*
 * Checks the occupancy arithmetic on its own, then the two reports built on it: crBednights, in
 * beds or in units, and crFleetActivity, in days and kilometres. The fixture fills items, bookings
 * and extra charges for 1 to 10 May 2024 and loads the item list. A test sets the period, items
 * and status filter on a report, calls GenerateReport(), and then reads the rows and the section
 * texts. Bookings are clipped to the period for nights and days, but their price counts in full.
 */
#include "reports/crBednights.h"
#include "reports/crFleetActivity.h"
#include "reports/OccupancyFigures.h"

#include "bookings/BookingFixture.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The parse result is used unchecked, so the text must be a valid amount.
Currency money(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }

const QDate From(2024, 5, 1);
const QDate To(2024, 5, 10);

TEST(OccupancyFiguresTest, NightsAndDaysClippedToThePeriod)
{
    using namespace OccupancyFigures;
    struct Case {
        QDate arrival, departure;
        int nights, days;
    };
    const Case cases[] = {
        {QDate(2024, 4, 20), QDate(2024, 5, 20), 10, 10},   // across the whole period
        {QDate(2024, 4, 25), From, 0, 1},                    // leaves on the first day
        {To, QDate(2024, 5, 12), 1, 1},                      // arrives on the last day
        {QDate(2024, 5, 5), QDate(2024, 5, 5), 0, 1},        // same day
        {QDate(2024, 5, 3), QDate(2024, 5, 6), 3, 4},
        {QDate(2024, 4, 28), QDate(2024, 5, 12), 10, 10},    // three days before to two after
        {QDate(2024, 5, 9), QDate(2024, 5, 3), 0, 0},        // departure before arrival
    };
    // A night belongs to the day it starts on, so the night of 10 May counts: a booking across the
    // whole period has 10 nights, not 9. Days include the departure day, so 3 to 6 May is 3 nights
    // but 4 days. A booking leaving on 1 May has 0 nights in the period and still 1 day.
    for (const Case& c : cases) {
        EXPECT_EQ(NightsInPeriod(From, To, c.arrival, c.departure), c.nights) << c.arrival.toString().toStdString() << " " << c.departure.toString().toStdString();
        EXPECT_EQ(DaysInPeriod(From, To, c.arrival, c.departure), c.days) << c.arrival.toString().toStdString() << " " << c.departure.toString().toStdString();
    }
    EXPECT_EQ(PeriodDays(From, To), 10);

    EXPECT_EQ(AddBednights(0, 3, money("2")), 6);
    EXPECT_EQ(AddBednights(0, 3, money("1.5")), 4);   // 4.5 to the even number
    EXPECT_EQ(AddBednights(0, 1, money("2.5")), 2);
    EXPECT_EQ(AddBednights(0, 1, money("3.5")), 4);
    // 11 + 4.5 = 15.5 rounds to the even 16. Rounding 4.5 first would give 4 and a total of 15, so
    // the order of adding and rounding shows in the result.
    EXPECT_EQ(AddBednights(11, 3, money("1.5")), 16);  // rounded after the booking is added

    EXPECT_EQ(OccupiedDesc(3, 10), u"3/10 (30.00%)"_s);
    EXPECT_EQ(OccupiedDesc(0, 31), u"0/31 (0.00%)"_s);
    EXPECT_EQ(OccupiedDesc(2, 3), u"2/3 (66.67%)"_s);
    // A total of zero gives 0.00% instead of a division by zero.
    EXPECT_EQ(PercentText(5, 0), u"0.00%"_s);
    EXPECT_EQ(Percentage(1, 8), money("12.5"));
}

TEST(OccupancyFiguresTest, OdometerStartsAtTheFirstNonZeroReading)
{
    // The trip from 0 to 0 leaves the start open, so the start becomes 1000. The trips use 200 +
    // 200 = 400 of the 500 between first and last reading; the other 100 is the gap between 1200
    // and 1300 and counts as lost.
    OccupancyFigures::Odometer km;
    km.AddTrip(0, 0);
    km.AddTrip(1000, 1200);
    km.AddTrip(1300, 1500);
    EXPECT_EQ(km.KMStart, 1000);
    EXPECT_EQ(km.KMEnd, 1500);
    EXPECT_EQ(km.KMUsed, 400);
    EXPECT_EQ(km.KMLost(), 100);
    EXPECT_EQ(OccupancyFigures::Odometer().KMLost(), 0);
}

// Items E1 (no bookings), R1 (4 beds), R2 (2 beds), R3 (3 beds) and the container ZGR1; the
// period is 1 to 10 May 2024.
class BednightsReportTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Qty) VALUES ('E1', 'Empty', 2), ('R1', 'Room', 4), "_s
                          u"('R2', 'Dorm', 2), ('R3', 'Suite', 3), ('ZGR1', 'Deposit', 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Status) VALUES (10, 'A')"_s);
        ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Amount) VALUES (10, 20)"_s);
        // Price 100 and the extra charge of 10 make the 110 expected for R1. The cancelled booking
        // 2 would add 999 if the status filter let it through.
        booking(1, "R1", "A", QDate(2024, 5, 1), QDate(2024, 5, 4), "2", "100");
        ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, InclCharge) VALUES (1, 10)"_s);
        booking(2, "R1", "C", QDate(2024, 5, 4), QDate(2024, 5, 8), "2", "999");
        booking(3, "R2", "L", QDate(2024, 4, 20), QDate(2024, 5, 20), "1", "300");
        booking(4, "R2", "A", QDate(2024, 4, 25), From, "1", "50");
        booking(5, "R2", "A", To, QDate(2024, 5, 12), "1", "7");
        booking(6, "R2", "A", QDate(2024, 5, 5), QDate(2024, 5, 5), "1", "3");
        booking(7, "R2", "A", QDate(2024, 5, 6), QDate(2024, 5, 9), "1.5", "0");
        booking(8, "R2", "A", QDate(2024, 5, 11), QDate(2024, 5, 12), "1", "1000");   // after the period
        booking(9, "R3", "A", QDate(2024, 5, 6), QDate(2024, 5, 9), "1.5", "0");
        // The container's booking belongs to group 10, whose additional cost of 20 joins the price
        // of 5 to give 25.
        booking(10, "ZGR1", "A", QDate(2024, 5, 1), QDate(2024, 5, 9), "1", "5", 10);
        // The list is loaded after the inserts, without a filter and in code order, which is the
        // order the report rows come in.
        items.Find(QString(), u"Code"_s);
    }

    // Quantity and price are texts because they are pasted unquoted into the SQL as number
    // literals, which lets a caller write 1.5 exactly.
    static void booking(int number, const char* item, const char* status, QDate arrival, QDate departure, const char* qtyMain,
                        const char* price, int group = 0)
    {
        insertBooking(number, name(item), name(status), DateToText(DateTime::fromDate(arrival), false),
                      DateToText(DateTime::fromDate(departure), false), group);
        ExecuteCompanySql(u"UPDATE Bookings SET QtyMain = %1, ItemPrice = %2 WHERE BookingNumber = %3"_s.arg(name(qtyMain), name(price))
                              .arg(number));
    }
    static QString name(const char* text) { return QString::fromLatin1(text); }

    // Generates the report and returns its rows as text, in the order of FieldNames(). The result
    // is empty when there is no recordset or when DisplayReport() refuses. The report is given a
    // pointer to the fixture's list, so the list has to outlive the run.
    QStringList run(crBednights& r, bool bed, const QString& statuses = u"'A', 'L'"_s)
    {
        r.dateFrom = DateTime::fromDate(From);
        r.dateTo = DateTime::fromDate(To);
        r.Items = &items;
        r.StatusFilter = statuses;
        r.Bed = bed;
        r.GenerateReport();
        QStringList out;
        const db::RecordsetPtr rs = r.rows();
        if (!rs || !r.DisplayReport())
            return out;
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            QStringList fields;
            for (const QString& field : crBednights::FieldNames())
                fields << rs->value(field).toString().trimmed();
            out << fields.join(u'|');
        }
        return out;
    }
    static QString text(crBednights& r, const QString& section, const QString& object)
    {
        return r.Sections(section).object(object).text;
    }

    collItems items;
};

TEST_F(BednightsReportTest, BednightsPerItemWithContainerAndFooter)
{
    crBednights r;
    // The columns after the code are nights of the period, beds, bednights, bednights available,
    // percentage and amount. R3 has 3 nights of 1.5, so 4.5 rounds to 4, and 4 of 30 is 13.33%. R2
    // can pass 100% because its bookings overlap. Its amount is 300 + 50 + 7 + 3 = 360, without
    // booking 8, which starts after the period.
    EXPECT_EQ(run(r, true), QStringList({
                                u"E1|0/10 (0.00%)|2|0|20|0|0"_s,
                                u"R1|3/10 (30.00%)|4|6|40|15|110"_s,
                                u"R2|14/10 (140.00%)|2|15|20|75|360"_s,   // 10 + 4.5 rounds to 14 before the 1 of 10 May
                                u"R3|3/10 (30.00%)|3|4|30|13.33|0"_s,
                                u"ZGR1|0|0|0|0|0|25"_s,
                            }));
    // The nights add up to 0 + 3 + 14 + 3 = 20, out of 4 items times 10 days. The container is
    // left out of both numbers.
    EXPECT_EQ(text(r, u"ReportFooterSection1"_s, u"txtOccupied"_s), u"20/40"_s);
    EXPECT_EQ(text(r, u"ReportFooterSection1"_s, u"txtOccupiedPerc"_s), u"50.00%"_s);
    EXPECT_EQ(text(r, u"ReportFooterSection1"_s, u"Text11"_s), u"Bednights Available"_s);
    EXPECT_EQ(text(r, u"ReportHeaderSection1"_s, u"txtHeading"_s), u"BEDNIGHTS REPORT"_s);
    EXPECT_EQ(text(r, u"ReportHeaderSection1"_s, u"txtPeriod"_s), u"Report for the period 1 May 2024 to 10 May 2024"_s);
    EXPECT_EQ(text(r, u"ReportHeaderSection1"_s, u"txtDays"_s), u"Amount of Days : 10"_s);
    EXPECT_EQ(text(r, u"PageHeaderSection1"_s, u"Text4"_s), u"Max Beds"_s);
}

TEST_F(BednightsReportTest, UnitnightsCountEachItemOnce)
{
    crBednights r;
    const QStringList rows = run(r, false);
    ASSERT_EQ(rows.size(), 5);
    // In units the booked quantity and the number of beds play no part: 3 nights of 10 is 30%,
    // where the bed version gives 6 of 40.
    EXPECT_EQ(rows[1], u"R1|3/10 (30.00%)|1|3|10|30|110"_s);
    EXPECT_EQ(rows[2], u"R2|14/10 (140.00%)|1|14|10|140|360"_s);
    EXPECT_EQ(text(r, u"ReportFooterSection1"_s, u"txtOccupied"_s), u"20/40"_s);
    EXPECT_EQ(text(r, u"ReportHeaderSection1"_s, u"txtHeading"_s), u"UNITNIGHTS REPORT"_s);
    EXPECT_EQ(text(r, u"ReportFooterSection1"_s, u"Text10"_s), u"Booked Unitsnights"_s);
    EXPECT_EQ(text(r, u"PageHeaderSection1"_s, u"Text6"_s), u"Units Avail"_s);

    // An item without beds, as equipment is, still shows its share in units, and none in beds.
    ExecuteCompanySql(u"UPDATE Item SET Qty = 0 WHERE Code = 'R1'"_s);
    // The list is loaded again after the update, so that the run works on R1 alone with its new
    // quantity.
    items.Clear();
    items.Find(u"Code = 'R1'"_s, QString());
    crBednights units;
    EXPECT_EQ(run(units, false), QStringList({u"R1|3/10 (30.00%)|1|3|10|30|110"_s}));
    crBednights beds;
    // With no beds there is nothing available to divide by, so the percentage is 0 while the 6
    // bednights still show.
    EXPECT_EQ(run(beds, true), QStringList({u"R1|3/10 (30.00%)|0|6|0|0|110"_s}));
}

TEST_F(BednightsReportTest, NoStatusNoItemsAndOnlyContainers)
{
    test::prompts().expectMsgBox(u"No results found"_s).withTitle(u"No Results"_s);
    crBednights none;
    // An empty status filter is treated as no results: the message appears, no rows come back and
    // DisplayReport() is false. An empty item list ends the same way.
    EXPECT_TRUE(run(none, true, QString()).isEmpty());
    EXPECT_FALSE(none.DisplayReport());

    items.Clear();
    test::prompts().expectMsgBox(u"No results found"_s).withTitle(u"No Results"_s);
    crBednights empty;
    EXPECT_TRUE(run(empty, true).isEmpty());

    items.Find(u"Code = 'ZGR1'"_s, QString());
    crBednights containers;
    // A container alone is still a result, so no message is expected. The footer then has 0 of 0
    // and must print 0.00%.
    EXPECT_EQ(run(containers, true), QStringList({u"ZGR1|0|0|0|0|0|25"_s}));
    EXPECT_EQ(text(containers, u"ReportFooterSection1"_s, u"txtOccupied"_s), u"0/0"_s);
    EXPECT_EQ(text(containers, u"ReportFooterSection1"_s, u"txtOccupiedPerc"_s), u"0.00%"_s);
}

TEST_F(BednightsReportTest, LongItemCodeCutToItsColumn)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Qty) VALUES ('LONGCODE99', 'Long', 1)"_s);
    booking(20, "LONGCODE99", "A", QDate(2024, 5, 2), QDate(2024, 5, 3), "1", "0");
    items.Clear();
    items.Find(u"Code = 'LONGCODE99'"_s, QString());
    crBednights r;
    // The ten-character code is cut to its first eight. The booking from 2 to 3 May is one night,
    // so 1 of 10.
    EXPECT_EQ(run(r, true), QStringList({u"LONGCODE|1/10 (10.00%)|1|1|10|10|0"_s}));
}

TEST_F(BednightsReportTest, FleetActivityPerItemInListOrder)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Qty) VALUES ('V1', 'Van', 1), ('V2', 'Truck', 1)"_s);
    booking(30, "V1", "A", QDate(2024, 4, 28), QDate(2024, 5, 12), "1", "0");
    booking(31, "V1", "L", QDate(2024, 5, 3), QDate(2024, 5, 3), "1", "0");
    booking(32, "V1", "A", QDate(2024, 5, 5), QDate(2024, 5, 6), "1", "0");
    booking(33, "V1", "C", QDate(2024, 5, 7), QDate(2024, 5, 8), "1", "0");
    ExecuteCompanySql(u"UPDATE Bookings SET KMOut = 1000, KMIn = 1200 WHERE BookingNumber = 31"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET KMOut = 1300, KMIn = 1500 WHERE BookingNumber = 32"_s);
    // The cancelled booking has high readings and a charge of 70, so letting it in would change
    // the end reading, the kilometres and the amount.
    ExecuteCompanySql(u"UPDATE Bookings SET KMOut = 9000, KMIn = 9900 WHERE BookingNumber = 33"_s);
    ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, InclCharge) VALUES (30, 100), (31, 50), (33, 70)"_s);
    items.Clear();
    // Descending order puts V2 first, which shows that the report keeps the order of the list and
    // does not sort by code itself.
    items.Find(u"Code LIKE 'V%'"_s, u"Code DESC"_s);

    // Stands in for the fixture's run(), which takes a crBednights. The rows are read without
    // asking DisplayReport(), because this report gives a row per item even when no booking
    // counts.
    const auto run = [this](const QString& statuses) {
        crFleetActivity r;
        r.dateFrom = DateTime::fromDate(From);
        r.dateTo = DateTime::fromDate(To);
        r.Items = &items;
        r.StatusFilter = statuses;
        r.GenerateReport();
        QStringList out;
        const db::RecordsetPtr rs = r.rows();
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            QStringList fields;
            for (const QString& field : crFleetActivity::FieldNames())
                fields << rs->value(field).toString().trimmed();
            out << fields.join(u'|');
        }
        return out;
    };
    // 10 clipped days, 1 for the same-day booking and 2; the first reading out of 0 fixes nothing.
    EXPECT_EQ(run(u"'A', 'L'"_s), QStringList({u"V2|0|0|0|0|0|0|0"_s, u"V1|13|1000|1500|400|100|11.5385|150"_s}));
    // Unlike the bednights report, an empty status filter still lists the items, with zeros.
    EXPECT_EQ(run(QString()), QStringList({u"V2|0|0|0|0|0|0|0"_s, u"V1|0|0|0|0|0|0|0"_s}));
}

} // namespace
} // namespace qb
