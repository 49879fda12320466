/*
 * Checks the queries that pick a shift's documents and those that read its user, end date and
 * shortage. The documents differ in one trait at a time (agent, deletion, cash-up mark, shift), so
 * a wrong id in a result points to the condition that failed. Two settings, one in the Parameter
 * table and one global, change the sort order of the cash-up query.
 */
#include "shifts/ShiftQueries.h"

#include "ShiftsFixture.h"

#include "core/AccountingWorkstation.h"
#include "platform/system/Regional.h"
#include "transactions/clsTransaction.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ShiftQueriesTest : public test::ShiftsFixture {
protected:
    // Keeps the order of the collection, so comparing the result checks the sorting as well as
    // which documents were picked.
    static std::vector<std::int32_t> ids(const std::shared_ptr<collTransactions>& documents)
    {
        std::vector<std::int32_t> out;
        for (const TransactionPtr& t : *documents)
            out.push_back(t->Id());
        return out;
    }
};

TEST_F(ShiftQueriesTest, TheShiftsDocumentsLeaveOutWhatEachQueryShouldNot)
{
    const QString more = u", CustCode, AgentCode, SupervisorDelete, SupervisorCashupStatus"_s;
    const std::int32_t plain = document(u"SFT00001"_s, 0, 0, "10", "0", more, u", 'B', '', False, False"_s);
    // A document with an agent code is missing from GetShiftTransactions but still has to be
    // cashed up. An empty code and a NULL one both count as no agent.
    const std::int32_t agent = document(u"SFT00001"_s, 0, 0, "10", "0", more, u", 'A', 'AG1', False, False"_s);
    document(u"SFT00001"_s, 0, 0, "10", "0", more, u", 'A', NULL, True, False"_s);   // deleted: in neither
    const std::int32_t cashedUp = document(u"SFT00001"_s, 0, 0, "10", "0", more, u", 'A', NULL, False, True"_s);
    const std::int32_t later = document(u"SFT00001"_s, 0, 0, "10", "0", more, u", 'A', NULL, False, False"_s);
    document(u"SFT00002"_s, 0, 0, "10", "0", more, u", 'A', NULL, False, False"_s);   // another shift

    EXPECT_EQ(ids(ShiftQueries::GetShiftTransactions(u"SFT00001"_s)),
              (std::vector<std::int32_t>{plain, cashedUp, later}));
    // By customer, then id.
    EXPECT_EQ(ids(ShiftQueries::GetShiftTransactionsToCashUp(u"SFT00001"_s)),
              (std::vector<std::int32_t>{agent, later, plain}));
    // Newest first while the cash-up validates stock against Evolution; either alone is not enough.
    ExecuteCompanySql(u"UPDATE Parameter SET CashupStockValidation = True"_s);
    // The setting was changed by SQL, so the loaded parameters are read again before the query can
    // see it.
    Parameters()->Refresh();
    EXPECT_EQ(ids(ShiftQueries::GetShiftTransactionsToCashUp(u"SFT00001"_s)),
              (std::vector<std::int32_t>{agent, later, plain}));
    // With both settings on, customers no longer matter: the ids run straight down, and agent
    // comes before plain because it was stored later.
    EvolutionInterface() = true;
    EXPECT_EQ(ids(ShiftQueries::GetShiftTransactionsToCashUp(u"SFT00001"_s)),
              (std::vector<std::int32_t>{later, agent, plain}));
    EvolutionInterface() = false;
    // A number is a key, not a pattern.
    EXPECT_EQ(ShiftQueries::GetShiftTransactions(u"SFT0000_"_s)->Count(), 0);
}

TEST_F(ShiftQueriesTest, TheShiftsUserEndAndShortage)
{
    // Pinning the clock gives "today" a known value, 5 March, for the shift that has no end
    // stored.
    clock::pin(DateTime::fromDate(QDate(2024, 3, 5), QTime(9, 0)));
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, ShiftEnd, ShortOver) VALUES "_s
                      u"('SFT00001', 7, False, #4 March 2024 17:45:00#, -1.5)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, Status) VALUES ('SFT00002', True)"_s);
    const struct {
        const char* shift;
        std::int16_t user;
        // Compared as a day: the stored 4 March 17:45 comes back without its time. A shift without
        // an end gives today, while an unknown number gives an empty DateTime.
        DateTime end;
        const char* shortOver;
    } cases[] = {
        {"SFT00001", 7, DateTime::fromDate(QDate(2024, 3, 4)), "-1.5"},
        {"SFT00002", 0, DateTime::fromDate(QDate(2024, 3, 5)), "0"},   // never closed: today, no shortage
        {"SFT0000_", 0, DateTime(), "0"},                               // no such shift
    };
    for (const auto& c : cases) {
        const QString number = QString::fromUtf8(c.shift);
        EXPECT_EQ(ShiftQueries::GetShiftUserId(number), c.user) << c.shift;
        EXPECT_EQ(ShiftQueries::GetShiftEndDate(number), c.end) << c.shift;
        EXPECT_EQ(ShiftQueries::GetShiftShortOver(number), test::money(c.shortOver)) << c.shift;
    }
    clock::unpin();
}

} // namespace
} // namespace qb
