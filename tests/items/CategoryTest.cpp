/*
 * Stores categories in a fresh company database and reads them back, one at a time and as a list.
 * A single function fills a record from a base number and another compares a loaded record with
 * the same filling, so a field that is lost or swapped shows up by name. The tests also cover
 * unknown codes, null columns, index limits and codes with LIKE wildcards.
 */
#include "items/clsCategory.h"
#include "items/collCategories.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

class CategoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection is shared by the whole program, so each test replaces it with a new
        // database and sees no rows from the test before.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }
};

// Most values depend on base, so a record filled with 1 differs from one filled with 7 and an
// update that wrote nothing is noticed. The apostrophe in the description must survive being
// written to the database.
void fill(clsCategory& c, double base)
{
    c.setDescription(u"Van's tariff "_s + QString::number(base));
    c.setDetailedNotes(u"notes "_s + QString::number(base));
    for (int i = 0; i < 4; ++i)
        c.setBuyingPrice(i, cur(base + i + 0.1234));
    // Keeps the value within 1 to 4: base 1 gives 2 and base 7 gives 4.
    c.setRateSelected(static_cast<std::int16_t>(base) % 4 + 1);
    c.setRateUDFDesc(u"Fortnight"_s);
    c.setActivePrice(3);
    c.setRentalPrice(cur(base + 10));
    c.setInsurancePrice(cur(base + 11));
    c.setContractPrice(cur(base + 12));
    c.setFreeKM(250);
    c.setInsStandardAmount(cur(base + 13));
    c.setInsStandardPremium(cur(base + 14));
    c.setInsSuperPremium(cur(base + 15));
    c.setHygieneFee(cur(base + 16));
    // False for base 1 and true for base 7, so the update in the first test has to flip the stored
    // flag.
    c.setSubhireCategory(base > 5);
    c.setSupplierRentalPrice(cur(base + 17));
    c.setCustomerCategory(u"4"_s);
    c.setItemCategory(12);
    c.setItemSubCategory(345);
}

// Fills a second record the same way and compares field by field. Code and category name are not
// part of fill, so callers check them separately.
void expectFilled(const clsCategory& c, double base)
{
    clsCategory e;
    fill(e, base);
// Appends the field's name to a failure message. A field added to fill needs its own entry here,
// or it goes unchecked.
#define QB_SAME(name) EXPECT_EQ(c.name(), e.name()) << #name;
    QB_SAME(Description) QB_SAME(DetailedNotes) QB_SAME(RateSelected) QB_SAME(RateUDFDesc) QB_SAME(ActivePrice)
    QB_SAME(RentalPrice) QB_SAME(InsurancePrice) QB_SAME(ContractPrice) QB_SAME(FreeKM) QB_SAME(InsStandardAmount)
    QB_SAME(InsStandardPremium) QB_SAME(InsSuperPremium) QB_SAME(HygieneFee) QB_SAME(SubhireCategory)
    QB_SAME(SupplierRentalPrice) QB_SAME(CustomerCategory) QB_SAME(ItemCategory) QB_SAME(ItemSubCategory)
#undef QB_SAME
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(c.BuyingPrice(i), e.BuyingPrice(i)) << i;
}

TEST_F(CategoryTest, EveryColumnSurvivesInsertAndUpdate)
{
    clsCategory added;
    fill(added, 1);
    added.Save(u"VAN"_s);
    EXPECT_EQ(added.Code(), u"VAN"_s);
    const auto rs = OpenCompanyRecordset(u"SELECT Code, BuyingPrice1, SubhireCategory FROM Categories"_s,
                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    EXPECT_EQ(rs->value(u"Code"_s).toString(), u"VAN"_s);
    // Read straight from the table, past the class: price index 0 is stored in column
    // BuyingPrice1.
    EXPECT_EQ(rs->value(u"BuyingPrice1"_s).toCurrency(), cur(1.1234));
    rs->close();

    // A second save of the same record updates its row.
    fill(added, 7);
    // An empty code here means keeping the record's own, so the row VAN is updated.
    added.Save(QString());
    clsCategory loaded;
    // Setting the name loads the record. Lower case finds the row, and the name then has the
    // spelling stored in the table.
    loaded.setCategoryName(u"van"_s);
    EXPECT_EQ(loaded.CategoryName(), u"VAN"_s);
    expectFilled(loaded, 7);
    EXPECT_TRUE(loaded.CategoryExist(u"VAN"_s));
    // The percent sign must count as a plain character; as a LIKE pattern, V% would match VAN.
    EXPECT_FALSE(loaded.CategoryExist(u"V%"_s));

    // Save never renames: a new code without a row is refused and nothing is written.
    EXPECT_THROW(loaded.Save(u"TRUCK"_s), Error);
    EXPECT_FALSE(loaded.CategoryExist(u"TRUCK"_s));

    // An empty code empties the record, key and all.
    loaded.setCode(QString());
    EXPECT_TRUE(loaded.Code().isEmpty());
    EXPECT_TRUE(loaded.Description().isEmpty());
    EXPECT_EQ(loaded.BuyingPrice(0), Currency());
    // Price indexes run from 0 to 3, and both reading and writing outside them raise an error.
    EXPECT_THROW(loaded.BuyingPrice(4), Error);
    EXPECT_THROW(loaded.setBuyingPrice(-1, cur(1)), Error);
}

TEST_F(CategoryTest, AMissingCodeOrNullColumnsLeaveDefaults)
{
    // Only the key is given, which leaves the other columns null or at their table defaults.
    ExecuteCompanySql(u"INSERT INTO Categories (CategoryName) VALUES ('NULLS')"_s);
    clsCategory c;
    fill(c, 2);
    EXPECT_FALSE(c.LoadFromId(u"NONE"_s));
    // A failed load must leave the record exactly as it was filled.
    expectFilled(c, 2);
    ASSERT_TRUE(c.LoadFromId(u"NULLS"_s));
    // The record held 5.1234 here before the load, so the zero shows that null columns reset a
    // field instead of being skipped.
    EXPECT_EQ(c.BuyingPrice(3), Currency());
    EXPECT_EQ(c.HygieneFee(), Currency());
    EXPECT_TRUE(c.Description().isEmpty());
    EXPECT_TRUE(c.CustomerCategory().isEmpty());
    EXPECT_FALSE(c.SubhireCategory());
}

// B_1 and BX1 are chosen because the underscore matches any single character in LIKE: a use test
// with B_1 as a pattern would also find BX1.
TEST_F(CategoryTest, ListLoadsAppendAndUseTestsMatchTheCodeOnly)
{
    for (const char* code : {"B_1", "BX1", "A"}) {
        clsCategory c;
        c.Save(QString::fromLatin1(code));
    }
    collCategories list;
    list.LoadAll();
    ASSERT_EQ(list.Count(), 3);
    // A was saved last but comes first, so LoadAll sorts by code. Members are counted from 1.
    EXPECT_EQ(list.Item(1)->Code(), u"A"_s);
    // Load adds to the list without clearing it: three members plus the two codes starting with B
    // make five, and B_1 and BX1 are now in it twice.
    list.Load(u"Code LIKE 'B%'"_s, QString());
    EXPECT_EQ(list.Count(), 5);
    EXPECT_THROW(list.Item(0), Error);
    EXPECT_THROW(list.Item(6), Error);

    // Returns the first member with the code, or an empty one if there is none, so the
    // dereferences below need a code that is in the list. The references stay good as long as the
    // list holds its members.
    const auto byCode = [&list](const QString& code) {
        for (const auto& c : list)
            if (c->Code() == code)
                return c;
        return collCategories::Member();
    };
    const clsCategory& underscore = *byCode(u"B_1"_s);
    const clsCategory& letter = *byCode(u"BX1"_s);
    EXPECT_FALSE(list.IsCategoryLinkedToItem(underscore));
    // From here BX1 is in use by an item and a booking. B_1 must still be reported as free, which
    // would fail if the code were matched as a pattern.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Category) VALUES ('I1', 'BX1')"_s);
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, Category) VALUES (1, 'BX1')"_s);
    EXPECT_FALSE(list.IsCategoryLinkedToItem(underscore));
    EXPECT_FALSE(list.IsCategoryUsedInReservations(underscore));
    EXPECT_TRUE(list.IsCategoryLinkedToItem(letter));
    EXPECT_TRUE(list.IsCategoryUsedInReservations(letter));
}

} // namespace
} // namespace qb
