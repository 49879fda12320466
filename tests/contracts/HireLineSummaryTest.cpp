/*
 * Checks how HireLineSummary turns one input into rows of seven text cells, and which department
 * name OnRentDepartment picks. The summary tests change a few fields of line() and find rows by
 * position or, through rowNamed, by the start of the second cell. Amounts are compared as text, so
 * their format is tested too.
 */
#include "contracts/HireLineOnRent.h"
#include "contracts/HireLineSummary.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

// A line priced 114.00 with 100.00 excluding, and cost lines with 15.00 tax between them.
HireLineSummaryInput line()
{
    // The amounts fit together: 114.00 for the line plus 115.00 for the delivery make 229.00, and
    // 14.00 plus 15.00 make 29.00 tax. Changing one means changing the expected cells too.
    HireLineSummaryInput in;
    in.itemDescription = u"Box Trailer"_s;
    in.qty = u"1"_s;
    in.durationCharged = u"5"_s;
    in.taxCaption = u"14.00"_s;
    in.priceExcl = u"100.00"_s;
    in.priceIncl = u"114.00"_s;
    in.costs = {{false, u"DEL"_s, u"Delivery"_s, cur(1), cur(15), cur(100), cur(115)},
                {true, QString(), u"Gate code 1234"_s, {}, {}, {}, {}}};
    in.costsTax = cur(15);
    in.invoiceTotal = u"229.00"_s;
    // Given without decimals, so the CURRENT DUE row has to format it as 129.00 itself.
    in.currentDue = u"129"_s;
    return in;
}

const HireLineSummaryRow& rowNamed(const std::vector<HireLineSummaryRow>& rows, const QString& start)
{
    for (const HireLineSummaryRow& r : rows)
        if (r.cells[1].startsWith(start))
            return r;
    // Static, because the returned reference must outlive the call. The test is marked failed and
    // goes on with empty cells.
    static const HireLineSummaryRow none;
    ADD_FAILURE() << "no row " << start.toStdString();
    return none;
}

TEST(HireLineSummary, TheTotalsTaxCountsAContractLinesOwnTaxOnlyWithItsTariff)
{
    // The excluding cell is the total less the tax that counts: 229 - 29 = 200, or 229 - 15 = 214
    // for a contract line without its tariff.
    struct Case {
        std::int32_t contract;
        bool tariff;
        const char* tax;
        const char* excl;
    } cases[] = {{0, false, "29.00", "200.00"}, {7, false, "15.00", "214.00"}, {7, true, "29.00", "200.00"}};
    for (const Case& c : cases) {
        HireLineSummaryInput in = line();
        in.contractNumber = c.contract;
        in.tariffToReservation = c.tariff;
        const auto rows = HireLineSummary(in);
        const HireLineSummaryRow& total = rowNamed(rows, u"TOTAL DUE :"_s);
        EXPECT_EQ(total.cells[4], QString::fromLatin1(c.tax)) << c.contract << c.tariff;
        EXPECT_EQ(total.cells[5], QString::fromLatin1(c.excl));
        EXPECT_EQ(total.cells[6], u"229.00"_s);
        EXPECT_EQ(total.colour, HireLineSummaryRow::Colour::Red);
        EXPECT_TRUE(total.bold);
    }
}

TEST(HireLineSummary, LineAndCostRows)
{
    auto rows = HireLineSummary(line());
    ASSERT_GE(rows.size(), 5u);
    EXPECT_EQ(rows[0].cells[0], u"+"_s);
    EXPECT_EQ(rows[0].cells[1], u"Box Trailer"_s);
    EXPECT_EQ(rows[0].colour, HireLineSummaryRow::Colour::Default);
    EXPECT_EQ(rows[1].cells, (std::array<QString, 7>{u"+"_s, u"DEL - Delivery"_s, QString(), u"1"_s, u"15.00"_s,
                                                      u"100.00"_s, u"115.00"_s}));
    // The cells left out of the array must be empty, so a text row has no amounts.
    EXPECT_EQ(rows[2].cells, (std::array<QString, 7>{QString(), u"Gate code 1234"_s}));
    EXPECT_FALSE(rows[2].boldMarker);

    HireLineSummaryInput contract = line();
    contract.contractNumber = 7;
    rows = HireLineSummary(contract);
    EXPECT_EQ(rows[0].cells[0], QString());
    EXPECT_EQ(rows[0].cells[1], u"Box Trailer (Group)"_s);
    EXPECT_EQ(rows[0].colour, HireLineSummaryRow::Colour::Blue);
}

TEST(HireLineSummary, ReceiptsOnlyForAStoredLineThatHasSome)
{
    HireLineSummaryInput in = line();
    const auto noReceipts = HireLineSummary(in);
    in.receipts = {{u"RC1"_s, u"Res Payment"_s, u"100.00"_s}};
    in.newBooking = true;
    const auto newLine = HireLineSummary(in);
    EXPECT_EQ(newLine.size(), noReceipts.size());
    in.newBooking = false;
    const auto rows = HireLineSummary(in);
    // One receipt adds four rows, so its block brings three more besides the receipt itself.
    EXPECT_EQ(rows.size(), noReceipts.size() + 4);
    EXPECT_EQ(rowNamed(rows, u"RC1"_s).cells[1], u"RC1 - Res Payment"_s);
    EXPECT_EQ(rowNamed(rows, u"RC1"_s).cells[0], u"-"_s);
    EXPECT_EQ(rowNamed(rows, u"CURRENT DUE :"_s).cells[6], u"129.00"_s);
}

TEST(HireLineSummary, TheDepositsStory)
{
    HireLineSummaryInput in = line();
    in.depositRaised = true;
    in.depositAmount = u"500.00"_s;
    in.depositRaisedDate = DateTime::fromDate(QDate(2024, 3, 1));
    auto rows = HireLineSummary(in);
    EXPECT_EQ(rows.back().cells[1].left(17), u"Deposit Raised - "_s);
    EXPECT_EQ(rows.back().cells[6], u"500.00"_s);
    EXPECT_EQ(rows[rows.size() - 2].cells[1], u"' Deposits Report"_s);

    in.depositApplied = true;
    in.depositRefunded = true;
    in.depositPaid = cur(500);
    in.refundTotal = cur(100);
    in.forfeitTotal = cur(50);
    in.depositRefundAmount = u"100.00"_s;
    in.depositForfeitAmount = u"0.00"_s;
    rows = HireLineSummary(in);
    // Applied is the amount paid less both totals, 500 - 100 - 50 = 350. The next two rows print
    // their own amount texts, so the forfeiture shows 0.00 despite a total of 50.
    EXPECT_EQ(rowNamed(rows, u"Deposit Applied - "_s).cells[6], u"350.00"_s);
    EXPECT_EQ(rowNamed(rows, u"Deposit Refunded - "_s).cells[6], u"100.00"_s);
    EXPECT_EQ(rowNamed(rows, u"Deposit Forfeiture - "_s).cells[6], u"0.00"_s);
}

TEST(HireLineOnRent, TheFirstTillNumberSetNamesTheDepartment)
{
    // Earlier arguments win: takeaway 3 and bar 5 each beat table 9, and table 9 beats type 7.
    // Type 7 counts once the others are 0.
    struct Case {
        std::int32_t takeAway, delivery, bar, table, type;
        const char* department;
    } cases[] = {{3, 0, 0, 9, 0, "Takeaway"}, {0, 4, 0, 0, 0, "Delivery"}, {0, 0, 5, 9, 0, "Bar"},
                 {0, 0, 0, 9, 7, "Restaurant/Bar"}, {0, 0, 0, 0, 7, "Credit Note"}, {0, 0, 0, 0, 0, "Shop"}};
    for (const Case& c : cases)
        EXPECT_EQ(OnRentDepartment(c.takeAway, c.delivery, c.bar, c.table, c.type), QString::fromLatin1(c.department));
}

} // namespace
} // namespace qb
