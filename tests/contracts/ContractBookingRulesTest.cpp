// The contract booking window's charged periods in each rate unit.

#include "contracts/ContractBookingRules.h"

#include <gtest/gtest.h>

namespace qb {
namespace {

TEST(ContractBookingRules, ChargedPeriodsByRateUnit)
{
    struct Case {
        const char* what;
        std::int32_t unit;
        QDate out;
        QTime timeOut;
        QDate in;
        QTime timeIn;
        std::int32_t grace;
        std::int32_t periods;
    };
    const QTime eight(8, 0);
    const Case cases[] = {
        {"daily, two hours over, grace 1", rateunit::Daily, QDate(2026, 3, 1), eight, QDate(2026, 3, 3), QTime(10, 0), 1, 3},
        {"daily, two hours over, grace 2", rateunit::Daily, QDate(2026, 3, 1), eight, QDate(2026, 3, 3), QTime(10, 0), 2, 2},
        {"daily, back earlier in the day", rateunit::Daily, QDate(2026, 3, 1), eight, QDate(2026, 3, 3), QTime(7, 0), 1, 2},
        {"daily, same date and time", rateunit::Daily, QDate(2026, 3, 1), eight, QDate(2026, 3, 1), eight, 1, 0},
        {"weekly, six days", rateunit::Weekly, QDate(2026, 3, 1), eight, QDate(2026, 3, 6), eight, 1, 0},
        {"weekly, seven days", rateunit::Weekly, QDate(2026, 3, 1), eight, QDate(2026, 3, 7), eight, 1, 1},
        {"weekly, fourteen days", rateunit::Weekly, QDate(2026, 3, 1), eight, QDate(2026, 3, 14), eight, 1, 2},
        {"monthly, to the month's last day", rateunit::Monthly, QDate(2026, 3, 1), eight, QDate(2026, 3, 31), eight, 1, 1},
        {"monthly, a day short", rateunit::Monthly, QDate(2026, 3, 15), eight, QDate(2026, 4, 14), eight, 1, 0},
        {"monthly, a whole month", rateunit::Monthly, QDate(2026, 3, 15), eight, QDate(2026, 4, 15), eight, 1, 1},
        {"monthly, 31 January to 28 February", rateunit::Monthly, QDate(2026, 1, 31), eight, QDate(2026, 2, 28), eight, 1, 1},
        {"monthly, 31 January to 27 February", rateunit::Monthly, QDate(2026, 1, 31), eight, QDate(2026, 2, 27), eight, 1, 0},
        {"monthly, within the month", rateunit::Monthly, QDate(2026, 3, 10), eight, QDate(2026, 3, 20), eight, 1, 0},
        {"monthly, over a year end", rateunit::Monthly, QDate(2025, 11, 5), eight, QDate(2026, 2, 5), eight, 1, 3},
        {"user defined", rateunit::UserDefined, QDate(2026, 3, 1), eight, QDate(2026, 9, 1), eight, 1, 1},
        {"hourly is no contract unit", 2, QDate(2026, 3, 1), eight, QDate(2026, 3, 9), eight, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChargedPeriods(c.unit, c.out, c.timeOut, c.in, c.timeIn, c.grace), c.periods);
    }
}

} // namespace
} // namespace qb
