#pragma once
// The arithmetic of the sub-hire window: the supplier's charge days, the selling-price pairs, the
// supplier and customer totals, the gross profit and the quick view. No widgets: the window
// hands in the texts of its boxes and writes back what comes out.

#include "bookings/AddCostCollections.h"
#include "contracts/clsCrossHireMatrices.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qb {

// The rate code of a supplier's price for an item sub-category: category "00", sub-category "000".
QString SubhireRateCode(std::int32_t categoryCode, std::int32_t subCategoryCode);

// The tax code at the head of a tax-list entry ("1 - Standard (15%)" gives "1", "12 - ..." gives
// "12"); an entry of any other shape keeps the previous code.
QString TaxCodeOfEntry(const QString& entry, const QString& previous);

// The supplier's price row for the rate code, or none.
std::optional<clsCrossHireMatrices> FindSupplierPrice(const QString& supplierCode, const QString& rateCode);

// The tax code of a supplier's price as a whole number; a price stored without one takes the
// company's default tax type.
std::int16_t SupplierPriceTaxCode(const clsCrossHireMatrices& price);

// The buying basis of a new sub-hire without a price row: per hour when the daily box holds the
// lower amount (compared as numbers; a box that holds none counts 0).
bool BuyPerHourByPrices(const QString& dailyText, const QString& hourlyText);

// The customer's selling amount of the sub-hire: duration x (daily incl x q) + duration x (hourly
// incl x q).
Currency SubhireSellingPrice(const QString& duration, const QString& dailyIncl, const QString& hourlyIncl,
                             std::int32_t quantity);

// What a supplier's price row says about the days it charges.
struct SupplierChargeRules {
    bool chargeSundays = false;
    bool chargeSaturdays = false;
    bool saturdayHalfDay = false;
    bool chargeHolidays = false;
};

// The supplier's row for the rate code; none when there is no such row.
std::optional<SupplierChargeRules> LoadSupplierChargeRules(const QString& supplierCode, const QString& rateCode);

// The days charged from start to end by the supplier's rules: the days between less the uncharged
// holidays, Sundays and Saturdays; a result below 0 becomes 1.
Currency SupplierChargeDays(const QDate& start, const QDate& end, const SupplierChargeRules& rules,
                            const std::function<bool(const QDate&)>& isHoliday);

// The duration of an existing sub-hire: the plain day count without a price list or a price row
// of the supplier for the own item's rate code, else the supplier's charge days.
Currency ExistingSubhireDuration(const QString& supplierCode, const QString& ownItemCode, const QString& priceList,
                                 const QDate& start, const QDate& end);

// One side of a pair of price boxes brought into step with the other at the rate: the result
// "0.00" when the source is no number.
QString ExclFromIncl(const QString& inclText, double rate);
QString InclFromExcl(const QString& exclText, double rate);
// Incl less excl, "0.00" unless both are numbers.
QString TaxBetween(const QString& inclText, const QString& exclText);

struct SubhireTotalsInput {
    QString duration;       // the charged duration box
    QString averageHours;   // the average daily hours box
    std::int32_t quantity = 0;
    bool buyPerHour = false;
    QString dailyBuyingExcl, hourlyBuyingExcl, dailySellingExcl, hourlySellingExcl;
};

struct SubhireTotals {
    QString supplierTotal;       // "0.00"
    QString customerExclTotal;   // "0.00"
};

// None when the duration is empty or the duration or hours are no number: the totals stay.
std::optional<SubhireTotals> CalculateSubhireTotals(const SubhireTotalsInput& in);

struct GrossProfitView {
    QString header;     // "Gross Excl Profit", "Gross Loss" ...
    QString amount;     // "0.00"
    std::uint32_t colour = 0;   // VB colour number
};
GrossProfitView ShowGrossProfit(Currency profit, bool taxAllow);

// The quick view's rows: Description, Duration, Qty, Tax, Excl Price, Incl Price.
std::vector<QStringList> SubhireQuickView(const SubhireTotalsInput& in, const QString& itemDescription,
                                          const QString& quantityCaption, std::int16_t taxCode,
                                          const AddCostCollection& costs);

} // namespace qb
