/*
 * Reads and writes a supplier's buying price in SupplierItemPrices, where supplier code and rate
 * code together find the row. A caller fills the object from a recordset or by the setters, sets
 * the marks and calls Save, which turns them into at most one stored change. The update statement
 * is built in one place because a new and a changed price both use it.
 */
#include "contracts/clsCrossHireMatrices.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"

using namespace Qt::StringLiterals;

namespace qb {

void clsCrossHireMatrices::LoadFromRS(const db::RecordsetPtr& rs)
{
    // At the end of the set the earlier values stay, so an object that is reused keeps its last
    // price.
    if (rs->eof())
        return;
    m_supplierCode = NzTyped(rs->value(u"SupplierCode"_s), u"STRING"_s).toString();
    m_rateCode = NzTyped(rs->value(u"RateCode"_s), u"STRING"_s).toString();
    m_hourlyPrice = NzTyped(rs->value(u"HourlyBuyingPriceExcl"_s), u"CURRENCY"_s).toCurrency();
    m_dailyPrice = NzTyped(rs->value(u"DailyBuyingPriceExcl"_s), u"CURRENCY"_s).toCurrency();
    m_chargeHolidays = rs->value(u"ChargeHolidays"_s).toBool();
    m_chargeSaturdays = rs->value(u"ChargeSaturdays"_s).toBool();
    m_chargeSundays = rs->value(u"ChargeSundays"_s).toBool();
    m_chargeRainDays = rs->value(u"ChargeRainDays"_s).toBool();
    m_buyPerHour = rs->value(u"BuyPerHour"_s).toBool();
    // Rows stored before the column existed have no tax code: they take the default tax type.
    m_taxCode = NzTyped(rs->value(u"TaxCode"_s), u"STRING"_s).toString();
    m_chargeSaturdayHalf = rs->value(u"SaturdayHalfDay"_s).toBool();
}

// The two codes stand only in the WHERE clause: a code changed after loading makes the statement
// look for another row and does not rename the stored one.
QString clsCrossHireMatrices::updateStatement() const
{
    return u"UPDATE SupplierItemPrices SET HourlyBuyingPriceExcl = "_s + SqlNumber(m_hourlyPrice) +
           u", DailyBuyingPriceExcl = "_s + SqlNumber(m_dailyPrice) + u", BuyPerHour = "_s + SqlBoolean(m_buyPerHour) +
           u", ChargeSaturdays = "_s + SqlBoolean(m_chargeSaturdays) + u", ChargeSundays = "_s +
           SqlBoolean(m_chargeSundays) + u", ChargeRainDays = "_s + SqlBoolean(m_chargeRainDays) +
           u", ChargeHolidays = "_s + SqlBoolean(m_chargeHolidays) + u", SaturdayHalfDay = "_s +
           SqlBoolean(m_chargeSaturdayHalf) + u", TaxCode = "_s + SqlString(m_taxCode) + u" WHERE SupplierCode = "_s +
           SqlString(m_supplierCode) + u" AND RateCode = "_s + SqlString(m_rateCode);
}

void clsCrossHireMatrices::Save() const
{
    // The marks are tested in this order and one branch runs, so a price both removed and changed
    // is deleted. Save leaves the marks set: a second call on a new price finds its row and
    // updates it.
    if (m_isNew) {
        // A pair keeps one row: a price added again for a code already stored updates that row.
        db::TransactionGuard guard(CompanyConnection());
        // A count of 0 rows means the pair is not stored yet. The update and the insert that may
        // follow share one transaction.
        if (ExecuteCompanySql(updateStatement()) == 0)
            ExecuteCompanySql(u"INSERT INTO SupplierItemPrices (SupplierCode, RateCode, "
                              u"HourlyBuyingPriceExcl, DailyBuyingPriceExcl, BuyPerHour, ChargeSaturdays, "
                              u"ChargeSundays, ChargeRainDays, ChargeHolidays, TaxCode, "
                              u"SaturdayHalfDay) VALUES ("_s +
                              QStringList{SqlString(m_supplierCode), SqlString(m_rateCode), SqlNumber(m_hourlyPrice),
                                          SqlNumber(m_dailyPrice), SqlBoolean(m_buyPerHour),
                                          SqlBoolean(m_chargeSaturdays), SqlBoolean(m_chargeSundays),
                                          SqlBoolean(m_chargeRainDays), SqlBoolean(m_chargeHolidays),
                                          SqlString(m_taxCode), SqlBoolean(m_chargeSaturdayHalf)}
                                  .join(u", "_s) +
                              u")"_s);
        guard.commit();
    } else if (m_removed) {
        ExecuteCompanySql(u"DELETE FROM SupplierItemPrices WHERE SupplierCode = "_s + SqlString(m_supplierCode) +
                          u" AND RateCode = "_s + SqlString(m_rateCode));
    } else if (m_changed) {
        ExecuteCompanySql(updateStatement());
    }
}

} // namespace qb
