#pragma once
// The plain service report of one branch over a period: every visit dated from the first day to
// the last, in date order, on the shared temporary report page.

#include <QDate>
#include <QString>

#include <cstdint>

namespace qb {

// Writes and shows the page and returns its path; empty text, and nothing shown, when the
// period holds no visit of the branch.
QString WriteBranchServiceReport(const QDate& firstDay, const QDate& lastDay, std::int32_t branchId);

inline constexpr const char* NoBranchServicesMessage = "No Transactions were made during the specified time period.";

} // namespace qb
