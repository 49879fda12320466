/*
 * Runs the builders for the home branch, sub-category, kit and item link lists against rows
 * inserted into the company database, and compares each page as text rows whose cells are parted
 * by a bar. The fixture supplies two branches and two sub-categories, and each test adds the items
 * it needs. The pages also depend on shared settings: the current user's branch, the parameters,
 * the business type and the captions. A test therefore sets those before it builds a page, since
 * the page is built from whatever holds at that moment.
 */
#include "reports/HomeBranchLists.h"
#include "reports/ItemLinksList.h"
#include "reports/KitLists.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/modGeneral/BranchTable.h"
#include "reports/PageRows.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// A fixed print moment keeps the pages independent of the clock.
const DateTime Printed = DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0));

class ItemGroupListsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Colour is the key by which an item names its branch, so 255 means Durban and 65280 means
        // Benoni in the tests below.
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (255, 'Durban', 'RSA'), (65280, 'Benoni', 'RSA')"_s);
        ExecuteCompanySql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (1, 'Tents')"_s);
        ExecuteCompanySql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description) VALUES "_s
                          u"(1, 2, 'Marquees'), (1, 3, 'Domes')"_s);
    }
    // The links test changes the business type, and teardown runs even when an ASSERT ends a test
    // early, so the next test starts from 2 again.
    void TearDown() override { BusinessType() = 2; }

    // Inserts an undisposed item of category 1 with fixed description and plant number, so a test
    // only varies what decides selection and grouping. The defaults put it in Durban, under
    // Marquees, as no link item.
    static void item(const QString& code, const QString& type, std::int32_t home, std::int32_t branch = 255, int sub = 2,
                     bool link = false)
    {
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, HomeBranch, Branch, ItemCategoryCode, ItemSubCategoryCode, "_s
                          u"IsLinkCode, PlantNumber, Disposed) VALUES ("_s +
                          SqlString(code) + u", 'D', "_s + SqlString(type) + u", "_s + SqlNumber(home) + u", "_s + SqlNumber(branch) +
                          u", 1, "_s + SqlNumber(sub) + u", "_s + (link ? u"True"_s : u"False"_s) + u", 'P', False)"_s);
    }
    // branchText says Durban whatever id is passed. The Benoni rows expected for all branches show
    // that names in the rows come from the item's own branches and not from this text.
    static HomeBranchChoices home(std::int32_t branch)
    {
        HomeBranchChoices c;
        c.branchId = branch;
        c.branchText = u"Durban,  RSA"_s;
        c.printed = Printed;
        return c;
    }
};

// Items group by the leading part of the code, and each group ends in a total with its
// sub-category and item count. For all branches the order is home branch 255, 777, 65280. Group
// 01003 runs on from 255 into 777 and totals 2, whereas 01002B comes after another group and so
// opens a second MARQUEES total of 1.
TEST_F(ItemGroupListsTest, HomeBranchTotalsPerCodePrefix)
{
    item(u"01002A"_s, u"Serial"_s, 255);
    item(u"01002B"_s, u"Serial"_s, 65280, 65280);
    item(u"01002C"_s, u"Serial"_s, 255);
    item(u"01003A"_s, u"Serial"_s, 255, 255, 3);
    item(u"01003B"_s, u"Serial"_s, 777, 255, 3);   // a home branch with no row
    // This item and the next two have home branch 255 yet must not be listed: a ZGR code, a link
    // item and a Non-Serial type.
    item(u"ZGR01"_s, u"Serial"_s, 255);
    item(u"01002L"_s, u"Serial"_s, 255, 255, 2, true);
    item(u"01002N"_s, u"Non-Serial"_s, 255);

    EXPECT_EQ(test::pageRows(ItemsPerHomeBranchPage(home(255))),
              (QStringList{u"CODE|DESCRIPTION|PLANT|CURRENT BRANCH|HOME BRANCH"_s, u"01002A|D|P|Durban, RSA|Durban, RSA"_s,
                           u"01002C|D|P|Durban, RSA|Durban, RSA"_s, u"TOTAL|MARQUEES|2|-|-"_s,
                           u"01003A|D|P|Durban, RSA|Durban, RSA"_s, u"TOTAL|DOMES|1|-|-"_s}));
    // All branches: by home branch, and a prefix that runs on across home branches stays one group.
    EXPECT_EQ(test::pageRows(ItemsPerHomeBranchPage(home(AllBranchesId))).mid(1).join(u'\n').toStdString(),
              "01002A|D|P|Durban, RSA|Durban, RSA\n"
              "01002C|D|P|Durban, RSA|Durban, RSA\n"
              "TOTAL|MARQUEES|2|-|-\n"
              "01003A|D|P|Durban, RSA|Durban, RSA\n"
              "01003B|D|P|Durban, RSA|\n"
              "TOTAL|DOMES|2|-|-\n"
              "01002B|D|P|Benoni, RSA|Benoni, RSA\n"
              "TOTAL|MARQUEES|1|-|-");
    // A home branch without items still gives a page, holding just the column headings.
    EXPECT_EQ(test::pageRows(ItemsPerHomeBranchPage(home(12345))).size(), 1);
}

// Only Non-Serial items, link items and other sub-categories drop out, so the Hygiene item stays.
// Branch 255 sorts before 65280, which puts 01002B ahead of 01002A despite the codes.
TEST_F(ItemGroupListsTest, SubCategoryListAtEveryBranchWithoutNonSerial)
{
    item(u"01002A"_s, u"Serial"_s, 65280, 65280);
    item(u"01002B"_s, u"Hygiene"_s, 255);
    item(u"01002N"_s, u"Non-Serial"_s, 255);
    item(u"01002L"_s, u"Serial"_s, 255, 255, 2, true);
    item(u"01003A"_s, u"Serial"_s, 255, 255, 3);
    SubCategoryChoices c{u"1"_s, u"2"_s, u"Marquees"_s, Printed};
    const auto page = ItemsPerSubCategoryPage(c);
    ASSERT_TRUE(page.has_value());
    EXPECT_EQ(test::pageRows(*page).mid(1),
              (QStringList{u"01002B|D|P|Durban, RSA|Durban, RSA"_s, u"01002A|D|P|Benoni, RSA|Benoni, RSA"_s}));
    EXPECT_TRUE(page->join(u'\n').contains(u"Items List per Sub-Category - Marquees"_s));
    // Both codes have to be numbers. A letter, an empty text and a number followed by more text
    // each give no page at all.
    for (const auto& [category, sub] : {std::pair{u"x"_s, u"2"_s}, std::pair{u"1"_s, u""_s}, std::pair{u"1"_s, u"2; DROP"_s}})
        EXPECT_FALSE(ItemsPerSubCategoryPage({category, sub, QString(), Printed}).has_value());
}

TEST_F(ItemGroupListsTest, KitMastersAndGroups)
{
    // M1 is the plain case. M2 belongs to another branch, M3 is disposed and M4 has no dependants.
    // K1 sits in Benoni under a Durban master, which shows that the branch filter looks at the
    // master only.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Branch, Disposed, IsLinkCode, KitItemMaster, KitItemQty, PlantNumber) VALUES "_s
                      u"('M1', 'Master', 255, False, False, NULL, 0, NULL), ('M2', 'Other branch', 65280, False, False, NULL, 0, NULL), "_s
                      u"('M3', 'Gone', 255, True, False, NULL, 0, NULL), ('M4', 'Alone', 255, False, False, NULL, 0, NULL), "_s
                      u"('K1', 'Pole', 65280, False, False, 'M1', 2, 'P7'), ('K2', 'Peg', 255, False, False, 'M3', 1, NULL), "_s
                      u"('K3', 'Rope', 255, False, False, 'M2', 1, NULL)"_s);
    CurrentUser()->setBranchID(255);
    EXPECT_EQ(test::pageRows(KitItemsPage(Printed)),
              (QStringList{u"KIT ITEM MASTER|KIT ITEM DEPENDANTS"_s, u"CODE|DESCRIPTION|PLANT #|QUANTITY"_s, u"M1|Master"_s,
                           u"|||K1|Pole|P7|2"_s}));
    // Two heading rows, then M1 with K1 and M2 with K3, make six. M3 and M4 stay out at every
    // branch.
    CurrentUser()->setBranchID(AllBranchesId);
    EXPECT_EQ(test::pageRows(KitItemsPage(Printed)).size(), 6);

    // At this point there are no kit headers and the database setting is not yet 4, and no page is
    // expected.
    EXPECT_FALSE(KitItemGroupsPage(Printed).has_value());
    ExecuteCompanySql(u"INSERT INTO KitItemHeader (Code, Description) VALUES ('G1', 'Group one'), ('G2', 'Empty'), ('G3', 'Ghost')"_s);
    // G1 takes its quantities from these lines, so K1 shows 3 and not the 2 of its own KitItemQty.
    // G2 has no lines and G3 names an item that does not exist, so neither gets a row.
    ExecuteCompanySql(u"INSERT INTO KitItemLines (HeaderCode, ItemCode, Qty) VALUES ('G1', 'K1', 3), ('G1', 'K3', 1), ('G3', 'NOPE', 1)"_s);
    Parameters()->setThisDatabaseManages(4);
    const auto groups = KitItemGroupsPage(Printed);
    ASSERT_TRUE(groups.has_value());
    EXPECT_EQ(test::pageRows(*groups), (QStringList{u"KIT ITEM|ITEMS"_s, u"CODE|DESCRIPTION|COLOR|QUANTITY"_s, u"G1|Group one"_s,
                                                    u"|||K1|Pole|P7|3"_s, u"|||K3|Rope||1"_s}));
}

TEST_F(ItemGroupListsTest, ItemLinksByPackageCode)
{
    // The company database's own inventory stands in for the package's.
    CompanyConnection()->executeNative(u"CREATE TABLE Inventory (Code TEXT, Description TEXT)"_s);
    ExecuteCompanySql(u"INSERT INTO Inventory (Code, Description) VALUES ('INV1', 'Tent hire'), ('INC1', 'Trust income'), "_s
                      u"('COM1', 'Commission'), ('AB1', 'Not me')"_s);
    // A1 shows its PastelCode, while the sub-hire item B1 shows its rental income code instead. A1
    // is disposed and still listed. D1's code A_1 would find AB1 if the underscore acted as a
    // wildcard, so its cell must stay blank.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, SubHireItem, PastelCode, PasRentalIncomeTrust, PasCommIncomeBuss, "_s
                      u"Disposed) VALUES ('A1', 'Tent', False, 'INV1', 'INC1', NULL, True), ('B1', 'Hired in', True, 'INV1', 'INC1', "_s
                      u"'COM1', False), ('C1', 'Unlinked', False, NULL, NULL, NULL, False), ('D1', 'Pattern', False, 'A_1', NULL, NULL, False)"_s);
    const QString package = InterfaceName();
    QStringList page = ItemLinksPage(Printed);
    EXPECT_EQ(test::pageRows(page), (QStringList{u"ITEM|"_s + package.toUpper() + u" INVENTORY"_s, u"A1 - Tent|INV1 - Tent hire"_s,
                                                 u"B1 - Hired in|INC1 - Trust income"_s, u"C1 - Unlinked|"_s, u"D1 - Pattern|"_s}));
    EXPECT_TRUE(page.join(u'\n').contains(u"Items Linked To "_s + package + u" Inventory"_s));

    // The type is set before the captions are replaced, so the new captions object is created
    // under property management.
    BusinessType() = business::PropertyManagement;
    Captions() = std::make_unique<clsCaptions>();
    const QString item = Captions()->ItemCaption();
    const QStringList rows = test::pageRows(ItemLinksPage(Printed));
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0], item.toUpper() + u"|TRUST|BUSINESS"_s);
    // Dropping the first cell leaves the trust and business columns. An item that is not sub-hired
    // has a notice in the business column, with its angle brackets escaped for HTML.
    EXPECT_EQ(rows[1].section(u'|', 1), u"INV1 - Tent hire|&lt;&lt; Not a subhire "_s + item.toLower() + u"&gt;&gt;"_s);
    EXPECT_EQ(rows[2].section(u'|', 1), u"INC1 - Trust income|COM1 - Commission"_s);
}

} // namespace
} // namespace qb
