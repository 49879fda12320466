#include "shifts/PackageShiftPosters.h"

namespace qb {

// Journals.

// Customer invoices.

// Credit notes, supplier documents, refunds and forfeits.

// Evolution and Xero.

} // namespace qb
