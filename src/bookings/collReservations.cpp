/*
 * Keeps an in-memory list of shared booking objects, filled from the Bookings table and reached by
 * position or booking number. Find runs the query and passes the recordset to FillFromRS, which
 * appends one object per row. LoadAddCosts works on the bookings already listed, so it has to run
 * after the fill.
 */
#include "bookings/collReservations.h"

#include "bookings/AddCostCollections.h"

#include "core/modDataAccess.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"

using namespace Qt::StringLiterals;

namespace qb {

void collReservations::Add(ReservationPtr reservation) { m_items.push_back(std::move(reservation)); }

void collReservations::Clear()
{
    while (!m_items.empty())
        m_items.pop_back();
}

void collReservations::FillFromRS(db::Recordset& rs)
{
    while (!rs.eof()) {
        auto reservation = std::make_shared<clsReservation>();
        reservation->LoadFromRS(rs);
        Add(std::move(reservation));
        rs.moveNext();
    }
}

void collReservations::Find(const QString& filter, const QString& order)
{
    QString sql = u"SELECT * FROM Bookings"_s;
    if (!filter.isEmpty())
        sql += u" WHERE "_s + filter;
    if (!order.isEmpty())
        sql += u" ORDER BY "_s + order;
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Rows are added behind those already held; call Clear first for a fresh result.
    FillFromRS(*rs);
    rs->close();
}

void collReservations::LoadAddCosts(ChargesRead* charges)
{
    std::vector<std::int32_t> numbers;
    // Bookings numbered 0 stay out of the batch request.
    for (const ReservationPtr& r : m_items)
        if (r->BookingNumber() != 0)
            numbers.push_back(r->BookingNumber());
    auto found = collReservationAddCosts::LoadForBookings(numbers, charges);
    for (const ReservationPtr& r : m_items) {
        // A booking that stands twice keeps its own lines: the second loads them itself.
        const auto lines = found.find(r->BookingNumber());
        if (lines == found.end())
            continue;
        r->setAddCostsObject(std::move(lines->second));
        // Erasing the moved-from entry makes a repeated booking number miss the lookup instead of
        // receiving an emptied object.
        found.erase(lines);
    }
}

// Returns the first match in list order, or null if there is none.
collReservations::ReservationPtr collReservations::FindId(std::int32_t bookingNumber) const
{
    for (const ReservationPtr& r : m_items)
        if (r->BookingNumber() == bookingNumber)
            return r;
    return nullptr;
}

const collReservations::ReservationPtr& collReservations::Item(std::int16_t index) const
{
    // Positions start at 1: with three items, 3 reads m_items[2], while 0 and 4 throw.
    if (index < 1 || static_cast<std::size_t>(index) > m_items.size())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s);
    return m_items[static_cast<std::size_t>(index - 1)];
}

void collReservations::Remove(std::int16_t index)
{
    // Called only for its range check, since erasing outside the vector is undefined behaviour.
    Item(index);
    m_items.erase(m_items.begin() + (index - 1));
}

void collReservations::Save()
{
    for (const ReservationPtr& r : m_items)
        r->Save(-1);
}

std::int16_t collReservations::Count() const
{
    // A larger size would not fit the 16-bit result.
    if (m_items.size() > 32767)
        throw Error::overflow();
    return static_cast<std::int16_t>(m_items.size());
}

} // namespace qb
