#pragma once
// The sub-hires starting within a range of days, under their start dates, with contract, supplier,
// order and invoice numbers, the own item each stands in for and the contract's customer.

#include "reports/ListReportOptions.h"

#include <QStringList>

#include <optional>

namespace qb {

// Nothing when no sub-hire starts in the range.
std::optional<QStringList> SubhireActivityReportPage(const ListReportOptions& options);
// "No items were subhired within the specified period.", with the plural item word.
QString NoSubhiresMessage();

} // namespace qb
