/*
 * Renders the collected failures as an HTML page and opens it for the user. WriteReport takes its
 * lines from ReportLines, has WriteTempReport store them and passes the resulting path to
 * OpenDocument. Neither method changes the list, so the failures stay until they are cleared.
 */
#include "contracts/KitFailureList.h"

#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace qb {

QStringList KitFailureList::ReportLines(const DateTime& printed) const
{
    const QDateTime at = printed.toQDateTime();
    // The month name is English whatever the machine's locale, as in "05 MARCH 2024", while the
    // time follows the regional format.
    const QString date = QLocale(QLocale::English).toString(at.date(), u"dd MMMM yyyy"_s).toUpper();
    const QString time = at.time().toString(regional().timeFormat).toUpper();
    QStringList lines{
        u"<html>"_s,
        u"<body>"_s,
        u"<h2 align = 'center'>Kit Group Item Failure List</h2>"_s,
        // The heading opens as h4 and closes as h3, as the page has always been written.
        u"<h4 align='center'><font color = 'Blue'><font size = 1 face='Arial'>PRINTED DATE: "_s + date.toHtmlEscaped() +
            u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s + time.toHtmlEscaped() + u"</font></h3>"_s,
        u"<table width = 60%  align = 'center'>"_s,
        u"<tr><td colspan = 3 align = 'center' bgcolor = 'darkblue'><font size = 3 color = 'white'><b>The following "
        u"errors occurred while creating the contract hire items</b><font></td></tr>"_s,
    };
    // Adds five list entries per failure. Without failures the table holds just its heading row.
    for (const KitFailure& f : m_failures)
        lines << u"<tr>"_s << u"<td width = 75><font size = 2>Item Code</font></td>"_s
              << u"<td width = 100><font size = 2>"_s + f.ItemCode.toHtmlEscaped() + u"</font></td>"_s
              << u"<td><font size = 2>"_s + f.Message.toHtmlEscaped() + u"</font></td>"_s << u"</tr>"_s;
    lines << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return lines;
}

QString KitFailureList::WriteReport(const DateTime& printed) const
{
    const QString path = WriteTempReport(ReportLines(printed));
    // Must follow the write, which supplies the path to open.
    OpenDocument(path);
    return path;
}

} // namespace qb
