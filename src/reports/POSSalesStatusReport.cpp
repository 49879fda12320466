/*
 * Reads the sales of a period joined to their shift's user, prints one row per transaction while
 * adding up count, quantity and amounts, and ends with totals and averages taken from those sums.
 * WritePOSSalesStatusReport drives it: it asks POSSalesStatusPage for the lines and writes and
 * opens a document only when there are some. The page function itself tells the user about an
 * empty period. Item quantities are queried per transaction, while cashier texts are kept in a map
 * for the length of one run.
 */
#include "reports/POSSalesStatusReport.h"

#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "platform/types/Currency.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "reports/ReportPage.h"
#include "reports/crSalesHistory/crSalesHistory.h"

#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A day as a date literal for the SQL text, without a time, so it stands for midnight.
QString dateLiteral(const QDate& day) { return u"#"_s + DateToText(DateTime::fromDate(day), false) + u"#"_s; }

// The label is inserted as markup; the callers here pass fixed wording.
QString cell(const QString& align, const QString& label)
{
    return u"<td align = '"_s + align + u"'><font size='3'><font color='darkblue'><b><u>"_s + label +
           u"</u></b></font></td>"_s;
}

// The opening is the whole td tag with its alignment. The text is escaped here, so callers pass it
// plain.
QString value(const QString& opening, const QString& text)
{
    return opening + u"<font color='black'>"_s + ReportPage::esc(text) + u"</font></td>"_s;
}

} // namespace

// The user is loaded into a local clsUser. A negative department from CashierDepartmentOfRights
// means there is none, and the name is then returned alone.
QString GetCashierDepartmentText(std::int32_t userId)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Users WHERE UserID = "_s + SqlNumber(userId),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return QString();
    }
    clsUser user;
    user.LoadFromRS(*rs);
    rs->close();
    const std::int32_t department = CashierDepartmentOfRights(user);
    return department < 0 ? user.UserName() : user.UserName() + u" / "_s + CashierDepartmentName(department);
}

// A transaction without lines gives 0, and a Null quantity adds nothing.
std::int32_t GetTransactionItemQty(std::int32_t transactionId)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Qty FROM TransactionLines WHERE TransID = "_s +
                                                         SqlNumber(transactionId),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    double sum = 0;
    for (; !rs->eof(); rs->moveNext()) {
        const Variant q = rs->field(0).value();
        // Rounding the running sum differs from rounding once at the end. Lines of 1.5 and 1.5 go
        // 1.5 to 2, then 3.5 to 4, though their plain sum is 3; lines of 0.5 and 0.5 stay at 0.
        sum = std::nearbyint(sum + (q.isNull() ? 0.0 : q.toDouble()));   // half to even
    }
    rs->close();
    return static_cast<std::int32_t>(sum);
}

// The upper bound is the midnight after lastDay and is exclusive, so sales late on the last day
// still count: 1 to 3 June reads from 1 June up to, but not including, 4 June.
std::optional<QStringList> POSSalesStatusPage(const DateTime& firstDay, const DateTime& lastDay,
                                              const StatusProgress& progress)
{
    // From midnight at the start of the first day, so that a sale stamped then is counted.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionHeader.ID, Price1, TaxAmount, CreationTimeStamp, TransactionShift.UserId FROM "_s
        u"TransactionHeader INNER JOIN TransactionShift ON TransactionHeader.ShiftNumber = TransactionShift.ShiftNumber "_s
        u"WHERE CreationTimeStamp >= "_s +
            dateLiteral(firstDay.date()) + u" AND CreationTimeStamp < "_s + dateLiteral(lastDay.date().addDays(1)) +
            u" AND SuppCode = '' AND TransactionType NOT IN (1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, "_s
            u"18, 19, 20, 21, 22, 23) ORDER BY CreationTimeStamp"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    // Leaving here also keeps the averages further down from dividing by a count of zero. No
    // progress call has been made yet, so a caller sees none for an empty period.
    if (rs->recordCount() == 0) {
        rs->close();
        ui::prompts().msgBox(u"No Transactions were made during the specified time period."_s, ui::vbExclamation);
        return std::nullopt;
    }
    ReportPage page;
    page << u"<html>"_s << u"<head><title>POS Sales Status Report</title></head>"_s << u"<body>"_s << u"<center>"_s
         << u"<font size='5' color='darkblue'><b>POS Sales Status Report</b></font><br>"_s
         << u"<font color='darkblue' font size = '5'><b>Time Period of Report: "_s +
                ReportPage::esc(ReportPage::shortDate(firstDay)) + u" to "_s +
                ReportPage::esc(ReportPage::shortDate(lastDay)) + u"</b></font></br>"_s
         << u"<font color='darkblue'><b>Time and date report was printed: "_s +
                ReportPage::esc(Variant(clock::now()).toString()) + u"</b></font></br>"_s
         << u"<table border='0' width='640' cellpadding='2' cellspacing='0'>"_s << u"<br>"_s << u"<br>"_s << u"<br>"_s;
    // Taken before the loop as the maximum for the progress calls; this and moveFirst rely on the
    // static cursor opened above.
    const std::int32_t total = rs->recordCount();
    // The callback is optional, and calling an empty std::function throws, hence the test before
    // each call.
    if (progress)
        progress(0, total);
    page << u"<tr>"_s << cell(u"left"_s, u"Date / Time"_s) << cell(u"center"_s, u"Transaction #"_s)
         << cell(u"center"_s, u"Item Qty"_s) << cell(u"center"_s, u"Cashier / Department"_s)
         << cell(u"right"_s, u"Total Excl"_s) << cell(u"right"_s, u"Total Incl"_s) << u"</tr>"_s;
    Currency incl, excl;
    std::int32_t count = 0;
    std::int32_t items = 0;
    std::map<std::int32_t, QString> cashiers;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        // Price1 includes the tax, so the exclusive amount is the difference: a price of 115 with
        // tax of 15 adds 115 to incl and 100 to excl. Null amounts count as zero.
        const Currency price = NzTyped(rs->value(u"Price1"_s), NzType::Currency).toCurrency();
        const Currency tax = NzTyped(rs->value(u"TaxAmount"_s), NzType::Currency).toCurrency();
        incl += price;
        excl += price - tax;
        ++count;
        // Holds back calls whose value would exceed the maximum announced at the start.
        if (progress && count <= total)
            progress(count, total);
        const std::int32_t id = rs->value(u"ID"_s).toInt32();
        const std::int32_t qty = GetTransactionItemQty(id);
        items += qty;
        const Variant userValue = rs->value(u"UserId"_s);
        // A shift without a user is looked up as user 0, through the same map as the others.
        const std::int32_t userId = userValue.isNull() ? 0 : userValue.toInt32();
        // Each user is queried once per page. An empty result is stored too, so an unknown user is
        // not queried again on later rows.
        auto it = cashiers.find(userId);
        if (it == cashiers.end())
            it = cashiers.emplace(userId, GetCashierDepartmentText(userId)).first;
        const Variant stamp = rs->value(u"CreationTimeStamp"_s);
        page << u"<tr>"_s << value(u"<td>"_s, stamp.isNull() ? QString() : stamp.toString())
             << value(u"<td align = 'center'>"_s, QString::number(id))
             << value(u"<td align = 'center'>"_s, QString::number(qty)) << value(u"<td align = 'center'>"_s, it->second)
             << value(u"<td align = 'right'>"_s, ReportPage::money(price - tax))
             << value(u"<td align = 'right'>"_s, ReportPage::money(price)) << u"</tr>"_s;
    }
    rs->close();
    page << u"</table>"_s << u"</center>"_s << u"<br><br>"_s;
    page << u"<table border='0' td align = 'center' width='580' cellpadding='2' cellspacing='0'><font size = '4'>"_s
            u"<font color = 'darkblue'><u>Totals</u></font></td>"_s
         << u"<tr>"_s << u"<td align = 'left'><b>Feet: "_s + QString::number(count) + u"</b></td>"_s
         << u"<td align = 'left'><b>Items Sold: "_s + QString::number(items) + u"</b></td>"_s
         << u"<td align = 'left'><b>Total Excl: "_s + ReportPage::money(excl) + u"</b></td>"_s
         << u"<td align = 'left'><b>Total Incl: "_s + ReportPage::money(incl) + u"</b></td>"_s << u"</tr>"_s;
    for (int i = 0; i < 2; ++i)
        page << u"<tr>"_s << u"<td>&nbsp;</td>"_s << u"<td>&nbsp;</td>"_s << u"<td>&nbsp;</td>"_s << u"</tr>"_s;
    // The averages are per transaction, not per item. With 4 transactions, 10 items and 200
    // inclusive, the page shows 50 per person and 2.5 items. The item average is worked out as a
    // double because integer division would cut 2.5 to 2.
    const Currency n = Currency::fromInt(count);
    page << u"<table border='0' td align = 'center' width='580' cellpadding='2' cellspacing='0'><font size = '4'>"_s
            u"<font color = 'darkblue'><u>Averages</u></font></td>"_s
         << u"<tr>"_s << u"<td align = 'left'><b>Sale per person(Incl): "_s + ReportPage::money(incl / n) + u"</b></td>"_s
         << u"</tr>"_s << u"<tr>"_s
         << u"<td align = 'left'><b>Sale per person(Excl): "_s + ReportPage::money(excl / n) + u"</b></td>"_s << u"</tr>"_s
         << u"<tr>"_s
         << u"<td align = 'left'><b>Items per person: "_s +
                vbFormat(Variant(static_cast<double>(items) / count), u"0.0"_s) + u"</b></td>"_s
         << u"</tr>"_s;
    for (int i = 0; i < 2; ++i)
        page << u"<tr>"_s << u"<td>&nbsp;</td>"_s << u"<td>&nbsp;</td>"_s << u"</tr>"_s;
    page << u"</body>"_s << u"</html>"_s;
    if (progress)
        progress(0, 0);
    return page.lines();
}

// On False no file has been written and the user has already seen the message, so the caller need
// not show another. The document is opened only after WriteTempReport has returned.
bool WritePOSSalesStatusReport(const DateTime& firstDay, const DateTime& lastDay, const StatusProgress& progress)
{
    const std::optional<QStringList> lines = POSSalesStatusPage(firstDay, lastDay, progress);
    if (!lines)
        return false;
    OpenDocument(WriteTempReport(*lines));
    return true;
}

} // namespace qb
