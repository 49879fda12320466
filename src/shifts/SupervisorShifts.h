#pragma once
// Supervisor shifts ("SUP" and five digits) and the users attached to them: the numbering, the
// signed-in supervisor's open shift and the repair that links stray user shifts.

#include <QString>

#include <cstdint>

namespace qb {

// What the shift window keeps of the supervisor's own shift.
struct SupervisorShiftState {
    bool SuperShiftOpen = false;
    QString CurrentSuperShiftNumber;   // empty while none is open
};

class SupervisorShifts {
public:
    // The number the next supervisor shift takes: SUP00001 in an empty table, else the one after
    // the highest.
    static QString NextSupervisorShiftNumber();
    // Opens a supervisor shift for the user and returns its number. The number is drawn and the
    // row written in one write transaction, so two supervisors never open the same number.
    static QString OpenSupervisorShift(std::int16_t supervisorId);
    // The supervisor's open shift; without one, the supervisor's user links are removed.
    static SupervisorShiftState LoadSupervisorShift(std::int16_t supervisorId);
    // Removes every user attached to the supervisor.
    static void ClearSupervisorUsers(std::int16_t supervisorId);
    // Links each user shift without a supervisor shift (Null) to the open shift of the user's
    // supervisor, or, for a user without one, to any open supervisor shift. Shifts for which no
    // open supervisor shift exists stay unlinked.
    static void LinkUnassignedShifts();
};

} // namespace qb
