#include "documents/windows/DocumentsWindowsInstall.h"

#include "core/modGeneral/Printing.h"
#include "documents/crPOSConsolidatedInvoice.h"

namespace qb {

void PrintPOSDocument(POSConsolidatedDocument& document, const QString& printerName, std::int16_t copies)
{
    document.GenerateReport();
    PrintOutOnPrinter(document, printerName, copies);
}

void DocumentsWindowsInstall()
{
    // The seams of the point-of-sale windows that print these documents are filled here once
    // those windows stand; the statement and bulk document runs make the documents themselves.
}

} // namespace qb
