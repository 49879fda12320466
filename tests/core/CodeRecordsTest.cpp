/*
 * Checks the records for menu categories, public holidays and tax codes against a company
 * database, and the entry rules of code dialogs without one. The fixture opens a fresh database
 * for each test. Rows are then changed both through the record classes and by SQL behind them, so
 * that a later read shows who wrote last. The dialog tests run tables of typed texts through free
 * functions and compare the refusal or the accepted value.
 */
#include "core/CodeDialogRules.h"
#include "core/CompanyConnection.h"
#include "core/clsKestraTax.h"
#include "core/clsMenuCategory.h"
#include "core/clsPublicHoliday.h"
#include "core/collMenuCategories.h"
#include "core/collMenuCategoryList.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CodeRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }
    static int count(const QString& sql)
    {
        const auto rs = OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly);
        return rs->recordCount();
    }
};

TEST_F(CodeRecordsTest, MenuCategoriesInsertThenLoadByCode)
{
    clsMenuCategory category;
    category.setCode(u"DRK"_s);
    category.setDescription(u"Drinks"_s);
    category.setIsExtra(true);
    category.Save();
    EXPECT_TRUE(clsMenuCategory::MenuCategoryExits(u"DRK"_s));
    clsMenuCategory loaded;
    ASSERT_TRUE(loaded.LoadFromId(u"DRK"_s));
    EXPECT_TRUE(loaded.IsExtra());
}

TEST_F(CodeRecordsTest, MenuCategorySavesOnlyWhenChanged)
{
    clsMenuCategory fresh;
    EXPECT_TRUE(fresh.IsNew());
    EXPECT_TRUE(fresh.IsDirty());
    EXPECT_FALSE(fresh.MenuCategoryLinkedToRate());   // nothing stored to ask about

    collMenuCategories list;
    clsMenuCategory& added = *list.AddNew();
    added.setCode(u"SNK"_s);
    added.setDescription(u"Chef's snacks"_s);
    list.Save(added);
    EXPECT_FALSE(added.IsNew());
    EXPECT_FALSE(added.IsDirty());
    EXPECT_EQ(count(u"SELECT * FROM MenuCategories WHERE Code = 'SNK'"_s), 1);

    // A row changed behind an unchanged record: a second Save must write nothing over it.
    ExecuteCompanySql(u"UPDATE MenuCategories SET Description = 'Elsewhere' WHERE Code = 'SNK'"_s);
    added.Save();
    // The lookup ignores case: snk finds the row stored as SNK. An unknown code gives an empty
    // string rather than an error.
    EXPECT_EQ(clsMenuCategory::GetMenuCategoryDescription(u"snk"_s), u"Elsewhere"_s);
    added.setDescription(u"Snacks"_s);
    added.Save();
    EXPECT_EQ(clsMenuCategory::GetMenuCategoryDescription(u"SNK"_s), u"Snacks"_s);
    EXPECT_EQ(clsMenuCategory::GetMenuCategoryDescription(u"NONE"_s), QString());

    collMenuCategories loaded;
    loaded.GetMenuCategories();
    ASSERT_EQ(loaded.Count(), 1);
    // Items count from 1. A record filled from the database starts clean, so its Save leaves the
    // text written by SQL in place.
    clsMenuCategory& stored = *loaded.Item(1);
    EXPECT_FALSE(stored.IsDirty());
    ExecuteCompanySql(u"UPDATE MenuCategories SET Description = 'Again' WHERE Code = 'SNK'"_s);
    stored.Save();
    EXPECT_EQ(clsMenuCategory::GetMenuCategoryDescription(u"SNK"_s), u"Again"_s);
}

TEST_F(CodeRecordsTest, MenuCategoryNamedByAChargeIsNotRemoved)
{
    ExecuteCompanySql(u"INSERT INTO MenuCategories (Code, Description, IsExtra) VALUES ('DRK', 'Drinks', False)"_s);
    ExecuteCompanySql(u"INSERT INTO MenuCategories (Code, Description, IsExtra) VALUES ('ADD', 'Add-ons', True)"_s);
    // The charge names the category as drk while its row says DRK, so the link must be found
    // regardless of case. Otherwise Remove(2) would delete a category still in use.
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, POSCategory) VALUES ('COLA', 'Cola', 'drk')"_s);
    collMenuCategories list;
    list.GetMenuCategories();
    ASSERT_EQ(list.Count(), 2);
    // The list is ordered by code and not by insertion, so ADD comes first. Remove(2) is refused
    // and leaves DRK in list and table, while Remove(1) takes ADD out of both.
    EXPECT_EQ(list.Item(1)->Code(), u"ADD"_s);
    EXPECT_TRUE(list.Item(2)->MenuCategoryLinkedToRate());
    EXPECT_FALSE(list.Remove(2));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(clsMenuCategory::MenuCategoryExits(u"DRK"_s));
    EXPECT_TRUE(list.Remove(1));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_FALSE(clsMenuCategory::MenuCategoryExits(u"ADD"_s));

    // A new category removed again deletes nothing.
    ExecuteCompanySql(u"INSERT INTO MenuCategories (Code, Description, IsExtra) VALUES ('X1', 'One', True)"_s);
    // The new record goes to the end of the list, hence Remove(Count()). X1 was inserted after the
    // list was loaded, so the two rows left in the table are DRK and X1.
    list.AddNew();
    EXPECT_TRUE(list.Remove(list.Count()));
    EXPECT_EQ(count(u"SELECT * FROM MenuCategories"_s), 2);

    // Extras: only they, by code, and twice when asked twice.
    ExecuteCompanySql(u"INSERT INTO MenuCategories (Code, Description, IsExtra) VALUES ('A0', 'Zero', True)"_s);
    collMenuCategoryList extras;
    extras.GetExtraMenuCategoryList();
    // The second call adds to the list instead of clearing it, so A0 and X1 appear twice. DRK is
    // left out because its IsExtra is False.
    extras.GetExtraMenuCategoryList();
    QStringList codes;
    for (const clsMenuCategoryInfo& info : extras)
        codes << info.Code;
    EXPECT_EQ(codes, (QStringList{u"A0"_s, u"X1"_s, u"A0"_s, u"X1"_s}));
}

TEST_F(CodeRecordsTest, PublicHolidayStartsTodayAndIsFoundByDate)
{
    clsPublicHoliday holiday;
    EXPECT_EQ(holiday.HolidayDate().date(), clock::today());
    EXPECT_EQ(holiday.Id(), 0);
    EXPECT_EQ(clsPublicHoliday::HighestId(), 0);
    // The caller chooses the id, here 4; on the table without holidays HighestId gave 0.
    holiday.setId(4);
    holiday.setDescription(u"Founders' Day"_s);
    holiday.Save();
    EXPECT_TRUE(clsPublicHoliday::PublicHolidaysExits(DateTime::fromDate(clock::today())));
    EXPECT_EQ(clsPublicHoliday::HighestId(), 4);
    // Saving the same object with another date moves row 4 to that date, so today is no longer
    // found.
    holiday.setHolidayDate(DateTime::fromDate(QDate(2024, 12, 25)));
    holiday.Save();
    EXPECT_FALSE(clsPublicHoliday::PublicHolidaysExits(DateTime::fromDate(clock::today())));
    clsPublicHoliday loaded;
    ASSERT_TRUE(loaded.LoadFromId(4));
    EXPECT_EQ(loaded.HolidayDate().date(), QDate(2024, 12, 25));
    EXPECT_EQ(loaded.Description(), u"Founders' Day"_s);
}

TEST_F(CodeRecordsTest, KestraTaxInsertsWithItsIndexAndLoadsByCode)
{
    clsKestraTax tax;
    tax.setTaxDescription(u"Standard"_s);
    tax.setTaxPercentage(Currency::fromDouble(15));
    // For a new record the argument of Save becomes both code and index. The loaded record below
    // is saved with 0 and its row still keeps code 12, so there the argument does not replace the
    // code.
    ASSERT_TRUE(tax.Save(12));
    EXPECT_EQ(tax.TaxCode(), 12);
    EXPECT_EQ(tax.TaxIndex(), 12);
    EXPECT_TRUE(clsKestraTax::TaxCodeExist(u"12"_s));
    EXPECT_FALSE(clsKestraTax::TaxCodeExist(u"x"_s));

    clsKestraTax loaded;
    // Setting the code also loads the row with that code. With 13, which has no row, the object
    // further down keeps its code of 0.
    loaded.setTaxCode(12);
    EXPECT_EQ(loaded.TaxDescription(), u"Standard"_s);
    loaded.setTaxPercentage(Currency::fromDouble(14.5));
    ASSERT_TRUE(loaded.Save(0));
    clsKestraTax again;
    again.setTaxCode(13);
    EXPECT_EQ(again.TaxCode(), 0);  // no such row: nothing changes
    again.setTaxCode(12);
    EXPECT_EQ(again.TaxPercentage(), Currency::fromDouble(14.5));
    EXPECT_EQ(count(u"SELECT * FROM KestraTax"_s), 1);
}

TEST(CodeDialogRules, CodeEntryIsCheckedInOrder)
{
    const CodeEntryTexts texts{u"Code is required in field."_s, u"Name is a required field."_s};
    const auto taken = [](const QString& code) { return code == u"USED"_s; };
    struct Case {
        const char* code;
        const char* second;
        bool add;
        std::optional<EntryField> field;
        const char* message;
    };
    // The order is empty code, code in use, empty second field: USED with an empty second text
    // reports the code. The in-use check applies only when adding, so an edit of USED passes. A
    // single blank counts as filled in, since the second text is not trimmed.
    for (const Case& c : {Case{"", "x", true, EntryField::Code, "Code is required in field."},
                          Case{"USED", "", true, EntryField::Code, "Code already in use."},
                          Case{"USED", "x", false, std::nullopt, ""},
                          Case{"NEW", "", true, EntryField::Second, "Name is a required field."},
                          Case{"NEW", " ", true, std::nullopt, ""}}) {
        SCOPED_TRACE(c.code);
        const auto refusal = CheckCodeEntry(texts, QString::fromLatin1(c.code), QString::fromLatin1(c.second), c.add,
                                            taken);
        ASSERT_EQ(refusal.has_value(), c.field.has_value());
        if (refusal) {
            EXPECT_EQ(refusal->field, *c.field);
            EXPECT_EQ(refusal->message, QString::fromLatin1(c.message));
        }
    }
}

TEST(CodeDialogRules, TaxCodeWhileTypingAndOnAccept)
{
    const QString number = u"Numerical value required!"_s;
    const QString range = u"Tax Code range from 1 to 99"_s;
    struct Case {
        const char* text;
        std::optional<QString> typing;
        std::variant<std::int16_t, QString> accepted;
    };
    // Typing is judged on the number as entered, acceptance on the number rounded to a whole one,
    // halves going to the even neighbour: 12.5 gives 12 and 13.5 gives 14. So 99.4 is refused
    // while typing, being above 99, yet accepted as 99. With 0 it is the reverse: typing lets it
    // stand, accepting refuses it.
    for (const Case& c : {Case{"0", std::nullopt, range}, Case{"1", std::nullopt, std::int16_t{1}},
                          Case{"99", std::nullopt, std::int16_t{99}}, Case{"100", range, range},
                          Case{"-1", range, range}, Case{"", number, number}, Case{"A", number, number},
                          Case{"12.5", std::nullopt, std::int16_t{12}}, Case{"13.5", std::nullopt, std::int16_t{14}},
                          Case{"99.4", range, std::int16_t{99}}, Case{"1e9", range, range}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TaxCodeTypingRefusal(QString::fromLatin1(c.text)), c.typing);
        EXPECT_EQ(AcceptedTaxCode(QString::fromLatin1(c.text)), c.accepted);
    }
}

} // namespace
} // namespace qb
