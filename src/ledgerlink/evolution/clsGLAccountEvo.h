#pragma once
// One general-ledger account of the package by its code. Version 6 and versions 7 and 10 name
// the account types differently; both numberings are here.

#include "ledgerlink/evolution/sdk/ComHelper.h"

#include <QString>

#include <cstdint>

namespace qb::ledgerlink::lib {

enum class EnumEvoGLAccType : std::int32_t {
    None = 0,
    AccountsPayable,
    AccountsReceivable,
    AccumulatedProfit,
    Bank,
    Capital,
    CurrentAsset,
    CurrentLiability,
    DeferredTax,
    DividendsPaid,
    DividendsReceived,
    Expense,
    FixedAsset,
    Income,
    IntangibleAsset,
    InterestPaid,
    Inventory,
    Investments,
    LongTermLiability,
    NonCurrentAsset,
    NonDistributableReserves,
    OtherFixedAssets,
    OtherLongTermLiabilities,
    ProfitLossOnExchange,
    ProfitLossonSaleofNonCurrentAsset,
    ShareHoldersLoan,
    TaxExpense,
    Taxation,
    TradingExpense,
    TradingIncome,
    UnallocatedBS,
    UnallocatedIS,
};

// The version-6 text of a type (also the Account_Type column of that version); empty for a
// number outside the enumeration.
QString EvoGLAccTypeText6(std::int32_t type);
// The type's number in versions 7 and 10 (the iAccountType column); -1 outside the enumeration.
std::int32_t EvoGLAccTypeNumber7(EnumEvoGLAccType type);
// The version-7 text of a version-7 type number; empty for a number outside 0 to 31.
QString EvoGLAccTypeText7(std::int32_t sdkType);

// The values shared by both versions; a load of an unknown code changes nothing.
class EvoGLAccountValues {
public:
    const QString& CompleteCode() const { return m_completeCode; }
    const QString& ParentCode() const { return m_parentCode; }
    const QString& SubCode() const { return m_subCode; }
    bool IsSubAccount() const { return m_isSubAccount; }
    const QString& Seperator() const { return m_seperator; }
    bool Active() const { return m_active; }
    const QString& Description() const { return m_description; }
    std::int32_t AccountType() const { return m_accountType; }
    bool AllowSalesTran() const { return m_allowSales; }
    std::int32_t SInvTaxRateId() const { return m_allowSales ? m_sInvTaxRateId : -1; }
    std::int32_t SCNTaxRateId() const { return m_allowSales ? m_sCNTaxRateId : -1; }
    bool AllowPurchTran() const { return m_allowPurch; }
    std::int32_t PGRNTaxRateId() const { return m_allowPurch ? m_pGRNTaxRateId : -1; }
    std::int32_t PSuppReturnTaxRateId() const { return m_allowPurch ? m_pSuppReturnTaxRateId : -1; }

protected:
    EvoGLAccountValues();
    // Reads the account; each step through `step`, which either guards it or lets its error pass.
    template <class Step>
    void load(const QString& pstrCode, bool sixteenBitIds, Step step);

    evo::ComHelperExtended m_extended;
    evo::ComHelper& m_helper;

private:
    QString m_completeCode;
    QString m_parentCode;
    QString m_subCode;
    bool m_isSubAccount = false;
    QString m_seperator;
    bool m_active = false;
    QString m_description;
    std::int32_t m_accountType = 0;
    bool m_allowSales = false;
    std::int32_t m_sInvTaxRateId = 0;
    std::int32_t m_sCNTaxRateId = 0;
    bool m_allowPurch = false;
    std::int32_t m_pGRNTaxRateId = 0;
    std::int32_t m_pSuppReturnTaxRateId = 0;
};

class clsGLAccountEvoVer6 : public EvoGLAccountValues {
public:
    // A failing read after the look-up leaves its value and the load goes on.
    void LoadFromCode(const QString& pstrCode);
    QString AccTypeToDesc(std::int16_t type) const { return EvoGLAccTypeText6(type); }
};

class clsGLAccountEvoVer7 : public EvoGLAccountValues {
public:
    // Errors after the look-up reach the caller.
    void LoadFromCode(const QString& pstrCode);
    QString TypeDescription() const { return EvoGLAccTypeText7(AccountType()); }
};

} // namespace qb::ledgerlink::lib
