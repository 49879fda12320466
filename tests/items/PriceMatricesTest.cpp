/*
 * Checks the in-memory price tables for charges and for items: which entry wins a lookup, and what
 * reaches the database. A master set reads its tables with Load, answers GetBestPrice from memory,
 * takes changes through its tables and writes them with Save. For charges the lowest price wins,
 * for items the highest discount. The last test covers the lookup functions built on such sets and
 * the scope that lets several lookups share one loaded set.
 */
#include "items/MatrixLookups.h"
#include "items/clsItemMatricesMaster.h"
#include "items/clsPriceMatricesMaster.h"

#include "ItemsDatabase.h"
#include "core/AccountingWorkstation.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/ScriptedPromptsFixture.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency money(std::int64_t units) { return Currency::fromInt(units); }
// What a lookup returns when no entry applies; it is distinct from 0, which is a real price.
const Currency kNone = Currency::fromInt(-1);
const QString kNoChargeLinked = u"No charge linked to Specials - Charge Discount Matrices."_s;

// Starts each test with empty matrix tables and the clock at noon. The Evolution setting is global
// and is switched on by one test, so TearDown puts it back even when that test fails.
class PriceMatricesTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        ItemsDatabase::SetUp();
        for (const char* table : {"Specials", "SpecialScheduleItems", "SpecialRatePrices", "CustomerRatePrices",
                                  "CustomerCategoryRatePrices", "SpecialItemPrices", "CustomerItemPrices",
                                  "CustomerCategoryItemPrices", "SiteItemPrices", "Item", "CustomerMaster"})
            sql(u"DELETE FROM "_s + QString::fromLatin1(table));
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(12, 0)));
    }
    void TearDown() override
    {
        clock::unpin();
        EvolutionInterface() = false;
    }

    // A special with one daily window; in effect at noon when active.
    static std::int32_t special(const QString& description, bool active)
    {
        sql(u"INSERT INTO Specials (Description) VALUES ('"_s + description + u"')"_s);
        // The highest Id is taken to be the row just inserted, which holds while new rows get
        // rising numbers.
        const std::int32_t id = value(u"SELECT MAX(Id) FROM Specials"_s).toInt32();
        // Both windows end at 17:00 on the pinned day. One that starts at 08:00 contains noon; one
        // that starts at 13:00 does not, so that special is not yet in effect.
        sql(u"INSERT INTO SpecialScheduleItems (Type, Detail, DateSpecified, ScheduledStart, ScheduledEnd, SpecialId) "
            u"VALUES (0, 1, #3/15/2024#, #"_s +
            (active ? u"08:00:00"_s : u"13:00:00"_s) + u"#, #17:00:00#, "_s + QString::number(id) + u")"_s);
        return id;
    }
    // The key goes into the statement as it stands: callers must put quotes round a text key
    // ('C1') and pass a numeric one bare. In the item tables incl is a discount in percent.
    static void price(const char* table, const QString& keyColumn, const QString& key, const QString& code, int incl)
    {
        sql(u"INSERT INTO "_s + QString::fromLatin1(table) + u" ("_s + keyColumn +
            u", RateCode, ExclUnitPrice, InclUnitPrice) VALUES ("_s + key + u", '"_s + code + u"', 0, "_s +
            QString::number(incl) + u")"_s);
    }
    // Category and sub-category decide the key under which an item's discounts are found: 5 and 12
    // give 05012.
    static void item(const QString& code, int category, int subCategory, int branch = 1, bool linkCode = false)
    {
        sql(u"INSERT INTO Item (Code, Description, ItemCategoryCode, ItemSubCategoryCode, Branch, IsLinkCode) "
            u"VALUES ('%1', 'x', %2, %3, %4, %5)"_s.arg(code)
                .arg(category)
                .arg(subCategory)
                .arg(branch)
                .arg(linkCode ? u"True"_s : u"False"_s));
    }
};

TEST_F(PriceMatricesTest, ChargeBestPriceIsTheLowestThatApplies)
{
    const std::int32_t a = special(u"Eighty"_s, true);
    const std::int32_t b = special(u"Ninety"_s, true);
    const std::int32_t off = special(u"Later"_s, false);
    price("SpecialRatePrices", u"SpecialId"_s, QString::number(a), u"DEL"_s, 80);
    price("SpecialRatePrices", u"SpecialId"_s, QString::number(b), u"DEL"_s, 90);
    // Lower than both active specials, so it would win wrongly if the time window were ignored.
    price("SpecialRatePrices", u"SpecialId"_s, QString::number(off), u"DEL"_s, 10);
    price("CustomerRatePrices", u"CustomerCode"_s, u"'C1'"_s, u"DEL"_s, 85);
    price("CustomerCategoryRatePrices", u"CustomerCategory"_s, u"1"_s, u"DEL"_s, 70);
    price("CustomerRatePrices", u"CustomerCode"_s, u"'C2'"_s, u"DEL"_s, 0);
    // A stored -1 equals the "nothing found" value and must not be taken for the lowest price.
    price("CustomerRatePrices", u"CustomerCode"_s, u"'C3'"_s, u"DEL"_s, -1);
    // Category 0 means no category. Its price of 5 would be the lowest for the rows below that
    // pass 0 or 00.
    price("CustomerCategoryRatePrices", u"CustomerCategory"_s, u"0"_s, u"DEL"_s, 5);
    clsPriceMatricesMaster set;
    set.Load();

    struct Case {
        const char* name;
        QString customer, category;
        Currency expected;
    };
    // For C1 in category 1 the candidates are the specials 80 and 90, the customer's 85 and the
    // category's 70, so 70 wins. Without a category 80 is left as the lowest. C2 has a stored 0,
    // which undercuts them all and is a valid result.
    const std::vector<Case> cases{
        {"category beats all", u"C1"_s, u"1"_s, money(70)},
        {"held as 01", u"C1"_s, u"01"_s, money(70)},
        {"no category: lowest special", u"C1"_s, u"-1"_s, money(80)},
        {"code case ignored", u"c1"_s, u"-1"_s, money(80)},
        {"stored 0 wins", u"C2"_s, u"1"_s, money(0)},
        {"stored -1 never counts", u"C3"_s, u"-1"_s, money(80)},
        {"0 is no category", QString(), u"0"_s, money(80)},
        {"00 is no category", QString(), u"00"_s, money(80)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(set.GetBestPrice(u"DEL"_s, c.customer, c.category), c.expected) << c.name;
    EXPECT_EQ(set.GetBestPrice(u"del"_s, QString(), u"-1"_s), money(80)) << "charge code case ignored";
    EXPECT_EQ(set.GetBestPrice(u"NONE"_s, u"C1"_s, u"1"_s), kNone);

    // With Evolution, categories are codes: "1" and "01" differ.
    EvolutionInterface() = true;
    // A set made and loaded after the setting is on. The stored category 1 no longer matches "01",
    // so that lookup falls back to the special at 80.
    clsPriceMatricesMaster evolution;
    evolution.Load();
    EXPECT_EQ(evolution.GetBestPrice(u"DEL"_s, QString(), u"1"_s), money(70));
    EXPECT_EQ(evolution.GetBestPrice(u"DEL"_s, QString(), u"01"_s), money(80));
}

TEST_F(PriceMatricesTest, SpecialWithoutEntriesTellsOnlyOutsideATransaction)
{
    // In effect, but without a single row in SpecialRatePrices.
    special(u"Empty"_s, true);
    clsPriceMatricesMaster set;
    set.Load();
    // One message is scripted, for the first lookup only.
    test::prompts().expectMsgBox(kNoChargeLinked).withTitle(u"Quellbay - Specials"_s);
    EXPECT_EQ(set.GetBestPrice(u"DEL"_s, QString(), u"-1"_s), kNone);

    // With a transaction open on the company connection the same lookup gives the same result but
    // must stay silent, so that no message box waits for the user while the transaction is held
    // open.
    db::TransactionGuard guard(CompanyConnection());
    EXPECT_EQ(set.GetBestPrice(u"DEL"_s, QString(), u"-1"_s), kNone);
}

TEST_F(PriceMatricesTest, CategoryTableFindsEntriesAddedSinceTheSort)
{
    clsPriceMatricesMaster set;
    set.Load();
    clsCustCatRatePrices& categories = set.CustomerCategoryRatePrices();
    // Added out of order on purpose: the two entries of category 2 have one of category 1 between
    // them.
    categories.Add(u"2"_s, u"B"_s, money(1), money(2));
    categories.Add(u"1"_s, u"A"_s, money(1), money(3));
    categories.Add(u"2"_s, u"A"_s, money(1), money(4));
    EXPECT_EQ(categories.GetPrice(u"02"_s, u"A"_s), money(4));
    // Until the table is sorted the list holds just one of the two entries of category 2, although
    // GetPrice above finds an entry by its own pair. Callers that need the whole list must call
    // SortArray first.
    EXPECT_EQ(categories.GetPricesForCategory(u"2"_s).size(), 1u);
    categories.Edit(u"9"_s, u"A"_s, money(0), money(0)); // missing: ignored
    // Now the order is 1/A, 2/A, 2/B, so the entries of category 2 are adjacent and B is the
    // second of them.
    categories.SortArray();
    const RatePriceList two = categories.GetPricesForCategory(u"2"_s);
    ASSERT_EQ(two.size(), 2u);
    categories.Edit(u"2"_s, u"B"_s, money(1), money(7));
    EXPECT_EQ(two[1]->InclUnitPrice(), money(7)) << "the list holds the entries' own prices";
    // The customer table differs from the category table here: editing a pair it does not hold is
    // an error.
    EXPECT_THROW(set.CustomerRatePrices().Edit(u"C9"_s, u"A"_s, money(0), money(0)), Error);

    set.Save();
    EXPECT_EQ(rows(u"SELECT CustomerCategory, RateCode, InclUnitPrice FROM CustomerCategoryRatePrices "
                   u"ORDER BY CustomerCategory, RateCode"_s),
              QStringList({u"1:A:3"_s, u"2:A:4"_s, u"2:B:7"_s}));
}

TEST_F(PriceMatricesTest, ItemBestDiscountIsTheHighestThatApplies)
{
    // The three items resolve to the keys 05012, 05007 and 06001.
    item(u"T12"_s, 5, 12);
    item(u"T7"_s, 5, 7);
    item(u"S1"_s, 6, 1);
    price("CustomerItemPrices", u"CustomerCode"_s, u"'C1'"_s, u"05012"_s, 10);
    price("CustomerItemPrices", u"CustomerCode"_s, u"'C1'"_s, u"05000"_s, 20);
    price("CustomerItemPrices", u"CustomerCode"_s, u"'C2'"_s, u"06001"_s, 10);
    price("CustomerCategoryItemPrices", u"CustomerCategory"_s, u"'01'"_s, u"06001"_s, 15);
    // Category 00 counts as no category, so this 50 must never be given.
    price("CustomerCategoryItemPrices", u"CustomerCategory"_s, u"'00'"_s, u"06001"_s, 50);
    price("SiteItemPrices", u"SiteCode"_s, u"'7'"_s, u"06001"_s, 5);
    // Keyed by item code instead of category key; it is found only under the site-item setting
    // switched on below.
    price("SiteItemPrices", u"SiteCode"_s, u"'8'"_s, u"S1"_s, 30);
    // The key that an unknown item code falls back to.
    price("CustomerItemPrices", u"CustomerCode"_s, u"'C3'"_s, u"00000"_s, 3);
    const std::int32_t s = special(u"Spring"_s, true);
    price("SpecialItemPrices", u"SpecialId"_s, QString::number(s), u"06001"_s, 90);
    clsItemMatricesMaster set;
    set.Load();

    struct Case {
        const char* name;
        QString item, customer, category, site;
        Currency expected;
    };
    // The customer's own sub-category entry goes before the whole category: T12 gets 10 although
    // 05000 offers 20, while T7 has no entry of its own and gets the 20. The highest is taken
    // between customer, category and site: for S1 that is 10, 15 and 5, so 15, or 10 without the
    // category.
    const std::vector<Case> cases{
        {"own sub-category", u"T12"_s, u"C1"_s, u"-1"_s, QString(), money(10)},
        {"whole category", u"T7"_s, u"C1"_s, u"-1"_s, QString(), money(20)},
        {"other category", u"S1"_s, u"C1"_s, u"-1"_s, QString(), kNone},
        {"category highest", u"S1"_s, u"C2"_s, u"1"_s, u"7"_s, money(15)},
        {"without category", u"S1"_s, u"C2"_s, u"-1"_s, u"7"_s, money(10)},
        {"site by category key", u"S1"_s, QString(), u"-1"_s, u"7"_s, money(5)},
        {"00 finds nothing", u"S1"_s, QString(), u"00"_s, QString(), kNone},
        {"unknown item is 00000", u"NOPE"_s, u"C3"_s, u"-1"_s, QString(), money(3)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(set.GetBestPrice(c.item, c.customer, c.category, c.site), c.expected) << c.name;
    EXPECT_EQ(set.GetPricesForSpecial(s).size(), 1u) << "special discounts are loaded, never applied";

    // The set was loaded before this change, so the setting is read at each lookup. Site 8 now
    // matches by the code S1, while site 7, keyed 06001, no longer matches.
    Parameters()->setSiteItemDiscount(true);
    EXPECT_EQ(set.GetBestPrice(u"S1"_s, QString(), u"-1"_s, u"8"_s), money(30));
    EXPECT_EQ(set.GetBestPrice(u"S1"_s, QString(), u"-1"_s, u"7"_s), kNone);
}

TEST_F(PriceMatricesTest, ItemEditKeepsTheExclusiveValueExceptInTheCategoryTable)
{
    clsItemMatricesMaster set;
    set.Load();
    set.CustomerItemPrices().Add(u"C1"_s, u"05000"_s, money(4), money(0));
    // Edit takes one value in this table and replaces the discount only: 4:0 becomes 4:12.
    set.CustomerItemPrices().Edit(u"C1"_s, u"05000"_s, money(12));
    set.CustomerCategoryItemPrices().Add(u"01"_s, u"05000"_s, money(4), money(0));
    // The category table's Edit takes both values, so 4:0 becomes 6:11.
    set.CustomerCategoryItemPrices().Edit(u"01"_s, u"05000"_s, money(6), money(11));
    EXPECT_EQ(set.GetPricesForCustomerCategory(u"01"_s).size(), 1u);
    set.Save();
    EXPECT_EQ(rows(u"SELECT ExclUnitPrice, InclUnitPrice FROM CustomerItemPrices"_s), QStringList{u"4:12"_s});
    EXPECT_EQ(rows(u"SELECT ExclUnitPrice, InclUnitPrice FROM CustomerCategoryItemPrices"_s), QStringList{u"6:11"_s});
}

TEST_F(PriceMatricesTest, SaveWritesEachPairOnce)
{
    const auto customerRows = [] {
        return rows(u"SELECT CustomerCode, RateCode, ExclUnitPrice, InclUnitPrice FROM CustomerRatePrices "
                    u"ORDER BY CustomerCode, RateCode"_s);
    };
    // A change made to a freshly loaded table and the rows expected after Save, as
    // customer:charge:exclusive:inclusive.
    struct Case {
        const char* name;
        std::function<void(clsCustomerRatePrices&)> change;
        QStringList expected;
    };
    // Each case starts from the single stored row C1:DEL:5:6. Pairs match without regard to case,
    // so adding c1/del changes that row, which keeps its stored spelling.
    const std::vector<Case> cases{
        {"add and edit is one insert",
         [](clsCustomerRatePrices& t) {
             // The entry is still unsaved when it is edited, so Save must insert it once with the
             // later values.
             t.Add(u"C1"_s, u"NEW"_s, money(1), money(2));
             t.Edit(u"C1"_s, u"NEW"_s, money(3), money(4));
         },
         {u"C1:DEL:5:6"_s, u"C1:NEW:3:4"_s}},
        {"add and remove writes nothing",
         [](clsCustomerRatePrices& t) {
             // The pair never reached the database, so its removal leaves nothing to delete.
             t.Add(u"C1"_s, u"NEW"_s, money(1), money(2));
             t.Remove(u"C1"_s, u"NEW"_s);
         },
         {u"C1:DEL:5:6"_s}},
        {"remove and add keeps one row",
         [](clsCustomerRatePrices& t) {
             // The removed pair is stored, so adding it again must neither lose the row nor make a
             // second one.
             t.Remove(u"C1"_s, u"DEL"_s);
             t.Add(u"C1"_s, u"DEL"_s, money(7), money(8));
         },
         {u"C1:DEL:7:8"_s}},
        {"adding a stored pair updates it",
         [](clsCustomerRatePrices& t) { t.Add(u"c1"_s, u"del"_s, money(9), money(9)); },
         {u"C1:DEL:9:9"_s}},
    };
    for (const Case& c : cases) {
        sql(u"DELETE FROM CustomerRatePrices"_s);
        price("CustomerRatePrices", u"CustomerCode"_s, u"'C1'"_s, u"DEL"_s, 6);
        // The helper stores 0 as the exclusive price; 5 lets the cases show that both values are
        // written.
        sql(u"UPDATE CustomerRatePrices SET ExclUnitPrice = 5"_s);
        clsPriceMatricesMaster set;
        set.Load();
        c.change(set.CustomerRatePrices());
        set.Save();
        EXPECT_EQ(customerRows(), c.expected) << c.name;
        // A second save writes nothing again: the rows stay even when changed meanwhile.
        sql(u"UPDATE CustomerRatePrices SET InclUnitPrice = 1"_s);
        // Save must have marked the entries as stored. If it wrote them again, the 1 set directly
        // in the table would be overwritten.
        set.Save();
        EXPECT_EQ(count(u"CustomerRatePrices WHERE InclUnitPrice = 1"_s), static_cast<int>(c.expected.size()))
            << c.name;
    }

    // Two sets made before either saves, each adding the same pair.
    sql(u"DELETE FROM CustomerRatePrices"_s);
    // Both load the empty table, so neither knows of the other's pair.
    clsPriceMatricesMaster first, second;
    first.Load();
    second.Load();
    first.CustomerRatePrices().Add(u"C2"_s, u"X"_s, money(1), money(1));
    second.CustomerRatePrices().Add(u"C2"_s, u"X"_s, money(2), money(2));
    first.Save();
    second.Save();
    // The second Save finds the pair already stored and replaces its values instead of adding a
    // duplicate row.
    EXPECT_EQ(customerRows(), QStringList{u"C2:X:2:2"_s});
}

TEST_F(PriceMatricesTest, FailedSaveLeavesTheTablesAsTheyWere)
{
    price("CustomerCategoryRatePrices", u"CustomerCategory"_s, u"3"_s, u"DEL"_s, 6);
    clsPriceMatricesMaster set;
    set.Load();
    clsCustCatRatePrices& categories = set.CustomerCategoryRatePrices();
    // A stored pair, so the removal waits as a pending delete until Save.
    categories.Remove(u"3"_s, u"DEL"_s);
    categories.Add(u"1"_s, u"A"_s, money(1), money(1));
    categories.Add(u"BAD"_s, u"A"_s, money(1), money(1)); // no number: its statement fails
    // A valid entry in another table, to show that one failing statement undoes the whole save and
    // not just its own table.
    set.CustomerRatePrices().Add(u"C1"_s, u"A"_s, money(1), money(1));
    try {
        set.Save();
        FAIL() << "a category that is no number cannot be stored";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::TypeMismatch);
    }
    EXPECT_EQ(rows(u"SELECT CustomerCategory, RateCode FROM CustomerCategoryRatePrices"_s), QStringList{u"3:DEL"_s});
    EXPECT_EQ(count(u"CustomerRatePrices"_s), 0);
    // The memory side must be left as it was too. If the pending delete were dropped or the entry
    // marked as stored, the next Save would skip work that was rolled back.
    EXPECT_EQ(categories.PendingDeletes().size(), 1u);
    EXPECT_EQ(categories.Entries().front().State, StateNew);

    // With the failing entry gone the same set can be saved again: 3/DEL is deleted, and 1/A and
    // the customer price are inserted.
    categories.Remove(u"BAD"_s, u"A"_s);
    set.Save();
    EXPECT_EQ(rows(u"SELECT CustomerCategory, RateCode FROM CustomerCategoryRatePrices"_s), QStringList{u"1:A"_s});
    EXPECT_EQ(count(u"CustomerRatePrices"_s), 1);
}

// Ends with 65536 + 1 rows; a 16-bit counter would wrap round to 1 and lose the rest.
TEST_F(PriceMatricesTest, LoadReadsMoreRowsThanASixteenBitCount)
{
    sql(u"INSERT INTO CustomerRatePrices (CustomerCode, RateCode, ExclUnitPrice, InclUnitPrice) VALUES ('C1', 'A', 0, 1)"_s);
    // Doubling up to 2^16 rows.
    for (int i = 0; i < 16; ++i)
        sql(u"INSERT INTO CustomerRatePrices (CustomerCode, RateCode, ExclUnitPrice, InclUnitPrice) "
            u"SELECT CustomerCode, RateCode, ExclUnitPrice, InclUnitPrice FROM CustomerRatePrices"_s);
    sql(u"INSERT INTO CustomerRatePrices (CustomerCode, RateCode, ExclUnitPrice, InclUnitPrice) VALUES ('Z9', 'B', 0, 2)"_s);
    clsCustomerRatePrices table;
    table.Load();
    EXPECT_EQ(table.Count(), 65537);
    // The pair occurs only in the row inserted last, beyond the 65536 copies of C1/A.
    EXPECT_EQ(table.GetPrice(u"Z9"_s, u"B"_s), money(2));
}

TEST_F(PriceMatricesTest, LookupScopeAnswersAsFreshSets)
{
    item(u"T12"_s, 5, 12);
    sql(u"INSERT INTO CustomerMaster (Number, Description, Category) VALUES ('C1', 'Acme', '1')"_s);
    price("CustomerItemPrices", u"CustomerCode"_s, u"'C1'"_s, u"05000"_s, 20);
    price("CustomerCategoryRatePrices", u"CustomerCategory"_s, u"1"_s, u"DEL"_s, 70);
    // Has just the members that GetBookingMatrixPrice reads from a booking line, so no real
    // booking is needed. The site number 0 gives no site discount here.
    struct Line {
        struct Kind {
            QString type, linkCode;
            const QString& ItemType() const { return type; }
            const QString& LinkCode() const { return linkCode; }
        };
        std::shared_ptr<Kind> item;
        const std::shared_ptr<Kind>& Item() const { return item; }
        QString ItemCode() const { return u"T12"_s; }
        QString ClientCode() const { return u"C1"_s; }
        std::int32_t siteNumber() const { return 0; }
    };
    Line line{std::make_shared<Line::Kind>()};
    // The item has no entry under 05012, so 05000 gives 20. The charge lookup gets only the
    // customer, whose record supplies category 1 and so the price 70. For a charge without a price
    // these functions answer 0, not -1.
    const auto answers = [&line] {
        return QStringList{GetBookingMatrixPrice(line).toString(), GetRateMatrixPrice(u"DEL"_s, u"C1"_s).toString(),
                           GetRateMatrixPrice(u"NONE"_s, u"C1"_s).toString()};
    };
    const QStringList fresh = answers();
    EXPECT_EQ(fresh, QStringList({u"20"_s, u"70"_s, u"0"_s}));
    {
        // While the scope lives, the lookups share one loaded set instead of loading it for each
        // call.
        MatrixLookupScope scope;
        EXPECT_EQ(answers(), fresh);
        sql(u"DELETE FROM CustomerItemPrices"_s);
        EXPECT_EQ(answers(), fresh) << "the scope answers from its one loaded set";
    }
    // The scope has ended, so the deleted discount is noticed and the answer is 0.
    EXPECT_EQ(GetBookingMatrixPrice(line), Variant(Currency()));
    // Its item pointer is null, which the lookup reports as an error.
    Line withoutItem;
    EXPECT_THROW(GetBookingMatrixPrice(withoutItem), Error);
}

} // namespace
} // namespace qb
