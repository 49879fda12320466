#pragma once
// The A4 credit note of one point-of-sale transaction: the invoice's document under its own
// caption, with the customer's address and tax number always from the customer record. The
// amounts are printed as the transaction's lines hold them.

#include "documents/crPOSConsolidatedInvoice.h"

namespace qb {

class crPOSConsolidatedCreditNote : public POSConsolidatedDocument {
public:
    crPOSConsolidatedCreditNote();
};

} // namespace qb
