/*
 * Runs one query at construction and indexes its bookings by item code, so that later lookups need
 * no database access.
 */
#include "reports/PeriodBookings.h"

#include "core/modGeneral/SqlText.h"

using namespace Qt::StringLiterals;

namespace qb {

PeriodBookings::PeriodBookings(const DateTime& from, const DateTime& to, const QString& statusFilter)
{
    if (statusFilter.trimmed().isEmpty())
        return;
    m_bookings.Find(u"ArrivalDate <= #"_s + DateToText(to, false) + u"# AND DepartureDate >= #"_s + DateToText(from, false) +
                        u"# AND Status IN ("_s + statusFilter + u")"_s,
                    u"ArrivalDate"_s);
    // The index borrows raw pointers from m_bookings, which must keep its reservations for as long
    // as they are used.
    for (const collReservations::ReservationPtr& b : m_bookings)
        m_byItem[b->ItemCode()].push_back(b.get());
}

const std::vector<clsReservation*>& PeriodBookings::ofItem(const QString& itemCode) const
{
    // A static empty list lets a reference be returned for unknown items.
    static const std::vector<clsReservation*> none;
    const auto found = m_byItem.find(itemCode);
    return found == m_byItem.end() ? none : found->second;
}

} // namespace qb
