/*
 * Builds one query from the chosen filter and sort order and prints a row for each contract item
 * it returns. Filter steers three things that must agree: the date condition, the line that states
 * the period and the main heading. Date bounds travel as bound values beside their SQL, while the
 * sort order is picked from fixed column names. A count closes the page when something was listed.
 */
#include "reports/ContractListReport.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <cstdint>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// An unlisted type gives an empty cell and keeps its row; a null never reaches this point, as the
// query's type test drops it.
QString typeText(std::int32_t type)
{
    switch (type) {
    case 0: return u"Fixed Monthly"_s;
    case 1: return u"Month to Month"_s;
    case 2: return u"Split Periodic"_s;
    default: return QString();
    }
}

// The result goes into the SQL as it stands, so it is chosen from fixed names and an unlisted
// number sorts by Id. There is no second key: rows with equal values come in no set order.
QString orderBy(int sort)
{
    switch (sort) {
    case 1: return u"Contracts.CustomerCode"_s;
    case 2: return u"Contracts.DateStart"_s;
    case 3: return u"Contracts.DateEnd"_s;
    case 4: return u"ContractItems.ItemCode"_s;
    case 5: return u"Item.Description"_s;
    case 6: return u"Contracts.ContractType"_s;
    default: return u"Contracts.Id"_s;
    }
}

// Escapes its text, so callers pass it plain; markup given to it would show as text.
QString cell(const QString& text) { return u"<td>"_s + ReportPage::esc(text) + u"</td>"_s; }

} // namespace

// The values must stand in the order of the question marks, which is why filters 1 and 3 give last
// before first. Those two test for overlap: for March, a contract from 15 February to 10 March
// starts by the 31st and ends after the 1st, so it counts. Filter 2 looks at the end date alone
// and the default at the start date alone, and neither tests Cancelled.
ContractListCondition ContractListDateCondition(const ContractListRequest& r)
{
    // The time of day is cut off, so a contract dated midnight on the first day is not missed
    // because the request holds a later hour.
    const Variant first(DateTime::fromDate(r.From.date()));
    const Variant last(DateTime::fromDate(r.To.date()));
    switch (r.Filter) {
    case 1:
        return {u"Contracts.DateStart <= ? AND Contracts.DateEnd >= ? AND Contracts.Cancelled = False"_s, {last, first}};
    case 2: return {u"Contracts.DateEnd >= ? AND Contracts.DateEnd <= ?"_s, {first, last}};
    case 3:
        return {u"Contracts.DateStart <= ? AND Contracts.DateEnd >= ? AND Contracts.Cancelled = True"_s, {last, first}};
    default: return {u"Contracts.DateStart >= ? AND Contracts.DateStart <= ?"_s, {first, last}};
    }
}

QString ContractListTitle(const ContractListRequest& r)
{
    static const char16_t* const prefixes[] = {u"CONTRACTS STARTING BETWEEN ", u"CONTRACTS ACTIVE BETWEEN ",
                                               u"CONTRACTS ENDING BETWEEN ", u"CANCELLED CONTRACTS BETWEEN "};
    // Keeps the index inside the four titles; any other filter takes the first, matching the
    // default condition above.
    const int f = r.Filter >= 0 && r.Filter <= 3 ? r.Filter : 0;
    return QString::fromUtf16(prefixes[f]) + ReportPage::shortDate(r.From) + u" AND "_s + ReportPage::shortDate(r.To);
}

ReportPage ContractListReport(const ContractListRequest& r)
{
    ReportPage page;
    page << u"<html>"_s << u"<head><title>List Of Contracts</title>"_s << u"<style type='text/css'>"_s
         << u"table.main {border: 1px solid darkblue; width: 780; align: left;}"_s
         << u"table tr.header {background: darkblue; color: white; height : 32px; font-weight: bold; font-size: 12px;}"_s
         << u"table tr {text-align: left; font-size: 10px;font-family:Arial;}"_s << u"h4 {text-align: center;}"_s
         << u"div {text-align: center; color: darkblue; font-size: 10px; font-family:Arial; width: 780;}"_s
         << u"</style>"_s << u"</head>"_s << u"<body>"_s << u"<table width = 780>"_s << u"<tr><td>"_s;
    page << (r.Filter == 1   ? u"<h4><b>List Of Active Contracts</b></h4>"_s
             : r.Filter == 3 ? u"<h4><b>List Of Cancelled Contracts</b></h4>"_s
                             : u"<h4><b>List Of Contracts</b></h4>"_s);
    page << u"<div>"_s + ContractListTitle(r) + u"</div>"_s;
    page << u"<div>REPORT PRINTED : "_s + vbFormat(Variant(r.PrintedAt), u"General Date"_s) + u"</div><br>"_s;
    page << u"</td></tr>"_s << u"<tr><td align='center'>"_s << u"<table class='main'>"_s;
    page << u"<tr class='header'>"_s << u"<td>&nbsp;&nbsp;NO&nbsp;&nbsp;</td>"_s
         << u"<td>&nbsp;"_s + ReportPage::esc(r.CustomerWord.toUpper()) + u" </td>"_s << u"<td>&nbsp;START DATE</td>"_s
         << u"<td>&nbsp;END DATE</td>"_s << u"<td>&nbsp;TYPE</td>"_s
         << u"<td>&nbsp;"_s + ReportPage::esc(r.ItemWord.toUpper()) + u"</td>"_s << u"</tr>"_s;

    const ContractListCondition c = ContractListDateCondition(r);
    // The brackets around the type tests let the date condition apply to all of them; without them
    // it would bind to the last alone. The condition itself is joined in without brackets, so an
    // OR added to it would need its own. Type 1 is listed only once completed. The inner join
    // leaves out contracts without items, while the left join keeps an item code that has no Item
    // row.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Contracts.Id, Contracts.CustomerCode, Contracts.DateStart, Contracts.DateEnd, Contracts.ContractType, "
        u"ContractItems.ItemCode, Item.Description FROM (Contracts INNER JOIN ContractItems ON Contracts.Id = "
        u"ContractItems.ContractID) LEFT JOIN Item ON ContractItems.ItemCode = Item.Code WHERE (Contracts.ContractType = "
        u"0 OR Contracts.ContractType = 2 OR (Contracts.ContractType = 1 AND Contracts.Completed = True)) AND "_s +
            c.Sql + u" ORDER BY "_s + orderBy(r.Sort),
        c.Params, db::CursorType::Static, db::LockType::ReadOnly);
    int count = 0;
    for (; !rs->eof(); rs->moveNext(), ++count) {
        // Fields are read by their place in the SELECT, so a column added there must go at the end
        // or these numbers move.
        const QString customer = fields::readPlain(rs->field(1).value());
        page << u"<tr>"_s << cell(fields::readPlain(rs->field(0).value()))
             << cell(customer + u" - "_s + GetCustomerDescription(customer))
             << cell(ReportPage::shortDate(rs->field(2).value().isNull() ? DateTime() : rs->field(2).value().toDate()))
             << cell(ReportPage::shortDate(rs->field(3).value().isNull() ? DateTime() : rs->field(3).value().toDate()))
             << cell(typeText(fields::readInt32(rs->field(4).value())))
             << cell(fields::readPlain(rs->field(5).value()) + u" - "_s + fields::readPlain(rs->field(6).value()))
             << u"</tr>"_s;
    }
    rs->close();
    page << u"</table>"_s << u"<br>"_s;
    if (count > 0)
        page << u"<h5 align = right><u>Contract Count : "_s + QString::number(count) + u"</u></h5>"_s;
    page << u"</td></tr></table>"_s << u"</body>"_s << u"</html>"_s;
    return page;
}

} // namespace qb
