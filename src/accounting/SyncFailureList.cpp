/*
 * Turns the collected refusals into an HTML page and opens it. ShowFailureList sorts the stored
 * entries in place, has FailureReportLines build the page from them, and hands the lines through
 * WriteTempReport to OpenDocument. Nothing here empties the list, so entries stay until
 * ClearFailures is called and would otherwise appear again on the next page.
 */
#include "accounting/SyncFailureList.h"

#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "platform/types/DateTime.h"
#include "platform/types/VbFormat.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

void SyncFailureList::SortFailures()
{
    // QString's operator< compares UTF-16 code units, so capitals come before small letters.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const FailureEntry& a, const FailureEntry& b) { return a.Reference < b.Reference; });
}

// Takes the entries in their present order, so a caller who wants them sorted calls SortFailures
// first. With no entries the page still has its headings and a table with just the title row.
QStringList SyncFailureList::FailureReportLines(const QString& title) const
{
    // Read once, so that the printed date and time belong to the same moment even around midnight.
    const DateTime printed = clock::now();
    const QString heading = title.toHtmlEscaped();
    QStringList lines{u"<html>"_s, u"<body>"_s, u"<h2 align = 'center'>"_s + heading + u"</h2>"_s};
    lines << u"<h4 align='center'><font color = 'Blue'><font size = 1 face='Arial'>PRINTED DATE: "_s +
                 vbFormat(Variant(printed), u"dd MMMM yyyy"_s).toUpper() + u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s +
                 printed.toQDateTime().time().toString(regional().timeFormat).toUpper().toHtmlEscaped() +
                 u"</font></h3>"_s;
    lines << u"<table width = 60%  align = 'center'>"_s
          << u"<tr><td colspan = 3 align = 'center' bgcolor = 'darkblue'><font size = 3 color = 'white'><b>"_s + heading +
                 u"</b><font></td></tr>"_s;
    for (const FailureEntry& e : m_entries)
        lines << u"<tr>"_s << u"<td width = 75><font size = 2>Booking #</font></td>"_s
              << u"<td width = 100><font size = 2>"_s + e.Reference.toHtmlEscaped() + u"</font></td>"_s
              << u"<td><font size = 2>"_s + e.Reason.toHtmlEscaped() + u"</font></td>"_s << u"</tr>"_s;
    lines << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return lines;
}

void SyncFailureList::ShowFailureList(const QString& title)
{
    SortFailures();
    OpenDocument(WriteTempReport(FailureReportLines(title)));
}

} // namespace qb
