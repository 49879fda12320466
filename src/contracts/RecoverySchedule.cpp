/*
 * Keeps a start, an end and a month count consistent by letting each setter run a rule that may
 * call the other setters. A setter given the value already held does nothing, and that is what
 * ends the chain. Accepted dates are published in dateStart and dateEnd after the nested rules
 * have run.
 */
#include "contracts/RecoverySchedule.h"

#include "core/modGeneral/Calendar.h"

namespace qb {

namespace {
DateTime firstOfMonth(const DateTime& d) { return DateTime::fromDate(QDate(d.date().year(), d.date().month(), 1)); }
DateTime monthEnd(const DateTime& d)
{
    return MonthEndDate(static_cast<std::int16_t>(d.date().month()), d.date().year());
}
constexpr int MaxDepth = 32;
} // namespace

// Counts nested rules and steps back on every exit, early returns included.
struct RecoverySchedule::Depth {
    int& depth;
    explicit Depth(int& d) : depth(++d) {}
    ~Depth() { --depth; }
};

std::int32_t RecoveryMonthCount(const DateTime& start, const DateTime& end)
{
    const QDate s = start.date(), e = end.date();
    const std::int32_t boundaries = (e.year() * 12 + e.month()) - (s.year() * 12 + s.month());
    return boundaries + 1 - (s.day() > e.day() ? 1 : 0);
}

std::optional<std::int16_t> RecoveryMonths(const QString& text)
{
    bool ok = false;
    const short n = text.trimmed().toShort(&ok);
    if (!ok)
        return std::nullopt;
    return static_cast<std::int16_t>(n);
}

void RecoverySchedule::Show(const DateTime& start, const DateTime& end)
{
    m_start = start;
    m_end = end;
    // This can still move the end through MonthsRule: 1 January to 15 March counts 3 months, so
    // the end becomes 31 March.
    CountMonths();
}

void RecoverySchedule::setStart(const DateTime& value)
{
    if (value == m_start)
        return;
    m_start = value;
    StartRule();
}

void RecoverySchedule::setEnd(const DateTime& value)
{
    if (value == m_end)
        return;
    m_end = value;
    EndRule();
}

void RecoverySchedule::setMonths(const QString& text)
{
    if (text == m_months)
        return;
    m_months = text;
    MonthsRule();
}

void RecoverySchedule::StartRule()
{
    const Depth depth(m_depth);
    if (m_depth > MaxDepth)
        return;
    // A start on or after the end falls back to the last accepted one.
    if (m_start >= m_end)
        setStart(CopyStart);
    else
        CopyStart = m_start;
    setStart(firstOfMonth(m_start));
    CountMonths();
    dateStart = m_start;
}

void RecoverySchedule::EndRule()
{
    const Depth depth(m_depth);
    if (m_depth > MaxDepth)
        return;
    if (m_end <= m_start)
        setEnd(CopyEnd);
    else
        CopyEnd = m_end;
    CountMonths();
    dateEnd = m_end;
}

void RecoverySchedule::CountMonths() { setMonths(QString::number(RecoveryMonthCount(m_start, m_end))); }

void RecoverySchedule::MonthsRule()
{
    const Depth depth(m_depth);
    if (m_depth > MaxDepth)
        return;
    if (const auto months = RecoveryMonths(m_months)) {
        // 1 January plus 3 months less a day is 31 March. Unreadable text skips this step, and the
        // end just moves to its month's last day.
        const QDate end = m_start.date().addMonths(*months).addDays(-1);
        if (end.isValid())
            setEnd(DateTime::fromDate(end));
    }
    setEnd(monthEnd(m_end));
}

} // namespace qb
