#pragma once
// A hire contract, one row of Groups. A stand-in: the charge flags that the rental day counters
// read, loading by number with the contract's lines, and a save of the flags and the lines; the
// contract dialogs complete it in place.

#include "bookings/clsReservation.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace qb {

class clsGroupReservation {
public:
    bool ChargeSunday() const { return m_chargeSunday; }
    void setChargeSunday(bool value) { m_chargeSunday = value; }
    bool ChargeSaturday() const { return m_chargeSaturday; }
    void setChargeSaturday(bool value) { m_chargeSaturday = value; }
    // A charged Saturday counts as half a day.
    bool SaturdayHalfDay() const { return m_saturdayHalfDay; }
    void setSaturdayHalfDay(bool value) { m_saturdayHalfDay = value; }
    bool ChargePublicHoliday() const { return m_chargePublicHoliday; }
    void setChargePublicHoliday(bool value) { m_chargePublicHoliday = value; }
    // The four flags as the rental day counters read them.
    HireDayFlags ChargeFlags() const
    {
        return {m_chargeSunday, m_chargeSaturday, m_saturdayHalfDay, m_chargePublicHoliday};
    }

    std::int32_t Number() const { return m_number; }
    const QString& Status() const { return m_status; }

    // Loads the Groups row with this number; with none the record holds number 0 and no lines.
    void LoadFromId(std::int32_t number);
    // The contract's lines in booking-number order, read on first use.
    std::vector<std::shared_ptr<clsReservation>>& Reservations();
    // Writes the contract's charge flags and every line read, all or nothing.
    void Save();

private:
    std::int32_t m_number = 0;
    QString m_status;
    bool m_chargeSunday = false;
    bool m_chargeSaturday = false;
    bool m_saturdayHalfDay = false;
    bool m_chargePublicHoliday = false;
    std::optional<std::vector<std::shared_ptr<clsReservation>>> m_reservations;
};

} // namespace qb
