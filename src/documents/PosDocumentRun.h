#pragma once
// The point-of-sale and work-order documents of the bulk windows: printed on the till slip when
// the company sends them to the slip printer, else on the A4 layouts; or each written as a PDF
// file into the export folder.

#include "documents/ContractInvoiceRun.h"

namespace qb {

BulkRunResult RunPosDocuments(const BulkDocumentChoices& choices, PosDocumentSource source, const BulkRunTarget& target);
inline BulkRunResult RunPOSAndWorkOrderDocuments(const BulkDocumentChoices& c, const BulkRunTarget& t)
{
    return RunPosDocuments(c, PosDocumentSource::POSAndWorkOrder, t);
}
inline BulkRunResult RunPOSRetailDocuments(const BulkDocumentChoices& c, const BulkRunTarget& t)
{
    return RunPosDocuments(c, PosDocumentSource::POSRetail, t);
}
inline BulkRunResult RunWorkOrderDocuments(const BulkDocumentChoices& c, const BulkRunTarget& t)
{
    return RunPosDocuments(c, PosDocumentSource::WorkOrder, t);
}
// Every invoice or credit note of the choices, whatever the slip-printer option holds.
BulkRunResult ExportPOSDocuments(const BulkDocumentChoices& choices, const QString& folder);

} // namespace qb
