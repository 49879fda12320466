#pragma once
// The reminder settings: the one row of ReminderParameter. Creating the object loads the row;
// Save writes the values back, adding the row when the table has none.

#include <cstdint>

namespace qb {

#define QB_REMINDER_COLUMNS(X)                                                                     \
    X(bool, WarnForLicense, "BOOLEAN")                                                             \
    X(std::int16_t, DaysWarningForLicense, "INTEGER")                                              \
    X(bool, WarnForService, "BOOLEAN")                                                             \
    X(std::int32_t, DistanceWarningForService, "LONG")                                             \
    X(bool, WarnForInspection, "BOOLEAN")                                                          \
    X(std::int16_t, DaysWarningForInspection, "INTEGER")                                           \
    X(bool, WarnForContractEnd, "BOOLEAN")                                                         \
    X(std::int16_t, DaysWarningForContractEnd, "INTEGER")                                          \
    X(bool, WarnForUDFReminder1, "BOOLEAN")                                                        \
    X(std::int16_t, DaysWarningForUDFReminder1, "INTEGER")                                         \
    X(bool, WarnForUDFReminder2, "BOOLEAN")                                                        \
    X(std::int16_t, DaysWarningForUDFReminder2, "INTEGER")

class clsReminderParameter {
public:
    // Loads the first row; with none every value is false or 0. A database failure reaches the caller.
    clsReminderParameter();
    void Save();

#define QB_REMINDER_MEMBER(type, name, kind) type name{};
    QB_REMINDER_COLUMNS(QB_REMINDER_MEMBER)
#undef QB_REMINDER_MEMBER
};

} // namespace qb
