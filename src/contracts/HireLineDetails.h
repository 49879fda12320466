#pragma once
// The arithmetic of the hire line details dialog: the charged days of a returned line between its
// on-rent date and a corrected return date and time, the normalised hire-day adjustment, and what
// Accept writes besides the line (the contract's insurance cost line, a bulk line's return
// movement).

#include "contracts/DateSelectionRules.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class clsAddCost;
class clsGroupReservation;
class clsRate;
class clsReservation;

// The fraction of a day charged for the return time (the date dialog's rule without its grace
// period), and whether the period is then charged at nothing at all (same day, different times,
// no charge).
struct LineTimeCharge {
    Currency charge;
    bool chargesNothing = false;
};
LineTimeCharge LineDetailsTimeCharge(const ReturnPeriod& period);

// The uncharged days of the period from the on-rent date to the return date; a monthly contract
// leaves weekends and holidays charged.
HireDayCount LineDetailsDayCounts(const clsReservation& line, const clsGroupReservation& contract,
                                  const DateTime& start, const DateTime& end);

// The contract's first cost line of the charge, or a new one of it added at the end; type 0.
std::shared_ptr<clsAddCost> ContractCostLineOf(clsGroupReservation& contract, const std::shared_ptr<clsRate>& rate);

// Moves the contract's insurance cost line of the charge code by the change of hire days, or adds
// it with the new total; in memory only.
void UpdateInsuranceCost(clsGroupReservation& contract, Currency change, const QString& rateCode,
                         Currency newHireDayTotal);

// The newest return movement of a bulk line (TransQTY below 0), 0 when none.
std::int32_t FindReturnMovementId(std::int32_t bookingNumber, const QString& linkCode);
// Rewrites that movement's days, price, total and date from the line at once; false when none.
bool RewriteReturnMovement(const clsReservation& line, const QString& linkCode, const DateTime& returnDate);

} // namespace qb
