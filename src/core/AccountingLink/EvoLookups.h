#pragma once
// The accounting link's public classes of the package's branches, projects, currencies and
// units, as the library's entry makes them by class id.

#include "core/AccountingLink/ByteArray.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace qb::ledgerlink {

class EvoBranch {
public:
    virtual ~EvoBranch() = default;
    virtual void SetDataPath(const QString& pstrPath) = 0;
    virtual void LoadFromID(std::int32_t plngBranchID) = 0;
    virtual void LoadFromCode(const QString& pstrBranchCode) = 0;
    virtual std::int32_t ID() const = 0;
    virtual QString Code() const = 0;
    virtual QString Description() const = 0;
    virtual bool IsGlobal() const = 0;
    virtual bool Active() const = 0;
};

class EvoBranches {
public:
    virtual ~EvoBranches() = default;
    virtual void SetDataPath(const QString& pstrPath) = 0;
    virtual void LoadBranches(bool pblnActiveOnly) = 0;
    virtual std::int32_t Count() const = 0;
    // By 1-based position, or by the branch id as text; nothing when absent.
    virtual std::shared_ptr<EvoBranch> Item(const std::variant<std::int32_t, QString>& pvarKey) const = 0;
    virtual std::vector<std::shared_ptr<EvoBranch>> NewEnum() const = 0;
};

class CostCodeEvo {
public:
    virtual ~CostCodeEvo() = default;
    virtual void LoadFromByteArray(const ByteArray& pbytRecordBuffer) = 0;
    virtual void LoadFromCode(const QString& pstrCode) = 0;
    virtual void Save() = 0;
    virtual QString Code() const = 0;
    virtual void setCode(const QString& code) = 0;
    virtual QString Description() const = 0;
    virtual void setDescription(const QString& description) = 0;
    virtual bool Blocked() const = 0;
    virtual void setBlocked(bool blocked) = 0;
};

class clsCurrencyEvoVer7 {
public:
    virtual ~clsCurrencyEvoVer7() = default;
    virtual void LoadFromID(std::int32_t plngID) = 0;
    virtual std::int32_t CurrID() const = 0;
    virtual QString CurrCode() const = 0;
    virtual QString CurrDesc() const = 0;
    virtual QString Symbol() const = 0;
};

class EvoGeneralHelper {
public:
    virtual ~EvoGeneralHelper() = default;
    virtual bool EvoCustomerExists(const QString& pstrCustCode) const = 0;
};

class EvoUOMHelper {
public:
    virtual ~EvoUOMHelper() = default;
    virtual bool UOMConversionExists(const QString& pstrFromUnitCode, const QString& pstrToUnitCode) = 0;
    virtual double GetUOMQuantity(const QString& pstrFromUnitCode, const QString& pstrToUnitCode, double pdblQty,
                                  bool pblnRounded) = 0;
};

// A stock group of the package, read by its id: the codes of the accounts it posts to and the tax
// rates its sales and purchases accounts give by default.
class InventoryGroupEvo {
public:
    virtual ~InventoryGroupEvo() = default;
    virtual void LoadFromByteArray(const ByteArray& pbytRecordBuffer) = 0;
    virtual void LoadFromID(const QString& pstrNumber) = 0;
    virtual std::int16_t SetDataPath(const QString& pstrDataPath) = 0;
    virtual const QString& Number() const = 0;
    virtual const QString& Desc() const = 0;
    virtual const QString& SalesAcc() const = 0;
    virtual const QString& PurchAcc() const = 0;
    virtual const QString& COS() const = 0;
    virtual const QString& Adjustment() const = 0;
    virtual const QString& StockCtl() const = 0;
    virtual const QString& Variance() const = 0;
    virtual const QString& PurchVariance() const = 0;
    // The own tax types of the package's rates; -1 for none.
    virtual std::int32_t SalesTaxType() const = 0;
    virtual std::int32_t EvoSalesTaxType() const = 0;
    virtual std::int32_t PurchTaxType() const = 0;
    virtual std::int32_t EvoPurchTaxType() const = 0;
};

} // namespace qb::ledgerlink
