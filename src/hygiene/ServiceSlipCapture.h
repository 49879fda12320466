#pragma once
// What the slip capture window writes and reads, without widgets: the price per service of a
// contract line, whether a slip number is asked, and the writing of one captured slip (its
// consumption rows and a changed price) as one whole.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

// Bookings.PricePerService of the line; 0 when the line is missing or holds none.
Currency ReadPricePerService(std::int32_t bookingNumber);

// A slip number is asked only for the first item of a site, and only where the company prints no
// hygiene slips of its own.
bool SlipNumberAsked(bool nextSite, bool printHygieneSlips);

struct ServiceSlipLine {
    QString Code;
    Currency Qty;
};

struct ServiceSlip {
    std::int32_t MainID = 0;       // the service row (HygieneServiceHistory.ID)
    QString siteNumber;
    DateTime TransactionDate;
    std::vector<ServiceSlipLine> Lines;
    std::int32_t BookingNum = 0;
    std::optional<Currency> NewPricePerService;  // set only when the charge was changed
};

// One consumption row per line with a code and a quantity other than 0 (negative quantities
// count), then the new price per service of the line, all in one transaction: a failure writes
// nothing and reaches the caller. Returns the number of consumption rows written.
int SaveServiceSlip(const ServiceSlip& slip);

} // namespace qb
