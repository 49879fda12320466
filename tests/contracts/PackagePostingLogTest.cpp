// The record of a posting cut short, asked of an Evolution company of our own through the built
// library: the document is found by its account and its order number, one our history already
// holds passed over.

#include "accounting/PackagePostingLog.h"

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/LoadLedgerlink.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "ledgerlink/evolution/LibraryEvoCompany.h"
#include "platform/db/Recordset.h"
#include "platform/system/Process.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <cstdlib>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class EvolutionPostingLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ASSERT_NO_FATAL_FAILURE(m_evo.load(u"EvoCommon"_s));
        const auto connector = ledgerlink::CreateLedgerlinkObject<ledgerlink::PastelEvolutionConnector>();
        ASSERT_NE(connector, nullptr);
        connector->EvoCommonConnString = connector->CompanyConnString =
            u"Server=%1; User Id=sa; Password=pw; "_s.arg(m_evo.folder.path());
        connector->EvoCommonDBName = u"EvoCommon"_s;
        connector->CompanyDBName = u"Rentals"_s;
        ASSERT_EQ(connector->ConnectPastelEvolution(), QString());
        m_evo.company->execute(u"INSERT INTO Client (DCLink, Account, Name) VALUES (7, 'C1', 'Acme')"_s);
        m_evo.company->execute(u"INSERT INTO Vendor (DCLink, Account, Name) VALUES (7, 'S1', 'Owner')"_s);
        // Two credit notes of booking 12 and a goods received note of the supplier's invoice SUP-9.
        m_evo.company->execute(u"INSERT INTO InvNum (AutoIndex, DocType, InvNumber, AccountID, InvoiceNumber) VALUES "_s
                               u"(1, 1, 'CN0005', 7, '12'), (2, 1, 'CN0006', 7, '12')"_s);
        m_evo.company->execute(u"INSERT INTO InvNum (AutoIndex, DocType, InvNumber, AccountID, ExtOrderNum) VALUES "_s
                               u"(3, 5, 'GRV0001', 7, 'SUP-9')"_s);
        EvolutionInterface() = true;
    }
    void TearDown() override { EvolutionInterface() = false; }

    static QString stateOf(const QString& kind)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT State, DocumentNumber FROM PackagePostings WHERE "_s
                                                         u"SourceKind = '"_s + kind + u"'"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString t = rs->eof() ? u"none"_s
                                    : rs->field(0).value().toString() + u'/' +
                                          (rs->field(1).value().isNull() ? QString() : rs->field(1).value().toString());
        rs->close();
        return t;
    }

    ledgerlink::test::LibraryEvoCompany m_evo;
};

TEST_F(EvolutionPostingLogTest, AnInterruptedPostingFindsItsDocumentInTheCompany)
{
    using Source = PackagePostingLog::Source;
    ExecuteCompanySql(u"INSERT INTO CreditNoteHistory (DocumentNum, ResNum, Amount) VALUES ('CN0005', 12, 10)"_s);
    struct Case {
        const char* name;
        Source source;
        PackagePostingLog::Document document;
        const char* found;
    };
    const Case cases[] = {
        {"credit note, the earlier one on file", Source::NoticeCreditNote,
         {QString(), u"C1"_s, u"12"_s, 104, u"CreditNoteHistory"_s, u"DocumentNum"_s}, "CN0006"},
        {"supplier invoice", Source::SubhireDocument,
         {QString(), u"S1"_s, u"SUP-9"_s, 8, u"SupplierHistory"_s, u"Inv_Id"_s}, "GRV0001"},
        {"another order", Source::CommissionInvoice,
         {QString(), u"C1"_s, u"13"_s, 3, u"CommissionHistory"_s, u"InvNum"_s}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString kind = PackagePostingLog::SourceName(c.source);
        // Cut short during the import.
        ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State) VALUES ('"_s + kind + u"', 12, 1)"_s);
        PackagePostingLog log(c.source, 12, c.document);
        const std::optional<QString> taken = log.Begin();
        EXPECT_EQ(taken.has_value(), *c.found != 0);
        EXPECT_EQ(taken.value_or(QString()), QString::fromLatin1(c.found));
        EXPECT_EQ(stateOf(kind), *c.found ? u"2/"_s + QString::fromLatin1(c.found) : u"1/"_s);
    }
}

// In a process of its own, as a second workstation's cash-up: it holds SFT00001 and ends without
// letting go of it, as a cash-up cut short does.
TEST(ShiftClaimHelper, HoldsTheShiftAndEndsWithoutReleasingIt)
{
    if (test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the shift claim test";
    CompanyConnection() =
        db::openFileDatabase(qEnvironmentVariable("QB_TEST_DATABASE"), qEnvironmentVariable("QB_TEST_PASSWORD"));
    const QString barrier = qEnvironmentVariable("QB_TEST_BARRIER");
    ASSERT_TRUE(PackagePostingLog::ClaimShift(u"SFT00001"_s));
    ASSERT_TRUE(test::meetAt(barrier, u"claimed"_s, 2));
    ASSERT_TRUE(test::meetAt(barrier, u"asked"_s, 2));
    std::_Exit(0);
}

TEST(ShiftClaim, OneCashUpAtATimeHoldsAShiftAndAClaimLeftBehindIsTakenOver)
{
    const QString path = test::freshCompanyDatabase();
    CompanyConnection() = db::openFileDatabase(path, test::companyDatabasePassword());
    const QString barrier = test::scratchFolder();
    QProcessEnvironment env;
    env.insert(u"QB_TEST_DATABASE"_s, path);
    env.insert(u"QB_TEST_PASSWORD"_s, test::companyDatabasePassword());
    env.insert(u"QB_TEST_BARRIER"_s, barrier);
    test::HelperProcesses other(1, u"ShiftClaimHelper.*"_s, env);
    ASSERT_TRUE(test::meetAt(barrier, u"claimed"_s, 2));
    EXPECT_FALSE(PackagePostingLog::ClaimShift(u"SFT00001"_s));
    EXPECT_TRUE(PackagePostingLog::ClaimShift(u"SFT00002"_s));
    ASSERT_TRUE(test::meetAt(barrier, u"asked"_s, 2));
    other.finish();
    // Its process is gone: the shift is free again, and once released it can be claimed anew.
    EXPECT_TRUE(PackagePostingLog::ClaimShift(u"SFT00001"_s));
    PackagePostingLog::ReleaseShift(u"SFT00001"_s);
    EXPECT_TRUE(PackagePostingLog::ClaimShift(u"SFT00001"_s));

    // Another machine's claim cannot be looked up: it holds for two hours from its start.
    struct Case {
        const char* shift;
        std::int64_t ageSeconds;
        bool held;
    };
    for (const Case& c : {Case{"SFT00003", 60, true}, Case{"SFT00004", 3 * 60 * 60, false}}) {
        const QString shift = QString::fromLatin1(c.shift);
        SCOPED_TRACE(c.shift);
        ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State, DataPath, OrderNumber, StartedAt) "_s
                          u"VALUES ('ShiftClaim', "_s +
                          SqlNumber(PackagePostingLog::ShiftKey(shift)) + u", 1, 'other-"_s +
                          QSysInfo::machineHostName() + u" 1', "_s + SqlString(shift) + u", "_s +
                          SqlDateTime(DateTime::fromMsecs(clock::now().toMsecs() - c.ageSeconds * 1000)) + u")"_s);
        EXPECT_EQ(PackagePostingLog::ClaimShift(shift), !c.held);
    }
}

// After a restart the process number of a claim left behind may belong to another process: that
// process is not the claimant, told apart by the boot and the start the claim recorded.
TEST(ShiftClaim, AProcessNumberInUseAgainDoesNotHoldTheShift)
{
    CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    // A live process other than this one: the one that started the test.
    const std::int64_t other = ::getppid();
    const QString mark = process::processStartMark(other);
    ASSERT_FALSE(mark.isEmpty());
    const QString boot = mark.section(u'/', 0, 0);
    struct Case {
        const char* shift;
        QString mark;
        bool held;
    };
    const Case cases[] = {
        {"SFT00011", mark, true},
        {"SFT00012", u"00000000-0000-0000-0000-000000000000/"_s + mark.section(u'/', 1), false},
        {"SFT00013", boot + u"/1"_s, false},
        // A claim of an older program, recorded without a mark: the process number alone.
        {"SFT00014", QString(), true},
    };
    for (const Case& c : cases) {
        const QString shift = QString::fromLatin1(c.shift);
        SCOPED_TRACE(c.shift);
        ExecuteCompanySql(u"INSERT INTO PackagePostings (SourceKind, SourceId, State, DataPath, AccountCode, "_s
                          u"OrderNumber, StartedAt) VALUES ('ShiftClaim', "_s +
                          SqlNumber(PackagePostingLog::ShiftKey(shift)) + u", 1, "_s +
                          SqlString(QSysInfo::machineHostName() + u" "_s + QString::number(other)) + u", "_s +
                          (c.mark.isEmpty() ? u"NULL"_s : SqlString(c.mark)) + u", "_s + SqlString(shift) + u", "_s +
                          SqlDateTime(clock::now()) + u")"_s);
        EXPECT_EQ(PackagePostingLog::ClaimShift(shift), !c.held);
    }
    // This process's own claim records its mark, and holds the shift against another claimant.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT AccountCode FROM PackagePostings WHERE OrderNumber = "_s
                                                     u"'SFT00012'"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->field(0).value().toString(), process::processStartMark(QCoreApplication::applicationPid()));
    rs->close();
}

} // namespace
} // namespace qb
