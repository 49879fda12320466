#include "core/modGeneral/TaxArithmetic.h"

#include "platform/system/Globals.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

std::array<TaxType, TaxTypeCount> g_taxTypes;

const globals::ResetRegistrar g_reset([] { g_taxTypes = {}; });

QString amountText(Currency amount) { return Variant(amount).toString(); }

} // namespace

QString TaxPercentageText(Currency percentage) { return percentage.toString(); }

double TaxRate(std::int16_t taxCode)
{
    if (taxCode < 0 || taxCode >= TaxTypeCount)
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    // An empty text is no number: the table has not been filled.
    const std::optional<Currency> rate =
        Currency::parseStored(g_taxTypes[static_cast<std::size_t>(taxCode)].TaxPercentage.trimmed());
    if (!rate)
        throw Error::typeMismatch();
    return rate->toDouble();
}

std::optional<double> KnownTaxRate(std::int16_t taxCode)
{
    if (taxCode < 0 || taxCode >= TaxTypeCount)
        return std::nullopt;
    const std::optional<Currency> rate =
        Currency::parseStored(g_taxTypes[static_cast<std::size_t>(taxCode)].TaxPercentage.trimmed());
    if (!rate)
        return std::nullopt;
    return rate->toDouble();
}

std::array<TaxType, TaxTypeCount>& TaxTypes() { return g_taxTypes; }

QString ConvertTaxInclusion(const Variant& amount, std::int16_t taxCode, bool& inclusive)
{
    const Currency a = amount.toCurrency();
    const double rate = TaxRate(taxCode);
    if (inclusive) {
        const Currency hundredTimes = a * std::int64_t{100};
        return amountText(Currency::fromDouble(hundredTimes.toDouble() / (rate + 100.0)));
    }
    return amountText(Currency::fromDouble(a.toDouble() * ((rate + 100.0) / 100.0)));
}

QString AddPercentage(Currency amount, Currency percentage)
{
    const Currency part = Currency::fromDouble(amount.toDouble() * (percentage.toDouble() / 100.0));
    return amountText(amount + part);
}

QString AddTax(Currency amount, std::int16_t taxCode)
{
    const Currency tax = Currency::fromDouble(amount.toDouble() * (TaxRate(taxCode) / 100.0));
    return amountText(amount + tax);
}

QString RemoveTax(Currency amount, std::int16_t taxCode)
{
    return Variant(amount.toDouble() * (100.0 / (TaxRate(taxCode) + 100.0))).toString();
}

} // namespace qb
