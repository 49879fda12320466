#pragma once
// The deposit pages that weigh each contract's deposit against its own account: the liability page
// (money held beyond what the contract earned) and the depleted-deposit page (contracts on hire
// still owing).

#include "reports/DepositReportPages.h"

namespace qb {

// Both return whether the query found contracts. The page is filled either way: without contracts
// it holds the head up to the description.
bool WriteDepositLiabilityReport(const DepositReportChoices& c, ReportPage& page);
bool WriteDepletedDepositsReport(const DepositReportChoices& c, ReportPage& page);

// The payment date of the first deposit payment (type 3) whose column keyField equals keyValue, in
// document order; the zero date when there is none. A null date gives Null.
Variant GetFirstDepositPaymentDate(const QString& keyField, std::int32_t keyValue);

} // namespace qb
