/*
 * Tests the helpers behind a line's sub-hire: the request that opens it, the supplier's name, the
 * deletion for a booking not stored, and the non-serial flag. Booking and sub-hire numbers go in
 * as text, so New Reservation and empty texts are valid input. The database tests write their own
 * rows, call a helper and check its result or the rows left behind.
 */
#include "contracts/HireLineSubhire.h"

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class HireLineSubhireTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
    }
    static void subhire(std::int32_t number, const QString& supplier, int costLines = 0)
    {
        ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode) VALUES (?, ?)"_s,
                          {Variant(number), Variant(supplier)});
        for (int i = 0; i < costLines; ++i)
            ExecuteCompanySql(u"INSERT INTO SubhireAdditionalCosts (SubhireNum, RateCode) VALUES (?, 'DEL')"_s,
                              {Variant(number)});
    }
    // Needs a query that yields a row, as COUNT(*) does even when nothing matches.
    static int count(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->field(0).value().toInt32();
    }
};

TEST_F(HireLineSubhireTest, TheButtonOpensTheLinesSubhireOrANewOneForTheLine)
{
    const DateTime from = DateTime::fromDate(QDate(2024, 5, 1));
    const DateTime to = DateTime::fromDate(QDate(2024, 5, 9));
    // The line already has sub-hire 33, so the request names it and leaves the customer empty.
    HireLineSubhireRequest r = SubhireRequestFor(u"120"_s, u"33"_s, u"ACME"_s, u"TRL1"_s, from, to);
    EXPECT_EQ(r.reservationNumber, 120);
    EXPECT_EQ(r.subhireNumber, u"33"_s);
    EXPECT_FALSE(r.isNew());
    EXPECT_TRUE(r.customerCode.isEmpty());

    // A booking text that is no number becomes -1, and the empty sub-hire number makes the request
    // a new one.
    r = SubhireRequestFor(u"New Reservation"_s, QString(), u"ACME"_s, u"TRL1"_s, from, to);
    EXPECT_EQ(r.reservationNumber, -1);
    EXPECT_TRUE(r.isNew());
    EXPECT_EQ(r.customerCode, u"ACME"_s);
    EXPECT_EQ(r.itemCode, u"TRL1"_s);
    EXPECT_EQ(r.dateStart, vbFormat(Variant(from), u"Short Date"_s));
    EXPECT_EQ(r.dateEnd, vbFormat(Variant(to), u"Short Date"_s));

    // The last text is above 2147483647, the most a signed 32-bit number can hold.
    for (const QString& text : {u""_s, u"abc"_s, u"1.5"_s, u"99999999999"_s})
        EXPECT_FALSE(WholeNumberIn(text).has_value()) << text.toStdString();
    EXPECT_EQ(WholeNumberIn(u"42"_s), 42);
}

TEST_F(HireLineSubhireTest, TheSupplierShownBesideTheNumber)
{
    ExecuteCompanySql(u"INSERT INTO SupplierMaster ([Number], Description) VALUES ('MNT01', 'Mountain Hire')"_s);
    // One sub-hire has a known supplier, one has no supplier code, and one has a code without a
    // SupplierMaster row.
    subhire(5, u"MNT01"_s);
    subhire(6, QString());
    subhire(7, u"GONE"_s);
    EXPECT_EQ(SubhireSupplierText(u"5"_s), u"Mountain Hire"_s);
    EXPECT_EQ(SubhireSupplierText(u"6"_s), u"Supplier Not Found"_s);
    EXPECT_EQ(SubhireSupplierText(u"7"_s), u"Supplier Not Found"_s);
    EXPECT_EQ(SubhireSupplierText(u"8"_s), u"Supplier Not Found"_s);   // no such sub-hire
    EXPECT_EQ(SubhireSupplierText(u"8"_s, u" not found"_s), u"Supplier not found"_s); // the room window
    EXPECT_EQ(SubhireSupplierText(QString()), QString());
}

TEST_F(HireLineSubhireTest, ClosingABookingNeverStoredDeletesItsSubhireWithItsCostLines)
{
    subhire(5, u"MNT01"_s, 2);
    subhire(6, u"MNT01"_s, 1);
    // Each of these three calls breaks one condition, and the count of 2 afterwards proves that
    // both sub-hires were left alone.
    EXPECT_FALSE(DeleteUnsavedSubhire(u"120"_s, u"5"_s, true));              // a stored booking
    EXPECT_FALSE(DeleteUnsavedSubhire(u"New Reservation"_s, u"5"_s, false)); // no sub-hire frame
    EXPECT_FALSE(DeleteUnsavedSubhire(u"New Reservation"_s, QString(), true));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Subhires"_s), 2);
    EXPECT_TRUE(DeleteUnsavedSubhire(u"New Reservation"_s, u"5"_s, true));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Subhires WHERE [Number] = 5"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SubhireAdditionalCosts WHERE SubhireNum = 5"_s), 0);
    // Sub-hire 6 keeps its cost line, so the deletion goes by number.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SubhireAdditionalCosts WHERE SubhireNum = 6"_s), 1);
}

TEST_F(HireLineSubhireTest, TheNonSerialSubhireFlag)
{
    ExecuteCompanySql(u"INSERT INTO NonSerialSubhires (BookingNum, subhireItem) VALUES (120, True)"_s);
    ExecuteCompanySql(u"INSERT INTO NonSerialSubhires (BookingNum, subhireItem) VALUES (121, False)"_s);
    // The row must exist and hold True: 121 holds False and 122 has no row.
    EXPECT_TRUE(HasNonSerialSubhire(u"120"_s));
    EXPECT_FALSE(HasNonSerialSubhire(u"121"_s));
    EXPECT_FALSE(HasNonSerialSubhire(u"122"_s));
    EXPECT_FALSE(HasNonSerialSubhire(u"New Reservation"_s));
}

} // namespace
} // namespace qb
