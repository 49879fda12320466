#pragma once
// A booking line, one row of Bookings. A stand-in: the charge flags that the rental day counters
// read, and the period, quantities, day counts and price that the contract-level hire-day update
// reads and writes; the reservation model completes it in place.

#include "core/modGeneral/RentalDays.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class clsItem;

namespace db {
class Recordset;
}

class clsReservation {
public:
    clsReservation();
    ~clsReservation();

    bool ChargeSunday() const { return m_chargeSunday; }
    void setChargeSunday(bool value) { m_chargeSunday = value; }
    bool ChargeSaturday() const { return m_chargeSaturday; }
    void setChargeSaturday(bool value) { m_chargeSaturday = value; }
    // A charged Saturday counts as half a day.
    bool ChargeSaturdayHalf() const { return m_chargeSaturdayHalf; }
    void setChargeSaturdayHalf(bool value) { m_chargeSaturdayHalf = value; }
    bool ChargeHoliday() const { return m_chargeHoliday; }
    void setChargeHoliday(bool value) { m_chargeHoliday = value; }
    // The four flags as the rental day counters read them.
    HireDayFlags ChargeFlags() const
    {
        return {m_chargeSunday, m_chargeSaturday, m_chargeSaturdayHalf, m_chargeHoliday};
    }

    std::int32_t BookingNumber() const { return m_bookingNumber; }
    std::int32_t GroupNumber() const { return m_groupNumber; }
    // The one-letter status code.
    const QString& Status() const { return m_status; }
    void setStatus(const QString& value) { m_status = value; }
    const QString& ItemCode() const { return m_itemCode; }
    void setItemCode(const QString& value) { m_itemCode = value; }
    const DateTime& ArrivalDate() const { return m_arrivalDate; }
    void setArrivalDate(const DateTime& value) { m_arrivalDate = value; }
    const DateTime& DepartureDate() const { return m_departureDate; }
    void setDepartureDate(const DateTime& value) { m_departureDate = value; }

    Currency AdjustQTY() const { return m_adjustQty; }
    void setAdjustQTY(Currency value) { m_adjustQty = value; }
    Currency AdjustTimeQTY() const { return m_adjustTimeQty; }
    void setAdjustTimeQTY(Currency value) { m_adjustTimeQty = value; }
    Currency NumberOfRainDay() const { return m_numberOfRainDay; }
    void setNumberOfRainDay(Currency value) { m_numberOfRainDay = value; m_changed = true; }
    Currency PricePerItem() const { return m_pricePerItem; }
    void setPricePerItem(Currency value) { m_pricePerItem = value; }
    Currency QtyMain() const { return m_qtyMain; }
    void setQtyMain(Currency value) { m_qtyMain = value; }

    Currency Holiday() const { return m_holiday; }
    void setHoliday(Currency value) { m_holiday = value; m_changed = true; }
    std::int16_t Sunday() const { return m_sunday; }
    void setSunday(std::int16_t value) { m_sunday = value; m_changed = true; }
    Currency Saturday() const { return m_saturday; }
    void setSaturday(Currency value) { m_saturday = value; m_changed = true; }
    Currency DurationCharged() const { return m_durationCharged; }
    void setDurationCharged(Currency value) { m_durationCharged = value; m_changed = true; }
    Currency ItemPrice() const { return m_itemPrice; }
    void setItemPrice(Currency value) { m_itemPrice = value; m_changed = true; }

    // The line's item, loaded by its code on first use.
    clsItem& Item();

    // Fills the line from the current row of a Bookings recordset.
    void LoadFromRS(db::Recordset& rs);
    // Writes the line's day counts, charged duration and price back to its Bookings row, when
    // one of them was set since the line was read.
    void Save();

private:
    bool m_chargeSunday = false;
    bool m_chargeSaturday = false;
    bool m_chargeSaturdayHalf = false;
    bool m_chargeHoliday = false;

    std::int32_t m_bookingNumber = 0;
    std::int32_t m_groupNumber = 0;
    QString m_status;
    QString m_itemCode;
    DateTime m_arrivalDate;
    DateTime m_departureDate;
    Currency m_adjustQty;
    Currency m_adjustTimeQty;
    Currency m_numberOfRainDay;
    Currency m_pricePerItem;
    Currency m_qtyMain;
    Currency m_holiday;
    std::int16_t m_sunday = 0;
    Currency m_saturday;
    Currency m_durationCharged;
    Currency m_itemPrice;
    std::unique_ptr<clsItem> m_item;
    bool m_changed = false;
};

} // namespace qb
