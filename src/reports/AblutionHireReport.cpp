/*
 * Queries bookings joined to the events of their contracts and writes them as an HTML table under
 * one heading row per contract. A single forward pass does the work: the query sorts by contract,
 * and the loop opens a new heading whenever the contract ID changes. The small helpers in the
 * unnamed namespace build the cells and turn null fields into empty text. When the query finds
 * nothing, no page is started and the caller gets an empty optional.
 */
#include "reports/AblutionHireReport.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"
#include "reports/DarkBluePage.h"
#include "reports/ListWindowLookups.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The label goes into the markup as it stands, so it must be fixed text or already escaped.
QString heading(const QString& label, const char* width)
{
    return u"<th align = 'center' bgcolor = 'darkblue' width = "_s + QLatin1String(width) +
           u"><font size = 2 color = 'white'>"_s + label + u"</font></th>"_s;
}

// The value is not escaped here; callers pass database text through ReportPage::esc first.
QString cell(const QString& shade, const QString& align, const QString& value)
{
    return u"<td bgcolor = '"_s + shade + u"' align = '"_s + align + u"'><font size = 1 face = 'Arial'>"_s + value +
           u"</font></td>"_s;
}

QString text(const Variant& v) { return NzTyped(v, NzType::String).toString(); }

// A null date gives an empty cell, since toDate is called only on a value that is present.
QString dateText(const Variant& v) { return v.isNull() ? QString() : ReportPage::shortDate(v.toDate()); }

} // namespace

std::optional<ReportPage> AblutionHireReportPage(const ListReportOptions& o)
{
    // A booking must lie wholly inside the period: for 1 to 31 March, a hire from 25 February to
    // 10 March is left out. CustCode, EventDate and DeliveryAddress, read further down, come from
    // SetupEvents.*. Sorting by ContractID first is what lets the loop write each contract's
    // heading once.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Bookings.ArrivalDate, Bookings.Status, Bookings.BookingNumber, Bookings.ItemCode, "_s
        u"Bookings.GroupNumber AS GroupNum, SetupEvents.* FROM SetupEvents INNER JOIN Bookings ON "_s
        u"SetupEvents.ContractID = Bookings.ContractID WHERE Bookings.ArrivalDate >= "_s + SqlDate(o.start) +
            u" AND Bookings.DepartureDate <= "_s + SqlDate(o.end) + u" AND Bookings.Status IN ("_s +
            SelectedStatusList(o.statuses) +
            u") AND SetupEvents.ContractID IS NOT NULL AND Bookings.ItemCode NOT LIKE 'ZGR%' "_s
            // The last two keys only keep equal rows in a stable order.
            u"ORDER BY SetupEvents.ContractID, Bookings.GroupNumber, Bookings.ItemCode, Bookings.BookingNumber, "_s
            u"SetupEvents.EventDate"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return std::nullopt;
    }
    ReportPage page;
    page << u"<html><title>Ablution Hire Details</title><body>"_s
            u"<h1 align='center'><font color='DarkBlue'>Ablution Hire Details</font></h1>"_s
         << DarkBluePrintedLine(o.printed)
         << PrintedForPeriodLine(o.start, o.end)
         << u"<table border='0' align = 'center' width = '90%' cellspacing = 2>"_s << u"<tr>"_s
         << heading(u"VOLUME"_s, "8%") << heading(u"HIRE #"_s, "8%") << heading(u"ITEM"_s, "26%")
         << heading(u"START DATE"_s, "8%") << heading(u"EXPECTED END DATE"_s, "16%") << heading(u"STATUS"_s, "8%")
         << heading(u"REMARKS"_s, "26%") << u"</tr>"_s << u"<tr></tr><tr></tr><tr></tr>"_s;
    // Starting empty makes the first contract ID differ, so its heading is written before its
    // lines.
    QString contractId;
    bool white = false;
    for (; !rs->eof(); rs->moveNext()) {
        const QString id = text(rs->value(u"ContractID"_s));
        if (id != contractId) {
            contractId = id;
            const QString customer = text(rs->value(u"CustCode"_s));
            page << u"<tr><td align = 'center' bgcolor = 'darkblue' width = 6%><font size = 2 color = 'white'>"_s
                    u"CONTRACT:</font></td>"_s
                    u"<td align = 'center' bgcolor = 'darkblue' width = 6%><font size = 2 color = 'white'>"_s +
                        ReportPage::esc(id) +
                        u"</font></td><td align = 'left' bgcolor = 'darkblue' width = 6%><font size = 2 color = "_s
                        u"'white'> CLIENT: "_s +
                        ReportPage::esc(customer) + u" - "_s + ReportPage::esc(GetCustomerDescription(customer)) +
                        u"</font></td></tr>"_s;
            // Shading starts again under each heading, so a contract with three lines shows grey,
            // white, grey.
            white = false;
        }
        const QString item = text(rs->value(u"ItemCode"_s));
        const QString shade = white ? u"white"_s : u"lightgrey"_s;
        // The cells must stay in the order of the seven headings. A booking that repeats for
        // several events keeps its arrival date but shows each event's own date and address.
        page << u"<tr>"_s << cell(shade, u"left"_s, ReportPage::esc(rs->value(u"GroupNum"_s)))
             << cell(shade, u"left"_s, ReportPage::esc(rs->value(u"BookingNumber"_s)))
             << cell(shade, u"left"_s, ReportPage::esc(item + u" - "_s + GetItemDescriptionByCode(item)))
             << cell(shade, u"center"_s, dateText(rs->value(u"ArrivalDate"_s)))
             << cell(shade, u"center"_s, dateText(rs->value(u"EventDate"_s)))
             << cell(shade, u"left"_s, ReportPage::esc(StatusText(text(rs->value(u"Status"_s)))))
             << cell(shade, u"left"_s, ReportPage::esc(rs->value(u"DeliveryAddress"_s))) << u"</tr>"_s;
        white = !white;
    }
    rs->close();
    page << u"</table></body></html>"_s;
    return page;
}

} // namespace qb
