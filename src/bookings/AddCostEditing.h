#pragma once
// What the additional-cost editor decides without its widgets: the line-type texts of its rows,
// which cell entries it refuses, how a picked charge is priced, the rows of its charge pick list,
// and the service line's amount. Also the service-charge values the booking and contract windows
// share with it.

#include "bookings/AddCostCollections.h"
#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

// Set by the apply-service-charge boxes of the booking, contract and shop-sale windows.
bool& ServiceChargeApplies();
// The booking price excluding tax that the room booking window hands the editor.
Currency& ReservationServiceChargeBase();
// The contract's bookings excluding tax that the hire contract window hands the editor.
Currency& GroupServiceChargeBase();

// The editor's columns.
namespace costcol {
constexpr int LineType = 0;
constexpr int Code = 1;
constexpr int Description = 2;
constexpr int Qty = 3;
constexpr int Excl = 4;
constexpr int Tax = 5;
constexpr int Incl = 6;
} // namespace costcol

// The row text of a service line; its row is read-only and cannot be removed.
inline constexpr char16_t ServiceRowText[] = u"Service";

// "Item", "Remark", "Invoiced Item", "Fee"; empty for any other type.
QString CostLineTypeName(std::int32_t type);
// The type a row's column-0 text stands for: "Remark" 1, "Item" 0, "Fee" 3, anything else 2.
std::int32_t CostRowLineType(const QString& text);

// The message that refuses a cell entry of that column; empty when it is accepted.
QString CostCellRefusal(int column, const QString& text, bool allowNegative, bool allowZero);

// A quantity-one line of the charge, priced at the customer's matrix price when there is one,
// otherwise at its own rate; the amount rounded to two decimals.
AddCostPtr NewPricedChargeLine(const QString& rateCode, const QString& customer);

// One row of the charge pick list: the unblocked charges that are not items.
struct RatePickRow {
    QString code;
    QString description;
    Currency excl;
    Currency tax;
    Currency incl;
    QString barcode;
};
std::vector<RatePickRow> RatePickRows();

// The tax percentage of the service-charge charge's tax code.
double ServiceChargeTaxPercent();
// The service charge including tax on a base: base x percent x (1 + tax), in double precision;
// rounded to two decimals first when roundFirst (booking mode), then the service charge the
// other lines already carry is added.
Currency ServiceLineAmount(Currency base, Currency percent, double taxPercent, Currency carried, bool roundFirst);
// The service charge the collection's lines carry; zero for a collection that carries none.
Currency CarriedServiceCharge(AddCostCollection& costs);
// A quantity-one line of the service-charge charge at that amount.
AddCostPtr NewServiceLine(Currency amount);

} // namespace qb
