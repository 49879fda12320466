#pragma once
// The users a supervisor works with: those still free to be attached, those attached to the
// supervisor, storing the chosen list (which opens the supervisor shift when none is open), and
// closing the supervisor shift once every user shift under it is cashed up.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace qb {

struct SupervisorUserRow {
    QString DisplayName;      // the user name and the till location's suffix
    QString UserId;
    bool CreditNote = false;  // the supervisor himself, listed for credit notes (shown red)
};

class SupervisorUsers {
public:
    // Active users attached to no supervisor, by name. A user whose only right of the five is
    // Supervisor Cashup is offered to himself alone, marked " (Credit Note)".
    static std::vector<SupervisorUserRow> FillAvailableUsers(std::int16_t supervisorId);
    static std::vector<SupervisorUserRow> FillSelectedUsers(std::int16_t supervisorId);

    // Replaces the supervisor's links with these users and, when no supervisor shift is open,
    // opens one; all in one write transaction. Returns the number opened, empty when one was
    // open already.
    static QString Accept(std::int16_t supervisorId, const std::vector<QString>& userIds, bool superShiftOpen);

    // With no user shift of the supervisor's open shift left to cash up, closes it with this
    // total and removes the supervisor's links; true then (ShiftCashup), false while one is left.
    static bool CloseSupervisorShiftIfCashedUp(std::int16_t supervisorId, Currency total);
};

} // namespace qb
