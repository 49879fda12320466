/*
 * Keeps a contract's start, end and month count in step. A pick or typed count is checked against
 * the other date and offered to the writer; refresh then recounts from the dates kept and, if the
 * count changed, moves the end through endChanged.
 */
#include "contracts/ContractDuration.h"

#include <cmath>
#include <limits>

namespace qb {

int ContractMonthCount(const QDate& start, const QDate& end)
{
    // 15 January to 14 February gives 2, less 1 because 15 is after 14; to 15 February it stays 2.
    int months = (end.year() * 12 + end.month()) - (start.year() * 12 + start.month()) + 1;
    if (start.day() > end.day())
        --months;
    return months;
}

QDate ContractEndForMonths(const QDate& start, int months) { return start.addMonths(months).addDays(-1); }

std::optional<int> ContractMonthsFromText(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value);
    if (rounded > std::numeric_limits<std::int16_t>::max() || rounded < std::numeric_limits<std::int16_t>::min())
        return std::nullopt;
    return static_cast<int>(rounded);
}

ContractDuration::ContractDuration(const QDate& start, const QDate& end, Writer writeStart, Writer writeEnd)
    : m_writeStart(std::move(writeStart)), m_writeEnd(std::move(writeEnd))
{
    Reset(start, end);
}

void ContractDuration::Reset(const QDate& start, const QDate& end)
{
    m_start = start;
    m_end = end;
    m_monthsText = QString::number(ContractMonthCount(start, end));
}

void ContractDuration::PickStart(const QDate& start)
{
    if (start < m_end && (!m_writeStart || m_writeStart(start)))
        m_start = start;
    refresh();
}

void ContractDuration::PickEnd(const QDate& end) { endChanged(end); }

void ContractDuration::SetEnd(const QDate& end)
{
    // While quiet, refresh updates the count but leaves the end alone.
    m_quiet = true;
    endChanged(end);
    m_quiet = false;
}

void ContractDuration::TypeMonths(const QString& text)
{
    // Stored first, so unreadable text stays as typed and the dates stay put.
    m_monthsText = text;
    const std::optional<int> months = ContractMonthsFromText(text);
    if (!months)
        return;
    endChanged(ContractEndForMonths(m_start, *months));
}

void ContractDuration::endChanged(const QDate& end)
{
    if (end.isValid() && end > m_start && (!m_writeEnd || m_writeEnd(end)))
        m_end = end;
    refresh();
}

void ContractDuration::refresh()
{
    const QString months = QString::number(ContractMonthCount(m_start, m_end));
    // The count set back from a refused end settles in one more round; a guard against a writer
    // that keeps refusing.
    if (months == m_monthsText || m_depth > 4)
        return;
    // Stored before endChanged, so the nested refresh finds the count settled and stops.
    m_monthsText = months;
    if (m_quiet)
        return;
    ++m_depth;
    endChanged(ContractEndForMonths(m_start, months.toInt()));
    --m_depth;
}

} // namespace qb
