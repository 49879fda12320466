/*
 * Checks how general ledger accounts and transaction codes are read from the company tables. The
 * account checks run once for each of the two account classes through a shared template, followed
 * by the points where the classes differ, and the type numbers and texts are compared without a
 * database. Several tests load one code after another into the same object, because what stays
 * from the previous load is part of the behaviour checked; the order of those loads must not
 * change.
 */
#include "ConnectedEvoCompany.h"
#include "ledgerlink/evolution/clsGLAccountEvo.h"
#include "ledgerlink/evolution/clsTransactionTypeEvoVer6.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

// Seeds a main account, its sub-account and an inactive account; transaction codes are added by
// the test that needs them.
class EvoLedgerCodes : public ConnectedEvoCompany {
protected:
    void SetUp() override
    {
        ConnectedEvoCompany::SetUp();
        // id, code, parent, type, sales, purchases and the four tax-type ids.
        account(1, "810", 0, 14, true, true, 1, 2, 3, 4);
        // Closed to sales but with sales tax ids 5 and 6 stored, so a reading of -1 must come from
        // the flag and not from the row.
        account(2, "810>05", 1, 2, false, true, 5, 6, 7, 8);
        // The id 70000 does not fit 16 bits, whose highest signed value is 32767. The account is
        // also closed to purchases, the reverse of the sub-account.
        account(3, "9500", 0, 27, true, false, 70000, 2, 3, 4);
    }
    // Adds one account whose description is its code followed by " account". Account 3 is the one
    // stored as inactive.
    void account(int id, const char* code, int parent, int type, bool sales, bool purchases, int sInv, int sCN,
                 int pGRN, int pRTS)
    {
        m_company->execute(u"INSERT INTO Accounts (AccountLink, Account, Description, iAccountType, ActiveAccount, "_s
                           u"SubAccOfID, bAllowOnSales, bAllowOnPurchases, iSInvTaxTypeID, iSCNTaxTypeID, "_s
                           u"iPGRNTaxTypeID, iPRTSTaxTypeID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                           {Variant(id), Variant(code), Variant(QString::fromLatin1(code) + u" account"_s),
                            Variant(type), Variant(id != 3), Variant(parent), Variant(sales), Variant(purchases),
                            Variant(sInv), Variant(sCN), Variant(pGRN), Variant(pRTS)});
    }
    // Debit and credit account are passed as SQL text so that a caller can store NULL as well as
    // an id. The debit flag is set for module 5 and cleared for other modules.
    void trCode(int id, const char* code, int module, const QString& debit, const QString& credit, bool taxable,
                int taxAccount, int taxRate)
    {
        // The code fills %2 in two places, so IN gets the description "Code IN". The call with
        // three arguments then fills %4 to %6 in one step.
        m_company->execute(u"INSERT INTO TrCodes (idTrCodes, Code, Description, iModule, iDebitAccountID, "_s
                           u"iCreditAccountID, bTaxable, iTaxAccountID, iTaxTypeID, bIsDebit) "_s
                           u"VALUES (%1, '%2', 'Code %2', %3, %4, %5, %6, %7, %8, %9)"_s.arg(id)
                               .arg(QString::fromLatin1(code))
                               .arg(module)
                               .arg(debit, credit, taxable ? u"1"_s : u"0"_s)
                               .arg(taxAccount)
                               .arg(taxRate)
                               .arg(module == 5 ? 1 : 0));
    }
};

// Both versions read the same account; they differ in errors, widths and type texts.
template <class T>
void readsSubAndMainAccounts(T& account)
{
    // The sub-account goes first, because the separator found in its code is expected to survive
    // the next load.
    account.LoadFromCode(u"810>05"_s);
    EXPECT_EQ(account.CompleteCode(), u"810>05"_s);
    // The code is split at the separator: 810>05 gives the parent 810 and the sub-code 05.
    EXPECT_EQ(account.ParentCode(), u"810"_s);
    EXPECT_EQ(account.SubCode(), u"05"_s);
    EXPECT_TRUE(account.IsSubAccount());
    EXPECT_EQ(account.Seperator(), u">"_s);
    EXPECT_EQ(account.Description(), u"810>05 account"_s);
    EXPECT_EQ(account.AccountType(), 2);
    // Closed to sales: the sales ids read -1 whatever is held.
    EXPECT_FALSE(account.AllowSalesTran());
    EXPECT_EQ(account.SInvTaxRateId(), -1);
    EXPECT_EQ(account.SCNTaxRateId(), -1);
    EXPECT_EQ(account.PGRNTaxRateId(), 7);
    EXPECT_EQ(account.PSuppReturnTaxRateId(), 8);

    account.LoadFromCode(u"810"_s);
    // A main account is its own parent and has an empty sub-code.
    EXPECT_EQ(account.ParentCode(), u"810"_s);
    EXPECT_EQ(account.SubCode(), QString());
    EXPECT_FALSE(account.IsSubAccount());
    EXPECT_EQ(account.Seperator(), u">"_s);  // kept from the sub-account
    // Account 810 is open to sales, so the stored id shows again in place of -1.
    EXPECT_EQ(account.SInvTaxRateId(), 1);
    EXPECT_EQ(account.AccountType(), 14);

    // An unknown code keeps everything of the known one.
    account.LoadFromCode(u"NONE"_s);
    EXPECT_EQ(account.CompleteCode(), u"810"_s);
    EXPECT_EQ(account.Description(), u"810 account"_s);
    EXPECT_TRUE(account.Active());
    EXPECT_EQ(account.PSuppReturnTaxRateId(), 4);
}

TEST_F(EvoLedgerCodes, AccountsSplitSubAccountCodesAndKeepValuesOfAnUnknownCode)
{
    lib::clsGLAccountEvoVer6 six;
    EXPECT_EQ(six.CompleteCode(), QString());
    EXPECT_EQ(six.AccountType(), 0);
    readsSubAndMainAccounts(six);
    lib::clsGLAccountEvoVer7 seven;
    readsSubAndMainAccounts(seven);
    // The template leaves 810 loaded, whose type 14 is the version 7 number for dividends; the
    // spelling is that of the text table and must match exactly.
    EXPECT_EQ(seven.TypeDescription(), u"Dividents Paid"_s);

    // A tax-type id beyond 16 bits: version 6 keeps the earlier one, version 7 holds it.
    six.LoadFromCode(u"9500"_s);
    seven.LoadFromCode(u"9500"_s);
    // The 1 comes from account 810, the last one loaded. Only this value is held back: the
    // inactive flag below shows that the rest of the row was taken.
    EXPECT_EQ(six.SInvTaxRateId(), 1);
    EXPECT_EQ(seven.SInvTaxRateId(), 70000);
    EXPECT_FALSE(six.Active());
    // The row holds 3, but the account is closed to purchases.
    EXPECT_EQ(six.PGRNTaxRateId(), -1);
}

TEST(EvoGLAccTypes, BothNumberingsNameTheTypes)
{
    struct Case {
        lib::EnumEvoGLAccType type;
        const char* text6;
        std::int32_t number7;
        const char* text7;
    };
    using T = lib::EnumEvoGLAccType;
    for (const Case& k : {Case{T::None, "None", 0, "Invalid"},
                          Case{T::AccountsPayable, "Accounts Payable", 26, "Accounts Payable"},
                          Case{T::DividendsPaid, "Dividends Paid", 14, "Dividents Paid"},
                          Case{T::ProfitLossOnExchange, "Profit Loss On Exchange", 18, "Profit/Loss on Exchange"},
                          Case{T::ProfitLossonSaleofNonCurrentAsset, "Profit Loss on Sale of Non-Current Asset", 16,
                               "Profit/Loss on Non Current Asset Sales"},
                          Case{T::ShareHoldersLoan, "Shareholders Loan", 20, "Share Holders Loan"},
                          Case{T::UnallocatedIS, "Unallocated IS", 13, "Unallocated IS"}}) {
        // The enum value itself is the number version 6 uses, and version 7 has its own: dividends
        // paid is 14 there and accounts payable 26.
        const auto n = static_cast<std::int16_t>(k.type);
        EXPECT_EQ(lib::clsGLAccountEvoVer6().AccTypeToDesc(n), QString::fromLatin1(k.text6)) << n;
        EXPECT_EQ(lib::EvoGLAccTypeNumber7(k.type), k.number7) << n;
        EXPECT_EQ(lib::EvoGLAccTypeText7(k.number7), QString::fromLatin1(k.text7)) << n;
    }
    // The types run from 0 to 31, so 32 and -1 lie just outside and give an empty text instead of
    // an error.
    EXPECT_EQ(lib::clsGLAccountEvoVer6().AccTypeToDesc(32), QString());
    EXPECT_EQ(lib::clsGLAccountEvoVer6().AccTypeToDesc(-1), QString());
    EXPECT_EQ(lib::EvoGLAccTypeText7(32), QString());
    // Each version-7 number names exactly one type.
    std::set<std::int32_t> numbers;
    // A set drops duplicates, so 32 entries after 32 inserts mean that no two types share a
    // number.
    for (int v = 0; v < 32; ++v)
        numbers.insert(lib::EvoGLAccTypeNumber7(static_cast<lib::EnumEvoGLAccType>(v)));
    EXPECT_EQ(numbers.size(), 32u);
    EXPECT_EQ(*numbers.rbegin(), 31);
}

TEST_F(EvoLedgerCodes, TransactionCodesReadTheirModuleAccountsAndTax)
{
    using M = lib::EnumEvolutionModule;
    // The NULL credit account must read as an empty code, not as an error.
    trCode(1, "IN", 5, u"1"_s, u"NULL"_s, true, 3, 4);
    // There is no account 99, and debit account 0 stands for none.
    trCode(2, "PM", 6, u"0"_s, u"2"_s, true, 99, 6);
    // Tax account 2 and rate 9 are stored although the code is not taxable, so the test would
    // notice if they were read.
    trCode(3, "JN", 4, u"1"_s, u"2"_s, false, 2, 9);

    lib::clsTransactionTypeEvoVer6 code;
    // Code and module must both match; IN exists under module 5, so asking in accounts payable
    // loads nothing.
    code.LoadFromCode(u"IN"_s, M::AccountsPayable);  // of another module
    EXPECT_EQ(code.Code(), QString());
    EXPECT_EQ(static_cast<int>(code.Module()), 0);

    code.LoadFromCode(u"IN"_s, M::AccountsReceivable);
    EXPECT_EQ(code.Code(), u"IN"_s);
    EXPECT_EQ(code.Description(), u"Code IN"_s);
    EXPECT_EQ(code.Module(), M::AccountsReceivable);
    // The row holds account id 1, which is reported as the account's code.
    EXPECT_EQ(code.GLDebitAccCode(), u"810"_s);
    EXPECT_EQ(code.GLCreditAccCode(), QString());
    EXPECT_TRUE(code.IsDebitTran());
    EXPECT_TRUE(code.AllowsTax());
    EXPECT_EQ(code.TaxAccount(), u"9500"_s);
    EXPECT_EQ(code.TaxRateId(), 4);

    // Not taxable: the tax values of the earlier code stay.
    code.LoadFromCode(u"JN"_s, M::GeneralLedger);
    EXPECT_FALSE(code.AllowsTax());
    EXPECT_EQ(code.GLCreditAccCode(), u"810>05"_s);
    EXPECT_EQ(code.TaxAccount(), u"9500"_s);
    EXPECT_EQ(code.TaxRateId(), 4);

    // A tax account id of no account: no tax account, but its rate.
    code.LoadFromCode(u"PM"_s, M::AccountsPayable);
    // Unlike the tax values of a code that is not taxable, an absent debit account replaces the
    // earlier one with an empty text.
    EXPECT_EQ(code.GLDebitAccCode(), QString());
    EXPECT_FALSE(code.IsDebitTran());
    EXPECT_EQ(code.TaxAccount(), QString());
    EXPECT_EQ(code.TaxRateId(), 6);

    code.LoadFromCode(u"NONE"_s, M::AccountsPayable);
    // An unknown code leaves the object as it was, still holding PM.
    EXPECT_EQ(code.Code(), u"PM"_s);
}

} // namespace
} // namespace qb::ledgerlink::test
