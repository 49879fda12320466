/*
 * Tests a bulk update that adds one charge, chosen by rate code, to a month's bookings. A Create
 * call fills the clsBulkChargeUpdate with entries, each pairing a reservation with a cost line;
 * the tests edit those lines, call Save and read the cost table back. The fixture's six bookings
 * are laid out so that the filters, the month limits and an existing charge can each be told
 * apart. The last test compares the report built from the same object with a stored page.
 */
#include "bookings/clsBulkChargeUpdate.h"
#include "bookings/clsReportBulkUpdate.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "core/clsRate.h"

#include <QFile>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class BulkChargeUpdateTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The tables are emptied so that the expected booking numbers and cost lines come from the
        // rows below and nothing else.
        for (const char* table : {"Bookings", "ReservationAdditionalCosts", "Item", "CustomerMaster", "Rates",
                                  "ItemDetailsProperty"})
            sql(u"DELETE FROM "_s + QString::fromLatin1(table));
        // The rate of 115 includes 15 % tax under code 1, that is 100 without it; the mark-up
        // characters in the names end up in the report.
        sql(u"INSERT INTO Rates (Code, Description, Rate, AllowTax, TaxCode, Item) VALUES ('LEVY', 'Levy <month>', "
            u"115, True, 1, False)"_s);
        sql(u"INSERT INTO CustomerMaster (Number, Description, Category) VALUES ('C1', 'Acme & <Sons>', '2')"_s);
        sql(u"INSERT INTO CustomerMaster (Number, Description, Category) VALUES ('C2', 'Bell', '5')"_s);
        for (const auto& [code, tariff, area] : {std::tuple{"A1000", "T1", "N"}, {"A15", "T2", "S"}, {"A300", "T3", ""}})
            sql(u"INSERT INTO Item (Code, Description, Category) VALUES ('"_s + QString::fromLatin1(code) +
                u"', 'Item "_s + QString::fromLatin1(code) + u"', '"_s + QString::fromLatin1(tariff) + u"')"_s);
        // A300 gets no details row, so an area filter cannot find it.
        sql(u"INSERT INTO ItemDetailsProperty (Code, AreaCode) VALUES ('A1000', 'N')"_s);
        sql(u"INSERT INTO ItemDetailsProperty (Code, AreaCode) VALUES ('A15', 'S')"_s);
        // For March 2026, 101 fills the month exactly and 102 has a customer code without a master
        // record. 103 starts in February, 104 ends in April and 105 has status A instead of C, so
        // these three stay out of the selections.
        booking(101, u"A1000"_s, u"C1"_s, u"1 March 2026"_s, u"31 March 2026"_s);
        booking(102, u"A15"_s, u"C9"_s, u"5 March 2026"_s, u"10 March 2026"_s);
        booking(103, u"A15"_s, u"C1"_s, u"25 February 2026"_s, u"3 March 2026"_s);
        booking(104, u"A15"_s, u"C1"_s, u"28 March 2026"_s, u"2 April 2026"_s);
        booking(105, u"A15"_s, u"C1"_s, u"5 March 2026"_s, u"6 March 2026"_s, u"A"_s);
        booking(106, u"A300"_s, u"C2"_s, u"7 March 2026"_s, u"9 March 2026"_s);
        // 106 already carries the charge.
        sql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, InclCharge, "
            u"TaxPerc, TaxCode) VALUES (106, 0, 'LEVY', 3, 300, 345, 15, 1)"_s);
    }
    static void sql(const QString& text) { ExecuteCompanySql(text); }
    static void booking(int number, const QString& item, const QString& customer, const QString& from,
                        const QString& to, const QString& status = u"C"_s)
    {
        insertBooking(number, item, status, from, to);
        // insertBooking writes C1 for the client, so the wanted customer is set in a second step.
        sql(u"UPDATE Bookings SET ClientCode = '"_s + customer + u"' WHERE BookingNumber = "_s + QString::number(number));
    }
    static QList<int> numbers(const clsBulkChargeUpdate& u)
    {
        // The list keeps the update's own order, so a comparison checks the sequence as well as
        // the selection.
        QList<int> out;
        for (const auto& e : u)
            out << e->Reservation()->BookingNumber();
        return out;
    }
    static QStringList lines()
    {
        QStringList out;
        // Reads the stored rows, not the objects in memory, as number:quantity:amount; ordering by
        // Id keeps several lines of one booking in a fixed sequence.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT ReservationNum, Qty, InclCharge FROM ReservationAdditionalCosts ORDER BY ReservationNum, Id"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            out << rs->field(0).value().toString() + u':' + rs->field(1).value().toString() + u':' +
                       rs->field(2).value().toString();
        return out;
    }
};

TEST_F(BulkChargeUpdateTest, FiltersChooseTheMonthsBookings)
{
    clsBulkChargeUpdate u;
    // Codes compare as text, not by their digits: A100 < A1000 < A15 < A200, so 101 and 102 match
    // while A300 falls outside.
    u.CreateBulkChargeReservationsBtwnItemCode(u"A100"_s, u"A200"_s, 3, 2026, u"LEVY"_s, Currency::fromInt(50));
    EXPECT_EQ(numbers(u), (QList<int>{101, 102}));
    EXPECT_EQ(u.StartDate(), DateTime::fromDate(QDate(2026, 3, 1)));
    EXPECT_EQ(u.EndDate().date(), QDate(2026, 3, 31));
    // Items count from 1. Entry 2 is booking 102, whose code C9 has no customer record, so its
    // customer is null and callers must check for that.
    EXPECT_FALSE(u.Item(2)->Customer());
    EXPECT_EQ(u.Item(1)->Customer()->Description(), u"Acme & <Sons>"_s);

    // The same object is filled again, and the result shows that a new selection replaces the old
    // one. Customer category 2 lies within 1 to 4, 5 does not, and 102 has no customer to supply
    // one.
    u.CreateBulkChargeReservationsBtwnCustomerCategories(1, 4, 3, 2026, u"LEVY"_s, Currency::fromInt(50));
    EXPECT_EQ(numbers(u), QList<int>{101});
    u.CreateBulkChargeReservationsBtwnItemCategories(u"T2"_s, u"T3"_s, 3, 2026, u"LEVY"_s, Currency::fromInt(50));
    EXPECT_EQ(numbers(u), (QList<int>{102, 106}));
    u.CreateBulkChargeReservationsBtwnItemAreas(u"A"_s, u"S"_s, 3, 2026, u"LEVY"_s, Currency::fromInt(50));
    EXPECT_EQ(numbers(u), (QList<int>{101, 102}));
    // Bounds are not swapped: from S to N is an empty range and gives no entries.
    u.CreateBulkChargeReservationsBtwnItemAreas(u"S"_s, u"N"_s, 3, 2026, u"LEVY"_s, Currency::fromInt(50));
    EXPECT_EQ(u.Count(), 0);
    // The end date is worked out even for a month without bookings; 2028 is a leap year, hence the
    // 29th.
    u.CreateBulkChargeReservationsBtwnItemCode(u"A"_s, u"Z"_s, 2, 2028, u"LEVY"_s, Currency::fromInt(50));
    EXPECT_EQ(u.EndDate().date(), QDate(2028, 2, 29));
    // An unknown rate code raises an Error instead of producing an empty selection.
    EXPECT_THROW(u.CreateBulkChargeReservationsBtwnItemCode(u"A"_s, u"Z"_s, 3, 2026, u"NONE"_s, Currency()), Error);
}

TEST_F(BulkChargeUpdateTest, SaveWritesOnlyNewAndChangedLinesAndKeepsLaterEdits)
{
    clsBulkChargeUpdate u;
    u.CreateBulkChargeReservationsBtwnItemCode(u"A"_s, u"Z"_s, 3, 2026, u"LEVY"_s, Currency::fromInt(50));
    ASSERT_EQ(numbers(u), (QList<int>{101, 102, 106}));
    // The existing line is the entry's line, unchanged; no second one is added.
    EXPECT_EQ(u.Item(3)->AddCost()->Qty(), Currency::fromInt(3));
    EXPECT_EQ(u.Item(3)->Reservation()->AddCosts().Count(), 1);
    EXPECT_EQ(u.Item(1)->AddCost()->Amount(), Currency::fromInt(50));

    // Another workstation changes a booking meanwhile: the update leaves its row alone.
    sql(u"UPDATE Bookings SET ClientDescription = 'Changed' WHERE BookingNumber = 101"_s);
    // Changing the quantity reprices the line from the rate: 2 × 115 = 230 replaces the 50 passed
    // to the Create call.
    u.Item(2)->AddCost()->setQty(Currency::fromInt(2));
    u.Save();
    EXPECT_EQ(lines(), (QStringList{u"101:1:50"_s, u"102:2:230"_s, u"106:3:345"_s}));
    clsReservation reloaded;
    reloaded.LoadFromId(101);
    EXPECT_EQ(reloaded.ClientDescription(), u"Changed"_s);

    // Edits after the first save are written by the next, to the same rows.
    u.Item(1)->AddCost()->setAmount(Currency::fromInt(75));
    u.Item(3)->AddCost()->setAmount(Currency::fromInt(10));
    u.Save();
    EXPECT_EQ(lines(), (QStringList{u"101:1:75"_s, u"102:2:230"_s, u"106:3:10"_s}));
    // A further save with no edits must not insert the lines again.
    u.Save();
    EXPECT_EQ(lines().size(), 3);
}

TEST_F(BulkChargeUpdateTest, ARowSavesItsBookingAndNotItsCostLine)
{
    clsBulkChargeUpdate u;
    u.CreateBulkChargeReservationsBtwnItemCode(u"A1000"_s, u"A1000"_s, 3, 2026, u"LEVY"_s, Currency::fromInt(50));
    ASSERT_EQ(u.Count(), 1);
    u.Item(1)->Reservation()->setClientDescription(u"Renamed"_s);
    // Saving one entry writes its reservation alone. The new LEVY line for 101 stays in memory
    // until the update's own Save, so the table still holds just the line of 106.
    u.Item(1)->Save();
    clsReservation reloaded;
    reloaded.LoadFromId(101);
    EXPECT_EQ(reloaded.ClientDescription(), u"Renamed"_s);
    EXPECT_EQ(lines(), QStringList{u"106:3:345"_s});
}

TEST_F(BulkChargeUpdateTest, ReportMatchesTheReferencePage)
{
    clsBulkChargeUpdate u;
    u.CreateBulkChargeReservationsBtwnItemCode(u"A"_s, u"Z"_s, 3, 2026, u"LEVY"_s, Currency::fromInt(150));
    // The quantity goes first because setting it recalculates the amount, which would overwrite
    // the 12.5.
    u.Item(1)->AddCost()->setQty(Currency::fromDouble(1.5));
    u.Item(1)->AddCost()->setAmount(Currency::fromDouble(12.5));
    QFile reference(QStringLiteral(QT_TESTCASE_SOURCEDIR "/bookings/BulkChargeUpdateReport.html"));
    ASSERT_TRUE(reference.open(QIODevice::ReadOnly | QIODevice::Text));
    // Empty parts are skipped so that the newline at the end of the page does not count as an
    // extra line.
    const QStringList expected = QString::fromUtf8(reference.readAll()).split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(clsReportBulkUpdate::ReportLines(u), expected);
}

} // namespace
