#pragma once
// The accounting link's tax tables: the rates and the texts of the system's own tax types 1 to
// 99, each served by the package the workstation is linked to, and the package's ids behind them.

#include "core/AccountingLink.h"
#include "core/AccountingLink/ByteArray.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink {

// What the rates and the texts share: the folder that makes the package's table, the load and
// the package's codes and ids of each tax type.
class TaxTable {
public:
    virtual ~TaxTable() = default;
    // Makes a new table for the linked package; what was loaded is dropped.
    virtual void setCompanyPath(const QString& path) = 0;
    virtual QString CompanyPath() const = 0;
    virtual void Load() = 0;
    virtual void SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo) = 0;
    // The own tax type of a package's id; -1 when none holds it.
    virtual std::int32_t GetKestraTaxIDFromEVOTaxID(std::int32_t plngEvoID) const = 0;
    virtual std::int32_t GetKestraTaxIDFromXeroTaxID(std::int32_t plngXeroTaxRateID) const = 0;
    virtual QString EvoTaxCode(std::int32_t pintKestraID) const = 0;
    virtual std::int32_t EvoTaxId(std::int32_t pintKestraID) const = 0;
    virtual QString XeroTaxCode(std::int32_t pintKestraID) const = 0;
    virtual std::int32_t XeroTaxId(std::int32_t pintKestraID) const = 0;
    virtual bool XeroDeleted(std::int32_t pintKestraID) const = 0;
};

class clsTaxParameters : public TaxTable {
public:
    // Hundredths of a percent: 15 % is 1500.
    virtual std::int32_t TaxPercentage(std::int32_t pintKestraID) const = 0;
};

class TaxDescription : public TaxTable {
public:
    // The bytes of a tax-description record read elsewhere.
    virtual void LoadFromByteArray(const ByteArray& pbytRecordBuffer) = 0;
    virtual QString TaxBoxDesc(std::int32_t pintKestraID) const = 0;
    virtual QString TaxDesc(std::int32_t pintKestraID) const = 0;
};

} // namespace qb::ledgerlink
