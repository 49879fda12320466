/*
 * Covers how the till's list of charges is queried, loaded, searched and scanned. The role and
 * options shape the SQL statement, its rows become texts in ChargeRow, and lookups then return row
 * numbers that count from 1. Search and barcode tests fill the list directly through setRows,
 * while the loading test goes through a database. Sorting changes the row numbers, so a number
 * found under one search kind holds for that order.
 */
#include "pos/ChargeList.h"

#include "core/modGeneral/BranchTable.h"
#include "pos/PosFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Fills the columns that the search and scan tests depend on, plus plain values for tax code and
// serial number. The barcode stays empty unless given, as most rows here are found by code or
// description.
ChargeRow charge(const QString& code, const QString& description, const QString& rate, const QString& barcode = {})
{
    ChargeRow row;
    row.text(ChargeRow::Code) = code;
    row.text(ChargeRow::Description) = description;
    row.text(ChargeRow::RateIncl) = rate;
    row.text(ChargeRow::Barcode) = barcode;
    row.text(ChargeRow::TaxCode) = u"0"_s;
    row.text(ChargeRow::ForceSerialNumber) = u"False"_s;
    return row;
}

TEST(ChargeListStatement, ByRoleAndOption)
{
    // The part before WHERE is taken from the statement itself, so the cases need to spell out
    // just the condition and order. The check after the loop pins the end of this part separately.
    const QString head = ChargeList::ChargeStatement(TillRole::Supervisor, false, false, 0, 0).section(u" WHERE "_s, 0, 0);
    // A supervisor sees charges without a till flag, while the other roles add their own. Category
    // 12 and branch 3 are passed in every case but show up in the SQL only where their option is
    // on.
    const struct {
        TillRole role;
        bool category, branch;
        const char* condition;
    } cases[] = {
        {TillRole::Supervisor, false, false, " WHERE Blocked = False AND Item = False ORDER BY Code"},
        {TillRole::Bar, false, false, " WHERE BarItem = true AND Blocked = False AND Item = False ORDER BY Code"},
        {TillRole::Shop, false, true, " WHERE Branch = 3 AND ShopItem = true AND Blocked = False AND Item = False ORDER BY Code"},
        // The category option wins over the branch option.
        {TillRole::FrontDesk, true, true,
         " WHERE InventoryCategoryCode = 12 AND POSItem = true AND Blocked = False AND Item = False ORDER BY Code"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChargeList::ChargeStatement(c.role, c.category, c.branch, 12, 3), head + QString::fromUtf8(c.condition))
            << c.condition;
    EXPECT_TRUE(head.endsWith(u"ServiceChargeItem, ForceSerialNumber FROM Rates"_s));
}

TEST(ChargeListStatement, UnknownBranchGivesCategoryZero)
{
    // The branch table is shared state. It is filled for this test and cleared at the end, so that
    // later tests do not find branch 3 in it.
    BranchTable() = {AllBranchesEntry(), BranchEntry{.Id = 3, .City = u"Durban"_s, .InventoryCategoryCode = 8}};
    EXPECT_EQ(ChargeList::BranchInventoryCategory(3), 8);
    EXPECT_EQ(ChargeList::BranchInventoryCategory(99), 0);
    BranchTable().clear();
}

TEST(ChargeListSearch, ClosestMatchByDescription)
{
    ChargeList list;
    // Loaded in code order; the description kind sorts by description.
    list.setRows({charge(u"C3"_s, u"Bolt"_s, u"1.00"_s), charge(u"C1"_s, u"Battery"_s, u"1.00"_s),
                  charge(u"C2"_s, u"Bag"_s, u"1.00"_s)});
    list.SetSearchKind(1);
    // After the sort the order is Bag, Battery, Bolt. Case is ignored, so BAT finds Battery.
    // Neither bx nor Z begins a description, and both land on Bag, the first row.
    const struct {
        const char* text;
        const char* found;
    } cases[] = {{"BAT", "Battery"}, {"bx", "Bag"}, {"Z", "Bag"}, {"bo", "Bolt"}};
    for (const auto& c : cases)
        EXPECT_EQ(list.row(list.FindClosestCharge(QString::fromUtf8(c.text))).text(ChargeRow::Description),
                  QString::fromUtf8(c.found))
            << c.text;
    // An empty text finds no row, and 0 says so because real rows start at 1.
    EXPECT_EQ(list.FindClosestCharge(QString()), 0);
    // Back to code: the query's order again.
    list.SetSearchKind(0);
    // C3 is first although C1 is the lower code: kind 0 brings back the order in which the rows
    // were set and does not sort by code.
    EXPECT_EQ(list.row(1).text(ChargeRow::Code), u"C3"_s);
}

TEST(ChargeListSearch, PriceBarcodes)
{
    ChargeList list;
    list.setRows({charge(u"123456"_s, u"Sweets"_s, u"5.00"_s), charge(u"FREE01"_s, u"Sample"_s, u"0.00"_s),
                  charge(u"A"_s, u"First"_s, u"2.00"_s, u"777"_s), charge(u"B"_s, u"Second"_s, u"3.00"_s, u"777"_s)});
    // A price barcode starts with the six-character code and carries an amount behind it. The
    // quantity is that amount over the listed price, here 1.25 / 5.00 = 0.25. If the code is too
    // short to hold an amount, the charge is still found but with quantity 0. An ordinary barcode
    // gives quantity 1.
    const struct {
        const char* scanned;
        int row;            // 0: nothing found
        const char* quantity;
    } cases[] = {
        {"1234560012500", 1, "0.25"},  // 1.25 over 5.00
        {"1234560", 1, "0"},           // 7 characters: no amount
        {"12345600125", 1, "0"},       // 11 characters: still none
        {"777", 4, "1"},               // two charges with one barcode: the later
        {"123456", 0, ""},             // six characters and no barcode
        {"FREE010012500", 0, ""},      // listed at 0.00: no quantity, nothing added
    };
    for (const auto& c : cases) {
        const auto scan = list.FindScannedCharge(QString::fromUtf8(c.scanned));
        if (c.row == 0) {
            EXPECT_FALSE(scan) << c.scanned;
            // Skips the checks below, which would read a result that is not there.
            continue;
        }
        ASSERT_TRUE(scan) << c.scanned;
        EXPECT_EQ(scan->row, c.row) << c.scanned;
        EXPECT_EQ(scan->quantity, test::money(c.quantity)) << c.scanned;
    }
    // Letters where the amount should be give zero, not an error.
    EXPECT_EQ(ChargeList::GetPriceBarcodeAmount(u"123456ab12500"_s), Currency());
}

// Adds nothing to PosFixture; the name just groups the loading test with the others.
class ChargeListLoad : public test::PosFixture {};

TEST_F(ChargeListLoad, RowsFromRatesWithNulls)
{
    // BLK, HIRE and BAR each fail a different condition of the shop query: blocked, an item, and
    // no shop flag. DEL has blanks around its barcode and PastelCode, which loading must trim.
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, Barcode, AllowTax, TaxCode, ShopItem, Blocked, Item, "
                      u"PastelCode, ServiceChargeItem, ForceSerialNumber, UserDefined1) VALUES "
                      u"('DEL', 'Delivery', 115, ' 6001 ', True, 1, True, False, False, ' P-DEL ', True, False, 'red'), "
                      u"('BLK', 'Blocked', 10, NULL, False, 0, True, True, False, NULL, False, False, NULL), "
                      u"('HIRE', 'Hire item', 10, NULL, False, 0, True, False, True, NULL, False, False, NULL), "
                      u"('BAR', 'Bar only', 10, NULL, False, 0, False, False, False, NULL, False, False, NULL)"_s);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, ShopItem, Blocked, Item) VALUES ('NUL', True, False, False)"_s);
    // The NULLs are set in a separate step, so defaults that the columns may have on insert cannot
    // hide them.
    ExecuteCompanySql(u"UPDATE Rates SET Description = NULL, AllowTax = NULL, Rate = NULL, TaxCode = NULL, "
                      u"ServiceChargeItem = NULL, ForceSerialNumber = NULL WHERE Code = 'NUL'"_s);
    ChargeList list;
    list.LoadCharges(TillRole::Shop);
    // Stops the test here if the count is wrong, since the rows are read by number below. The
    // query orders by code, so DEL is row 1 and NUL is row 2.
    ASSERT_EQ(list.count(), 2);
    const ChargeRow& del = list.row(1);
    EXPECT_EQ(del.text(ChargeRow::Code), u"DEL"_s);
    EXPECT_EQ(del.text(ChargeRow::RateIncl), u"115.00"_s);
    EXPECT_EQ(del.text(ChargeRow::Barcode), u"6001"_s);
    EXPECT_EQ(del.text(ChargeRow::UserDefined1), u"red"_s);
    EXPECT_EQ(del.text(ChargeRow::AllowTax), u"True"_s);
    EXPECT_EQ(del.text(ChargeRow::PastelCode), u"P-DEL"_s);
    EXPECT_EQ(del.text(ChargeRow::TaxCode), u"1"_s);
    EXPECT_EQ(del.text(ChargeRow::ServiceChargeItem), u"True"_s);
    // The price without tax is 100 for 115 with it, which fits a rate of 15 percent. It is
    // compared as money so that the number of decimals in the text does not matter.
    EXPECT_EQ(*Currency::parse(del.text(ChargeRow::Excl)), test::money("100"));
    // Each NULL becomes a usable text: empty for the description, 0.00 for the rate, 0 for the tax
    // code and False for the flags.
    const ChargeRow& nul = list.row(2);
    EXPECT_EQ(nul.text(ChargeRow::Description), QString());
    EXPECT_EQ(nul.text(ChargeRow::AllowTax), u"False"_s);
    EXPECT_EQ(nul.text(ChargeRow::RateIncl), u"0.00"_s);
    EXPECT_EQ(nul.text(ChargeRow::TaxCode), u"0"_s);
    EXPECT_EQ(nul.text(ChargeRow::ServiceChargeItem), u"False"_s);
    EXPECT_EQ(nul.text(ChargeRow::ForceSerialNumber), u"False"_s);
}

} // namespace
} // namespace qb
