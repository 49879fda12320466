/*
 * Checks the item list, the item price list, the tariff list and the charge list by building each
 * page from inserted rows and comparing its text rows. The item and price lists share one choices
 * structure and must select and order the same items. What is printed further depends on global
 * settings such as the user's branch, the accounting package flags, the business type, the
 * captions and the tax table. Tests set these before building a page, and teardown puts the flags
 * and the business type back.
 */
#include "reports/ChargeListReport.h"
#include "reports/ItemLists.h"
#include "reports/ItemTariffList.h"

#include "bookings/BookingFixture.h"
#include "core/AccountingWorkstation.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/modGeneral/BranchTable.h"
#include "reports/PageRows.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const DateTime Printed = DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0));

// Of the seven items, A1, B1, C1 and F1 can be listed. D1 is disposed, E1 is a link item and ZGR01
// has a contract code, so they never appear in the expected rows. F1 has no category and a branch
// number without a row, and must be listed all the same.
class ItemListsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Benoni has no country, so its name prints alone, without the comma seen in "Durban,
        // RSA".
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (255, 'Durban', 'RSA'), (65280, 'Benoni', NULL)"_s);
        ExecuteCompanySql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (3, 'Tents'), (7, 'Chairs'), (9, 'Tables')"_s);
        // code, branch, category, disposed, link item
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Category, Registration, Branch, ItemCategoryCode, Disposed, "_s
                          u"IsLinkCode, Price1, PricePerQty, PastelCode, PastelCostCode, UserDefined1, UserDefined2) VALUES "_s
                          u"('A1', ' Tent ', 'T1', 'R1', 255, 3, False, False, 12.5, NULL, 'INV1', 'CC%', 'one', 'two'), "_s
                          u"('B1', 'Chair', 'T2', 'R2', 65280, 7, False, False, 3, 1, 'INV2', 'CC1', NULL, NULL), "_s
                          u"('C1', 'Table', 'T3', 'R3', 255, 9, False, False, 4, 2, NULL, NULL, NULL, NULL), "_s
                          u"('D1', 'Gone', 'T1', 'R4', 255, 3, True, False, 4, 2, NULL, NULL, NULL, NULL), "_s
                          u"('E1', 'Link', 'T1', 'R5', 255, 3, False, True, 4, 2, NULL, NULL, NULL, NULL), "_s
                          u"('ZGR01', 'Contract', 'T1', 'R6', 255, 3, False, False, 4, 2, NULL, NULL, NULL, NULL), "_s
                          u"('F1', 'Lost', 'T1', 'R7', 777, NULL, False, False, 4, 2, NULL, NULL, NULL, NULL)"_s);
    }
    void TearDown() override
    {
        UsePastelInterface() = false;
        XeroInterface() = false;
        BusinessType() = 2;
    }
    static ItemListChoices choices(bool selected = false, QStringList codes = {}, int sort = 0)
    {
        ItemListChoices c;
        c.selected = selected;
        c.categoryCodes = std::move(codes);
        c.sortOrder = sort;
        c.printed = Printed;
        return c;
    }
    // Returns the first cell of each item row. Item rows have five cells in the item list and six
    // in the price list, hence at least four bars. Extra rows such as "COLOUR|one" have a single
    // bar and are passed over, as is the heading.
    static QStringList codes(const QStringList& page)
    {
        QStringList out;
        for (const QString& row : test::pageRows(page).mid(1))
            if (row.count(u'|') >= 4)
                out << row.section(u'|', 0, 0);
        return out;
    }
};

TEST_F(ItemListsTest, SelectionByBranchCategoryAndOrder)
{
    struct Case {
        std::int32_t userBranch;
        bool selected;
        QStringList ticked;
        int sort;
        QStringList expected;
    };
    // Branch and category filters combine: for branch 255 with only category 7 ticked nothing is
    // left, as the chair is in Benoni. Selecting with no category ticked acts as no category
    // filter. Sort order 0 goes by code, and 1 by city and then code.
    const Case cases[] = {
        {AllBranchesId, false, {}, 0, {u"A1"_s, u"B1"_s, u"C1"_s, u"F1"_s}},
        {AllBranchesId, false, {}, 1, {u"F1"_s, u"B1"_s, u"A1"_s, u"C1"_s}},   // no city first, then Benoni, Durban
        {255, false, {}, 0, {u"A1"_s, u"C1"_s}},
        {AllBranchesId, true, {u"3"_s, u"7"_s}, 0, {u"A1"_s, u"B1"_s}},
        {AllBranchesId, true, {}, 0, {u"A1"_s, u"B1"_s, u"C1"_s, u"F1"_s}},
        {255, true, {u"7"_s}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.join(u' ').toStdString());
        CurrentUser()->setBranchID(c.userBranch);
        // Both lists are held to one expectation, so a change to the selection of one has to be
        // made to the other.
        EXPECT_EQ(codes(ItemListPage(choices(c.selected, c.ticked, c.sort))), c.expected);
        EXPECT_EQ(codes(ItemPriceListPage(choices(c.selected, c.ticked, c.sort))), c.expected);
    }
}

TEST_F(ItemListsTest, ItemListRowsUserFieldsAndPackageCodes)
{
    CurrentUser()->setBranchID(AllBranchesId);
    // The setter counts from 0 and the printed labels from 1. The first field gets its own caption
    // in capitals; an empty caption falls back to "USER DEFINED FIELD 2", as do the fields left
    // unset.
    Parameters()->setItemUDFDesc(0, u"Colour"_s);
    Parameters()->setItemUDFDesc(1, QString());
    ItemListChoices c = choices(true, {u"3"_s, u"7"_s});
    c.showUserFields = true;
    QStringList rows = test::pageRows(ItemListPage(c));
    EXPECT_EQ(rows[0], u"CODE|DESCRIPTION|ITEM TARIFF|SERIAL NUMBER|BRANCH"_s);
    EXPECT_EQ(rows.mid(1, 7), (QStringList{u"A1|Tent|T1|R1|Durban, RSA"_s, u"COLOUR|one"_s, u"USER DEFINED FIELD 2|two"_s,
                                           u"USER DEFINED FIELD 3|"_s, u"USER DEFINED FIELD 4|"_s, u"USER DEFINED FIELD 5|"_s, u""_s}));
    // Each item takes seven rows here: the item, five user fields and a blank one. After the
    // heading at 0, A1 fills rows 1 to 7 and B1 starts at 8.
    EXPECT_EQ(rows[8], u"B1|Chair|T2|R2|Benoni"_s);
    EXPECT_FALSE(rows.join(u'\n').contains(u"INVENTORY CODE"_s));

    // With a package the inventory code follows each item, and the cost code where the package has it.
    // "CC%" is a code, not a pattern: it must not find "CC1".
    ExecuteCompanySql(u"INSERT INTO CostCodes (Code, Description) VALUES ('CC1', 'Hire')"_s);
    // With user fields off and the package on, A1 takes three rows and B1 four, because only B1's
    // cost code has a match in CostCodes.
    UsePastelInterface() = true;
    c.showUserFields = false;
    rows = test::pageRows(ItemListPage(c));
    const QString package = InterfaceName().toUpper();
    EXPECT_EQ(rows.mid(1), (QStringList{u"A1|Tent|T1|R1|Durban, RSA"_s, package + u" INVENTORY CODE|INV1"_s, u""_s,
                                        u"B1|Chair|T2|R2|Benoni"_s, package + u" INVENTORY CODE|INV2"_s, u"PASTEL COST CODE|CC1  -  Hire"_s,
                                        u""_s}));
    // The Xero flag alone removes the cost code row, although the Pastel flag is still set.
    XeroInterface() = true;
    EXPECT_FALSE(test::pageRows(ItemListPage(c)).join(u'\n').contains(u"COST CODE"_s));
}

// A missing price prints as 0.00, as for A1's hourly rate, and the blanks around "Tent" are
// trimmed. F1 keeps its row with empty category and branch cells.
TEST_F(ItemListsTest, PriceListRows)
{
    CurrentUser()->setBranchID(AllBranchesId);
    const QStringList rows = test::pageRows(ItemPriceListPage(choices()));
    EXPECT_EQ(rows, (QStringList{u"CODE|DESCRIPTION|CATEGORY|PER DAY|PER HOUR|BRANCH"_s, u"A1|Tent|Tents|12.50|0.00|Durban, RSA"_s,
                                 u"B1|Chair|Chairs|3.00|1.00|Benoni"_s, u"C1|Table|Tables|4.00|2.00|Durban, RSA"_s,
                                 u"F1|Lost||4.00|2.00|"_s}));
}

TEST_F(ItemListsTest, TariffsByBusinessType)
{
    // The prices of a tariff all differ, so a column filled from the wrong field shows up. VAN
    // goes in first but must print after BAKKIE; its missing FreeKM prints as 0, and BAKKIE's
    // missing notes as an empty cell.
    ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Description, DetailedNotes, BuyingPrice1, BuyingPrice2, "_s
                      u"SupplierRentalPrice, RentalPrice, InsurancePrice, ContractPrice, FreeKM) VALUES "_s
                      u"('VAN', 'Vans', 'n', 1234.5, 10, 20, 30, 40, 50, NULL), ('BAKKIE', 'Bakkies', NULL, 1, 2, 3, 4, 5, 6, 100)"_s);
    struct Case {
        std::int32_t type;
        QStringList rows;
    };
    // The business type decides which prices are shown. VAN's 1234.5 and 10 appear for equipment
    // hire, 30, 40 and 50 for vehicle hire, and 1234.5 with 20 for property management. Contract
    // management shows no prices, and plant hire no rows at all, not even headings.
    const Case cases[] = {
        {business::EquipmentHire,
         {u"CODE|DESCRIPTION|DETAILED NOTES|RATE PER ITEM|RATE PER HOUR"_s, u"BAKKIE|Bakkies||1.00|2.00"_s, u"VAN|Vans|n|1234.50|10.00"_s}},
        {business::VehicleHire,
         {u"CODE|DESCRIPTION|DETAILED NOTES|RENTAL CHARGEPER DAY|INSURANCE CHARGEPER DAY|CONTRACT FEE|FREE KM"_s,
          u"BAKKIE|Bakkies||4.00|5.00|6.00|100"_s, u"VAN|Vans|n|30.00|40.00|50.00|0"_s}},
        {business::PropertyManagement,
         {u"CODE|DESCRIPTION|DETAILED NOTES|CUSTOMER RENTAL AMOUNT|SUPPLIER RENTAL AMOUNT"_s, u"BAKKIE|Bakkies||1.00|3.00"_s,
          u"VAN|Vans|n|1234.50|20.00"_s}},
        {business::ContractManagement, {u"CODE|DESCRIPTION|DETAILED NOTES"_s, u"BAKKIE|Bakkies|"_s, u"VAN|Vans|n"_s}},
        {business::PlantHire, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        BusinessType() = c.type;
        // Each pass starts with fresh captions made after the type is set. The odometer unit has
        // to be given again on the new object, as the FREE KM heading uses it.
        Captions() = std::make_unique<clsCaptions>();
        if (c.type == business::VehicleHire)
            Captions()->setOdometerUnit(u"KM"_s);
        const QStringList page = ItemTariffListPage(Printed);
        EXPECT_EQ(test::pageRows(page), c.rows);
        // The title is required even for plant hire, where the page has no rows.
        EXPECT_TRUE(page.join(u'\n').contains(u"<h1 align = 'center'>List "_s + Captions()->CategoryCaptionPlural() + u"</h1>"_s));
    }
}

TEST_F(ItemListsTest, ChargeFiguresAndSelection)
{
    TaxTypes()[4].TaxPercentage = u"14"_s;
    // Rate includes tax and the other figures are worked back from it. DEL at 14% gives 114 / 1.14
    // = 100.00 excluding, 14.00 tax and 100 - 60 = 40.00 profit. FUEL at 15% gives 100 / 1.15 =
    // 86.96. The markup of 90 is printed as stored; a cost of 60 and a price of 100 would make
    // 66.67. ITM is marked as an item and stays out.
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, PastelCode, CostPrice, Markup, Rate, TaxCode, Item, UserDefined1) VALUES "_s
                      u"('DEL', 'Delivery', 'EXT1', 60, 90, 114, 4, False, 'u1'), ('FUEL', 'Fuel', NULL, 0, 0, 100, 1, False, NULL), "_s
                      u"('NOTAX', 'None', NULL, 0, 0, 50, 0, False, NULL), ('ITM', 'Item row', NULL, 0, 0, 9, 0, True, NULL)"_s);
    ChargeListChoices c;
    c.printed = Printed;
    QStringList rows = test::pageRows(ChargeListPage(c));
    EXPECT_EQ(rows, (QStringList{u"CODE|DESCRIPTION|EXTERNAL|COST|MARKUP %|SEL excl|TAX|SEL incl|GP excl|TAX %"_s,
                                 u"DEL|Delivery|EXT1|60.00|90.00|100.00|14.00|114.00|40.00|14.00"_s,
                                 u"FUEL|Fuel||0.00|0.00|86.96|13.04|100.00|86.96|15.00"_s,
                                 u"NOTAX|None||0.00|0.00|50.00|0.00|50.00|50.00|0.00"_s}));
    // Unlike the item lists, no ticked code here means no charges, so only the heading is left.
    c.all = false;
    EXPECT_EQ(test::pageRows(ChargeListPage(c)).size(), 1);
    c.tickedCodes = {u"FUEL"_s};
    c.showUserFields = true;
    Parameters()->setRatesUDFDesc(0, u"Zone"_s);
    Parameters()->setRatesUDFDesc(1, QString());
    rows = test::pageRows(ChargeListPage(c));
    ASSERT_EQ(rows.size(), 7);
    EXPECT_TRUE(rows[1].startsWith(u"FUEL|"_s));
    // FUEL has no value for the field captioned Zone, so only the caption prints. The field with
    // an empty caption prints an empty label here, with no numbered fallback as in the item list.
    EXPECT_EQ(rows[2], u"ZONE|"_s);
    EXPECT_EQ(rows[3], u"|"_s);
}

} // namespace
} // namespace qb
