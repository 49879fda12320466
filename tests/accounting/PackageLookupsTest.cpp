#include "accounting/PackageLookups.h"

#include "ledgerlink/RecordFixtures.h"
#include "ledgerlink/evolution/LibraryEvoCompany.h"
#include "ledgerlink/support/CompanyFolder.h"
#include "ledgerlink/xero/XeroStoreFixture.h"

#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/WorkstationSettings.h"
#include "core/LoadLedgerlink.h"
#include "core/clsUser.h"
#include "core/clsXeroSettings.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "platform/db/Connection.h"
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

// Codes whose wildcard characters would widen a pattern, each after a code that the widened
// pattern finds first (stored first, and first in order).
constexpr const char* kTrickyCodes[][2] = {
    {"A", "Plain"},  {"A%", "Percent"}, {"A01", "Zero one"}, {"A_1", "Underscore"},
    {"B", "Bee"},    {"[B]", "Bracket"}, {"O'Neil", "Apostrophe"}, {"XLC", "Ell cee"},
};

struct Expect {
    const char* code;
    const char* name;
};
// What each look-up of those codes finds: the code itself and nothing wider.
constexpr Expect kExactMatches[] = {
    {"A%", "Percent"}, {"A", "Plain"},        {"A_1", "Underscore"}, {"A_", ""}, {"[B]", "Bracket"},
    {"B", "Bee"},      {"O'Neil", "Apostrophe"}, {"XLC", "Ell cee"},     {"ZZ", ""}, {"", ""},
};

void linkPackage(bool evolution, bool xero, std::uint8_t partnerVersion)
{
    TPInterfaceType() = 1;
    UsePastelInterface() = true;
    EvolutionInterface() = evolution;
    EvolutionVersion() = evolution ? 7 : 0;
    XeroInterface() = xero;
    PastelCompanyVersion() = partnerVersion;
    PastelFields() = std::make_unique<clsPastelFields>();
}

class CompanyLookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        for (const auto& [code, name] : kTrickyCodes)
            insert(u"CustomerMaster"_s, u"Number, Description"_s, QString::fromUtf8(code), QString::fromUtf8(name));
        insert(u"CustomerMaster"_s, u"Number, Description"_s, u"C1"_s, u"  Padded  "_s);
        insert(u"SupplierMaster"_s, u"Number, Description"_s, u"S%"_s, u"Smith"_s);
        insert(u"SupplierMaster"_s, u"Number, Description"_s, u"S1"_s, u"Jones"_s);
    }

    static void insert(const QString& table, const QString& columns, const QString& code, const QString& name)
    {
        ExecuteCompanySql(u"INSERT INTO "_s + table + u" ("_s + columns + u") VALUES ('"_s + quoted(code) +
                          u"', '"_s + quoted(name) + u"')"_s);
    }

    static QString quoted(QString text) { return text.replace(u'\'', u"''"_s); }
};

// No package: the company database's own tables, whatever the Pastel Partner folder.
TEST_F(CompanyLookups, WithoutAPackageACodeFindsOnlyItsOwnRecord)
{
    for (const Expect& e : kExactMatches) {
        SCOPED_TRACE(e.code);
        EXPECT_EQ(GetCustDesc(QString::fromUtf8(e.code), true), QString::fromUtf8(e.name));
    }
    // Compared without regard to case, as a code is typed; the name trimmed.
    EXPECT_EQ(GetCustDesc(u"c1"_s, false), u"Padded"_s);
    EXPECT_EQ(GetSuppDesc(u"S%"_s, true), u"Smith"_s);
    EXPECT_EQ(GetSuppDesc(u"S"_s, true), QString());
    // The own ledger has no bills of materials, accounts, cost codes or ledger parameters.
    EXPECT_EQ(GetBOMDesc(u"A%"_s), Variant(QString()));
    EXPECT_EQ(GetAccountDesc(u"1000"_s), Variant(QString()));
    EXPECT_EQ(GetCostCodeDesc(u"A%"_s, true), QString());
    EXPECT_EQ(GetEntryTypeDesc(5), Variant(QString()));
}

// A Pastel Partner 7 workstation whose user cannot read the files reads the company database's
// tables by the version's names: those of CustomerMaster and CostCodes, and tables of our own.
class PartnerLookups : public CompanyLookups {
protected:
    void SetUp() override
    {
        CompanyLookups::SetUp();
        ExecuteCompanySql(u"CREATE TABLE BOMHeader (Code TEXT(20), Description TEXT(40))"_s);
        ExecuteCompanySql(u"CREATE TABLE LedgerMaster (Number TEXT(20), Description TEXT(40))"_s);
        ExecuteCompanySql(u"CREATE TABLE Inventory (Code TEXT(20), Description TEXT(40))"_s);
        ExecuteCompanySql(u"CREATE TABLE LedgerParameters ([05EntryTypeDesc] TEXT(40), [12EntryTypeDesc] TEXT(40), "_s
                          u"[01EntryTypeDesc] TEXT(40))"_s);
        ExecuteCompanySql(u"INSERT INTO LedgerParameters VALUES ('Receipts', 'Transfers', Null)"_s);
        insert(u"BOMHeader"_s, u"Code, Description"_s, u"K"_s, u"Other kit"_s);
        insert(u"BOMHeader"_s, u"Code, Description"_s, u"K%"_s, u" Kit "_s);
        insert(u"LedgerMaster"_s, u"Number, Description"_s, u"1000000"_s, u"Bank"_s);
        insert(u"LedgerMaster"_s, u"Number, Description"_s, u"1000"_s, u"Petty cash"_s);
        insert(u"LedgerMaster"_s, u"Number, Description"_s, u"2000/000"_s, u"Slashed"_s);
        insert(u"Inventory"_s, u"Code, Description"_s, u"I01"_s, u"Ladder"_s);
        insert(u"Inventory"_s, u"Code, Description"_s, u"I_1"_s, u"Scaffold"_s);
        insert(u"CostCodes"_s, u"Code, Description"_s, u"J1"_s, u"Site works"_s);
        linkPackage(false, false, 7);
    }
};

TEST_F(PartnerLookups, EachLookUpReadsItsTableByTheVersionsNames)
{
    PastelPath() = u"/pastel/Trust"_s;
    EXPECT_EQ(GetCustDesc(u"O'Neil"_s, true), u"Apostrophe"_s);
    EXPECT_EQ(GetCustDesc(u"A_"_s, true), QString());
    EXPECT_EQ(GetSuppDesc(u"S1"_s, false), u"Jones"_s);
    EXPECT_EQ(GetInvDesc(u"I_1"_s, true), u"Scaffold"_s);
    EXPECT_EQ(GetInvDesc(u"I?1"_s, true), QString());
    EXPECT_EQ(GetCostCodeDesc(u"J1"_s, true), u"Site works"_s);
    // The bill of materials' name as stored; a code without a record is empty text.
    EXPECT_EQ(GetBOMDesc(u"K%"_s), Variant(u" Kit "_s));
    EXPECT_EQ(GetBOMDesc(u"KZ"_s), Variant(QString()));
    // An account is entered as main account, "/", sub-account and kept joined.
    EXPECT_EQ(GetAccountDesc(u"1000/000"_s), Variant(u"Bank"_s));
    EXPECT_EQ(GetAccountDesc(u"1000"_s), Variant(u"Petty cash"_s));
    EXPECT_EQ(GetAccountDesc(u"2000/000"_s), Variant(QString()));
    EXPECT_EQ(GetAccountDesc(QString()), Variant(QString()));
    // The entry type's column by its two digits; 0 is no entry type, a null name empty text.
    EXPECT_EQ(GetEntryTypeDesc(12), Variant(u"Transfers"_s));
    EXPECT_EQ(GetEntryTypeDesc(5), Variant(u"Receipts"_s));
    EXPECT_EQ(GetEntryTypeDesc(1), Variant(QString()));
    EXPECT_EQ(GetEntryTypeDesc(0), Variant(QString()));
}

// Without a trust company folder there is no company to read customers, suppliers, items and cost
// codes from; the bills of materials and accounts are read from the recordset's own folder.
TEST_F(PartnerLookups, AnEmptyCompanyFolderLeavesTheCompanyLookUpsEmpty)
{
    PastelPath().clear();
    EXPECT_EQ(GetCustDesc(u"A"_s, true), QString());
    EXPECT_EQ(GetSuppDesc(u"S1"_s, true), QString());
    EXPECT_EQ(GetInvDesc(u"I_1"_s, false), QString());
    EXPECT_EQ(GetCostCodeDesc(u"J1"_s, true), QString());
    EXPECT_EQ(GetBOMDesc(u"K%"_s), Variant(u" Kit "_s));
    EXPECT_EQ(GetAccountDesc(u"1000/000"_s), Variant(u"Bank"_s));
}

// The Evolution company of our own, reached through the built library.
class EvolutionLookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(m_evo.load(u"EvoCommon"_s));
        const auto connector = ledgerlink::CreateLedgerlinkObject<ledgerlink::PastelEvolutionConnector>();
        ASSERT_NE(connector, nullptr);
        connector->EvoCommonConnString = connector->CompanyConnString =
            u"Server=%1; User Id=sa; Password=pw; "_s.arg(m_evo.folder.path());
        connector->EvoCommonDBName = u"EvoCommon"_s;
        connector->CompanyDBName = u"Rentals"_s;
        ASSERT_EQ(connector->ConnectPastelEvolution(), QString());
        int link = 0;
        for (const auto& [code, name] : kTrickyCodes) {
            m_evo.company->execute(u"INSERT INTO Client (DCLink, Account, Name) VALUES (?, ?, ?)"_s,
                                   {Variant(++link), Variant(QString::fromUtf8(code)), Variant(QString::fromUtf8(name))});
        }
        m_evo.company->execute(u"INSERT INTO StkItem (StockLink, Code, Description_1) VALUES (1, 'P01', 'Pipe')"_s);
        m_evo.company->execute(u"INSERT INTO StkItem (StockLink, Code, Description_1) VALUES (2, 'P_1', 'Pump')"_s);
        linkPackage(true, false, 0);
    }

    ledgerlink::test::LibraryEvoCompany m_evo;
};

// Evolution has one company: the trust flag and the Pastel Partner folder play no part.
TEST_F(EvolutionLookups, TheCompanysCustomersAndItemsWhateverTheTrustFlag)
{
    PastelPath().clear();
    for (const bool trust : {true, false}) {
        for (const Expect& e : kExactMatches) {
            SCOPED_TRACE(std::string(e.code) + (trust ? " trust" : " business"));
            EXPECT_EQ(GetCustDesc(QString::fromUtf8(e.code), trust), QString::fromUtf8(e.name));
        }
    }
    EXPECT_EQ(GetInvDesc(u"P_1"_s, false), u"Pump"_s);
    // Evolution keeps no ledger parameters: the failed query reads as no record.
    EXPECT_EQ(GetEntryTypeDesc(5), Variant(QString()));
}

// The Xero store of our own, reached through the built library.
class XeroLookups : public ledgerlink::test::XeroStoreFixture {
protected:
    void SetUp() override
    {
        XeroStoreFixture::SetUp();
        ledgerlink::test::LinkWorkstationToXero(m_dir.path());
        for (const auto& [code, name] : kTrickyCodes) {
            m_store->execute(u"INSERT INTO Contacts (TenantID, ContactCode, ContactName) VALUES ('T-1', ?, ?)"_s,
                             {Variant(QString::fromUtf8(code)), Variant(QString::fromUtf8(name))});
        }
        m_store->execute(u"INSERT INTO InventoryItems (TenantID, Code, Name) VALUES ('T-1', 'P', 'Pipe')"_s);
        m_store->execute(u"INSERT INTO InventoryItems (TenantID, Code, Name) VALUES ('T-1', 'P%', 'Pump')"_s);
        linkPackage(false, true, 0);
    }
};

TEST_F(XeroLookups, ContactsByTheirCodeAndNoLedgerLookUps)
{
    PastelPath().clear();
    for (const Expect& e : kExactMatches) {
        SCOPED_TRACE(e.code);
        EXPECT_EQ(GetCustDesc(QString::fromUtf8(e.code), true), QString::fromUtf8(e.name));
    }
    EXPECT_EQ(GetSuppDesc(u"[B]"_s, false), u"Bracket"_s);
    EXPECT_EQ(GetInvDesc(u"P%"_s, true), u"Pump"_s);
    EXPECT_EQ(GetInvDesc(u"P_"_s, true), QString());
    // Xero keeps no accounts, cost codes or entry types of its own here.
    EXPECT_EQ(GetAccountDesc(u"1000"_s), Variant(QString()));
    EXPECT_EQ(GetCostCodeDesc(u"J1"_s, true), QString());
    EXPECT_EQ(GetEntryTypeDesc(5), Variant(QString()));
}

// A Pastel Partner 8 company's data files, read by a user with UsePastel on a workstation with
// the engine, through the built library and the dictionaries the build lays in the program folder.
class PastelFileLookups : public ::testing::Test {
protected:
    static constexpr std::uint16_t kCustomerLength = 1092;

    void SetUp() override
    {
        const QString build = qEnvironmentVariable("QB_PROGRAM_BUILD_FOLDER");
        ASSERT_TRUE(linkBuiltFile(QDir(build).filePath(u"libledgerlink.so"_s),
                                QDir(programFolder()).filePath(u"libledgerlink.so"_s)));
        ASSERT_TRUE(ledgerlink::LoadLedgerlink());
        ASSERT_TRUE(test::copyFolder(build + u"/DDF"_s, programFolder() + u"/DDF"_s));
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        ExecuteCompanySql(u"INSERT INTO Users (UserName, Password, Inactive, Active, TagCode, Permission, UsePastel) "_s
                          u"VALUES ('Anna', 'x', False, True, '0', '1', True)"_s);
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(UserId) AS Id FROM Users"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(rs->value(u"Id"_s).toInt16());
        PervasiveEngineAvailable() = true;

        PastelPath() = scratchFolder() + u"/company"_s;
        ledgerlink::test::CompanyFolder company(PastelPath(), 8);
        std::vector<std::vector<std::uint8_t>> customers;
        for (const auto& [code, name] : kTrickyCodes)
            customers.push_back(customer(code, name));
        ledgerlink::test::InsertRecords(company.file(u"accmasd.dat"_s), kCustomerLength, customers);
        linkPackage(false, false, 8);
    }

    // Category 1, the code in its six characters, the name in its forty.
    static std::vector<std::uint8_t> customer(const char* code, const char* name)
    {
        std::vector<std::uint8_t> r(kCustomerLength, 0);
        r[0] = 1;
        std::fill_n(r.begin() + 2, 46, ' ');
        std::copy(code, code + std::strlen(code), r.begin() + 2);
        std::copy(name, name + std::strlen(name), r.begin() + 8);
        return r;
    }
};

TEST_F(PastelFileLookups, TheFileFilterComparesTheCodeAsWritten)
{
    for (const Expect& e : kExactMatches) {
        SCOPED_TRACE(e.code);
        // The file's filter drops "%": such a code would name another record, and finds none.
        const QString expected = std::strcmp(e.code, "A%") == 0 ? QString() : QString::fromUtf8(e.name);
        EXPECT_EQ(GetCustDesc(QString::fromUtf8(e.code), true), expected);
    }
}

// The trust flag picks the company: the trust company's folder, or the separate business company's.
TEST_F(PastelFileLookups, TheTrustFlagPicksTheCompany)
{
    const QString business = scratchFolder() + u"/business"_s;
    ledgerlink::test::CompanyFolder company(business, 8);
    ledgerlink::test::InsertRecords(company.file(u"accmasd.dat"_s), kCustomerLength, {customer("A", "Business A")});
    ASSERT_EQ(WriteWorkstationValue(u"PastelPathBusinessCompany"_s, business), 0);
    EXPECT_EQ(GetCustDesc(u"A"_s, true), u"Plain"_s);
    EXPECT_EQ(GetCustDesc(u"A"_s, false), u"Business A"_s);
    EXPECT_EQ(GetCustDesc(u"B"_s, false), QString());
}

} // namespace
} // namespace qb::test
