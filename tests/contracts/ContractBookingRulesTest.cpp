// The contract booking window's charged periods in each rate unit, the split of a paid deposit
// and its journal previews.

#include "contracts/ContractBookingRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The daily unit counts elapsed days and charges one more once the time over exceeds the grace,
// while weeks count the out day and the in day both. So 1 March to 7 March is a full week,
// although only six days lie between the two dates.
TEST(ContractBookingRules, ChargedPeriodsByRateUnit)
{
    struct Case {
        const char* what;
        std::int32_t unit;
        QDate out;
        QTime timeOut;
        QDate in;
        QTime timeIn;
        // Hours a daily hire may run over without a charge: out at 8:00 and back at 10:00 is two
        // hours over, so grace 1 charges a third day and grace 2 does not.
        std::int32_t grace;
        std::int32_t periods;
    };
    const QTime eight(8, 0);
    // A month is complete on the same day of a later month, or on that month's last day when it is
    // too short: 31 January to 28 February is one, to 27 February none. A start on the 1st is also
    // complete on the 31st. User defined gives a single charge for six months here, and unit 2
    // gives 0.
    const Case cases[] = {
        {"daily, two hours over, grace 1", rateunit::Daily, QDate(2026, 3, 1), eight, QDate(2026, 3, 3), QTime(10, 0), 1, 3},
        {"daily, two hours over, grace 2", rateunit::Daily, QDate(2026, 3, 1), eight, QDate(2026, 3, 3), QTime(10, 0), 2, 2},
        {"daily, back earlier in the day", rateunit::Daily, QDate(2026, 3, 1), eight, QDate(2026, 3, 3), QTime(7, 0), 1, 2},
        {"daily, same date and time", rateunit::Daily, QDate(2026, 3, 1), eight, QDate(2026, 3, 1), eight, 1, 0},
        {"weekly, six days", rateunit::Weekly, QDate(2026, 3, 1), eight, QDate(2026, 3, 6), eight, 1, 0},
        {"weekly, seven days", rateunit::Weekly, QDate(2026, 3, 1), eight, QDate(2026, 3, 7), eight, 1, 1},
        {"weekly, fourteen days", rateunit::Weekly, QDate(2026, 3, 1), eight, QDate(2026, 3, 14), eight, 1, 2},
        {"monthly, to the month's last day", rateunit::Monthly, QDate(2026, 3, 1), eight, QDate(2026, 3, 31), eight, 1, 1},
        {"monthly, a day short", rateunit::Monthly, QDate(2026, 3, 15), eight, QDate(2026, 4, 14), eight, 1, 0},
        {"monthly, a whole month", rateunit::Monthly, QDate(2026, 3, 15), eight, QDate(2026, 4, 15), eight, 1, 1},
        {"monthly, 31 January to 28 February", rateunit::Monthly, QDate(2026, 1, 31), eight, QDate(2026, 2, 28), eight, 1, 1},
        {"monthly, 31 January to 27 February", rateunit::Monthly, QDate(2026, 1, 31), eight, QDate(2026, 2, 27), eight, 1, 0},
        {"monthly, within the month", rateunit::Monthly, QDate(2026, 3, 10), eight, QDate(2026, 3, 20), eight, 1, 0},
        {"monthly, over a year end", rateunit::Monthly, QDate(2025, 11, 5), eight, QDate(2026, 2, 5), eight, 1, 3},
        {"user defined", rateunit::UserDefined, QDate(2026, 3, 1), eight, QDate(2026, 9, 1), eight, 1, 1},
        {"hourly is no contract unit", 2, QDate(2026, 3, 1), eight, QDate(2026, 3, 9), eight, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChargedPeriods(c.unit, c.out, c.timeOut, c.in, c.timeIn, c.grace), c.periods);
    }
}

// Each split starts from a different known value and must give the same three texts: of 200 paid,
// refunding 150 leaves 50 forfeited, which is 25 %, and forfeiting 12.5 % keeps 25 and refunds
// 175. With nothing paid the percentage has to come out as 0, because dividing by the paid amount
// has no result.
TEST(ContractBookingRules, APaidDepositSplitIntoForfeitAndRefund)
{
    struct Case {
        const char* what;
        DepositSplit split;
        const char* forfeit;
        const char* refund;
        // Text without trailing zeros, such as 25 or 12.5, and cut to two decimals for a third;
        // the amounts keep their two decimals.
        const char* perc;
    };
    const Currency paid = Currency::fromInt(200);
    const Case cases[] = {
        {"refund 150", SplitByRefundAmount(paid, Currency::fromInt(150)), "50.00", "150.00", "25"},
        {"forfeit 12.5 %", SplitByForfeitPercentage(paid, 12.5), "25.00", "175.00", "12.5"},
        {"refund 0", SplitByRefundAmount(paid, Currency()), "200.00", "0.00", "100"},
        {"forfeit 40", SplitByForfeitAmount(paid, Currency::fromInt(40)), "40.00", "160.00", "20"},
        {"forfeit a third", SplitByForfeitAmount(Currency::fromInt(300), Currency::fromInt(100)), "100.00", "200.00", "33.33"},
        {"nothing paid", SplitByForfeitAmount(Currency(), Currency()), "0.00", "0.00", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.split.forfeit, QString::fromLatin1(c.forfeit));
        EXPECT_EQ(c.split.refund, QString::fromLatin1(c.refund));
        EXPECT_EQ(c.split.forfeitPerc, QString::fromLatin1(c.perc));
    }
}

TEST(ContractBookingRules, JournalPreviewsOfApplyAndRefund)
{
    const std::vector<JournalLine> apply = ApplyJournalPreview(u"9500"_s, u"CUS01"_s, Currency::fromInt(200));
    // Stops the test on a wrong size, because indexing a vector past its end is undefined.
    ASSERT_EQ(apply.size(), 2u);
    EXPECT_EQ(apply[0].account, u"9500 (Deposits Control Account)"_s);
    EXPECT_EQ(apply[1].side, u"Cr - "_s);
    EXPECT_EQ(apply[1].amount, u"200.00"_s);

    const auto refund = [](const QString& forfeit, const QString& back) {
        return RefundJournalPreview(u"9500"_s, u"9510"_s, u"CUS01"_s, u"200.00"_s, forfeit, back);
    };
    const std::vector<JournalLine> partly = refund(u"50.00"_s, u"150.00"_s);
    ASSERT_EQ(partly.size(), 3u);
    EXPECT_EQ(partly[0].account, u"9500 (Deposit Control Account)"_s);
    EXPECT_EQ(partly[1].account, u"9510 (Deposit Refund Due Account)"_s);
    EXPECT_EQ(partly[2].amount, u"50.00"_s);
    // A part of 0.00 gets no line of its own, so the preview shrinks from three lines to two.
    EXPECT_EQ(refund(u"0.00"_s, u"200.00"_s).size(), 2u);
    const std::vector<JournalLine> forfeited = refund(u"200.00"_s, u"0.00"_s);
    ASSERT_EQ(forfeited.size(), 2u);
    // With the whole deposit forfeited the refund due line drops out and the customer's line moves
    // up to second place.
    EXPECT_EQ(forfeited[1].account, u"CUS01 (Customer Account)"_s);
}

} // namespace
} // namespace qb
