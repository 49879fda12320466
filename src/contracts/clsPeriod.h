#pragma once
// One dated stretch of a contract item's hire, normally a calendar month, with the booking and
// the sub-hire made for it. Both are shared with whoever else holds them.

#include "platform/types/DateTime.h"

#include <memory>

namespace qb {

class clsReservation;
class clsSubhire;

class clsPeriod {
public:
    const DateTime& StartDate() const { return m_start; }
    void setStartDate(const DateTime& value) { m_start = value; }
    const DateTime& EndDate() const { return m_end; }
    void setEndDate(const DateTime& value) { m_end = value; }
    const std::shared_ptr<clsReservation>& Reservation() const { return m_reservation; }
    void setReservation(std::shared_ptr<clsReservation> value) { m_reservation = std::move(value); }
    const std::shared_ptr<clsSubhire>& Subhire() const { return m_subhire; }
    void setSubhire(std::shared_ptr<clsSubhire> value) { m_subhire = std::move(value); }

private:
    DateTime m_start;
    DateTime m_end;
    std::shared_ptr<clsReservation> m_reservation;
    std::shared_ptr<clsSubhire> m_subhire;
};

using PeriodPtr = std::shared_ptr<clsPeriod>;

} // namespace qb
