/*
 * Checks how a query text is taken apart into the pieces a Pastel file read needs, without opening
 * a data file. The table-driven cases put one text through ParsePastelQuery once per piece number:
 * 1 gives the fields, 2 the table, 3 the filter. Separate tests cover texts that raise an error
 * and SplitPastelCriterion, which cuts a single condition into field and value. The tests share no
 * state, so their order is free.
 */
#include "accounting/PastelRecordset.h"

#include "platform/types/Error.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. An empty fields text stands for all fields.
struct QueryCase {
    const char* name;
    const char* text;
    const char* keyField;
    const char* fields;
    const char* table;
    const char* filter;
};

// The key field is looked for without regard to case: "code" is found in "Code, Description",
// while "ItemCode" is missing from "Description" and is added after a bare comma.
const QueryCase kQueries[] = {
    {"AllFieldsNoFilter", "SELECT * FROM LedgerParameters", "Code", "", "LedgerParameters", ""},
    {"SortDroppedKeyPresent",
     "SELECT Code, Description FROM SalesmanMaster WHERE Code LIKE 'A%' AND Active = 1 ORDER BY Code", "code",
     "Code, Description", "SalesmanMaster", R"(Code = "A" & Active = 1)"},
    {"KeyFieldAppended", "SELECT Description FROM Inventory WHERE Blocked = 0", "ItemCode", "Description,ItemCode",
     "Inventory", "Blocked = 0"},
    {"StarInValueEmptiesFields", "SELECT Code FROM Inventory WHERE Description = 'A*B'", "Code", "", "Inventory",
     R"(Description = "A*B")"},
    {"LikeBecomesEquality", "SELECT * FROM CustomerMaster WHERE CustomerCode LIKE 'AB%'", "", "", "CustomerMaster",
     R"(CustomerCode = "AB")"},
    {"LowerCaseWhereIsNoFilter", "SELECT * FROM Inventory where Code = 'A'", "", "", "Inventory", ""},
    // An apostrophe inside a value is kept; the next literal starts after an "=".
    {"ApostrophesInsideValues",
     "SELECT * FROM CustomerMaster WHERE CustomerDesc = 'O''Neil's' OR Contact = 'B' AND Since = #01/02/2020#", "", "",
     "CustomerMaster", R"(CustomerDesc = "O''Neil's" | Contact = "B" & Since = "01/02/2020")"},
    {"TableAtEnd", "SELECT Code,Name FROM Accounts", "CODE", "Code,Name", "Accounts", ""},
};

class ParsePastelQueryCases : public ::testing::TestWithParam<QueryCase> {};

TEST_P(ParsePastelQueryCases, GivesTheThreePieces)
{
    const QueryCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    const QString key = QString::fromUtf8(c.keyField);
    EXPECT_EQ(ParsePastelQuery(text, 1, key), QString::fromUtf8(c.fields));
    EXPECT_EQ(ParsePastelQuery(text, 2, key), QString::fromUtf8(c.table));
    EXPECT_EQ(ParsePastelQuery(text, 3, key), QString::fromUtf8(c.filter));
    // Piece numbers on either side of 1 to 3 give empty text, not an error.
    EXPECT_EQ(ParsePastelQuery(text, 4, key), QString());
    EXPECT_EQ(ParsePastelQuery(text, 0, key), QString());
}

INSTANTIATE_TEST_SUITE_P(Texts, ParsePastelQueryCases, ::testing::ValuesIn(kQueries),
                         [](const ::testing::TestParamInfo<QueryCase>& param) { return std::string(param.param.name); });

// Gives 0 when the call raises nothing; an exception of another type than Error passes through and
// fails the test.
std::int32_t errorNumber(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

TEST(ParsePastelQuery, MalformedTextsRaiseTheInvalidArgumentError)
{
    EXPECT_EQ(errorNumber([] { ParsePastelQuery(u"SELECT * FROM Inventory WHERE Code = 'AB"_s, 3); }),
              err::InvalidProcedureCall);
    // A line break stands where the other texts have a space before ORDER BY; after a WHERE that
    // is an error.
    EXPECT_EQ(errorNumber([] { ParsePastelQuery(u"SELECT * FROM Inventory WHERE Code = 1\nORDER BY Code"_s, 3); }),
              err::InvalidProcedureCall);
    // Without a WHERE the sort is never looked at.
    EXPECT_EQ(ParsePastelQuery(u"SELECT * FROM Inventory\nORDER BY Code"_s, 3), QString());
    EXPECT_EQ(errorNumber([] { SplitPastelCriterion(u"Code 'A'"_s); }), err::InvalidProcedureCall);
    EXPECT_EQ(errorNumber([] { SplitPastelCriterion(u"Code = 'A"_s); }), err::InvalidProcedureCall);
}

TEST(SplitPastelCriterion, GivesFieldAndValue)
{
    // The value loses its outer quotes only: doubled apostrophes and "%" stay, and the first "="
    // divides, so 'A=B' comes out as A=B.
    struct {
        QString criterion, field, value;
    } const cases[] = {
        {u"CustomerCode = 'ABC'"_s, u"CustomerCode"_s, u"ABC"_s},
        {u" Name LIKE 'O''Neil%' "_s, u"Name"_s, u"O''Neil%"_s},
        {u"Code=12"_s, u"Code"_s, u"12"_s},
        {u"Code = 'A=B'"_s, u"Code"_s, u"A=B"_s},
    };
    for (const auto& c : cases) {
        const PastelCriterion split = SplitPastelCriterion(c.criterion);
        EXPECT_EQ(split.field, c.field) << c.criterion.toStdString();
        EXPECT_EQ(split.value, c.value) << c.criterion.toStdString();
    }
}

} // namespace
} // namespace qb::test
