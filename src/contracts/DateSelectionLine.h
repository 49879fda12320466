#pragma once
// What the date dialog reads of its contract line, the line's item and the contract, taken once
// when the dialog opens so that its rules and layouts read plain values.

#include "contracts/DateSelectionRules.h"

#include <QString>

#include <cstdint>

namespace qb {

class clsGroupReservation;
class clsReservation;

struct DateSelectionLine {
    DateLineKind kind;
    HireDayFlags flags;
    QString itemCode;
    std::int32_t bookingNumber = 0;
    DateTime arrivalDate;
    DateTime arrivalTime;
    DateTime departureDate;
    DateTime incrementDate;
    Currency durationCharged;
    Currency pricePerItem;
    Currency pricePerHour;
    Currency pricePerService;
    Currency supplierPrice;
    Currency fixedTermRate;
    Currency monthlyFixedAmount;
    Currency qtyMain;
    std::int16_t taxCode = 0;
    Currency saturday;
    std::int16_t sunday = 0;
    Currency holiday;
    Currency numberOfRainDay;
    QString siteNumber;
    QString siteDescription;
    Currency receiptTotal;
    Currency depositAmount;
    Currency depositPaid;

    // Of the item.
    QString description;
    QString plantNumber;
    bool subhireItem = false;
    Currency costPrice;
    Currency monthlyPrice;
    std::int32_t categoryCode = 0;
    std::int32_t subCategoryCode = 0;

    FinalRentLine FinalRent() const;
};

// The contract's values that the dialog reads.
struct DateSelectionContract {
    HireDayFlags flags;
    bool fixedTerm = false;
    std::int16_t fixedTermUnit = 0;
    DateTime dateStart;
    Currency invoiceInclTotal;
};

DateSelectionLine DateSelectionLineOf(clsReservation& line);
DateSelectionContract DateSelectionContractOf(clsGroupReservation& contract);

} // namespace qb
