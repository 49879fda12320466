#pragma once
// A supplier's buying price for one item sub-category (rate code): one row of SupplierItemPrices,
// with the marks by which the price matrix window says what Save writes.

#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"

#include <QString>

#include <memory>

namespace qb {

class clsCrossHireMatrices {
public:
    // Fills the stored fields from the current row; nothing at the end of the set. The marks stay.
    void LoadFromRS(const db::RecordsetPtr& rs);
    // New: inserted (or the pair's row updated when one is stored already); removed: deleted;
    // changed: updated; no mark: nothing.
    void Save() const;

    QString RateCode() const { return m_rateCode; }
    void setRateCode(const QString& value) { m_rateCode = value; }
    Currency HourlyPrice() const { return m_hourlyPrice; }
    void setHourlyPrice(Currency value) { m_hourlyPrice = value; }
    Currency DailyPrice() const { return m_dailyPrice; }
    void setDailyPrice(Currency value) { m_dailyPrice = value; }
    bool IsNew() const { return m_isNew; }
    void setIsNew(bool value) { m_isNew = value; }
    bool Removed() const { return m_removed; }
    void setRemoved(bool value) { m_removed = value; }
    bool Changed() const { return m_changed; }
    void setChanged(bool value) { m_changed = value; }
    QString SupplierCode() const { return m_supplierCode; }
    void setSupplierCode(const QString& value) { m_supplierCode = value; }
    bool ChargeHolidays() const { return m_chargeHolidays; }
    void setChargeHolidays(bool value) { m_chargeHolidays = value; }
    bool ChargeSaturdays() const { return m_chargeSaturdays; }
    void setChargeSaturdays(bool value) { m_chargeSaturdays = value; }
    bool ChargeSundays() const { return m_chargeSundays; }
    void setChargeSundays(bool value) { m_chargeSundays = value; }
    bool ChargeRainDays() const { return m_chargeRainDays; }
    void setChargeRainDays(bool value) { m_chargeRainDays = value; }
    bool BuyPerHour() const { return m_buyPerHour; }
    void setBuyPerHour(bool value) { m_buyPerHour = value; }
    // The tax type's number as text; empty when none is stored.
    QString TaxCode() const { return m_taxCode; }
    void setTaxCode(const QString& value) { m_taxCode = value; }
    bool ChargeSaturdayHalf() const { return m_chargeSaturdayHalf; }
    void setChargeSaturdayHalf(bool value) { m_chargeSaturdayHalf = value; }

private:
    QString updateStatement() const;

    QString m_supplierCode;
    QString m_rateCode;
    Currency m_hourlyPrice;
    Currency m_dailyPrice;
    bool m_isNew = false;
    bool m_removed = false;
    bool m_changed = false;
    bool m_chargeHolidays = false;
    bool m_chargeSaturdays = false;
    bool m_chargeSundays = false;
    bool m_chargeRainDays = false;
    bool m_buyPerHour = false;
    QString m_taxCode;
    bool m_chargeSaturdayHalf = false;
};

using CrossHirePricePtr = std::shared_ptr<clsCrossHireMatrices>;

} // namespace qb
