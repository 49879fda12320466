#pragma once
// "Customer Unallocated Funds": the unallocated receipts of the chosen customers in a period, one
// line per receipt, with a grand total.

#include "platform/types/DateTime.h"
#include "reports/ReportPage.h"

#include <QString>

namespace qb {

class collCustomers;

struct UnallocatedFundsRequest {
    DateTime From;
    DateTime To;
    int SortIndex = 0;          // 0 by receipt number, 1 by amount (within each customer)
    bool OnlyBalances = false;  // leave out the customers whose receipts add up to nothing
    QString CustomerWord = QStringLiteral("Customer");
    DateTime PrintedAt;
};

ReportPage UnallocatedFundsReport(const collCustomers& customers, const UnallocatedFundsRequest& request);

} // namespace qb
