#include "statements/MonthlyReportPage.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/Calendar.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/sheet/ExcelWorkbook.h"
#include "platform/types/Error.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace qb {

QString ReportPage::html() const
{
    QStringList lines = head;
    for (const ReportRow& row : rows) {
        lines << row.open;
        for (const ReportCell& cell : row.cells)
            lines << cell.html;
        lines << u"</tr>"_s;
    }
    lines << tail;
    return lines.join(u"\r\n"_s) + u"\r\n"_s;
}

bool ReportPage::writeHtml(const QString& path, QString* error) const
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(html().toLatin1()) < 0) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool ReportPage::saveWorkbook(const QString& path, QString* error) const
{
    sheet::ExcelWorkbook book;
    book.addSheet(u"Sheet1"_s);
    int r = 0;
    for (const ReportRow& row : rows) {
        int c = 0;
        for (const ReportCell& cell : row.cells) {
            if (cell.columnSpan > 1)
                book.mergeRange(r, c, r, c + cell.columnSpan - 1, cell.text, cell.bold);
            else if (cell.number)
                book.writeNumber(r, c, *cell.number, cell.bold);
            else if (!cell.text.isEmpty())
                book.writeText(r, c, cell.text, cell.bold);
            c += cell.columnSpan;
        }
        ++r;
    }
    return book.save(path, error);
}

DateTime ReportMonth::first() const { return DateTime::fromDate(QDate(year, month, 1)); }

DateTime ReportMonth::last() const { return MonthEndDate(month, year); }

QString ReportMonth::monthName() const { return QLocale(QLocale::English).standaloneMonthName(month); }

QString ReportWorkbookName(const QString& folder, const QString& namePart, const ReportMonth& month)
{
    return folder + namePart + u"_"_s + month.monthName() + u"_"_s + QString::number(month.year) + u".xlsx"_s;
}

namespace {

const QString kCellStyle = u"style='border :solid windowtext 1pt'"_s;

ReportCell boldCell(const char* tag, const char* align, const QString& text, std::optional<double> number = {})
{
    const QString t = QString::fromLatin1(tag);
    return {u"<"_s + t + u" "_s + kCellStyle + u" align = '"_s + QString::fromLatin1(align) +
                u"'><font size = 2 face = 'Arial'><b>"_s + text.toHtmlEscaped() + u"</b></font></"_s + t + u">"_s,
            text, number, true, 1};
}

QString plainNumber(double value) { return QString::number(value, 'f', 0); }

} // namespace

std::optional<ReportPage> WriteUsageByCategory(const QString& from, const QString& to, const ReportMonth& month,
                                               bool qtyTotal)
{
    QString filter = u"ClientCode >= '"_s + SqlQuote(from) + u"' AND ClientCode <= '"_s + SqlQuote(to) +
                     u"' AND Status <> 'C' AND Status NOT LIKE 'P' AND DepartureDate >= "_s + SqlDate(month.first()) +
                     u" AND DepartureDate <= "_s + SqlDate(month.last());
    if (!qtyTotal)
        filter += u" AND PricePerItem <> 0"_s;
    const QString quantity = qtyTotal ? u"SUM(QtyTotal)"_s : u"SUM(ItemPrice / PricePerItem)"_s;

    ReportPage page;
    page.head = {u"<html>"_s, u"<head><title>Customer Rentals</title></head>"_s, u"<body>"_s,
                 u"<table align = 'left' cellpadding = 0 cellspacing = 0 width = 100%>"_s};
    ReportRow heading;
    heading.cells.push_back(boldCell("td", "left", u"Customer"_s));

    std::vector<QString> categories;   // the two-digit codes with lines, in code order
    const db::RecordsetPtr cats =
        OpenCompanyRecordset(u"SELECT ItemCategoryCode, Description FROM ItemCategory ORDER BY ItemCategoryCode"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !cats->eof(); cats->moveNext()) {
        const QString code = QStringLiteral("%1").arg(NzTyped(cats->field(0).value(), u"INTEGER"_s).toInt32(), 2, 10,
                                                     QLatin1Char('0'));
        const db::RecordsetPtr any =
            OpenCompanyRecordset(u"SELECT TOP 1 ItemCode FROM Bookings WHERE "_s + filter + u" AND ItemCode LIKE '"_s +
                                     code + u"%'"_s,
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const bool has = !any->eof();
        any->close();
        if (!has)
            continue;
        categories.push_back(code);
        heading.cells.push_back(boldCell("th", "Center", NzTyped(cats->field(1).value(), u"STRING"_s).toString()));
    }
    cats->close();
    if (categories.empty())
        return std::nullopt;
    heading.cells.push_back(boldCell("th", "Center", u"Total"_s));
    page.rows.push_back(heading);

    // The pivot: one row per customer key in the order met, a column per category.
    struct CustomerRow {
        QString key;
        std::map<QString, double> quantities;
        double total = 0;
    };
    std::vector<CustomerRow> customers;
    std::map<QString, double> columnTotals;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ClientCode, ClientDescription, LEFT(ItemCode,2) AS Cat, "_s + quantity +
            u" AS QTY FROM Bookings WHERE "_s + filter +
            u" AND ItemCode NOT LIKE 'ZGR%' GROUP BY ClientCode, ClientDescription, LEFT(ItemCode,2) "_s
            u"ORDER BY ClientCode"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const QString key = NzTyped(rs->field(0).value(), u"STRING"_s).toString() + u" - "_s +
                            NzTyped(rs->field(1).value(), u"STRING"_s).toString();
        const QString cat = NzTyped(rs->field(2).value(), u"STRING"_s).toString();
        if (std::find(categories.begin(), categories.end(), cat) == categories.end())
            throw Error(err::AdoItemNotFound, u"Item cannot be found in the collection corresponding to the requested name or "
                              u"ordinal."_s);
        // Whole units, halves to the even neighbour.
        const double q = std::nearbyint(NzTyped(rs->field(3).value(), u"DOUBLE"_s).toDouble());
        if (customers.empty() || customers.back().key != key)
            customers.push_back({key, {}, 0});
        customers.back().quantities[cat] = q;
        customers.back().total += q;
        columnTotals[cat] += q;
    }
    rs->close();

    for (const CustomerRow& c : customers) {
        ReportRow row;
        row.cells.push_back(boldCell("td", "left", c.key));
        for (const QString& cat : categories) {
            const auto it = c.quantities.find(cat);
            const double q = it == c.quantities.end() ? 0 : it->second;
            row.cells.push_back(boldCell("td", "Right", plainNumber(q), q));
        }
        row.cells.push_back(boldCell("td", "Right", plainNumber(c.total), c.total));
        page.rows.push_back(row);
    }
    ReportRow totals;
    totals.cells.push_back(boldCell("td", "left", u"Totals"_s));
    for (const QString& cat : categories)
        totals.cells.push_back(boldCell("td", "Right", plainNumber(columnTotals[cat]), columnTotals[cat]));
    page.rows.push_back(totals);
    page.tail = {u"</table>"_s, u"</body>"_s, u"</html>"_s};
    return page;
}

} // namespace qb
