#pragma once
// The page writer of the HTML reports: the page is built a line at a time, each report keeping its
// own tags; values put into the tags go through esc(). The finished page replaces the temporary
// report file and is shown with the desktop's program.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"

#include <QString>
#include <QStringList>

namespace qb {

class ReportPage {
public:
    ReportPage& operator<<(const QString& line)
    {
        m_lines << line;
        return *this;
    }
    const QStringList& lines() const { return m_lines; }

    // Writes the page to the temporary report file and opens it.
    void show() const;

    // A value escaped for the page (&, <, >, both quotes); Null and the zero date give "".
    static QString esc(const QString& text);
    static QString esc(const Variant& value);
    // "0.00": two decimals, no thousands separator.
    static QString money(Currency amount);
    static QString money(double amount);
    // The workstation's short date.
    static QString shortDate(const DateTime& date);
    // The opening tags given, then "PRINTED DATE: " with the date "dd MMMM yyyy" and
    // "&nbsp;&nbsp;&nbsp;&nbsp;TIME: " with the workstation's time, both in capitals, then
    // "</font></h4>".
    static QString printedLine(const QString& opening, const DateTime& at);
    // The opening given, "From " and the first date, " To  " and the last date, both as short dates,
    // then the closing.
    static QString periodLine(const QString& opening, const DateTime& first, const DateTime& last,
                              const QString& closing = QStringLiteral("</h3>"));
    // An empty line inside the table.
    static QString spacerRow() { return QStringLiteral("<tr><td>&nbsp;</td></tr>"); }
    // A cell of a dark-blue heading or group row: bold white Arial of size 1, aligned as given.
    static QString headingCell(const QString& label, const QString& align = QStringLiteral("left"));

private:
    QStringList m_lines;
};

} // namespace qb
