#pragma once
// The fees an item action puts on the contract's own cost lines, not on its booking lines: late
// return, replacement and repair fees, a charge by quantity (the insurance charge per charged
// day), the per-visit fee of a hygiene line and remark lines. One cost line per charge, found by
// its code; every remark is a line of its own. In memory only: the contract's save writes them.

#include "bookings/clsAddCost.h"
#include "platform/types/Currency.h"

#include <QString>

namespace qb {

class collGroupAddCosts;
class clsReservation;

// The late-return charge of the point-of-sale settings: one more, at its inclusive rate.
void AddLateReturnFee(collGroupAddCosts& costs);
// The replacement charge: the line's replaced quantity and its replacement fee.
void AddReplacementFee(collGroupAddCosts& costs, const clsReservation& line);
// The repair charge: one more, at the line's repair fee.
void AddRepairFee(collGroupAddCosts& costs, const clsReservation& line);
// The charge of the code by a quantity; gives its inclusive rate, also for a quantity of 0,
// which changes no line.
Currency AddContractCharge(collGroupAddCosts& costs, Currency quantity, const QString& rateCode);
// One service more (or less) at the line's price per service on the charge of the code; gives
// the cost line changed.
AddCostPtr AddHygieneServiceFee(collGroupAddCosts& costs, const clsReservation& line, const QString& rateCode);
void RemoveHygieneServiceFee(collGroupAddCosts& costs, const clsReservation& line, const QString& rateCode);
// A consumable used on a hygiene service: the quantity added to the line of the charge of the code
// (a new line is a priced one), re-priced at the charge's current inclusive price.
AddCostPtr AddConsumableCost(collGroupAddCosts& costs, const QString& rateCode, Currency qty);
// A remark line of its own.
AddCostPtr AddCostRemark(collGroupAddCosts& costs, const QString& text);
// The three return-fee charges are set in the point-of-sale settings, and the late-return and
// replacement charges exist with a description.
bool HasReturnFeeRates();

} // namespace qb
