/*
 * Checks the rules for tariffs: how a code and a description are put together from the customer,
 * item and sub-category choices, and when a tariff may be deleted. The composing functions are
 * tested on plain text. The deletion tests start from three tariffs with one seasonal price each
 * and compare the rows left after DeleteTariff().
 */
#include "items/TariffRules.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

TEST(TariffRulesTest, CodeComposedFromTheThreeChoices)
{
    struct Case {
        QString customer, item, sub;
        bool evolution;
        QString code;
    };
    // The parts are padded with zeros to two, two and three digits: 0, 5, 12 gives 00 05 012. With
    // evolution set the customer part has three digits, so 3 becomes 003. Longer parts are not
    // cut, and an empty choice adds nothing.
    for (const Case& c : {Case{u"0"_s, u"5"_s, u"12"_s, false, u"0005012"_s}, Case{u"0"_s, {}, {}, false, u"00"_s},
                          Case{u"3"_s, u"5"_s, {}, false, u"0305"_s}, Case{u"3"_s, u"123"_s, u"1234"_s, false, u"031231234"_s},
                          Case{u"3"_s, u"5"_s, u"12"_s, true, u"00305012"_s}}) {
        SCOPED_TRACE(c.code.toStdString());
        EXPECT_EQ(ComposeTariffCode(c.customer, c.item, c.sub, c.evolution), c.code);
    }
    // The code and dash ahead of the customer text are dropped, whatever the length of the code.
    // An empty sub-category still leaves its separator at the end.
    EXPECT_EQ(ComposeTariffDescription(u"00 - No category"_s, u"Tools"_s, u"Drills"_s, false),
              u"No category, Tools, Drills"_s);
    EXPECT_EQ(ComposeTariffDescription(u"003 - Trade"_s, u"Tools"_s, {}, true), u"Trade, Tools, "_s);
}

class TariffDeletionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        for (const char* table : {"Categories", "SeasonalPrices", "Item", "Bookings"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        // As a LIKE pattern "A_1" also matches "AB1", and the apostrophe in "O'K" would end an SQL
        // text unless doubled. Both keys show whether the deletion compares them literally.
        for (const QString& code : {u"A_1"_s, u"AB1"_s, u"O'K"_s}) {
            ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Code, Description) VALUES ('"_s +
                              QString(code).replace(u"'"_s, u"''"_s) + u"', '"_s +
                              QString(code).replace(u"'"_s, u"''"_s) + u"', 'x')"_s);
            ExecuteCompanySql(u"INSERT INTO SeasonalPrices (Item, Season, Category) VALUES ('I', 1, '"_s +
                              QString(code).replace(u"'"_s, u"''"_s) + u"')"_s);
        }
    }

    // Takes the part of the query after FROM: a table name, with a WHERE clause if needed.
    static int count(const QString& sql)
    {
        return OpenCompanyRecordset(u"SELECT COUNT(*) AS N FROM "_s + sql, db::CursorType::Static, db::LockType::ReadOnly)
            ->value(u"N"_s)
            .toInt32();
    }
};

TEST_F(TariffDeletionTest, DeletingAKeyWithWildcardsKeepsOtherTariffsPrices)
{
    EXPECT_EQ(DeleteTariff(u"A_1"_s), TariffDeletion::Deleted);
    EXPECT_EQ(count(u"Categories WHERE CategoryName = 'AB1'"_s), 1);
    EXPECT_EQ(count(u"SeasonalPrices WHERE Category = 'AB1'"_s), 1);
    EXPECT_EQ(count(u"SeasonalPrices WHERE Category = 'A_1'"_s), 0);
    EXPECT_EQ(count(u"Categories WHERE CategoryName = 'A_1'"_s), 0);
    EXPECT_EQ(DeleteTariff(u"O'K"_s), TariffDeletion::Deleted);
    // With A_1 and O'K gone, the one price left belongs to AB1.
    EXPECT_EQ(count(u"SeasonalPrices"_s), 1);
}

TEST_F(TariffDeletionTest, TariffInUseIsKept)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Category) VALUES ('I1', 'AB1')"_s);
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, Category) VALUES (1, 'AB1')"_s);
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, Category) VALUES (2, 'A_1')"_s);
    // AB1 is used by an item and by a booking, and the item is what gets reported. A_1 has a
    // booking alone.
    EXPECT_EQ(DeleteTariff(u"AB1"_s), TariffDeletion::LinkedToItem);
    EXPECT_EQ(DeleteTariff(u"A_1"_s), TariffDeletion::UsedInReservations);
    EXPECT_EQ(count(u"Categories"_s), 3);
    EXPECT_EQ(count(u"SeasonalPrices"_s), 3);
}

} // namespace
