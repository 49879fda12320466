#pragma once
// A public holiday: one row of PublicHolidays, numbered by its Id. Setting a field to another
// value marks the record changed; Save writes only a changed record.

#include "platform/db/Recordset.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>

namespace qb {

class clsPublicHoliday {
public:
    // A new record: today's date, number 0, no description.
    clsPublicHoliday();

    std::int32_t Id() const { return m_id; }
    void setId(std::int32_t value);
    const DateTime& HolidayDate() const { return m_date; }
    void setHolidayDate(const DateTime& value);
    const QString& Description() const { return m_description; }
    void setDescription(const QString& value);

    // True until the record is loaded or saved.
    bool IsNew() const { return m_new; }
    bool IsChanged() const { return m_changed; }
    // A record not yet stored always counts as changed.
    bool IsDirty() const { return m_changed || m_new; }
    void BeginEdit();
    void CancelEdit();

    // Back to a fresh holiday (today, number 0, no description); the flags stay as they are.
    void CreatePublicHolidays();
    // Loads the current row of the recordset (which is not moved): stored and unchanged.
    void GetPublicHolidays(db::Recordset& rs);
    // Removes the row with this record's number; a record not yet stored writes nothing.
    void Delete();
    // The name of the holiday on this day; empty when the day is none.
    static QString GetPublicHolidaysDescription(const DateTime& date);

    // Loads the holiday with this number; false, the record unchanged, when there is none.
    bool LoadFromId(std::int32_t id);
    // Whether any holiday falls on this day, this record's own row included.
    static bool PublicHolidaysExits(const DateTime& date);
    // Numbers every holiday 1, 2, 3 ... in date order, all or none.
    static void RenumberPublicHolidays();
    // The highest number given, 0 when there is no holiday.
    static std::int32_t HighestId();
    // A database failure reaches the caller.
    void Save();

private:
    struct Fields {
        std::int32_t id = 0;
        DateTime date;
        QString description;
        bool isNew = true;
        bool changed = false;
    };
    std::int32_t m_id = 0;
    DateTime m_date;
    QString m_description;
    bool m_new = true;
    bool m_changed = false;
    Fields m_kept;
};

} // namespace qb
