/*
 * Prints what one customer was invoiced per item over a period. GenerateReport creates the
 * recordset before BuildHistoryRows fills it and FinishRows ends the run; BindRows and
 * ShowHeaderText are the two places where this code touches the layout.
 */
#include "reports/crCustPriceHistory.h"

#include "core/modGeneral/SqlText.h"
#include "platform/report/Layout.h"

using namespace Qt::StringLiterals;

namespace qb {

crCustPriceHistory::crCustPriceHistory() : report::CrystalReport(report::Layout::fromFile(u":/layouts/crCustPriceHistory.json"_s)) {}

void crCustPriceHistory::GenerateReport()
{
    CreateHistoryRecordset(ItemColumns());
    SetPrintedTexts();
    BuildHistoryRows();
}

void crCustPriceHistory::BuildHistoryRows()
{
    SetHeaderText(u"txtHeading"_s, u"Customer "_s + Customer + u" Due per Item Price - Invoiced"_s);
    // Customer is joined into the statement as text, so it has to pass through SqlString to be
    // quoted.
    BuildItemRows(HistoryBookingSql(dateFrom, dateTo, false, u" AND Bookings.ClientCode = "_s + SqlString(Customer),
                                    u"Bookings.BookingNumber"_s),
                  HistoryValue::CustomerRent);
    FinishRows();
}

void crCustPriceHistory::BindRows(const db::RecordsetPtr& rows) { Database().SetDataSource(rows); }

void crCustPriceHistory::ShowHeaderText(const QString& name, const QString& text) { Sections(1).object(name).SetText(text); }

} // namespace qb
