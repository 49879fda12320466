/*
 * Collects what an increment run could not do and turns it into an HTML page. The add functions
 * append entries to two lists held in the MonthEndState; the page function has the state sort them
 * and formats them as lines of markup, and the show function writes those lines to a temporary
 * report and opens it.
 */
#include "contracts/MonthEnd/MonthEndFailures.h"

#include "bookings/clsReservation.h"
#include "contracts/MonthEnd/MonthEndState.h"
#include "contracts/clsSubhire.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString esc(const QString& text) { return text.toHtmlEscaped(); }

// Each row repeats firstCell, which names the kind of number in the second cell. The number needs
// no escaping, the free-text reason does.
void appendRows(QStringList& out, const std::vector<FailureEntry>& entries, const QString& firstCell)
{
    for (const FailureEntry& e : entries) {
        out << u"<tr>"_s << u"<td width = 75><font size = 2>"_s + esc(firstCell) + u"</font></td>"_s
            << u"<td width = 100><font size = 2>"_s + QString::number(e.Number) + u"</font></td>"_s
            << u"<td><font size = 2>"_s + esc(e.Reason) + u"</font></td>"_s << u"</tr>"_s;
    }
}

// The text goes in unescaped, so pass fixed wording only, as both callers do.
QString headingRow(const QString& text)
{
    return u"<tr><td colspan = 3 align = 'center' bgcolor = 'darkblue'><font size = 3 color = 'white'><b>"_s + text +
           u"</b><font></td></tr>"_s;
}

} // namespace

void AddIncrementFailure(MonthEndState& state, const clsReservation& line, const QString& reason)
{
    // Entries are not merged: two failed lines of contract 12 give two rows for 12.
    state.BookingFailures.push_back({line.GroupNumber(), reason});
}

void AddSubhireImportFailure(MonthEndState& state, const clsSubhire& subhire, const QString& reason)
{
    state.SubhireFailures.push_back({subhire.Number(), reason});
}

QStringList IncrementFailurePage(MonthEndState& state)
{
    state.SortIncrementFailures();
    // One clock reading serves both the date and the time, so they agree even around midnight.
    const Variant now(clock::now());
    QStringList out = {
        u"<html>"_s,
        u"<body>"_s,
        u"<h2 align = 'center'>Increment Failure List</h2>"_s,
        u"<h4 align='center'><font color = 'Blue'><font size = 1 face='Arial'>PRINTED DATE: "_s +
            esc(vbFormat(now, u"dd MMMM yyyy"_s).toUpper()) + u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s +
            esc(vbFormat(now, u"Long Time"_s).toUpper()) + u"</font></h3>"_s,
        u"<table width = 60%  align = 'center'>"_s,
        headingRow(u"The following Items failed to increment"_s),
    };
    appendRows(out, state.BookingFailures, u"Volume"_s);
    out << u"</table>"_s;
    if (state.SubhireFailureCount() > 0) {
        out << u"<br>"_s << u"<br>"_s << u"<table width = 60%  align = 'center'>"_s
            << headingRow(u"The following supplier invoices failed to import"_s);
        // With no captions loaded the first cell is left blank.
        appendRows(out, state.SubhireFailures, Captions() ? Captions()->SubhireCaption() : QString());
        out << u"</table>"_s;
    }
    out << u"</body>"_s << u"</html>"_s;
    return out;
}

void ShowIncrementFailureList(MonthEndState& state) { OpenDocument(WriteTempReport(IncrementFailurePage(state))); }

} // namespace qb
