#include "documents/windows/DocumentsWindowsInstall.h"

#include "core/modGeneral/Printing.h"
#include "documents/crPOSConsolidatedInvoice.h"

namespace qb {

void PrintPOSDocument(POSConsolidatedDocument& document, const QString& printerName, std::int16_t copies)
{
    document.GenerateReport();
    PrintOutOnPrinter(document, printerName, copies);
}

void DocumentsWindowsInstall() {}

} // namespace qb
