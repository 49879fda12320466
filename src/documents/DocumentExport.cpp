/*
 * Two independent helpers: one sets a report's export options and runs the export, the other adds
 * up line discounts straight from the database.
 */
#include "documents/DocumentExport.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/report/CrystalReport.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {
Currency money(const db::RecordsetPtr& rs, const QString& name)
{
    return NzTyped(rs->value(name), u"CURRENCY"_s).toCurrency();
}
} // namespace

void ExportDesignerToPdf(report::CrystalReport& report, const QString& path)
{
    report.DisplayProgressDialog = false;
    // Taken by reference, so the settings reach the report itself and stay on it after the export.
    report::ExportOptionsData& options = report.ExportOptions();
    options.PDFExportAllPages = true;
    options.DiskFileName = path;
    options.DestinationType = 1;
    options.FormatType = 31;
    report.Export(false);
}

Currency POSDocumentDiscount(std::int32_t transactionId)
{
    Currency total;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Discount, TaxPerc FROM TransactionLines WHERE TransID = "_s +
                                 QString::number(transactionId),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const Currency discount = money(rs, u"Discount"_s);
        const Currency tax = money(rs, u"TaxPerc"_s);
        // Tax is added to the discount and each line rounded before summing: a discount of 0.99 at
        // 15 percent is 1.1385 and counts as 1.14. Rounding only the total could differ by cents.
        total += (discount * (Currency::fromInt(100) + tax) / Currency::fromInt(100)).roundedAwayFromZero(2);
    }
    rs->close();
    return total;
}

} // namespace qb
