/*
 * Runs the stored query CheckOverlap against a password-protected database file and checks how its
 * parameters are matched and what is refused. SetUp creates the file with one booking before each
 * test. overlap() then hands out a Command that has not run yet, and the test appends the
 * parameters before it calls execute().
 */
#include "platform/db/Command.h"

#include "FileDatabaseFixture.h"

namespace qb::db::test {
namespace {

class StoredProcedureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = createFileDatabase(QDir(qb::test::scratchFolder()).filePath(QStringLiteral("Quellbay.mdb")), kPassword);
        db->execute(QStringLiteral("CREATE TABLE Bookings (BookingNumber LONG, ItemCode TEXT(255), ArrivalDate DATE, "
                                   "DepartureDate DATE, Status TEXT(1))"));
        db->execute(QStringLiteral("INSERT INTO Bookings VALUES (7, 'ITEM', #1 March 2024#, #5 March 2024#, 'D')"));
    }

    Command overlap(const QString& name = QStringLiteral("CheckOverlap")) const
    {
        Command c(db);
        c.setCommandType(CommandType::StoredProc);
        c.setCommandText(name);
        return c;
    }

    ConnectionPtr db;
};

TEST_F(StoredProcedureTest, ParametersAreBoundByName)
{
    Command c = overlap();
    // Appended in another order than the query's text takes them.
    c.appendParameter({QStringLiteral("@DepartureDate"), DataType::DBDate, 0,
                       Variant(DateTime::fromDate(QDate(2024, 3, 9)))});
    // Lower case against the stored 'ITEM': the booking is still expected, so the code is compared
    // without regard to case.
    c.appendParameter({QStringLiteral("@ItemCode"), DataType::VarChar, 4, Variant(QStringLiteral("item"))});
    c.appendParameter({QStringLiteral("@BookingNumber"), DataType::BigInt, 0, Variant(std::int64_t{0})});
    // Arrival falls on the day booking 7 leaves. 5 to 9 March and 1 to 5 March share only the 5th,
    // and that already counts as an overlap.
    c.appendParameter({QStringLiteral("@ArrivalDate"), DataType::DBDate, 0,
                       Variant(DateTime::fromDate(QDate(2024, 3, 5)))});
    const RecordsetPtr rs = c.execute();
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->value(QStringLiteral("BookingNumber")).toInt32(), 7);
}

TEST_F(StoredProcedureTest, AnUnknownQueryOrAMissingParameterIsRefused)
{
    EXPECT_EQ(errorOf([&] { overlap(QStringLiteral("NoSuchQuery")).execute(); }), err::AdoFail);
    Command c = overlap();
    // Just one of the four parameters the test above appends; the other three stay unbound.
    c.appendParameter({QStringLiteral("@ItemCode"), DataType::VarChar, 4, Variant(QStringLiteral("ITEM"))});
    EXPECT_EQ(errorOf([&] { c.execute(); }), err::AdoFail);
}

} // namespace
} // namespace qb::db::test
