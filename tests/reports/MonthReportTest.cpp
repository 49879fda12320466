#include "reports/MonthReport.h"

#include "bookings/BookingFixture.h"
#include "core/clsPastelParameter.h"
#include "reports/PageRows.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const DateTime Printed = DateTime::fromDate(QDate(2024, 3, 1), QTime(8, 0));

class MonthReportTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        PastelParameters() = std::make_unique<clsPastelParameter>();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type) VALUES ('A1', 'Flat <1>', 'Serial')"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Alpha & Sons')"_s);
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('S1', 'Owner')"_s);
    }
    void TearDown() override
    {
        PastelParameters().reset();
        BusinessType() = 2;
    }
    // An invoiced booking of March 2024 supplied by sub-hire 40 + number at a cost of 3 x 10.
    static void subhired(std::int32_t number, const QString& status, const QString& price)
    {
        insertBooking(number, u"A1"_s, status, u"5 March 2024"_s, u"8 March 2024"_s);
        ExecuteCompanySql(u"INSERT INTO Subhires (Number, SupplierCode, Price, DurationCharged) VALUES (?, 'S1', 10, 3)"_s,
                          {Variant(40 + number)});
        ExecuteCompanySql(u"UPDATE Bookings SET Invoiced = True, InvoiceNum = 'INV', TaxCode = 1, ItemPrice = "_s + price +
                              u", SubhireNum = ? WHERE BookingNumber = ?"_s,
                          {Variant(40 + number), Variant(number)});
    }
    static QStringList rows(const QStringList& page)
    {
        QStringList out = test::pageRows(page);
        out.removeAll(QString());
        return out;
    }
    static MonthReportChoice march() { return {DateTime::fromDate(QDate(2024, 3, 31)), 0, 0}; }
};

TEST_F(MonthReportTest, CommissionSplitsTaxWhenAskedAndFiltersByPaidState)
{
    subhired(1, u"B"_s, u"145"_s);   // gross commission 145 - 30 = 115
    subhired(2, u"A"_s, u"130"_s);
    PastelParameters()->setTaxOnCommission(1);
    QStringList r = rows(WriteCommissionReport(march(), Printed));
    ASSERT_GE(r.size(), 4) << r.join(u'\n').toStdString();
    EXPECT_TRUE(r[2].startsWith(u"A1 Flat &lt;1&gt;|1  -  C1  Alpha &amp; Sons|145.00|41  -  S1  Owner|"_s)) << r[2].toStdString();
    EXPECT_TRUE(r[2].endsWith(u"|100.00|15.00|a|"_s)) << r[2].toStdString();
    EXPECT_EQ(r[3], u"|Rental Amount|145.00|Rental Amount|30.00||||"_s);

    PastelParameters()->setTaxOnCommission(0);
    r = rows(WriteCommissionReport(march(), Printed));
    EXPECT_TRUE(r[2].endsWith(u"|115.00|0.00|a|"_s)) << r[2].toStdString();
    EXPECT_TRUE(r.last().startsWith(u"TOTALS|"_s));
    EXPECT_TRUE(r.last().contains(u"|215.00|"_s)) << r.last().toStdString();   // 115 + 100

    MonthReportChoice paid = march();
    paid.FilterIndex = 1;
    r = rows(WriteCommissionReport(paid, Printed));
    EXPECT_EQ(r.filter(u"Rental Amount"_s).size(), 1);
    paid.FilterIndex = 2;
    r = rows(WriteCommissionReport(paid, Printed));
    EXPECT_EQ(r.filter(u"Rental Amount"_s).size(), 0);
    EXPECT_TRUE(r.last().contains(u"|0.00|0.00|"_s)) << r.last().toStdString();
}

TEST_F(MonthReportTest, CommissionCostRowsPairBothSides)
{
    subhired(1, u"A"_s, u"100"_s);
    for (int i = 0; i < 3; ++i)
        ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, InclCharge, Remarks) "_s
                          u"VALUES (1, ?, 'X', 1, 5, 5, 'note')"_s,
                          {Variant(i == 2 ? 1 : 0)});
    ExecuteCompanySql(u"INSERT INTO SubhireAdditionalCosts (SubhireNum, Type, RateCode, Qty, ExclCharge, InclCharge, Remarks) "_s
                      u"VALUES (41, 0, 'Y', 1, 7, 7, 'own')"_s);
    const QStringList r = rows(WriteCommissionReport(march(), Printed));
    const QStringList costs = r.mid(4, 3);
    ASSERT_EQ(costs.size(), 3) << r.join(u'\n').toStdString();
    EXPECT_TRUE(costs[0].contains(u"|5.00|"_s) && costs[0].contains(u"|7.00|"_s)) << costs[0].toStdString();
    EXPECT_TRUE(costs[1].endsWith(u"|5.00|||"_s)) << costs[1].toStdString();   // nothing on the proprietor's side
    EXPECT_FALSE(costs[2].contains(u"5.00"_s)) << costs[2].toStdString();      // a remark has no amount
}

// The listed bookings' and sub-hires' cost lines, read for them all at once: each owner's own
// lines on its rows and in the totals, a sub-hire without lines with none, and each charge read
// once for both sides keeping its own description.
TEST_F(MonthReportTest, CommissionCostLinesOfManyBookingsStayWithTheirBooking)
{
    subhired(1, u"A"_s, u"100"_s);
    subhired(2, u"A"_s, u"130"_s);
    subhired(3, u"A"_s, u"50"_s);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ('Y', 'Linen'), ('Z', 'Cleaning')"_s);
    ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, InclCharge, "_s
                      u"Remarks) VALUES (2, 0, 'X', 1, 20, 20, 'two'), (1, 0, 'X', 1, 5, 5, 'one'), (1, 0, 'Z', 1, 6, 6, 'one')"_s);
    ExecuteCompanySql(u"INSERT INTO SubhireAdditionalCosts (SubhireNum, Type, RateCode, Qty, ExclCharge, InclCharge, Remarks) "_s
                      u"VALUES (42, 0, 'Y', 1, 9, 9, NULL), (41, 0, 'Z', 1, 3, 3, NULL)"_s);
    const QStringList r = rows(WriteCommissionReport(march(), Printed));
    ASSERT_EQ(r.size(), 12) << r.join(u'\n').toStdString();
    EXPECT_TRUE(r[2].startsWith(u"A1 Flat &lt;1&gt;|1  -  "_s));
    EXPECT_TRUE(r[2].contains(u"|41  -  S1  Owner|33.00|"_s)) << r[2].toStdString();
    EXPECT_EQ(r.mid(4, 2), (QStringList{u"||5.00|Cleaning|3.00||||"_s, u"|Cleaning|6.00|||"_s}));
    EXPECT_TRUE(r[6].startsWith(u"A1 Flat &lt;1&gt;|2  -  "_s));
    EXPECT_TRUE(r[6].contains(u"|42  -  S1  Owner|39.00|"_s)) << r[6].toStdString();
    EXPECT_EQ(r[8], u"||20.00|Linen|9.00||||"_s);
    EXPECT_TRUE(r[9].startsWith(u"A1 Flat &lt;1&gt;|3  -  "_s));
    EXPECT_TRUE(r[9].contains(u"|43  -  S1  Owner|30.00|"_s)) << r[9].toStdString();
    EXPECT_TRUE(r[10].startsWith(u"|Rental Amount|50.00|"_s));
    EXPECT_TRUE(r.last().startsWith(u"TOTALS||311.00||102.00|"_s)) << r.last().toStdString();   // 100 + 11, 130 + 20, 50
}

// Each booking's own invoice total and tax, one booking after another: a contract's booking pays
// only its cost lines unless its tariff goes to the booking, a booking alone its price, hours
// and lines.
TEST_F(MonthReportTest, CommissionTotalsAreEachBookingsOwn)
{
    subhired(1, u"A"_s, u"100"_s);
    subhired(2, u"A"_s, u"130"_s);
    subhired(3, u"A"_s, u"50"_s);
    subhired(4, u"A"_s, u"70"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET GroupNumber = 7, CostToReservation = True WHERE BookingNumber = 1"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET HourTotalAmount = 10, TaxCode = 0 WHERE BookingNumber = 2"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET GroupNumber = 7, TariffToReservation = True, HourTotalAmount = 4 "_s
                      u"WHERE BookingNumber = 3"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET GroupNumber = 7 WHERE BookingNumber = 4"_s);
    ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, InclCharge, "_s
                      u"Remarks) VALUES (1, 0, 'X', 1, 5, 5, NULL), (4, 0, 'X', 1, 8, 8, NULL)"_s);
    PastelParameters()->setTaxOnCommission(1);
    const QStringList r = rows(WriteCommissionReport(march(), Printed));
    ASSERT_FALSE(r.isEmpty());
    // 5 (its lines alone) + 140 + 54 + 0 (a contract's booking without either flag)
    EXPECT_TRUE(r.last().startsWith(u"TOTALS||199.00|"_s)) << r.join(u'\n').toStdString();
    const QStringList second = r.filter(u"|2  -  C1"_s);
    ASSERT_EQ(second.size(), 1) << r.join(u'\n').toStdString();
    EXPECT_TRUE(second[0].endsWith(u"|100.00|0.00||"_s)) << second[0].toStdString();   // tax code 0: no tax on 100
    const QStringList first = r.filter(u"|1  -  C1"_s);
    ASSERT_EQ(first.size(), 1);
    EXPECT_TRUE(first[0].endsWith(u"|60.87|9.13||"_s)) << first[0].toStdString();   // 70 with 15 % in it
}

// A work order bills a cost when it has a line for the cost's damage and names the damaged
// booking's item, as the file compares codes (whatever their case); a work order of the damage
// for another item bills nothing.
TEST_F(MonthReportTest, CommissionMaintenanceRowsNameTheWorkOrderThatBilledThem)
{
    subhired(1, u"A"_s, u"100"_s);
    // Damage numbers and damage ids differ, so a join on the wrong one finds nothing.
    ExecuteCompanySql(u"INSERT INTO Damages (Number, DamageID, ReservationNum) VALUES (7, 3, 1), (8, 4, 1), (9, 5, 1), (10, 6, 1)"_s);
    ExecuteCompanySql(u"INSERT INTO MaintenanceCosts (DamageID, SubhireNum, Amount) VALUES (7, 41, 12), (8, 41, 8), (9, 41, 3), "_s
                      u"(10, 41, 2)"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('S2', 'Fixer')"_s);
    ExecuteCompanySql(u"INSERT INTO WorkOrderHeader (Number, ItemID, SupplierID, InvNum) VALUES (90, 'A1', 'S1', 'WO<9>'), "_s
                      u"(91, 'B2', 'S2', 'WO91'), (92, 'a1', 'S2', 'WO92')"_s);
    ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, DamageID) VALUES (90, 4), (91, 5), (92, 6)"_s);
    const QStringList r = rows(WriteCommissionReport(march(), Printed));
    ASSERT_GE(r.size(), 8) << r.join(u'\n').toStdString();
    // The proprietor's invoice is the 30.00 cost less the 25.00 of maintenance.
    EXPECT_TRUE(r[2].contains(u"|41  -  S1  Owner|5.00|"_s)) << r[2].toStdString();
    EXPECT_EQ(r.mid(4, 4), (QStringList{u"|||Maintenance|12.00||||"_s, u"|||Maintenance - OwnerWO&lt;9&gt;|8.00||||"_s,
                                        u"|||Maintenance|3.00||||"_s, u"|||Maintenance - FixerWO92|2.00||||"_s}))
        << r.join(u'\n').toStdString();
    EXPECT_TRUE(r.last().contains(u"|5.00|"_s)) << r.last().toStdString();
}

// Each sub-hire's maintenance stays with it; a cost whose damage names no booking is still taken
// off the proprietor's invoice but has no row of its own.
TEST_F(MonthReportTest, CommissionMaintenanceOfManySubhiresStaysWithItsSubhire)
{
    subhired(1, u"A"_s, u"100"_s);
    subhired(2, u"A"_s, u"100"_s);
    ExecuteCompanySql(u"INSERT INTO Damages (Number, DamageID, ReservationNum) VALUES (7, 3, 1), (8, 4, 99), (9, 5, 2)"_s);
    ExecuteCompanySql(u"INSERT INTO MaintenanceCosts (DamageID, SubhireNum, Amount) VALUES (9, 42, 4), (7, 41, 12), (8, 41, 5)"_s);
    const QStringList r = rows(WriteCommissionReport(march(), Printed));
    ASSERT_EQ(r.size(), 9) << r.join(u'\n').toStdString();
    EXPECT_TRUE(r[2].contains(u"|41  -  S1  Owner|13.00|"_s)) << r[2].toStdString();   // 30 - 12 - 5
    EXPECT_EQ(r[4], u"|||Maintenance|12.00||||"_s);
    EXPECT_TRUE(r[5].contains(u"|42  -  S1  Owner|26.00|"_s)) << r[5].toStdString();   // 30 - 4
    EXPECT_EQ(r[7], u"|||Maintenance|4.00||||"_s);
    EXPECT_TRUE(r.last().contains(u"|39.00|"_s)) << r.last().toStdString();
}

TEST_F(MonthReportTest, MonthEndSplitsDaysAtTheMonthEnd)
{
    insertBooking(1, u"A1"_s, u"L"_s, u"31 March 2024"_s, u"2 April 2024"_s);   // S 1, N 1
    insertBooking(2, u"A1"_s, u"A"_s, u"21 March 2024"_s, u"11 April 2024"_s);  // S 11, N 10
    insertBooking(3, u"A1"_s, u"L"_s, u"30 March 2024"_s, u"1 April 2024"_s);   // leaves the day after: not listed
    insertBooking(4, u"A1"_s, u"C"_s, u"20 March 2024"_s, u"20 April 2024"_s);  // cancelled
    ExecuteCompanySql(u"UPDATE Bookings SET TaxCode = 0, ItemPrice = 210 WHERE BookingNumber = 2"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET TaxCode = 0, ItemPrice = 5 WHERE BookingNumber = 1"_s);
    QStringList r = rows(WriteMonthEndReport(march(), Printed));
    ASSERT_EQ(r.size(), 5) << r.join(u'\n').toStdString();
    EXPECT_EQ(r[0], u"||March|April|Total"_s);
    EXPECT_TRUE(r[1].startsWith(u"HIR NUM|"_s)) << r[1].toStdString();
    EXPECT_EQ(r[2], u"1|C1 - Customer|1|2.50|1|2.50|2|5.00"_s);   // 2.5 kept even at the cent
    EXPECT_EQ(r[3], u"2|C1 - Customer|11|110.00|10|100.00|21|210.00"_s);
    EXPECT_EQ(r[4], u"TOTAL|||112.50||102.50||215.00"_s);

    BusinessType() = 8;
    Captions() = std::make_unique<clsCaptions>();
    r = rows(WriteMonthEndReport(march(), Printed));
    EXPECT_EQ(r[3], u"2|C1 - Customer|11|0.00|10|0.00|21|0.00"_s);

    // February of a leap year ends on the 29th.
    insertBooking(5, u"A1"_s, u"L"_s, u"29 February 2024"_s, u"2 March 2024"_s);
    r = rows(WriteMonthEndReport({DateTime::fromDate(QDate(2024, 2, 29)), 0, 0}, Printed));
    ASSERT_EQ(r.size(), 4) << r.join(u'\n').toStdString();
    EXPECT_TRUE(r[2].startsWith(u"5|C1 - Customer|1|0.00|1|"_s)) << r[2].toStdString();
}

} // namespace
} // namespace qb
