#pragma once
// The rules of the hire contract window's Add and Remove buttons that need no widget: the items
// the Add offers, and whether a line may be taken off the contract. Database errors reach the
// caller.

#include "contracts/ContractPricing/PricingOptions.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace qb {

class clsGroupReservation;
class clsReservation;

// ---- The items the Add offers ----
// The branch's items of the contract's kind, by code: the first ticked of monthly container,
// monthly hire and monthly recovery decides the kind; with supplier pricing no sub-hire items.
QString ContractItemListSql(bool useSupplierPricing, const ContractPricingOptions& boxes, std::int32_t branchId);

struct ContractItemRow {
    QString code, plantNumber, registration, description;
    bool maintenanceDue = false;
    QString type, barcode;
};
// The candidates that are no link item and not booked on any day of the period (returned, fully
// paid and cancelled bookings leave the item free); codes compare as the database compares them.
std::vector<ContractItemRow> AvailableContractItems(const ContractPricingOptions& boxes, std::int32_t branchId,
                                                    const DateTime& startDate, const DateTime& endDate);

// ---- Taking a line off ----
enum class LineRemoval : std::int16_t {
    Allowed,
    ContainerLine,
    SupervisorRefused,
    NonSerial,
    MoreThanOneDay,
    RainDays,
    AmountOutstanding,
};

struct LineRemovalFacts {
    QString itemCode;
    QString status;   // the line's status code
    QString itemType;
    DateTime incrementDate, contractStart;
    Currency rainDays;
    Currency outstanding;   // rounded to cents
    // Settings.
    bool supervisorForRemoval = false;
    bool allowItemReturn = false;
    bool cancelWithBalance = false;
};
// The facts of the contract's line under the company settings; reads the line's invoices and
// receipts only when a balance would refuse it.
LineRemovalFacts RemovalFactsOf(clsReservation& line, const clsGroupReservation& contract);

// The first rule that refuses the line; the supervisor is asked only for a confirmed, on-rent
// or returned line when the setting wants it.
LineRemoval CheckLineRemoval(const LineRemovalFacts& facts, const std::function<bool()>& authoriseSupervisor);
// The refusal's message; the empty text for Allowed.
QString LineRemovalMessage(LineRemoval result, const LineRemovalFacts& facts);

} // namespace qb
