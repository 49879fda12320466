/*
 * Posts transactions through EvoStandardTran into a test company and reads the written rows back
 * with SQL. The fixture adds one transaction code, RC, and fill() sets the fields the tests share.
 * A test then changes the fields it is about, calls PostTransaction, which answers "0" on success
 * and a message on refusal, and looks at PostAR, PostAP and TrCodes. The last two tests are a
 * pair: one is the body of a helper process that halts inside its transaction, the other starts
 * that process, waits for it and checks what it left behind.
 */
#include "EvoPostingCompany.h"
#include "ledgerlink/evolution/EvoLinePostings.h"
#include "ledgerlink/modLedgerlink/PaymentKinds.h"

#include "support/HelperProcesses.h"

#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

using Switch = ledgerlink::EvoStandardTran::DebitCreditSwitch;

class EvoStandardTranTest : public EvoPostingCompany {
protected:
    void SetUp() override
    {
        EvoPostingCompany::SetUp();
        m_company->execute(u"INSERT INTO TrCodes (idTrCodes, Code, Description, iModule, iDebitAccountID, "_s
                           u"iCreditAccountID) VALUES (1, 'RC', 'Receipts', 5, 5, 9)"_s);
    }
    // The kind decides where the code goes. With ttNone it is given as a transaction code that
    // must already exist; with another kind it goes to setKestraTranCode, and posting makes the
    // code if TrCodes lacks it.
    static void fill(lib::EvoStandardTran& t, std::int16_t module, const char* account, std::int16_t kind,
                     const char* code, double amount)
    {
        t.setTransactionModule(module);
        t.setAccountCode(QString::fromLatin1(account));
        t.setTransactionDate(DateTime::fromDate(QDate(2026, 3, 2)));
        t.setTransactionDesc(u"Deposit"_s);
        t.setTransactionRef(u"R100"_s);
        t.setAmount(Currency::fromDouble(amount));
        t.setKestraTranType(kind);
        (kind == lib::ttNone ? t.setTransactionCode(QString::fromLatin1(code))
                             : t.setKestraTranCode(QString::fromLatin1(code)));
    }
    // Gives the first field of the first row, or an empty Variant when the query finds no row. A
    // query on a table with several rows therefore needs its own order to pick the right one.
    Variant value(const QString& sql) const
    {
        const db::RecordsetPtr rs = m_company->openRecordset(sql);
        const Variant v = rs->eof() ? Variant() : rs->field(0).value();
        rs->close();
        return v;
    }
};

TEST_F(EvoStandardTranTest, TheAmountIsSplitByTheTaxRateAndANegativeAmountStays)
{
    struct Case {
        double amount;
        std::int32_t evoTax;
        double posted, tax;
    };
    // Under tax type 3 the 115 is taken as tax inclusive and splits into 100 and 15. Under tax
    // type 0 the whole amount is posted with no tax, and -40 keeps its sign.
    for (const Case k : {Case{115, 3, 100, 15}, Case{115, 0, 115, 0}, Case{-40, 0, -40, 0}}) {
        lib::EvoStandardTran t;
        fill(t, 0, "C001", lib::ttNone, "RC", k.amount);
        t.setEvoTransactionTaxType(k.evoTax);
        ASSERT_EQ(t.PostTransaction(), u"0"_s) << k.amount;
        // The cases post into the same table, so the highest AutoIdx picks the row of the current
        // case.
        const QString last = u" FROM PostAR ORDER BY AutoIdx DESC"_s;
        EXPECT_EQ(value(u"SELECT Amount"_s + last).toDouble(), k.posted) << k.amount;
        EXPECT_EQ(value(u"SELECT Tax"_s + last).toDouble(), k.tax) << k.amount;
        EXPECT_EQ(value(u"SELECT TaxTypeID"_s + last).toInt32(), k.evoTax);
        EXPECT_EQ(value(u"SELECT TrCodeID"_s + last).toInt32(), 1);
        EXPECT_EQ(value(u"SELECT AccountLink"_s + last).toInt32(), 1);
        // The split exists in the posted row alone; the object still holds the full amount it was
        // given.
        EXPECT_EQ(t.Amount(), Currency::fromDouble(k.amount));
    }
}

TEST_F(EvoStandardTranTest, ACodeOfTheSystemsOwnKindIsMadeOnceAndAnUnknownGivenCodeIsRefused)
{
    lib::EvoStandardTran none;
    fill(none, 0, "C001", lib::ttNone, "XX", 10);
    // The refusal must leave TrCodes with just the RC row of the fixture.
    EXPECT_EQ(none.PostTransaction(), u"Transaction Code | Transaction Code Not Found"_s);
    EXPECT_EQ(count(u"TrCodes"_s), 1);

    // The first round makes the code SP and the second finds it, so TrCodes grows from 1 to 2
    // while PostAP gets two rows.
    for (int i = 0; i < 2; ++i) {
        lib::EvoStandardTran pay;
        fill(pay, 1, "S001", lib::ttSupplierPayment, "SP", 10);
        pay.setDCSwitch(Switch::Debit);
        pay.setCustomDebitGLAcc(u"8410"_s);
        ASSERT_EQ(pay.PostTransaction(), u"0"_s);
    }
    EXPECT_EQ(count(u"TrCodes"_s), 2);
    EXPECT_EQ(count(u"PostAP"_s), 2);
    const QString made = u" FROM TrCodes WHERE Code = 'SP'"_s;
    EXPECT_EQ(value(u"SELECT Description"_s + made).toString(), u"Kestra Supplier Payments"_s);
    // Module 1 posts to PostAP and its new code is stored with iModule 6, where the receipts code
    // used with module 0 has 5.
    EXPECT_EQ(value(u"SELECT iModule"_s + made).toInt32(), 6);
    // 6 is the id of account 8410. As the code is new, it takes the custom account as its own
    // debit account.
    EXPECT_EQ(value(u"SELECT iDebitAccountID"_s + made).toInt32(), 6);
    EXPECT_TRUE(value(u"SELECT bIsDebit"_s + made).toBool());

    // A supplier on hold: the code is still made, and nothing is posted.
    lib::EvoStandardTran held;
    fill(held, 1, "S002", lib::ttDepositRefunded, "DR", 10);
    EXPECT_EQ(held.PostTransaction(), u"Account Code | Supplier 'S002' Is On Hold"_s);
    EXPECT_EQ(value(u"SELECT Description FROM TrCodes WHERE Code = 'DR'"_s).toString(), QString());
    EXPECT_EQ(count(u"PostAP"_s), 2);
}

TEST_F(EvoStandardTranTest, ACustomAccountIsPostedWhileTheStoredCodeKeepsItsOwn)
{
    lib::EvoStandardTran t;
    fill(t, 0, "C001", lib::ttNone, "RC", 10);
    t.setCustomDebitGLAcc(u"8410"_s);
    t.setAgentId(77);
    t.setGeneralTranCode(u"ZZ"_s);
    ASSERT_EQ(t.PostTransaction(), u"0"_s);
    // RC itself has debit account 5 and credit account 9. The custom account 8410, id 6, replaces
    // the debit side in the posted row; the credit side still comes from the code.
    EXPECT_EQ(value(u"SELECT DebitAccountID FROM PostAR"_s).toInt32(), 6);
    EXPECT_EQ(value(u"SELECT CreditAccountID FROM PostAR"_s).toInt32(), 9);
    EXPECT_EQ(value(u"SELECT iDebitAccountID FROM TrCodes WHERE Code = 'RC'"_s).toInt32(), 5);

    struct Case {
        const char* account;
        std::int32_t evoTax;
        const char* project;
        QString result;
    };
    // Each case spoils one field of an otherwise valid posting, so the message shows which check
    // refused it. The final count of 1 proves that none of them wrote a row.
    for (const Case& k : {Case{"", 0, "", u"Account Number cannot be empty"_s},
                          Case{"C999", 0, "", u"Account Code | Customer 'C999' Not Found"_s},
                          Case{"C001", 4, "", u"Tax Type | Tax Rate with Id 4 Not Found"_s},
                          Case{"C001", 0, "NOPE", u"Cost Code | Project 'NOPE' Not Found"_s}}) {
        lib::EvoStandardTran bad;
        fill(bad, 0, k.account, lib::ttNone, "RC", 10);
        bad.setEvoTransactionTaxType(k.evoTax);
        bad.setTransactionCostCode(QString::fromLatin1(k.project));
        EXPECT_EQ(bad.PostTransaction(), k.result);
    }
    EXPECT_EQ(count(u"PostAR"_s), 1);
}

} // namespace
} // namespace qb::ledgerlink::test

namespace qb::ledgerlink::test {
namespace {

// Stops inside the transaction, after the code made for it and the transaction were written.
class StoppingTran : public lib::clsEvoStandardTranVer7 {
protected:
    void posted() override
    {
        // The test process takes the second of the two places at this meeting point, so it goes on
        // only once the rows have been written.
        EXPECT_TRUE(qb::test::meetAt(qEnvironmentVariable("QB_TEST_FOLDER"), u"posted"_s, 2));
        // Keeps the transaction open while the test ends this process. Returning early would let
        // the posting run to its end.
        QThread::sleep(60);
    }
};

} // namespace

TEST(EvoStandardTranWriter, PostsWithANewCodeAndWaitsToBeKilled)
{
    // In an ordinary run the helper index is negative. Without the skip the test would wait at the
    // meeting point with no partner.
    if (qb::test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the standard transaction tests";
    connectHelper();
    StoppingTran t;
    t.TransactionModule = 1;
    t.AccountCode = u"S001"_s;
    t.Amount = Currency::fromInt(10);
    t.KestraTranType = lib::ttSupplierPayment;
    t.KestraTranCode = u"SP"_s;
    t.PostTransaction();
}

TEST_F(EvoStandardTranTest, AProcessKilledWhilePostingLeavesNeitherCodeNorTransaction)
{
    QProcessEnvironment env;
    // Both processes must use the same folder, or they would not find each other at the meeting
    // point.
    env.insert(u"QB_TEST_FOLDER"_s, m_dir.path());
    {
        // The inner block limits the life of the helper: it is destroyed at the closing brace,
        // still within its 60 seconds of sleep, so the counts below are read after it is gone.
        qb::test::HelperProcesses writer(1, u"EvoStandardTranWriter.*"_s, env);
        ASSERT_TRUE(qb::test::meetAt(m_dir.path(), u"posted"_s, 2));
    }
    EXPECT_EQ(count(u"TrCodes"_s), 1);
    EXPECT_EQ(count(u"PostAP"_s), 0);
}

} // namespace qb::ledgerlink::test
