/*
 * Prepares, fills and prints the shared report layouts for the documents of the work-order window.
 * A document starts with BeginDocument, binds an in-memory source or none, sets footer captions
 * and ends in PrintDocument. The layouts are shared instances, so captions and hidden controls
 * stay on them until an unload brings a new one from the design. The two Run functions wrap that
 * whole path and unload the layout when an Error escapes from it.
 */
#include "workorders/WorkOrderDocumentFrame.h"

#include "core/clsParameters.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"
#include "transactions/DataReport1.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Null until DataReport2 is first called. Callers get a reference and never own the report.
std::unique_ptr<report::DataReport> g_dataReport2;

// Hands the globals module a callback that destroys the report, after which the next DataReport2
// call builds a new one.
const globals::ResetRegistrar g_reset([] { g_dataReport2.reset(); });

const clsParameters& parameters()
{
    // Turns missing parameters into an Error, which RunTrappedDocument and RunDocument can catch,
    // instead of a null dereference.
    if (!Parameters())
        throw Error(err::ObjectRequired, u"Object required"_s);
    return *Parameters();
}

struct FieldSpec {
    const char16_t* name;
    db::DataType type;
    // Length in characters for the Char fields; the currency fields pass 0.
    int width;
};

constexpr FieldSpec kQuotationFields[] = {{u"Qty", db::DataType::Char, 8},
                                          {u"ItemDesc", db::DataType::Char, 50},
                                          {u"Price", db::DataType::Currency, 0},
                                          {u"TAX", db::DataType::Currency, 0}};
// AddMoneyDocumentLine repeats these widths as its cut lengths, so change both together. This
// table also needs as many entries as kQuotationFields, because NewDocumentLines picks between the
// two arrays in one conditional expression.
constexpr FieldSpec kMoneyFields[] = {{u"Qty", db::DataType::Char, 10},
                                      {u"Item", db::DataType::Char, 100},
                                      {u"TAX", db::DataType::Char, 15},
                                      {u"Price", db::DataType::Char, 30}};

} // namespace

report::DataReport& DataReport2()
{
    // An unloaded report is replaced, not reused, which drops captions and visibility left by the
    // last document. The replacement destroys the old object, so a reference taken before an
    // unload must not be used after this call.
    if (!g_dataReport2 || g_dataReport2->isUnloaded()) {
        g_dataReport2 = std::make_unique<report::DataReport>(report::Layout::fromFile(u":/layouts/DataReport2.json"_s));
        DataReport_Initialize(*g_dataReport2);
    }
    return *g_dataReport2;
}

report::DataReport& LoadDocumentLayout(DocumentLayout layout)
{
    return layout == DocumentLayout::TillReceipt ? DataReport1() : DataReport2();
}

void FillDocumentCompanyHeader(report::DataReport& report, TaxNumberForm form)
{
    const clsParameters& p = parameters();
    report::Section& header = report.Sections(u"ReportHeader"_s);
    header.Controls(u"lblCompanyName"_s).setCaption(p.CompanyName());
    // The address index starts at 0 and the labels at 1: BranchAddress(0) goes to lblAddress1 and
    // BranchAddress(3) to lblAddress4.
    for (std::int16_t i = 0; i < 4; ++i)
        header.Controls(u"lblAddress"_s + QString::number(i + 1)).setCaption(p.BranchAddress(i));
    header.Controls(u"lblTelNum"_s).setCaption(u"Tel : "_s + p.BranchTel());
    header.Controls(u"lblFaxNum"_s).setCaption(u"Fax : "_s + p.BranchFax());
    const QString number = p.TaxNumber();
    header.Controls(u"lblTaxNum"_s)
        .setCaption(form == TaxNumberForm::A ? u"VAT : "_s + number.trimmed() : u"VAT :"_s + number);
}

report::DataReport& BeginDocument(DocumentLayout layout, const QString& tag, TaxNumberForm form, const QString& title)
{
    report::DataReport& report = LoadDocumentLayout(layout);
    report.title = tag;
    FillDocumentCompanyHeader(report, form);
    report::Section& header = report.Sections(u"ReportHeader"_s);
    header.Controls(u"lblTitle"_s).setCaption(title);
    // The three-levy layout is designed shorter; both print their header at the till's height.
    header.height = 3435;
    // A top of 3370 is 65 less than the header height of 3435, which keeps the line inside the
    // header band.
    if (layout == DocumentLayout::TillReceipt)
        header.Controls(u"Line1"_s).top = 3370;
    return report;
}

QString DocumentTag(const report::DataReport& report) { return report.title; }

db::RecordsetPtr NewDocumentLines(DocumentLines fields)
{
    auto rs = std::make_shared<db::Recordset>();
    for (const FieldSpec& f : fields == DocumentLines::Quotation ? kQuotationFields : kMoneyFields)
        rs->appendField(QString::fromUtf16(f.name), f.type, f.width);
    rs->open();
    return rs;
}

void AddMoneyDocumentLine(db::Recordset& lines, const QString& qty, const QString& item, const QString& tax,
                          const QString& price)
{
    lines.addNew();
    lines.setValue(u"Qty"_s, qty.left(10));
    lines.setValue(u"Item"_s, item.left(100));
    lines.setValue(u"TAX"_s, tax.left(15));
    lines.setValue(u"Price"_s, price.left(30));
    lines.update();
}

void BindDocumentLines(report::DataReport& report, DocumentLines fields)
{
    report::Section& detail = report.Sections(u"Detail"_s);
    detail.Controls(u"txtQty"_s).dataField = u"Qty"_s;
    // The bound name must match a field made by NewDocumentLines for the same field set, and the
    // description is the one field whose name differs between the sets.
    detail.Controls(u"txtItemDesc"_s).dataField = fields == DocumentLines::Quotation ? u"ItemDesc"_s : u"Item"_s;
    detail.Controls(u"txtTAX"_s).dataField = u"TAX"_s;
    detail.Controls(u"txtPrice"_s).dataField = u"Price"_s;
}

void UseNoDocumentLines(report::DataReport& report, DocumentLayout layout)
{
    report.Sections(u"Detail"_s).visible = false;
    if (layout == DocumentLayout::TillReceipt)
        FooterControl(report, u"LineDetails"_s).visible = false;
    SetEmptyDatasource(report);
}

report::ReportObject& FooterControl(report::DataReport& report, const QString& name)
{
    return report.Sections(u"ReportFooter"_s).Controls(name);
}

void SetFooterCaption(report::DataReport& report, const QString& name, const QString& caption)
{
    FooterControl(report, name).setCaption(caption);
}

void HideFooterControl(report::DataReport& report, const QString& name) { FooterControl(report, name).visible = false; }

QString SignatureDashes() { return QString(59, u'-'); }

QString DocumentNote() { return parameters().CustomInvoiceNote().trimmed(); }

void PrintDocument(report::DataReport& report, const WorkOrderDocumentContext& context, const db::RecordsetPtr& lines)
{
    // Null lines leave the report's present source in place, which is the empty one when
    // UseNoDocumentLines ran before.
    if (lines) {
        // Adding rows moves the source's position, so it goes back to the first row before the
        // report reads it; an empty source has no row to move to.
        if (lines->recordCount() > 0)
            lines->moveFirst();
        report.setDataSource(lines);
    }
    PrintReportOnPrinter(report, context.POSPrinter);
    if (lines)
        lines->close();
}

void RunTrappedDocument(DocumentLayout layout, const std::function<void()>& document)
{
    try {
        document();
    } catch (const Error&) {
        // Unloading comes before the message, so the shared layout is already discarded while the
        // user reads it. Exceptions that are not an Error pass through to the caller.
        LoadDocumentLayout(layout).Unload();
        ui::prompts().msgBox(u"Cancelled Transaction"_s, ui::vbExclamation, u"Select Transaction"_s);
    }
}

void RunDocument(DocumentLayout layout, const QString& documentName, const std::function<void()>& document)
{
    try {
        document();
    } catch (const Error& e) {
        LoadDocumentLayout(layout).Unload();
        ui::prompts().msgBox(documentName + u" was not printed: "_s + e.description(), ui::vbExclamation,
                             documentName);
    }
}

} // namespace qb
