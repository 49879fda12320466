/*
 * Ties layout names to functions that each make a new document object, so that a name chosen from
 * the settings can be turned into a layout without the caller knowing its class.
 */
#include "documents/ContractInvoiceLayouts.h"

#include "contracts/ContractDocumentFactory.h"
#include "documents/crConsInvoiceCustomGhana.h"
#include "documents/crConsolidatedInvDisc.h"
#include "documents/crConsolidatedInvoice.h"
#include "documents/crConsolidatedInvoiceCustom.h"
#include "documents/crHireContractWendover.h"

using namespace Qt::StringLiterals;

namespace qb {

// Must run before these names are asked for: RunContractInvoices records a failure for each
// contract whose layout the factory cannot make. The names must match those the designer functions
// return, such as crConsolidatedInvDisc.
void RegisterContractInvoiceLayouts()
{
    ContractDocumentFactory::Register(u"crConsolidatedInvoice"_s, [] { return std::make_unique<crConsolidatedInvoice>(); });
    ContractDocumentFactory::Register(u"crConsolidatedInvoiceCustom"_s,
                                      [] { return std::make_unique<crConsolidatedInvoiceCustom>(); });
    ContractDocumentFactory::Register(u"crConsolidatedInvDisc"_s, [] { return std::make_unique<crConsolidatedInvDisc>(); });
    ContractDocumentFactory::Register(u"crConsInvoiceCustomGhana"_s,
                                      [] { return std::make_unique<crConsInvoiceCustomGhana>(); });
    ContractDocumentFactory::Register(u"crHireContractWendover"_s, [] { return std::make_unique<crHireContractWendover>(); });
}

} // namespace qb
