#include "accounting/clsJournalHelper.h"

#include "accounting/PostingRecorders.h"
#include "core/AccountingWorkstation.h"
#include "core/LoadLedgerlink.h"
#include "core/modDatabase.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/db/Recordset.h"
#include "platform/system/RegistryStore.h"
#include "ledgerlink/evolution/LibraryEvoCompany.h"
#include "ledgerlink/pastel/DocumentFixture.h"
#include "ledgerlink/pastel/journals/Journal.h"
#include "platform/types/Error.h"
#include "support/BuiltFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

const DateTime kAfternoon = DateTime::fromDate(QDate(2026, 3, 2), QTime(15, 40));

class JournalHelper : public ::testing::Test {
protected:
    void SetUp() override
    {
        installRecorders(m_package);
        PastelPath() = u"/company"_s;
        m_package.customers[u"OI001"_s] = {u"Open Item Hire"_s, true, 3};
        m_package.customers[u"BAL001"_s] = {u"Balance Hire"_s, false, 1};
    }
    void TearDown() override
    {
        ledgerlink::setFactory({});
        setPostingMakers({});
        EvolutionInterface() = false;
    }

    clsJournalHelper line(const QString& gdc, const QString& account) const
    {
        clsJournalHelper j;
        j.GDC = gdc;
        j.AccountNo = account;
        j.Description = u"Deposit"_s;
        j.Reference = u"ND000042"_s;
        j.Amount = Currency::fromInt(-100);
        j.TransactionDate = kAfternoon;
        j.EntryType = 5;
        j.PastelUserId = 2;
        j.TaxType = 1;
        j.JobCode = u"JOB1"_s;
        j.ContraAccount = u"8400000"_s;
        return j;
    }

    RecordedPackage m_package;
};

TEST_F(JournalHelper, TheOpenItemCheckAsksThePackageOnlyForAKnownOpenItemCustomer)
{
    struct Case {
        const char* gdc;
        const char* account;
        bool required;
        int customersMade;
    };
    for (const Case k : {Case{"G", "OI001", false, 0}, Case{"C", "OI001", false, 0}, Case{"D", "NOBODY", false, 1},
                         Case{"D", "BAL001", false, 1}, Case{"D", "OI0011X", false, 1}, Case{"D", "OI001", true, 1}}) {
        SCOPED_TRACE(std::string(k.gdc) + k.account);
        m_package.customersMade = 0;
        clsJournalHelper j = line(QString::fromLatin1(k.gdc), QString::fromLatin1(k.account));
        EXPECT_EQ(j.IsOpenItemEntryRequired(), k.required);
        EXPECT_EQ(m_package.customersMade, k.customersMade);
    }
}

TEST_F(JournalHelper, TheBatchNumberGoesWithTheLineOnlyWhenKeptAndTheOpenItemCarriesIt)
{
    m_package.nextBatchId = 20500003;
    clsJournalHelper j = line(u"D"_s, u"OI001"_s);
    j.GetNextBatchId();
    EXPECT_EQ(j.JournalBatchId, 20500003);
    j.MakeJournalEntry(false);
    EXPECT_EQ(j.JournalBatchId, 0);

    j.GetNextBatchId();
    ASSERT_TRUE(j.IsOpenItemEntryRequired());
    j.MakeJournalEntry(true);
    j.MakeOpenItemEntry(u"IN000042"_s, Currency::fromInt(-100));

    const std::vector<PostedLine> lines = m_package.of(u"Journal"_s);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].batchId, 0);
    EXPECT_EQ(lines[1].batchId, 20500003);
    const std::vector<PostedLine> items = m_package.of(u"OpenItem"_s);
    ASSERT_EQ(items.size(), 1u);
    const PostedLine& oi = items[0];
    EXPECT_EQ(oi.batchId, 20500003);
    EXPECT_EQ(oi.dc, u"D"_s);
    EXPECT_EQ(oi.account, u"OI001"_s);
    EXPECT_EQ(oi.matchReference, u"IN000042"_s);
    EXPECT_EQ(oi.reference, u"ND000042"_s);
    EXPECT_EQ(oi.amount, Currency::fromInt(-100));
    EXPECT_EQ(oi.currAmount, Currency::fromInt(-100));
    EXPECT_EQ(oi.taxType, 3);
    EXPECT_EQ(oi.entryType, 5);
    EXPECT_EQ(oi.date, DateTime::fromDate(QDate(2026, 3, 2)));
    EXPECT_EQ(oi.dataPath, u"/company"_s);
}

TEST_F(JournalHelper, TheLineWithItsOpenItemKeepsItsBatchAndAnOpenItemFollowsOnlyALineThePackageTook)
{
    m_package.answers = {u"0"_s, u"Customer 'OI001' Blocked"_s, u"0"_s};
    clsJournalHelper j = line(u"D"_s, u"OI001"_s);
    j.JournalBatchId = 20500003;
    j.MakeJournalEntryWithOpenItem(u"IN000042"_s, Currency::fromInt(-100));
    j.MakeCashbookEntryWithOpenItem(u"IN000043"_s, Currency::fromInt(-100));
    clsJournalHelper balance = line(u"D"_s, u"BAL001"_s);
    balance.JournalBatchId = 20500004;
    balance.MakeJournalEntryWithOpenItem(u"IN000044"_s, Currency::fromInt(-100));

    const std::vector<PostedLine> lines = m_package.of(u"Journal"_s);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].batchId, 20500003);
    EXPECT_EQ(lines[2].batchId, 0);
    EXPECT_EQ(j.ErrorMessage(), u"Customer 'OI001' Blocked"_s);
    const std::vector<PostedLine> items = m_package.of(u"OpenItem"_s);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].matchReference, u"IN000042"_s);
    EXPECT_EQ(items[0].batchId, 20500003);
}

TEST_F(JournalHelper, AnOpenItemWithoutACheckedCustomerRaisesAndWritesNothing)
{
    clsJournalHelper j = line(u"D"_s, u"BAL001"_s);
    EXPECT_FALSE(j.IsOpenItemEntryRequired());
    EXPECT_THROW(j.MakeOpenItemEntry(QString(), Currency::fromInt(10)), Error);
    EXPECT_TRUE(m_package.of(u"OpenItem"_s).empty());
}

TEST_F(JournalHelper, PastelLinesCarryTheDayAndNoContraAndOnlyTheCashbookItsBankAmount)
{
    clsJournalHelper j = line(u"G"_s, u"8400000"_s);
    j.MakeJournalEntryLegacy(false);
    j.MakeCashbookEntry(false);
    const std::vector<PostedLine> lines = m_package.of(u"Journal"_s);
    ASSERT_EQ(lines.size(), 2u);
    for (const PostedLine& l : lines) {
        EXPECT_EQ(l.date, DateTime::fromDate(QDate(2026, 3, 2)));
        EXPECT_EQ(l.contra, QString());
        EXPECT_EQ(l.gdc, u"G"_s);
        EXPECT_EQ(l.account, u"8400000"_s);
        EXPECT_EQ(l.amount, Currency::fromInt(-100));
        EXPECT_EQ(l.taxType, 1);
        EXPECT_EQ(l.jobCode, u"JOB1"_s);
        EXPECT_EQ(l.entryType, 5);
        EXPECT_EQ(l.user, 2);
        EXPECT_EQ(l.dataPath, u"/company"_s);
    }
    EXPECT_EQ(lines[0].bankCurrAmount, Currency());
    EXPECT_EQ(lines[1].bankCurrAmount, Currency::fromInt(-100));
    EXPECT_EQ(j.ContraAccount, u"8400000"_s);
}

TEST_F(JournalHelper, ARefusalIsKeptUntilClearedWhateverFollows)
{
    m_package.answers = {u"Account Number cannot be empty"_s, u"0"_s, QString()};
    clsJournalHelper j = line(u"G"_s, QString());
    for (int i = 0; i < 3; ++i) {
        j.MakeJournalEntry(false);
        EXPECT_EQ(j.ErrorMessage(), u"Account Number cannot be empty"_s) << i;
    }
    j.ClearErrorMessage();
    EXPECT_EQ(j.ErrorMessage(), QString());
    m_package.answers = {u"Error Creating file"_s};
    j.MakeJournalEntry(false);
    EXPECT_EQ(j.ErrorMessage(), u"Error Creating file"_s);
}

TEST_F(JournalHelper, EvolutionPostsByJournalTypeWhicheverEntryIsCalled)
{
    EvolutionInterface() = true;
    struct Case {
        std::int32_t journalType;
        const char* object;
    };
    for (const Case k : {Case{0, "Cashbook"}, Case{1, "JournalBatch"}, Case{2, "StandardTran"}, Case{3, ""}}) {
        SCOPED_TRACE(k.journalType);
        for (int call = 0; call < 4; ++call) {
            m_package.lines.clear();
            clsJournalHelper j = line(u"D"_s, u"OI001"_s);
            j.JournalType = k.journalType;
            j.JournalBatchId = 77;
            m_package.answers = {u"refused"_s};
            if (call == 3) {
                // An earlier text stays when nothing is posted.
                j.JournalType = 0;
                j.MakeJournalEntry(true);
                j.JournalType = k.journalType;
                m_package.lines.clear();
            }
            if (call % 2 == 0)
                j.MakeCashbookEntry(call == 0);
            else
                j.MakeJournalEntry(call == 1);
            EXPECT_EQ(j.JournalBatchId, 77);
            if (k.journalType == 3) {
                EXPECT_TRUE(m_package.lines.empty());
                EXPECT_EQ(j.ErrorMessage(), call == 3 ? u"refused"_s : QString());
                continue;
            }
            ASSERT_EQ(m_package.lines.size(), 1u);
            EXPECT_EQ(m_package.lines[0].object, QString::fromLatin1(k.object));
            EXPECT_EQ(m_package.lines[0].date, DateTime::fromDate(QDate(2026, 3, 2)));
            EXPECT_EQ(m_package.lines[0].amount, Currency::fromInt(-100));
            EXPECT_EQ(m_package.lines[0].user, 2);
        }
    }
}

TEST_F(JournalHelper, TheEvolutionObjectsReceiveTheirOwnValues)
{
    EvolutionInterface() = true;
    clsJournalHelper j = line(u"G"_s, u"1000"_s);
    j.CBBankAcc = u"8400"_s;
    j.CBGL = true;
    j.CBAP = true;
    j.CBDeposit = true;
    j.MakeCashbookEntry(false);
    j.JournalType = 1;
    j.JBDebitEntry = true;
    j.MakeJournalEntry(false);
    j.JournalType = 2;
    j.SDGeneralTranType = u"POS"_s;
    j.SDCustomDebitGLAcc = u"2100"_s;
    j.SDCustomCreditGLAcc = u"2200"_s;
    j.SDDCSwitch = 2;
    j.SDTranType = u"IN"_s;
    j.SDKestraTranCode = u"KDA"_s;
    j.setSDKestraTranType(5);
    for (const char* gdc : {"D", "C", "G"}) {
        j.GDC = QString::fromLatin1(gdc);
        j.MakeJournalEntry(false);
    }
    const PostedLine cb = m_package.of(u"Cashbook"_s).at(0);
    EXPECT_EQ(cb.bank, u"8400"_s);
    EXPECT_TRUE(cb.gl);
    EXPECT_FALSE(cb.ar);
    EXPECT_TRUE(cb.ap);
    EXPECT_TRUE(cb.deposit);
    EXPECT_EQ(cb.gdc, u"G"_s);
    EXPECT_EQ(cb.jobCode, u"JOB1"_s);
    EXPECT_TRUE(m_package.of(u"JournalBatch"_s).at(0).debit);
    const std::vector<PostedLine> st = m_package.of(u"StandardTran"_s);
    ASSERT_EQ(st.size(), 3u);
    EXPECT_EQ(st[0].module, 0);
    EXPECT_EQ(st[1].module, 1);
    EXPECT_EQ(st[2].module, -1);
    EXPECT_EQ(st[0].generalTranCode, u"POS"_s);
    EXPECT_EQ(st[0].customDebit, u"2100"_s);
    EXPECT_EQ(st[0].customCredit, u"2200"_s);
    EXPECT_EQ(st[0].dcSwitch, 2);
    EXPECT_EQ(st[0].transactionCode, u"IN"_s);
    EXPECT_EQ(st[0].kestraTranType, 5);
    EXPECT_EQ(st[0].kestraTranCode, u"KDA"_s);
    EXPECT_EQ(st[0].reference, u"ND000042"_s);
}

TEST(JournalHelperTranType, OwnTypesFoldOntoTheEvolutionCategories)
{
    const std::pair<std::int16_t, std::int16_t> cases[] = {{11, 13}, {17, 14}, {18, 10}, {19, 10}, {20, 14},
                                                           {25, 12}, {26, 15}, {22, 22}, {-1, -1}, {5, 5}};
    for (const auto& [written, read] : cases) {
        clsJournalHelper j;
        j.setSDKestraTranType(written);
        EXPECT_EQ(j.SDKestraTranType(), read) << written;
    }
}

// The helper over a Pastel Partner company folder through the built library.
class JournalHelperLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString build = qEnvironmentVariable("QB_PROGRAM_BUILD_FOLDER");
        ASSERT_TRUE(linkBuiltFile(QDir(build).filePath(u"libledgerlink.so"_s),
                                QDir(programFolder()).filePath(u"libledgerlink.so"_s)));
        ASSERT_TRUE(ledgerlink::LoadLedgerlink());
    }
    void TearDown() override { PastelPath().clear(); }
};

TEST_F(JournalHelperLibrary, TheLinesAndTheOpenItemReachTheCompanyFiles)
{
    const ledgerlink::test::DocumentCompany c = ledgerlink::test::DocumentCompany::make(u"helper"_s, 14);
    c.addCodeRecord(u"accmas.dat"_s, "8400000", 590, ' ');
    PastelPath() = c.folder;
    {
        const std::unique_ptr<ledgerlink::Customer> customer = ledgerlink::NewCustomer();
        customer->SetDataPath(c.folder);
        customer->LoadFromID(u"C001"_s);
        customer->setOpenItem(true);
        customer->Save();
    }
    clsJournalHelper j;
    j.TransactionDate = DateTime::fromDate(QDate(2024, 4, 15), QTime(9, 30));
    j.EntryType = 5;
    j.PastelUserId = 1;
    j.Reference = u"ND000042"_s;
    j.Description = u"C001 - Deposit Payment"_s;
    j.GDC = u"D"_s;
    j.AccountNo = u"C001000"_s;
    // The library refuses a code of seven characters; the check answers false.
    EXPECT_FALSE(j.IsOpenItemEntryRequired());
    j.AccountNo = u"C001"_s;
    j.GetNextBatchId();
    EXPECT_EQ(j.JournalBatchId, 10500001);
    ASSERT_TRUE(j.IsOpenItemEntryRequired());
    j.Amount = Currency::fromInt(-100);
    j.MakeJournalEntry(true);
    EXPECT_EQ(j.ErrorMessage(), QString());
    j.MakeOpenItemEntry(u"IN000042"_s, Currency::fromInt(-100));
    j.GDC = u"G"_s;
    j.AccountNo = u"8400000"_s;
    j.Amount = Currency::fromInt(100);
    j.MakeJournalEntry(true);
    EXPECT_EQ(j.ErrorMessage(), QString());

    j.AccountNo = u"9999000"_s;
    j.MakeJournalEntry(false);
    EXPECT_EQ(j.ErrorMessage(), u"AccountCode | LedgerMaster '9999000' Not Found"_s);

    EXPECT_EQ(c.rows(ledgerlink::lib::JournalBatchFile(c.folder, 5, 1).mid(c.folder.size() + 1)).size(), 2u);
    EXPECT_EQ(c.rows(u"accoi.dat"_s).size(), 1u);
}

// The helper's Evolution lines through the built library into a package company of our own.
TEST(JournalHelperEvolution, TheJournalBatchPairReachesThePackage)
{
    ledgerlink::test::LibraryEvoCompany evo;
    ASSERT_NO_FATAL_FAILURE(evo.load(u"EvoCommon"_s));
    const auto connector = ledgerlink::CreateLedgerlinkObject<ledgerlink::PastelEvolutionConnector>();
    ASSERT_NE(connector, nullptr);
    connector->EvoCommonConnString = connector->CompanyConnString =
        u"Server=%1; User Id=sa; Password=pw; "_s.arg(evo.folder.path());
    connector->EvoCommonDBName = u"EvoCommon"_s;
    connector->CompanyDBName = u"Rentals"_s;
    ASSERT_EQ(connector->ConnectPastelEvolution(), QString());
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"1"_s);
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoVer"_s, u"7.0.100"_s);
    evo.company->execute(u"INSERT INTO Accounts (AccountLink, Account, Description) VALUES (5, '2100', 'Deposits'), "
                         "(6, '2200', 'Refunds due')"_s);
    evo.company->execute(u"INSERT INTO _rtblAgents (idAgents, cAgentName) VALUES (2, 'Anna')"_s);
    EvolutionInterface() = true;

    clsJournalHelper j;
    j.JournalType = 1;
    j.JBDebitEntry = true;
    j.GDC = u"G"_s;
    j.TransactionDate = DateTime::fromDate(QDate(2026, 3, 2), QTime(16, 0));
    j.Reference = u"ND000042"_s;
    j.Description = u"Acme Hire (C1)"_s;
    j.PastelUserId = 2;
    j.AccountNo = u"2100"_s;
    j.Amount = Currency::fromInt(30);
    j.MakeJournalEntry(false);
    j.AccountNo = u"2200"_s;
    j.Amount = Currency::fromInt(-30);
    j.MakeJournalEntry(false);
    EXPECT_EQ(j.ErrorMessage(), QString());
    j.AccountNo = u"9999"_s;
    j.MakeJournalEntry(false);
    EXPECT_NE(j.ErrorMessage(), QString());
    EvolutionInterface() = false;
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"0"_s);

    const db::RecordsetPtr rs = evo.company->openRecordset(
        u"SELECT iAccountID, fDebit, fCredit FROM _btblJrBatchLines ORDER BY idBatchLines"_s);
    std::vector<std::tuple<int, double, double>> lines;
    for (; !rs->eof(); rs->moveNext())
        lines.emplace_back(rs->value(u"iAccountID"_s).toInt32(), rs->value(u"fDebit"_s).toDouble(),
                           rs->value(u"fCredit"_s).toDouble());
    rs->close();
    EXPECT_EQ(lines, (std::vector<std::tuple<int, double, double>>{{5, 30, 0}, {6, 0, 30}}));
}

} // namespace
} // namespace qb::test
