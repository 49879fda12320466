#pragma once
// The weekend and public-holiday options of a hire contract: whether clearing (or, for the
// Saturday half day, any change of) an option would stop charging a day on which a line has an
// off-hire or rain day. The rule is a plain function over the lines and two look-ups; the
// company-database form reads a line's public holidays once for its whole period.

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace qb {

class clsGroupReservation;

enum class DayKind { PublicHoliday, Sunday, Saturday };

struct DayChargingRules {
    bool IncrementSunday = false;
    bool SundayItemLevel = false;
    bool SundayContractLevel = false;
    bool IncrementSaturday = false;
    bool SaturdayItemLevel = false;
    bool SaturdayContractLevel = false;
    bool UseSupplierPricing = false;
    // The contract's stored flags: the days charged before the change.
    bool ContractChargeSunday = false;
    bool ContractChargeSaturday = false;
};

struct DayChargingLine {
    std::int32_t BookingNumber = 0;
    QString ItemCode;
    QDate Arrival;
    QDate Departure;
    bool ChargeSunday = false;
    bool ChargeSaturday = false;
};

struct DayChargingLookups {
    std::function<bool(const QDate&)> IsPublicHoliday;
    // The line's off-hire days on the day: rain days, or with supplier pricing the other statuses.
    std::function<double(std::int32_t booking, const QDate& day, bool supplierPricing)> OffHireDays;
};

QString DayChargingRefusalMessage(DayKind kind);

// True when no line (the deposit-container line aside) has an off-hire day on a charged day of
// the kind. Shows nothing.
bool CanChangeDayCharging(DayKind kind, const std::vector<DayChargingLine>& lines, const DayChargingRules& rules,
                          const DayChargingLookups& lookups);

// The same over the company database, for the contract's lines and the company's settings.
bool CanChangeContractDayCharging(DayKind kind, clsGroupReservation& contract);

} // namespace qb
