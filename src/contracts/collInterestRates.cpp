/*
 * Holds the deposit interest periods in memory and answers which rate applies on a date. One
 * constructor reads the table and the other takes ready-made periods. Both remember the start of
 * the first period, which is the earliest because the list is in StartDate order.
 */
#include "contracts/collInterestRates.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

collInterestRates::collInterestRates()
{
    db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Id, Percentage, StartDate, EndDate FROM DepositInterestRates ORDER BY StartDate"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Taken before the loop moves off the first row; with no rows m_firstStart keeps its default.
    if (!rs->eof())
        m_firstStart = rs->value(u"StartDate"_s).toDate();
    while (!rs->eof()) {
        Period p;
        p.Id = rs->value(u"Id"_s).toInt32();
        p.Percentage = rs->value(u"Percentage"_s).toDouble();
        p.StartDate = rs->value(u"StartDate"_s).toDate();
        p.EndDate = NzTyped(rs->value(u"EndDate"_s), u"DATE"_s).toDate();
        m_periods.push_back(p);
        rs->moveNext();
    }
    rs->close();
}

collInterestRates::collInterestRates(std::vector<Period> periods) : m_periods(std::move(periods))
{
    // Reads the member and not the parameter, whose contents have already been moved away.
    if (!m_periods.empty())
        m_firstStart = m_periods.front().StartDate;
}

double collInterestRates::GetInterestRateForDate(const DateTime& date) const
{
    // Both ends belong to a period, and the first match wins. With 1 to 31 January at 5 and 31
    // January to 28 February at 6, the date 31 January gives 5.
    const auto it = std::find_if(m_periods.begin(), m_periods.end(),
                                 [&](const Period& p) { return p.StartDate <= date && date <= p.EndDate; });
    return it == m_periods.end() ? 0.0 : it->Percentage;
}

} // namespace qb
