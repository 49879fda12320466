#pragma once
// "Branch Transfers": the items moved from one branch to another within a period, as an HTML page.

#include "platform/types/DateTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace qb {

struct BranchEntry;

// A branch as the transfer report's lists show it: the city, then ",  " and the country when
// there is one.
QString TransferBranchListText(const BranchEntry& branch);

// The page of the transfers from one branch id to another dated within the period, both days
// whole; nothing when there are none.
std::optional<QStringList> ItemTransferReportPage(const DateTime& start, const DateTime& end, std::int32_t branchFrom,
                                                  std::int32_t branchTo);

} // namespace qb
