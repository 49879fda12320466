#pragma once
// The frame every till document of the work-order window is printed in: the shared layout loaded
// afresh, its tag, the company header and the title, the lines as an in-memory source bound to
// the four detail boxes (or none), and printing on the window's till printer. The documents
// themselves (WorkOrderSlips) fill the footer.

#include "platform/db/Recordset.h"
#include "platform/report/DataReport.h"

#include <QString>

#include <functional>

namespace qb {

class clsWorkOrder;

// What the work-order window hands its documents.
struct WorkOrderDocumentContext {
    // The window's current work order; none reads as a work order with empty fields.
    const clsWorkOrder* WorkOrder = nullptr;
    // The texts of cboPOSPrinter, txtOrderNum and txtCustomerDesc.
    QString POSPrinter;
    QString OrderNum;
    QString CustomerDesc;
};

// The till receipt (DataReport1) or the three-levy layout (DataReport2).
enum class DocumentLayout { TillReceipt, ThreeLevy };

// "VAT : " and the trimmed number (A), or "VAT :" and the number as stored (B).
enum class TaxNumberForm { A, B };

// The lines' field set: the quotation's (Qty 8, ItemDesc 50, Price and TAX currency) or the money
// documents' (Qty 10, Item 100, TAX 15, Price 30, all fixed-length text).
enum class DocumentLines { Quotation, MoneyDocument };

// The shared three-levy layout, loaded afresh (and initialised) when first used or unloaded since.
report::DataReport& DataReport2();
// The shared instance of the layout, loaded afresh when it is not loaded.
report::DataReport& LoadDocumentLayout(DocumentLayout layout);

// Steps 1 to 4: loads the layout, tags it with the kind word and the number ("Receipt : " and
// the number as one text), fills the company header in the tax-number form, sets the title and
// the header's height, and on the till receipt places its header line under the header.
report::DataReport& BeginDocument(DocumentLayout layout, const QString& tag, TaxNumberForm form, const QString& title);
// The company header alone (in section "ReportHeader").
void FillDocumentCompanyHeader(report::DataReport& report, TaxNumberForm form);
// The layout's tag as set by BeginDocument: identification only.
QString DocumentTag(const report::DataReport& report);

// Step 5: an open, empty in-memory source with the field set's four fields.
db::RecordsetPtr NewDocumentLines(DocumentLines fields);
// Adds one row to a money-document source; each text is cut to its field's width.
void AddMoneyDocumentLine(db::Recordset& lines, const QString& qty, const QString& item, const QString& tax,
                          const QString& price);
// Step 6: binds txtQty, txtItemDesc, txtTAX and txtPrice of "Detail" to the field set.
void BindDocumentLines(report::DataReport& report, DocumentLines fields);
// Step 6 for a document without lines: no detail band, no detail line on the till receipt, and an
// empty source so that only the header and footer print. Call it after all other binding.
void UseNoDocumentLines(report::DataReport& report, DocumentLayout layout);

// Step 7 helpers. A footer control of the layout (3265 when it lacks the name).
report::ReportObject& FooterControl(report::DataReport& report, const QString& name);
void SetFooterCaption(report::DataReport& report, const QString& name, const QString& caption);
void HideFooterControl(report::DataReport& report, const QString& name);
// The signature row: 59 dashes.
QString SignatureDashes();
// The company's custom invoice note, trimmed.
QString DocumentNote();

// Steps 8 and 9: attaches the lines (when there are), prints on the window's till printer, then
// closes the lines.
void PrintDocument(report::DataReport& report, const WorkOrderDocumentContext& context, const db::RecordsetPtr& lines);

// Runs a document that traps its errors: any failure unloads the layout, so the next document
// starts from its design, and shows "Cancelled Transaction".
void RunTrappedDocument(DocumentLayout layout, const std::function<void()>& document);
// Runs a document that does not trap its errors: a failure unloads the layout and tells the user
// which document was not printed and why. The window stays usable.
void RunDocument(DocumentLayout layout, const QString& documentName, const std::function<void()>& document);

} // namespace qb
