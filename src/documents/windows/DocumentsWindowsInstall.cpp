#include "documents/windows/DocumentsWindowsInstall.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "controls/ControlHelpers.h"
#include "core/modGeneral/Printing.h"
#include "documents/windows/frmSetupDocuments.h"
#include "documents/windows/frmSetupEmail.h"
#include "documents/crPOSConsolidatedInvoice.h"
#include "pos/SaleSlip.h"

namespace qb {

void PrintPOSDocument(POSConsolidatedDocument& document, const QString& printerName, std::int16_t copies)
{
    document.GenerateReport();
    PrintOutOnPrinter(document, printerName, copies);
}

void DocumentsWindowsInstall()
{
    chartWindows().setupDocuments = [] { ShowSetupDocuments(ProgramMainWindow()); };
    chartWindows().setupEmail = [] { ShowSetupEmail(ProgramMainWindow()); };
    // The shop sale's A4 tax invoice. The POS credit note's seam is filled here once its window
    // stands; the statement and bulk document runs make the documents themselves.
    POSConsolidatedInvoicePrinter() = [](const POSConsolidatedInvoiceParameters& p, const QString& printer,
                                         std::int16_t copies) {
        crPOSConsolidatedInvoice invoice;
        invoice.CustomerDescription = p.CustomerDescription;
        invoice.CustAddress1 = p.CustAddress[0];
        invoice.CustAddress2 = p.CustAddress[1];
        invoice.CustAddress3 = p.CustAddress[2];
        invoice.CustAddress4 = p.CustAddress[3];
        invoice.CustAddress5 = p.CustAddress[4];
        invoice.CustTaxCode = p.CustTaxCode;
        invoice.InvoiceNumber = p.InvoiceNumber;
        invoice.TrnId = p.TrnId;
        invoice.Discount = p.Discount;
        invoice.DiscountPerc = p.DiscountPerc;
        invoice.ShiftNumber = p.ShiftNumber;
        invoice.CustCode = p.CustCode;
        invoice.OrderNum = p.OrderNum;
        invoice.WONumber = p.WONumber;
        invoice.Remarks = p.Remarks;
        invoice.BranchID = p.BranchID;
        PrintPOSDocument(invoice, printer, copies);
    };
}

} // namespace qb
