/*
 * Checks how tariff descriptions are rebuilt from the digits of their codes. The fixture stores
 * one customer category, one item category and two sub-categories, tariff() adds tariffs described
 * as "old", and the tests compare the descriptions after RebuildTariffDescriptions() has gone
 * through the rows.
 */
#include "items/TariffRebuild.h"

#include "items/ItemsDatabase.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class TariffRebuildTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        ItemsDatabase::SetUp();
        for (const char* table : {"Categories", "CustomerCategories", "ItemCategory", "ItemSubCategory"})
            sql(u"DELETE FROM "_s + QString::fromLatin1(table));
        sql(u"INSERT INTO CustomerCategories (Code, Description) VALUES ('1', 'Retail')"_s);
        sql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (5, 'Tools')"_s);
        sql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description) VALUES (5, 12, 'Drills')"_s);
        // Its category 999 has no row in ItemCategory, which lets a test find a sub-category below
        // an unknown category.
        sql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description) VALUES (999, 3, 'Orphan')"_s);
    }
    static void tariff(const QString& code)
    {
        sql(u"INSERT INTO Categories (CategoryName, Code, Description) VALUES ('"_s + code + u"', '"_s + code +
            u"', 'old')"_s);
    }
};

TEST_F(TariffRebuildTest, NumericCodesTakeTheDescriptionsTheySpell)
{
    // "0100512" reads as 01, 005 and 12: Retail, Tools, Drills. Customer 99 is unknown and becomes
    // "No Category", while an unknown category (999) or sub-category (99) is just left out.
    const std::pair<const char*, const char*> cases[] = {
        {"0100512", "Retail, Tools, Drills"},
        {"9900512", "No Category, Tools, Drills"},
        {"0199903", "Retail, Orphan"},
        {"0100599", "Retail, Tools"},
        {"ABC", "old"},
        {"", "old"},
    };
    for (const auto& [code, expected] : cases)
        tariff(QString::fromUtf8(code));
    std::vector<std::pair<int, int>> steps;
    RebuildTariffDescriptions([&](int done, int total) { steps.emplace_back(done, total); });
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(value(u"SELECT Description FROM Categories WHERE CategoryName = '"_s + QString::fromUtf8(code) + u"'"_s)
                      .toString(),
                  QString::fromUtf8(expected))
            << code;
    // Progress is reported for all six rows, also for the two whose description stays "old".
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps.back(), std::make_pair(6, 6));
}

TEST_F(TariffRebuildTest, AShortNumericCodeStopsTheRunAfterTheRowsBefore)
{
    tariff(u"0100512"_s);
    tariff(u"12345"_s);
    tariff(u"9900512"_s);
    // "12345" is numeric but too short to split. The row before it keeps its new description, so
    // the run is not undone as a whole, and the row after it is not reached.
    EXPECT_THROW(RebuildTariffDescriptions(nullptr), Error);
    EXPECT_EQ(rows(u"SELECT Description FROM Categories"_s),
              (QStringList{u"Retail, Tools, Drills"_s, u"old"_s, u"old"_s}));
}

} // namespace
