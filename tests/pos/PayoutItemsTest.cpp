/*
 * Covers choosing charges for a pay-out and working with the lines that result. The first tests
 * check the role filters, search columns and rounding without a fixture. The others fill the Rates
 * table and use one PayoutItems object, which holds both the list of charges to pick from and the
 * lines picked so far. Charges go from the list to the lines by row index, and each change to the
 * lines is checked in the shown rows and in the pay-out total.
 */
#include "pos/PayoutItems.h"

#include "pos/PosFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::money;

TEST(PayoutItemLists, FilterAndStatementByRole)
{
    const struct {
        TillRole role;
        const char* entry;
        const char* condition;
    } cases[] = {
        {TillRole::Bar, "Bar Items", "BarItem = True"},
        {TillRole::Shop, "Shop Items", "ShopItem = True"},
        {TillRole::Supervisor, "POS Items", "PayoutItem = False"},   // every charge but the pay-out charges
        {TillRole::FrontDesk, "POS Items", "POSItem = True"},
    };
    for (const auto& c : cases) {
        // The pay-out entry comes first for each role; only the second entry differs.
        EXPECT_EQ(PayoutItems::FilterEntries(c.role), (QStringList{u"Payout Items"_s, QString::fromUtf8(c.entry)}));
        // With false the role's own condition applies; with true the list is limited to pay-out
        // charges whatever the role.
        EXPECT_TRUE(PayoutItems::ItemStatement(false, c.role)
                        .endsWith(u"WHERE Item = False AND Blocked = False AND "_s + QString::fromUtf8(c.condition) +
                                  u" ORDER BY Code"_s))
            << c.entry;
        EXPECT_TRUE(PayoutItems::ItemStatement(true, c.role).contains(u"AND PayoutItem = True ORDER BY Code"_s));
    }
}

TEST(PayoutItemLists, SearchByEntriesAndTheirColumns)
{
    const QStringList udf{u"Colour"_s, u"Size"_s, u"Make"_s, u"Model"_s, u"Year"_s};
    // Four fixed entries and the five user-defined names make 9. Hiding the barcode leaves three
    // fixed entries.
    EXPECT_EQ(PayoutItems::SearchByEntries(udf, false).size(), 9);
    EXPECT_EQ(PayoutItems::SearchByEntries(udf, true),
              (QStringList{u"Code"_s, u"Description"_s, u"Rate Incl"_s} + udf));
    const struct {
        int position;
        bool barcodeHidden;
        int column;
    } cases[] = {{0, false, 1}, {3, false, 4}, {8, false, 9}, {9, false, 0}, {3, true, 5}, {7, true, 9}, {8, true, 0}};
    // Columns are one ahead of positions, so 3 gives 4. With the barcode hidden, positions from 3
    // on skip its column as well, so 3 gives 5 and 7 gives 9. A position past the end gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(PayoutItems::SearchColumn(c.position, c.barcodeHidden), c.column) << c.position << c.barcodeHidden;
}

TEST(PayoutItemLists, RemovalCountRoundsHalvesToEven)
{
    // A half goes to the even neighbour: 2.5 becomes 2, where rounding up would give 3, while 3.5
    // becomes 4.
    EXPECT_EQ(PayoutItems::RemovalCount(money("2.5")), 2);
    EXPECT_EQ(PayoutItems::RemovalCount(money("3.5")), 4);
    EXPECT_EQ(PayoutItems::RemovalCount(money("99999")), 99999);   // beyond a 16-bit count
}

class PayoutItemsTest : public test::PosFixture {
protected:
    void SetUp() override
    {
        PosFixture::SetUp();
        // OLD and HIRE are pay-out charges too, so only their Blocked and Item flags can keep them
        // off the list. GAS is both a pay-out and a POS charge, while ICE is not a pay-out charge.
        ExecuteCompanySql(
            u"INSERT INTO Rates (Code, Description, Rate, Barcode, TaxCode, PayoutItem, POSItem, BarItem, Blocked, Item, "
            u"ServiceChargeItem, UserDefined1) VALUES "
            u"('REF', 'Refund', 115, NULL, 1, True, False, False, False, False, True, 'x'), "
            u"('GAS', 'Gas bottle', 40, '6001', 0, True, True, False, False, False, False, NULL), "
            u"('OLD', 'Blocked payout', 10, NULL, 0, True, True, False, True, False, False, NULL), "
            u"('HIRE', 'Hire item', 10, NULL, 0, True, True, False, False, True, False, NULL), "
            u"('ICE', 'Ice', 2.5, NULL, 0, False, True, True, False, False, False, NULL)"_s);
        items.LoadItemList(true, TillRole::FrontDesk);
    }

    // Tests look a charge up by code because its index depends on the loaded list and its order.
    // An index is good only until the next load or sort, and -1 means the code is not listed.
    int row(const char* code) const
    {
        for (int r = 0; r < items.Items().size(); ++r)
            if (items.Items()[r].text(PayoutItemRow::Code) == QString::fromUtf8(code))
                return r;
        return -1;
    }

    PayoutItems items;
};

TEST_F(PayoutItemsTest, ListsLeaveOutBlockedChargesAndHireItems)
{
    const auto codes = [this] {
        QStringList c;
        for (const PayoutItemRow& r : items.Items())
            c << r.text(PayoutItemRow::Code);
        return c;
    };
    EXPECT_EQ(codes(), (QStringList{u"GAS"_s, u"REF"_s}));
    const PayoutItemRow& ref = items.Items()[1];
    EXPECT_EQ(ref.text(PayoutItemRow::RateIncl), u"115.00"_s);
    // The barcode is NULL in the table and must read as empty text.
    EXPECT_EQ(ref.text(PayoutItemRow::Barcode), QString());
    EXPECT_EQ(ref.text(PayoutItemRow::TaxCode), u"1"_s);
    EXPECT_EQ(ref.text(PayoutItemRow::ServiceChargeItem), u"True"_s);
    // The supervisor's list leaves out pay-out charges and so loses GAS, while the front desk's
    // goes by POSItem and keeps it.
    items.LoadItemList(false, TillRole::Supervisor);
    EXPECT_EQ(codes(), QStringList{u"ICE"_s});
    items.LoadItemList(false, TillRole::FrontDesk);
    EXPECT_EQ(codes(), (QStringList{u"GAS"_s, u"ICE"_s}));
    // Sorted by description, then searched there; a text nothing starts with lands on the first row.
    items.SetSortColumn(PayoutItemRow::Description);
    EXPECT_EQ(codes(), (QStringList{u"GAS"_s, u"ICE"_s}));
    // The search ignores the surrounding spaces and the case, so " ic " finds Ice in row 1. A
    // blank search gives -1, which is distinct from the row 0 given when nothing matches.
    EXPECT_EQ(items.SearchItems(u" ic "_s, PayoutItemRow::Description), 1);
    EXPECT_EQ(items.SearchItems(u"zz"_s, PayoutItemRow::Description), 0);
    EXPECT_EQ(items.SearchItems(u"  "_s, PayoutItemRow::Description), -1);
}

TEST_F(PayoutItemsTest, MovingInAddsToALineAndDropsItsOvertypedAmount)
{
    items.AddSelectedItems({row("REF"), row("GAS")}, money("2.5"), u"MAIN"_s);
    ASSERT_EQ(items.LineCount(), 2);
    // REF was picked first but is shown after GAS. Its price is 2.5 x 115 = 287.50, and with 2.5 x
    // 40 = 100 for GAS the total is 387.50.
    const PayoutLineRow& ref = items.Shown()[1];
    EXPECT_EQ(ref.Qty, u"X 2.5"_s);
    EXPECT_EQ(ref.Code, u"REF"_s);
    EXPECT_EQ(ref.Description, u"Refund"_s);
    EXPECT_EQ(ref.PriceIncl, u"287.50"_s);
    EXPECT_EQ(ref.TaxCode, u"1"_s);
    EXPECT_EQ(ref.ServiceCharge, u"0"_s);   // pay-out lines carry no service charge
    EXPECT_EQ(ref.MultiStore, u"MAIN"_s);
    EXPECT_EQ(items.PayoutAmountText(), u"387.50"_s);

    // The typed 200 replaces 287.50, so the total is 200 + 100 = 300.
    items.ApplyOverTypedAmount(1, u"200.00"_s);
    EXPECT_EQ(items.PayoutAmountText(), u"300.00"_s);
    // Adding to the line works its price out again from the rate, 3.5 x 115 = 402.50, and the
    // typed 200 is gone. The line also keeps its first store, MAIN, although SIDE is passed.
    items.AddSelectedItems({row("REF")}, money("1"), u"SIDE"_s);
    ASSERT_EQ(items.LineCount(), 2);
    EXPECT_EQ(items.Shown()[1].Qty, u"X 3.5"_s);
    EXPECT_EQ(items.Shown()[1].PriceIncl, u"402.50"_s);
    EXPECT_EQ(items.Shown()[1].MultiStore, u"MAIN"_s);
    EXPECT_EQ(items.PayoutAmountText(), u"502.50"_s);

    // An empty quantity answer makes a line of 0.
    items.NewPayout();
    items.AddSelectedItems({row("GAS")}, Currency(), u"MAIN"_s);
    EXPECT_EQ(items.Shown()[0].Qty, u"X 0"_s);
    EXPECT_EQ(items.Shown()[0].PriceIncl, u"0.00"_s);
}

TEST_F(PayoutItemsTest, RemovingByCount)
{
    const struct {
        const char* name;
        std::int32_t count;
        QStringList left;
        const char* amount;
    } cases[] = {
        {"lower, and the empty line goes", 1, {u"X 2"_s}, "230.00"},
        {"equal removes", 3, {}, "0.00"},
        {"larger removes", 50000, {}, "0.00"},
        {"zero removes only empty lines", 0, {u"X 3"_s}, "345.00"},
    };
    for (const auto& c : cases) {
        items.NewPayout();
        items.AddSelectedItems({row("REF")}, money("3"), u"MAIN"_s);
        items.AddSelectedItems({row("GAS")}, Currency(), u"MAIN"_s);
        // Both indexes refer to the rows as shown before the call, so removing one line must not
        // shift the other.
        items.RemoveSelectedLines({0, 1}, c.count);
        QStringList left;
        for (const PayoutLineRow& r : items.Shown())
            left << r.Qty;
        EXPECT_EQ(left, c.left) << c.name;
        // The shown rows and the lines behind them have to agree after a removal.
        EXPECT_EQ(items.Lines().Count(), left.size()) << c.name;
        EXPECT_EQ(items.PayoutAmountText(), QString::fromUtf8(c.amount)) << c.name;
    }
}

TEST_F(PayoutItemsTest, OvertypeConfirmedOrLeftWithTheMouse)
{
    items.AddSelectedItems({row("REF")}, money("1"), u"MAIN"_s);
    items.SetPriceCell(0, u"100.00"_s);   // left without Enter: only the cell changes
    EXPECT_EQ(items.PayoutAmountText(), u"115.00"_s);
    // The cell total already follows the typed 100 while the pay-out amount stays at 115, so the
    // two can differ until the amount is applied.
    EXPECT_EQ(items.TotalOfPriceInclCells(), money("100"));
    // Applying the amount brings both totals together again, and a negative amount is accepted.
    items.ApplyOverTypedAmount(0, u"-20.00"_s);
    EXPECT_EQ(items.PayoutAmountText(), u"-20.00"_s);
    EXPECT_EQ(items.TotalOfPriceInclCells(), money("-20"));
}

} // namespace
} // namespace qb
