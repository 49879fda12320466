/*
 * Sets up the shared point-of-sale document with the credit note's layout, title and work order
 * caption.
 */
#include "documents/crPOSConsolidatedCreditNote.h"

using namespace Qt::StringLiterals;

namespace qb {

crPOSConsolidatedCreditNote::crPOSConsolidatedCreditNote()
    : POSConsolidatedDocument(u":/layouts/documents/crPOSConsolidatedCreditNote.json"_s, u"Credit Note / Work Order :"_s)
{
    ReportTitle = u"Credit Note"_s;
}

} // namespace qb
