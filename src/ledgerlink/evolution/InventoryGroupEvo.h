#pragma once
// A stock group of the package, read by its id; it writes nothing.

#include "core/AccountingLink/EvoLookups.h"

#include <QString>

#include <cstdint>

namespace qb::ledgerlink::lib {

class InventoryGroupEvo : public ledgerlink::InventoryGroupEvo {
public:
    void LoadFromByteArray(const ByteArray&) override {}
    // A text that is not a number, or an id no group has, changes nothing.
    void LoadFromID(const QString& pstrNumber) override;
    std::int16_t SetDataPath(const QString&) override { return 0; }

    const QString& Number() const override { return m_number; }
    const QString& Desc() const override { return m_desc; }
    const QString& SalesAcc() const override { return m_salesAcc; }
    const QString& PurchAcc() const override { return m_purchAcc; }
    const QString& COS() const override { return m_cos; }
    const QString& Adjustment() const override { return m_adjustment; }
    const QString& StockCtl() const override { return m_stockCtl; }
    const QString& Variance() const override { return m_variance; }
    const QString& PurchVariance() const override { return m_purchVariance; }
    std::int32_t SalesTaxType() const override;
    std::int32_t EvoSalesTaxType() const override { return m_evoSalesTaxType; }
    std::int32_t PurchTaxType() const override;
    std::int32_t EvoPurchTaxType() const override { return m_evoPurchTaxType; }

private:
    QString m_number, m_desc, m_salesAcc, m_purchAcc, m_cos, m_adjustment, m_stockCtl, m_variance, m_purchVariance;
    std::int32_t m_evoSalesTaxType = 0;
    std::int32_t m_evoPurchTaxType = 0;
};

} // namespace qb::ledgerlink::lib
