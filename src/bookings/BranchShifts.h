#pragma once
// The open shifts of a branch's cashiers or invoicing users, which the month-end billing requires
// to be exactly one.

#include <QString>

#include <cstdint>

namespace qb {

enum class ShiftUsers { Cashiers, InvoiceUsers };

// Empty when no such user of the branch has an open shift; "Cashiers" or "InvoiceUsers" when more
// than one has; otherwise the one open shift's number.
QString OpenShiftOfBranch(std::int32_t branchId, ShiftUsers users);

} // namespace qb
