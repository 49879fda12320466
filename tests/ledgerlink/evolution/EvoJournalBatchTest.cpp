/*
 * Posts journal lines and checks the rows they leave in the batch and line tables. A posting first
 * names the agent with GetLatestOpenBatch, then fills in the line and calls SaveTransaction, which
 * answers "0" or the text of a failed check. The last part runs a second process that stops in the
 * middle of a posting and is killed, to show that batch and line are written together or not at
 * all.
 */
#include "EvoPostingCompany.h"
#include "ledgerlink/evolution/EvoLinePostings.h"
#include "platform/types/Error.h"

#include "support/HelperProcesses.h"

#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

const QString Lines = u"_btblJrBatchLines"_s;

class EvoJournalBatchTest : public EvoPostingCompany {
protected:
    // The branch is a Variant because a null branch and a branch of 0 are different rows for the
    // batch search.
    void journal(int id, int agent, const char* description, const Variant& branch)
    {
        m_company->execute(u"INSERT INTO _btblJrBatches (idBatches, cBatchDesc, iAgentBatchCreated, "_s
                           u"_btblJrBatches_iBranchID) VALUES (?, ?, ?, ?)"_s,
                           {Variant(id), Variant(description), Variant(agent), branch});
    }
    // Returns the effective amounts of the newest line, the one with the highest id. It reads the
    // first row without testing for one, so a line must have been posted before.
    std::pair<double, double> effective() const
    {
        const db::RecordsetPtr rs = m_company->openRecordset(
            u"SELECT fEffectiveDebit, fEffectiveCredit FROM _btblJrBatchLines ORDER BY idBatchLines DESC"_s);
        const std::pair<double, double> e{rs->value(u"fEffectiveDebit"_s).toDouble(),
                                          rs->value(u"fEffectiveCredit"_s).toDouble()};
        rs->close();
        return e;
    }
};

TEST_F(EvoJournalBatchTest, LinesAreSplitByTheTaxRateOnTheirSideIntoTheLinkBatch)
{
    struct Case {
        double amount;
        bool debit;
        std::int32_t evoTax;
        double debitAfter, creditAfter, tax, amountAfter;
        bool debitSideAfter;
    };
    // A debit of -20 turns into a credit of 20. The 115 at tax id 3 is inclusive at 15 %, so it
    // splits into 100 on the debit side and 15 tax; with tax id 0 the whole 115 stays on the
    // credit side.
    for (const Case k : {Case{-20, true, 0, 0, 20, 0, 20, false}, Case{115, true, 3, 100, 0, 15, 115, true},
                         Case{115, false, 0, 0, 115, 0, 115, false}}) {
        lib::EvoJournalBatch j;
        j.GetLatestOpenBatch(2);
        fill(j, "1000", k.amount);
        j.setIsDebit(k.debit);
        j.setEvoTranTaxType(k.evoTax);
        ASSERT_EQ(j.SaveTransaction(), u"0"_s) << k.amount;
        const Line l = lastLine(Lines);
        EXPECT_EQ(l.debit, k.debitAfter) << k.amount;
        EXPECT_EQ(l.credit, k.creditAfter) << k.amount;
        EXPECT_EQ(l.tax, k.tax) << k.amount;
        EXPECT_EQ(l.account, 9);
        EXPECT_EQ(effective(), std::pair(k.debitAfter, k.creditAfter)) << k.amount;
        // The object takes over the turned amount and side, but keeps the inclusive 115 where the
        // stored line has 100.
        EXPECT_EQ(j.TranAmount(), Currency::fromDouble(k.amountAfter));
        EXPECT_EQ(j.IsDebit(), k.debitSideAfter);
    }
    // Three objects posted one line each, so the second and third found the batch that the first
    // one made.
    EXPECT_EQ(count(u"_btblJrBatches"_s), 1);
    EXPECT_EQ(batchField(1, u"cBatchDesc"_s, u"_btblJrBatches"_s).toString(), u"Kestra Journal Batch"_s);
    EXPECT_EQ(batchField(1, u"iAgentBatchCreated"_s, u"_btblJrBatches"_s).toInt32(), 2);
}

TEST_F(EvoJournalBatchTest, TheSearchTakesOnlyALinkBatchOfTheAgentAndBranch)
{
    // Row 1 fits branch 0 and row 2 fits branch 2; row 3 belongs to another agent and row 4 has
    // another description, so neither may be taken.
    journal(1, 2, "Kestra Journal Batch", Variant::null());
    journal(2, 2, "Kestra Journal Batch", Variant(2));
    journal(3, 7, "Kestra Journal Batch", Variant::null());
    journal(4, 2, "Journal", Variant(0));

    struct Case {
        std::int32_t branch, batch;
    };
    // Branch 0 matches the null branch of batch 1. No batch fits branch 5, so a new one is made
    // and gets the next id, 5.
    for (const Case k : {Case{0, 1}, Case{2, 2}, Case{5, 5}}) {
        lib::EvoJournalBatch j;
        // The branch has to be set before the search, which uses it to choose the batch.
        j.SetEvoBranchContext(k.branch);
        j.GetLatestOpenBatch(2);
        fill(j, "1000", 10);
        ASSERT_EQ(j.SaveTransaction(), u"0"_s);
        EXPECT_EQ(lastLine(Lines).batch, k.batch) << k.branch;
    }
    EXPECT_EQ(batchField(5, u"_btblJrBatches_iBranchID"_s, u"_btblJrBatches"_s).toInt32(), 5);
}

TEST_F(EvoJournalBatchTest, AFailingCheckOrAnUnknownAgentWritesNothing)
{
    struct Case {
        const char* code;
        std::int32_t evoTax;
        const char* costCode;
        QString result;
    };
    // Failed checks come back as text, not as an exception. The last case has the valid tax id 3,
    // so that the cost code is what fails.
    for (const Case& k : {Case{"", 0, "", u"Account Number cannot be empty"_s},
                          Case{"8999", 0, "", u"Account Code | GL Account '8999' Not Found"_s},
                          Case{"1000", 4, "", u"Tax Type | Tax Rate with Id 4 Not Found"_s},
                          Case{"1000", 3, "NOPE", u"Cost Code | Project 'NOPE' Not Found"_s}}) {
        lib::EvoJournalBatch j;
        j.GetLatestOpenBatch(2);
        fill(j, k.code, 10);
        j.setEvoTranTaxType(k.evoTax);
        j.setTranCostCode(QString::fromLatin1(k.costCode));
        EXPECT_EQ(j.SaveTransaction(), k.result);
    }

    // No agent 99: no batch is found or made, so a valid line cannot be written.
    lib::EvoJournalBatch j;
    j.GetLatestOpenBatch(99);
    fill(j, "1000", 10);
    EXPECT_THROW(j.SaveTransaction(), Error);
    // This covers the four refused lines too: asking for a batch as agent 2 leaves no row behind
    // unless a line is posted.
    EXPECT_EQ(count(u"_btblJrBatches"_s), 0);
    EXPECT_EQ(count(Lines), 0);
}

} // namespace
} // namespace qb::ledgerlink::test

namespace qb::ledgerlink::test {
namespace {

// Stops inside the transaction, after the new batch and its line were written, until killed.
class StoppingJournal : public lib::clsEvoJournalBatchVer7 {
protected:
    // The real write runs first, so the rows exist in the open transaction when the other process
    // is told.
    void saveLine(lib::evo::BatchDetail& line) override
    {
        lib::clsEvoJournalBatchVer7::saveLine(line);
        EXPECT_TRUE(qb::test::meetAt(qEnvironmentVariable("QB_TEST_FOLDER"), u"written"_s, 2));
        // Keeps the transaction open long enough to be killed; returning would let the posting
        // finish.
        QThread::sleep(60);
    }
};

} // namespace

TEST(EvoJournalWriter, WritesABatchWithItsLineAndWaitsToBeKilled)
{
    // A normal run of the test program has no helper index and skips this, since nobody would meet
    // it or kill it.
    if (qb::test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the journal tests";
    connectHelper();
    StoppingJournal journal;
    journal.GetLatestOpenBatch(2);
    journal.AccountCode = u"1000"_s;
    journal.TranAmount = Currency::fromInt(10);
    journal.SaveTransaction();
}

TEST_F(EvoJournalBatchTest, AProcessKilledWhilePostingLeavesNeitherBatchNorLine)
{
    QProcessEnvironment env;
    // Both processes need the same folder to meet in.
    env.insert(u"QB_TEST_FOLDER"_s, m_dir.path());
    {
        // The inner block ends the life of the writer before the rows are counted.
        qb::test::HelperProcesses writer(1, u"EvoJournalWriter.*"_s, env);
        // Waiting for the write matters: a process killed earlier would leave no rows either, and
        // the test would prove nothing.
        ASSERT_TRUE(qb::test::meetAt(m_dir.path(), u"written"_s, 2));
    }
    EXPECT_EQ(count(u"_btblJrBatches"_s), 0);
    EXPECT_EQ(count(Lines), 0);
}

} // namespace qb::ledgerlink::test
