// Many bookings' cost lines read a few hundred bookings a statement: every booking gets the lines
// its own load gives it, in the same order, with the same values and charges. And a booking loaded
// with only its invoice total's columns gives the total its whole load gives.

#include "bookings/AddCostCollections.h"
#include "bookings/collReservations.h"

#include "bookings/BookingFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Everything a caller can read of the lines, in order.
QStringList linesOf(AddCostCollection& c)
{
    QStringList out;
    for (const AddCostPtr& l : c)
        out << QStringList{QString::number(l->Id()), QString::number(l->AddCostType()), l->RateCode(),
                           l->Rate()->Description(), QString::number(l->Rate()->AllowTax()), l->Qty().toString(),
                           l->Excl().toString(), l->Amount().toString(), l->Remarks(), l->TaxPerc().toString(),
                           l->ServiceChargeIncl().toString(), QString::number(l->TaxCode()), l->Description()}
                   .join(u'|');
    out << u"total "_s + c.TotalInc().toString() + u" / "_s + c.TotalExcl().toString();
    return out;
}

class BookingCostLinesReadTogether : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, AllowTax, TaxCode) VALUES "
                          u"('HITCH', 'Tow hitch', 45, True, 1), ('FUEL', 'Fuel', 2.5, False, 0)"_s);
    }

    static void line(int booking, int type, const QString& code, const QString& qty, const QString& incl,
                     const QString& remarks = QString())
    {
        ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, "_s
                          u"InclCharge, TaxPerc, ServiceChargeIncl, Remarks, TaxCode) VALUES (?, ?, ?, ?, ?, ?, 15, 0, ?, 1)"_s,
                          {Variant(booking), Variant(type), Variant(code), Variant(qty), Variant(incl), Variant(incl),
                           remarks.isNull() ? Variant::null() : Variant(remarks)});
    }
};

TEST_F(BookingCostLinesReadTogether, EachBookingGetsTheLinesItsOwnLoadGives)
{
    // Lines written out of booking order; a charge in another case, one that no longer exists,
    // a remark line, a line with Null amounts; a booking without lines.
    line(12, 0, u"HITCH"_s, u"2"_s, u"90"_s);
    line(11, 0, u"fuel"_s, u"10"_s, u"25"_s);
    line(12, 1, QString(), u"0"_s, u"0"_s, u"  collect at gate  "_s);
    line(11, 0, u"GONE"_s, u"1"_s, u"7.25"_s);
    line(12, 0, u"HITCH"_s, u"1"_s, u"45"_s);
    ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode) VALUES (11, 0, 'HITCH')"_s);
    const std::vector<std::int32_t> numbers{11, 12, 13};
    const auto together = collReservationAddCosts::LoadForBookings(numbers);
    ASSERT_EQ(together.size(), 3u);
    for (const std::int32_t n : numbers) {
        collReservationAddCosts alone;
        alone.setReservationNumber(n);
        auto& read = *together.at(n);
        EXPECT_EQ(linesOf(read), linesOf(alone)) << n;
        EXPECT_EQ(read.ReservationNumber(), n);
        EXPECT_FALSE(read.ChangedSinceLoaded()) << n;
    }
    EXPECT_EQ(together.at(13)->Count(), 0);
    EXPECT_EQ(together.at(12)->Count(), 3);
    // Each line has a charge of its own: changing one leaves the other line of the code alone.
    together.at(12)->Item(0).Rate()->setDescription(u"changed"_s);
    EXPECT_EQ(together.at(12)->Item(2).Rate()->Description(), u"Tow hitch"_s);
}

// Past a statement's few hundred bookings, and through a booking collection where one booking
// stands twice: the totals are the ones each booking's own load gives.
TEST_F(BookingCostLinesReadTogether, ABookingCollectionsTotalsAreTheSameOverManyReads)
{
    db::TransactionGuard guard(CompanyConnection());
    for (int n = 1; n <= 450; ++n) {
        insertBooking(n, u"TRL1"_s, u"A"_s, u"1 March 2024"_s, u"4 March 2024"_s);
        if (n % 3 != 0)
            line(n, 0, u"HITCH"_s, u"1"_s, QString::number(n));
        if (n % 5 == 0)
            line(n, 0, u"FUEL"_s, u"4"_s, u"10"_s);
    }
    guard.commit();
    collReservations together;
    together.Find(u"ClientCode = 'C1'"_s, u"BookingNumber DESC"_s);
    together.Add(together.Item(3));   // booking 448 again, the same record
    collReservations alone;
    alone.Find(u"ClientCode = 'C1'"_s, u"BookingNumber DESC"_s);
    alone.Add(alone.Item(3));
    together.LoadAddCosts();
    ASSERT_EQ(together.Count(), 451);
    for (std::int16_t i = 1; i <= together.Count(); ++i) {
        const auto& t = together.Item(i);
        const auto& a = alone.Item(i);
        ASSERT_EQ(t->BookingNumber(), a->BookingNumber());
        EXPECT_EQ(t->GetInvoiceInclTotal(false, false), a->GetInvoiceInclTotal(false, false)) << t->BookingNumber();
        EXPECT_EQ(linesOf(t->AddCosts()), linesOf(a->AddCosts())) << t->BookingNumber();
    }
}

TEST_F(BookingCostLinesReadTogether, TheInvoiceTotalsColumnsAloneGiveTheTotalOfTheWholeLoad)
{
    const struct {
        int group;
        const char* tariff;   // TariffToReservation, CostToReservation as SQL
        const char* cost;
        const char* hours;    // HourTotalAmount
        bool lines;
    } cases[] = {
        {0, "False", "False", "120.50", true},   // alone: price, hours and lines
        {0, "NULL", "NULL", "NULL", false},      // Null flags and hours read as false and 0
        {5, "True", "False", "10", true},        // in a group, its tariff on itself
        {5, "False", "True", "10", true},        // in a group, only its costs on itself
        {5, "False", "False", "10", true},       // in a group, nothing on itself
        {5, "NULL", "NULL", "10", false},
    };
    int number = 100;
    for (const auto& c : cases) {
        ++number;
        insertBooking(number, u"TRL1"_s, u"A"_s, u"1 March 2024"_s, u"4 March 2024"_s, c.group);
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 300, HourTotalAmount = %1, TariffToReservation = %2, "_s
                          u"CostToReservation = %3 WHERE BookingNumber = %4"_s.arg(QString::fromLatin1(c.hours),
                                                                                QString::fromLatin1(c.tariff),
                                                                                QString::fromLatin1(c.cost))
                              .arg(number));
        if (c.lines) {
            line(number, 0, u"HITCH"_s, u"2"_s, u"90"_s);
            line(number, 0, u"FUEL"_s, u"3"_s, u"7.5"_s);
        }
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT "_s + clsReservation::InvoiceTotalColumns() +
                                                             u" FROM Bookings WHERE BookingNumber = "_s +
                                                             QString::number(number),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        clsReservation narrow;
        narrow.LoadInvoiceTotalFields(*rs);
        rs->close();
        clsReservation whole;
        whole.LoadFromId(number);
        EXPECT_EQ(narrow.BookingNumber(), number);
        EXPECT_EQ(narrow.GetInvoiceInclTotal(false, false), whole.GetInvoiceInclTotal(false, false)) << number;
        EXPECT_EQ(narrow.GetInvoiceInclTotal(true, false), whole.GetInvoiceInclTotal(true, false)) << number;
    }
    // A second load of another booking into the same record drops the first one's lines.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT "_s + clsReservation::InvoiceTotalColumns() +
                                                         u" FROM Bookings WHERE BookingNumber IN (101, 102) ORDER BY "_s
                                                         u"BookingNumber"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    clsReservation reused;
    reused.LoadInvoiceTotalFields(*rs);
    EXPECT_EQ(reused.AddCosts().Count(), 2);
    rs->moveNext();
    reused.LoadInvoiceTotalFields(*rs);
    EXPECT_EQ(reused.AddCosts().Count(), 0);
    rs->close();
}

} // namespace
} // namespace qb
