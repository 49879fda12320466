/*
 * Connects the booking chart, the invoice printing and the point of sale to the document windows
 * by filling the function slots those callers expose. DocumentsWindowsInstall assigns a function
 * to each slot, and no document is made until a caller invokes one. The point-of-sale slots copy
 * their parameters into a local document and pass it to PrintPOSDocument, while most chart slots
 * fill a designer got by reference and then show it. The install has to run before a slot is used,
 * since these assignments make the connection.
 */
#include "documents/windows/DocumentsWindowsInstall.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "controls/ControlHelpers.h"
#include "core/modGeneral/Printing.h"
#include "documents/DRConfirmation.h"
#include "documents/DRGeneralBookingForm.h"
#include "documents/DRInvoice.h"
#include "documents/DRRoomPlain.h"
#include "documents/DRVehicleCustom.h"
#include "documents/clsInvoicePrint.h"
#include "documents/crPOSConsolidatedCreditNote.h"
#include "documents/crPOSConsolidatedInvoice.h"
#include "documents/windows/WordDocumentChartAdapter.h"
#include "documents/windows/frmCustomerBulkInvoicing.h"
#include "documents/windows/frmReportViewer.h"
#include "documents/windows/frmSetupDocuments.h"
#include "documents/windows/frmSetupEmail.h"
#include "pos/PosCreditNote.h"
#include "pos/SaleSlip.h"
#include "statements/windows/frmCustomerStatement.h"

using namespace Qt::StringLiterals;

namespace qb {

void PrintPOSDocument(POSConsolidatedDocument& document, const QString& printerName, std::int16_t copies)
{
    // The report is generated from the fields the document holds at this moment, so callers set
    // all fields before the call, and printing comes second because it needs the finished report.
    document.GenerateReport();
    PrintOutOnPrinter(document, printerName, copies);
}

// The lambdas capture nothing, so they stay valid after this returns, and a second run would only
// assign the same functions again.
void DocumentsWindowsInstall()
{
    // ProgramMainWindow is called when the slot is used, not at install, so the parent is the main
    // window of that moment.
    chartWindows().setupDocuments = [] { ShowSetupDocuments(ProgramMainWindow()); };
    chartWindows().setupEmail = [] { ShowSetupEmail(ProgramMainWindow()); };
    frmCustomerStatement::EmailSetupOpener() = &OpenStatementEmailSetup;
    // The shop sale's A4 tax invoice and the A4 credit note of the credit note and payout windows;
    // the statement and bulk document runs make the documents themselves.
    POSConsolidatedInvoicePrinter() = [](const POSConsolidatedInvoiceParameters& p, const QString& printer,
                                         std::int16_t copies) {
        // The document lives only until this lambda returns, so printing must be finished with it
        // by then.
        crPOSConsolidatedInvoice invoice;
        invoice.CustomerDescription = p.CustomerDescription;
        // The parameter array counts from 0 and the layout's fields from 1: CustAddress[0] goes to
        // CustAddress1 and CustAddress[4] to CustAddress5.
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
    POSConsolidatedCreditNotePrinter() = [](const POSConsolidatedCreditNoteParameters& p, const QString& printer) {
        crPOSConsolidatedCreditNote note;
        note.CustomerDescription = p.CustomerDescription;
        note.InvoiceNumber = p.InvoiceNumber;
        note.TrnId = p.TrnId;
        note.Discount = p.Discount;
        note.DiscountPerc = p.DiscountPerc;
        note.ShiftNumber = p.ShiftNumber;
        note.CustCode = p.CustCode;
        note.OrderNum = p.OrderNum;
        note.WONumber = p.WONumber;
        note.Remarks = p.Remarks;
        note.BranchID = p.BranchID;
        // This slot takes no copies argument, unlike the invoice's, so the count is fixed at one.
        PrintPOSDocument(note, printer, 1);
    };

    // The booking chart's documents of the booking under its bar menu, each in the modal preview.
    ChartWindows& chart = chartWindows();
    chart.roomInvoice = [](clsReservation& booking, const QString& title) {
        // The designer is held by reference and not owned here. It must be filled before Show, or
        // the preview would open without this booking's data.
        DRRoomPlain& invoice = RoomPlainDesigner();
        invoice.RoomInvoice(booking, title);
        invoice.Show();
    };
    chart.propertyInvoice = [](clsReservation& booking, const QString& title) {
        DRRoomPlain& invoice = RoomPlainDesigner();
        invoice.PropertyInvoice(booking, title);
        invoice.Show();
    };
    chart.standardInvoice = [](clsReservation& booking) {
        DRInvoice& invoice = InvoiceDesigner();
        invoice.GenerateReport(booking);
        invoice.Show();
    };
    chart.confirmation = [](clsReservation& booking) { ConfirmationDesigner().ShowReport(booking); };
    chart.generalBookingForm = [](clsReservation& booking) {
        DRGeneralBookingForm& form = GeneralBookingFormDesigner();
        form.GenerateReport(booking);
        form.Show();
    };
    // The chart's custom layouts and its letters from templates.
    chart.reportViewer = [](const QString& caption, const QString& path, std::int32_t bookingNumber) {
        ShowReportViewer(caption, path, bookingNumber);
    };
    // A new adapter is made per call and owned by the caller, so the description, booking or error
    // of one letter cannot carry over to the next.
    chart.wordDocument = [] { return std::make_unique<WordDocumentChartAdapter>(); };
    chart.vehicleCustomDocument = [](std::int32_t bookingNumber, const QString& title) {
        DRVehicleCustom& document = VehicleCustomDesigner();
        document.DisplayReservation(bookingNumber, title);
        document.Show();
    };
    // The bulk printing and export of a customer range's documents, from the customer reports.
    chart.reportWindows[u"frmCustomerBulkInvoicing"_s] = [](std::int32_t, const QString&) {
        // The slot's number and text are ignored because the window asks for its own customer
        // range. Callers find it by the exact key string.
        OpenCustomerBulkInvoicing(ProgramMainWindow());
    };
    chart.reportWindows[u"frmCustomerBulkExport"_s] = [](std::int32_t, const QString&) {
        OpenCustomerBulkExport(ProgramMainWindow());
    };
    // Here the caller's print flag is passed on to the viewer, whereas the chart's own viewer slot
    // leaves that argument out.
    invoicePrintWindows().reportViewer = [](const QString& caption, const QString& path, std::int32_t bookingNumber,
                                            bool print) { ShowReportViewer(caption, path, bookingNumber, print); };
}

} // namespace qb
