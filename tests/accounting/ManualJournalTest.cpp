#include "accounting/ManualJournal.h"

#include "accounting/PostingRecorders.h"
#include "accounting/clsJournalProcessing.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/LoadLedgerlink.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "ledgerlink/RecordFixtures.h"
#include "ledgerlink/support/CompanyFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "support/BuiltFiles.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

ManualJournalEntry fullEntry()
{
    ManualJournalEntry e;
    e.date = QDate(2026, 3, 2);
    e.entryType = u"5 - Journals"_s;
    e.description = u"Deposit moved"_s;
    e.amount = u"100.00"_s;
    e.accountType = {journal_account::Ledger, journal_account::Customer};
    e.account = {u"1000/000 - Sales"_s, u"CASH01 - Cash Sales"_s};
    e.taxType = {u"0 - Tax Type 0 (0%)"_s, u"1 - Standard (15%)"_s};
    return e;
}

TEST(ManualJournalRules, OnlyTheFirstMissingFieldIsReported)
{
    struct Case {
        std::function<void(ManualJournalEntry&)> change;
        const char* message;
    };
    const Case cases[] = {
        {[](ManualJournalEntry& e) { e = ManualJournalEntry(); }, "Entry Type for journal is a required field."},
        {[](ManualJournalEntry& e) { e.account[0] = u"  "_s; }, "Debit Account is a required field."},
        {[](ManualJournalEntry& e) { e.account[1].clear(); }, "Credit Account is a required field."},
        {[](ManualJournalEntry& e) {
             e.description.clear();
             e.amount.clear();
         },
         "Description is a required field."},
        {[](ManualJournalEntry& e) { e.amount = u" "_s; }, "Amount is a required field."},
        {[](ManualJournalEntry&) {}, ""},
    };
    for (const Case& k : cases) {
        ManualJournalEntry e = fullEntry();
        k.change(e);
        const auto problem = CheckJournalEntry(e);
        EXPECT_EQ(problem ? problem->message : QString(), QString::fromLatin1(k.message));
    }
}

TEST(ManualJournalRules, LinesByAccountType)
{
    EXPECT_EQ(JournalLineKind(u"G"_s), u"G"_s);
    EXPECT_EQ(JournalLineKind(u"C"_s), u"D"_s);
    EXPECT_EQ(JournalLineKind(u"S"_s), u"C"_s);
    EXPECT_EQ(JournalLineAccount(u"G"_s, u"1000/000"_s), u"1000000"_s);
    EXPECT_EQ(JournalLineAccount(u"S"_s, u"A/B"_s), u"A/B"_s);
    EXPECT_EQ(JournalLineReference(7), u"RAZ00007"_s);
    EXPECT_EQ(JournalLineReference(123456), u"RAZ123456"_s);
    for (int type : {0, 1, 2})
        for (int business : {2, 32})
            EXPECT_EQ(JournalItemListEnabled(type, business), type != 0 && business == 32) << type << business;
}

class ManualJournal : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        clock::pin(DateTime::fromDate(QDate(2026, 3, 2), QTime(11, 0)));
        installRecorders(m_package);
        PastelPath() = u"/company"_s;
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, PasCustUserId) VALUES (7, 'Ann', 3)"_s);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
    }
    void TearDown() override
    {
        ledgerlink::setFactory({});
        setPostingMakers({});
        PastelPath().clear();
        CompanyConnection().reset();
    }

    static QStringList journalRows()
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Amount, DAccountType, DAccountCode, DAccountReference, DTaxType, CAccountType, CAccountCode, "
            "CAccountReference, CTaxType, DItemCode, CItemCode FROM JournalProcessing ORDER BY Id"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList rows;
        for (; !rs->eof(); rs->moveNext()) {
            QStringList fields;
            for (int i = 0; i < rs->fieldCount(); ++i)
                fields << (rs->field(i).value().isNull() ? QString() : rs->field(i).value().toString());
            rows << fields.join(u'|');
        }
        rs->close();
        return rows;
    }

    RecordedPackage m_package;
};

TEST_F(ManualJournal, AJournalPostsTwoLinesAndKeepsItsRow)
{
    ExecuteCompanySql(u"INSERT INTO JournalProcessing (Description, Amount, CAccountReference) VALUES ('Old', 1, 6)"_s);
    m_package.nextBatchId = 30500002;
    const ManualJournalOutcome outcome = PostManualJournal(fullEntry());
    EXPECT_TRUE(outcome.saved);
    EXPECT_TRUE(outcome.messages.isEmpty());
    ASSERT_EQ(m_package.lines.size(), 2u);
    const PostedLine& debit = m_package.lines[0];
    const PostedLine& credit = m_package.lines[1];
    EXPECT_EQ(debit.gdc, u"G"_s);
    EXPECT_EQ(debit.account, u"1000000"_s);
    EXPECT_EQ(debit.amount, Currency::fromInt(100));
    EXPECT_EQ(debit.reference, u"RAZ00007"_s);
    EXPECT_EQ(debit.taxType, 0);
    EXPECT_EQ(credit.gdc, u"D"_s);
    EXPECT_EQ(credit.account, u"CASH01"_s);
    EXPECT_EQ(credit.amount, Currency::fromInt(-100));
    EXPECT_EQ(credit.reference, u"RAZ00008"_s);
    EXPECT_EQ(credit.taxType, 1);
    for (const PostedLine& l : m_package.lines) {
        EXPECT_EQ(l.entryType, 5);
        EXPECT_EQ(l.user, 3);
        EXPECT_EQ(l.batchId, 30500002);
        EXPECT_EQ(l.description, u"Deposit moved"_s);
        EXPECT_EQ(l.contra, QString());
        EXPECT_EQ(l.date, DateTime::fromDate(QDate(2026, 3, 2)));
        EXPECT_EQ(l.dataPath, u"/company"_s);
    }
    EXPECT_EQ(journalRows().last(), u"100|0|1000/000|7|0|1|CASH01|8|1||"_s);
}

TEST_F(ManualJournal, SuppliersPostAsCOnEitherSideAndItemsOnlyFromAnOpenList)
{
    ManualJournalEntry e = fullEntry();
    e.accountType = {journal_account::Supplier, journal_account::Supplier};
    e.account = {u"S001 - Owner"_s, u"S002 - Other owner"_s};
    e.itemCode = {u"FLAT1"_s, u"FLAT2"_s};
    e.itemEnabled = {true, false};
    ASSERT_TRUE(PostManualJournal(e).saved);
    ASSERT_EQ(m_package.lines.size(), 2u);
    EXPECT_EQ(m_package.lines[0].gdc, u"C"_s);
    EXPECT_EQ(m_package.lines[1].gdc, u"C"_s);
    e.itemCode = {u"None"_s, u"FLAT2"_s};
    e.itemEnabled = {true, true};
    ASSERT_TRUE(PostManualJournal(e).saved);
    EXPECT_EQ(journalRows(), (QStringList{u"100|2|S001|1|0|2|S002|2|1|FLAT1|"_s, u"100|2|S001|3|0|2|S002|4|1||FLAT2"_s}));
}

TEST_F(ManualJournal, ARefusedLineLeavesNoRowAndARefusedCreditNamesTheDebitInTheBatch)
{
    m_package.answers = {u"Account Number cannot be empty"_s};
    ManualJournalOutcome outcome = PostManualJournal(fullEntry());
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.messages,
              (QStringList{u"Account Number cannot be empty"_s, u"The processing was not successful."_s}));
    EXPECT_EQ(m_package.lines.size(), 1u);

    m_package.lines.clear();
    m_package.answers = {u"0"_s, u"AccountCode | CustomerMaster 'CASH01' Not Found"_s};
    outcome = PostManualJournal(fullEntry());
    EXPECT_FALSE(outcome.saved);
    ASSERT_EQ(outcome.messages.size(), 2);
    EXPECT_EQ(outcome.messages[0], u"AccountCode | CustomerMaster 'CASH01' Not Found"_s);
    EXPECT_TRUE(outcome.messages[1].startsWith(u"The processing was not successful."_s));
    EXPECT_TRUE(outcome.messages[1].contains(u"RAZ00001 of 100.00"_s)) << outcome.messages[1].toStdString();
    EXPECT_EQ(m_package.lines.size(), 2u);
    EXPECT_TRUE(journalRows().isEmpty());
    // Nothing was kept, so the next journal draws the same numbers again.
    m_package.lines.clear();
    ASSERT_TRUE(PostManualJournal(fullEntry()).saved);
    EXPECT_EQ(m_package.lines[0].reference, u"RAZ00001"_s);
}

TEST_F(ManualJournal, TheItemListsFollowTheHireDates)
{
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ClientCode, ArrivalDate, DepartureDate) VALUES "
                      "(1, 'FLAT1', 'CASH01', #1 March 2026#, #31 March 2026#), "
                      "(2, 'FLAT2', 'CASH01', #3 March 2026#, #10 March 2026#), "
                      "(3, 'FLAT3', 'CASH%', #1 March 2026#, #31 March 2026#), "
                      "(4, 'FLAT4', 'OTHER', #1 March 2026#, #31 March 2026#)"_s);
    ExecuteCompanySql(u"INSERT INTO Item (Code, SupplierCode) VALUES ('FLAT1', 'S001'), ('FLAT2', 'S001'), "
                      "('FLAT9', 'S002')"_s);
    EXPECT_EQ(CustomerItemsOnHire(u"CASH01"_s, QDate(2026, 3, 2)), (QStringList{u"None"_s, u"FLAT1"_s}));
    EXPECT_EQ(CustomerItemsOnHire(u"CASH01"_s, QDate(2026, 3, 10)), (QStringList{u"None"_s, u"FLAT1"_s, u"FLAT2"_s}));
    EXPECT_EQ(CustomerItemsOnHire(u"CASH01"_s, QDate(2026, 4, 1)), QStringList{u"None"_s});
    EXPECT_EQ(CustomerItemsOnHire(u"CASH%"_s, QDate(2026, 3, 2)), (QStringList{u"None"_s, u"FLAT3"_s}));
    EXPECT_EQ(SupplierItems(u"S001"_s), (QStringList{u"None"_s, u"FLAT1"_s, u"FLAT2"_s}));
}

TEST_F(ManualJournal, WithoutAPackageTheOwnTaxCodesAreListed)
{
    PastelPath().clear();
    ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES "
                      "(1, 'Standard', 15, 1), (2, 'Zero', 0, 2)"_s);
    TaxTypes()[40].TaxDescription = u"Left from before"_s;
    RebuildJournalTaxTable();
    EXPECT_EQ(JournalTaxTypeEntries(),
              (QStringList{u"0 - Tax Type 0 (0%)"_s, u"1 - Standard (15%)"_s, u"2 - Zero (0%)"_s}));

    // Without own codes the slots keep what they held.
    ExecuteCompanySql(u"DELETE FROM KestraTax"_s);
    TaxTypes()[40] = {u"40"_s, u"Kept"_s, u"5"_s, u"0"_s};
    RebuildJournalTaxTable();
    EXPECT_EQ(JournalTaxTypeEntries(),
              (QStringList{u"0 - Tax Type 0 (0%)"_s, u"1 - Standard (15%)"_s, u"2 - Zero (0%)"_s, u"40 - Kept (5%)"_s}));
}

// The tax lists of a Pastel Partner company, read through the built library's record manager and
// the dictionaries the build lays in the program folder.
class ManualJournalPastelTax : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString build = qEnvironmentVariable("QB_PROGRAM_BUILD_FOLDER");
        ASSERT_TRUE(linkBuiltFile(QDir(build).filePath(u"libledgerlink.so"_s),
                                QDir(programFolder()).filePath(u"libledgerlink.so"_s)));
        ASSERT_TRUE(ledgerlink::LoadLedgerlink());
        ASSERT_TRUE(test::copyFolder(build + u"/DDF"_s, programFolder() + u"/DDF"_s));
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, UsePastel) VALUES (7, 'Ann', True)"_s);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
        PervasiveEngineAvailable() = true;
        TPInterfaceType() = 1;
        UsePastelInterface() = true;
        PastelFields() = std::make_unique<clsPastelFields>();
    }
    void TearDown() override
    {
        PastelPath().clear();
        UsePastelInterface() = false;
        CompanyConnection().reset();
    }
    // Tax type 1 "Standard" at 14 %, 2 "Exempt" at 0 %, the rest without a description.
    static void company(int version)
    {
        PastelPath() = scratchFolder() + u"/tax"_s + QString::number(version);
        const ledgerlink::test::CompanyFolder folder(PastelPath(), version);
        std::vector<std::uint8_t> rates(2757, 0);
        const std::int16_t fourteen = 1400;
        std::memcpy(rates.data() + 18, &fourteen, 2);
        ledgerlink::test::InsertRecords(folder.file(u"accprmtx.dat"_s), 2757, {rates});
        std::vector<std::uint8_t> texts(2620, ' ');
        std::memcpy(texts.data() + 640, "Standard", 8);
        std::memcpy(texts.data() + 660, "Exempt", 6);
        ledgerlink::test::InsertRecords(folder.file(u"acctdesc.dat"_s), 2620, {texts});
        PastelCompanyVersion() = static_cast<std::uint8_t>(version);
    }
};

TEST_F(ManualJournalPastelTax, TheCompanysDescriptionsAndRatesByVersion)
{
    for (int version : {7, 10}) {
        SCOPED_TRACE(version);
        company(version);
        RebuildJournalTaxTable();
        EXPECT_EQ(JournalTaxTypeEntries(),
                  (QStringList{u"0 - Tax Type 0 (0%)"_s, u"1 - Standard (14.00%)"_s, u"2 - Exempt (0.00%)"_s}));
    }
}

} // namespace
} // namespace qb::test
