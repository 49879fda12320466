#include "contracts/BulkIssueLine.h"

#include "bookings/clsReservation.h"
#include "contracts/BulkCharges.h"
#include "contracts/ContractLineRepricing.h"
#include "contracts/clsGroupReservation.h"
#include "core/RecordFields.h"
#include "core/clsPOSParameter.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/SyncFlags.h"
#include "items/clsItem.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

void setPrices(clsReservation& line, const BulkLinePricing& p)
{
    line.setPricePerItem(p.PricePerItem);
    line.setPricePerService(p.PricePerService);
}

} // namespace

Currency BulkTariffLinePrice(clsReservation& line)
{
    if (const auto total = TariffLinePrice(line))
        return *total;
    setPrices(line, {});
    return Currency();
}

Currency ItemLinePrice(clsReservation& line, const clsGroupReservation& contract)
{
    using namespace fields;
    const QString masterCode = line.Item() ? QString(line.Item()->LinkCode()) : QString();
    const auto rs = OpenCompanyRecordset(u"SELECT Price1, Price2, Price3, PricePerQty, PricePerService, "
                                         u"DayLimitRateItem FROM Item WHERE Code = ?"_s,
                                         {masterCode}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        setPrices(line, {});
        return Currency();
    }
    const BulkItemPrices prices{readMoney(rs->value(u"Price1"_s)), readMoney(rs->value(u"Price2"_s)),
                                readMoney(rs->value(u"Price3"_s)), readMoney(rs->value(u"PricePerQty"_s)),
                                readMoney(rs->value(u"PricePerService"_s)), readBool(rs->value(u"DayLimitRateItem"_s))};
    rs->close();

    const clsPOSParameter& pos = *POSParameter();
    const DayLimitRates limits{pos.DayLimitRate(), pos.DayLimitRateItem(), contract.DayLimit(),
                               pos.Rental1Start(), pos.Rental1End(), pos.Rental2Start(), pos.Rental2End(),
                               pos.Rental3Start(), pos.Rental3End(), pos.Rental4Start()};
    const BulkBilling billing = BillingOf(contract);
    const QDate start = contract.dateStart().date();
    BulkLineInput in;
    in.durationCharged = line.DurationCharged();
    in.qty = line.QtyMain();
    in.daysInStartMonth = DaysInMonthOf(static_cast<std::int16_t>(start.month()), static_cast<std::int16_t>(start.year()));
    in.taxCode = line.TaxCode();
    if (!billing.byCalendar())
        in.matrixPercent = GetBookingMatrixPrice(line).toCurrency();
    if (pos.AllowContractDiscount())
        in.contractDiscount = contract.Discount();
    const BulkLinePricing p = ItemLinePriceOf(billing, prices, limits, in);
    setPrices(line, p);
    line.setMonthlyFixedAmount(p.MonthlyFixedAmount);
    line.setPricePerItemMX(p.PricePerItemMX);
    line.setDiscountPercMX(p.DiscountPercMX);
    if (billing.fixedTerm())
        line.setFixedTermRate(p.FixedTermRate);
    return p.total;
}

} // namespace qb
