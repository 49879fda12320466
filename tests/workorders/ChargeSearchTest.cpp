// The charges a job card offers: which are listed at what price, the prefix search of the code
// and description modes, and the barcode search with price barcodes.

#include "workorders/ChargeSearch.h"

#include "WorkOrderFixture.h"

#include "core/clsPastelTax.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The parse result is dereferenced without a check, so the text must be a literal that parses as
// an amount.
Currency money(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

// Builds a charge by hand, so the search tests need no database. Fields not passed, such as the
// tax code, keep their defaults, and a charge without a barcode can be reached in barcode mode
// only through its code.
JobCardCharge offered(const QString& code, const QString& description, const QString& price, const QString& barcode = {})
{
    JobCardCharge c;
    c.code = code;
    c.description = description;
    c.price = price;
    c.barcode = barcode;
    return c;
}

// The charges go in before the mode is set, because the tests expect the rows in that mode's order
// straight afterwards.
ChargeSearch searchOver(const QList<JobCardCharge>& charges, ChargeSearchMode mode)
{
    ChargeSearch search;
    search.charges() = charges;
    search.SetSearchMode(mode);
    return search;
}

// Fixture for tests that load charges from the Rates table. The tax object and the tax types are
// global to the process, so they are put back after each test; otherwise a rate loaded here would
// change prices in later tests.
class ChargeSearchLoad : public test::WorkOrderDatabase {
protected:
    void SetUp() override
    {
        WorkOrderDatabase::SetUp();
        // Starting with no tax object lets the test see that loading the charges creates one.
        PastelTax().reset();
        m_saved = TaxTypes();
        // The 15 percent of tax code 1 is what turns 115.00 into 100.00 for an internal work
        // order.
        ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (1, 'VAT', 15, 1)"_s);
    }
    void TearDown() override
    {
        PastelTax().reset();
        TaxTypes() = m_saved;
        WorkOrderDatabase::TearDown();
    }
    // Columns and values are pasted into the statement as they are: both lists must agree in
    // number and order, and text values bring their own quotes. The description is always the code
    // followed by " work".
    static void rate(const QString& code, const QString& columns, const QString& values)
    {
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, "_s + columns + u") VALUES ('"_s + code + u"', '"_s +
                          code + u" work', "_s + values + u")"_s);
    }
    std::array<TaxType, TaxTypeCount> m_saved;
};

// Six rates go in and three come out. BLK drops out as blocked, HIRE because Item is true and
// PLAIN because MaintenanceItem is false; AWAY, FREE and SVC stay, in code order.
TEST_F(ChargeSearchLoad, ListsOnlyUnblockedMaintenanceChargesAtTheirPrice)
{
    const QString kind = u"MaintenanceItem, Blocked, Item, Rate, TaxCode, AllowTax"_s;
    // Barcode and Pastel code are stored with blanks around them, and the list must hand them out
    // trimmed, since a scanned barcode has none.
    rate(u"SVC"_s, kind + u", Barcode, PastelCode, ServiceChargeItem"_s,
         u"True, False, False, 115, 1, True, ' 6001 ', ' INV1 ', True"_s);
    rate(u"BLK"_s, kind, u"True, True, False, 10, 1, True"_s);
    rate(u"HIRE"_s, kind, u"True, False, True, 10, 1, True"_s);
    rate(u"PLAIN"_s, kind, u"False, False, False, 10, 1, True"_s);
    rate(u"AWAY"_s, kind + u", Branch"_s, u"True, False, False, 20, 0, False, 7"_s);
    // Leaves out the price and tax columns to show what the list makes of them: a price of 0.00
    // and the texts "0" and "False" instead of empty cells.
    rate(u"FREE"_s, u"MaintenanceItem, Blocked, Item"_s, u"True, False, False"_s);

    ChargeSearch search;
    search.LoadMaintenanceCharges(false);
    ASSERT_EQ(search.count(), 3);
    EXPECT_EQ(search.ChargeCellText(1, 0), u"AWAY"_s);  // another branch is offered too
    EXPECT_EQ(search.ChargeCellText(1, 1), u"FREE"_s);
    EXPECT_EQ(search.ChargeCellText(3, 1), u"0.00"_s);
    EXPECT_EQ(search.ChargeCellText(7, 1), u"0"_s);
    EXPECT_EQ(search.ChargeCellText(8, 1), u"False"_s);
    EXPECT_EQ(search.ChargeCellText(4, 1), QString());
    const JobCardCharge& svc = search.charges()[2];
    EXPECT_EQ(svc.code, u"SVC"_s);
    EXPECT_EQ(svc.description, u"SVC work"_s);
    EXPECT_EQ(svc.price, u"115.00"_s);
    EXPECT_EQ(svc.barcode, u"6001"_s);
    EXPECT_EQ(svc.pastelCode, u"INV1"_s);
    EXPECT_EQ(svc.taxCode, u"1"_s);
    EXPECT_EQ(svc.allowTax, u"True"_s);
    EXPECT_EQ(svc.serviceChargeItem, u"True"_s);
    // Loading selects nothing; -1 stands for no current row.
    EXPECT_EQ(search.currentRow(), -1);
    ASSERT_TRUE(PastelTax());

    // Internal work orders see prices without the tax of the tax code, carried or not.
    ExecuteCompanySql(u"UPDATE Rates SET AllowTax = False WHERE Code = 'SVC'"_s);
    // SVC: 115 / 1.15 = 100.00, even though AllowTax was just switched off. AWAY has tax code 0,
    // so there is nothing to take out and it stays at 20.00.
    search.LoadMaintenanceCharges(true);
    EXPECT_EQ(search.charges()[2].price, u"100.00"_s);
    EXPECT_EQ(search.charges()[0].price, u"20.00"_s);
    EXPECT_EQ(ChargeSearch::PriceCaption(true), u"Price Exclusive"_s);
    EXPECT_EQ(ChargeSearch::PriceCaption(false), u"Price Inclusive"_s);
}

// The search takes the longest leading part of the text that some row starts with, ignoring case
// and surrounding blanks. It only moves the current row and never puts a charge on the job card.
TEST(ChargeSearch, PrefixSearchFindsTheLongestLeadingMatch)
{
    const QList<JobCardCharge> charges{offered(u"BRAKE"_s, u"Brake pads"_s, u"10.00"_s),
                                       offered(u"ABX"_s, u"tyre"_s, u"10.00"_s),
                                       offered(u"ABC"_s, u"Oil change"_s, u"10.00"_s),
                                       offered(u"AB"_s, u"abrasive"_s, u"10.00"_s)};
    ChargeSearch byCode = searchOver(charges, ChargeSearchMode::Code);
    ASSERT_EQ(byCode.ChargeCellText(1, 0), u"AB"_s);  // sorted by code
    struct Case {
        const char* text;
        const char* code;
    };
    // "abz" has no match as a whole, so its leading "ab" decides and finds AB rather than ABC or
    // ABX. "zz" matches nothing at any length and lands on the first row, AB. The last case leaves
    // the row on BRAKE, which the blank search below relies on.
    for (const Case& c : {Case{"ab", "AB"}, Case{"abc", "ABC"}, Case{" abx ", "ABX"}, Case{"abz", "AB"},
                          Case{"zz", "AB"}, Case{"br", "BRAKE"}}) {
        const auto found = byCode.Search(QString::fromLatin1(c.text));
        ASSERT_TRUE(found) << c.text;
        EXPECT_FALSE(found->offer);
        EXPECT_FALSE(found->clearText);
        EXPECT_EQ(byCode.ChargeCellText(1, byCode.currentRow()), QString::fromLatin1(c.code)) << c.text;
    }
    EXPECT_FALSE(byCode.Search(u"  "_s));
    EXPECT_EQ(byCode.ChargeCellText(1, byCode.currentRow()), u"BRAKE"_s);  // left as it was

    ChargeSearch byDescription = searchOver(charges, ChargeSearchMode::Description);
    // Sorting ignores case: by plain character codes "Brake pads" would come before "abrasive".
    EXPECT_EQ(byDescription.ChargeCellText(2, 0), u"abrasive"_s);
    EXPECT_EQ(byDescription.ChargeCellText(2, 3), u"tyre"_s);
    ASSERT_TRUE(byDescription.Search(u"OIL"_s));
    EXPECT_EQ(byDescription.ChargeCellText(1, byDescription.currentRow()), u"ABC"_s);
    // In description order ABC is the third row (abrasive, Brake pads, Oil change, tyre), in code
    // order the second. The row number must change with the sort for the same charge to stay
    // current.
    byDescription.SetSearchMode(ChargeSearchMode::Code);
    EXPECT_EQ(byDescription.ChargeCellText(1, byDescription.currentRow()), u"ABC"_s);  // the current row follows the sort
    // Sorting again must neither lose nor double the selection.
    EXPECT_EQ(std::count_if(byDescription.charges().begin(), byDescription.charges().end(),
                            [](const JobCardCharge& c) { return c.selected; }),
              1);
}

// A search selects only the charge it finds.
TEST(ChargeSearch, SearchClearsTheOtherSelections)
{
    ChargeSearch search = searchOver({offered(u"A"_s, u"a"_s, u"1.00"_s), offered(u"B"_s, u"b"_s, u"1.00"_s)},
                                     ChargeSearchMode::Code);
    // Set directly and not through a search, so the current row knows nothing of it. Search must
    // therefore clear the whole list and not just the row it was on.
    search.charges()[0].selected = true;
    ASSERT_TRUE(search.Search(u"b"_s));
    EXPECT_FALSE(search.charges()[0].selected);
    EXPECT_TRUE(search.charges()[1].selected);
    search.ClearChargeSelection();
    EXPECT_FALSE(search.ListHasSelection());
    EXPECT_EQ(search.currentRow(), -1);
}

// A price barcode is a six-character code, five digits of amount in cents and at least one more
// character: OIL001 01250 9 reads as code OIL001 and 12.50.
TEST(ChargeSearch, PriceBarcodeParts)
{
    EXPECT_EQ(ChargeSearch::PriceBarcodeCode(u"OIL001012509"_s), u"OIL001"_s);
    // The code alone is too short to be a price barcode, so no code is cut from it.
    EXPECT_EQ(ChargeSearch::PriceBarcodeCode(u"OIL001"_s), QString());
    EXPECT_EQ(ChargeSearch::PriceBarcodeAmount(u"OIL0010125099"_s), money("12.50"));
    EXPECT_EQ(ChargeSearch::PriceBarcodeAmount(u"OIL001012509"_s), money("12.50"));
    // Eleven characters end right after the amount. Without the character behind it the text does
    // not count as a price barcode, and the amount is zero.
    EXPECT_EQ(ChargeSearch::PriceBarcodeAmount(u"OIL00101250"_s), Currency());
    // A letter among the five amount digits also gives zero instead of an error.
    EXPECT_EQ(ChargeSearch::PriceBarcodeAmount(u"OIL00101A509"_s), Currency());
}

// In barcode mode a hit is meant to go straight onto the job card: the result asks for the offer,
// has the search text cleared for the next scan and carries the quantity.
TEST(ChargeSearch, BarcodeSearchPutsTheChargeOnWithItsQuantity)
{
    ChargeSearch search = searchOver({offered(u"OIL001"_s, u"Oil"_s, u"5.00"_s, u"6001234"_s),
                                      offered(u"FREE01"_s, u"Free check"_s, u"0.00"_s),
                                      offered(u"FLT001"_s, u"Filter"_s, u"2.50"_s, u"Flt"_s)},
                                     ChargeSearchMode::Barcode);
    EXPECT_EQ(search.searchTextLimit(), ChargeSearch::BarcodeTextLimit);

    // A match on the charge's whole barcode counts as one piece.
    auto found = search.Search(u"6001234"_s);
    ASSERT_TRUE(found);
    EXPECT_EQ(search.ChargeCellText(1, found->row), u"OIL001"_s);
    EXPECT_TRUE(found->offer);
    EXPECT_TRUE(found->clearText);
    EXPECT_EQ(found->quantity, money("1"));
    EXPECT_EQ(found->row, search.currentRow());

    // The first six characters match the charge's code, not its barcode. The quantity is the
    // barcode's amount divided by the price: 12.50 / 5.00 = 2.5.
    found = search.Search(u"OIL0010125099"_s);
    ASSERT_TRUE(found);
    EXPECT_EQ(search.ChargeCellText(1, found->row), u"OIL001"_s);
    EXPECT_EQ(found->quantity, money("2.5"));
    // 01000 is 10.00, and 10.00 / 2.50 = 4.
    found = search.Search(u"FLT0010100009"_s);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->quantity, money("4"));
    // The code matches but the amount is unreadable and counts as zero, so the charge is found
    // with quantity 0.
    found = search.Search(u"OIL001ABCDE9"_s);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->quantity, Currency());

    // Nothing found, a charge without a price, case differences and short texts: nothing changes.
    for (const QString& text : {u"FREE010125099"_s, u"XYZ0010125099"_s, u"flt"_s, u"oil0010125099"_s, u"OIL001"_s, QString()}) {
        // FREE01 matches by code, but its price of 0.00 cannot divide the amount. "flt" and
        // "oil001..." fail on case, unlike in the prefix modes, and "OIL001" is a code without an
        // amount. The current row stays on the charge of the last successful search.
        EXPECT_FALSE(search.Search(text)) << text.toStdString();
        EXPECT_EQ(search.ChargeCellText(1, search.currentRow()), u"OIL001"_s);
    }
}

} // namespace
} // namespace qb
