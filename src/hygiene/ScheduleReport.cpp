/*
 * Builds the report as a list of HTML lines, writes them to a file and opens it. The page is put
 * together top down: titles, the site block when one site is shown, the column headings, then the
 * selected rows. The headings and each row are separate tables that line up because they repeat
 * the same column widths. With an empty row list the page is still written but not opened, and a
 * message goes back instead.
 */
#include "hygiene/ScheduleReport.h"

#include "core/RecordFields.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/Validation.h"
#include "platform/types/Variant.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Font = u"<FONT face='MS Sans Serif' size='2' color='blue'>"_s;

QString longDate(const DateTime& date) { return QLocale().toString(date.date(), u"dd MMMM yyyy"_s); }

// The caption goes in unescaped, so it is for fixed texts; table values from records go through
// cell.
QString heading(const QString& text, const QString& align, int width)
{
    return u"<TH align='%1' width='%2'><FONT face='MS Sans Serif' size='1'><B>%3</B></FONT></TH>"_s.arg(
        align, QString::number(width), text);
}

QString cell(const QString& value, const QString& align, int width)
{
    return u"<TD align='"_s + align + u"' width='"_s + QString::number(width) +
           u"'><FONT face='MS Sans Serif' size='1'>"_s + value.toHtmlEscaped() + u"</FONT></TD>"_s;
}

} // namespace

// A bare Checked attribute ticks an HTML check box; the empty string leaves it clear.
QString CheckedAttribute(bool flag) { return flag ? u"Checked"_s : QString(); }

ScheduleReportResult WriteScheduleReport(const ScheduleReportInput& in)
{
    QStringList out{QStringList{u"<HTML>"_s,
                    u"<HEAD>"_s,
                    u"<TITLE>Hygiene Schedule Report</TITLE>"_s,
                    u"</HEAD>"_s,
                    u"<BODY leftmargin='0' rightmargin='0' topmargin='0' bottommargin='0'>"_s,
                    u"<CENTER><FONT face='MS Sans Serif' size='3' color='blue'><H2>Hygiene Schedule Report</H2></FONT>"_s,
                    u"<CENTER>"_s + Font + u"<H4>Area - "_s + in.areaText.toHtmlEscaped() + u" .... Branch - "_s +
                        in.branchText.toHtmlEscaped() + u"</H4></FONT>"_s,
                    Font + u"Report Date - "_s + Variant(fields::today()).toString() + u"</FONT>"_s,
                    Font + u"Schedule from - "_s + longDate(in.sunday) + u" to "_s + longDate(in.saturday) +
                        u"</FONT>"_s}};
    if (in.singleSite) {
        // The part of the site number before the slash serves as the customer code: C100/2 looks
        // up C100.
        const QString customer = GetCustomerDescription(TextBefore(in.siteNumber, u"/"_s));
        out << u"<BR>"_s
            << Font + u"Site Number - "_s + in.siteNumber.toHtmlEscaped() + u" Customer - "_s +
                   customer.toHtmlEscaped() + u"</FONT>"_s;
    }
    out << u"<BR>"_s << u"<TABLE cellpadding='0' cellspacing='0' border='0' width='650' height=100%>"_s << u"<TR>"_s
        << u"<TD valign='top'>"_s << u"<TABLE cellpadding='2' cellspacing='1' border='0' width='650'>"_s << u"<TR>"_s
        << heading(in.bySite ? u"Site"_s : u"Item"_s, u"left"_s, 70) << heading(u"Description"_s, u"left"_s, 170)
        << heading(u"Next Service"_s, u"left"_s, 70) << heading(u"Co Vol"_s, u"left"_s, 40);
    // Sunday comes first, in the order of ScheduleRow::weekdays, so each mark falls under its day.
    for (const char* day : {"So", "Mo", "Tu", "We", "Th", "Fr", "Sa"})
        out << heading(QString::fromLatin1(day), u"center"_s, 25);
    out << heading(u"Interval"_s, u"left"_s, 50) << u"<HR>"_s << u"</TR>"_s << u"</TABLE>"_s;

    // This looks at the list alone: rows that are present but all unselected still give a page,
    // with headings only, that is opened.
    if (in.rows.empty()) {
        const QString path = WriteTempReport(out);
        return {path, u"No Schedule transactions found for "_s + longDate(in.sunday) + u"."_s};
    }
    for (const ScheduleRow& row : in.rows) {
        if (!row.selected)
            continue;
        out << u"<TABLE cellpadding='2' cellspacing='1' border='0' width='650'>"_s << u"<TR>"_s
            << cell(row.key, u"left"_s, 70) << cell(row.description, u"left"_s, 170)
            << cell(row.nextService, u"left"_s, 70) << cell(row.contract, u"right"_s, 40);
        // The shown weekdays are printed, not the stored flags, so a new schedule previewed by
        // ShowNewSchedule appears here.
        for (bool ticked : row.weekdays)
            out << u"<TD align='center' width='25'><INPUT TYPE='checkbox' "_s + CheckedAttribute(ticked) +
                       u"></TD>"_s;
        out << cell(row.interval, u"left"_s, 50) << u"</TR>"_s << u"</TABLE>"_s;
    }
    out << u"<HR>"_s << u"</TD>"_s << u"</TR>"_s << u"</TABLE>"_s << u"</CENTER>"_s << u"</BODY>"_s << u"</HTML>"_s;
    const QString path = WriteTempReport(out);
    OpenDocument(path);
    return {path, QString()};
}

} // namespace qb
