#pragma once
// Puts the contract invoice layouts of this folder into the contract document factory, so that
// the contract window, the chart, the month-end runs and the detail view make them by name.

namespace qb {

void RegisterContractInvoiceLayouts();

} // namespace qb
