#pragma once
// The package's general-ledger accounts and transaction codes, one at a time and as keyed lists
// of an account type or module and a branch. They serve Evolution 6, 7 and 10 only: elsewhere
// the single classes have no implementation (error 91) and the lists' statements give no rows.
// EvolutionLists hands both lists to the program's pick lists.

#include "core/AccountingLink.h"
#include "core/AccountingLink/LedgerlinkEntry.h"
#include "ledgerlink/BackEndChoice.h"
#include "ledgerlink/LibraryList.h"
#include "ledgerlink/evolution/EvoBranches.h"
#include "ledgerlink/evolution/clsGLAccountEvo.h"
#include "ledgerlink/evolution/clsTransactionTypeEvoVer6.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

class GLAccount {
public:
    GLAccount();
    explicit GLAccount(const BackEndFlags& flags);

    void LoadFromCode(const QString& pstrCode);
    // Evolution 6: the version's text of the type; 7 and 10: the loaded account's own type text,
    // whatever is passed; elsewhere empty. Error 9 outside the enumeration where it is looked up.
    QString AccTypeToDesc(EnumEvoGLAccType Acctype) const;
    // The type's number in Evolution 7 and 10; 0 below version 7 and off Evolution.
    std::int16_t AccTypeToPos(EnumEvoGLAccType Acctype) const;

    QString CompleteCode() const { return values().CompleteCode(); }
    QString ParentCode() const { return values().ParentCode(); }
    QString SubCode() const { return values().SubCode(); }
    bool IsSubAccount() const { return values().IsSubAccount(); }
    QString Seperator() const { return values().Seperator(); }
    bool Active() const { return values().Active(); }
    QString Description() const { return values().Description(); }
    EnumEvoGLAccType AccountType() const { return static_cast<EnumEvoGLAccType>(values().AccountType()); }
    bool AllowSalesTran() const { return values().AllowSalesTran(); }
    std::int32_t SInvTaxRateId() const { return values().SInvTaxRateId(); }
    std::int32_t SCNTaxRateId() const { return values().SCNTaxRateId(); }
    bool AllowPurchTran() const { return values().AllowPurchTran(); }
    std::int32_t PGRNTaxRateId() const { return values().PGRNTaxRateId(); }
    std::int32_t PSuppReturnTaxRateId() const { return values().PSuppReturnTaxRateId(); }

private:
    const EvoGLAccountValues& values() const;
    std::int16_t position(EnumEvoGLAccType type) const;

    BackEndFlags m_flags;
    std::unique_ptr<clsGLAccountEvoVer6> m_ver6;
    std::unique_ptr<clsGLAccountEvoVer7> m_ver7;
    std::array<std::int16_t, 32> m_positions{};
};

class TransactionType {
public:
    TransactionType();
    explicit TransactionType(const BackEndFlags& flags);

    void LoadFromCode(const QString& pstrTTCode, EnumEvolutionModule pintModule) { impl().LoadFromCode(pstrTTCode, pintModule); }
    QString Code() const { return impl().Code(); }
    QString GLDebitAccCode() const { return impl().GLDebitAccCode(); }
    QString GLCreditAccCode() const { return impl().GLCreditAccCode(); }
    QString Description() const { return impl().Description(); }
    EnumEvolutionModule Module() const { return impl().Module(); }
    bool AllowsTax() const { return impl().AllowsTax(); }
    QString TaxAccount() const { return impl().TaxAccount(); }
    std::int32_t TaxRateId() const { return impl().TaxRateId(); }
    bool IsDebitTran() const { return impl().IsDebitTran(); }

private:
    clsTransactionTypeEvoVer6& impl() const;

    BackEndFlags m_flags;
    std::unique_ptr<clsTransactionTypeEvoVer6> m_impl;
};

// The statements of the two lists' loads, for the link's flags and the branch context.
QString GLAccountsStatement(const BackEndFlags& flags, EnumEvoGLAccType typeFilter, EnumEvoBranchFilter branchFilter,
                            std::int32_t branchId);
QString TransactionCodesStatement(EnumEvolutionModule module, EnumEvoBranchFilter branchFilter, std::int32_t branchId);

// The accounts of one type (None for all) and branch context, keyed by complete code.
class GLAccounts : public LibraryList<GLAccount> {
public:
    GLAccounts();

    // None when absent.
    Member FindCode(const QString& pstrAccCode) const { return FindId(pstrAccCode); }
    // Adds to what the list holds; a failing statement adds nothing, a code already there raises
    // error 457 and ends the load.
    void LoadGLAccounts(EnumEvoGLAccType& pintTypeFilter);
    // Evolution only.
    void SetEvoBranchContext(EnumEvoBranchFilter penumEvoBranchFilter, std::int32_t plngEvoBranchID);
    Member Item(const Variant& pvarKey) const { return ItemOrNone(pvarKey); }
    EnumEvoBranchFilter BranchFilter() const { return m_branchFilter; }

private:
    BackEndFlags m_flags;
    EnumEvoBranchFilter m_branchFilter = EnumEvoBranchFilter::AllBranches;
    std::int32_t m_branchId = 0;
};

// The codes of one module and branch context, keyed by code.
class TransactionTypes : public LibraryList<TransactionType> {
public:
    TransactionTypes();

    Member FindCode(const QString& pstrTransactionCode) const { return FindId(pstrTransactionCode); }
    void LoadAllTransactionCodes(EnumEvolutionModule pintModule);
    void SetEvoBranchContext(EnumEvoBranchFilter penumEvoBranchFilter, std::int32_t plngEvoBranchID);
    Member Item(const Variant& pvarKey) const { return ItemOrNone(pvarKey); }
    EnumEvoBranchFilter BranchFilter() const { return m_branchFilter; }

private:
    BackEndFlags m_flags;
    EnumEvoBranchFilter m_branchFilter = EnumEvoBranchFilter::AllBranches;
    std::int32_t m_branchId = 0;
};

// The two lists as the program's pick lists take them.
class EvolutionLists : public ledgerlink::EvolutionLists {
public:
    using Code = ledgerlink::EvolutionLists::TransactionType;
    using Account = ledgerlink::EvolutionLists::GLAccount;
    std::optional<std::vector<Code>> LoadAllTransactionCodes(std::int32_t module) override;
    std::optional<std::vector<Account>> LoadGLAccounts(std::int32_t accountType) override;
};

} // namespace qb::ledgerlink::lib

namespace qb::ledgerlink {
#define QB_LIBRARY_CLASS(Class, Interface)                                                                             \
    template <>                                                                                                        \
    struct LedgerlinkClass<lib::Class> {                                                                               \
        static constexpr const char* classId = #Class;                                                                 \
        static constexpr const char* interfaceId = #Interface;                                                         \
    };
QB_LIBRARY_CLASS(GLAccount, _GLAccount)
QB_LIBRARY_CLASS(GLAccounts, _GLAccounts)
QB_LIBRARY_CLASS(TransactionType, _TransactionType)
QB_LIBRARY_CLASS(TransactionTypes, _TransactionTypes)
#undef QB_LIBRARY_CLASS
} // namespace qb::ledgerlink
