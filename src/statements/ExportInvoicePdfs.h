#pragma once
// The money documents of a customer's statement month as PDF files beside the statement: contract
// invoices and credit notes, point-of-sale invoices and credit notes, each with its own designer.

#include "documents/DocumentExport.h"
#include "platform/types/Currency.h"
#include "statements/StatementSelection.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

class clsCustomer;
namespace report {
class CrystalReport;
}

// A file name as this system can hold it: every "/" and NUL removed, so a name never leaves
// its folder.
QString ExportFileName(const QString& name);

struct InvoiceAttachments {
    QString Files;             // the exported names, comma separated, no spaces
    QStringList Missing;       // designers not installed; their documents are left out
};

// Exports the customer's documents of the options' period (and billing interval) into folder
// (with its closing separator). Errors are not trapped: they end the e-mail run.
InvoiceAttachments ExportInvoicePdfs(const clsCustomer& customer, const QString& folder,
                                     const StatementOptions& options);

} // namespace qb
