#pragma once
// The accounting link's public classes that post lines to the package, cashbook and journal
// lines, as the library's entry makes them by class id.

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

} // namespace qb::ledgerlink
