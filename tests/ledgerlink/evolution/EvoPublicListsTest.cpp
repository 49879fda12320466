#include "EvoAccountCompany.h"
#include "ledgerlink/RecordFixtures.h"
#include "LibraryEvoCompany.h"

#include "ledgerlink/LedgerAccounts.h"
#include "ledgerlink/PackageCollections.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

class EvoPublicLists : public EvoAccountCompany {
protected:
    void SetUp() override
    {
        EvoAccountCompany::SetUp();
        // id, code, Evolution 7 type: two banks, an income account and a sub-account.
        account(1, "8400", 4);
        account(2, "1000", 1);
        account(3, "1100", 1);
        account(4, "8400>01", 4);
        code(1, "IN", 5, true, 4);
        code(2, "CN", 5, false, 9);
        code(3, "JN", 4, true, 4);
    }
    void account(int id, const char* code, int type)
    {
        sql(u"INSERT INTO Accounts (AccountLink, Account, Master_Sub_Account, Description, iAccountType, "_s
            u"ActiveAccount) VALUES (%1, '%2', '%2', '%2 account', %3, 1)"_s.arg(id).arg(QLatin1String(code)).arg(type));
    }
    void code(int id, const char* c, int module, bool taxable, int rate)
    {
        sql(u"INSERT INTO TrCodes (idTrCodes, Code, Description, iModule, iDebitAccountID, iCreditAccountID, "_s
            u"bTaxable, iTaxAccountID, iTaxTypeID, bIsDebit) VALUES (%1, '%2', 'Code %2', %3, 2, 1, %4, 0, %5, 1)"_s
                .arg(id)
                .arg(QLatin1String(c))
                .arg(module)
                .arg(taxable ? 1 : 0)
                .arg(rate));
    }
};

TEST_F(EvoPublicLists, AccountsOfATypeInCodeOrder)
{
    lib::GLAccounts all;
    auto none = lib::EnumEvoGLAccType::None;
    all.LoadGLAccounts(none);
    ASSERT_EQ(all.Count(), 4);
    EXPECT_EQ(all.Item(Variant(1))->CompleteCode(), u"1000"_s);
    EXPECT_EQ(all.FindCode(u"8400>01"_s)->Description(), u"8400>01 account"_s);
    EXPECT_EQ(all.FindCode(u"9999"_s), nullptr);
    EXPECT_EQ(all.Item(Variant(u"9999"_s)), nullptr);
    EXPECT_EQ(all.Item(Variant(5)), nullptr);
    // Evolution 7 names the loaded account's own type, whatever type is asked about.
    EXPECT_EQ(all.FindCode(u"8400"_s)->AccTypeToDesc(lib::EnumEvoGLAccType::Bank), u"Income"_s);
    // A second load into the same list stops at its first code.
    EXPECT_EQ(errorOf([&] { all.LoadGLAccounts(none); }), err::DuplicateKey);

    lib::GLAccounts banks;
    auto bank = lib::EnumEvoGLAccType::Bank;
    banks.LoadGLAccounts(bank);
    ASSERT_EQ(banks.Count(), 2);
    EXPECT_EQ(banks.Item(Variant(2))->CompleteCode(), u"1100"_s);
}

TEST_F(EvoPublicLists, CodesOfAModuleWithTheirTaxRate)
{
    lib::TransactionTypes codes;
    codes.LoadAllTransactionCodes(lib::EnumEvolutionModule::AccountsReceivable);
    ASSERT_EQ(codes.Count(), 2);
    EXPECT_EQ(codes.Item(Variant(1))->Code(), u"IN"_s);
    EXPECT_EQ(codes.FindCode(u"IN"_s)->TaxRateId(), 4);
    EXPECT_EQ(codes.FindCode(u"CN"_s)->TaxRateId(), 0) << "no tax allowed";
    EXPECT_EQ(codes.FindCode(u"JN"_s), nullptr) << "another module";
    EXPECT_EQ(codes.FindCode(u"IN"_s)->GLDebitAccCode(), u"1000"_s);
}

TEST_F(EvoPublicLists, AgentsCurrenciesAndItemsOneLookUpEach)
{
    sql(u"INSERT INTO _rtblAgents (idAgents, cAgentName) VALUES (3, 'Anna')"_s);
    sql(u"INSERT INTO _rtblAgents (idAgents, cAgentName) VALUES (300, 'Ben')"_s);
    lib::AccountUsers users;
    users.SetDataPath(u"/ignored"_s);
    users.LoadAllAccUsers();
    ASSERT_EQ(users.Count(), 1) << "an agent past 255 is left out";
    EXPECT_EQ(users.FindId(u"3"_s)->Description(), u"Anna"_s);

    sql(u"INSERT INTO Currency (CurrencyLink, CurrencyCode, Description) VALUES (2, 'USD', 'Dollar')"_s);
    lib::Currencies currencies;
    currencies.LoadAllCurrencies();
    ASSERT_EQ(currencies.Count(), 1);
    const auto usd = currencies.GetCurrencyItemByIndex(1);
    EXPECT_EQ(usd->CurrCode(), 2) << "the id, not the text code";
    EXPECT_EQ(usd->CurrDesc(), u"Dollar"_s);
    EXPECT_EQ(usd->RateThis(0), -1);
    EXPECT_EQ(usd->EntryMethod(), u"-1"_s);
    EXPECT_EQ(usd->VariancePercentage(), 0);
    EXPECT_EQ(usd->XeroCurrID(), -1);
    EXPECT_EQ(usd->XeroCurrCode(), QString());

    sql(u"INSERT INTO StkItem (StockLink, Code, Description_1, ItemActive, StkItem_iBranchID) "_s
        u"VALUES (1, 'DRILL', 'Drill', -1, 2)"_s);
    sql(u"INSERT INTO StkItem (StockLink, Code, Description_1, ItemActive, StkItem_iBranchID) "_s
        u"VALUES (2, 'SAW', 'Saw', -1, 0)"_s);
    lib::InventoryColl items;
    // Branch 0 of one branch only is no branch filter.
    items.SetEvoBranchContext(lib::EnumEvoBranchFilter::BranchOnly, 0);
    items.LoadAllInventoryItems();
    ASSERT_EQ(items.Count(), 2);
    EXPECT_EQ(items.Item(Variant(2))->Desc(), u"Saw"_s);
    EXPECT_EQ(errorOf([&] { items.LoadAllInventoryItems(); }), err::DuplicateKey) << "Evolution does not empty first";
    EXPECT_EQ(items.Count(), 2);
}

TEST(EvoPickLists, TheLibrarysListsReachTheProgram)
{
    LibraryEvoCompany evo;
    ASSERT_NO_FATAL_FAILURE(evo.load(u"EvoCommon"_s));
    evo.company->execute(u"INSERT INTO Accounts (AccountLink, Account, Master_Sub_Account, Description, "_s
                         u"iAccountType, ActiveAccount) VALUES (2, '1000', '1000', 'Bank account', 1, 1)"_s);
    evo.company->execute(u"INSERT INTO TrCodes (idTrCodes, Code, Description, iModule, iDebitAccountID, "_s
                         u"iCreditAccountID, bTaxable, bIsDebit) VALUES (1, 'IN', 'Invoice', 5, 2, 0, 0, 1)"_s);
    const auto connector = CreateLedgerlinkObject<PastelEvolutionConnector>();
    ASSERT_NE(connector, nullptr);
    connector->EvoCommonConnString = connector->CompanyConnString =
        u"Server=%1; User Id=sa; Password=pw; "_s.arg(evo.folder.path());
    connector->EvoCommonDBName = u"EvoCommon"_s;
    connector->CompanyDBName = u"Rentals"_s;
    ASSERT_EQ(connector->ConnectPastelEvolution(), QString());
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"1"_s);
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoVer"_s, u"7"_s);

    const auto codes = NewEvolutionLists()->LoadAllTransactionCodes(5);
    ASSERT_TRUE(codes.has_value());
    ASSERT_EQ(codes->size(), 1u);
    EXPECT_EQ(codes->at(0).Code, u"IN"_s);
    EXPECT_EQ(codes->at(0).Description, u"Invoice"_s);
    EXPECT_TRUE(codes->at(0).IsDebitTran);
    EXPECT_EQ(codes->at(0).GLDebitAccCode, u"1000"_s);
    const auto accounts = NewEvolutionLists()->LoadGLAccounts(4);
    ASSERT_TRUE(accounts.has_value());
    ASSERT_EQ(accounts->size(), 1u);
    EXPECT_EQ(accounts->at(0).CompleteCode, u"1000"_s);
    EXPECT_EQ(accounts->at(0).Description, u"Bank account"_s);
    EXPECT_EQ(accounts->at(0).TypeName, u"Bank"_s);

    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"0"_s);
}

} // namespace
} // namespace qb::ledgerlink::test
