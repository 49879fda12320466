/*
 * Walks the point-of-sale and work-order documents that the user's choices select and hands each
 * one on to be printed or exported. The print run decides for each row between the till slip and
 * the A4 layout, and asks after each document whether to stop. The export run uses the slip code
 * for each row and has no stop question. Both gather their counts and failures in one
 * BulkRunResult, which the slip functions update themselves.
 */
#include "documents/PosDocumentRun.h"

#include "core/clsPOSParameter.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "documents/DocumentExport.h"
#include "documents/TransactionSlip.h"
#include "documents/crPOSConsolidatedCreditNote.h"
#include "documents/crPOSConsolidatedInvoice.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    return NzTyped(rs->value(name), u"STRING"_s).toString();
}
std::int32_t whole(const db::RecordsetPtr& rs, const QString& name)
{
    return NzTyped(rs->value(name), u"LONG"_s).toInt32();
}

// Shared by the invoice and the credit note layouts. GenerateReport stays the last call, after the
// fields have been assigned, so a caller that needs other fields set has to do so before calling
// this.
void fill(POSConsolidatedDocument& document, const db::RecordsetPtr& rs)
{
    const std::int32_t id = whole(rs, u"ID"_s);
    document.CustomerDescription.clear();
    document.InvoiceNumber = text(rs, u"InvoiceNum"_s);
    document.TrnId = id;
    document.Discount = POSDocumentDiscount(id);
    document.DiscountPerc = NzTyped(rs->value(u"DiscountPerc"_s), u"CURRENCY"_s).toCurrency();
    document.ShiftNumber = text(rs, u"ShiftNumber"_s);
    document.UserName = GetTransactionCashierName(id);
    document.CustCode = text(rs, u"CustCode"_s);
    document.OrderNum = text(rs, u"OrderNumber"_s);
    document.WONumber = whole(rs, u"TableNum"_s);
    document.Remarks.clear();
    document.BranchID = whole(rs, u"BranchId"_s);
    document.GenerateReport();
}

bool slipPrinter()
{
    return POSParameter() && POSParameter()->POSToSlipPrinter();
}

} // namespace

BulkRunResult RunPosDocuments(const BulkDocumentChoices& choices, PosDocumentSource source, const BulkRunTarget& target)
{
    BulkRunResult result;
    const db::RecordsetPtr rs = OpenCompanyRecordset(PosDocumentsSql(choices, source, BulkOutput::Print),
                                                     db::CursorType::ForwardOnly, db::LockType::Optimistic);
    // Invoices are asked by the report printer, credit notes by the slip printer.
    const QString printerOfQuestion = choices.Invoices ? target.ReportPrinter : target.POSPrinter;
    for (; !rs->eof(); rs->moveNext()) {
        const std::int32_t id = whole(rs, u"ID"_s);
        bool stop = false;
        // The option is read again for each row, not once for the run. On this path Produced is
        // not raised here, because the slip functions count a slip themselves once it has printed.
        if (slipPrinter()) {
            if (choices.Invoices)
                TransactionSlip::PrintInvoiceSlip(id, target.POSPrinter, result);
            else
                TransactionSlip::PrintCreditNoteSlip(id, target.POSPrinter, result);
            // The slip functions return no answer, so the question is put separately here;
            // PrintBulkDocument gives back the stop answer of the A4 layouts itself.
            stop = AskToStop(choices, printerOfQuestion);
        } else if (choices.Invoices) {
            crPOSConsolidatedInvoice invoice;
            // The address lines and tax code must be emptied before fill, which ends by generating
            // the report.
            for (QString* line : {&invoice.CustAddress1, &invoice.CustAddress2, &invoice.CustAddress3,
                                  &invoice.CustAddress4, &invoice.CustAddress5, &invoice.CustTaxCode})
                line->clear();
            fill(invoice, rs);
            stop = PrintBulkDocument(invoice, target.ReportPrinter, choices, printerOfQuestion);
            ++result.Produced;
        } else {
            crPOSConsolidatedCreditNote note;
            fill(note, rs);
            stop = PrintBulkDocument(note, target.ReportPrinter, choices, printerOfQuestion);
            ++result.Produced;
        }
        if (stop) {
            // The document just handled stays counted; only the rows after it are left out, and
            // the recordset is still closed below.
            result.Stopped = true;
            break;
        }
    }
    rs->close();
    return result;
}

BulkRunResult ExportPOSDocuments(const BulkDocumentChoices& choices, const QString& folder)
{
    BulkRunResult result;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(PosDocumentsSql(choices, PosDocumentSource::POSAndWorkOrder, BulkOutput::Export),
                             db::CursorType::ForwardOnly, db::LockType::Optimistic);
    for (; !rs->eof(); rs->moveNext()) {
        const std::int32_t id = whole(rs, u"ID"_s);
        // Neither call returns a status: a document that fails is added to result.Failures and the
        // loop goes on with the next row.
        if (choices.Invoices)
            TransactionSlip::ExportPosInvoice(id, folder, result);
        else
            TransactionSlip::ExportCreditNoteSlip(id, folder, result);
    }
    rs->close();
    return result;
}

} // namespace qb
