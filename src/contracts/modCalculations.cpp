#include "contracts/modCalculations.h"

#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/BookingWindowRules.h"
#include "contracts/clsSubhire.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modStartUp.h"
#include "items/clsItem.h"
#include "items/clsSeason.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

Currency money(const Variant& v) { return v.isNull() ? Currency() : v.toCurrency(); }

Currency tariffBuyingPrice(const QString& tariff, Currency duration, std::int16_t quantity, bool notPerQuantity)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT BuyingPrice1, BuyingPrice2 FROM Categories WHERE CategoryName = ?"_s,
                             {Variant(tariff)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof())
        return Currency();
    const Currency price = notPerQuantity ? money(rs->value(u"BuyingPrice1"_s)) * duration
                                          : money(rs->value(u"BuyingPrice2"_s)) * duration * std::int64_t{quantity};
    rs->close();
    return price;
}

// 0 no tax, 1 inclusive, 2 exclusive: the own ledger's accounting settings.
std::int32_t taxOnCommission()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT TaxOnCommission FROM PastelParameter"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t value = rs->eof() || rs->value(u"TaxOnCommission"_s).isNull()
                                   ? 0
                                   : rs->value(u"TaxOnCommission"_s).toInt32();
    rs->close();
    return value;
}

Currency roundedQuotient(double value) { return Currency::fromDouble(value); }

} // namespace

Currency CalculateReservationPrice(const QString& itemCode, const QString& tariff, const DateTime& arrival,
                                   Currency durationCharged, std::int32_t& priceCalculation, std::int16_t taxCode,
                                   std::int16_t quantity, bool notPerQuantity)
{
    if (tariff.isEmpty() && priceCalculation == 1)
        priceCalculation = 2;
    switch (priceCalculation) {
    case 0: {
        clsSeason season;
        return season.SeasonIncl(itemCode, arrival, notPerQuantity ? std::int16_t{-1} : std::int16_t{0}, taxCode,
                                 Variant(std::int32_t{quantity}), durationCharged);
    }
    case 1:
        return tariffBuyingPrice(tariff, durationCharged, quantity, notPerQuantity);
    case 2: {
        clsItem item;
        item.LoadFromId(itemCode);
        return notPerQuantity ? item.Price(0) * durationCharged
                              : item.PricePerQty() * durationCharged * std::int64_t{quantity};
    }
    default:
        return Currency();
    }
}

CommissionParts CalculateCommission(clsReservation& line, const clsSubhire& subhire)
{
    Currency commission;
    switch (line.CommissionType()) {
    case 0: commission = line.ItemPrice() - subhire.Price() * subhire.DurationCharged(); break;
    case 1: commission = line.FixedCommAmount(); break;
    case 2: {
        Currency base = line.ItemPrice();
        for (const AddCostPtr& cost : line.AddCosts())
            if (cost->Rate() && cost->Rate()->DeductBeforeComm())
                base = base - cost->Amount();
        commission = roundedQuotient(base.toDouble() * line.FixedCommPerc().toDouble() / 100.0);
        break;
    }
    default: break;
    }
    const Currency p = GlobalTaxPercentage();
    switch (taxOnCommission()) {
    case 2: return {commission, roundedQuotient(commission.toDouble() * p.toDouble() / 100.0)};
    case 1: {
        const Currency tax = commission - roundedQuotient(commission.toDouble() / (p.toDouble() + 100.0) * 100.0);
        return {commission - tax, tax};
    }
    default: return {commission, Currency()};
    }
}

void CalculateSubHire(clsSubhire& subhire, clsReservation& line)
{
    subhire.setDurationCharged(line.DurationCharged());
    if (line.CommissionType() == 1 || line.CommissionType() == 2) {
        const CommissionParts parts = CalculateCommission(line, subhire);
        if (subhire.DurationCharged() == Currency())
            subhire.setDurationCharged(Currency::fromInt(1));
        subhire.setPrice(roundedQuotient((line.ItemPrice() - parts.Excl - parts.Tax).toDouble() /
                                         subhire.DurationCharged().toDouble()));
    } else if (line.PriceCalculation() == 0) {
        ReportQuoteError007(u"modCalculations CalculateSubHire"_s);
    }
}

} // namespace qb
