#pragma once
// The reminder settings: the one row of ReminderParameter. Creating the object loads the row;
// Save writes the values back, adding the row when the table has none.

#include <cstdint>

namespace qb {

// Member type, property type, name; in the order of the row's columns.
#define QB_REMINDER_COLUMNS(X)                                                                     \
    X(bool, bool, WarnForLicense)                                                                  \
    X(std::int16_t, std::int16_t, DaysWarningForLicense)                                           \
    X(bool, bool, WarnForService)                                                                  \
    X(std::int32_t, std::int16_t, DistanceWarningForService)                                       \
    X(bool, bool, WarnForInspection)                                                               \
    X(std::int16_t, std::int16_t, DaysWarningForInspection)                                        \
    X(bool, bool, WarnForContractEnd)                                                              \
    X(std::int16_t, std::int16_t, DaysWarningForContractEnd)                                       \
    X(bool, bool, WarnForUDFReminder1)                                                             \
    X(std::int16_t, std::int16_t, DaysWarningForUDFReminder1)                                      \
    X(bool, bool, WarnForUDFReminder2)                                                             \
    X(std::int16_t, std::int16_t, DaysWarningForUDFReminder2)

class clsReminderParameter {
public:
    // Loads the first row. A failure is not passed on: it is shown once, and what could not be
    // read stays false or 0.
    clsReminderParameter();
    void Refresh();
    // Rewrites the first row, or adds it to an empty table. Failures reach the caller.
    void Save();

    // DistanceWarningForService raises the overflow error when the stored value is past 16 bits.
#define QB_REMINDER_PROPERTY(member, property, name)                                               \
    property name() const;                                                                         \
    void set##name(property value) { m_##name = value; }
    QB_REMINDER_COLUMNS(QB_REMINDER_PROPERTY)
#undef QB_REMINDER_PROPERTY

    // The stored distance whole, for the chart's service mark.
    std::int32_t ServiceDistance() const { return m_DistanceWarningForService; }

private:
#define QB_REMINDER_MEMBER(member, property, name) member m_##name{};
    QB_REMINDER_COLUMNS(QB_REMINDER_MEMBER)
#undef QB_REMINDER_MEMBER
};

} // namespace qb
