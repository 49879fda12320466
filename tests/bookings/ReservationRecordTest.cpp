/*
 * Checks how a reservation object is filled from its Bookings row, written back and given its
 * defaults. The round trip test fills a row column by column, loads it, saves it both as a new row
 * and over an existing one, and compares the rows. The other tests look at a new object, at
 * loading through setBookingNumber and LoadFromId, at null columns and at what the setters do to
 * their values. Some results depend on shared settings, ServiceCharge() and BusinessType(), which
 * must be set before the object is built or loaded.
 */
#include "bookings/clsReservation.h"

#include "bookings/BookingFixture.h"
#include "core/clsPastelParameter.h"
#include "core/modStartUp.h"
#include "items/clsItem.h"
#include "support/TestEnvironment.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::BookingFixture;


// Compares whole rows without naming the columns, which are taken from the table itself, so the
// helpers follow the table when it changes.
class ReservationRecordTest : public BookingFixture {
protected:
    // Row 500 with a value other than the new-booking default in every column.
    static void insertFullRow()
    {
        const db::RecordsetPtr rs = CompanyConnection()->openRecordset(u"SELECT * FROM Bookings"_s,
                                                                       db::CursorType::Static,
                                                                       db::LockType::Optimistic);
        rs->addNew();
        // Amounts, whole numbers and dates follow the column index, so a value saved into the
        // wrong column shows up. Index 30, for example, gives 30.25 as an amount, 32 as a whole
        // number and 3 July 2023 as a date. The remainder by 28 keeps the day valid in all months.
        for (int i = 0; i < rs->fieldCount(); ++i) {
            db::Field& f = rs->field(i);
            const QString& name = f.name();
            Variant v;
            switch (f.type()) {
            case db::DataType::Boolean: v = Variant(true); break;
            case db::DataType::Currency: v = Variant(Currency::fromDouble(i + 0.25)); break;
            case db::DataType::Date:
                // A name ending in Time gets a time without a date. Stamps are matched without
                // regard to case because the table has both CreationTimestamp and
                // WebCreationTimeStamp.
                if (name.endsWith(u"Time"_s))
                    v = Variant(DateTime::fromTime(QTime(9, 15)));
                else if (name.contains(u"Stamp"_s, Qt::CaseInsensitive))
                    v = Variant(DateTime::fromDate(QDate(2024, 2, 1 + i % 28), QTime(11, 22, 33)));
                else
                    v = Variant(DateTime::fromDate(QDate(2023, 1 + i % 12, 1 + i % 28)));
                break;
            case db::DataType::SmallInt:
            case db::DataType::Integer:
            case db::DataType::BigInt: v = Variant(std::int32_t{i + 2}); break;
            // The quotes in the text have to survive being loaded and written back.
            default: v = Variant(u"v"_s + name + u" 'q'"_s); break;
            }
            // Some columns can't take the general value: the key must be 500, the status is a
            // single letter, and the DDate columns are texts holding a date. They get 2024-03-01
            // to 2024-03-09, already in the form a save writes, so they come back unchanged.
            if (name == u"BookingNumber"_s)
                v = Variant(std::int32_t{500});
            else if (name == u"Status"_s)
                v = Variant(u"D"_s);
            else if (name.startsWith(u"DDate"_s))
                v = Variant(u"2024-03-0%1"_s.arg(i % 9 + 1));
            f.setValue(v);
        }
        rs->update();
        rs->close();
    }

    static std::vector<std::pair<QString, Variant>> row(std::int32_t number)
    {
        std::vector<std::pair<QString, Variant>> out;
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Bookings WHERE BookingNumber = "_s +
                                                             SqlNumber(number),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // ASSERT needs a function that returns void. A row that isn't there is reported here
        // instead, and the empty result then makes expectSameRow stop at its size checks.
        EXPECT_FALSE(rs->eof()) << number;
        for (int i = 0; !rs->eof() && i < rs->fieldCount(); ++i)
            out.emplace_back(rs->field(i).name(), rs->field(i).value());
        rs->close();
        return out;
    }

    static void expectSameRow(std::int32_t expected, std::int32_t actual, const QStringList& except)
    {
        const auto a = row(expected);
        const auto b = row(actual);
        ASSERT_EQ(a.size(), b.size());
        // Fails when a column is added to the table, which is the moment to extend the load, the
        // insert and the update. It also catches two empty results, whose sizes would be equal.
        ASSERT_EQ(a.size(), 144u);
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (except.contains(a[i].first))
                continue;
            EXPECT_EQ(a[i].second.toString(), b[i].second.toString()) << a[i].first.toStdString();
            // Two nulls would compare as equal, so the written row must also hold a value in the
            // column.
            EXPECT_FALSE(b[i].second.isNull()) << a[i].first.toStdString();
        }
    }
};

TEST_F(ReservationRecordTest, EveryColumnRoundTripsThroughLoadInsertAndUpdate)
{
    insertFullRow();
    clsReservation loaded;
    loaded.LoadFromId(500);
    ASSERT_EQ(loaded.BookingNumber(), 500);

    // An insert writes every column it read.
    loaded.Save(0);
    const std::int32_t copy = loaded.BookingNumber();
    ASSERT_NE(copy, 500);
    // The copy draws its own number and fresh stamps, so these four are left out.
    // NBCreationTimeStamp is still compared and has to be carried over.
    expectSameRow(500, copy, {u"BookingNumber"_s, u"CreationTimestamp"_s, u"WebCreationTimeStamp"_s, u"LastModified"_s});

    // Both update statements together write every column but the key.
    clsReservation other;
    // The target row is first saved with defaults, so a column that the update passed over would
    // keep its default and differ from row 500.
    other.Save();
    const std::int32_t updated = other.BookingNumber();
    clsReservation again;
    again.LoadFromId(500);
    again.Save(updated);
    // Unlike the insert, an update writes the loaded creation stamps too, which leaves just the
    // key and the modification stamp to except.
    expectSameRow(500, updated, {u"BookingNumber"_s, u"LastModified"_s});
}

TEST_F(ReservationRecordTest, ANewBookingCarriesTheDefaults)
{
    // Whether the charge applies is decided when the object is built: a non-zero setting turns it
    // on, and the zero set at the end of the test turns it off for the next object.
    ServiceCharge() = Currency::fromInt(10);
    const clsReservation r;
    const DateTime now = test::pinnedNow();
    const DateTime today = DateTime::fromDate(now.date());
    EXPECT_EQ(r.BookingNumber(), 0);
    EXPECT_EQ(r.Status(), u"P"_s);
    EXPECT_EQ(r.StaffCode(), u"7"_s);
    EXPECT_EQ(r.ArrivalDate(), today);
    EXPECT_EQ(r.DepartureDate(), today.addDays(1));
    EXPECT_EQ(TimeText(r.ArrivalTime()), u"08:00:00"_s);
    EXPECT_EQ(TimeText(r.DepartureTime()), u"08:00:00"_s);
    EXPECT_EQ(r.ExpiryDate(), today);
    EXPECT_EQ(r.DepDateDue(), today);
    EXPECT_EQ(r.IncrementDate(), today);
    EXPECT_EQ(r.ProvDateDue(), today.addDays(-1));
    EXPECT_EQ(r.QtyMain(), Currency::fromInt(1));
    EXPECT_EQ(r.OHDStatus(), 1);
    EXPECT_EQ(r.PriceCalculation(), 2);
    EXPECT_TRUE(r.LastModified().isZero());
    EXPECT_TRUE(r.RainDayDate().isZero());
    EXPECT_EQ(r.CreationTimeStamp(), now);
    EXPECT_EQ(r.WebCreationTimeStamp(), now);
    EXPECT_EQ(r.NBCreationTimeStamp(), now);
    EXPECT_TRUE(r.ApplyServiceCharge());
    EXPECT_FALSE(r.Invoiced());
    EXPECT_EQ(r.ItemPrice(), Currency());
    EXPECT_TRUE(r.ItemCode().isEmpty());
    ServiceCharge() = Currency();
    EXPECT_FALSE(clsReservation().ApplyServiceCharge());
}

TEST_F(ReservationRecordTest, SettingTheNumberLoadsOrResets)
{
    insertBooking(40, u"  ITEM1  "_s, u"L"_s, u"1 January 2024"_s, u"9 January 2024"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET Remarks = 'kept', DeliveryAddress2 = 'Line 2', Driver3Desc = 'Bob', "
                      u"IncrementDate = #2 January 2024#, ReceiptTotal = 50 WHERE BookingNumber = 40"_s);
    clsReservation r;
    r.setBookingNumber(40);
    EXPECT_EQ(r.BookingNumber(), 40);
    EXPECT_EQ(r.ItemCode(), u"ITEM1"_s);
    EXPECT_EQ(r.ClientDescription(), u"Customer"_s);
    EXPECT_EQ(r.Status(), u"L"_s);
    // AddCosts keeps its collection and hands out the same one on the next call; comparing the
    // addresses shows it.
    collReservationAddCosts* costs = &r.AddCosts();
    EXPECT_EQ(costs, &r.AddCosts());

    // A number that no row has is a new booking that keeps what the reset leaves alone.
    r.setBookingNumber(41);
    EXPECT_EQ(r.BookingNumber(), 0);
    EXPECT_EQ(r.Status(), u"P"_s);
    EXPECT_EQ(r.ReceiptTotal(), Currency());
    EXPECT_EQ(r.IncrementDate(), DateTime::fromDate(test::pinnedNow().date()));
    EXPECT_EQ(r.ItemCode(), u"ITEM1"_s);
    EXPECT_EQ(r.Remarks(), u"kept"_s);
    // The accessors count from 0 and the columns from 1, so DeliveryAddress(1) is DeliveryAddress2
    // and DriverDesc(2) is Driver3Desc.
    EXPECT_EQ(r.DeliveryAddress(1), u"Line 2"_s);
    EXPECT_EQ(r.DriverDesc(2), u"Bob"_s);

    // LoadFromId with a missing number changes nothing.
    r.setBookingNumber(40);
    r.LoadFromId(99);
    EXPECT_EQ(r.BookingNumber(), 40);
    EXPECT_EQ(r.Status(), u"L"_s);

    // Refilling the same row keeps the cached cost lines; another booking's row drops them.
    costs = &r.AddCosts();
    // Taken anew, since the numbers set in between may have replaced the collection the earlier
    // pointer referred to.
    r.LoadFromId(40);
    EXPECT_EQ(costs, &r.AddCosts());
    insertBooking(42, u"ITEM2"_s, u"L"_s, u"1 January 2024"_s, u"9 January 2024"_s);
    r.LoadFromId(42);
    // The number is compared here and not the address, because a new collection could be given the
    // address of the old one.
    EXPECT_EQ(r.AddCosts().ReservationNumber(), 42);
}

TEST_F(ReservationRecordTest, NullColumnsLoadTheirDefaultsAndTheRequiredOnesRefuse)
{
    insertBooking(40, u"ITEM1"_s, u"D"_s, u"1 January 2024"_s, u"9 January 2024"_s);
    clsReservation r;
    r.LoadFromId(40);
    EXPECT_EQ(r.StaffCode(), u"7"_s);
    EXPECT_TRUE(r.NextServiceDate().isZero());
    EXPECT_EQ(r.ExpiryDate(), DateTime::fromDate(test::pinnedNow().date()));
    EXPECT_EQ(r.LastModified(), DateTime::fromDate(test::pinnedNow().date()));
    // A loaded booking gets zero here, though a new one starts with a quantity of 1.
    EXPECT_EQ(r.QtyMain(), Currency());
    EXPECT_EQ(r.GroupNumber(), 0);

    // A null customer code stops the load there: the fields before it are the new row's.
    insertBooking(41, u"ITEM2"_s, u"L"_s, u"1 February 2024"_s, u"9 February 2024"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = NULL, StaffCode = '3', Remarks = 'new' "
                      u"WHERE BookingNumber = 41"_s);
    // Gives the object a remark unlike the one in row 41, so that it shows whether the load got
    // that far.
    r.setRemarks(u"old"_s);
    EXPECT_THROW(r.LoadFromId(41), Error);
    // After the error the object mixes two bookings: it has the number and staff code of 41 but
    // still the customer and remarks from before. A caller that catches the error can't go on as
    // if it held either one.
    EXPECT_EQ(r.BookingNumber(), 41);
    EXPECT_EQ(r.StaffCode(), u"3"_s);
    EXPECT_EQ(r.ClientCode(), u"C1"_s);
    EXPECT_EQ(r.Remarks(), u"old"_s);
}

TEST_F(ReservationRecordTest, PriceCalculationIsNormalisedByBusinessType)
{
    struct Case {
        std::int32_t businessType;
        int stored;
        int loaded;
    };
    // For type 4 a stored 0 becomes 3 and a 1 stays; for type 2048 a stored 1 becomes 3 and a 2
    // stays. Types 2 and 32 keep their 0.
    const Case cases[] = {{4, 0, 3}, {4, 1, 1}, {2048, 1, 3}, {2048, 2, 2}, {2, 0, 0}, {32, 0, 0}};
    insertBooking(40, u"ITEM1"_s, u"D"_s, u"1 January 2024"_s, u"9 January 2024"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.businessType);
        ExecuteCompanySql(u"UPDATE Bookings SET PriceCalculation = "_s + QString::number(c.stored));
        // The load reads this setting, so it has to be in place before LoadFromId.
        BusinessType() = c.businessType;
        clsReservation r;
        r.LoadFromId(40);
        EXPECT_EQ(r.PriceCalculation(), c.loaded);
    }
}

TEST_F(ReservationRecordTest, SettersKeepTheirForms)
{
    clsReservation r;
    // Just the first letter is kept, and an empty status becomes one blank.
    r.setStatus(u"Confirmed"_s);
    EXPECT_EQ(r.Status(), u"C"_s);
    r.setStatus(QString());
    EXPECT_EQ(r.Status(), u" "_s);
    // A text that reads as a date is turned into year-month-day, with 05/03 taken as 5 March. One
    // that doesn't, such as 'soon', is kept as it was given.
    r.setDDatePaid(u"05/03/2024"_s);
    EXPECT_EQ(r.DDatePaid(), u"2024-03-05"_s);
    r.setDDatePaid(QString());
    EXPECT_EQ(r.DDatePaid(), QString());
    r.setDDateRaised(u"soon"_s);
    EXPECT_EQ(r.DDateRaised(), u"soon"_s);
    r.setDeliveryAddress(0, u"  First  "_s);
    EXPECT_EQ(r.DeliveryAddress(0), u"First"_s);
    // The highest valid index is 4 for the address lines, 2 for the drivers and 1 for the
    // user-defined fields. Anything outside throws.
    EXPECT_THROW(r.setDeliveryAddress(5, u"x"_s), Error);
    EXPECT_THROW(r.DriverDesc(3), Error);
    EXPECT_THROW(r.UserDefined(2), Error);
    EXPECT_THROW(r.DriverLicence(-1), Error);
}

} // namespace
} // namespace qb
