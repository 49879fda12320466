/*
 * Turns the selected service history into an HTML page, held as a list of lines until the page is
 * written and opened. ServiceHistoryReportLines lets frame open the document and the table, gets
 * one WHERE text with its parameters from the options, and passes it to summary or detailed, which
 * append rows to the same list. The closing tags go on last, so these steps must stay in this
 * order. The detailed table takes its columns and grouping from a layout chosen by the sort; the
 * summary has fixed columns and runs two further queries for each row.
 */
#include "hygiene/HygieneServiceReport.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "hygiene/HygieneLookups.h"
#include "hygiene/HygieneReportCells.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"

#include <QHash>

#include <array>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using namespace hygienereport;

// The shade the first row of each detailed group gets; the summary uses it for all its rows.
const QString& kGrey = grey();

// Value is a key that the value lambda in detailed turns into cell text. A letter without its own
// case there falls to the default and prints the cost, so a new column needs a new case as well.
struct Column {
    const char* Label;
    int Width;
    char Value;  // i item, c client, s site, a area, d driver, t date, m cost
};

// Columns has room for seven entries, but only the first Count are filled. The rest have a null
// Label, so loops must stop at Count and not at the array's size.
struct SortLayout {
    const char* GroupLabel;  // nullptr: no group headers
    char GroupValue;
    std::array<Column, 7> Columns;
    int Count;
};

// The value a layout groups by is left out of its columns, since the group header already shows
// it. Widths are percentages that add up to 100 in each layout, for example 25 + 5 x 15 for the
// client sort; keep that sum when adding or resizing a column. A sort value without its own case
// gets the driver layout.
SortLayout layoutOf(int sort)
{
    switch (sort) {
    case HygieneReportOptions::SortClient:
        return {"CLIENT: ", 'c', {{{"ITEM", 25, 'i'}, {"SITE", 15, 's'}, {"AREA", 15, 'a'}, {"DRIVER", 15, 'd'},
                                   {"DATE", 15, 't'}, {"COST", 15, 'm'}}}, 6};
    // With no group label the header step is skipped, so all seven columns are needed, GroupValue
    // is not read and the row colours alternate through the whole table.
    case HygieneReportOptions::SortItem:
        return {nullptr, 'i', {{{"ITEM", 25, 'i'}, {"CLIENT", 25, 'c'}, {"SITE", 10, 's'}, {"AREA", 10, 'a'},
                                {"DRIVER", 10, 'd'}, {"DATE", 10, 't'}, {"COST", 10, 'm'}}}, 7};
    case HygieneReportOptions::SortArea:
        return {"AREA: ", 'a', {{{"ITEM", 20, 'i'}, {"CLIENT #", 20, 'c'}, {"SITE", 15, 's'}, {"DRIVER", 15, 'd'},
                                 {"DATE", 15, 't'}, {"COST", 15, 'm'}}}, 6};
    case HygieneReportOptions::SortDate:
        return {"DATE: ", 't', {{{"ITEM", 20, 'i'}, {"CLIENT", 20, 'c'}, {"SITE", 15, 's'}, {"AREA", 15, 'a'},
                                 {"DRIVER", 15, 'd'}, {"COST", 15, 'm'}}}, 6};
    default:
        return {"DRIVER: ", 'd', {{{"ITEM", 30, 'i'}, {"CLIENT", 30, 'c'}, {"SITE", 10, 's'}, {"AREA", 10, 'a'},
                                   {"DATE", 10, 't'}, {"COST", 10, 'm'}}}, 6};
    }
}

QString dayText(const QDate& day) { return DateToText(DateTime::fromDate(day), false); }

// Leaves body, center and table open: whatever is appended next must be table rows, and the caller
// closes the table.
void frame(QStringList& out, const HygieneReportOptions& o)
{
    out << u"<html>"_s << u"<head><title>Hygiene report</title></head>"_s << u"<body>"_s << u"<center>"_s
        << u"<font size='10' color='darkblue'><b>Hygiene Service Report</b></font><br>"_s << u"<br>"_s;
    if (o.DateSelect)
        out << u"<font color='darkblue' font size = '5'><b>Time Period of Report: "_s + dayText(o.DateFrom) +
                   u" to "_s + dayText(o.DateTo) + u"</b></font></br>"_s
            << u"<br>"_s;
    // The clock is read once, so the printed date and time belong to the same moment even around
    // midnight.
    const DateTime now = clock::now();
    out << u"<font color='darkblue'><b>Time and date report was printed: "_s + DateToText(now, false) + u" "_s +
               TimeText(now) + u"</b></font></br>"_s
        << u"<table border='0' align = 'center' width = '90%' cellspacing = 2>"_s << u"<br>"_s << u"<br>"_s
        << u"<br>"_s;
}

// A visit's printed values, looked up once per site.
struct SiteFacts {
    QString Client;
    QString Area;
};

void detailed(QStringList& out, const HygieneReportOptions& o, const HygieneSelection& where)
{
    const SortLayout layout = layoutOf(o.SortIndex);
    out << u"<tr>"_s;
    for (int i = 0; i < layout.Count; ++i)
        out << headerCell(layout.Columns[i].Label, layout.Columns[i].Width);
    out << u"</tr>"_s << u"<tr></tr><tr></tr><tr></tr>"_s;

    // Visits repeat the same sites and items, so both caches keep the description look-ups to one
    // per distinct code instead of one per row.
    QHash<QString, SiteFacts> sites;
    QHash<QString, QString> items;
    QString colour = kGrey;
    QString group;
    // Group headers are printed when the value changes from one row to the next, so the ORDER BY
    // has to keep rows of the same group together. Selecting h.* keeps the columns of a joined
    // site table out of the result.
    const auto rs = OpenCompanyRecordset(u"SELECT h.* "_s + HygieneFromClause(o.NeedsSiteJoin()) + where.Text + u" ORDER BY "_s +
                                             o.SortColumn(),
                                         where.Params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const QString site = fields::readText(rs->value(u"SiteNumber"_s));
        if (!sites.contains(site))
            sites.insert(site, {SiteClientText(site), SiteAreaDescription(site)});
        // The reference holds for the rest of this pass because nothing is inserted into sites
        // until the next row.
        const SiteFacts& facts = sites[site];
        const QString itemCode = fields::readText(rs->value(u"ItemCode"_s));
        if (!items.contains(itemCode))
            items.insert(itemCode, itemCode + u" - "_s + GetItemDescriptionByCode(itemCode));
        const Variant agent = rs->value(u"ServiceAgent"_s);
        const Variant date = rs->value(u"ServiceDate"_s);
        // Serves the group header as well as the cells, so both show a value in the same form. It
        // reads the current row through references and must not be used after moveNext.
        const auto value = [&](char which) -> QString {
            switch (which) {
            case 'i': return items[itemCode];
            case 'c': return facts.Client;
            case 's': return site;
            case 'a': return facts.Area;
            case 'd': return agent.isNull() ? QString() : agent.toString();
            case 't': return date.isNull() ? QString() : DateToText(date.toDate(), false);
            default: {
                const Variant cost = rs->value(u"ServiceAmount"_s);
                return cost.isNull() ? QString() : cost.toString();
            }
            }
        };
        if (layout.GroupLabel) {
            // A visit with no agent or no date starts no group of its own and is listed under
            // whatever header came before. With agents Null, Null, A, A the first two rows have no
            // header, then A is printed once above the last two.
            const bool nullGroup = (layout.GroupValue == 'd' && agent.isNull()) || (layout.GroupValue == 't' && date.isNull());
            const QString g = value(layout.GroupValue);
            if (!nullGroup && g != group) {
                out << u"<tr><td><br></td></tr>"_s << u"<tr>"_s
                    << u"<td align = 'center' bgcolor = 'darkblue' colspan='2'><font size = 2 color = 'white'>"_s +
                           QString::fromLatin1(layout.GroupLabel) + html(g) + u"</font></td>"_s
                    << u"</tr>"_s;
                group = g;
                // Each group starts again from grey, whatever shade the previous one ended on.
                colour = kGrey;
            }
        }
        out << u"<tr>"_s;
        for (int i = 0; i < layout.Count; ++i)
            out << valueCell(colour, value(layout.Columns[i].Value), layout.Columns[i].Value == 'm' ? "right" : "left");
        out << u"</tr>"_s;
        colour = nextColour(colour);
    }
    rs->close();
}

// Prints one row for each distinct pair of site and service date that the selection finds. The
// counts and drivers in that row come from separate queries over the whole day, so they can
// include visits the selection left out.
void summary(QStringList& out, const HygieneReportOptions& o, const HygieneSelection& where)
{
    out << u"<tr>"_s << headerCell("SITE NUMBER", 10) << headerCell("CLIENT", 25) << headerCell("SITE DESCRIPTION", 25) << headerCell("AREA", 10)
        << headerCell("TO SERVICE", 10) << headerCell("DRIVER", 10) << headerCell("DATE", 10) << u"</tr>"_s << u"<tr></tr><tr></tr><tr></tr>"_s;
    // The order is fixed to the site number and the chosen sort plays no part, so the site join is
    // needed only when the area filter is set.
    const auto rs = OpenCompanyRecordset(u"SELECT DISTINCT h.SiteNumber, h.ServiceDate "_s +
                                             HygieneFromClause(o.IsSet(HygieneReportFilter::Area)) +
                                             where.Text + u" ORDER BY h.SiteNumber"_s,
                                         where.Params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const QString site = fields::readText(rs->value(u"SiteNumber"_s));
        const DateTime day = rs->value(u"ServiceDate"_s).toDate();
        // Every visit of the site that day counts, whatever the report's conditions.
        const QList<Variant> key{Variant(site), Variant(DateTime::fromDate(day.date())),
                                 Variant(DateTime::fromDate(day.date().addDays(1)))};
        // The day is a half-open range, so a ServiceDate with a time of day still matches: for the
        // 14th, from midnight on the 14th up to but not including midnight on the 15th. The three
        // marks are filled from key in this order.
        const QString sameDay = u" FROM HygieneServiceHistory WHERE SiteNumber = ? AND ServiceDate >= ? AND ServiceDate < ?"_s;
        // The number of items is taken from recordCount(), which needs a cursor that knows its
        // size; a forward-only one in the ADO manner does not.
        const auto items = OpenCompanyRecordset(u"SELECT DISTINCT ItemCode"_s + sameDay, key, db::CursorType::Static,
                                                db::LockType::ReadOnly);
        const int itemCount = items->recordCount();
        items->close();
        QStringList agents;
        const auto drivers = OpenCompanyRecordset(u"SELECT DISTINCT ServiceAgent"_s + sameDay, key,
                                                  db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // Visits without an agent are passed over, so they leave no stray comma in the list; if
        // none has an agent the cell is empty.
        for (; !drivers->eof(); drivers->moveNext()) {
            const Variant a = drivers->value(u"ServiceAgent"_s);
            if (!a.isNull())
                agents << a.toString();
        }
        drivers->close();
        out << u"<tr>"_s << valueCell(kGrey, site) << valueCell(kGrey, SiteClientText(site)) << valueCell(kGrey, GetDeliveryAddressSite(site))
            << valueCell(kGrey, SiteAreaDescription(site)) << valueCell(kGrey, QString::number(itemCount))
            << valueCell(kGrey, agents.join(u", "_s)) << valueCell(kGrey, Variant(DateTime::fromDate(day.date())).toString())
            << u"</tr>"_s;
    }
    rs->close();
}

} // namespace

// An empty selection still gives a complete page, with the column headings and no rows below them.
QStringList ServiceHistoryReportLines(const HygieneReportOptions& options)
{
    QStringList out;
    frame(out, options);
    const HygieneSelection where = options.BuildSelectionConditions(ServiceHistoryReportCondition());
    if (options.Summary)
        summary(out, options, where);
    else
        detailed(out, options, where);
    out << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return out;
}

QString WriteServiceHistoryReport(const HygieneReportOptions& options)
{
    // The lines are all built before the page is written, so a query that throws leaves the
    // existing page untouched.
    const QString path = WriteTempReport(ServiceHistoryReportLines(options));
    OpenDocument(path);
    return path;
}

} // namespace qb
