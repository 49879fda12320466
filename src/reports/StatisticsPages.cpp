/*
 * Collects rental figures into one row per group and writes them as HTML pages, returned as lists
 * of text pieces. Bookings enter through StatisticsRows::Count, which merges neighbours with the
 * same key, or rows are made with Append and filled by the caller. The two page writers share the
 * heading and cell helpers, print the rows in their stored order and add up the totals as they go.
 * Counter sums pass through AddCounter, so a total too large for 32 bits raises an error and no
 * page is returned.
 */
#include "reports/StatisticsPages.h"

#include "core/clsCaptions.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "reports/ReportPage.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Each opening piece starts both a cell and a font, and Close ends both, so they must be used in
// pairs.
const QString Left = u"<td align = 'left'><font size = 2>"_s;
const QString Centre = u"<td align = 'center'><font size = 2>"_s;
const QString Right = u"<td align = 'right'><font size = 2>"_s;
const QString Close = u"</font></td>"_s;

// Reads one caption through a pointer to its getter, so that the test for missing captions stands
// in one place; without captions the word is empty.
QString word(const QString& (clsCaptions::*get)() const)
{
    const clsCaptions* c = Captions().get();
    return c ? (c->*get)() : QString();
}

QString longDate(const DateTime& d) { return vbFormat(Variant(d), u"dd MMMM yyyy"_s); }

// Whole days per booking, halves to the even neighbour.
QString evenAverage(double total, double count) { return QString::number(static_cast<std::int64_t>(std::nearbyint(total / count))); }

QString money(double amount) { return ReportPage::money(amount); }

// Leaves html and body open; the page writer must close them after its table.
void head(QStringList& page, const StatisticsPageOptions& o, bool category)
{
    page << u"<html>"_s << u"<body>"_s << u"<h1 align = 'center'>"_s + ReportPage::esc(o.caption) + u"</h1>"_s;
    if (category)
        page << u"<h2 align = 'center'>Category : "_s + ReportPage::esc(o.categoryText) + u"</h2>"_s;
    page << u"<h2 align = 'center'>"_s + longDate(o.start) + u" To "_s + longDate(o.end) + u"</h2>"_s
         << ReportPage::printedLine(u"<h4 align = 'center'><font color = 'DarkBlue'><font size = 1 face ='Arial'>"_s, o.printed)
         << u"<br>"_s << u"<br>"_s;
}

// The code is trimmed for display only. Count compares the full text, so keys that differ in
// trailing blanks stay separate rows though they look alike here.
QString keyCell(const StatisticsRow& row)
{
    return Left + ReportPage::esc(row.Code.trimmed()) + u"  -  "_s + ReportPage::esc(row.Description) + Close;
}

} // namespace

// The sum is made in 64 bits, so it can be tested before it is narrowed: 2147483647 + 1 gives
// 2147483648 there, which is above the limit and throws.
std::int32_t AddCounter(std::int32_t total, std::int64_t more)
{
    const std::int64_t sum = static_cast<std::int64_t>(total) + more;
    if (sum > std::numeric_limits<std::int32_t>::max() || sum < std::numeric_limits<std::int32_t>::min())
        throw Error::overflow();
    return static_cast<std::int32_t>(sum);
}

StatisticsRow& StatisticsRows::Append(const QString& code, const QString& description)
{
    // The result is dropped on purpose; the call throws before the list outgrows the 32-bit row
    // count. The reference returned below holds only until the next Append, which may move the
    // rows.
    AddCounter(StatisticsRowCount(), 1);
    StatisticsRow& row = m_rows.emplace_back();
    row.Code = code;
    row.Description = description;
    return row;
}

// Only the last row is compared, so bookings must arrive grouped by key: A, A, B gives two rows,
// but A, B, A gives three. Two bookings of A with 3 and 4 days end as Contracts 2 and Days 7. The
// description of the first booking stays, and Details are left to the caller.
void StatisticsRows::Count(const QString& key, const QString& description, std::int32_t days, Currency turnover)
{
    if (m_rows.empty() || m_rows.back().Code != key) {
        StatisticsRow& row = Append(key, description);
        row.Contracts = 1;
        row.Days = days;
        row.Turnover = turnover;
        return;
    }
    StatisticsRow& row = m_rows.back();
    row.Contracts = AddCounter(row.Contracts, 1);
    row.Days = AddCounter(row.Days, days);
    row.Turnover += turnover;
}

QStringList WriteStatisticsPage(const StatisticsRows& rows, const StatisticsPageOptions& o)
{
    QStringList page;
    head(page, o, o.reportType == 7);
    page << u"<table width = 90% align = 'center'>"_s << u"<tr>"_s;
    // Changes the wording of two headings only; the figures below are worked out alike for every
    // report type.
    const bool tariff = o.reportType == 2;
    QString first;
    switch (o.reportType) {
    case 2: first = u"ITEM TARIFF"_s; break;
    case 3: first = u"AGENT"_s; break;
    case 4: first = word(&clsCaptions::SupplierCaption).toUpper(); break;
    case 5: first = word(&clsCaptions::RateCaption).toUpper(); break;
    default: first = word(&clsCaptions::CustomerCaption).toUpper(); break;
    }
    // Only the first heading comes from captions and is escaped here. The others hold their own br
    // tags, so escaping them all in the loop would print the tags as text.
    const QString heads[] = {ReportPage::esc(first),
                             u"NUMBER OF<br>CONTRACTS"_s,
                             tariff ? u"DURATION<br>CHARGED"_s : u"RENTAL DAYS"_s,
                             u"TURNOVER<br>EXCL"_s,
                             tariff ? u"AVG DURATION<br>CHARGED"_s : u"AVG RENTAL<br>DAYS"_s,
                             u"AVG RENTAL<br>INV"_s,
                             u"AVG DAILY<br>RENTAL"_s};
    for (const QString& h : heads)
        page << u"<td align = 'center' bgcolor = 'darkblue'><font size = 2 color = 'White'><b>"_s + h + u"</b></font></td>"_s;
    page << u"</tr>"_s;

    std::int32_t contracts = 0;
    std::int32_t days = 0;
    Currency turnover;
    for (const StatisticsRow& row : rows) {
        // Averages are worked out in double, while the totals are summed in Currency and so gather
        // no rounding from this conversion.
        const double t = row.Turnover.toDouble();
        page << u"<tr>"_s << keyCell(row) << Centre + QString::number(row.Contracts) + Close
             << Centre + QString::number(row.Days) + Close << Right + ReportPage::money(row.Turnover) + Close;
        // The test prevents a division by zero. With 5 days in 2 contracts the average 2.5 prints
        // as 2, and 7 days in 2 contracts, 3.5, print as 4.
        if (row.Contracts > 0)
            page << Centre + evenAverage(row.Days, row.Contracts) + Close << Right + money(t / row.Contracts) + Close;
        else
            page << u"<td align = 'center'><font size = 2>0</font></td>"_s << u"<td align = 'right'><font size = 2>0.00</font></td>"_s;
        // Days need their own test, since a row can have contracts but zero days.
        page << (row.Days > 0 ? Right + money(t / row.Days) + u" </font></td>"_s
                              : u"<td align = 'right'><font size = 2>0.00</font></td>"_s)
             << u"</tr>"_s;
        // A detail line fills four of the seven columns: one cell, one spanning two, and the cost
        // under the turnover. The spacer row follows even when the row has no details.
        if (o.showDetails) {
            for (const StatisticsDetail& d : row.Details)
                page << u"<tr>"_s << u"<td><font size='2'>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"_s
                     << u"Booking No. : "_s + QString::number(d.BookingNumber) + u"&nbsp;"_s.repeated(7)
                     << u"</font></td><td colspan='2'><font size='2'>"_s
                     << u"Customer : "_s + ReportPage::esc(d.Customer) + u"&nbsp;"_s.repeated(7)
                     << u"</font></td><td><font size='2'>"_s
                     << u"Cost : "_s + ReportPage::esc(vbFormat(Variant(d.Cost), u"##,##0.00"_s)) << u"</font></td>"_s
                     << u"</tr>"_s;
            page << u"<tr><td height='5'>&nbsp;</td></tr>"_s;
        }
        contracts = AddCounter(contracts, row.Contracts);
        days = AddCounter(days, row.Days);
        turnover += row.Turnover;
    }
    const QString boldCentre = u"<td align = 'center'><font size = 2><b>"_s;
    const QString boldRight = u"<td align = 'right'><font size = 2><b>"_s;
    const QString boldClose = u"</b></font></td>"_s;
    // The averages of the totals line come from the sums, not from the rows' averages: 10 days in
    // 1 contract and 2 days in 3 contracts give 12 / 4 = 3.
    const double t = turnover.toDouble();
    page << u"<tr><td>&nbsp;</td></tr>"_s << u"<tr>"_s << u"<td align = 'center'><font size = 2><b>TOTALS</b></font></td>"_s
         << boldCentre + QString::number(contracts) + boldClose << boldCentre + QString::number(days) + boldClose
         << boldRight + ReportPage::money(turnover) + boldClose;
    if (contracts > 0)
        page << boldCentre + evenAverage(days, contracts) + boldClose << boldRight + money(t / contracts) + boldClose;
    else
        page << u"<td align = 'center'><font size = 2><b>0</b></font></td>"_s << u"<td align = 'right'><font size = 2><b>0.00</b></font></td>"_s;
    page << (days > 0 ? boldRight + money(t / days) + boldClose : u"<td align = 'right'><font size = 2><b>0.00</b></font></td>"_s)
         << u"</tr>"_s << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page;
}

// Prints one line per row, taking booking, contract, dates and customer from the row's first
// detail, and days and turnover from the row itself.
QStringList WriteAgentBookingPage(const StatisticsRows& rows, const StatisticsPageOptions& o)
{
    QStringList page;
    head(page, o, false);
    page << u"<table width ='90%' align = 'center'>"_s << u"<tr>"_s;
    // The widths add up to 100 percent, so a new column must take its share from the others.
    const std::pair<QString, const char*> heads[] = {
        {u"AGENT"_s, "20%"},          {u"RES NUM"_s, "9%"},
        {u"CONTRACT NUM"_s, "9%"},    {u"ARRIVAL DATE"_s, "9%"},
        {u"DEPARTURE DATE"_s, "9%"},  {ReportPage::esc(word(&clsCaptions::CustomerCaption).toUpper()), "20%"},
        {u"RENTAL DAYS"_s, "12%"},    {u"TURNOVER<br>EXCL"_s, "12%"}};
    for (const auto& [h, width] : heads)
        page << u"<td align = 'center' bgcolor = 'darkblue' width='"_s + QLatin1String(width) +
                    u"'><font size = 2 color = 'White'><b>"_s + h + u"</b></font></td>"_s;
    page << u"</tr>"_s;
    std::int32_t days = 0;
    Currency turnover;
    for (const StatisticsRow& row : rows) {
        // A row without details prints a default detail, with booking and contract 0, because
        // front() of an empty vector is undefined.
        const StatisticsDetail d = row.Details.empty() ? StatisticsDetail{} : row.Details.front();
        page << u"<tr>"_s << keyCell(row) << Centre + QString::number(d.BookingNumber) + Close
             << Centre + QString::number(d.ContractID) + Close << Left + ReportPage::shortDate(d.ArrivalDate) + Close
             << Left + ReportPage::shortDate(d.DepartureDate) + Close << Left + ReportPage::esc(d.Customer) + Close
             << Centre + QString::number(row.Days) + Close << Right + ReportPage::money(row.Turnover) + Close << u"</tr>"_s;
        days = AddCounter(days, row.Days);
        turnover += row.Turnover;
    }
    // The five blank cells stand under the columns from RES NUM to the customer, which brings the
    // sums under their own headings.
    page << u"<tr><td>&nbsp;</td></tr>"_s << u"<tr>"_s << u"<td align = 'center'><font size = 2><b>TOTALS</b></font></td>"_s
         << u"<td>&nbsp;</td>"_s.repeated(5) << u"<td align = 'center'><font size = 2><b>"_s + QString::number(days) + u"</b></font></td>"_s
         << u"<td align = 'right'><font size = 2><b>"_s + ReportPage::money(turnover) + u"</b></font></td>"_s << u"</tr>"_s
         << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page;
}

} // namespace qb
