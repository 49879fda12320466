/*
 * Builds an HTML page that lists a branch's undisposed items flagged for maintenance, with their
 * readings. The page grows in printing order: title and print time, header row, one table row per
 * record, closing tags. A single query with the branch as its bound parameter feeds the rows, and
 * the cells take their fields by position, so the SELECT list, the headings and the cells have to
 * keep the same order.
 */
#include "reports/MaintenanceDueReport.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "platform/db/Recordset.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The text goes into the markup unescaped, so pass it literals or text already escaped.
QString heading(const QString& width, const QString& text)
{
    return u"<td align = 'center' width = '"_s + width + u"'><b><font size = 2 color = 'White'>"_s + text +
           u"</font></b></td>"_s;
}

// Trims the plain text before escaping it, so stray blanks in the data do not widen the cell.
QString value(const QString& align, const QString& width, const Variant& v)
{
    return u"<td align = '"_s + align + u"' width = '"_s + width + u"'><font size = 2>"_s +
           ReportPage::esc(fields::readPlain(v).trimmed()) + u"</font></td>"_s;
}

} // namespace

ReportPage MaintenanceDueReport(const MaintenanceDueRequest& r)
{
    ReportPage page;
    page << u"<html><title>Maintenance Due</title><body>"_s << u"<h1 align='center'>Maintenance Due</h1>"_s << u"<br>"_s
         << u"<h1 align='center'>Branch "_s + ReportPage::esc(GetBranchName(r.BranchId)) + u"</h1>"_s << u"<br>"_s;
    page << u"<h4 align = 'center'><font color = 'DarkBlue'><font size = 1 face ='Arial'>PRINTED DATE: "_s +
                vbFormat(Variant(r.PrintedAt), u"dd MMMM yyyy"_s) + u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s +
                vbFormat(Variant(r.PrintedAt), u"hh:mm:ss AM/PM"_s) + u"</font></h4>"_s;
    page << u"<table align = 'center' width = '90%'  border = 0 >"_s << u"<tr height = 30 bgcolor = 'darkblue'>"_s
         << heading(u"10%"_s, u"CODE"_s) << heading(u"30%"_s, u"DESCRIPTION"_s)
         << heading(u"10%"_s, r.DatabaseManages == 4 ? u"COLOR"_s : u"PLANT"_s) << heading(u"10%"_s, u"UNIT"_s)
         << heading(u"10%"_s, u"CURRENT"_s) << heading(u"10%"_s, u"INTERVAL"_s) << heading(u"10%"_s, u"DUE"_s)
         << u"</tr>"_s;

    // The LEFT JOIN keeps an item that has no ItemDetailsVehicle row; its unit and its three
    // readings then come back null.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Item.Code, Item.Description, Item.PlantNumber, ItemDetailsVehicle.Unit, ItemDetailsVehicle.CurrentKM, "
        u"ItemDetailsVehicle.RecurringMaintenanceValue, ItemDetailsVehicle.NextServiceKM FROM Item LEFT JOIN "
        u"ItemDetailsVehicle ON Item.Code = ItemDetailsVehicle.Code WHERE Item.Branch = ? AND Item.Code NOT LIKE "
        u"'ZGR%' AND Item.Disposed = False AND Item.MaintenanceDue = True ORDER BY Item.Code"_s,
        {Variant(r.BranchId)}, db::CursorType::Static, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        page << u"<tr>"_s << value(u"left"_s, u"10%"_s, rs->field(0).value())
             << value(u"left"_s, u"30%"_s, rs->field(1).value()) << value(u"left"_s, u"10%"_s, rs->field(2).value())
             << value(u"left"_s, u"10%"_s, rs->field(3).value());
        // Fields 4 to 6 are CurrentKM, RecurringMaintenanceValue and NextServiceKM, set to the
        // right under CURRENT, INTERVAL and DUE.
        for (int i = 4; i <= 6; ++i)
            page << value(u"right"_s, u"10%"_s, rs->field(i).value());
        page << u"</tr>"_s;
    }
    rs->close();
    page << u"</table></body></html>"_s;
    return page;
}

} // namespace qb
