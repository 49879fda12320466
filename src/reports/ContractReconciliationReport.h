#pragma once
// "Contract / Transaction Reconciliation Report": one customer's closed, invoiced hire contracts
// set beside the money documents booked to them, each marked in balance or not, with a summary.

#include "platform/types/DateTime.h"
#include "reports/ReportPage.h"

#include <QString>

namespace qb {

struct ContractReconciliationRequest {
    QString CustomerCode;
    DateTime PrintedAt;
};

ReportPage ContractReconciliationReport(const ContractReconciliationRequest& request);

} // namespace qb
