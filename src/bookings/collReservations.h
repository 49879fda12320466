#pragma once
// An ordered collection of booking records, filled from a query, from an open recordset or one
// by one. Positions count from 1; the same booking may stand in it more than once.

#include "bookings/clsReservation.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace qb {

namespace db {
class Recordset;
}

class collReservations {
public:
    using ReservationPtr = std::shared_ptr<clsReservation>;

    void Add(ReservationPtr reservation);
    void Clear();
    // Appends one new booking per remaining row; the recordset is left at its end.
    void FillFromRS(db::Recordset& rs);
    // Appends the bookings of "SELECT * FROM Bookings" with the filter and the order, either of
    // which may be empty. Values inside the filter are the caller's, written through SqlString,
    // SqlDate and SqlNumber.
    void Find(const QString& filter, const QString& order);
    // Every saved booking's cost lines, read a few hundred bookings a statement instead of one
    // statement each on first use: the same lines, in the same order. A run over many reads may
    // keep the charges read in `charges` for the next.
    void LoadAddCosts(ChargesRead* charges = nullptr);
    // The first booking with that number; null when none.
    ReservationPtr FindId(std::int32_t bookingNumber) const;
    void Remove(std::int16_t index);
    // Saves every booking under its own number.
    void Save();
    std::int16_t Count() const;
    const ReservationPtr& Item(std::int16_t index) const;
    std::vector<ReservationPtr>::const_iterator begin() const { return m_items.begin(); }
    std::vector<ReservationPtr>::const_iterator end() const { return m_items.end(); }

private:
    std::vector<ReservationPtr> m_items;
};

} // namespace qb
