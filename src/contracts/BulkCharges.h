#pragma once
// The charge rules of bulk (non-serial) quantities on a hire contract: how a contract is billed,
// the days and price of one issue or return movement, and the unit price and total of the
// contract line that carries an issue. Plain arithmetic; the callers read the calendar and the
// database and hand the results in.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <cstdint>

namespace qb {

class clsGroupReservation;

// The billing flags of a contract. Each rule tests them in its own order, so a contract with
// more than one flag set is charged rule by rule.
struct BulkBilling {
    bool MonthlyBilled = false;
    bool MonthlyRecovery = false;
    bool FixedTerm = false;
    std::int16_t FixedTermUnit = 0;

    bool fixedTerm() const { return FixedTerm && FixedTermUnit != 0; }
    // Monthly, monthly recovery or fixed term: charged by calendar days, no weekend exclusions.
    bool byCalendar() const { return MonthlyBilled || MonthlyRecovery || fixedTerm(); }
};
BulkBilling BillingOf(const clsGroupReservation& contract);

// What the calendar and the off-hire records give over a charged period.
struct BulkPeriodDays {
    std::int16_t daysBetween = 0;
    Currency holiday;
    std::int16_t sunday = 0;
    Currency saturday;
    Currency rainDays;    // off-hire status 1
    Currency offHireDays; // every other status
};

// The contract line's values a movement is priced from.
struct BulkLineRates {
    Currency PricePerItem;
    Currency FixedTermRate;
    Currency DurationCharged;
    Currency MonthlyFixedAmount;
    Currency SupplierPrice;
    bool SupplierTax = false;
    std::int16_t daysInArrivalMonth = 30;
};

struct BulkMovementInput {
    Currency returnQty; // as typed: above 0 a return, below 0 a correction, 0 an issue
    Currency issuedQty;
    Currency balanceAfter; // still out after this movement
    BulkPeriodDays period; // from the start of the charged period to the movement
    std::int16_t daysInMovementMonth = 30;
    bool isMonthEnd = false; // the movement is dated the last day of its month
    Currency adjust;
    Currency adjustTime;
    Currency returnFixed; // the date dialog's fixed-term rate
    bool useSupplierPricing = false;
    bool gasCylinders = false;
    bool returnEntered = false;
};

struct BulkMovementCharge {
    Currency TransQty;
    Currency HireDays;
    Currency Holiday;
    std::int16_t Sunday = 0;
    Currency Saturday;
    Currency RainDay;
    Currency AdjustQTY;
    Currency AdjustTimeQTY;
    Currency ItemPrice;
    Currency SupplierPrice;
    bool SupplierTax = false;
    Currency TotalAmount;
    bool Processed = false;
};

BulkMovementCharge BulkMovementChargeOf(const BulkBilling& billing, const BulkLineRates& line,
                                        const BulkMovementInput& in);

// The master item's prices a bulk line is priced from.
struct BulkItemPrices {
    Currency Price1;
    Currency Price2;
    Currency Price3;
    Currency PricePerQty;
    Currency PricePerService;
    bool DayLimitRateItem = false;
};

// The company's day-limit rate settings and the contract's day limit.
struct DayLimitRates {
    bool DayLimitRate = false;
    bool DayLimitRateItem = false;
    std::int16_t contractDayLimit = 0;
    int rental1Start = 0, rental1End = 0, rental2Start = 0, rental2End = 0, rental3Start = 0, rental3End = 0,
        rental4Start = 0;
};

struct BulkLinePricing {
    Currency PricePerItem;
    Currency PricePerService;
    Currency MonthlyFixedAmount;
    Currency PricePerItemMX;
    Currency DiscountPercMX;
    Currency FixedTermRate;
    Currency total;
};

struct BulkLineInput {
    Currency durationCharged;
    Currency qty;
    std::int16_t daysInStartMonth = 30;
    Currency matrixPercent; // the price matrix's discount of an ordinary hire line
    std::int16_t taxCode = 0;
    Currency contractDiscount; // 0 unless contract discounts are allowed
};

// Days charged on a new bulk line over the contract's period; never below 0.
Currency BulkLineDuration(const BulkBilling& billing, const BulkPeriodDays& period, Currency adjust, Currency adjustTime,
                          Currency lineRainDays);
BulkLinePricing ItemLinePriceOf(const BulkBilling& billing, const BulkItemPrices& prices, const DayLimitRates& limits,
                                const BulkLineInput& in);
} // namespace qb
