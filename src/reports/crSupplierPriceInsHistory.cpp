/*
 * Builds the supplier history of price and insurance together, by site: it creates the recordset
 * with the site columns, prints the manufacturer and site chosen, and has HistoryLayoutFrame build
 * and finish the rows.
 */
#include "reports/crSupplierPriceInsHistory.h"

#include "core/modGeneral/SqlText.h"
#include "platform/report/Layout.h"

using namespace Qt::StringLiterals;

namespace qb {

crSupplierPriceInsHistory::crSupplierPriceInsHistory() : report::CrystalReport(report::Layout::fromFile(u":/layouts/crSupplierPriceInsHistory.json"_s)) {}

void crSupplierPriceInsHistory::GenerateReport()
{
    CreateHistoryRecordset(SiteColumns());
    SetPrintedTexts();
    BuildHistoryRows();
}

void crSupplierPriceInsHistory::BuildHistoryRows()
{
    // The same words that PriceHistoryWindow puts first in its site list, so the two have to stay
    // alike.
    const bool allSites = Site == u"All Sites"_s;
    SetHeaderText(u"txtHeading"_s, u"Supplier Due per Item Price and Insurance - Invoiced"_s);
    SetHeaderText(u"txtManufacturer"_s, Manufacturer == AllManufacturers() ? AllManufacturers()
                                         : Manufacturer == UnassignedManufacturers() ? u"Unassigned Manufacturers"_s
                                                                                     : u"Manufacturer: "_s + Manufacturer);
    SetHeaderText(u"txtSiteDesc"_s, allSites ? u"All Sites"_s : u"Site: "_s + Site);
    // The condition flag is always true here, as the site may narrow the rows even when all
    // manufacturers are wanted. The site clause brings its own AND because it is joined on behind
    // the manufacturer condition.
    BuildSiteRows(HistoryBookingSql(dateFrom, dateTo, true,
                                    ManufacturerCondition(Manufacturer, false) +
                                        (allSites ? QString() : u" AND Bookings.SiteDescription = "_s + SqlString(Site)),
                                    u"Bookings.ItemCode"_s),
                  HistoryValue::SupplierRentIns);
    FinishRows();
}

void crSupplierPriceInsHistory::BindRows(const db::RecordsetPtr& rows) { Database().SetDataSource(rows); }

void crSupplierPriceInsHistory::ShowHeaderText(const QString& name, const QString& text) { Sections(1).object(name).SetText(text); }

} // namespace qb
