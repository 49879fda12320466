/*
 * Queries one branch's service visits and turns them into an HTML page, which is then written to a
 * file and opened. The page grows as a list of text pieces in one QStringList, so the order of the
 * appends is the order of the markup. Values from the database pass through cell and its html
 * call, while fixed captions go through headCell.
 */
#include "hygiene/BranchServiceReport.h"

#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "hygiene/HygieneReportCells.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using hygienereport::html;

// Goes through Variant so the period is written by the same conversion as the visit dates in the
// rows.
QString shortDay(const QDate& day) { return Variant(DateTime::fromDate(day)).toString(); }

// The caption enters the markup as it stands, so pass fixed text only.
QString headCell(const char* align, const char* caption)
{
    return u"<td align='%1'><font size='3' color='darkblue'><u><b>%2</b></u></font></td>"_s.arg(
        QString::fromLatin1(align), QString::fromLatin1(caption));
}

QString cell(const char* align, const QString& value)
{
    return u"<td align='"_s + QString::fromLatin1(align) + u"'><font size='2' color='black'>"_s + html(value) +
           u"</font></td>"_s;
}

void emptyTable(QStringList& out, const char* heading, int rowCount, int cellCount)
{
    out << u"<table border='0' width='580' align='center'>"_s
        << u"<tr><td colspan='%1'><font size='4' color='darkblue'><u>%2</u></font></td></tr>"_s.arg(cellCount).arg(
               QString::fromLatin1(heading));
    for (int r = 0; r < rowCount; ++r) {
        QString row = u"<tr>"_s;
        for (int c = 0; c < cellCount; ++c)
            row += u"<td>&nbsp;</td>"_s;
        out << row + u"</tr>"_s;
    }
    out << u"</table>"_s;
}

} // namespace

// The upper bound is the day after lastDay, exclusive, so times on the last day count: for 1 to 31
// March the test is from 1 March to before 1 April, which takes in a visit on 31 March at 16:30.
QString WriteBranchServiceReport(const QDate& firstDay, const QDate& lastDay, std::int32_t branchId)
{
    // The first day counts: a visit on the "From" day belongs to the period.
    const auto rs = OpenCompanyRecordset(
        u"SELECT * FROM HygieneServiceHistory WHERE ServiceDate >= ? AND ServiceDate < ? AND BranchID = ? ORDER BY "
        "ServiceDate"_s,
        QList<Variant>{Variant(DateTime::fromDate(firstDay)), Variant(DateTime::fromDate(lastDay.addDays(1))),
                       Variant(branchId)},
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Being at the end straight after opening means no rows; returning here leaves the temporary
    // page unwritten.
    if (rs->eof()) {
        rs->close();
        return QString();
    }
    const DateTime now = clock::now();
    // The table opened near the end of this list stays open through the loop; its closing tag
    // follows the last visit.
    QStringList out{u"<html>"_s, u"<head><title>Hygiene report</title></head>"_s, u"<body>"_s, u"<center>"_s,
                    u"<font size='5' color='darkblue'><b>Hygiene Service Report</b></font><br>"_s,
                    u"<font color='darkblue' font size = '5'><b>Time Period of Report: "_s + shortDay(firstDay) +
                        u" to "_s + shortDay(lastDay) + u"</b></font></br>"_s,
                    u"<font color='darkblue'><b>Time and date report was printed: "_s + Variant(now).toString() +
                        u"</b></font></br>"_s,
                    u"<table border='0' width='640' cellpadding='2' cellspacing='0'>"_s, u"<br>"_s, u"<br>"_s,
                    u"<br>"_s};
    out << u"<tr>"_s + headCell("left", "Date / Time") + headCell("center", "Item Code #") +
               headCell("center", "Service Agent") + headCell("right", "Total Incl") + u"</tr>"_s;
    for (; !rs->eof(); rs->moveNext()) {
        // A Null amount is shown as zero with two decimals, a Null date as a blank cell.
        const Variant date = rs->value(u"ServiceDate"_s);
        const Variant amount = rs->value(u"ServiceAmount"_s);
        out << u"<tr>"_s + cell("left", date.isNull() ? QString() : date.toString()) +
                   cell("center", fields::readText(rs->value(u"ItemCode"_s))) +
                   cell("center", fields::readText(rs->value(u"ServiceAgent"_s))) +
                   cell("right", vbFormat(amount.isNull() ? Variant(0.0) : amount, u"0.00"_s)) + u"</tr>"_s;
    }
    rs->close();
    out << u"</table>"_s << u"</center>"_s << u"<br><br>"_s;
    emptyTable(out, "Totals", 2, 3);
    emptyTable(out, "Averages", 2, 2);
    out << u"</body>"_s << u"</html>"_s;
    // The page must be written before OpenDocument is given its path.
    const QString path = WriteTempReport(out);
    OpenDocument(path);
    return path;
}

} // namespace qb
