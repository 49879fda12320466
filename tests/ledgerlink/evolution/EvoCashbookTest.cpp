/*
 * Posts cashbook lines and checks the batch and line rows that result. GetLatestOpenBatch comes
 * first and settles the batch for a bank account and agent; then the line's members are filled and
 * SaveTransaction answers "0" or the text of a failed check. A missing batch is created only by
 * the save, in one transaction with its first line. The last tests kill a helper process inside
 * that transaction to show that neither row survives.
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

class EvoCashbookTest : public EvoPostingCompany {
protected:
    // Adds the ledger letter to the base class's fill, which this overload hides, hence the
    // qualified call. D posts to a customer (module 1), C to a supplier (module 2) and G to a
    // general ledger account (module 0).
    static void fill(lib::EvoCashbook& c, const char* gdc, const char* code, double amount)
    {
        c.setGDC(QString::fromLatin1(gdc));
        EvoPostingCompany::fill(c, code, amount);
    }
};

namespace {

TEST_F(EvoCashbookTest, AmountsAreSplitByTheTaxRateAndANegativeAmountChangesSide)
{
    struct Case {
        double amount;
        bool deposit;
        std::int32_t evoTax;
        double debit, credit, tax, amountAfter;
        bool depositAfter;
    };
    // Deposits go to the debit side and payments to the credit side, without the tax. Package rate
    // 3 is 15 percent: 100 / 1.15 gives 86.96 and leaves 13.04 as tax. A negative amount turns
    // positive and changes side, so a deposit of -115 becomes a payment with credit 100 and tax
    // 15. Zero keeps its side.
    for (const Case k : {Case{-50, false, 0, 50, 0, 0, 50, true}, Case{100, true, 3, 86.96, 0, 13.04, 100, true},
                         Case{100, false, 3, 0, 86.96, 13.04, 100, false}, Case{-115, true, 3, 0, 100, 15, 115, false},
                         Case{0, false, 0, 0, 0, 0, 0, false}}) {
        // Each case uses a new object, so from the second case on the search must find the batch
        // that the first save created.
        lib::EvoCashbook c;
        c.GetLatestOpenBatch(u"8400"_s, 2);
        fill(c, "G", "1000", k.amount);
        c.setTranIsDeposit(k.deposit);
        c.setEvoTranTaxType(k.evoTax);
        // Stops the test on failure, since lastLine would otherwise read the line of an earlier
        // case.
        ASSERT_EQ(c.SaveTransaction(), u"0"_s) << k.amount;
        const Line l = lastLine();
        // The doubles are compared exactly, so the stored amounts must already be rounded to
        // cents.
        EXPECT_EQ(l.debit, k.debit) << k.amount;
        EXPECT_EQ(l.credit, k.credit) << k.amount;
        EXPECT_EQ(l.tax, k.tax) << k.amount;
        EXPECT_EQ(l.taxType, k.evoTax);
        EXPECT_EQ(l.account, 9);
        EXPECT_EQ(l.module, 0);
        // The save also changes the object: after -50 as a payment it holds 50 as a deposit.
        EXPECT_EQ(c.TranAmount(), Currency::fromDouble(k.amountAfter)) << k.amount;
        EXPECT_EQ(c.TranIsDeposit(), k.depositAfter) << k.amount;
    }
    // Every line went into the one batch the first save created.
    EXPECT_EQ(count(u"_btblCbBatches"_s), 1);
    EXPECT_EQ(count(u"_btblCbBatchLines"_s), 5);
}

TEST_F(EvoCashbookTest, TheSearchTakesOnlyALinkBatchOfTheBankAgentBranchAndModules)
{
    // The arguments are batch id, bank account id, module flag, agent, description and branch.
    // Bank account 8400 has id 5. A null branch and a branch of 0 both count as branch 0, as
    // batches 1 and 2 show.
    batch(1, 5, 1, 2, "Kestra Cashbook Batch", Variant::null());
    batch(2, 5, 0, 2, "Kestra Cashbook Batch", Variant(0));
    batch(3, 5, 1, 2, "Kestra Cashbook Batch", Variant(3));
    // Never reused: another agent, another description, another bank.
    batch(4, 5, 1, 7, "Kestra Cashbook Batch", Variant::null());
    batch(5, 5, 1, 2, "Cashbook Batch", Variant::null());
    batch(6, 6, 1, 2, "Kestra Cashbook Batch", Variant::null());

    struct Case {
        std::int32_t branch;
        bool noModules;
        std::int32_t batch;
    };
    // For branch 0 the default search takes batch 1, because batch 2 has no modules, and the
    // search without modules takes batch 2. Branch 3 has only batch 3, which has its modules set,
    // and a search without modules still accepts it.
    for (const Case k : {Case{0, false, 1}, Case{0, true, 2}, Case{3, false, 3}, Case{3, true, 3}}) {
        lib::EvoCashbook c;
        // The branch is set before the search, which uses it to choose the batch.
        c.SetEvoBranchContext(k.branch);
        if (k.noModules)
            c.GetLatestOpenBatch(u"8400"_s, 2, Variant(false), Variant(false), Variant::null());
        else
            c.GetLatestOpenBatch(u"8400"_s, 2);
        fill(c, "D", "C001", 10);
        ASSERT_EQ(c.SaveTransaction(), u"0"_s);
        EXPECT_EQ(lastLine().batch, k.batch) << k.branch << k.noModules;
    }

    // Branch 9 has no batch: a new one is made for it, with the flags asked for.
    lib::EvoCashbook c;
    c.SetEvoBranchContext(9);
    // The three flags stand for suppliers, customers and bank reconciliation, in that order, as
    // the checks on the new batch's columns show.
    c.GetLatestOpenBatch(u"8400"_s, 2, Variant(true), Variant(false), Variant(true));
    fill(c, "C", "S001", 10);
    ASSERT_EQ(c.SaveTransaction(), u"0"_s);
    // Six batches exist already, so the new one gets id 7.
    EXPECT_EQ(lastLine().batch, 7);
    EXPECT_EQ(lastLine().module, 2);
    EXPECT_EQ(batchField(7, u"_btblCbBatches_iBranchID"_s).toInt32(), 9);
    EXPECT_EQ(batchField(7, u"cBatchDesc"_s).toString(), u"Kestra Cashbook Batch"_s);
    EXPECT_EQ(batchField(7, u"iAgentBatchCreated"_s).toInt32(), 2);
    EXPECT_EQ(batchField(7, u"iGLBankAccId"_s).toInt32(), 5);
    EXPECT_FALSE(batchField(7, u"bModuleAR"_s).toBool());
    EXPECT_TRUE(batchField(7, u"bModuleAP"_s).toBool());
    EXPECT_TRUE(batchField(7, u"bIncludeInBankRecon"_s).toBool());

    // A later search from another object finds it.
    lib::EvoCashbook again;
    again.SetEvoBranchContext(9);
    again.GetLatestOpenBatch(u"8400"_s, 2, Variant(true), Variant(false), Variant(true));
    fill(again, "G", "1000", 5);
    ASSERT_EQ(again.SaveTransaction(), u"0"_s);
    EXPECT_EQ(lastLine().batch, 7);
    // Still seven: the second object added its line to the batch of the first.
    EXPECT_EQ(count(u"_btblCbBatches"_s), 7);
}

TEST_F(EvoCashbookTest, AFailingCheckAnswersWithItsMessageAndWritesNothing)
{
    struct Case {
        const char* gdc;
        const char* code;
        std::int32_t kestraTax;
        const char* costCode;
        QString result;
    };
    // Checks answer with text instead of raising, and the text names the code as given. Account
    // codes are matched by case: C001 exists, yet 'c001' is not found. An account on hold has a
    // message of its own, different from a missing one.
    for (const Case& k : {
             Case{"D", "", 0, "", u"Account Number cannot be empty"_s},
             Case{"D", "C999", 0, "", u"Account Code | Customer 'C999' Not Found"_s},
             Case{"D", "c001", 0, "", u"Account Code | Customer 'c001' Not Found"_s},
             Case{"D", "C002", 0, "", u"Account Code | Customer 'C002' Is On Hold"_s},
             Case{"C", "S999", 0, "", u"Account Code | Supplier 'S999' Not Found"_s},
             Case{"C", "S002", 0, "", u"Account Code | Supplier 'S002' Is On Hold"_s},
             Case{"G", "9999", 0, "", u"Account Code | GL Account '9999' Not Found"_s},
             // Type 2 has no package rate: -1 is kept and named.
             Case{"D", "C001", 2, "", u"Tax Type | Tax Rate with Id -1 Not Found"_s},
             Case{"D", "C001", 1, "NOPE", u"Cost Code | Project 'NOPE' Not Found"_s},
         }) {
        lib::EvoCashbook c;
        c.GetLatestOpenBatch(u"8400"_s, 2);
        fill(c, k.gdc, k.code, 10);
        c.setTranTaxType(k.kestraTax);
        c.setTranCostCode(QString::fromLatin1(k.costCode));
        EXPECT_EQ(c.SaveTransaction(), k.result);
    }
    // Each case ran the search, so the empty table shows that neither the search nor a failed
    // check creates a batch.
    EXPECT_EQ(count(u"_btblCbBatches"_s), 0);
    EXPECT_EQ(count(u"_btblCbBatchLines"_s), 0);

    // Codes given with spaces arrive trimmed; the tax type goes through the tax table both ways.
    lib::EvoCashbook c;
    c.GetLatestOpenBatch(u"8400"_s, 2);
    fill(c, " D ", "  C001 ", 10);
    c.setTranCostCode(u" PRJ "_s);
    c.setTranTaxType(1);
    EXPECT_EQ(c.AccountCode(), u"C001"_s);
    // Type 1 was set and is read back as package rate 3 here and as type 1 on the next line, so
    // one stored value serves both numberings.
    EXPECT_EQ(c.EvoTranTaxType(), 3);
    EXPECT_EQ(c.TranTaxType(), 1);
    ASSERT_EQ(c.SaveTransaction(), u"0"_s);
    const Line l = lastLine();
    EXPECT_EQ(l.module, 1);
    EXPECT_EQ(l.account, 1);
    EXPECT_EQ(l.project, 8);
    EXPECT_EQ(l.taxType, 3);
}

TEST_F(EvoCashbookTest, ANewBatchIsKeptOnlyWithItsFirstLineAndThenTakesTheNext)
{
    lib::EvoCashbook c;
    c.GetLatestOpenBatch(u"8400"_s, 2);
    fill(c, "G", "1000", 10);
    // Without the line table the save fails after it has begun a new batch, which forces the batch
    // to be taken back too.
    m_company->execute(u"DROP TABLE _btblCbBatchLines"_s);
    EXPECT_THROW(c.SaveTransaction(), Error);
    EXPECT_EQ(count(u"_btblCbBatches"_s), 0);

    // The batch is new again, so the next save makes it.
    m_company->execute(u"CREATE TABLE _btblCbBatchLines (idBatchLines INTEGER, iBatchesID INTEGER, dTxDate DATETIME, "_s
                       u"cDescription TEXT(100), cReference TEXT(50), iModule INTEGER, iAccountID INTEGER, "_s
                       u"fDebit DOUBLE, fCredit DOUBLE, fTaxAmount DOUBLE, iTaxTypeID INTEGER, iTaxAccountID INTEGER, "_s
                       u"iProjectID INTEGER)"_s);
    // No new search is made: after the failure the object still knows that its batch has to be
    // created.
    ASSERT_EQ(c.SaveTransaction(), u"0"_s);
    EXPECT_EQ(count(u"_btblCbBatches"_s), 1);
    EXPECT_EQ(lastLine().batch, 1);
    // The object keeps its batch: a second save after the one search adds a line to it.
    c.setTranRef(u"DEP0015"_s);
    ASSERT_EQ(c.SaveTransaction(), u"0"_s);
    EXPECT_EQ(count(u"_btblCbBatches"_s), 1);
    EXPECT_EQ(count(u"_btblCbBatchLines"_s), 2);
    EXPECT_EQ(lastLine().batch, 1);
}

TEST_F(EvoCashbookTest, WithoutABatchOrAnImplementationTheCallsRaise)
{
    // An unknown bank account leaves the object without a batch.
    lib::EvoCashbook c;
    // The search does not report the unknown account; the error comes only with the save, so a
    // caller cannot take a quiet search for success.
    c.GetLatestOpenBatch(u"0000"_s, 2);
    fill(c, "G", "1000", 10);
    EXPECT_THROW(c.SaveTransaction(), Error);
    EXPECT_EQ(count(u"_btblCbBatches"_s), 0);

    // The first pair switches the link off with a known version; the second switches it on with a
    // version that has no implementation. Both fail with 91 as early as the search.
    for (const auto& [evoInt, evoVer] : {std::pair{u"0"_s, u"7"_s}, std::pair{u"1"_s, u"9.1"_s}}) {
        link(evoInt, evoVer);
        lib::EvoCashbook off;
        try {
            off.GetLatestOpenBatch(u"8400"_s, 2);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), 91);
        }
    }
}

} // namespace
} // namespace qb::ledgerlink::test

namespace qb::ledgerlink::test {
namespace {

// Stops inside the transaction, after the new batch and its line were written, until killed.
class StoppingCashbook : public lib::clsEvoCashbookVer7 {
protected:
    // The base class writes the line first, so the meeting below happens when both rows exist but
    // are not committed. The sleep then holds the transaction open, and its 60 seconds limit how
    // long a helper that is not killed stays there.
    void saveLine(lib::evo::BatchDetail& line) override
    {
        lib::clsEvoCashbookVer7::saveLine(line);
        EXPECT_TRUE(qb::test::meetAt(qEnvironmentVariable("QB_TEST_FOLDER"), u"written"_s, 2));
        QThread::sleep(60);
    }
};

} // namespace

TEST(EvoCashbookWriter, WritesABatchWithItsLineAndWaitsToBeKilled)
{
    // In a normal run the helper index is negative and the test is skipped; otherwise it would
    // wait at the meeting point for a partner that never comes.
    if (qb::test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the cashbook tests";
    lib::PastelEvolutionConnector c;
    // Both strings name the folder handed over in the environment, so the helper opens the same
    // database files as the test that started it.
    c.EvoCommonConnString = c.CompanyConnString =
        u"Server=%1; User Id=sa; Password=pw; "_s.arg(qEnvironmentVariable("QB_TEST_FOLDER"));
    c.EvoCommonDBName = u"EvoCommon"_s;
    c.CompanyDBName = u"Rentals"_s;
    ASSERT_EQ(c.ConnectPastelEvolution(), QString());
    StoppingCashbook cashbook;
    cashbook.GetLatestOpenBatch(u"8400"_s, 2, Variant(true), Variant(true), Variant(true));
    cashbook.GDC = u"G"_s;
    cashbook.AccountCode = u"1000"_s;
    cashbook.TranAmount = Currency::fromInt(10);
    // Nothing is checked afterwards, because the process is expected to be killed inside this
    // call.
    cashbook.SaveTransaction();
}

TEST_F(EvoCashbookTest, AProcessKilledWhilePostingLeavesNeitherBatchNorLine)
{
    QProcessEnvironment env;
    // Tells the helper where the company lies and where to meet; both sides must use the same
    // folder.
    env.insert(u"QB_TEST_FOLDER"_s, m_dir.path());
    {
        qb::test::HelperProcesses writer(1, u"EvoCashbookWriter.*"_s, env);
        // Returns once the helper has written its rows. Killing it earlier would prove nothing, as
        // there would be no open transaction to undo.
        ASSERT_TRUE(qb::test::meetAt(m_dir.path(), u"written"_s, 2));
        // Leaving the scope kills the helper.
    }
    EXPECT_EQ(count(u"_btblCbBatches"_s), 0);
    EXPECT_EQ(count(u"_btblCbBatchLines"_s), 0);
    lib::EvoCashbook c;
    c.GetLatestOpenBatch(u"8400"_s, 2);
    fill(c, "G", "1000", 10);
    // A lock left by the killed process would make this save fail, so it proves more than the
    // empty tables do.
    EXPECT_EQ(c.SaveTransaction(), u"0"_s) << "the company takes writes again";
    EXPECT_EQ(count(u"_btblCbBatchLines"_s), 1);
}

} // namespace qb::ledgerlink::test
