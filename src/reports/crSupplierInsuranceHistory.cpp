/*
 * Builds the insurance history per item: it creates the recordset with the item columns, sets the
 * printed texts and heading, then has HistoryLayoutFrame fill and finish the rows. The two
 * overrides link that frame to this report's data source and header.
 */
#include "reports/crSupplierInsuranceHistory.h"

#include "core/modGeneral/SqlText.h"
#include "platform/report/Layout.h"

using namespace Qt::StringLiterals;

namespace qb {

crSupplierInsuranceHistory::crSupplierInsuranceHistory() : report::CrystalReport(report::Layout::fromFile(u":/layouts/crSupplierInsuranceHistory.json"_s)) {}

void crSupplierInsuranceHistory::GenerateReport()
{
    CreateHistoryRecordset(ItemColumns());
    SetPrintedTexts();
    BuildHistoryRows();
}

void crSupplierInsuranceHistory::BuildHistoryRows()
{
    // Has to equal AllManufacturers() exactly, case included; only then is the manufacturer
    // condition switched off.
    const bool all = Manufacturer == AllManufacturers();
    SetHeaderText(u"txtHeading"_s, ManufacturerHeading(Manufacturer, u"Insurance"_s));
    BuildItemRows(HistoryBookingSql(dateFrom, dateTo, !all, ManufacturerCondition(Manufacturer, true),
                                    u"Bookings.BookingNumber"_s),
                  HistoryValue::Insurance);
    FinishRows();
}

void crSupplierInsuranceHistory::BindRows(const db::RecordsetPtr& rows) { Database().SetDataSource(rows); }

void crSupplierInsuranceHistory::ShowHeaderText(const QString& name, const QString& text) { Sections(1).object(name).SetText(text); }

} // namespace qb
