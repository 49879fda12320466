/*
 * Covers how a master item gets a link item with a code of its own, and how a lost link to an
 * existing one is repaired. The new code follows the highest code of the sub-category and steps
 * past codes already used by items or charges. Success writes both rows, the master's link and the
 * new item; failure leaves the items alone, and adds an error row and a message when a master code
 * was given.
 */
#include "contracts/LinkItemCodes.h"

#include "items/ItemsDatabase.h"
#include "platform/types/Error.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class LinkItemCodesTest : public test::ItemsDatabase {
protected:
    // The defaults put an item in category 1, sub-category 5, which is the group that codes
    // beginning 01005 belong to.
    static void item(const QString& code, int category = 1, int subCategory = 5, const QString& linkCode = {},
                     bool isLink = false)
    {
        sql(u"INSERT INTO Item (Code, Description, ItemCategoryCode, ItemSubCategoryCode, Type, LinkCode, IsLinkCode) "
            u"VALUES ('%1', 'Scaffold frame', %2, %3, 'Non-Serial', '%4', %5)"_s.arg(code)
                .arg(category)
                .arg(subCategory)
                .arg(linkCode, isLink ? u"True"_s : u"False"_s));
    }
    static QString text(const QString& query) { return value(query).toString(); }
    // Looks the name up by position in the table itself, so the test follows the column order that
    // the code under test relies on.
    static QString columnAt(int ordinal)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Item"_s, db::CursorType::ForwardOnly,
                                                         db::LockType::ReadOnly);
        return rs->field(ordinal).name();
    }
};

// The last three characters count up to 999, then go on as a letter with two digits: A01 to A99,
// then B01. After Y99 the count returns to A01. An empty sub-category starts at 001, with the
// first five characters taken from the master's code. In the last case 018 is held by a charge, so
// 019 is used.
TEST_F(LinkItemCodesTest, TheLinkCodeFollowsTheHighestCodeOfTheSubCategory)
{
    struct Case {
        const char* master;
        int category;        // of the master; another than 1 leaves sub-category 1/5 empty
        const char* charge;  // a charge code already in use, or ""
        const char* expected;
    } const cases[] = {
        {"01005017", 1, "", "01005018"},
        {"01005999", 1, "", "01005A01"},
        {"01005A99", 1, "", "01005B01"},
        {"01005Y99", 1, "", "01005A01"},
        {"01005XYZ", 9, "", "01005001"},
        {"01005017", 1, "01005018", "01005019"},
    };
    for (const Case& c : cases) {
        // Rows left from the case before would change the highest code or occupy the expected one.
        sql(u"DELETE FROM Item"_s);
        sql(u"DELETE FROM Rates"_s);
        const QString master = QString::fromLatin1(c.master);
        item(master, c.category);
        if (*c.charge)
            sql(u"INSERT INTO Rates (Code, Description) VALUES ('%1', 'Charge')"_s.arg(QString::fromLatin1(c.charge)));
        const QString expected = QString::fromLatin1(c.expected);
        // The blanks round the master code must be trimmed, or the master would not be found.
        EXPECT_EQ(CreateLCHVItem(u" "_s + master + u" "_s), expected) << c.master;
        EXPECT_EQ(text(u"SELECT LinkCode FROM Item WHERE Code = '%1'"_s.arg(master)), expected) << c.master;
        // The new item takes over the master's description and points back to it, so the link can
        // be followed from both sides.
        EXPECT_EQ(rows(u"SELECT Description, LinkCode, IsLinkCode, ToSyncMaster FROM Item WHERE Code = '%1'"_s.arg(expected)),
                  QStringList{u"Scaffold frame:%1:True:True"_s.arg(master)})
            << c.master;
    }
    EXPECT_EQ(count(u"ErrorLog"_s), 0);
}

TEST_F(LinkItemCodesTest, TheLinkItemHasFalseAtColumn28)
{
    const QString column = columnAt(LinkItemFalseColumn);
    item(u"01005017"_s);
    // The master gets True first, so a False in the new row proves that the column is set and not
    // copied along.
    sql(u"UPDATE Item SET [%1] = True"_s.arg(column));
    EXPECT_EQ(CreateLCHVItem(u"01005017"_s), u"01005018"_s);
    EXPECT_EQ(text(u"SELECT [%1] FROM Item WHERE Code = '01005018'"_s.arg(column)), u"False"_s) << column.toStdString();
    EXPECT_EQ(text(u"SELECT [%1] FROM Item WHERE Code = '01005017'"_s.arg(column)), u"True"_s) << column.toStdString();
}

TEST_F(LinkItemCodesTest, AnUnreadableHighestCodeWritesOnlyTheErrorRow)
{
    // After the letter this code has B1 where two digits are needed, so no next code can be worked
    // out from it.
    item(u"01005AB1"_s);
    test::prompts().expectMsgBox(u"Details on this error available from the Error Log"_s);
    EXPECT_EQ(CreateLCHVItem(u"01005AB1"_s), QString());
    EXPECT_EQ(count(u"Item"_s), 1);
    EXPECT_EQ(text(u"SELECT LinkCode FROM Item"_s), QString());
    EXPECT_EQ(rows(u"SELECT ErrorNumber, ReferenceNumber, ReferenceType, Description, InternalError, "_s
                   u"ErrorDescription, FTP FROM ErrorLog"_s),
              QStringList{u"88:01005AB1:Item Code:Unable to create Unique LCHV Item Code:CreateLCHVItem:frmAddLCHV:N"_s});

    // No master code: nothing written, nothing said.
    EXPECT_EQ(CreateLCHVItem(u"  "_s), QString());
    EXPECT_EQ(count(u"ErrorLog"_s), 1);
}

TEST_F(LinkItemCodesTest, CodesInUseCompareWholeAndAFailedCheckCountsAsUsed)
{
    item(u"01005017"_s);
    EXPECT_TRUE(LinkItemCodeInUse(u"01005017"_s));
    // The underscore and the percent sign are wildcards in a LIKE comparison and would match
    // 01005017 there; here they must count as plain characters.
    EXPECT_FALSE(LinkItemCodeInUse(u"0100501_"_s));
    EXPECT_FALSE(LinkItemCodeInUse(u"0100501%"_s));
    // A failed check answers true, so the false here also shows that the quote did not break the
    // query.
    EXPECT_FALSE(LinkItemCodeInUse(u"01005'17"_s));
    EXPECT_TRUE(ItemCodeInUse(u"01005017"_s));
    EXPECT_FALSE(RateCodeInUse(u"01005017"_s));

    sql(u"DROP TABLE Rates"_s);
    EXPECT_THROW(RateCodeInUse(u"01005099"_s), Error);   // passed on: the caller decides
    // Taking a failed check as used keeps a code that may be taken from being given out. No
    // candidate then counts as free, and the creation below ends with an empty result and no new
    // item.
    EXPECT_TRUE(LinkItemCodeInUse(u"01005099"_s));
    test::prompts().expectMsgBox(u"Details on this error available from the Error Log"_s);
    EXPECT_EQ(CreateLCHVItem(u"01005017"_s), QString());
    EXPECT_EQ(count(u"Item"_s), 1);
}

TEST_F(LinkItemCodesTest, AMasterGetsItsExistingLinkItemBack)
{
    // 01005017 has lost its link although 01005018 points to it, so the repair fills it in.
    // 01005020 already names 01005019 and keeps that, even though 01005021 points to it. The row
    // count of four shows that a repair creates nothing.
    item(u"01005017"_s);
    item(u"01005018"_s, 1, 5, u"01005017"_s, true);
    item(u"01005020"_s, 1, 5, u"01005019"_s);
    item(u"01005021"_s, 1, 5, u"01005020"_s, true);
    RepairMasterLinkCode(u"01005017"_s);
    RepairMasterLinkCode(u"01005020"_s);   // its LinkCode stands
    EXPECT_EQ(rows(u"SELECT Code, LinkCode FROM Item WHERE IsLinkCode = False ORDER BY Code"_s),
              (QStringList{u"01005017:01005018"_s, u"01005020:01005019"_s}));
    EXPECT_EQ(count(u"Item"_s), 4);
}

} // namespace
} // namespace qb
