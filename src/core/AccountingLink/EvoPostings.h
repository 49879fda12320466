#pragma once
// The accounting link's public classes that post lines to the package, cashbook and journal
// lines and standard transactions, as the library's entry makes them by class id.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>

#include <cstdint>

namespace qb::ledgerlink {

// The members every line poster has; "0" from SaveTransaction when the line is written,
// otherwise why it was not.
class EvoLinePosting {
public:
    virtual ~EvoLinePosting() = default;
    virtual QString SaveTransaction() = 0;
    virtual void SetEvoBranchContext(std::int32_t plngEvoBranchID) = 0;
    virtual QString AccountCode() const = 0;
    virtual void setAccountCode(const QString& value) = 0;
    virtual DateTime TranDate() const = 0;
    virtual void setTranDate(const DateTime& value) = 0;
    virtual QString TranDesc() const = 0;
    virtual void setTranDesc(const QString& value) = 0;
    virtual QString TranRef() const = 0;
    virtual void setTranRef(const QString& value) = 0;
    virtual Currency TranAmount() const = 0;
    virtual void setTranAmount(Currency value) = 0;
    virtual std::int32_t TranTaxType() const = 0;
    virtual void setTranTaxType(std::int32_t value) = 0;
    virtual std::int32_t EvoTranTaxType() const = 0;
    virtual void setEvoTranTaxType(std::int32_t value) = 0;
    virtual QString TranCostCode() const = 0;
    virtual void setTranCostCode(const QString& value) = 0;
};

class EvoCashbook : public EvoLinePosting {
public:
    // The module flags are each True when not given; False or Null asks nothing of the batch.
    virtual void CreateNewCBBatch(const QString& pstrBankAcc, std::int32_t plngOwnerID,
                                  const Variant& pblnGLModule = Variant(true), const Variant& pblnARModule = Variant(true),
                                  const Variant& pblnAPModule = Variant(true)) = 0;
    virtual void GetLatestOpenBatch(const QString& pstrBankAcc, std::int32_t plngOwnerID,
                                    const Variant& pblnGLModule = Variant(true),
                                    const Variant& pblnARModule = Variant(true),
                                    const Variant& pblnAPModule = Variant(true)) = 0;
    virtual QString GDC() const = 0;
    virtual void setGDC(const QString& value) = 0;
    virtual bool TranIsDeposit() const = 0;
    virtual void setTranIsDeposit(bool value) = 0;
};

class EvoJournalBatch : public EvoLinePosting {
public:
    virtual void CreateNewBatch(std::int32_t plngOwnerID) = 0;
    virtual void GetLatestOpenBatch(std::int32_t plngOwnerID) = 0;
    virtual bool IsDebit() const = 0;
    virtual void setIsDebit(bool value) = 0;
};

// A standard customer or supplier transaction, posted under a transaction code; for a kind of
// the system's own the code is made when the package lacks it.
class EvoStandardTran {
public:
    enum DebitCreditSwitch : std::int16_t { None = 0, Debit = 1, Credit = 2 };
    virtual ~EvoStandardTran() = default;
    // "0" when posted, otherwise why it was not.
    virtual QString PostTransaction() = 0;
    virtual void SetEvoBranchContext(std::int32_t plngEvoBranchID) = 0;
#define QB_EVO_PROPERTY(Type, Name)                                                                                    \
    virtual Type Name() const = 0;                                                                                     \
    virtual void set##Name(const Type& value) = 0;
    QB_EVO_PROPERTY(std::int16_t, TransactionModule)
    QB_EVO_PROPERTY(std::int32_t, AgentId)
    QB_EVO_PROPERTY(std::int32_t, TransactionTaxType)
    QB_EVO_PROPERTY(std::int32_t, EvoTransactionTaxType)
    QB_EVO_PROPERTY(DateTime, TransactionDate)
    QB_EVO_PROPERTY(Currency, Amount)
    QB_EVO_PROPERTY(QString, AccountCode)
    QB_EVO_PROPERTY(QString, TransactionDesc)
    QB_EVO_PROPERTY(QString, TransactionRef)
    QB_EVO_PROPERTY(QString, TransactionCode)
    QB_EVO_PROPERTY(QString, GeneralTranCode)
    QB_EVO_PROPERTY(QString, TransactionCostCode)
    QB_EVO_PROPERTY(QString, CustomDebitGLAcc)
    QB_EVO_PROPERTY(QString, CustomCreditGLAcc)
    QB_EVO_PROPERTY(DebitCreditSwitch, DCSwitch)
    QB_EVO_PROPERTY(std::int16_t, KestraTranType)
    QB_EVO_PROPERTY(QString, KestraTranCode)
#undef QB_EVO_PROPERTY
};

} // namespace qb::ledgerlink
