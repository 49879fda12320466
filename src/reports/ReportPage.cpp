#include "reports/ReportPage.h"

#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

#include <algorithm>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace qb {

void ReportPage::show() const { OpenDocument(WriteTempReport(m_lines)); }

QString ReportPage::esc(const QString& text)
{
    // Most cells hold nothing to escape: those are given back as they are.
    const auto plain = std::none_of(text.begin(), text.end(), [](QChar c) {
        return c == u'<' || c == u'>' || c == u'&' || c == u'"' || c == u'\'';
    });
    if (plain)
        return text;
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

// What vbFormat gives for "0.00", written straight from the scaled amount: a report formats
// several amounts on every row. Rounded half away from zero; no minus sign on what rounds to zero.
QString ReportPage::money(Currency amount)
{
    const std::int64_t scaled = amount.scaled();
    const bool negative = scaled < 0;
    const std::uint64_t magnitude = negative ? 0ull - static_cast<std::uint64_t>(scaled) : static_cast<std::uint64_t>(scaled);
    const std::uint64_t cents = magnitude / 100 + (magnitude % 100 >= 50 ? 1 : 0);
    char text[32];
    char* end = text + sizeof text;
    char* at = end;
    const std::uint64_t fraction = cents % 100;
    *--at = static_cast<char>('0' + fraction % 10);
    *--at = static_cast<char>('0' + fraction / 10);
    const char* point = at;
    std::uint64_t whole = cents / 100;
    do {
        *--at = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    if (negative && cents != 0)
        *--at = '-';
    QString out;
    out.reserve(end - at + 1);
    out += QLatin1StringView(at, point - at);
    out += regional().decimalSeparator;
    out += QLatin1StringView(point, end - point);
    return out;
}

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
