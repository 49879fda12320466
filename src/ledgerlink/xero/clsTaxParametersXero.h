#pragma once
// The organisation's tax rates of the Xero data store as the system's own tax types 1 to 99:
// type n is the n-th rate of the store's list, deleted rates keeping their place.

#include "core/AccountingLink.h"
#include "core/AccountingLink/ByteArray.h"
#include "ledgerlink/modLedgerlink/TaxSlots.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace qb::ledgerlink::lib {

namespace xero {
struct XeroTaxRateModel;
}

class XeroTaxSlots : public TaxSlots {
public:
    std::int32_t GetKestraTaxIDFromXeroTaxID(std::int32_t xeroTaxId) const { return slotOfId(xeroTaxId); }
    void SetXeroInfo(const std::shared_ptr<XeroInfo>& info) { m_info = info; }
    QString XeroTaxCode(std::int32_t n) const { return codeAt(n); }
    std::int32_t XeroTaxId(std::int32_t n) const { return idAt(n); }
    bool Deleted(std::int32_t n) const;

    QString CompanyPath;

protected:
    // Fills slot n from the n-th rate, up to 99; without a context nothing happens. Slots above a
    // shorter list keep what they held.
    void loadRates(const std::function<void(std::size_t, const xero::XeroTaxRateModel&)>& fillFurther);

private:
    std::shared_ptr<XeroInfo> m_info;
    std::array<bool, Slots + 1> m_deleted{};
};

class clsTaxParametersXero : public XeroTaxSlots {
public:
    void Load();
    // Hundredths of a percent: 15 % is 1500.
    std::int32_t TaxPercentage(std::int32_t n) const;

private:
    std::array<std::int32_t, Slots + 1> m_percentage{};
};

class TaxDescriptionXero : public XeroTaxSlots {
public:
    // The store has no tax records to read from bytes.
    void LoadFromByteArray(const ByteArray&) {}
    void Load();
    QString TaxBoxDesc(std::int32_t) const { return QString(); }
    QString TaxDesc(std::int32_t n) const;

private:
    std::array<QString, Slots + 1> m_description{};
};

} // namespace qb::ledgerlink::lib
