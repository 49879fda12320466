#pragma once
// The deposit reports as the program opens them, with the customers' names read from the linked
// accounting package (or the company's own customers without one).

#include "contracts/CustomerNames.h"

namespace qb {

// A finder over the package's customer list, opened once; codes compare as values.
CustomerNameFinder PackageCustomerNames();
// The out-of-date contract deposits report in the viewer; nothing when no deposit is listed.
void OpenOutOfDateContractDeposits();

} // namespace qb
