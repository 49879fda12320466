/*
 * Checks the settlement discount a customer earns by paying a statement in time. Work picks the
 * scale row for the payment date and tells whether the payment earns its discount, Spread shares a
 * discount over open documents, and the store functions find the open statement, load the scale
 * and save a payment. The first two are tested on values in memory, and the last group on the
 * company database. In use they form a chain: statement and scale are loaded, worked out, and the
 * new paid amount saved.
 */
#include "pos/SettlementDiscount.h"

#include "PosFixture.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

DateTime march(int day) { return DateTime::fromDate(QDate(2026, 3, day)); }

const SettlementStatement kStatement{march(1), money("1000"), money("1000"), Currency()};
// Each row holds the last day it covers, counted from the statement date, and its percentage; the
// rows run in ascending days.
const QList<SettlementScaleRow> kScale{{5, Currency()}, {10, money("5")}, {30, money("2")}};

TEST(SettlementDiscountWork, TheScaleRowTheDateReaches)
{
    struct Case {
        int day;
        const char* payment;
        bool applies;
        const char* discountedDue;
        bool earned;
        const char* amountPaid;
    };
    // Days are counted from 1 March: the 12th is day 11, past the 10-day row, so 2 % of 1000 comes
    // off and 980 is due. The 3rd is day 2, inside the 5-day row, but that row gives 0 % and the 5
    // % row is used. An earned discount counts as paid, so 980 is recorded as 1000; a payment that
    // falls short is recorded as it is.
    const Case cases[] = {
        {12, "980", true, "980", true, "1000"},  // past ten days: 2 %
        {11, "950", true, "950", true, "1000"},  // the limit day itself still counts: 5 %
        {11, "500", true, "950", false, "500"},  // short of the discounted due
        {3, "949.99", true, "950", false, "949.99"}, // the 0 % row is never chosen
        {31, "980", true, "980", true, "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        const SettlementOutcome out =
            SettlementDiscount::Work(kStatement, kScale, DateTime::fromDate(QDate(2026, 3, c.day), QTime(17, 30)),
                                     money(c.payment));
        EXPECT_EQ(out.applies, c.applies);
        EXPECT_EQ(out.DiscountedDue, money(c.discountedDue));
        EXPECT_EQ(out.Discount, kStatement.LinesDue - money(c.discountedDue));
        EXPECT_EQ(out.earned, c.earned);
        EXPECT_EQ(out.NewAmountPaid, money(c.amountPaid));
    }
    // 1 April is day 31, beyond the last row, so even full payment gets no discount.
    EXPECT_FALSE(SettlementDiscount::Work(kStatement, kScale, DateTime::fromDate(QDate(2026, 4, 1)), money("1000")).applies);

    // Earlier payments count towards the discounted due: 500 + 450 reaches 950, and the discount
    // is still 5 % of the full 1000.
    SettlementStatement partlyPaid = kStatement;
    partlyPaid.AmountPaid = money("500");
    const SettlementOutcome second = SettlementDiscount::Work(partlyPaid, kScale, march(11), money("450"));
    EXPECT_TRUE(second.earned);
    EXPECT_EQ(second.Discount, money("50"));
}

TEST(SettlementDiscountSpread, BalancesInScreenOrderThenTheRest)
{
    QList<OpenDocumentRow> rows(4);
    rows[0].Reference = u"INV1"_s, rows[0].NewBalance = money("5");
    rows[1].Reference = u"12"_s, rows[1].VolumeNumber = 0, rows[1].NewBalance = money("30"); // no contract number
    rows[2].Reference = u"INV2"_s, rows[2].NewBalance = money("-4");
    rows[3].Reference = u"13"_s, rows[3].VolumeNumber = 13, rows[3].NewBalance = money("8");

    QList<DiscountShare> shares;
    // Row 1 has no contract number and row 2 a negative balance, so both are passed over. Rows 0
    // and 3 take 5 and 8 of the 20, and the 7 that found no place is returned.
    EXPECT_EQ(SettlementDiscount::Spread(rows, 4, money("20"), shares), money("7"));
    ASSERT_EQ(shares.size(), 2);
    EXPECT_EQ(shares[0].Row, 0);
    EXPECT_EQ(shares[0].Amount, money("5"));
    EXPECT_EQ(shares[1].Row, 3);
    EXPECT_EQ(shares[1].Amount, money("8"));

    shares.clear();
    // 3 fits into the first balance, so nothing is left over and no second share is made.
    EXPECT_EQ(SettlementDiscount::Spread(rows, 4, money("3"), shares), Currency());
    ASSERT_EQ(shares.size(), 1);
    EXPECT_EQ(shares[0].Amount, money("3"));
}

class SettlementDiscountStore : public PosFixture {};

TEST_F(SettlementDiscountStore, OldestOpenStatementAndTheScale)
{
    // April is inserted before March, so the order has to come from the date. February is fully
    // paid and the January statement belongs to another customer; neither may be found, though
    // both are older.
    ExecuteCompanySql(u"INSERT INTO SettlementDiscountHistory (CustCode, StatementSentDate, AmountDue, LinesDue, "
                      "AmountPaid) VALUES ('ACME', #2026-04-01#, 300, 300, 0), ('ACME', #2026-03-01#, 1000, 1000, 0), "
                      "('ACME', #2026-02-01#, 80, 80, 80), ('OTHER', #2026-01-01#, 5, 5, 0)"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerSettlementDiscount (CustCode, DaysTo, Perc) VALUES ('ACME', 30, 2), "
                      "('ACME', 10, 5)"_s);
    const std::optional<SettlementStatement> open = SettlementDiscount::FindOpenStatement(u"ACME"_s);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->StatementSentDate.date(), QDate(2026, 3, 1));
    EXPECT_EQ(open->LinesDue, money("1000"));
    const QList<SettlementScaleRow> scale = SettlementDiscount::LoadScale(u"ACME"_s);
    ASSERT_EQ(scale.size(), 2);
    // The 30-day row was inserted first, so the ascending order comes from LoadScale.
    EXPECT_EQ(scale[0].DaysTo, 10);

    // Saving the full 1000 closes the March statement, which leaves April as the oldest one open.
    SettlementDiscount::SaveStatement(u"ACME"_s, *open, money("1000"));
    EXPECT_EQ(SettlementDiscount::FindOpenStatement(u"ACME"_s)->StatementSentDate.date(), QDate(2026, 4, 1));
}

} // namespace
} // namespace qb::test
