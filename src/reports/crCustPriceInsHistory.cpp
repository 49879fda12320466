/*
 * Prints what one customer was invoiced per item, insurance included, for a single site or for
 * all. The recordset is created first, then the heading and the booking statement are built from
 * the same site choice, so the title matches the rows selected.
 */
#include "reports/crCustPriceInsHistory.h"

#include "core/modGeneral/SqlText.h"
#include "platform/report/Layout.h"

using namespace Qt::StringLiterals;

namespace qb {

crCustPriceInsHistory::crCustPriceInsHistory() : report::CrystalReport(report::Layout::fromFile(u":/layouts/crCustPriceInsHistory.json"_s)) {}

void crCustPriceInsHistory::GenerateReport()
{
    CreateHistoryRecordset(SiteColumns());
    SetPrintedTexts();
    BuildHistoryRows();
}

void crCustPriceInsHistory::BuildHistoryRows()
{
    const bool allSites = Site == u"All Sites"_s;
    SetHeaderText(u"txtHeading"_s, u"Customer "_s + Customer + (allSites ? u" For All Sites"_s : u" For "_s + Site) +
                                       u" Due per Item Price and Insurance - Invoiced"_s);
    // With all sites the site condition is an empty string and the customer alone narrows the
    // bookings; otherwise the site description must match as well.
    BuildSiteRows(HistoryBookingSql(dateFrom, dateTo, true,
                                    u" AND Bookings.ClientCode = "_s + SqlString(Customer) +
                                        (allSites ? QString() : u" AND Bookings.SiteDescription = "_s + SqlString(Site)),
                                    u"Bookings.ItemCode"_s),
                  HistoryValue::CustomerRentIns);
    FinishRows();
}

void crCustPriceInsHistory::BindRows(const db::RecordsetPtr& rows) { Database().SetDataSource(rows); }

void crCustPriceInsHistory::ShowHeaderText(const QString& name, const QString& text) { Sections(1).object(name).SetText(text); }

} // namespace qb
