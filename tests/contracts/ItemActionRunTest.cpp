/*
 * Exercises a queue of stock moves, log rows and raw statements that goes to the database in one
 * commit. Calls on the run only collect work. The commit performs the writes, then calls the
 * caller's store step, and a failure in that step undoes the writes and runs the rollback
 * handlers. The run is empty after success and after failure, and an abandoned run commits
 * nothing.
 */
#include "contracts/BulkIssueDatabase.h"
#include "contracts/ItemActionRun.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ItemActionRunTest : public test::BulkIssueDatabase {};

// Nothing reaches the database before the commit; stock moves by relative amounts, so a count
// another workstation changed meanwhile is kept.
TEST_F(ItemActionRunTest, WritesWaitForTheCommitAndStockMovesRelatively)
{
    ItemActionRun run;
    run.moveStock(u"01005001"_s, Currency::fromInt(2), Currency::fromInt(-2));
    run.moveStock(u"01005001"_s, Currency::fromInt(1), Currency::fromInt(-1));
    // A move of nothing by nothing adds no entry, so these five calls leave a size of four.
    run.moveStock(u"01005001"_s, Currency(), Currency());
    run.logAction(77, 17);
    run.execute(u"INSERT INTO RainDayHistory (BookingNumber, QTY) VALUES (77, ?)"_s, {Currency::fromDouble(0.5)});
    EXPECT_EQ(run.size(), 4u);
    EXPECT_EQ(count(u"AuditLog"_s), 0);
    EXPECT_EQ(count(u"RainDayHistory"_s), 0);
    // The row changes after the moves were queued. The queued +3 and -3 then apply to 12 and 8 and
    // give 15 and 5; totals worked out at queue time from 10 and 10 would have given 13 and 7.
    sql(u"UPDATE Item SET OnRent = 12, Available = 8 WHERE Code = '01005001'"_s);

    bool stored = false;
    run.commit([&] {
        stored = true;
        // The store step already sees the queued insert, so the writes come before it.
        EXPECT_EQ(count(u"RainDayHistory"_s), 1);
    });
    EXPECT_TRUE(stored);
    EXPECT_TRUE(run.empty());
    EXPECT_EQ(rows(u"SELECT OnRent, Available FROM Item WHERE Code = '01005001'"_s), QStringList{u"15:5"_s});
    EXPECT_EQ(count(u"AuditLog WHERE BookingNumber = 77"_s), 1);
}

TEST_F(ItemActionRunTest, AFailureInTheStoreRollsEveryWriteBack)
{
    ItemActionRun run;
    run.moveStock(u"01005001"_s, Currency::fromInt(1), Currency::fromInt(-1));
    run.logAction(77, 17);
    int restored = 0;
    // The digits record the order of the handlers: the second runs first and gives 2, then the
    // first gives 2 * 10 + 1 = 21.
    run.onRollback([&] { restored = restored * 10 + 1; });
    run.onRollback([&] { restored = restored * 10 + 2; });
    EXPECT_THROW(run.commit([] { throw Error(err::AdoFail, u"disk full"_s); }), Error);
    EXPECT_EQ(restored, 21);
    EXPECT_EQ(rows(u"SELECT OnRent, Available FROM Item WHERE Code = '01005001'"_s), QStringList{u"10:10"_s});
    EXPECT_EQ(count(u"AuditLog"_s), 0);
    EXPECT_TRUE(run.empty());
}

TEST_F(ItemActionRunTest, AnAbandonedRunWritesNothing)
{
    ItemActionRun run;
    run.moveStock(u"01005001"_s, Currency::fromInt(1), Currency::fromInt(-1));
    bool restored = false;
    run.onRollback([&] { restored = true; });
    run.abandon();
    // Committing an abandoned run with an empty store function must neither write nor throw, and
    // the rollback handler stays uncalled.
    run.commit({});
    EXPECT_FALSE(restored);
    EXPECT_EQ(rows(u"SELECT OnRent, Available FROM Item WHERE Code = '01005001'"_s), QStringList{u"10:10"_s});
}

} // namespace
} // namespace qb
