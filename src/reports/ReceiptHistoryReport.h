#pragma once
// "Receipt History": the account payments, unallocated funds, booking deposits and contract
// deposits received in a period, for all customers or one, each kind in a section of its own.

#include "platform/types/DateTime.h"
#include "reports/ReportPage.h"

#include <QString>

namespace qb {

struct ReceiptHistoryRequest {
    DateTime From;
    DateTime To;
    QString Customer;    // blank (after trimming) for all customers
    int SortIndex = 0;   // 0 customer, 1 document, 2 booking, 3 contract, 4 payment date; other: none
    QString CustomerWord = QStringLiteral("Customer");
    QString ItemWord = QStringLiteral("Item");
    DateTime PrintedAt;
};

ReportPage ReceiptHistoryReport(const ReceiptHistoryRequest& request);

} // namespace qb
