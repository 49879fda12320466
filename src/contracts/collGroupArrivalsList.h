#pragma once
// The arrivals log of one contract (rows of GroupArrivalsLog): the booking numbers recorded as
// arrived by the group arrivals window, which alone reads and writes it.

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

class collGroupArrivalsList {
public:
    void Add(std::int32_t bookingNumber) { m_numbers.push_back(bookingNumber); }
    // Every occurrence of the number.
    void Delete(std::int32_t bookingNumber);
    bool IsReservationOnList(std::int32_t bookingNumber) const;
    // Appends the contract's logged numbers in ascending order; a non-zero number becomes GroupNum.
    void LoadList(std::int32_t groupNumber);
    // Rewrites the contract's log and settles each logged in-house booking whose raised deposit is
    // not applied: applied when something was paid, else back to confirmed and off the log. All
    // in one transaction.
    void SaveList();
    std::int16_t Count() const { return static_cast<std::int16_t>(m_numbers.size()); }
    std::int32_t GroupNum() const { return m_groupNum; }
    void setGroupNum(std::int32_t value) { m_groupNum = value; }
    std::int32_t ReservationNumber(std::int16_t position) const { return m_numbers.at(static_cast<std::size_t>(position)); }

    // True when the signed-in user has a closed shift, not cashed up, under an open supervisor shift.
    static bool ClosedShiftUnderActiveSupervisor(std::int16_t userId);

private:
    std::int32_t m_groupNum = 0;
    std::vector<std::int32_t> m_numbers;
};

} // namespace qb
