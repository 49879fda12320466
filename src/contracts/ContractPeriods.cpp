/*
 * Works out calendar periods, the contract-months bit set and yearly rises as plain calculations
 * on the arguments, with no shared state. ContractMonthFlags and ContractMonthsOf are inverses
 * over the twelve low bits.
 */
#include "contracts/ContractPeriods.h"

namespace qb {

int MonthDayCount(int year, int month)
{
    return QDate(year, month, 1).addMonths(1).addDays(-1).day();
}

std::vector<std::pair<QDate, QDate>> ContractPeriodDates(const QDate& start, const QDate& end)
{
    std::vector<std::pair<QDate, QDate>> out;
    QDate s = start;
    // Only the first period may start mid-month. From 15 January to 10 March the cuts are 15-31
    // January, 1-28 February (29 in a leap year) and 1-10 March.
    QDate e = std::min(QDate(s.year(), s.month(), MonthDayCount(s.year(), s.month())), end);
    while (s <= end) {
        out.emplace_back(s, e);
        s = e.addDays(1);
        e = std::min(s.addMonths(1).addDays(-1), end);
    }
    return out;
}

bool IsContractMonth(std::int16_t contractMonths, const QDate& date)
{
    // The unsigned cast keeps a negative set from being sign-extended before the test.
    return (static_cast<std::uint16_t>(contractMonths) & (1u << (date.month() - 1))) != 0;
}

std::array<bool, 12> ContractMonthFlags(std::int32_t contractMonths)
{
    std::array<bool, 12> flags{};
    for (int i = 0; i < 12; ++i)
        flags[static_cast<std::size_t>(i)] = (contractMonths & (1 << i)) != 0;
    return flags;
}

std::int16_t ContractMonthsOf(const std::array<bool, 12>& flags)
{
    int set = 0;
    for (int i = 0; i < 12; ++i)
        if (flags[static_cast<std::size_t>(i)])
            set |= 1 << i;
    return static_cast<std::int16_t>(set);
}

Currency EscalatedAmount(Currency running, Currency percentage)
{
    const Currency step = running * percentage / Currency::fromInt(100);
    return (running + step).roundedAwayFromZero(2);
}

Currency PeriodAmount(Currency initial, int escalationMonth, Currency percentage, const QDate& date,
                      int contractStartYear)
{
    Currency a = initial;
    // Each rise compounds on the last: 100 at 10 % gives 110, then 121. A date before the start
    // year gets no yearly rise.
    const auto rise = [&a, percentage] { a += Currency::fromDouble(a.toDouble() * percentage.toDouble() / 100.0); };
    if (date.month() > escalationMonth)
        rise();
    for (int n = date.year() - contractStartYear; n > 0; --n)
        rise();
    return a;
}

} // namespace qb
