/*
 * Builds the supplier rent history per item, with the same steps as the insurance history but
 * HistoryValue::SupplierRent as the figure. The shared work is in HistoryLayoutFrame, which
 * reaches this layout through BindRows and ShowHeaderText.
 */
#include "reports/crSupplierPriceHistory.h"

#include "core/modGeneral/SqlText.h"
#include "platform/report/Layout.h"

using namespace Qt::StringLiterals;

namespace qb {

crSupplierPriceHistory::crSupplierPriceHistory() : report::CrystalReport(report::Layout::fromFile(u":/layouts/crSupplierPriceHistory.json"_s)) {}

void crSupplierPriceHistory::GenerateReport()
{
    CreateHistoryRecordset(ItemColumns());
    SetPrintedTexts();
    BuildHistoryRows();
}

void crSupplierPriceHistory::BuildHistoryRows()
{
    // An exact comparison; for any other text the query is told to use the manufacturer condition.
    const bool all = Manufacturer == AllManufacturers();
    SetHeaderText(u"txtHeading"_s, ManufacturerHeading(Manufacturer, u"Price"_s));
    BuildItemRows(HistoryBookingSql(dateFrom, dateTo, !all, ManufacturerCondition(Manufacturer, true),
                                    u"Bookings.BookingNumber"_s),
                  HistoryValue::SupplierRent);
    FinishRows();
}

void crSupplierPriceHistory::BindRows(const db::RecordsetPtr& rows) { Database().SetDataSource(rows); }

void crSupplierPriceHistory::ShowHeaderText(const QString& name, const QString& text) { Sections(1).object(name).SetText(text); }

} // namespace qb
