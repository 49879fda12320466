#pragma once
// Puts the daily invoicing of work orders and the export of their stock movements behind the
// booking chart's Process menu.

namespace qb {

void InstallWorkOrderInvoicingWindows();

} // namespace qb
