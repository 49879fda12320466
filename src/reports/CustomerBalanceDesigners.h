#pragma once
// The report selection's designers of the customer aging and the customer item history.

namespace qb {

void RegisterCustomerBalanceDesigners();

} // namespace qb
