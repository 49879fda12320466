#pragma once
// The till receipt: the one narrow receipt layout that every point-of-sale document prints on.
// Callers take the shared instance, write its labels by section and control name, bind its
// four detail text boxes, and print it through PrintReportOnPrinter.

#include "platform/report/DataReport.h"

#include <memory>

namespace qb {

// The shared instance, loaded afresh from its layout (and initialised) when it is first used or
// was unloaded since.
report::DataReport& DataReport1();
// The customer and item captions in the company's business-type words.
void DataReport_Initialize(report::DataReport& report);
// The company lines of the header: name, the branch's four address lines and telephone, then
// the fax and tax numbers after the captions the document gives them ("Fax : ", "VAT :").
void FillReceiptCompanyLines(report::DataReport& report, const QString& faxCaption, const QString& taxCaption);
// An open in-memory set of receipt lines: "Qty" (8 characters), "ItemDesc" (100), "Price", "TAX".
std::shared_ptr<db::Recordset> NewReceiptLineSet();
// The detail text boxes bound to the fields of a receipt line set.
void BindReceiptLines(report::DataReport& report);
// A data source with no rows: the detail text boxes bound to the one field "EmptyField".
void SetEmptyDatasource(report::DataReport& report);

// The section and control names callers write, for the layout's test.
QStringList DataReport1SectionNames();
QStringList DataReport1ControlNames();

} // namespace qb
