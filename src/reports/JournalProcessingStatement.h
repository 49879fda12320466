#pragma once
// "Journal Processing Statement": manual journals, each as its debit and credit line with its
// items and remarks; one journal by id, or those of a range of months in a chosen order.

#include "platform/types/DateTime.h"
#include "reports/ReportPage.h"

#include <QString>

#include <cstdint>

namespace qb {

struct JournalStatementRequest {
    std::int32_t JournalId = 0;   // 0: the range of months
    DateTime From;                // first day of the first month
    DateTime To;                  // last day of the last month
    QString SortText = QStringLiteral("Id");   // the sort list's text, e.g. "D Account Code"
    QString ItemWord = QStringLiteral("Item");
    DateTime PrintedAt;
};

ReportPage JournalProcessingStatement(const JournalStatementRequest& request);

} // namespace qb
