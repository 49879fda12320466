#pragma once
// The supplier reports' openers for the booking chart's Reports menu.

#include <cstdint>

class QWidget;

namespace qb {

void OpenSupplierReports(QWidget* parent, std::int32_t reportType);   // 1 or 2 (other: 2)
void ShowSupplierListing(QWidget* parent);                           // "List All"

} // namespace qb
