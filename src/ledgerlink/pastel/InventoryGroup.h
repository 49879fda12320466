#pragma once
// One inventory group of the company ("accgrp.dat", key 0 the 3-character number): its accounts
// and the tax types its items take. Read only. The texts come back whole, padded to their width;
// before any load they hold NUL characters and the tax types 0.

#include "ledgerlink/pastel/PastelRecord.h"

#include <QString>

#include <cstdint>

namespace qb::ledgerlink::lib {

class InventoryGroup : public PastelRecord {
public:
    InventoryGroup();
    // Loads the group of the number; none found leaves every field as it was.
    void LoadFromID(const QString& pstrNumber);

    QString Number() const;
    QString Desc() const;
    QString SalesAcc() const;
    QString PurchAcc() const;
    QString COS() const;
    QString Adjustment() const;
    QString StockCtl() const;
    QString Variance() const;
    QString PurchVariance() const;
    std::int16_t SalesTaxType() const;
    std::int16_t PurchTaxType() const;
};

} // namespace qb::ledgerlink::lib
