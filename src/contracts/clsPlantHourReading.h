#pragma once
// Hour readings of plant charged by the hour: one row per hire line and date, holding the hours
// the plant ran and the hours billed. The customer side (PlantHourReadings) keeps its hire line's
// hour total and amount; the supplier side (clsSupplierHourReading) touches only its own table.

#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

namespace hour_reading_error {
// A reading of the line on that date is stored already (another workstation's, perhaps).
constexpr std::int32_t ReadingExists = 23031;
// The hire line the reading belongs to is not in Bookings.
constexpr std::int32_t HireLineMissing = 23032;
} // namespace hour_reading_error

// What both sides share; they differ in their table and in whether the hire line follows.
class clsHourReading {
public:
    virtual ~clsHourReading() = default;

    // Copies the current row; the set does not move and IsNew stays as it was.
    void LoadFromRS(db::Recordset& rs);
    // Inserts (IsNew) or updates the reading in one write transaction, then confirms it to the
    // user. A new reading of a line and date already stored raises ReadingExists; on the customer
    // side a missing hire line raises HireLineMissing; either way nothing is written.
    void Save();

    const DateTime& ReadingDate() const { return m_readingDate; }
    void setReadingDate(const DateTime& value) { m_readingDate = DateTime::fromDate(value.date()); }
    std::int32_t BookingNumber() const { return m_bookingNumber; }
    void setBookingNumber(std::int32_t value) { m_bookingNumber = value; }
    std::int32_t GroupNumber() const { return m_groupNumber; }
    void setGroupNumber(std::int32_t value) { m_groupNumber = value; }
    const QString& ItemCode() const { return m_itemCode; }
    void setItemCode(const QString& value) { m_itemCode = value; }
    Currency PlantHour() const { return m_plantHour; }
    void setPlantHour(Currency value) { m_plantHour = value; }
    Currency BillablePlantHour() const { return m_billable; }
    void setBillablePlantHour(Currency value) { m_billable = value; }
    const QString& CustCode() const { return m_custCode; }
    void setCustCode(const QString& value) { m_custCode = value; }
    bool IsNew() const { return m_isNew; }
    void setIsNew(bool value) { m_isNew = value; }

protected:
    clsHourReading(QString table, bool keepsHireLine);

private:
    void InsertReading();
    void UpdateReading();
    // The hire line's hours move by the difference, its amount following, in one statement.
    void MoveHireLine(Currency difference);
    QString readingConditions() const;

    QString m_table;
    bool m_keepsHireLine;
    DateTime m_readingDate;
    std::int32_t m_bookingNumber = 0;
    std::int32_t m_groupNumber = 0;
    QString m_itemCode;
    Currency m_plantHour;
    Currency m_billable;
    QString m_custCode;
    bool m_isNew = true;
};

class clsPlantHourReading : public clsHourReading {
public:
    clsPlantHourReading() : clsHourReading(QStringLiteral("PlantHourReadings"), true) {}
};

} // namespace qb
