/*
 * Turns a period and a range of item codes into an Excel booking chart and opens it. The export
 * loads the items with their bookings, passes them to the layout step, then saves the workbook and
 * hands its path to the desktop. Layout works from the item list it is given and runs no query of
 * its own. Sheet rows and columns are counted from 0. The small date and code helpers keep a start
 * and end pair in order for a caller that holds both.
 */
#include "reports/ScreenDumpSheet.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"
#include "platform/sheet/ExcelWorkbook.h"
#include "platform/types/Error.h"

#include <QDir>
#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using sheet::ExcelWorkbook;
using Block = ExcelWorkbook::Block;

constexpr int FirstItemRow = 10;   // row 11, counted from 0
constexpr int FirstDayColumn = 2;  // column C

// One table feeds both the legend in Build and the lookup in StatusColourIndex, so a colour
// changed here changes in both places. The legend rows must stay clear of the day header in rows 8
// and 9.
struct LegendRow {
    const char16_t* code;
    int row;   // counted from 0
    int colour;
};
constexpr LegendRow kLegend[] = {{u"P", 2, 17}, {u"D", 3, 8}, {u"L", 4, 22},
                                 {u"A", 5, 7},  {u"R", 6, 4}, {u"N", 7, 27}};

const QLocale& english()
{
    static const QLocale l(QLocale::English, QLocale::UnitedKingdom);
    return l;
}

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : v.toString();
}

} // namespace

// The quotient by 26 gives the first letter and the remainder the last: 28 is 1 and 2, so "AC",
// while 2 has quotient 0 and is just "C".
QString ColumnLetter(std::int16_t index)
{
    QString out;
    if (index / 26 > 0)
        out += QChar(64 + index / 26);
    out += QChar(65 + index % 26);
    return out;
}

// An end before the start pulls the start to the day before the end: with an end of 10 March, a
// start of 15 March becomes 9 March. Equal dates stay. The length limit can then only act on dates
// already in order.
void ScreenDumpEndChanged(QDate& start, const QDate& end)
{
    if (end < start)
        start = end.addDays(-1);
    if (start.daysTo(end) > ScreenDumpMaxDays)
        start = end.addDays(-ScreenDumpMaxDays);
}

void ScreenDumpStartChanged(const QDate& start, QDate& end)
{
    if (end < start)
        end = start.addDays(1);
    if (start.daysTo(end) > ScreenDumpMaxDays)
        end = start.addDays(ScreenDumpMaxDays);
}

// QString compares by UTF-16 code, so upper-case letters sort before lower-case ones.
void ScreenDumpItemEndChanged(QString& start, const QString& end)
{
    if (QString::compare(start, end, Qt::CaseSensitive) > 0)
        start = end;
}

void ScreenDumpItemStartChanged(const QString& start, QString& end)
{
    if (QString::compare(end, start, Qt::CaseSensitive) < 0)
        end = start;
}

QString ScreenDumpSheet::SheetName(const QDate& start, const QDate& end)
{
    // The name is 21 characters long, within Excel's limit of 31 for a sheet name, and the fixed
    // English locale keeps it the same on each workstation.
    return english().toString(start, u"dd MMM yy"_s) + u" - "_s + english().toString(end, u"dd MMM yy"_s);
}

int ScreenDumpSheet::StatusColourIndex(const QString& status)
{
    for (const LegendRow& l : kLegend)
        if (status == QStringView(l.code))
            return l.colour;
    return 0;
}

void ScreenDumpSheet::Build(ExcelWorkbook& book, const QDate& start, const QDate& end,
                            const QList<ScreenDumpItem>& items)
{
    book.addSheet(SheetName(start, end));
    book.mergeRange(0, 0, 0, 7, u"Quellbay Export To Micrsoft Excel"_s);
    book.setFontSize({0, 0, 0, 0}, 12);
    book.setBold({0, 0, 0, 0});
    book.setUnderline({0, 0, 0, 0});

    for (const LegendRow& l : kLegend) {
        book.writeText(l.row, 1, StatusText(QStringView(l.code).toString()));
        book.setFill({l.row, 2, l.row, 2}, l.colour);
        book.borderAround({l.row, 2, l.row, 2}, ExcelWorkbook::BorderWeight::Medium);
    }

    // Both end days get a column: 1 to 3 March gives n = 2 and three columns, C to E.
    const int n = static_cast<int>(start.daysTo(end));
    const int lastColumn = n + FirstDayColumn;
    for (int i = 0; i <= n; ++i) {
        const QDate day = start.addDays(i);
        const int column = i + FirstDayColumn;
        book.writeText(8, column, english().toString(day, u"dd  MMM yyyy"_s));
        book.writeText(9, column, english().toString(day, u"ddd"_s));
        if (day.dayOfWeek() >= 6) {
            book.setFontColour({8, column, 9, column}, 2);
            book.setFill({8, column, 9, column}, 48);
        }
    }
    book.setFontSize({8, FirstDayColumn, 9, lastColumn}, 8);
    book.fitColumns(0, 255);

    int row = FirstItemRow;
    const double startDay = DateTime::fromDate(start).toOle();
    for (const ScreenDumpItem& item : items) {
        book.writeText(row, 0, item.Code);
        book.writeText(row, 1, item.Description);
        for (const ScreenDumpBooking& b : item.Bookings) {
            const int colour = StatusColourIndex(b.Status);
            // Days from the start of the period to the arrival day, with the time of day dropped;
            // negative for a booking that began before the period.
            const int s = static_cast<int>(std::floor(b.ArrivalDate.toOle()) - startDay);
            // Adding the duration lands on the departure day, which the band includes: arrival on
            // day 2 for 3 days covers days 2 to 5. A half goes to the even day, so 3.5 and 4.5
            // both become 4.
            int e = static_cast<int>(std::nearbyint(s + b.Duration));   // halves to even
            // Clipping to 0 and n keeps the band under the day header: offsets -2 to 3 are drawn
            // from 0 to 3. Without it, a booking begun earlier would run over the code and
            // description columns.
            const int first = std::max(s, 0);
            e = std::min(e, n);
            const Block band{row, first + FirstDayColumn, row, e + FirstDayColumn};
            book.writeText(row, band.firstColumn,
                           QString::number(b.BookingNumber) + u"    "_s + b.ClientCode + u" "_s + b.ClientDescription);
            book.borderAround(band, ExcelWorkbook::BorderWeight::Medium);
            book.setFontColour(band, 1);
            book.setFill(band, colour);
        }
        ++row;
    }
    // With no item rows the block still runs from row 11 up to the header's row 10.
    const int lastRow = row - 1;
    book.borderAround({std::min(FirstItemRow, lastRow), FirstDayColumn, std::max(FirstItemRow, lastRow), lastColumn},
                      ExcelWorkbook::BorderWeight::Thick, 15);
}

QList<ScreenDumpItem> ScreenDumpSheet::Load(const QDate& start, const QDate& end, const QString& itemStart,
                                            const QString& itemEnd)
{
    QList<ScreenDumpItem> items;
    const db::RecordsetPtr it = OpenCompanyRecordset(
        u"SELECT Code, Description FROM Item WHERE Code >= '"_s + SqlQuote(itemStart) + u"' AND Code <= '"_s +
            SqlQuote(itemEnd) + u"' ORDER BY Code"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!it->eof()) {
        items.push_back({text(it, u"Code"_s), text(it, u"Description"_s), {}});
        it->moveNext();
    }
    it->close();
    const QString excluded = StatusTable()[0].Code;
    for (ScreenDumpItem& item : items) {
        // One query per item. A booking qualifies when it overlaps the period, arriving on or
        // before the end and departing on or after the start, so one that leaves on the first day
        // still counts.
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT BookingNumber, ItemCode, ClientCode, ClientDescription, ArrivalDate, DepartureDate, Status "_s
            u"FROM Bookings WHERE Status <> '"_s + SqlQuote(excluded) + u"' AND ItemCode LIKE '"_s +
                SqlQuote(item.Code) + u"' AND ArrivalDate <= #"_s + DateToText(DateTime::fromDate(end), false) +
                u"# AND DepartureDate >= #"_s + DateToText(DateTime::fromDate(start), false) + u"#"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        while (!rs->eof()) {
            ScreenDumpBooking b;
            b.BookingNumber = rs->value(u"BookingNumber"_s).toInt32();
            b.ClientCode = text(rs, u"ClientCode"_s);
            b.ClientDescription = text(rs, u"ClientDescription"_s);
            b.ArrivalDate = rs->value(u"ArrivalDate"_s).toDate();
            b.Duration = rs->value(u"DepartureDate"_s).toDate().toOle() - b.ArrivalDate.toOle();
            b.Status = text(rs, u"Status"_s);
            item.Bookings.push_back(b);
            rs->moveNext();
        }
        rs->close();
    }
    return items;
}

// The file name depends on the period alone, so exporting the same period again with other items
// aims at the same path. A failed save throws before the document is opened and carries the
// workbook's own reason.
QString ScreenDumpSheet::ExportToExcel(const QDate& start, const QDate& end, const QString& itemStart,
                                       const QString& itemEnd)
{
    ExcelWorkbook book;
    Build(book, start, end, Load(start, end, itemStart, itemEnd));
    const QString path = QDir(QDir::tempPath()).filePath(u"Screen Dump "_s + SheetName(start, end) + u".xlsx"_s);
    QString why;
    if (!book.save(path, &why))
        throw Error(err::PermissionDenied, why);
    OpenDocument(path);
    return path;
}

} // namespace qb
