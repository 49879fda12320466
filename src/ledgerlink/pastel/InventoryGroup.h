#pragma once
// One inventory group of the company ("accgrp.dat", key 0 the 3-character number): its accounts
// and the tax types its items take. Read only. The texts come back whole, padded to their width;
// before any load they hold NUL characters and the tax types 0.

#include "ledgerlink/pastel/PastelRecord.h"

#include "core/AccountingLink/InventoryItem.h"

#include <QString>

#include <cstdint>

namespace qb::ledgerlink::lib {

class InventoryGroup : public ledgerlink::InventoryGroup, public PastelRecord {
public:
    InventoryGroup();
    void LoadFromByteArray(const ByteArray& pbytRecordBuffer) override { PastelRecord::LoadFromByteArray(pbytRecordBuffer); }
    std::int16_t SetDataPath(const QString& pstrDataPath) override { return PastelRecord::SetDataPath(pstrDataPath); }
    // Loads the group of the number; none found leaves every field as it was.
    void LoadFromID(const QString& pstrNumber) override;

    QString Number() const override;
    QString Desc() const override;
    QString SalesAcc() const override;
    QString PurchAcc() const override;
    QString COS() const override;
    QString Adjustment() const override;
    QString StockCtl() const override;
    QString Variance() const override;
    QString PurchVariance() const override;
    std::int16_t SalesTaxType() const override;
    std::int16_t PurchTaxType() const override;
};

} // namespace qb::ledgerlink::lib
