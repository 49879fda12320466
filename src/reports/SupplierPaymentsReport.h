#pragma once
// What customers were invoiced and paid for sub-hired booking lines against what the suppliers
// invoiced and were paid, per line of a period, with the totals due each way.

#include "reports/ListReportOptions.h"

#include <QStringList>

#include <optional>

namespace qb {

// The sort order is options.sortText; displayText chooses the lines shown ("All", or only those
// unpaid by customers or to suppliers). Nothing when no line qualifies.
std::optional<QStringList> SupplierPaymentsReportPage(const ListReportOptions& options, const QString& displayText);
// "No supplier payments were made within the specified period.", with the supplier word.
QString NoSupplierPaymentsMessage();

} // namespace qb
