#include "accounting/PastelRecordset.h"

#include "ledgerlink/evolution/LibraryEvoCompany.h"
#include "ledgerlink/xero/XeroStoreFixture.h"

#include "core/AccountingLink/EvoCompanyQuery.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/LoadLedgerlink.h"
#include "core/clsUser.h"
#include "core/clsXeroSettings.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

std::int32_t errorNumber(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

// The codes of the records walked from the first to EOF.
QStringList walk(PastelRecordset& rs, const QString& field)
{
    QStringList codes;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        codes << rs.GetFields(field).toString();
    return codes;
}

TEST(clsXeroTables, EquivalentsComparedInLowerCase)
{
    EXPECT_EQ(clsXeroTables::GetEquivalent(u"CUSTOMERMASTER"_s), u"Contacts"_s);
    EXPECT_EQ(clsXeroTables::GetEquivalent(u"SupplierMaster"_s), u"Contacts"_s);
    EXPECT_EQ(clsXeroTables::GetEquivalent(u"Inventory"_s), u"InventoryItems"_s);
    EXPECT_EQ(clsXeroTables::GetEquivalent(u"BomHeader"_s), u"NotApplicable"_s);
    EXPECT_EQ(clsXeroTables::GetEquivalent(u"CustomerCategories"_s), QString());
    EXPECT_EQ(clsXeroTables::GetEquivalent(u"LC"_s), QString());
}

// The company database's own customer table, read as the package's.
class CompanyRecordset : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        for (const char* row : {"('A1', 'Alpha')", "('B2', 'O''Neil')", "('C3', 'Gamma')"})
            ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES "_s + QLatin1String(row));
    }
};

TEST_F(CompanyRecordset, WalksFindsAndDropsHashes)
{
    PastelRecordset rs;
    rs.setPastelInterface(false);
    // "#" is dropped from the text and from a criterion.
    rs.OpenRS(u"SELECT Number, Description FROM CustomerMaster WHERE Number <> '#B2' ORDER BY Number"_s);
    EXPECT_EQ(walk(rs, u"Number"_s), (QStringList{u"A1"_s, u"C3"_s}));
    EXPECT_EQ(rs.RecordCount(), 2);
    rs.Find(u"Description LIKE 'G#a%'"_s);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.GetFields(u"Number"_s).toString(), u"C3"_s);
    // Field names compare with case; an unknown one reads as empty text.
    EXPECT_EQ(rs.GetFields(u"number"_s), Variant(QString()));
    rs.Find(u"Number = 'ZZ'"_s);
    EXPECT_TRUE(rs.Eof());
    rs.CloseRS();

    // A second open on the same object, and the rows again after Requery.
    rs.OpenRS(u"SELECT Number, Description FROM CustomerMaster WHERE Description = 'O''Neil'"_s);
    EXPECT_EQ(walk(rs, u"Number"_s), QStringList{u"B2"_s});
    ExecuteCompanySql(u"UPDATE CustomerMaster SET Description = 'O''Neil' WHERE Number = 'A1'"_s);
    rs.Requery();
    EXPECT_EQ(walk(rs, u"Number"_s), (QStringList{u"A1"_s, u"B2"_s}));
}

TEST_F(CompanyRecordset, WritesThroughAddNewSetFieldsAndUpdate)
{
    PastelRecordset rs;
    rs.OpenRS(u"SELECT Number, Description FROM CustomerMaster"_s, 1);
    rs.AddNew();
    rs.SetFields(u"Number"_s, Variant(u"D4"_s));
    rs.SetFields(u"Description"_s, Variant(u"Delta"_s));
    rs.Update();
    rs.Find(u"Number = 'A1'"_s);
    rs.SetFields(u"Description"_s, Variant(u"Changed"_s));
    rs.Update();
    rs.CloseRS();

    PastelRecordset read;
    read.OpenRS(u"SELECT Number, Description FROM CustomerMaster ORDER BY Number"_s);
    EXPECT_EQ(walk(read, u"Description"_s), (QStringList{u"Changed"_s, u"O'Neil"_s, u"Gamma"_s, u"Delta"_s}));

    // Lock mode 0 is read-only.
    PastelRecordset readOnly;
    readOnly.OpenRS(u"SELECT Number, Description FROM CustomerMaster"_s, 0);
    EXPECT_NE(errorNumber([&] {
                  readOnly.SetFields(u"Description"_s, Variant(u"No"_s));
                  readOnly.Update();
              }),
              0);
}

// A Pastel Partner workstation whose user or engine cannot read the files reads the same text
// from the company database.
TEST_F(CompanyRecordset, PastelWorkstationWithoutTheFilesReadsTheCompanyDatabase)
{
    struct {
        const char* name;
        bool usePastel, engine;
    } const cases[] = {{"user without UsePastel", false, true}, {"engine not available", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->setUsePastel(c.usePastel);
        PervasiveEngineAvailable() = c.engine;
        PastelRecordset rs;
        rs.setPastelInterface(true);
        ASSERT_TRUE(rs.PastelInterface());
        rs.OpenRS(u"SELECT Number FROM CustomerMaster WHERE Number LIKE '%2' ORDER BY Number"_s);
        EXPECT_FALSE(rs.Bof());
        EXPECT_EQ(walk(rs, u"Number"_s), QStringList{u"B2"_s});
        rs.Find(u"Number = 'B2'"_s);
        EXPECT_FALSE(rs.Eof());
        EXPECT_EQ(rs.RecordCount(), 1);
        rs.CloseRS();
    }
}

TEST(PackageRecordset, WithoutTheLibraryBothPackagesAreNotInstalled)
{
    EvolutionInterface() = true;
    PastelRecordset evo;
    EXPECT_EQ(errorNumber([&] { evo.OpenRS(u"SELECT Account FROM CustomerMaster"_s); }), 429);
    EvolutionInterface() = false;
    XeroInterface() = true;
    ActiveXeroSettings() = std::make_shared<clsXeroSettings>();
    PastelRecordset xero;
    EXPECT_EQ(errorNumber([&] { xero.OpenRS(u"SELECT ContactCode FROM CustomerMaster"_s); }), 429);
}

// The Evolution company of our own, reached through the built library.
class EvolutionRecordset : public ::testing::Test {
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
        for (const char* row : {"(1, 'A1', 'Alpha')", "(2, 'B2', 'Beta')", "(3, 'C3', 'Gamma')"})
            m_evo.company->execute(u"INSERT INTO Client (DCLink, Account, Name) VALUES "_s + QLatin1String(row));
        EvolutionInterface() = true;
    }

    ledgerlink::test::LibraryEvoCompany m_evo;
};

TEST_F(EvolutionRecordset, RewritesTheTableAndReadsTheCompany)
{
    PastelRecordset rs;
    rs.setPastelInterface(true);
    EXPECT_FALSE(rs.PastelInterface());
    // "LC" becomes two apostrophes, also inside a longer text: 'XLCY' reads X'Y.
    rs.OpenRS(u"SELECT Account, Name, LC AS Telephone, 'XLCY' AS Tag FROM CustomerMaster "_s
              u"WHERE CustomerMaster.Account <> 'C3' ORDER BY Account"_s);
    EXPECT_EQ(walk(rs, u"Account"_s), (QStringList{u"A1"_s, u"B2"_s}));
    EXPECT_EQ(rs.RecordCount(), 2);
    rs.MoveFirst();
    EXPECT_EQ(rs.GetFields(u"Telephone"_s).toString(), QString());
    EXPECT_EQ(rs.GetFields(u"Tag"_s).toString(), u"X'Y"_s);

    // Find searches the field the criterion names, LIKE read as equality.
    rs.Find(u"Name LIKE 'Beta'"_s);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.GetFields(u"Account"_s).toString(), u"B2"_s);
    rs.Find(u"Name = 'Alpha'"_s);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.GetFields(u"Account"_s).toString(), u"A1"_s);
    rs.Find(u"Name = 'Gamma'"_s);
    EXPECT_TRUE(rs.Eof());
    rs.CloseRS();
}

TEST_F(EvolutionRecordset, AFailedQueryReadsEmpty)
{
    for (const QString& text : {u"SELECT * FROM CustomerCategoryList"_s, u"SELECT Nonsense FROM CustomerMaster"_s}) {
        SCOPED_TRACE(text.toStdString());
        PastelRecordset rs;
        rs.OpenRS(text);
        EXPECT_TRUE(rs.Eof());
        EXPECT_EQ(rs.RecordCount(), 0);
        EXPECT_EQ(rs.GetFields(u"Account"_s), Variant(QString()));
        rs.MoveFirst();
        rs.MoveNext();
        rs.Find(u"Account = 'A1'"_s);
        EXPECT_TRUE(rs.Eof());
        rs.CloseRS();
    }
}

// The Xero store of our own, reached through the built library.
class XeroRecordset : public ledgerlink::test::XeroStoreFixture {
protected:
    void SetUp() override
    {
        XeroStoreFixture::SetUp();
        for (const char* row : {"('T-1', 'A1', 'Alpha', 0)", "('T-1', 'B2', 'Beta', 0)", "('T-1', 'C3', 'Gamma', -1)"})
            m_store->execute(u"INSERT INTO Contacts (TenantID, ContactCode, ContactName, Deleted) VALUES "_s +
                             QLatin1String(row));
        ledgerlink::test::LinkWorkstationToXero(m_dir.path());
    }
};

TEST_F(XeroRecordset, RewritesTheTableAndReadsTheStore)
{
    PastelRecordset rs;
    rs.setPastelInterface(true);
    EXPECT_FALSE(rs.PastelInterface());
    rs.OpenRS(u"SELECT ContactCode, ContactName, LC AS Telephone, 'XLCY' AS Tag FROM CustomerMaster "_s
              u"WHERE Deleted = 0 ORDER BY ContactCode"_s);
    EXPECT_EQ(walk(rs, u"ContactCode"_s), (QStringList{u"A1"_s, u"B2"_s}));
    rs.MoveFirst();
    EXPECT_EQ(rs.GetFields(u"Telephone"_s).toString(), QString());
    EXPECT_EQ(rs.GetFields(u"Tag"_s).toString(), u"X'Y"_s);
    rs.Find(u"ContactName = 'Beta'"_s);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs.GetFields(u"ContactCode"_s).toString(), u"B2"_s);
    rs.Find(u"ContactName LIKE 'Gamma'"_s);
    EXPECT_TRUE(rs.Eof());
    rs.CloseRS();
}

TEST_F(XeroRecordset, ATableWithoutEquivalentOpensNothing)
{
    PastelRecordset rs;
    rs.OpenRS(u"SELECT * FROM LC"_s);
    EXPECT_FALSE(rs.Eof());
    EXPECT_EQ(rs.GetFields(u"ContactCode"_s), Variant(QString()));
    const std::pair<const char*, std::function<void()>> members[] = {
        {"MoveFirst", [&] { rs.MoveFirst(); }},       {"MoveNext", [&] { rs.MoveNext(); }},
        {"Find", [&] { rs.Find(u"A = 'B'"_s); }},     {"BOF", [&] { (void)rs.Bof(); }},
        {"RecordCount", [&] { rs.RecordCount(); }}, {"CloseRS", [&] { rs.CloseRS(); }},
    };
    for (const auto& [name, call] : members)
        EXPECT_EQ(errorNumber(call), err::AdoObjectClosed) << name;
}

} // namespace
} // namespace qb::test
