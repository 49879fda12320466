/*
 * Builds two HTML route sheets from a list of sites: a schedule with one line per site, and a
 * batch schedule that adds under each site the visits stored for it in that batch. Both sort the
 * caller's list in place, collect the markup as a list of strings and hand it to show, which
 * writes it to a temporary report, opens it and returns its path. The order of calls matters,
 * since head leaves an outer table cell and a heading row open, the sheet fills and closes that
 * row, and finish closes the outer cell. An empty site list gives an empty path and no report.
 */
#include "hygiene/ServiceRouteSheets.h"

#include "bookings/clsReservation.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "hygiene/HygieneLookups.h"
#include "items/clsItem.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Every value taken from data must pass through here or through cell; an angle bracket in a site
// name would otherwise be read as a tag.
QString html(const QString& text) { return text.toHtmlEscaped(); }
QString today() { return Variant(DateTime::fromDate(clock::today())).toString(); }

// Closes the FONT and TD that the opening left open. The opening goes in as markup, unescaped, so
// it must come from the td or white helpers and never from data.
QString cell(const QString& opening, const QString& value) { return opening + html(value) + u"</FONT></TD>"_s; }

// Ends inside an open heading row, so the caller must add its th cells next and then close that
// row and its table. The dateLine is inserted unescaped; callers build it from the date and the
// batch number only.
void head(QStringList& out, const RouteSheetHeading& h, const QString& dateLine, int width, const char* headingBorder)
{
    const QString w = QString::number(width);
    out << u"<HTML>"_s << u"<HEAD>"_s << u"<TITLE>Hygiene Service Schedule</TITLE>"_s << u"</HEAD>"_s
        << u"<BODY leftmargin='0' rightmargin='0' topmargin='0' bottommargin='0'>"_s
        << u"<CENTER><FONT face='MS Sans Serif' size='3' color='blue'><H2>Hygiene Service Schedule</H2></FONT>"_s
        << u"<CENTER><FONT face='MS Sans Serif' size='2' color='blue'><H4>Area - "_s + html(h.AreaText) +
               u" .... "_s + html(h.BranchText) + u"</H4></FONT>"_s
        << u"<FONT face='MS Sans Serif' size='2' color='blue'>Service Date - "_s + dateLine + u"</FONT>"_s
        << u"<FONT face='MS Sans Serif' size='2' color='blue'>Service Agent - "_s + html(h.AgentText) + u"</FONT>"_s
        << u"<BR>"_s << u"<TABLE cellpadding='0' cellspacing='0' border='0' width='"_s + w + u"' height=100%>"_s
        << u"<TR>"_s << u"<TD valign='top'>"_s
        << u"<TABLE cellpadding='2' cellspacing='1' border='"_s + QString::fromLatin1(headingBorder) + u"' width='"_s +
               w + u"'>"_s
        << u"<TR>"_s;
}

QString th(int width, const char* text)
{
    // The text is not escaped, so it is meant for fixed headings. Both markers are filled in one
    // call, which keeps a percent sign in the text from being taken for a marker.
    return u"<TH align='left' width='%1'><FONT face='MS Sans Serif' size='1'><B>%2</B></FONT></TH>"_s.arg(
        QString::number(width), QString::fromLatin1(text));
}

void finish(QStringList& out)
{
    // Closes the outer cell, row and table that head opened, so each inner table must be closed
    // before this is called.
    out << u"<HR>"_s << u"</TD>"_s << u"</TR>"_s << u"</TABLE>"_s << u"</CENTER>"_s << u"</BODY>"_s << u"</HTML>"_s;
}

QString show(const QStringList& lines)
{
    const QString path = WriteTempReport(lines);
    OpenDocument(path);
    return path;
}

} // namespace

void SortSitesBySequence(std::vector<PrintSiteRecord>& sites)
{
    // Stable, so sites with the same sequence keep the order they came in: A with 2, B with 1 and
    // C with 1 come out as B, C, A. A site left at the default 0 goes before those with positive
    // numbers.
    std::stable_sort(sites.begin(), sites.end(),
                     [](const PrintSiteRecord& a, const PrintSiteRecord& b) { return a.Sequence < b.Sequence; });
}

QString WriteServiceScheduleReport(std::vector<PrintSiteRecord>& sites, const RouteSheetHeading& heading)
{
    if (sites.empty())
        return QString();
    // Works on the caller's own list, which stays in this order after the call.
    SortSitesBySequence(sites);
    QStringList out;
    head(out, heading, today(), 1100, "0");
    // The heading widths add up to the 1100 given to head. The site rows are separate tables, so
    // their columns line up with these headings only while both use the same widths.
    out << th(150, "Site") << th(300, "Site Address") << th(200, "Customer Name") << th(100, "Site Phone No")
        << th(50, "To Service") << th(50, "SEQ") << th(200, "GPS Coordinates") << th(50, "Batch") << u"<HR>"_s
        << u"</TR>"_s << u"</TABLE>"_s;
    const auto td = [](int width) {
        return u"<TD align='left' width='%1'><FONT face='MS Sans Serif' size='1'>"_s.arg(width);
    };
    for (const PrintSiteRecord& r : sites) {
        out << u"<TABLE cellpadding='2' cellspacing='1' border='0' width='1100'>"_s << u"<TR>"_s
            << cell(td(150), r.SiteNumber) << cell(td(300), r.SiteAddress) << cell(td(200), r.CustomerName)
            << cell(td(100), r.SitePhone) << cell(td(50), QString::number(r.ServiceCount))
            << cell(td(50), QString::number(r.Sequence)) << cell(td(200), r.GPS) << cell(td(50), r.BatchNumber)
            << u"</TR>"_s << u"</TABLE>"_s;
    }
    finish(out);
    return show(out);
}

QString WriteBatchServiceSchedule(std::int32_t batchNumber, std::vector<PrintSiteRecord>& sites,
                                  const RouteSheetHeading& heading)
{
    if (sites.empty())
        return QString();
    SortSitesBySequence(sites);
    QStringList out;
    // The batch number in the heading is the argument, which also selects the visits below; the
    // BatchNumber held in each site record is not read.
    head(out, heading, today() + u" Batch - "_s + QString::number(batchNumber), 800, "1");
    out << th(100, "Item Code") << th(300, "Item Description") << th(100, "Contract #") << th(100, "Volume #")
        << th(100, "Amount") << th(100, "Plant #") << u"<HR>"_s << u"</TR>"_s << u"</TABLE>"_s;
    const auto white = [](int width) {
        return u"<TD align='left' width='%1'><FONT face='MS Sans Serif' size='2' color = 'White'>"_s.arg(width);
    };
    const auto td = [](int width, const char* align = "left") {
        // Each arg call fills the lowest marker left, so the alignment takes the first and the
        // width the second.
        return u"<TD align='%1' width='%2'><FONT face='MS Sans Serif' size='1'>"_s.arg(QString::fromLatin1(align))
            .arg(width);
    };
    const QString amount = vbFormat(Variant(0.0), u"0.00"_s);
    for (const PrintSiteRecord& r : sites) {
        // A dark bar with white text introduces each site, even when the query below finds no
        // visits for it.
        out << u"<TABLE cellpadding='2' cellspacing='1' border='0' width='800'>"_s << u"<tr bgColor = 'DarkBlue'>"_s
            << cell(white(50), QString::number(r.Sequence)) << cell(white(100), r.SiteNumber)
            << cell(white(200), GetSiteName(r.SiteNumber)) << cell(white(200), r.SiteAddress)
            << cell(white(150), r.CustomerName) << cell(white(100), r.SitePhone)
            << cell(white(50), QString::number(r.ServiceCount)) << u"</TR>"_s << u"</TABLE>"_s;
        struct Row {
            QString item;
            std::int32_t booking;
            QString contract, volume;
        };
        // The visits are read into memory and the recordset goes out of scope with the inner
        // block, before any booking or item is loaded.
        std::vector<Row> rows;
        {
            // Ordered by item and then due date, so several visits of one item stand together, the
            // earliest first.
            const auto rs = OpenCompanyRecordset(u"SELECT ItemCode, BookingNumber, ContractID, GroupNumber FROM "
                                                 u"HygieneServiceHistory WHERE BatchNumber = ? AND SiteNumber = ? "
                                                 u"ORDER BY ItemCode, ServiceDueDate"_s,
                                                 {Variant(batchNumber), Variant(r.SiteNumber)},
                                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
            for (; !rs->eof(); rs->moveNext())
                rows.push_back({fields::readText(rs->value(u"ItemCode"_s)), rs->value(u"BookingNumber"_s).toInt32(),
                                fields::readText(rs->value(u"ContractID"_s)), fields::readText(rs->value(u"GroupNumber"_s))});
        }
        for (const Row& row : rows) {
            // Fresh objects for each visit, so nothing loaded for the previous one can carry over.
            // The description and plant number come from the booking's item, while the code
            // printed is the one stored on the visit.
            clsReservation booking;
            booking.LoadFromId(row.booking);
            clsItem item;
            item.LoadFromId(booking.ItemCode());
            out << u"<TABLE cellpadding='2' cellspacing='1' border='1' width='800'>"_s << u"<TR>"_s
                << cell(td(100), row.item) << cell(td(300), item.Description()) << cell(td(100), row.contract)
                << cell(td(100), row.volume) << cell(td(100, "Right"), amount) << cell(td(100), item.PlantNumber())
                << u"</TR>"_s << u"</TABLE>"_s;
        }
    }
    finish(out);
    return show(out);
}

} // namespace qb
