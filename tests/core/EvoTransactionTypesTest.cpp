#include "core/clsEvoTransactionTypes.h"

#include "core/CompanyConnection.h"
#include "core/clsPastelEvoTables.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class EvoTransactionTypesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = test::freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(m_path, test::companyDatabasePassword());
    }
    void TearDown() override { CompanyConnection().reset(); }

    static QStringList stored()
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT KestraTT, EvoTTCode FROM PastelEvoTransactionTypes ORDER BY ID"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList out;
        for (; !rs->eof(); rs->moveNext())
            out << rs->field(0).value().toString() + u"="_s + rs->field(1).value().toString();
        rs->close();
        return out;
    }

    QString m_path;
};

TEST_F(EvoTransactionTypesTest, AnEmptyTableAnswersTheDefaultCodes)
{
    const clsEvoTransactionTypes types;
    EXPECT_EQ(types.Count(), 0);
    const std::pair<std::int32_t, const char*> defaults[] = {
        {0, "NCS"}, {1, "NCP"}, {2, "NCP"}, {3, ""},    {5, "NDA"},  {7, "NCPO"}, {8, "NUF"},
        {10, "NNR"}, {11, "NCR"}, {22, "NIP"}, {24, "NDF"}, {25, "NSP"}, {26, "NSPO"}, {-1, ""}};
    for (const auto& [type, code] : defaults) {
        SCOPED_TRACE(type);
        EXPECT_EQ(types.CodeForTransaction(type), QString::fromLatin1(code));
        EXPECT_EQ(clsEvoTransactionTypes::DefaultCodeForTransaction(type), QString::fromLatin1(code));
    }
}

TEST_F(EvoTransactionTypesTest, RowsBecomeOneEntryPerTypeAndSaveRewritesThem)
{
    ExecuteCompanySql(u"INSERT INTO PastelEvoTransactionTypes (KestraTT, EvoTTCode) VALUES (0, '')"_s);
    ExecuteCompanySql(u"INSERT INTO PastelEvoTransactionTypes (KestraTT, EvoTTCode) VALUES (5, Null)"_s);
    ExecuteCompanySql(u"INSERT INTO PastelEvoTransactionTypes (KestraTT, EvoTTCode) VALUES (3, '')"_s);
    ExecuteCompanySql(u"INSERT INTO PastelEvoTransactionTypes (KestraTT, EvoTTCode) VALUES (7, 'OLD')"_s);
    ExecuteCompanySql(u"INSERT INTO PastelEvoTransactionTypes (KestraTT, EvoTTCode) VALUES (7, ' NEW ')"_s);
    ExecuteCompanySql(u"INSERT INTO PastelEvoTransactionTypes (KestraTT, EvoTTCode) VALUES (Null, 'X')"_s);
    clsEvoTransactionTypes types;
    EXPECT_EQ(types.Count(), 4);
    EXPECT_EQ(types.CodeForTransaction(5), u"NDA"_s);
    EXPECT_EQ(types.CodeForTransaction(7), u"NEW"_s);
    // The null type is type 0, read after the empty code of type 0.
    EXPECT_EQ(types.CodeForTransaction(0), u"X"_s);
    types.Add(-1, u"IGNORED"_s);
    types.Add(7, QString());
    types.Add(26, u"O'Brien"_s);
    EXPECT_EQ(types.Count(), 5);
    types.Save();
    EXPECT_EQ(stored(), (QStringList{u"0=X"_s, u"5=NDA"_s, u"3="_s, u"7=NCPO"_s, u"26=O'Brien"_s}));
    EXPECT_EQ(clsEvoTransactionTypes().CodeForTransaction(26), u"O'Brien"_s);
}

TEST_F(EvoTransactionTypesTest, AFailedSaveLeavesTheOldRows)
{
    ExecuteCompanySql(u"INSERT INTO PastelEvoTransactionTypes (KestraTT, EvoTTCode) VALUES (0, 'CS1')"_s);
    CompanyConnection()->executeNative(
        u"CREATE TRIGGER refuse_bad BEFORE INSERT ON PastelEvoTransactionTypes WHEN NEW.EvoTTCode = 'BAD' "
        u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    clsEvoTransactionTypes types;
    types.Add(1, u"CP1"_s);
    types.Add(2, u"BAD"_s);
    EXPECT_THROW(types.Save(), Error);
    EXPECT_EQ(CompanyConnection()->transactionDepth(), 0);
    EXPECT_EQ(stored(), QStringList{u"0=CS1"_s});
}

TEST(PastelEvoTables, PackageTableNamesTranslateWholeAndWithoutRegardToCase)
{
    const std::pair<const char*, const char*> cases[] = {
        {"customermaster", "Client"},   {"CustomerMaster", "Client"},       {"CUSTOMERMASTER", "Client"},
        {"customermaster ", ""},        {"DeliveryAddresses", "Client"},    {"customercategories", "CliClass"},
        {"SupplierMaster", "Vendor"},   {"accountuser", "_rtblAgents"},     {"costcodes", "Project"},
        {"Inventory", "StkItem"},       {"inventoryparameters", "StDfTbl"}, {"inventorygroups", "GrpTbl"},
        {"multistore", "WhseMst"},      {"salesmanmaster", "SalesRep"},     {"LedgerMaster", "Accounts"},
        {"BomMast", "BomMast"},         {"BOMHeader", "BomMast"},           {"LedgerParameters", ""},
        {"", ""},
    };
    for (const auto& [own, evolution] : cases)
        EXPECT_EQ(clsPastelEvoTables::GetEquivalent(QString::fromLatin1(own)), QString::fromLatin1(evolution)) << own;
}

} // namespace
} // namespace qb
