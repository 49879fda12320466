#pragma once
// What the department and working-branch questions after a sign-in decide, without their
// windows: the linked users offered, the switch to one of them, the branch entries' texts, the
// multi-store codes a branch gives, and a manager's allowed branches.

#include "core/modGeneral/BranchTable.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

class clsUser;

// The department list of a master user: the master and its linked users not removed, in the order
// read, each of profile Shop ("<id> - Shop : First Last") or Custom ("<id> - Custom : First
// Last"); other profiles are left out.
struct DepartmentEntry {
    std::int16_t UserId = 0;
    QString Text;
};
std::vector<DepartmentEntry> DepartmentEntries(std::int16_t masterUserId);
// The whole number in front of the first "-" of an entry's text.
std::int16_t DepartmentEntryUserId(const QString& entry);
// Continues as the chosen user: the signed-in user's mark is cleared and saved, the chosen
// user's row loaded, marked and saved. Choosing the user itself changes and saves nothing.
void SwitchToLinkedUser(clsUser& user, std::int16_t chosenUserId);

// "City,  Country" (a comma and two spaces), or the city alone without a country.
QString BranchEntryText(const BranchEntry& entry);
// A branch's multi-store code as the user takes it: at least three digits for a number ("1"
// gives "001"), other codes unchanged, "001" for none.
QString BranchMultiStoreCode(const QString& code);

// The user holds the right "Manager" and is not "Default User".
bool IsBranchManager(const clsUser& user);

// Why a manager's choice of working branch is refused: nothing chosen, or a branch other than the
// user's branch and its sub-hire branch. Nothing when the choice stands.
struct BranchRefusal {
    QString Message;
    int Icon = 0;
};
std::optional<BranchRefusal> ManagerBranchRefusal(const clsUser& user, std::optional<std::int32_t> chosenBranchId);

} // namespace qb
