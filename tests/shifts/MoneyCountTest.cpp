/*
 * Checks the money count's arithmetic without a window. Quantities and amounts go in as the text a
 * user typed, CalculateCash and then CalculateTotals turn them into captions, and Accept hands the
 * same figures out as floats. Two of the tests walk tables of cases, whose names are printed or
 * whose typed text is shown when a check fails.
 */
#include "shifts/MoneyCount.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

TEST(MoneyCountTest, CountsAgainstTheShiftsCash)
{
    // Physical is the total less the float, and the shortage is physical less the shift's cash: a
    // cheque of 100 with a float of 150 gives -50. A difference of exactly zero is captioned as a
    // surplus and is not red. Halves go to the even neighbour, so 2.5 counts as 2 and 3.5 as 4.
    const struct {
        const char* what;
        std::vector<std::pair<int, QString>> quantities;
        QString cheque, floatAmount, shiftTotalCash;
        QString cash, total, physical, shortageCaption, shortage;
        bool red;
        float shortOver;
    } cases[] = {
        {"nothing counted", {}, u"0.00"_s, u"0.00"_s, u"100.00"_s,
         u"0.00"_s, u"0.00"_s, u"0.00"_s, u"Shortage :"_s, u"-100.00"_s, true, -100.0f},
        {"balanced", {{0, u"3"_s}, {14, u"7"_s}}, u"0.00"_s, u"0.00"_s, u"601.75"_s,
         u"601.75"_s, u"601.75"_s, u"601.75"_s, u"Surplus :"_s, u"0.00"_s, false, 0.0f},
        {"halves to even", {{7, u"2.5"_s}, {6, u"3.5"_s}}, u"0.00"_s, u"0.00"_s, u"0.00"_s,
         u"10.00"_s, u"10.00"_s, u"10.00"_s, u"Surplus :"_s, u"10.00"_s, false, 10.0f},
        {"a negative count", {{0, u"-2"_s}}, u"0.00"_s, u"0.00"_s, u"0.00"_s,
         u"-400.00"_s, u"-400.00"_s, u"-400.00"_s, u"Shortage :"_s, u"-400.00"_s, true, -400.0f},
        {"words count nothing", {{1, u"abc"_s}, {2, u"12abc"_s}, {3, u""_s}}, u"x"_s, u"0.00"_s, u"0.00"_s,
         u"0.00"_s, u"0.00"_s, u"0.00"_s, u"Surplus :"_s, u"0.00"_s, false, 0.0f},
        {"a float above the total", {}, u"100.00"_s, u"150.00"_s, u"0.00"_s,
         u"0.00"_s, u"100.00"_s, u"-50.00"_s, u"Shortage :"_s, u"-50.00"_s, true, -50.0f},
        {"a surplus", {{8, u"1"_s}}, u"22.00"_s, u"0.00"_s, u"10.00"_s,
         u"0.50"_s, u"22.50"_s, u"22.50"_s, u"Surplus :"_s, u"12.50"_s, false, 12.5f},
        {"beyond what a count or amount holds", {{0, u"5e4"_s}}, u"1e39"_s, u"0.00"_s, u"0.00"_s,
         u"0.00"_s, u"0.00"_s, u"0.00"_s, u"Surplus :"_s, u"0.00"_s, false, 0.0f},
    };
    for (const auto& c : cases) {
        MoneyCount m;
        // Boxes a case does not list keep the text a new MoneyCount starts with.
        for (const auto& [index, text] : c.quantities)
            m.Qty[index] = text;
        m.ChequeAmount = c.cheque;
        m.FloatAmount = c.floatAmount;
        m.ShiftTotalCash = c.shiftTotalCash;
        // The cash comes first because the total takes it in; in the other order the total would
        // miss the quantities just set.
        m.CalculateCash();
        m.CalculateTotals();
        EXPECT_EQ(m.CashCaption, c.cash) << c.what;
        EXPECT_EQ(m.TotalCaption, c.total) << c.what;
        EXPECT_EQ(m.PhysicalCaption, c.physical) << c.what;
        EXPECT_EQ(m.ShortageCaption, c.shortageCaption) << c.what;
        EXPECT_EQ(m.ShortageAmountCaption, c.shortage) << c.what;
        EXPECT_EQ(m.ShortageInRed, c.red) << c.what;
        // The shortage is the physical amount less the shift's cash, as the line under it says.
        EXPECT_EQ(m.ShortageAmountCaption.toFloat(), c.physical.toFloat() - c.shiftTotalCash.toFloat()) << c.what;
        EXPECT_EQ(m.ShortageMadeOf, u"Counted "_s + c.physical + u" less expected "_s + c.shiftTotalCash)
            << c.what;
        const MoneyCountResults r = m.Accept();
        // These floats are compared exactly, which works because the amounts end in .00, .50 or
        // .75 and a float holds those without rounding. A new case with an amount such as 0.10 may
        // differ in the last digit.
        EXPECT_EQ(r.ShortOver, c.shortOver) << c.what;
        EXPECT_EQ(r.PhysicalAmount, c.physical.toFloat()) << c.what;
        EXPECT_EQ(r.CashAmount, c.cash.toFloat()) << c.what;
    }
}

TEST(MoneyCountTest, LeavingABoxNormalisesIt)
{
    // Leaving a box keeps the leading number, so "12abc" becomes 12, whereas the calculation above
    // counts the same text as nothing while it is still in the box. 50000 is too large for a
    // quantity but not for an amount; 1e39 is too large for both.
    const struct {
        QString typed, quantity, amount;
    } cases[] = {
        {u"abc"_s, u"0"_s, u"0.00"_s},
        {u""_s, u"0"_s, u"0.00"_s},
        {u"12abc"_s, u"12"_s, u"12.00"_s},
        {u"3x"_s, u"3"_s, u"3.00"_s},
        {u"2.5"_s, u"2.5"_s, u"2.50"_s},   // a number stays as typed in a quantity box
        {u"-2"_s, u"-2"_s, u"-2.00"_s},
        {u"1 2x"_s, u"12"_s, u"12.00"_s},  // blanks are ignored
        {u"5e4"_s, u"0"_s, u"50000.00"_s},
        {u"1e39"_s, u"0"_s, u"0.00"_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MoneyCount::NormaliseQuantity(c.typed), c.quantity) << c.typed.toStdString();
        EXPECT_EQ(MoneyCount::NormaliseAmount(c.typed), c.amount) << c.typed.toStdString();
    }
}

TEST(MoneyCountTest, AcceptReadsEveryTender)
{
    MoneyCount m;
    m.Qty[4] = u"2"_s;
    m.ChequeAmount = u"1.10"_s;
    m.CreditCardAmount = u"2.20"_s;
    m.BankTransferAmount = u"3.30"_s;
    m.OtherAmount = u"4.40"_s;
    m.FloatAmount = u"5.00"_s;
    m.ShiftTotalCash = u"40.00"_s;
    m.CalculateCash();
    m.CalculateTotals();
    const MoneyCountResults r = m.Accept();
    // 20 in cash plus 1.10, 2.20, 3.30 and 4.40 is 31. Taking off the float of 5 leaves 26
    // physical, and 26 less the expected 40 is 14 short.
    EXPECT_EQ(m.TotalCaption, u"31.00"_s);
    EXPECT_EQ(r.CashAmount, 20.0f);
    EXPECT_EQ(r.ChequeAmount, 1.1f);
    EXPECT_EQ(r.CreditCardAmount, 2.2f);
    EXPECT_EQ(r.BankTransferAmount, 3.3f);
    // No voucher amount is set in this test, so the result must be zero and not a neighbour's
    // figure.
    EXPECT_EQ(r.Vouchers, 0.0f);
    EXPECT_EQ(r.OtherAmount, 4.4f);
    EXPECT_EQ(r.Float, 5.0f);
    EXPECT_EQ(r.PhysicalAmount, 26.0f);
    EXPECT_EQ(r.ShortOver, -14.0f);
}

} // namespace
} // namespace qb
