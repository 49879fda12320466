#pragma once
// "Invoice History": the invoiced bookings lying inside a range of whole months with their first
// credit note, by item category and branch; for self storage a block sets the invoices and credit
// notes against the units in use.

#include "platform/types/DateTime.h"
#include "reports/ReportPage.h"

#include <QString>

#include <cstdint>

namespace qb {

struct InvoiceListRequest {
    DateTime From;      // first day of the first month
    DateTime To;        // last day of the last month
    QString Category;   // blank for all
    QString Branch;     // branch id; blank for all
    int SortIndex = 0;  // 0 booking, 1 item, 2 customer, 3 invoice; other: none
    std::int32_t BusinessType = 0;
    QString CustomerWord = QStringLiteral("Customer");
    QString ItemWord = QStringLiteral("Item");
    DateTime PrintedAt;
};

ReportPage InvoiceListReport(const InvoiceListRequest& request);

} // namespace qb
