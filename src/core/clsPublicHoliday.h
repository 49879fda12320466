#pragma once
// A public holiday: one row of PublicHolidays, numbered by its Id. Setting a field to another
// value marks the record changed; Save writes only a changed record.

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
    void BeginEdit();
    void CancelEdit();

    // Loads the holiday with this number; false, the record unchanged, when there is none.
    bool LoadFromId(std::int32_t id);
    // Whether any holiday falls on this day, this record's own row included.
    static bool PublicHolidaysExits(const DateTime& date);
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
