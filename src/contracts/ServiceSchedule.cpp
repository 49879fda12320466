/*
 * Keeps a tick table of weekdays and service intervals consistent and works out the next service
 * date from it. Rows 1 to 7 are Sunday to Saturday, followed by the interval rows. RowChanged
 * corrects the other ticks after one changes, and ScheduledServiceDate expects a table that
 * IsValid accepts.
 */
#include "contracts/ServiceSchedule.h"

using namespace Qt::StringLiterals;

namespace qb {

const QStringList& ServiceSchedule::RowNames()
{
    static const QStringList names{u"Sunday"_s, u"Monday"_s, u"Tuesday"_s,   u"Wednesday"_s,
                                   u"Thursday"_s, u"Friday"_s, u"Saturday"_s, u"Day"_s,
                                   u"Week"_s,    u"Fortnight"_s, u"Monthly"_s, u"None"_s};
    return names;
}

bool ServiceSchedule::anyTicked(int from, int to) const
{
    for (int row = from; row <= to; ++row)
        if (Ticked(row))
            return true;
    return false;
}

void ServiceSchedule::untick(int from, int to, int except)
{
    for (int row = from; row <= to; ++row)
        if (row != except)
            setTicked(row, false);
}

// Day allows several weekdays, while Week, Fortnight and Monthly allow one. Choosing one of these
// three clears the weekdays, so the interval has to be ticked before the weekday.
void ServiceSchedule::RowChanged(int row)
{
    if (row >= 1 && row <= 7) {
        if (anyTicked(Week, Monthly))
            untick(1, 7, row);
    } else if (row == Day) {
        untick(Week, None);
    } else if (row >= Week && row <= Monthly) {
        untick(Day, None, row);
        untick(1, 7);
    } else if (row == None) {
        untick(1, Monthly);
    }
}

DateTime ServiceSchedule::ScheduledServiceDate(const DateTime& actionDate, const DateTime& incrementDate) const
{
    int interval = 0;
    for (int row = Day; row <= None && interval == 0; ++row)
        if (Ticked(row))
            interval = row;
    if (interval == 0 || interval == None)
        return incrementDate;

    // Qt counts Monday as 1 and Sunday as 7; this maps Sunday to 1 and Saturday to 7. The search
    // then takes the next ticked weekday, wrapping round, with today last.
    const int n = actionDate.date().dayOfWeek() % 7 + 1;
    int a = 0;
    for (int row = n + 1; row <= 7 && a == 0; ++row)
        if (Ticked(row))
            a = row;
    for (int row = 1; row < n && a == 0; ++row)
        if (Ticked(row))
            a = row;
    if (a == 0 && Ticked(n))
        a = n;

    if (interval == Day) {
        if (a == 0)
            return actionDate;
        if (a == n)
            return actionDate.addDays(7);
        if (a > n)
            return actionDate.addDays(a - n);
        return actionDate.addDays(7 - n + a);
    }
    // From a Wednesday (4) with Friday (6) ticked, Week gives 2 + 7 = 9 days; with Monday (2) it
    // gives 7 - 2 = 5.
    const int period = interval == Week ? 7 : (interval == Fortnight ? 14 : 28);
    if (a == n)
        return actionDate.addDays(period);
    if (a > n)
        return actionDate.addDays(a - n + period);
    return actionDate.addDays(-(n - a) + period);
}

bool ServiceSchedule::IsValid() const
{
    if (!anyTicked(Day, None))
        return false;
    if (Ticked(None))
        return true;
    return anyTicked(1, 7);
}

QString ServiceSchedule::Text() const
{
    QStringList letters;
    for (bool ticked : m_ticks)
        letters << (ticked ? u"T"_s : u"F"_s);
    return letters.join(u',');
}

std::vector<bool> ServiceSchedule::EntriesOf(const QString& text)
{
    std::vector<bool> entries;
    // Splitting an empty text would give one false entry rather than none.
    if (text.isEmpty())
        return entries;
    for (const QString& entry : text.split(u','))
        entries.push_back(entry == u"T"_s);
    return entries;
}

} // namespace qb
