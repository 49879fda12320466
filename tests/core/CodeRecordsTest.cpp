#include "core/CodeDialogRules.h"
#include "core/CompanyConnection.h"
#include "core/clsKestraTax.h"
#include "core/clsMenuCategory.h"
#include "core/clsPublicHoliday.h"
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

TEST_F(CodeRecordsTest, PublicHolidayStartsTodayAndIsFoundByDate)
{
    clsPublicHoliday holiday;
    EXPECT_EQ(holiday.HolidayDate().date(), clock::today());
    EXPECT_EQ(holiday.Id(), 0);
    EXPECT_EQ(clsPublicHoliday::HighestId(), 0);
    holiday.setId(4);
    holiday.setDescription(u"Founders' Day"_s);
    holiday.Save();
    EXPECT_TRUE(clsPublicHoliday::PublicHolidaysExits(DateTime::fromDate(clock::today())));
    EXPECT_EQ(clsPublicHoliday::HighestId(), 4);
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
    ASSERT_TRUE(tax.Save(12));
    EXPECT_EQ(tax.TaxCode(), 12);
    EXPECT_EQ(tax.TaxIndex(), 12);
    EXPECT_TRUE(clsKestraTax::TaxCodeExist(u"12"_s));
    EXPECT_FALSE(clsKestraTax::TaxCodeExist(u"x"_s));

    clsKestraTax loaded;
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
