/*
 * Checks the rows that PropertySummary builds for a letting from price, costs, journals, credit
 * notes, receipts and deposits. Each test starts from letting(), changes some fields where it
 * needs to, and finds the resulting rows by position or through rowNamed() and totalOf(). The
 * input is filled by hand, so no database fixture is needed. In the total row the last three cells
 * are tax, amount without tax and amount with tax, and the expected sums follow that order.
 */
#include "contracts/PropertySummary.h"

#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

// A letting of 1 150.00 rent at 15 % and one cost line of 115.00, a remark besides.
PropertySummaryInput letting()
{
    PropertySummaryInput in;
    in.itemDescription = u"Harbour View 2"_s;
    in.duration = u"10"_s;
    in.taxCaption = u"150.00"_s;
    in.priceExcl = u"1000.00"_s;
    in.priceIncl = u"1150.00"_s;
    in.hasItem = true;
    in.allowTax = true;
    in.taxPercentage = 15.0;
    // The leading flag marks a remark: its row shows the text alone, with no code and no amounts.
    // The priced line gives quantity, tax, amount without tax and amount with tax, in that order.
    in.costs = {{false, u"CLN"_s, u"Cleaning"_s, cur(1), cur(15), cur(100), cur(115)},
                {true, QString(), u"Keys at the gate"_s, {}, {}, {}, {}}};
    // The cost totals are inputs of their own and are kept equal to the one priced line above.
    in.costsTotalInc = cur(115);
    in.costsTotalExcl = cur(100);
    return in;
}

// Starts from an empty vector and returns it, so rows built before an exception are lost here. The
// test of a failing build therefore calls PropertySummary directly with its own vector.
std::vector<PropertySummaryRow> build(const PropertySummaryInput& in)
{
    std::vector<PropertySummaryRow> rows;
    PropertySummary(in, rows);
    return rows;
}

// Returns the first row whose first cell begins with the text, or null. The pointer leads into the
// caller's vector, so it must be fetched again after that vector is rebuilt; on a temporary it can
// only be compared with null.
const PropertySummaryRow* rowNamed(const std::vector<PropertySummaryRow>& rows, const QString& start)
{
    for (const PropertySummaryRow& r : rows)
        if (r.cells[0].startsWith(start))
            return &r;
    return nullptr;
}

// A missing total row gives five empty cells, so the comparison fails with a readable message
// instead of reading through a null pointer.
std::array<QString, 5> totalOf(const std::vector<PropertySummaryRow>& rows)
{
    const PropertySummaryRow* total = rowNamed(rows, u"TOTAL DUE"_s);
    return total ? total->cells : std::array<QString, 5>{};
}

TEST(PropertySummary, PriceCostsAndTotalDue)
{
    const std::vector<PropertySummaryRow> rows = build(letting());
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[0].cells, (std::array<QString, 5>{u"Harbour View 2"_s, u"10"_s, u"150.00"_s, u"1000.00"_s, u"1150.00"_s}));
    EXPECT_EQ(rows[1].cells, (std::array<QString, 5>{u"CLN - Cleaning"_s, u"1"_s, u"15.00"_s, u"100.00"_s, u"115.00"_s}));
    EXPECT_EQ(rows[2].cells, (std::array<QString, 5>{u"Keys at the gate"_s}));
    EXPECT_EQ(rows[3].cells, (std::array<QString, 5>{}));
    // Rent and cost line are added cell by cell: tax 150 + 15 = 165, without tax 1000 + 100 =
    // 1100, with tax 1150 + 115 = 1265.
    EXPECT_EQ(rows[4].cells, (std::array<QString, 5>{u"TOTAL DUE"_s, QString(), u"165.00"_s, u"1100.00"_s, u"1265.00"_s}));
    EXPECT_TRUE(rows[4].highlighted);
    EXPECT_EQ(rows.size(), 5u);   // no package, no receipts, no deposit
}

TEST(PropertySummary, PriceLineAndTaxByOptionAndProperty)
{
    PropertySummaryInput in = letting();
    in.seasons = true;
    std::vector<PropertySummaryRow> rows = build(in);
    EXPECT_EQ(rows[0].cells[0], u"CLN - Cleaning"_s);   // no price line, the price still counted
    EXPECT_EQ(totalOf(rows)[4], u"1265.00"_s);

    in = letting();
    // The rent's 150 of tax moves into the untaxed amount: 1150 + 100 = 1250, with only the cost
    // line's 15 left as tax. The amount due stays 1265.
    in.allowTax = false;
    EXPECT_EQ(totalOf(build(in)), (std::array<QString, 5>{u"TOTAL DUE"_s, QString(), u"15.00"_s, u"1250.00"_s, u"1265.00"_s}));

    // Without a property the rent is counted as untaxed, not as all tax.
    in = letting();
    in.hasItem = false;
    EXPECT_EQ(totalOf(build(in))[2], u"15.00"_s);
}

TEST(PropertySummary, JournalsOnlyWithAPackage)
{
    PropertySummaryInput in = letting();
    // Tax type 01 takes rates[0], so 230 at 15 % holds 30 of tax and 200 without it; type 00
    // carries no tax. The flag tells debit from credit, numbers are padded to five digits (42
    // becomes 00042), and the blanks around the description are trimmed.
    in.journals = {{true, 42, u"  Water meter  "_s, cur(230), u"01"_s}, {false, 12345, u"Goodwill"_s, cur(1150), u"00"_s}};
    in.rates[0] = 15.0;
    EXPECT_EQ(rowNamed(build(in), u"Journals:"_s), nullptr);
    EXPECT_EQ(totalOf(build(in))[4], u"1265.00"_s);

    in.packageLinked = true;
    const std::vector<PropertySummaryRow> rows = build(in);
    const PropertySummaryRow* debit = rowNamed(rows, u"RAZ00042"_s);
    ASSERT_NE(debit, nullptr);
    EXPECT_EQ(debit->cells, (std::array<QString, 5>{u"RAZ00042 (Debit) - Water meter"_s, QString(), u"30.00"_s,
                                                    u"200.00"_s, u"230.00"_s}));
    const PropertySummaryRow* credit = rowNamed(rows, u"RAZ12345"_s);
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(credit->cells, (std::array<QString, 5>{u"RAZ12345 (Credit) - Goodwill"_s, QString(), u"0.00"_s,
                                                     u"1,150.00"_s, u"1,150.00"_s}));
    // The debit raises the total, the credit lowers it: 1265 + 230 - 1150.
    EXPECT_EQ(totalOf(rows), (std::array<QString, 5>{u"TOTAL DUE"_s, QString(), u"195.00"_s, u"150.00"_s, u"345.00"_s}));

    // A tax type outside the table ends the build with the rows so far kept.
    in.journals = {{true, 1, u"Odd"_s, cur(10), u"11"_s}};
    // The vector is passed in by the test so that it outlives the exception: the journals heading
    // is already in it, the total row is not.
    std::vector<PropertySummaryRow> partial;
    EXPECT_THROW(PropertySummary(in, partial), Error);
    EXPECT_NE(rowNamed(partial, u"Journals:"_s), nullptr);
    EXPECT_EQ(rowNamed(partial, u"TOTAL DUE"_s), nullptr);
}

TEST(PropertySummary, CreditNotesReceiptsAndCurrentDue)
{
    PropertySummaryInput in = letting();
    in.packageLinked = true;
    in.creditNotes = {{cur(65), DateTime::fromDate(QDate(2026, 3, 12)), u"CN0003"_s}};
    std::vector<PropertySummaryRow> rows = build(in);
    const PropertySummaryRow* note = rowNamed(rows, u"Credit Note CN0003 ("_s);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->cells[4], u"65.00"_s);
    EXPECT_EQ(rowNamed(rows, u"CURRENT DUE :"_s), nullptr);   // credit notes alone give no amount due

    in.receipts = {{u"RC0001"_s, u"Cash"_s, u"500.00"_s}, {u"RC0002"_s, u"Card"_s, u"200.00"_s}};
    rows = build(in);
    const PropertySummaryRow* receipt = rowNamed(rows, u"RC0001 - Cash"_s);
    ASSERT_NE(receipt, nullptr);
    EXPECT_TRUE(receipt->boldFirst);
    const PropertySummaryRow* due = rowNamed(rows, u"CURRENT DUE :"_s);
    ASSERT_NE(due, nullptr);
    // From the 1265 due come off the receipts of 500 + 200 and the credit note of 65, which leaves
    // 500. The tax and untaxed cells stay at zero.
    EXPECT_EQ(due->cells, (std::array<QString, 5>{u"CURRENT DUE :"_s, QString(), u"0.00"_s, u"0.00"_s, u"500.00"_s}));
    EXPECT_EQ(due->colour, 251);
    EXPECT_TRUE(due->bold);
}

TEST(PropertySummary, BookingAndContractDeposits)
{
    const DateTime raised = DateTime::fromDate(QDate(2026, 3, 1));
    const DateTime done = DateTime::fromDate(QDate(2026, 4, 2));
    PropertySummaryInput in = letting();
    in.deposit = {true, false, true, raised, done, u"500.00"_s, u"380.00"_s, u"120.00"_s};
    // The three flags are raised, applied and refunded. This one is applied only, so it gives a
    // single row and no heading of its own.
    in.contractDeposit = PropertyContractDeposit{false, true, false, raised, done, cur(900), cur(900), {}};
    const std::vector<PropertySummaryRow> rows = build(in);

    // Gathers the deposit rows in the order built, so the comparison checks sequence as well as
    // content. Cutting at the first " - " drops the date; a heading without that separator is kept
    // whole.
    std::vector<std::pair<QString, QString>> deposits;
    for (const PropertySummaryRow& r : rows)
        if (r.cells[0].contains(u"Deposit"_s))
            deposits.emplace_back(r.cells[0].section(u" - "_s, 0, 0), r.cells[4]);
    const std::vector<std::pair<QString, QString>> expected{
        {u"Deposits Report"_s, QString()},        {u"Deposit Raised"_s, u"500.00"_s},
        {u"Deposit Refunded"_s, u"380.00"_s},     {u"Deposit Forteiture"_s, u"120.00"_s},
        {u"Deposit Applied"_s, u"900.00"_s}};   // the contract's applied deposit, not raised: no heading
    EXPECT_EQ(deposits, expected);
    EXPECT_EQ(rowNamed(rows, u"Deposits Report"_s)->colour, 0xFF0000);
    EXPECT_EQ(rowNamed(rows, u"Deposit Refunded - "_s)->cells[0], u"Deposit Refunded - "_s + Variant(done).toString());

    // A refunded contract deposit returns what was paid less the forfeit.
    in.deposit = {};
    // Of the 1000 asked, 800 was paid and 150 is forfeited, so 800 - 150 = 650 goes back. The 1000
    // plays no part in the refund.
    in.contractDeposit = PropertyContractDeposit{true, false, true, raised, done, cur(1000), cur(800), cur(150)};
    const std::vector<PropertySummaryRow> again = build(in);
    EXPECT_NE(rowNamed(again, u"Contract Deposits Report"_s), nullptr);
    EXPECT_EQ(rowNamed(again, u"Deposit Refunded - "_s)->cells[4], u"650.00"_s);
    EXPECT_EQ(rowNamed(again, u"Deposit Forteiture - "_s)->cells[4], u"150.00"_s);

    // Building twice into the same rows gives one set.
    std::vector<PropertySummaryRow> twice;
    PropertySummary(in, twice);
    PropertySummary(in, twice);
    EXPECT_EQ(twice.size(), again.size());
}

} // namespace
} // namespace qb
