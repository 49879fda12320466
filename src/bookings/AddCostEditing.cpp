/*
 * Holds the cost editor's rules as free functions over plain text, amounts and clsAddCost lines. A
 * picked charge becomes a line whose price comes from the price matrices or, failing that, from
 * the line itself. For the service line, ServiceLineAmount combines a base, a percentage, the tax
 * percentage and the charge already carried, and NewServiceLine turns an amount into a line. The
 * apply flag and the two bases sit in one shared state that callers read and write through
 * returned references.
 */
#include "bookings/AddCostEditing.h"

#include "core/clsParameters.h"
#include "items/clsPriceMatricesMaster.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "platform/db/Recordset.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct ServiceChargeState {
    bool applies = false;
    Currency reservationBase;
    Currency groupBase;
};

// The function-local static is built on first use, so the registrar and the accessors do not
// depend on initialisation order across source files.
ServiceChargeState& serviceState()
{
    static ServiceChargeState s;
    return s;
}

// The reset assigns a fresh state into the same object, so references handed out earlier stay
// valid and then read false and zero.
const globals::ResetRegistrar resetServiceState([] { serviceState() = ServiceChargeState(); });

QString text(const Variant& value) { return value.isNull() ? QString() : value.toString(); }

} // namespace

bool& ServiceChargeApplies() { return serviceState().applies; }
Currency& ReservationServiceChargeBase() { return serviceState().reservationBase; }
Currency& GroupServiceChargeBase() { return serviceState().groupBase; }

QString CostLineTypeName(std::int32_t type)
{
    switch (type) {
    case ChargeLine:
        return u"Item"_s;
    case RemarkLine:
        return u"Remark"_s;
    case InHouseChargeLine:
        return u"Invoiced Item"_s;
    case BulkItemChargeLine:
        return u"Fee"_s;
    default:
        return QString();
    }
}

// This is not a full inverse of CostLineTypeName: the empty text it gives for an unknown type, and
// the "Service" row text, both come back as InHouseChargeLine.
std::int32_t CostRowLineType(const QString& text)
{
    if (text == u"Remark"_s)
        return RemarkLine;
    if (text == u"Item"_s)
        return ChargeLine;
    if (text == u"Fee"_s)
        return BulkItemChargeLine;
    return InHouseChargeLine;
}

// With allowNegative and allowZero both true, "-2" passes in the quantity column and "0" passes in
// an amount column, while "0" as a quantity is still refused.
QString CostCellRefusal(int column, const QString& text, bool allowNegative, bool allowZero)
{
    if (column != costcol::Qty && column != costcol::Excl && column != costcol::Incl)
        return QString();
    const Variant value(text);
    if (!value.isNumeric())
        return u"Only numeric values can be entered into this field"_s;
    const double number = value.toDouble();
    if (number < 0 && !allowNegative)
        return u"Negative values cannot be entered into this field."_s;
    // A zero quantity is never allowed; a zero amount only when the host allows it.
    if (number == 0 && (column == costcol::Qty || !allowZero))
        return u"Zero value cannot be entered into this field."_s;
    return QString();
}

AddCostPtr NewPricedChargeLine(const QString& rateCode, const QString& customer)
{
    auto line = std::make_shared<clsAddCost>();
    line->setRateCode(rateCode);
    line->setQty(Currency::fromInt(1));
    clsPriceMatricesMaster matrices;
    matrices.Load();
    Currency price;
    matrices.GetBestPrice(line->RateCode(), customer, GetCustomerCategory(customer), price);
    // A price of -1 means the matrices have none for this customer. The line's own amount must be
    // read before setAmount replaces it.
    if (price == Currency::fromInt(-1))
        price = line->Amount();
    line->setAmount(price.roundedAwayFromZero(2));
    return line;
}

std::vector<RatePickRow> RatePickRows()
{
    std::vector<RatePickRow> rows;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Code, Description, Rate, AllowTax, TaxCode, Barcode FROM Rates "
                             u"WHERE Blocked = False AND Item = False"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        RatePickRow row;
        row.code = rs->value(u"Code"_s).toString();
        row.description = text(rs->value(u"Description"_s));
        row.incl = NzTyped(rs->value(u"Rate"_s), u"Currency"_s).toCurrency();
        const double percent = TaxRate(NzTyped(rs->value(u"TaxCode"_s), u"Integer"_s).toInt16());
        // The stored rate includes tax, so the tax is divided out: 115 at 15 percent gives 115 *
        // 100 / 115 = 100.
        row.excl = Currency::fromDouble(row.incl.toDouble() * 100.0 / (percent + 100.0));
        // Taking the tax as the difference keeps excl plus tax equal to incl, however the division
        // was rounded.
        row.tax = row.incl - row.excl;
        row.barcode = text(rs->value(u"Barcode"_s));
        rows.push_back(std::move(row));
        rs->moveNext();
    }
    rs->close();
    return rows;
}

double ServiceChargeTaxPercent()
{
    // Missing parameters and a missing service charge end in the same error, not in a tax of zero.
    const std::shared_ptr<clsRate> serviceCharge = Parameters() ? Parameters()->ServiceCharge() : nullptr;
    if (!serviceCharge)
        throw Error(err::ObjectRequired, u"Object required"_s);
    return TaxRate(serviceCharge->TaxCode());
}

Currency ServiceLineAmount(Currency base, Currency percent, double taxPercent, Currency carried, bool roundFirst)
{
    // A base of 1000 at 10 percent with 15 percent tax gives 1000 * 0.10 * 1.15 = 115; with 20
    // carried the result is 135. Rounding touches the new part alone, and the carried amount is
    // added as it stands.
    Currency amount = Currency::fromDouble(base.toDouble() * (percent.toDouble() / 100.0) * (taxPercent / 100.0 + 1.0));
    if (roundFirst)
        amount = amount.roundedAwayFromZero(2);
    return amount + carried;
}

Currency CarriedServiceCharge(AddCostCollection& costs)
{
    // Casting the address yields null on a mismatch instead of throwing, so other collection types
    // fall through to zero.
    if (auto* booking = dynamic_cast<collReservationAddCosts*>(&costs))
        return booking->TotalServiceChargeIncl();
    if (auto* group = dynamic_cast<collGroupAddCosts*>(&costs))
        return group->TotalServiceChargeIncl();
    return Currency();
}

AddCostPtr NewServiceLine(Currency amount)
{
    auto line = std::make_shared<clsAddCost>();
    line->setRateCode(ServiceChargeCode());
    line->setQty(Currency::fromInt(1));
    line->setAmount(amount);
    return line;
}

} // namespace qb
