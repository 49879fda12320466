/*
 * Builds an HTML report of deposits from one of two sources and opens it. ShowBookingDepositsList
 * picks the source once, from the business type, and hands that choice to the SQL, the empty
 * message and the page, because the two sources have different column names. The page builders
 * walk the open recordset forward to its end, adding up totals as they write rows, and return the
 * page as a list of lines. The recordset is closed before the page is written out and shown.
 */
#include "contracts/BookingDepositsList.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Currency.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// For text placed between tags. Apply it once, since a second pass would show the entities
// themselves.
QString esc(const QString& text) { return text.toHtmlEscaped(); }
QString amount(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }
QString shortDate(const QDate& date) { return vbFormat(Variant(DateTime::fromDate(date)), u"Short Date"_s); }
// Empty when there is no captions object, so the headings lose their word but the page is still
// built. bookingWord does the same.
QString customerWord() { return Captions() ? Captions()->CustomerCaption() : QString(); }
QString bookingWord() { return Captions() ? Captions()->ReservationCaption() : QString(); }
QString stored(const db::Recordset& rs, const QString& column) { return NzTyped(rs.value(column), u"STRING"_s).toString(); }

// The booking column that dates the kind, and the kind's further condition.
std::pair<QString, QString> bookingColumns(DepositListKind kind)
{
    switch (kind) {
    case DepositListKind::Paid:
        return {u"DDatePaid"_s, QString()};
    case DepositListKind::Applied:
        return {u"DDateApplied"_s, QString()};
    case DepositListKind::Unapplied:
        return {u"DDatePaid"_s, u"AND DDateApplied = '' "_s};
    case DepositListKind::Outstanding:
        return {u"DDateRaised"_s, u"AND DDatePaid = '' "_s};
    case DepositListKind::Raised:
        break;
    }
    return {u"DDateRaised"_s, QString()};
}

// The word comes from the fixed list in DepositListKindWord, so it goes in unescaped. The period
// line appears only when request.between is set; start and end are not read otherwise.
QStringList titleLines(const DepositListRequest& request, bool depositsTable)
{
    const QString word = DepositListKindWord(request.kind);
    QStringList lines{u"<html>"_s, u"<title>"_s + word + u" Deposits List Report</title>"_s, u"<body>"_s};
    if (depositsTable) {
        lines << u"<h2 align ='center'>"_s + word + u" Deposits List Report</font></h2>"_s;
        if (request.between)
            lines << u"<h3 align ='center'>From "_s + shortDate(request.start) + u" To "_s + shortDate(request.end) +
                         u"</font></h3>"_s;
    } else {
        lines << u"<h2 align ='center'><font color='Blue'>"_s + word + u" Deposits List Report</font></h2>"_s;
        if (request.between)
            lines << u"<h3 align ='center'><font color = 'Blue'>From "_s + shortDate(request.start) + u" To "_s +
                         shortDate(request.end) + u"</font></h3>"_s;
    }
    return lines;
}

// The recordset must be on its first row, as it is after opening, and is left at its end. It is
// read forward only, so the totals have to be gathered in the same pass as the rows.
QStringList depositsPage(const DepositListRequest& request, db::Recordset& rs, const CustomerNameFinder& customerName)
{
    QStringList lines = titleLines(request, true);
    // Read once, so the printed date and time belong to the same instant even around midnight.
    const DateTime now = clock::now();
    lines << u"<h4 align = 'center'><font color = 'Blue'>"_s +
                 u"<font size = 1 face ='Arial'>PRINTED DATE: "_s +
                 vbFormat(Variant(DateTime::fromDate(now.date())), u"dd MMMM yyyy"_s).toUpper() +
                 u"&nbsp;&nbsp;&nbsp;&nbsp;TIME: "_s + vbFormat(Variant(now), u"Long Time"_s).toUpper() +
                 u"</font></h3>"_s;
    lines << u"<table border='0' align = 'center' width = '80%' cellspacing = 0>"_s
          << u"<tr align = 'center' border = 1 height = 40 bgcolor = 'DarkBlue'>"_s;
    // The captions are put in capitals before they are escaped. The other way round an entity such
    // as &amp; would be capitalised too and might no longer be recognised. The number and order of
    // these heads must match the six cells written per row.
    const QString heads[] = {esc(bookingWord().toUpper()) + u" NUMBER"_s, esc(customerWord().toUpper()) + u" DESCRIPTION"_s,
                             u"DEPOSIT AMOUNT"_s, u"DATE RAISED"_s, u"AMOUNT PAID TO DATE"_s, u"OUTSTANDING BALANCE"_s};
    for (const QString& head : heads)
        lines << u"<th><font size = 1 color = 'White'>"_s + head + u"</font></th>"_s;
    lines << u"</tr>"_s;
    int count = 0;
    Currency totalAmount, totalPaid;
    for (; !rs.eof(); rs.moveNext()) {
        const Currency depositAmount = NzTyped(rs.value(u"Amount"_s), u"CURRENCY"_s).toCurrency();
        const Currency paid = NzTyped(rs.value(u"AmountPaid"_s), u"CURRENCY"_s).toCurrency();
        lines << u"<tr height = 20>"_s;
        lines << u"<td align = 'center'><font size = 2>"_s + esc(stored(rs, u"ResNum"_s)) + u"</font></td>"_s;
        // A missing finder and a customer that is not found end the same way: the cell says that
        // none was found and the row still counts in the totals.
        const std::optional<QString> name = customerName ? customerName(stored(rs, u"ClientCode"_s)) : std::nullopt;
        if (!name)
            lines << u"<td align = 'center'><font size = 2>No "_s + esc(customerWord()) + u" Found</td>"_s;
        else
            lines << u"<td align = 'center'><font size = 2>"_s + esc(*name) + u"</font></td>"_s;
        lines << u"<td align = 'right'><font size = 2>"_s + amount(depositAmount) + u"</font></td>"_s;
        lines << u"<td align = 'center'><font size = 2>"_s + esc(vbFormat(rs.value(u"DateRaised"_s), u"Short Date"_s)) +
                     u"</font></td>"_s;
        lines << u"<td align = 'right'><font size = 2>"_s + amount(paid) + u"</font></td>"_s;
        // The balance is derived here rather than read: a deposit of 100.00 with 40.00 paid shows
        // 60.00.
        lines << u"<td align = 'right'><font size = 2>"_s + amount(depositAmount - paid) + u"</font></td>"_s;
        ++count;
        totalAmount += depositAmount;
        totalPaid += paid;
    }
    // Four blank cells push the label and value under the last two of the six columns; a change in
    // the number of columns needs a change here. Both arguments are written as markup, which lets
    // a label contain &nbsp;.
    const auto total = [&lines](const QString& label, const QString& value) {
        lines << u"<tr>"_s << u"<td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td>"_s
              << u"<td align = 'right'><font size = 2><b>"_s + label + u"</b></font></td>"_s
              << u"<td align = 'right'><font size = 2><b>"_s + value + u"</b></font></td>"_s << u"</tr>"_s;
    };
    // Deposits of 100.00 and 50.00 with 40.00 and 50.00 paid give a count of 2, then 150.00, 90.00
    // and 60.00.
    total(u"Number Of&nbsp;&nbsp;Deposits"_s, QString::number(count));
    total(u"Total Deposits Amount"_s, amount(totalAmount));
    total(u"Total Deposits Paid"_s, amount(totalPaid));
    total(u"Total Outstanding Balance"_s, amount(totalAmount - totalPaid));
    lines << u"</table></body></html>"_s;
    return lines;
}

// The columns follow the kind: four for Outstanding, five for Unapplied, six for the rest. Dates
// are shown as the text held in the booking columns, without the Short Date format used on the
// other page.
QStringList bookingColumnsPage(const DepositListRequest& request, db::Recordset& rs)
{
    // An outstanding deposit has no paid date by its own SQL condition, so the column would be
    // blank throughout. The same holds for the applied date of unapplied deposits. The two flags
    // govern both the headings and the cells, which keeps them aligned.
    const bool paidColumn = request.kind != DepositListKind::Outstanding;
    const bool appliedColumn = paidColumn && request.kind != DepositListKind::Unapplied;
    QStringList lines = titleLines(request, false);
    lines << u"<table border='0' align = 'center' width = '80%'><tr align = 'center' border = 1>"_s
          << u"<th><font size = 1>"_s + esc(bookingWord().toUpper()) + u" NUMBER</font></th>"_s
          << u"<th><font size = 1>"_s + esc(customerWord().toUpper()) + u" DESCRIPTION</font></th>"_s
          << u"<th><font size = 1>DEPOSIT AMOUNT</font></th>"_s << u"<th><font size = 1>DATE RAISED</font></th>"_s;
    if (paidColumn)
        lines << u"<th><font size = 1>DATE PAID</font></th>"_s;
    if (appliedColumn)
        lines << u"<th><font size = 1>DATE APPLIED</font></th>"_s;
    int count = 0;
    Currency sum;
    // Escapes its argument itself, so callers pass plain text, never the result of esc.
    const auto cell = [](const QString& value) {
        return u"<td align = 'center'><font size = 2>"_s + value.toHtmlEscaped() + u"</font></td>"_s;
    };
    for (; !rs.eof(); rs.moveNext()) {
        const Currency depositAmount = NzTyped(rs.value(u"DAmount"_s), u"CURRENCY"_s).toCurrency();
        lines << u"<tr height = 20>"_s << cell(stored(rs, u"BookingNumber"_s)) << cell(stored(rs, u"ClientDescription"_s))
              << cell(amount(depositAmount)) << cell(stored(rs, u"DDateRaised"_s));
        if (paidColumn)
            lines << cell(stored(rs, u"DDatePaid"_s));
        if (appliedColumn)
            lines << cell(stored(rs, u"DDateApplied"_s));
        ++count;
        sum += depositAmount;
    }
    // The count stands under the customer description and the sum under the deposit amount. Those
    // are columns two and three for every kind, so this row needs no regard to the optional
    // columns.
    lines << u"<tr>"_s << u"<td>&nbsp;</td>"_s
          << u"<td align = 'center'><font size = 2><b>Total Deposits : "_s + QString::number(count) + u"</b></font></td>"_s
          << u"<td align = 'center'><font size = 2><b>"_s + amount(sum) + u"</b></font></td>"_s << u"</tr>"_s
          << u"</table></body></html>"_s;
    return lines;
}

} // namespace

// Used for titles as it stands and in lower case for the empty messages. A kind outside the list
// reads as Raised.
QString DepositListKindWord(DepositListKind kind)
{
    switch (kind) {
    case DepositListKind::Paid:
        return u"Paid"_s;
    case DepositListKind::Applied:
        return u"Applied"_s;
    case DepositListKind::Unapplied:
        return u"Unapplied"_s;
    case DepositListKind::Outstanding:
        return u"Outstanding"_s;
    case DepositListKind::Raised:
        break;
    }
    return u"Raised"_s;
}

bool DepositListFromDepositsTable()
{
    return BusinessType() == business::EquipmentHire || BusinessType() == business::PropertyManagement;
}

// The two forms return different columns, so the result must go to the page builder that matches
// depositsTable: depositsPage for true, bookingColumnsPage for false.
QString DepositListSql(const DepositListRequest& request, bool depositsTable)
{
    if (depositsTable) {
        // Each kind sets a condition that begins with WHERE; the period and status tests are then
        // added with AND and rely on it being there.
        QString condition;
        switch (request.kind) {
        case DepositListKind::Raised:
            condition = u"WHERE Deposits.Raised = True"_s;
            break;
        case DepositListKind::Paid:
            condition = u"WHERE Deposits.AmountPaid = Deposits.Amount"_s;
            break;
        case DepositListKind::Applied:
            condition = u"WHERE Deposits.Applied = True"_s;
            break;
        case DepositListKind::Unapplied:
            condition = u"WHERE Deposits.Applied = False"_s;
            break;
        case DepositListKind::Outstanding:
            condition = u"WHERE Deposits.AmountPaid < Deposits.Amount"_s;
            break;
        }
        // The period is tested on DateRaised whatever the kind, with both end dates passed as SQL
        // dates.
        if (request.between)
            condition += u" AND Deposits.DateRaised >= "_s + SqlDate(DateTime::fromDate(request.start)) + u" AND Deposits.DateRaised <= "_s +
                         SqlDate(DateTime::fromDate(request.end));
        // Bookings has columns of the same names (Raised): the conditions name their table.
        return u"SELECT Deposits.*, ClientCode FROM Deposits INNER JOIN Bookings ON Deposits.ResNum = "
               u"Bookings.BookingNumber "_s +
               condition + u" AND Bookings.Status <> "_s + SqlString(StatusTable()[0].Code);
    }
    // Unapplied for January 2024 becomes: WHERE DDatePaid <> '' AND DDateApplied = '' AND
    // DDatePaid >= '2024-01-01' AND DDatePaid <= '2024-01-31' ORDER BY DDatePaid. Both end dates
    // are included, and rows with an empty date column are excluded even when no period is given.
    const auto [column, further] = bookingColumns(request.kind);
    QString sql = u"SELECT * FROM Bookings WHERE "_s + column + u" <> '' "_s + further;
    // The columns hold "yyyy-mm-dd": compared as quoted text of that form, they sort as dates.
    if (request.between)
        sql += u"AND "_s + column + u" >= "_s + SqlString(request.start.toString(u"yyyy-MM-dd"_s)) + u" AND "_s + column +
               u" <= "_s + SqlString(request.end.toString(u"yyyy-MM-dd"_s)) + u" "_s;
    return sql + u"ORDER BY "_s + column;
}

// Outstanding and Unapplied have their own sentences because their deposits are dated by another
// event, raising or payment. The other kinds put their word into the sentence of the source.
QString DepositListEmptyMessage(const DepositListRequest& request, bool depositsTable)
{
    if (request.kind == DepositListKind::Outstanding)
        return u"No outstanding deposits were raised during the specified period."_s;
    if (request.kind == DepositListKind::Unapplied)
        return u"No unapplied deposits were paid during the specified period."_s;
    const QString word = DepositListKindWord(request.kind).toLower();
    return depositsTable ? u"No "_s + word + u" deposits was found within the specified period."_s
                         : u"No deposits were "_s + word + u" during the specified period."_s;
}

bool ShowBookingDepositsList(const DepositListRequest& request, const CustomerNameFinder& customerName)
{
    const bool depositsTable = DepositListFromDepositsTable();
    const db::RecordsetPtr rs = OpenCompanyRecordset(DepositListSql(request, depositsTable), db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    // At the end straight after opening means no rows. The recordset is closed before the message
    // box, so it is not held open while the user reads.
    if (rs->eof()) {
        rs->close();
        ui::prompts().msgBox(DepositListEmptyMessage(request, depositsTable), ui::vbOKOnly, u"Quellbay"_s);
        return false;
    }
    // The page is complete in memory after this line, which is why the recordset can be closed
    // before the report is written.
    const QStringList lines = depositsTable ? depositsPage(request, *rs, customerName) : bookingColumnsPage(request, *rs);
    rs->close();
    OpenDocument(WriteTempReport(lines));
    return true;
}

} // namespace qb
