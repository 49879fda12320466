/*
 * Works out for each chosen item the days on hire within a period, the income from them and the
 * share of the period they fill. UtilizationItems lists the items to choose from, and
 * UtilizationReportPage reports on those passed in the options. It reads the bookings touching the
 * period once, into a vector, and runs through that vector for each item, cutting each booking to
 * the period and against the booking before it. That last step relies on the query's order by
 * arrival date within an item. The period's ends carry a time of day, while the bookings are
 * reduced to whole days.
 */
#include "reports/UtilizationReport.h"

#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "items/clsItem.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "reports/ReportPage.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

// In an OLE date the whole part counts days and the fraction is the time, so flooring drops the
// time.
double wholeDay(const DateTime& d) { return std::floor(d.toOle()); }

// Takes the day from one value and only the time from the other, whatever date the second one
// carries. A day numbered 45000 with a time of 18:00 gives 45000.75.
DateTime at(const QDate& date, const DateTime& time)
{
    const double t = time.toOle();
    return DateTime::fromOle(wholeDay(DateTime::fromDate(date)) + (t - std::floor(t)));
}

// Two decimals, halves to the even digit.
double round2(double v) { return std::nearbyint(v * 100.0) / 100.0; }

// A booking cut down to plain numbers, so that the recordset can be closed and the rows scanned
// again for each item. The days are whole OLE day numbers, and a null price is stored as zero.
struct Booked {
    // Trimmed and case folded on loading; a code must get the same treatment before it is compared
    // with this key.
    QString itemKey;
    double arrival = 0, departure = 0, price = 0;
};

} // namespace

std::vector<UtilizationRow> UtilizationItems()
{
    // The flags may be null in the table, and null is taken as False, so such items stay in the
    // list.
    QString sql = u"SELECT Code, Description FROM Item WHERE (IsLinkCode IS NULL OR IsLinkCode = False) AND "_s
                  u"Code NOT LIKE 'ZGR%' AND (Disposed IS NULL OR Disposed = False)"_s;
    // Without a current user the branch counts as all branches and no filter is added. A single
    // branch narrows the list only if IsUserBranch accepts it as well.
    const std::int32_t userBranch = CurrentUser() ? CurrentUser()->BranchID() : AllBranchesId;
    if (userBranch != AllBranchesId && IsUserBranch(userBranch, true))
        sql += u" AND Branch = "_s + SqlNumber(userBranch);
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql + u" ORDER BY Code"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::vector<UtilizationRow> out;
    for (; !rs->eof(); rs->moveNext())
        out.push_back({text(rs, u"Code"_s), text(rs, u"Description"_s)});
    rs->close();
    return out;
}

DateTime UtilizationPeriodStart(const UtilizationOptions& o) { return at(o.StartDate, o.DefaultTimeStart); }
DateTime UtilizationPeriodEnd(const UtilizationOptions& o) { return at(o.EndDate, o.DefaultTimeEnd); }

std::optional<QStringList> UtilizationReportPage(const UtilizationOptions& o, const DateTime& printed)
{
    const DateTime periodStart = UtilizationPeriodStart(o);
    const DateTime periodEnd = UtilizationPeriodEnd(o);
    // Length in days with the time of day as a fraction: 1 May 08:00 to 11 May 17:00 is 10.375.
    // The heading prints this figure and the percentage divides by it.
    const double length = periodEnd.toOle() - periodStart.toOle();
    const QString startDate = u"#"_s + DateToText(DateTime::fromDate(o.StartDate), false) + u"#"_s;
    const QString endDate = u"#"_s + DateToText(DateTime::fromDate(o.EndDate), false) + u"#"_s;
    // The first entry of the status table is left out in any case; status N is left out only when
    // non-revenue bookings are not wanted.
    QString status = u"Status <> "_s + SqlString(StatusTable()[0].Code);
    if (!o.IncludeNonRevenue)
        status += u" AND Status <> 'N'"_s;
    // Bookings strictly inside the date limits pass on the date alone, and the time decides only
    // on the boundary dates. A booking that departs on the start date counts only if it leaves
    // after the default start time. The sort order matters too, because the overlap step below
    // compares neighbouring bookings of an item.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ItemCode, ArrivalDate, DepartureDate, PricePerItem FROM Bookings INNER JOIN Item ON "_s
        u"Bookings.ItemCode = Item.Code WHERE (ArrivalDate < "_s +
            endDate + u" OR (ArrivalDate = "_s + endDate + u" AND ArrivalTime < #"_s + TimeText(o.DefaultTimeEnd) +
            u"#)) AND (DepartureDate > "_s + startDate + u" OR (DepartureDate = "_s + startDate + u" AND DepartureTime > #"_s +
            TimeText(o.DefaultTimeStart) + u"#)) AND ItemCode NOT LIKE 'ZGR%' AND "_s + status +
            u" ORDER BY ItemCode, ArrivalDate"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return std::nullopt;
    }
    std::vector<Booked> bookings;
    for (; !rs->eof(); rs->moveNext()) {
        const Variant price = rs->value(u"PricePerItem"_s);
        bookings.push_back({text(rs, u"ItemCode"_s).trimmed().toCaseFolded(), wholeDay(rs->value(u"ArrivalDate"_s).toDate()),
                            wholeDay(rs->value(u"DepartureDate"_s).toDate()), price.isNull() ? 0.0 : price.toDouble()});
    }
    rs->close();

    const clsCaptions* captions = Captions().get();
    ReportPage page;
    page << u"<html><title>Utilization Report</title><body>"_s
         << u"<h2 align='center'><font color='Blue'>Utilization Report</font></h2>"_s
         << u"<h3 align ='center'><font color = 'Blue'>From "_s + ReportPage::shortDate(periodStart) + u" To "_s +
                ReportPage::shortDate(periodEnd) + u" ("_s + Variant(length).toString() + u" Days)</font></h3>"_s
         << ReportPage::printedLine(u"<h4 align='center'><font color = 'Blue'><font size = 1 face='Arial'>"_s, printed)
         << u"<table border='0' align = 'center' width = '70%' cellspacing = 0>"_s << u"<tr>"_s
         << u"<th bgcolor = 'darkblue' colspan = 2><font size = 1 color = 'white'>"_s +
                ReportPage::esc(captions ? captions->ItemCaption().toUpper() : QString()) + u"</font></th>"_s
         << u"<th align = 'right' bgcolor = 'darkblue'><font size = 1 color = 'white'>TOTAL INCOME</font></th>"_s
         << u"<th bgcolor = 'darkblue'><font size = 1 color = 'white'>DURATION</font></th>"_s
         << u"<th bgcolor = 'darkblue'><font size = 1 color = 'white'>UTILIZATION<BR>PERCENTAGE</font></th>"_s
         << u"</tr>"_s << u"<tr></tr><tr></tr><tr></tr>"_s;
    // This cell also closes the table row, as the cell with a real percentage does, so exactly one
    // of the two must follow each item.
    const QString zeroPercent = u"<td align = 'right'><font size = 1 face = 'Arial'>0.00 % "_s
                                u"&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</font></td></tr>"_s;
    for (const UtilizationRow& row : o.Items) {
        clsItem item;
        item.LoadFromId(row.Code);
        // Non-serial items are booked under their link code.
        const QString bookedAs = item.ItemType() == u"Non-Serial"_s ? item.LinkCode() : row.Code;
        // Prepared in the same way as the stored keys, so that letter case and outer blanks do not
        // hide a booking. Items sharing a link code each get all the bookings made under it.
        const QString wanted = bookedAs.trimmed().toCaseFolded();
        double duration = 0, income = 0;
        // Starts empty for each item, so the first booking of an item is not shortened by a
        // booking of another one.
        std::optional<double> lastDeparture;
        for (const Booked& b : bookings) {
            if (wanted.isEmpty() || b.itemKey != wanted)
                continue;
            // Take a period from day 100 to day 110. A booking from 98 to 104 has 6 days, less 2
            // before the start, leaving 4. The next, from 102 to 112, has 10 days, less 2 shared
            // with the first and 2 past the end, leaving 6. The duration is then 10 and the share
            // 100 percent. Arrival and departure on the same day count as 0 days here.
            double days = b.departure - b.arrival;
            if (b.arrival < periodStart.toOle())
                days -= periodStart.toOle() - b.arrival;
            // The part overlapping the item's previous booking counts once.
            if (lastDeparture && b.arrival < *lastDeparture)
                days -= *lastDeparture - b.arrival;
            lastDeparture = b.departure;
            if (b.departure > periodEnd.toOle())
                days -= b.departure - periodEnd.toOle();
            duration += days;
            // The price is multiplied by the days left after cutting, so income outside the period
            // is not counted.
            income += days * b.price;
        }
        // An item without bookings still gets its row, with zero income and duration.
        page << u"<tr>"_s
             << u"<td align = 'left'><font size = 1 face = 'Arial'>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"_s + ReportPage::esc(row.Code) +
                    u"</font></td>"_s
             << u"<td align = 'left'><font size = 1 face = 'Arial'>"_s + ReportPage::esc(row.Description) + u"</font></td>"_s
             << u"<td align = 'right'><font size = 1 face = 'Arial'>"_s + ReportPage::money(round2(income)) + u"</font></td>"_s
             << u"<td align = 'center'><font size = 1 face = 'Arial'>"_s + Variant(round2(duration)).toString() +
                    u"</font></td>"_s;
        // A length of zero, when both ends fall on the same instant, would otherwise be a divisor.
        // The percentage uses the unrounded duration; rounding to two decimals is for display
        // only.
        if (duration > 0 && length > 0) {
            // The share is narrowed to single precision before it is scaled. With 5 days out of 10
            // it is 0.5, shown as 50.
            const double percentage = static_cast<double>(static_cast<float>(duration / length)) * 100.0;
            page << u"<td align = 'right'><font size = 1 face = 'Arial'>"_s + ReportPage::money(percentage) +
                        u" % &nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;</font></td></tr>"_s;
        } else {
            page << zeroPercent;
        }
    }
    page << u"</table></body></html>"_s;
    return page.lines();
}

} // namespace qb
