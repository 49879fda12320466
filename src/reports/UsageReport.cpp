/*
 * Produces the usage list, an HTML table of the bookings that arrive in a period, with a date
 * heading above each run of equal arrival dates. UsageSortEntries and UsageSortColumn run in
 * parallel: the position of a choice in the first picks the column in the second, so the two must
 * change together. UsageReportPage puts the tariffs and that column into one query, gives nothing
 * if the query is empty, and narrows the rows once more while writing them.
 */
#include "reports/UsageReport.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "reports/ReportPage.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Gives an empty word when there is no captions object, so the lists and headings can still be
// built.
QString word(const QString& (clsCaptions::*get)() const)
{
    const clsCaptions* c = Captions().get();
    return c ? (c->*get)() : QString();
}

QString longDate(const Variant& v) { return vbFormat(v, u"dd MMMM yyyy"_s); }

} // namespace

QStringList UsageSortEntries()
{
    return {word(&clsCaptions::ReservationCaption) + u" Number"_s, word(&clsCaptions::CustomerCaption) + u" Code"_s,
            word(&clsCaptions::ItemCaption) + u" Code"_s,          word(&clsCaptions::ActionStart) + u" Date"_s,
            word(&clsCaptions::ActionEnd) + u" Date"_s,            u"Status"_s};
}

QString UsageSortColumn(int entry)
{
    // An entry out of range, such as -1, falls back to the booking number. The text for ORDER BY
    // comes only from this table, so nothing the user typed can reach it.
    static const char* const columns[] = {"BookingNumber", "ClientCode", "ItemCode", "ArrivalDate", "DepartureDate", "Status"};
    return QLatin1String(columns[entry >= 0 && entry < 6 ? entry : 0]);
}

std::optional<QStringList> UsageReportPage(const DateTime& start, const DateTime& end, const QStringList& tariffs,
                                           int sortEntry, const DateTime& printed)
{
    QString filter;
    // An empty list adds no filter at all, since IN with empty brackets would not be valid SQL.
    // Otherwise each tariff is quoted by SqlString before the list is joined with commas.
    if (!tariffs.isEmpty()) {
        QStringList quoted;
        for (const QString& t : tariffs)
            quoted << SqlString(t);
        filter = u" AND Item.Category IN ("_s + quoted.join(u", "_s) + u")"_s;
    }
    // Joined on the code with "=": a pattern match would let "%" or "_" in a code take in other items.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT BookingNumber, ItemCode, ClientCode, ClientDescription, ArrivalDate, DepartureDate, Status, "_s
        u"Item.Description FROM Bookings INNER JOIN Item ON Bookings.ItemCode = Item.Code WHERE DepartureDate >= #"_s +
            DateToText(start, false) + u"# AND ArrivalDate <= #"_s + DateToText(end, false) +
            u"# AND ItemCode NOT LIKE 'ZGR%' AND Status <> "_s + SqlString(StatusTable()[0].Code) + filter + u" ORDER BY "_s +
            UsageSortColumn(sortEntry),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // This test sees the query's wider overlap with the period, not the arrival test in the loop.
    // A period holding only bookings that arrived earlier therefore gives a page with headings and
    // no lines.
    if (rs->eof()) {
        rs->close();
        return std::nullopt;
    }
    const auto upper = [](const QString& (clsCaptions::*get)() const) { return ReportPage::esc(word(get).toUpper()); };
    ReportPage page;
    page << u"<html><title>Usage List Report</title><body>"_s << u"<h2 align='center'>Usage List Report</h2>"_s
         << u"<h3 align ='center'><font color = 'Blue'>From "_s + ReportPage::shortDate(start) + u" To "_s +
                ReportPage::shortDate(end) + u"</font></h3>"_s
         << ReportPage::printedLine(u"<h4 align='center'><font color = 'Blue'><font size = 1 face='Arial'>"_s, printed)
         << u"<table align = 'center' width = '90%'>"_s << u"<tr>"_s << u"<th></th>"_s;
    // The headings carry line breaks as markup, so only the caption words are escaped. The
    // reservation word is cut to its first three letters to keep that column narrow.
    for (const QString& h : {upper(&clsCaptions::ActionEnd) + u" DATE"_s, u"DURATION"_s,
                             upper(&clsCaptions::ReservationCaption).left(3) + u"<br>NUMBER"_s,
                             upper(&clsCaptions::CustomerCaption) + u"<br>DESCRIPTION"_s, upper(&clsCaptions::ItemCaption) + u" CODE"_s,
                             upper(&clsCaptions::ItemCaption) + u"<br>DESCRIPTION"_s, u"STATUS"_s})
        page << u"<th bgColor ='darkblue'><font size = 1 color = 'white'>"_s + h + u"</font></th>"_s;
    page << u"</tr>"_s;
    const auto centre = [](const QString& v) { return u"<td align = 'center'><font size = 2>"_s + v + u"</font></td>"_s; };
    const auto left = [](const QString& v) { return u"<td align = 'left'><font size = 2>"_s + v + u"</font></td>"_s; };
    // Empty until the first line is written, so that line always gets a date heading.
    std::optional<QDate> previous;
    for (; !rs->eof(); rs->moveNext()) {
        const DateTime arrival = rs->value(u"ArrivalDate"_s).toDate();
        const DateTime departure = rs->value(u"DepartureDate"_s).toDate();
        // The query also returns bookings that began before the period. For 10 to 20 May, one from
        // 8 to 12 May overlaps but is skipped here, while one arriving on 10 May is listed.
        if (arrival.date() < start.date() || arrival.date() > end.date())
            continue;
        // A heading is written whenever the date differs from that of the line before. Sorted by
        // arrival date, each date is headed once; under another sort order the same date may come
        // up several times.
        if (!previous || *previous != arrival.date()) {
            page << u"<tr></tr><tr></tr><tr></tr>"_s << u"<tr>"_s
                 << u"<td align ='left'><u><font size = 4>"_s + longDate(Variant(arrival)) + u"</font></u></td>"_s << u"</tr>"_s;
            previous = arrival.date();
        }
        // Both the first and the last day count, and flooring removes the time of day. From 3 May
        // 14:00 to 5 May 09:00 gives 2 + 1 = 3 days, and a booking within one day gives 1.
        const auto days = static_cast<std::int64_t>(std::floor(departure.toOle()) - std::floor(arrival.toOle())) + 1;
        // The first cell is blank because that column belongs to the date headings. A null status
        // is passed to StatusText as an empty string.
        page << u"<tr>"_s << u"<td>&nbsp;</td>"_s << centre(longDate(Variant(departure))) << centre(QString::number(days))
             << centre(ReportPage::esc(rs->value(u"BookingNumber"_s)))
             << left(ReportPage::esc(rs->value(u"ClientCode"_s)) + u"  -  "_s + ReportPage::esc(rs->value(u"ClientDescription"_s)))
             << left(ReportPage::esc(rs->value(u"ItemCode"_s))) << left(ReportPage::esc(rs->value(u"Description"_s)))
             << left(ReportPage::esc(StatusText(rs->value(u"Status"_s).isNull() ? QString() : rs->value(u"Status"_s).toString())))
             << u"</tr>"_s;
    }
    rs->close();
    page << u"</table></body></html>"_s;
    return page.lines();
}

} // namespace qb
