#pragma once
// The figures of the contract daily projected income, one booking line at a time, without the
// layout: which lines count for the report date and with how many hire days, the quantity and
// income of bulk and unit lines, the discount against the list rate and the list rate itself.
// The day-end variant takes the day as closed after its 24 hours, so the next day's returns,
// time adjustments and uncharged days enter it; the day-start variant looks at the day itself.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace qb {

class clsGroupReservation;
class clsReservation;

enum class DailyIncomeMoment { DayStart, DayEnd };

// What the day factor reads of a booking line.
struct DailyIncomeLine {
    bool bulk = false;        // the item is counted by quantity ("Non-Serial")
    bool statusL = false;
    bool fixedTerm = false;
    DateTime arrival;
    DateTime departure;
    Currency adjustTimeQty;
};

struct DailyIncomeRow {
    Currency HD;
    Currency Qty;
    Currency Income;
};

// The bulk line's movements that the figures read: issued up to the cut-off, and the next day's
// time adjustments and returns (returns are 0 or below).
struct BulkMovements {
    Currency issued;
    Currency adjust;
    Currency returns;
};

// The price rules of the point-of-sale options that pick a period price column.
struct PeriodRateRules {
    bool dayLimitRate = false;
    bool dayLimitRateItem = false;
    std::int32_t rentalStart[4] = {};
    std::int32_t rentalEnd[3] = {};
};

// "Price1", "Price2", "Price3" or "PricePerQty".
QString PeriodPriceColumn(const PeriodRateRules& rules, bool itemDayLimitRateItem, std::int16_t dayLimit,
                          Currency durationCharged, bool recoveryContract);

class DailyIncomeFigures {
public:
    DailyIncomeFigures(DailyIncomeMoment moment, const DateTime& reportDate, const QDate& today);

    DailyIncomeMoment moment() const { return m_moment; }
    const DateTime& reportDate() const { return m_date; }

    // The hire days counted for the day before uncharged days; nothing when the line is skipped.
    std::optional<Currency> DayFactor(const DailyIncomeLine& line) const;
    // The last day whose issues count in a bulk line's quantity.
    DateTime CutOffDate(bool statusL, const DateTime& departure) const;
    DailyIncomeRow BulkFigures(Currency contractRate, const BulkMovements& moves, Currency dayFactor) const;
    static DailyIncomeRow UnitFigures(std::int16_t qtyTotal, Currency contractRate, Currency dayFactor);
    // In percent, two decimals; 0 when the rates agree or the file rate is 0.
    static Currency DiscPerc(Currency fileRate, Currency contractRate);

    // A run over many lines reads the rain and off-hire days of the day it looks at, and at day
    // end the next day's bulk movements, once for every booking rather than per line; without it
    // each line asks for its own.
    void ReadDayRows();
    // The uncharged days of the day that the variant looks at (the next day at day end).
    Currency GetUnchargedDays(clsReservation& booking, const clsGroupReservation& contract) const;
    Currency GetFileRate(clsReservation& booking, const clsGroupReservation& contract) const;
    Currency GetTariffRate(clsReservation& booking) const;
    Currency GetItemPeriodRate(clsReservation& booking, const clsGroupReservation& contract) const;
    Currency GetLinkItemPeriodRate(clsReservation& booking, const clsGroupReservation& contract) const;
    BulkMovements ReadBulkMovements(std::int32_t bookingNumber, bool statusL, const DateTime& departure) const;

    // The whole row of one booking line, or nothing when it does not count for the day.
    std::optional<DailyIncomeRow> LineFigures(clsReservation& booking, const clsGroupReservation& contract) const;

private:
    // An item's list prices (Price1, Price2, Price3, PricePerQty) and its own day-limit flag.
    struct ListPrices {
        bool found = false;
        bool dayLimitRateItem = false;
        std::array<Currency, 4> price;
    };
    Currency periodRate(const QString& code, clsReservation& booking, const clsGroupReservation& contract) const;

    DailyIncomeMoment m_moment;
    DateTime m_date;
    DateTime m_next;
    QDate m_today;
    // The list prices and tariff rates read once for the run: many lines share an item or a
    // category.
    mutable QHash<QString, ListPrices> m_listPrices;
    mutable QHash<QString, Currency> m_tariffRates;
    mutable QHash<std::int32_t, bool> m_recoveryContracts;   // by contract id: many lines share one
    // By booking, once ReadDayRows has read them.
    std::optional<QHash<std::int32_t, Currency>> m_rainDays;
    std::optional<QHash<std::int32_t, Currency>> m_offHireDays;
    std::optional<QHash<std::int32_t, BulkMovements>> m_nextDayMovements;   // adjust and returns
};

} // namespace qb
