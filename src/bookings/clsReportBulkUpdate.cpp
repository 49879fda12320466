/*
 * Turns a bulk charge update into an HTML page and opens it. ReportLines builds the page as an
 * ordered list of lines: head and styles, a title with the period, the table header, then one row
 * per entry of the update. GenerateReport passes that list to WriteTempReport and the result to
 * OpenDocument. The caption words are escaped once at the top and the booking texts as their row
 * is made, so a new text cell has to go through esc as well.
 */
#include "bookings/clsReportBulkUpdate.h"

#include "bookings/clsAddCost.h"
#include "bookings/clsBulkChargeUpdate.h"
#include "bookings/clsReservation.h"
#include "core/clsCaptions.h"
#include "core/clsRate.h"
#include "core/modGeneral/Printing.h"
#include "items/clsItem.h"
#include "platform/types/VbFormat.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString esc(const QString& text) { return text.toHtmlEscaped(); }

// Takes the caption getter as a member pointer so that the test for missing captions sits in one
// place; without captions the word is empty and a heading is left with its fixed part, such as
// CODE.
QString word(const QString& (clsCaptions::*caption)() const)
{
    return Captions() ? ((*Captions()).*caption)() : QString();
}

// The upper case is applied after formatting, so 5 March 2024 gives 05 MARCH 2024.
QString dateText(const DateTime& date) { return vbFormat(Variant(date), u"dd MMMM yyyy"_s).toUpper(); }

} // namespace

QStringList clsReportBulkUpdate::ReportLines(const clsBulkChargeUpdate& update)
{
    const QString rateWord = esc(word(&clsCaptions::RateCaption));
    // Upper case comes before escaping: the other way round an escaped ampersand would become
    // &AMP; in the page.
    const QString itemWord = esc(word(&clsCaptions::ItemCaption).toUpper());
    const QString customerWord = esc(word(&clsCaptions::CustomerCaption).toUpper());
    QStringList lines{
        u"<html><head><title>Bulk "_s + rateWord + u" Update Report</title>"_s,
        u"<style type='text/css'>"_s,
        u"div.header1 {color: darkblue; font-size: 20px; font-weight: bold; padding: 10px;}"_s,
        u"div.header2 {color: darkblue; font-size: 14px; font-weight: bold; padding: 3px;}"_s,
        u"table {border: 1px solid darkblue;}"_s,
        u"table.BulkChargeRes {width: 100%;}"_s,
        u"table tr {font-size: 12px; vertical-align: top;}"_s,
        u"table tr#header {height: 30px; background: darkblue; color: white; font-weight: bold; font-size: 12px;}"_s,
        u"table td.total {color: darkblue; font-weight: bold; border-top: 1px solid darkblue;}"_s,
        u"</style>"_s,
        u"</head>"_s,
        u"<body>"_s,
        u"<h2 align = 'center'>Bulk "_s + rateWord + u" Update Report : "_s +
            esc(update.Rate() ? update.Rate()->Description() : QString()) + u"</h2>"_s,
        u"<h4 align = 'center'><font color = 'DarkBlue'><font size = 1 face = 'Arial'>START DATE: "_s +
            dateText(update.StartDate()) + u"&nbsp;&nbsp;&nbsp;&nbsp;END DATE : "_s + dateText(update.EndDate()) +
            u"</font></h3>"_s,
        u"<br>"_s,
        u"<table class = 'BulkChargeRes' align = 'center' cellpadding = 6 cellspacing = 0 border = '0' width = 100%>"_s,
        u"<tr height = 30 id='header'>"_s,
        u"<td align = 'left'>"_s + itemWord + u" CODE</td>"_s,
        u"<td align = 'left'>"_s + itemWord + u" DESC</td>"_s,
        u"<td align = 'left'>"_s + customerWord + u" CODE</td>"_s,
        u"<td align = 'left'>"_s + customerWord + u" DESC</td>"_s,
        u"<td align = 'center'>RES NUM</td>"_s,
        u"<td align = 'right'>QTY</td>"_s,
        u"<td align = 'right'>AMOUNT</td>"_s,
        u"</tr>"_s,
    };
    for (const auto& entry : update) {
        // The reference is not const because Item() loads the item on first use. An entry must
        // have both its booking and its cost line, as both are dereferenced here.
        clsReservation& booking = *entry->Reservation();
        const clsAddCost& line = *entry->AddCost();
        const auto& item = booking.Item();
        // The seven cells follow the order of the header cells above. A missing customer still
        // gets a cell with a fixed text, so the columns after it stay in line. The amount is cut
        // to two decimals, while the quantity keeps its own text form.
        lines << u"<tr><td align = 'left'>"_s + esc(booking.ItemCode()) + u"</td>"_s
              << u"<td>"_s + esc(item ? item->Description() : QString()) + u"</td>"_s
              << u"<td>"_s + esc(booking.ClientCode()) + u"</td>"_s
              << (entry->Customer() ? u"<td>"_s + esc(entry->Customer()->Description()) + u"</td>"_s
                                    : u"<td>Customer not found.</td>"_s)
              << u"<td align = 'center'>"_s + QString::number(booking.BookingNumber()) + u"</td>"_s
              << u"<td align = 'right'>"_s + line.Qty().toString() + u"</td>"_s
              << u"<td align = 'right'>"_s + line.Amount().toFixed(2) + u"</td></tr>"_s;
    }
    lines << u"</table>"_s << u"</body></html>"_s;
    return lines;
}

void clsReportBulkUpdate::GenerateReport(const clsBulkChargeUpdate& pcollBulkChargeUpdate)
{
    OpenDocument(WriteTempReport(ReportLines(pcollBulkChargeUpdate)));
}

} // namespace qb
