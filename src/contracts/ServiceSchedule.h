#pragma once
// The hygiene service schedule of a line: 12 rows, Sunday to Saturday, then the intervals Day,
// Week, Fortnight and Monthly, and None; each row ticked or not. Kept as text it is "T" or "F" per
// row joined by commas (a weekly service on Mondays is F,T,F,F,F,F,F,F,T,F,F,F).

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace qb {

class ServiceSchedule {
public:
    static constexpr int Rows = 12;
    static constexpr int Day = 8;
    static constexpr int Week = 9;
    static constexpr int Fortnight = 10;
    static constexpr int Monthly = 11;
    static constexpr int None = 12;

    // The rows' names, row 1 first.
    static const QStringList& RowNames();

    bool Ticked(int row) const { return m_ticks.at(static_cast<std::size_t>(row - 1)); }
    void setTicked(int row, bool ticked) { m_ticks.at(static_cast<std::size_t>(row - 1)) = ticked; }

    // The row's tick has just changed: the other rows follow the interval rules.
    void RowChanged(int row);

    // The first service after the action date: the next ticked weekday and the interval; the
    // line's billed-to date under None or with no interval ticked.
    DateTime ScheduledServiceDate(const DateTime& actionDate, const DateTime& incrementDate) const;
    // An interval or None must be ticked, and with an interval a weekday.
    bool IsValid() const;

    QString Text() const;
    // The entries of a stored schedule text, "T" ticked; none for an empty text.
    static std::vector<bool> EntriesOf(const QString& text);

private:
    bool anyTicked(int from, int to) const;
    void untick(int from, int to, int except = 0);

    std::array<bool, Rows> m_ticks{};
};

} // namespace qb
