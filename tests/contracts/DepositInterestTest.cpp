/*
 * Checks deposit interest from the daily calculation up to the monthly roll. The calculator tests
 * work on collections in memory, while the roll tests fill a fresh company database with rates,
 * deposits and transactions and let clsContractDepIntMgr pick the next month, write one entry for
 * each deposit still held and post it to the accounting package. A fake journal stands in for that
 * package, keeping the accepted lines and refusing a chosen one. The clock is pinned, since a roll
 * depends on which months are past.
 */
#include "contracts/clsContractDepIntMgr.h"
#include "contracts/clsInterestCalculator.h"
#include "contracts/collDepositInterest.h"
#include "contracts/collInterestRates.h"

#include "core/AccountingLink.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "transactions/clsTransaction.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

DateTime day(int y, int m, int d) { return DateTime::fromDate(QDate(y, m, d)); }
Currency cur(double v) { return Currency::fromDouble(v); }

// One period wide enough to cover every day the calculator cases use, so a zero result there
// cannot come from a missing rate.
collInterestRates flat(double percent, DateTime from = day(2000, 1, 1), DateTime to = day(2100, 1, 1))
{
    return collInterestRates({{1, percent, from, to}});
}

TransactionPtr receipt(DateTime on, double amount)
{
    auto t = std::make_shared<clsTransaction>();
    t->setPaymentDate(on);
    t->setPrice1(cur(amount));
    return t;
}

// Each day earns balance * percent / days in the year / 100, and the interest joins the balance
// for the next day. For 1000 at 10% in 2023 the first day gives 0.2740 and the third, on
// 1000.5480, gives 0.2741. Over January that makes 8.5281, where interest without compounding
// would make 8.4932. A receipt joins the balance after its own day has earned, and its date must
// equal that day exactly, time included.
TEST(InterestCalculator, DailyCompoundingTable)
{
    struct Case {
        const char* name;
        DateTime first, last;
        double balance;
        std::vector<std::pair<DateTime, double>> receipts;
        double expected;
    };
    const std::vector<Case> cases = {
        {"January 2023", day(2023, 1, 1), day(2023, 1, 31), 1000, {}, 8.5281},
        {"two days", day(2023, 1, 1), day(2023, 1, 2), 1000, {}, 0.5480},
        {"third day on the grown balance", day(2023, 1, 1), day(2023, 1, 3), 1000, {}, 0.8221},
        // 1000 * 10 / 366 / 100 = 0.27322 a day in a leap year.
        {"leap year", day(2024, 1, 1), day(2024, 1, 1), 1000, {}, 0.2732},
        {"year end switches basis", day(2023, 12, 31), day(2024, 1, 1), 1000, {}, 0.2740 + 0.2733},
        {"receipt on the first day earns from the second", day(2023, 1, 1), day(2023, 1, 2), 0,
         {{day(2023, 1, 1), 1000}}, 0.2740},
        {"receipt on the last day earns nothing", day(2023, 1, 1), day(2023, 1, 2), 0, {{day(2023, 1, 2), 1000}}, 0},
        {"receipt with a time of day matches no day", day(2023, 1, 1), day(2023, 1, 3), 0,
         {{DateTime::fromDate(QDate(2023, 1, 1), QTime(10, 0)), 1000}}, 0},
        {"last day before the first", day(2023, 1, 5), day(2023, 1, 1), 1000, {}, 0},
    };
    for (const Case& c : cases) {
        collTransactions receipts;
        for (const auto& [on, amount] : c.receipts)
            receipts.Add(receipt(on, amount));
        const DepositInterestEntryPtr entry =
            clsInterestCalculator().CalculateInterestAccrued(c.first, c.last, 7, receipts, flat(10), cur(c.balance));
        EXPECT_EQ(entry->InterestAccrued, cur(c.expected)) << c.name;
        EXPECT_EQ(entry->ContractDepositId, 7);
        // An entry comes back even when the last day is before the first; it then carries the id
        // and start date with zero interest.
        EXPECT_EQ(entry->dateFrom, c.first);
    }
}

// The rate covers a single day, so both its bounds are inclusive. The 1000 received on 1 January
// waits through the 2nd without a rate, earns 0.2740 on the 3rd and nothing on the 4th.
TEST(InterestCalculator, DaysWithoutRateEarnNothingButReceiptsStillCount)
{
    const collInterestRates rates({{1, 10, day(2023, 1, 3), day(2023, 1, 3)}});
    collTransactions receipts;
    receipts.Add(receipt(day(2023, 1, 1), 1000));
    const auto entry = clsInterestCalculator().CalculateInterestAccrued(day(2023, 1, 1), day(2023, 1, 4), 1, receipts,
                                                                        rates, Currency());
    EXPECT_EQ(entry->InterestAccrued, cur(0.2740));
    EXPECT_EQ(rates.GetInterestRateForDate(day(2023, 1, 3)), 10);
    EXPECT_EQ(rates.GetInterestRateForDate(day(2023, 1, 4)), 0);
}

// The reference is month, two-digit year and the id padded to four digits. A longer id is kept
// whole, so 12345 makes the reference nine characters long instead of losing a digit.
TEST(InterestEntries, JournalReference)
{
    EXPECT_EQ(InterestJournalReference(day(2024, 3, 31), 57), u"03240057"_s);
    EXPECT_EQ(InterestJournalReference(day(2024, 3, 31), 12345), u"032412345"_s);
}

// A package whose journal refuses the line numbered refuseAt (from 1).
struct FakeJournalLog {
    QStringList lines;
    // Zero refuses nothing, because the number of the next line is at least 1.
    int refuseAt = 0;
};

// The lines live outside the journal because the factory makes a new one at each request; the
// count then runs on from one deposit to the next.
class FakeJournal : public ledgerlink::Journal {
public:
    explicit FakeJournal(FakeJournalLog& log) : m_log(log) {}
    void SetDataPath(const QString&) override {}
    // Success is the text "0"; any other text is the reason for refusal. A refused line is not
    // stored, so the next attempt has the same number and is refused again.
    QString ImportDocument(std::int16_t entryType, std::int16_t) override
    {
        if (static_cast<int>(m_log.lines.size()) + 1 == m_log.refuseAt)
            return u"Account Number cannot be empty"_s;
        m_log.lines.append(pAccountNumber + u" "_s + pAmount.toString() + u" "_s + pReference + u" "_s +
                           QString::number(entryType) + u" "_s + pDescription);
        return u"0"_s;
    }

private:
    FakeJournalLog& m_log;
};

class InterestRollTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // In mid March, February is the latest month that is already past and can be rolled.
        clock::pin(DateTime::fromDate(QDate(2023, 3, 15), QTime(9, 30)));
    }

    static void rate(int id, double percent, DateTime start, std::optional<DateTime> end)
    {
        ExecuteCompanySql(u"INSERT INTO DepositInterestRates (Id, Percentage, StartDate, EndDate) VALUES (?, ?, ?, ?)"_s,
                          {Variant(id), Variant(percent), Variant(start), end ? Variant(*end) : Variant::null()});
    }
    static void deposit(int id, int contract)
    {
        ExecuteCompanySql(u"INSERT INTO ContractDeposits (Id, ContractId) VALUES (?, ?)"_s, {Variant(id), Variant(contract)});
    }
    // The contract number ties a transaction to its deposit through ContractDeposits.ContractId.
    // The tests use type 3 for a receipt and type 6 for a refund.
    static void transaction(int contract, int type, DateTime on, double amount)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ContractNum, TransactionType, PaymentDate, Price1) "
                          u"VALUES (?, ?, ?, ?)"_s,
                          {Variant(contract), Variant(type), Variant(on), Variant(cur(amount))});
    }
    static int entries()
    {
        db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) FROM ContractDepositInterest"_s,
                                                   db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->field(0).value().toInt32();
    }
    // The DepositParameter row has to be in the table before Load reads it. Its two accounts, INT
    // and CTL, are what the tests look for at the start of the journal lines.
    void linkPackage()
    {
        TPInterfaceType() = 1;
        UsePastelInterface() = true;
        ExecuteCompanySql(u"INSERT INTO DepositParameter (ControlAcc, InterestAcc, ETInterest) VALUES ('CTL', 'INT', 4)"_s);
        DepositParameters() = std::make_unique<clsDepositParameter>();
        DepositParameters()->Load();
        ledgerlink::Factory f;
        f.journal = [this] { return std::make_unique<FakeJournal>(m_journal); };
        ledgerlink::setFactory(f);
    }

    FakeJournalLog m_journal;
};

TEST_F(InterestRollTest, RefusalReasons)
{
    QString reason;
    {
        clsContractDepIntMgr mgr;
        // With neither rates nor receipts there is no month to offer, and both calls give December
        // 1899.
        EXPECT_EQ(mgr.NextRollMonth(), day(1899, 12, 1));
        EXPECT_EQ(mgr.GetLastRollMonth(), day(1899, 12, 1));
        EXPECT_FALSE(mgr.IsRollPossible(reason));
        EXPECT_EQ(reason, u"No interest rates have been recorded."_s);
    }
    // The receipt alone makes February the next month, without a ContractDeposits row. A rate that
    // begins on the 15th leaves the start of that month uncovered, so the roll is refused until
    // the rate is moved to the 1st.
    rate(1, 10, day(2023, 2, 15), std::nullopt);
    transaction(5, 3, day(2023, 2, 1), 100);
    {
        clsContractDepIntMgr mgr;
        EXPECT_EQ(mgr.NextRollMonth(), day(2023, 2, 1));
        EXPECT_FALSE(mgr.IsRollPossible(reason));
        EXPECT_EQ(reason, u"No interest rate is in effect at during next roll month (February 2023)."_s);
    }
    ExecuteCompanySql(u"UPDATE DepositInterestRates SET StartDate = #1 February 2023#"_s);
    EXPECT_TRUE(clsContractDepIntMgr().IsRollPossible(reason));
    // The text left by the earlier refusal must be cleared when the roll is possible.
    EXPECT_TRUE(reason.isEmpty());
    // February still counts as the current month on its last day.
    clock::pin(day(2023, 2, 28));
    EXPECT_FALSE(clsContractDepIntMgr().IsRollPossible(reason));
    EXPECT_TRUE(reason.startsWith(u"The roll can only take place for past months.\nFor example : the interest roll for "_s));
}

TEST_F(InterestRollTest, RollsHeldDepositsAndJournalsThem)
{
    linkPackage();
    rate(1, 10, day(2022, 1, 1), std::nullopt);
    deposit(1, 10);
    deposit(2, 20);
    deposit(3, 30);
    transaction(10, 3, day(2023, 1, 20), 1000);  // earns from 21 January
    transaction(20, 3, day(2023, 1, 5), 500);
    transaction(20, 6, day(2023, 1, 25), 500);   // refunded in the month: takes no part
    transaction(30, 3, day(2023, 1, 10), 200);
    transaction(30, 6, day(2023, 2, 1), 200);    // refunded after the month: takes part

    clsContractDepIntMgr mgr;
    ASSERT_EQ(mgr.NextRollMonth(), day(2023, 1, 1));
    mgr.ExecuteInterestRoll();
    // Deposits 1 and 3 get an entry. Each posts two journal lines, the interest on INT and the
    // same amount negated on CTL, which makes the four lines below.
    EXPECT_EQ(entries(), 2);
    collDepositInterest first;
    first.Load(1);
    ASSERT_EQ(first.Count(), 1);
    const Currency january = first.Item(1)->InterestAccrued;
    EXPECT_GT(january, Currency());
    EXPECT_EQ(first.Item(1)->dateTo, day(2023, 1, 31));
    // An entry counts in full from its end date and is not split by day, so the total on the 30th
    // is still zero.
    EXPECT_EQ(first.TotalAtSpecificDate(day(2023, 1, 31)), january);
    EXPECT_EQ(first.TotalAtSpecificDate(day(2023, 1, 30)), Currency());
    EXPECT_EQ(mgr.GetAccruedInterestOnContractDeposit(1), january);
    EXPECT_EQ(mgr.GetLastRollMonth(), day(2023, 1, 1));
    ASSERT_EQ(m_journal.lines.size(), 4);
    EXPECT_TRUE(m_journal.lines[0].startsWith(u"INT "_s + january.toString() + u" 0123"_s)) << m_journal.lines[0].toStdString();
    EXPECT_TRUE(m_journal.lines[1].startsWith(u"CTL "_s + (-january).toString())) << m_journal.lines[1].toStdString();

    try {
        // The manager that rolled January refuses a second roll even though February is past too;
        // a new manager has to be made for the next month.
        mgr.ExecuteInterestRoll();
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 50);
    }
    // February: the opening balance is January's receipt plus January's interest.
    clsContractDepIntMgr february;
    EXPECT_EQ(february.NextRollMonth(), day(2023, 2, 1));
    february.ExecuteInterestRoll();
    collDepositInterest both;
    both.Load(1);
    ASSERT_EQ(both.Count(), 2);
    // No receipts are passed because the January one is already in the opening balance, together
    // with the interest it earned.
    const auto expected = clsInterestCalculator().CalculateInterestAccrued(
        day(2023, 2, 1), day(2023, 2, 28), 1, collTransactions(), flat(10), cur(1000) + january);
    EXPECT_EQ(both.Item(2)->InterestAccrued, expected->InterestAccrued);
    EXPECT_EQ(both.Total(), january + expected->InterestAccrued);
}

TEST_F(InterestRollTest, RefusedJournalLeavesTheMonthUnrolled)
{
    linkPackage();
    m_journal.refuseAt = 3;  // the first line of the second deposit
    rate(1, 10, day(2022, 1, 1), std::nullopt);
    deposit(1, 10);
    deposit(2, 20);
    transaction(10, 3, day(2023, 1, 2), 1000);
    transaction(20, 3, day(2023, 1, 3), 1000);
    clsContractDepIntMgr mgr;
    try {
        mgr.ExecuteInterestRoll();
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 50);
        EXPECT_TRUE(e.description().contains(u"Account Number cannot be empty"_s));
        EXPECT_TRUE(e.description().contains(u"INT "_s)) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(u"CTL "_s));
    }
    // Deposit 1 had both its lines accepted before the refusal, yet its entry is gone as well: the
    // month is stored for every deposit or for none. January therefore stays the next month to
    // roll.
    EXPECT_EQ(entries(), 0);
    EXPECT_EQ(clsContractDepIntMgr().NextRollMonth(), day(2023, 1, 1));
}

TEST_F(InterestRollTest, SecondRollerOfTheMonthIsRefused)
{
    rate(1, 10, day(2022, 1, 1), std::nullopt);
    deposit(1, 10);
    transaction(10, 3, day(2023, 1, 2), 1000);
    clsContractDepIntMgr first;
    // Both managers exist before either rolls, so each starts with January as the next month. The
    // second must notice at the time of its roll that the entries are already there, or the
    // deposit would earn January twice.
    clsContractDepIntMgr second;
    first.ExecuteInterestRoll();
    EXPECT_THROW(second.ExecuteInterestRoll(), Error);
    EXPECT_EQ(entries(), 1);
}

// Deposit 1 is received and refunded within September, and deposit 2 arrives in January, so the
// months between have nothing to earn. The entries are inserted by hand with amount 0; the dates
// of an entry mark a month as rolled, whatever its amount.
TEST_F(InterestRollTest, MonthsWithoutHeldDepositsAreSkipped)
{
    rate(1, 10, day(2022, 1, 1), std::nullopt);
    deposit(1, 10);
    deposit(2, 20);
    transaction(10, 3, day(2022, 9, 3), 1000);
    transaction(10, 6, day(2022, 9, 20), 1000);
    transaction(20, 3, day(2023, 1, 5), 1000);
    ExecuteCompanySql(u"INSERT INTO ContractDepositInterest (ContractDepositId, Amount, DateStart, DateEnd) VALUES "
                      u"(1, 0, #1 September 2022#, #30 September 2022#)"_s);
    // Nothing held in October to December: January is next.
    EXPECT_EQ(clsContractDepIntMgr().NextRollMonth(), day(2023, 1, 1));
    // A receipt inside the last roll month does not offer that month again.
    ExecuteCompanySql(u"INSERT INTO ContractDepositInterest (ContractDepositId, Amount, DateStart, DateEnd) VALUES "
                      u"(2, 0, #1 January 2023#, #31 January 2023#)"_s);
    EXPECT_EQ(clsContractDepIntMgr().NextRollMonth(), day(2023, 2, 1));
}

TEST_F(InterestRollTest, RatesCollectionHoldsTheOpenEndAsToday)
{
    // The later period is inserted first, so the earliest start cannot simply be that of the first
    // row written.
    rate(2, 8, day(2023, 2, 1), std::nullopt);
    rate(1, 5, day(2023, 1, 1), day(2023, 1, 31));
    const collInterestRates rates;
    ASSERT_EQ(rates.Count(), 2);
    EXPECT_EQ(rates.FirstInterestRatePeriodStart(), day(2023, 1, 1));
    EXPECT_EQ(rates.GetInterestRateForDate(day(2023, 1, 31)), 5);
    EXPECT_EQ(rates.GetInterestRateForDate(day(2023, 2, 1)), 8);
    EXPECT_EQ(rates.GetInterestRateForDate(day(2023, 3, 15)), 8);
    // The open period is held as ending on the pinned today, 15 March, so the next day has no
    // rate. A roll is not affected, as it takes past months.
    EXPECT_EQ(rates.GetInterestRateForDate(day(2023, 3, 16)), 0);
}

} // namespace
} // namespace qb
