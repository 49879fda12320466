#include "core/AreaRecords.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class AreaRecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        for (const char* values : {"'NORTH', 'North'", "'A%', 'Percent'", "'A_1', 'Underscore'"})
            ExecuteCompanySql(u"INSERT INTO Areas (Code, Description) VALUES ("_s + QString::fromLatin1(values) + u")"_s);
    }
    static QString description(const QString& code)
    {
        for (const AreaRecord& a : LoadAreas())
            if (a.Code == code)
                return a.Description;
        return u"<none>"_s;
    }
};

TEST_F(AreaRecordsTest, SaveChecksTheEntryBeforeWriting)
{
    struct Case {
        const char* code;
        const char* description;
        bool isNew;
        std::optional<AreaField> field;
        const char* message;
    };
    const Case cases[] = {
        {"", "Somewhere", true, AreaField::Code, "Code is a required field."},
        {"   ", "Somewhere", true, AreaField::Code, "Code is a required field."},
        {"EAST", "   ", true, AreaField::Description, "Description is a required field."},
        {"north", "Again", true, AreaField::Code, "Area code already exists."},
        {"NO RTH", "Again", true, AreaField::Code, "Area code already exists."},
        {"NORTH", "Northern ' parts", false, std::nullopt, ""},
        {"WE ST1", "  West  ", true, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const auto refusal =
            SaveArea(QString::fromLatin1(c.code), QString::fromLatin1(c.description), c.isNew);
        ASSERT_EQ(refusal.has_value(), c.field.has_value());
        if (refusal) {
            EXPECT_EQ(refusal->field, *c.field);
            EXPECT_EQ(refusal->message, QString::fromLatin1(c.message));
        }
    }
    EXPECT_EQ(description(u"NORTH"_s), u"Northern ' parts"_s);
    EXPECT_EQ(description(u"WEST1"_s), u"West"_s);
    EXPECT_EQ(LoadAreas().size(), 4u);
}

TEST_F(AreaRecordsTest, WildcardCharactersInACodeMatchOnlyThemselves)
{
    ExecuteCompanySql(u"INSERT INTO Areas (Code, Description) VALUES ('AZ', 'Zed')"_s);
    EXPECT_TRUE(AreaCodeExists(u"A%"_s));
    EXPECT_FALSE(AreaCodeExists(u"A_"_s));
    EXPECT_FALSE(SaveArea(u"A%"_s, u"Changed"_s, false).has_value());
    EXPECT_EQ(description(u"A%"_s), u"Changed"_s);
    EXPECT_EQ(description(u"AZ"_s), u"Zed"_s);
    DeleteArea(u"A_"_s);
    DeleteArea(u"A%"_s);
    EXPECT_EQ(description(u"A%"_s), u"<none>"_s);
    EXPECT_EQ(description(u"A_1"_s), u"Underscore"_s);
    EXPECT_EQ(description(u"AZ"_s), u"Zed"_s);
}

} // namespace
} // namespace qb
