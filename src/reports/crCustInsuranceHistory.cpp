/*
 * Prints one customer's insurance history by running the inherited history steps in a fixed order:
 * create the rows, set the printed texts, then fill and finish the rows.
 */
#include "reports/crCustInsuranceHistory.h"

#include "core/modGeneral/SqlText.h"
#include "platform/report/Layout.h"

using namespace Qt::StringLiterals;

namespace qb {

crCustInsuranceHistory::crCustInsuranceHistory() : report::CrystalReport(report::Layout::fromFile(u":/layouts/crCustInsuranceHistory.json"_s)) {}

void crCustInsuranceHistory::GenerateReport()
{
    CreateHistoryRecordset(ItemColumns());
    SetPrintedTexts();
    BuildHistoryRows();
}

void crCustInsuranceHistory::BuildHistoryRows()
{
    SetHeaderText(u"txtHeading"_s, u"Customer "_s + Customer + u" Due per Item Insurance - Invoiced"_s);
    // The customer condition is passed as extra SQL text for the period's query, with SqlString
    // writing the code as a literal.
    BuildItemRows(HistoryBookingSql(dateFrom, dateTo, false, u" AND Bookings.ClientCode = "_s + SqlString(Customer),
                                    u"Bookings.BookingNumber"_s),
                  HistoryValue::Insurance);
    FinishRows();
}

void crCustInsuranceHistory::BindRows(const db::RecordsetPtr& rows) { Database().SetDataSource(rows); }

void crCustInsuranceHistory::ShowHeaderText(const QString& name, const QString& text) { Sections(1).object(name).SetText(text); }

} // namespace qb
