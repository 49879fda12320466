#include "LibraryEvoCompany.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

// The program makes the branch, project, currency and unit classes through the library's entry;
// they work on the connection that the library's own connector made.
TEST(EvoLookupsEntry, TheLibraryMakesThePackagesLookUpClassesByTheirIds)
{
    LibraryEvoCompany evo;
    ASSERT_NO_FATAL_FAILURE(evo.load(u"EvoCommon"_s));
    const db::ConnectionPtr& company = evo.company;
    company->execute(u"INSERT INTO _etblBranch (idBranch, cBranchCode, bBranchActive) VALUES (5, 'JHB', 1)"_s);
    company->execute(u"INSERT INTO Currency (CurrencyLink, CurrencyCode, Description) VALUES (2, 'USD', 'Dollar')"_s);
    company->execute(u"INSERT INTO Client (DCLink, Account, Name) VALUES (1, 'CASH', 'Cash sales')"_s);
    company->execute(u"INSERT INTO _etblUnits (idUnits, cUnitCode) VALUES (1, 'DAY')"_s);
    company->execute(u"INSERT INTO _etblUnits (idUnits, cUnitCode) VALUES (2, 'WEEK')"_s);
    company->execute(u"INSERT INTO _etblUnitConversion (idUnitConversion, iUnitAID, fUnitAQty, iUnitBID, "_s
                     u"fUnitBQty) VALUES (1, 2, 1, 1, 7)"_s);

    const auto connector = CreateLedgerlinkObject<PastelEvolutionConnector>();
    ASSERT_NE(connector, nullptr);
    connector->EvoCommonConnString = connector->CompanyConnString =
        u"Server=%1; User Id=sa; Password=pw; "_s.arg(evo.folder.path());
    connector->EvoCommonDBName = u"EvoCommon"_s;
    connector->CompanyDBName = u"Rentals"_s;
    ASSERT_EQ(connector->ConnectPastelEvolution(), QString());

    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"1"_s);
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoVer"_s, u"10"_s);

    const auto branches = CreateLedgerlinkObject<EvoBranches>();
    ASSERT_NE(branches, nullptr);
    branches->LoadBranches(true);
    ASSERT_EQ(branches->Count(), 1);
    EXPECT_EQ(branches->Item(u"5"_s)->Code(), u"JHB"_s);
    const auto branch = CreateLedgerlinkObject<EvoBranch>();
    ASSERT_NE(branch, nullptr);
    branch->SetDataPath(QString());
    branch->LoadFromCode(u"JHB"_s);
    EXPECT_EQ(branch->ID(), 5);

    const auto currency = CreateLedgerlinkObject<clsCurrencyEvoVer7>();
    ASSERT_NE(currency, nullptr);
    currency->LoadFromID(2);
    EXPECT_EQ(currency->CurrCode(), u"USD"_s);
    const auto helper = CreateLedgerlinkObject<EvoGeneralHelper>();
    ASSERT_NE(helper, nullptr);
    EXPECT_TRUE(helper->EvoCustomerExists(u"CASH"_s));
    const auto units = CreateLedgerlinkObject<EvoUOMHelper>();
    ASSERT_NE(units, nullptr);
    EXPECT_DOUBLE_EQ(units->GetUOMQuantity(u"WEEK"_s, u"DAY"_s, 2, true), 14);

    company->execute(u"INSERT INTO Accounts (AccountLink, Account, bAllowOnSales, iSInvTaxTypeID) "_s
                     u"VALUES (8, '1000', 1, 0)"_s);
    company->execute(u"INSERT INTO GrpTbl (idGrpTbl, StGroup, Description, SalesAccLink) VALUES (4, 'G', 'Plant', 8)"_s);
    const auto group = CreateLedgerlinkObject<InventoryGroupEvo>();
    ASSERT_NE(group, nullptr);
    group->LoadFromID(u"4"_s);
    EXPECT_EQ(group->SalesAcc(), u"1000"_s);

    const auto cost = CreateLedgerlinkObject<CostCodeEvo>();
    ASSERT_NE(cost, nullptr);
    cost->LoadFromCode(u"SITE"_s);
    cost->setCode(u"SITE"_s);
    cost->setDescription(u"Site works"_s);
    cost->Save();
    cost->LoadFromCode(u"SITE"_s);
    EXPECT_EQ(cost->Description(), u"Site works"_s);
    EXPECT_FALSE(cost->Blocked());

    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"0"_s);
}

} // namespace
} // namespace qb::ledgerlink::test
