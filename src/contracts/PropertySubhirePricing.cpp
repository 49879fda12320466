/*
 * Does the price arithmetic of a property sub-hire on the texts of its boxes, and hands most
 * results back as formatted text ready to show. Text that is not a number is either refused with
 * an empty optional or counted as zero, depending on the method. The functions keep no state and
 * can be called in any order.
 */
#include "contracts/PropertySubhirePricing.h"

#include "contracts/SubhirePricing.h"
#include "core/modGeneral/RentalDays.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString twoDecimals(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
bool numeric(const QString& text) { return Variant(text).isNumeric(); }
Currency money(const QString& text) { return numeric(text) ? Variant(text).toCurrency() : Currency(); }

} // namespace

QString PropertyExclFromIncl(const QString& inclText, double taxPercentage, bool taxed)
{
    return ExclFromIncl(inclText, taxed ? taxPercentage : 0.0);
}

QString PropertyInclFromExcl(const QString& exclText, double taxPercentage, bool taxed)
{
    return InclFromExcl(exclText, taxed ? taxPercentage : 0.0);
}

std::optional<PropertyTotals> CalculatePropertyTotals(const PropertyTotalsInput& in)
{
    // The tax text is not tested here: when it is no number, money() makes it zero and the other
    // totals still come out.
    if (!numeric(in.duration) || !numeric(in.buyingExcl) || !numeric(in.buyingIncl))
        return std::nullopt;
    const Currency d = money(in.duration);
    const Currency incl = money(in.buyingIncl);
    const Currency excl = in.taxAllow ? money(in.buyingExcl) : incl;
    PropertyTotals t;
    t.rentalTotalExcl = twoDecimals(excl * d);
    t.rentalTotalTax = twoDecimals(money(in.buyingTax) * d);
    t.rentalTotalIncl = twoDecimals(incl * d);
    // For a duration of 3 at 100.00 excluding and 114.00 including tax, with costs of 50.00 and
    // maintenance of 20.00, this is 300 + 50 - 20 = 330.00. With taxAllow off the price is 114.00,
    // which gives 372.00.
    t.supplierInvTotal = twoDecimals(excl * d + in.addCostsExcl - in.maintenanceExcl);
    return t;
}

CommissionView CalculateCommission(Currency bookingItemPrice, Currency price, Currency durationCharged)
{
    // An item price of 1000 against 300 for 3 periods leaves 100.00 in black; against 400 it
    // leaves -200.00 in red.
    const Currency commission = bookingItemPrice - price * durationCharged;
    return CommissionView{twoDecimals(commission), commission < Currency() ? 255u : 0u};
}

Currency MaintenanceExclTax(Currency amount, bool chargeTaxed, Currency taxPercentage)
{
    if (!chargeTaxed)
        return amount;
    // At 15 percent an amount of 115.00 becomes 100.00.
    return Currency::fromDouble(amount.toDouble() * (100.0 / (100.0 + taxPercentage.toDouble())));
}

JournalSplit SplitJournalAmount(Currency amount, const QString& taxType, double percentage)
{
    // Both parts are zero here, the one without tax included, so a caller cannot take the full
    // amount from it.
    if (taxType == u"00"_s || percentage == 0)
        return {u"0.00"_s, u"0.00"_s};
    // The tax is what remains after this part: 1150.00 at 15 percent splits into 1,000.00 and
    // 150.00.
    const double excl = amount.toDouble() * 100.0 / (100.0 + percentage);
    const auto shown = [](double v) { return vbFormat(Variant(v), u"##,##0.00"_s); };
    return {shown(amount.toDouble() - excl), shown(excl)};
}

std::optional<std::int16_t> WholeDuration(const QString& durationText)
{
    if (!numeric(durationText))
        return std::nullopt;
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The range is tested after
    // rounding and before the cast, because casting a double that does not fit the integer is
    // undefined.
    const double value = std::nearbyint(Variant(durationText).toDouble());
    if (value < -32768.0 || value > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

QString DurationFromDates(const DateTime& start, const DateTime& end)
{
    return QString::number(DaysBetween(start, end));
}

} // namespace qb
