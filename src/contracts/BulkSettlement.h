#pragma once
// Settling a bulk movement on the contract line that carries it: the line's price from its
// movements and what is still out, and on the return that brings everything back the charged
// period, the fee and remark lines, the lost quantity in the item history and the closed line.
// The line and the contract change in memory; the item history row and the stock are written.

#include "contracts/BulkCharges.h"

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class clsGroupReservation;
class clsRate;
class clsReservation;

struct BulkSettlementInput {
    Currency returnQty;        // as typed; below 0 a correction
    QString balanceText;       // the balance and issued boxes as shown: equal texts on an issue
    QString issuedText;        // leave the line as it is
    Currency movementTotal;    // the line's movement totals, the new movement among them
    DateTime start;            // the latest issue movement
    DateTime end;              // the movement's date
    DateTime departureTime;
    BulkPeriodDays period;     // from start to the line's departure (some still out) or to end (all back)
    Currency returnFixed;
    std::int16_t daysInArrivalMonth = 30;
    bool gasCylinders = false;
    bool useSupplierPricing = false;
    std::shared_ptr<clsRate> lateReturnRate;
    std::shared_ptr<clsRate> repairRate;
    std::shared_ptr<clsRate> replacementRate;
    QString masterCode;        // the bulk row's item
    QString linkCode;          // the code the fee remarks name
    QString insuranceRateCode; // the insurance charge of the item's sub-category, under supplier pricing
    std::int32_t userId = 0;
};

// What the return-date dialog chose for a return.
struct BulkReturnChoices {
    bool chargeOnReturnDate = false;
    bool lateReturn = false;
    QString lateReturnAction; // "ED" extra day, "EF" extra fee, "NC" no charge
    QString lateReturnRemark;
    Currency hireDayAdjustment;
    Currency hireDayAdjustmentTotal;
    Currency hireDayTimeAdjustment;
    std::int16_t replaceQty = 0;
    Currency replaceFee;
    Currency repairFee;
};

// Puts the dialog's choices on the line, logs them in the audit log as the signed-in user, and
// takes the returned quantity off the line.
void ApplyReturnChoices(clsReservation& line, const BulkReturnChoices& choices, Currency returnQty);

// Brings the line up to date after a movement; nothing when the line is not to be recomputed.
void UpdateLineAfterMovement(clsReservation& line, clsGroupReservation& contract, const BulkSettlementInput& in);

// Adds the days to the contract's line of the insurance charge, priced by quantity; returns the
// charge's rate. A charge not on file adds nothing and gives 0.
Currency AddInsuranceCharge(clsGroupReservation& contract, Currency days, const QString& chargeCode);

// Moves a returned quantity from on rent to available on the master and the other way on its
// link item, and takes a lost quantity out of both items' stock. Relative updates, so that two
// workstations' returns add up.
void UpdateBulkStock(const QString& masterCode, const QString& linkCode, Currency returned, std::int16_t lost,
                     bool syncSlave);

} // namespace qb
