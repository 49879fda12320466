#pragma once
// The deposit statement of a range of customers: each deposit raised in the period with its
// payments, applications and refunds and a running balance. The raised form starts the balance at
// the raised amount, leaves applications out and follows every refund with an adjustment.

#include "platform/types/DateTime.h"
#include "reports/ReportPage.h"

#include <QString>

namespace qb {

struct DepositStatementRequest {
    QString FromCode;
    QString ToCode;
    DateTime From;
    DateTime To;
    bool RaisedForm = false;
    DateTime PrintedAt;
};

struct DepositStatementPage {
    ReportPage Page;
    bool CustomersFound = false;   // false: "No results found.", the page still complete
    int Deposits = 0;
};

DepositStatementPage WriteDepositStatement(const DepositStatementRequest& request);

} // namespace qb
