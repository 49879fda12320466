#include "reports/ReportPage.h"

#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

void ReportPage::show() const { OpenDocument(WriteTempReport(m_lines)); }

QString ReportPage::esc(const QString& text)
{
    QString out = text.toHtmlEscaped();
    out.replace(u'\'', u"&#39;"_s);
    return out;
}

QString ReportPage::esc(const Variant& value)
{
    // A null and a date never set (the zero date, 30/12/1899) both give an empty cell.
    if (value.isNull() || (value.isDate() && value.toDate().isZero()))
        return QString();
    return esc(value.toString());
}

QString ReportPage::money(Currency amount) { return vbFormat(Variant(amount), u"0.00"_s); }

QString ReportPage::money(double amount) { return vbFormat(Variant(amount), u"0.00"_s); }

QString ReportPage::shortDate(const DateTime& date) { return regional().locale.toString(date.date(), regional().shortDateFormat); }

QString ReportPage::printedLine(const QString& opening, const DateTime& at)
{
    return opening + u"PRINTED DATE: "_s + vbFormat(Variant(at), u"dd MMMM yyyy"_s).toUpper() +
           u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s + regional().locale.toString(at.time(), regional().timeFormat).toUpper() +
           u"</font></h4>"_s;
}

QString ReportPage::periodLine(const QString& opening, const DateTime& first, const DateTime& last, const QString& closing)
{
    return opening + u"From "_s + shortDate(first) + u" To  "_s + shortDate(last) + closing;
}

QString ReportPage::headingCell(const QString& label, const QString& align)
{
    return u"<td align = '"_s + align + u"'><b><FONT face='Arial' font size = 1 color = 'White'>"_s + label +
           u"</font></b></td>"_s;
}

} // namespace qb
