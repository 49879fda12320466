/*
 * Checks the search for a free item code: a prefix made from category and sub-category, followed
 * by a sequence that is stepped on until neither an item nor a charge uses the code. The database
 * tests go through MakeItemCode and MakeLinkItemCode, while the stepping rule is tested alone with
 * a callback in place of the tables. A failed search comes back as a value, and nothing is logged
 * until that value is handed to ReportItemCodeFailure.
 */
#include "items/ItemCodeGenerator.h"

#include "ItemsDatabase.h"
#include "core/modGeneral/ItemCodes.h"
#include "support/ScriptedPromptsFixture.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ItemCodeGeneratorTest : public test::ItemsDatabase {
protected:
    // The code goes into the statement as it stands, so it must not contain a quote.
    static void item(const QString& code, int category, int subCategory)
    {
        sql(u"INSERT INTO Item (Code, Description, ItemCategoryCode, ItemSubCategoryCode) VALUES ('%1', 'x', %2, %3)"_s
                .arg(code)
                .arg(category)
                .arg(subCategory));
    }
    static void charge(const QString& code)
    {
        sql(u"INSERT INTO Rates (Code, Description) VALUES ('%1', 'c')"_s.arg(code));
    }
};

TEST_F(ItemCodeGeneratorTest, TheNextCodeFollowsTheHighestCodeOfTheSubCategory)
{
    struct Case {
        const char* highest;   // the one item of category 1, sub-category 5; "" for none
        const char* taken;     // a charge code already in use; "" for none
        const char* expected;
    } const cases[] = {
        {"", "", "01005001"},
        {"01005041", "", "01005042"},
        {"01005999", "", "01005A01"},
        {"01005A07", "", "01005A08"},
        {"01005A99", "", "01005B01"},
        {"01005Y99", "", "01005A01"},
        {"01005041", "01005042", "01005043"},     // a charge code is in use too
        {"99999999", "", "01005A01"},             // only the highest code's sequence counts
    };
    for (const Case& c : cases) {
        // Both tables are emptied for each case, because a leftover item or charge would move the
        // expected code.
        sql(u"DELETE FROM Item"_s);
        sql(u"DELETE FROM Rates"_s);
        if (*c.highest)
            item(QString::fromLatin1(c.highest), 1, 5);
        if (*c.taken)
            charge(QString::fromLatin1(c.taken));
        // Digits run to 999 and go on at A01, and each letter runs to 99 before the next one: A99
        // gives B01. After Y99 the sequence returns to A01. For 99999999 only the sequence 999 is
        // used, and the prefix still comes from category 1 and sub-category 5.
        const NewItemCode made = MakeItemCode(1, 5);
        EXPECT_TRUE(made.made()) << c.highest;
        EXPECT_EQ(made.code, QString::fromLatin1(c.expected)) << c.highest;
    }
    EXPECT_EQ(count(u"ErrorLog"_s), 0);
}

TEST_F(ItemCodeGeneratorTest, AnUnreadableHighestCodeIsRefusedAndLogged)
{
    // After a letter the sequence needs two digits, so 7X cannot be counted on from.
    item(u"01005A7X"_s, 1, 5);
    const NewItemCode made = MakeItemCode(1, 5);
    EXPECT_FALSE(made.made());
    EXPECT_EQ(count(u"ErrorLog"_s), 0);   // making a code writes nothing

    // The expected message has to be queued before the report shows it.
    test::prompts().expectMsgBox(u"Details on this error available from the Error Log"_s).withTitle(u"Quellbay"_s);
    ReportItemCodeFailure(made);
    EXPECT_EQ(rows(u"SELECT ErrorNumber, ReferenceNumber, ReferenceType, Description, InternalError, "_s
                   u"ErrorDescription, FTP FROM ErrorLog"_s),
              QStringList{u"88:01005A7X:Item Code:Unable to create Unique Item Code:SaveItem:frmAddItem:N"_s});
    EXPECT_EQ(value(u"SELECT ErrorDate FROM ErrorLog"_s).toDate(), DateTime::fromDate(QDate(2024, 3, 15)));
}

TEST_F(ItemCodeGeneratorTest, TheSearchGivesUpAfterItsPasses)
{
    // Sequence 001 is the candidate (no item in the sub-category); 001 to 501 are charge codes.
    {
        // The 501 charges go in under one transaction, committed before the search starts.
        db::TransactionGuard guard(CompanyConnection());
        for (int n = 1; n <= 501; ++n)
            charge(u"01005"_s + QString::number(n).rightJustified(3, u'0'));
        guard.commit();
    }
    // The search tries 001 to 501 and then stops, reporting the last candidate it tried. Once 501
    // is freed below, the same search finds it, so the limit is exactly 501 candidates here.
    NewItemCode made = MakeItemCode(1, 5);
    EXPECT_FALSE(made.made());
    EXPECT_EQ(made.referenceNumber, u"01005501"_s);
    EXPECT_EQ(made.errorDescription, u"frmRenumberItem"_s);

    sql(u"DELETE FROM Rates WHERE Code = '01005501'"_s);
    EXPECT_EQ(MakeItemCode(1, 5).code, u"01005501"_s);

    // The link variant reports the main item's new code.
    charge(u"01005501"_s);
    // With 501 taken again the search fails once more, but the reference number is the code passed
    // in and not the last candidate.
    made = MakeLinkItemCode(u"01005777"_s);
    EXPECT_FALSE(made.made());
    EXPECT_EQ(made.referenceNumber, u"01005777"_s);
    EXPECT_EQ(made.description, u"Unable to create Unique LCHV Item Code"_s);
    EXPECT_EQ(made.internalError, u"RenumberLCHVItem"_s);
}

TEST(ItemCodeRule, TheSearchStepsEachShapeOfCandidate)
{
    struct Case {
        const char* candidate;
        int taken;   // how many candidates in a row are in use, from the first
        bool found;
        const char* code;
    } const cases[] = {
        {"01005007", 0, true, "01005007"},
        {"01005007", 3, true, "01005010"},
        {"01005999", 1, true, "010051000"},    // no step from digits to letters
        {"01005999", 2, false, "010051000"},   // and no pass left
        {"01005A98", 1, true, "01005A99"},
        {"01005A98", 2, false, "01005A99"},
        {"AB1X", 1, true, "AB11"},
        {"ABCD", 2, true, "ABC2"},    // the letter became a digit, which counts on
    };
    for (const Case& c : cases) {
        int calls = 0;
        // The callback reports the first "taken" candidates as used. From 01005007 with 3 taken,
        // 007, 008 and 009 are refused and the fourth call accepts 010. When nothing is found, the
        // code is the last candidate tried.
        const FreeItemCode free =
            FindFreeItemCode(QString::fromLatin1(c.candidate), [&](const QString&) { return ++calls <= c.taken; });
        EXPECT_EQ(free.found, c.found) << c.candidate << " " << c.taken;
        EXPECT_EQ(free.code, QString::fromLatin1(c.code)) << c.candidate << " " << c.taken;
    }
    EXPECT_EQ(NextItemSequence(u"01005A7X"_s), std::nullopt);
    // The category is padded to two digits and the sub-category to three.
    EXPECT_EQ(ItemCodePrefix(1, 5), u"01005"_s);
}

TEST_F(ItemCodeGeneratorTest, AFailingItemCheckEndsTheGeneration)
{
    // Without the table the check itself fails. The error must reach the caller, since swallowing
    // it could pass off an unchecked code as free.
    CompanyConnection()->executeNative(u"DROP TABLE Item"_s);
    EXPECT_THROW(MakeLinkItemCode(u"01005001"_s), Error);
}

} // namespace
} // namespace qb
