/*
 * Writes the short-term deposit lists as HTML: raised, applied, refunded, paid, and invoiced but
 * not applied. Each report joins contracts to their deposits in one query, assembled from shared
 * condition fragments, then streams heading, column heads, rows and grand totals into the caller's
 * page. The page helpers leave tags open for later helpers to close, so they must be called in
 * page order: head, subheading, list head, rows, totals, foot. The first four lists return false
 * and leave the page untouched when nothing matches; the last writes its page regardless.
 */
#include "reports/DepositReportPages.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace depositpage {

// Gives the opening tag only. A list and its totals are separate tables, so both need the same
// width for their columns to line up.
QString TableLine(int widthPercent)
{
    return u"<table border='0' cellpadding='0' cellspacing='0' width='"_s + QString::number(widthPercent) + u"%'>"_s;
}

static QString cellOpen(int width, bool right)
{
    return u"<td width='"_s + QString::number(width) + u"%' align='"_s + (right ? u"Right"_s : u"Left"_s) + u"'>"_s;
}

// Opens body and center, which the end of the page has to close. Both texts go in as markup, so a
// caller must escape any data it puts in them.
void WriteHead(ReportPage& page, const QString& headingLine, const QString& description)
{
    page << u"<body>"_s << u"<center>"_s << headingLine << description;
}

void WriteSubHeading(ReportPage& page, const QString& subHeading)
{
    page << u"<font size='3' color='blue' face='Arial'>"_s << u"<br><br><br>"_s << subHeading << u"<br><br>"_s
         << u"</font>"_s;
}

// Leaves the table open for the rows that follow. Headings are written as they stand, which is why
// those made from captions are escaped beforehand.
void WriteListHead(ReportPage& page, const QString& tableLine, const std::vector<Column>& columns)
{
    page << tableLine << u"<tr>"_s;
    for (const Column& col : columns)
        page << cellOpen(col.Width, col.Right) + u"<font color='blue'><b><u>"_s + col.Heading + u"</u></b></font></td>"_s;
    page << u"</tr>"_s;
}

// The column list decides how many cells are written: a missing cell comes out empty and a surplus
// one is dropped. Widths are not repeated here, since the heading row has already set them. Cells
// must arrive escaped.
void WriteRow(ReportPage& page, const std::vector<Column>& columns, const QStringList& cells)
{
    page << u"<tr>"_s;
    for (std::size_t i = 0; i < columns.size(); ++i)
        page << (columns[i].Right ? u"<td align='Right'>"_s : u"<td align='Left'>"_s) + cells.value(qsizetype(i)) + u"</td>"_s;
    page << u"</tr>"_s;
}

// The empty widths and the caption width together must cover the list columns in front of the
// first total. In the raised list 5, 22, 8 and 8 plus a caption of 8 make 51, the width of its
// first five columns, so the sums stand under the three amount columns.
void WriteTotals(ReportPage& page, const QString& tableLine, const std::vector<int>& emptyWidths, int captionWidth,
                 const std::vector<std::pair<int, Currency>>& totals)
{
    // The list's own table is closed first: left open, a viewer nests the totals inside its last
    // row and squeezes them into one column.
    page << u"</table>"_s << u"<br>"_s << u"<br>"_s << tableLine << u"<tr>"_s;
    for (int w : emptyWidths)
        page << cellOpen(w, false) + u"</td>"_s;
    page << cellOpen(captionWidth, true) + u"<font color='blue'><b><u>Grand Total :</u></b></font></td>"_s;
    for (const auto& [w, total] : totals)
        page << cellOpen(w, true) + ReportPage::money(total) + u"</td>"_s;
    page << u"</tr>"_s << u"</table>"_s;
}

// Reads one caption through a pointer to its getter. Without a captions object the word is empty,
// and the heading keeps only its fixed part, such as " Description".
static QString word(const QString& (clsCaptions::*get)() const)
{
    const clsCaptions* c = Captions().get();
    return c ? (c->*get)() : QString();
}

QString CustomerHeading() { return ReportPage::esc(word(&clsCaptions::CustomerCaption) + u" Description"_s); }
QString StartHeading() { return ReportPage::esc(word(&clsCaptions::ActionStart) + u" Date"_s); }

// Starts with AND, so it can only follow another condition, and it relies on the alias G for
// Groups. Branch 4 gives " AND G.BranchId = 4"; the all-branches id adds nothing.
QString BranchCondition(const DepositReportChoices& c)
{
    return c.BranchId == AllBranchesId ? QString() : u" AND G.BranchId = "_s + QString::number(c.BranchId);
}

} // namespace depositpage

using namespace depositpage;

QString GetReportStyleSheet()
{
    return u"<style type='text/css'>body {font: Arial;}h1 {font: bold blue;}table td {font-size: 13px;}</style>"_s;
}

namespace {

// Ends in WHERE, so the first condition is appended without AND. Contracts without a deposit
// survive the left join with Null deposit columns, and the reports' tests on D then drop them. A
// contract with two matching deposits gives two rows.
const QString kFrom = u" FROM Groups AS G LEFT JOIN Deposits AS D ON D.ResNum = G.BookingContainer WHERE "_s;

// The cancelled status is taken from the first entry of the status table, which must therefore
// exist and stay in first place; an empty code there falls back to C.
QString cancelledCode()
{
    const QString code = StatusTable()[0].Code;
    return code.isEmpty() ? u"C"_s : code;
}

QString selectList(const QString& columns, const DepositReportChoices& c)
{
    return u"SELECT "_s + columns + (c.BranchId == AllBranchesId ? QString() : u", G.BranchId"_s);
}

// Selects contracts whose hire overlaps the period, not only those inside it. For 1 to 31 March, a
// contract from 25 February to 3 March is listed, while one that ended on 28 February is not. The
// dates are written as # literals.
QString period(const DepositReportChoices& c)
{
    return u" AND G.DateStart <= #"_s + DateToText(c.To, false) + u"# AND G.DateEnd >= #"_s + DateToText(c.From, false) +
           u"#"_s;
}

// A contract with a Null status is dropped as well, because comparing Null with <> does not yield
// true.
QString notCancelled() { return u" AND G.Status <> '"_s + SqlQuote(cancelledCode()) + u"'"_s; }

// The reports that test recordCount before writing need the static cursor, since a forward-only
// one generally cannot tell its count in advance. Forward-only suits a report that just reads to
// the end.
db::RecordsetPtr open(const QString& sql, bool forwardOnly = false)
{
    return forwardOnly ? OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly)
                       : OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::Optimistic);
}

QString text(const db::RecordsetPtr& rs, const QString& name) { return ReportPage::esc(rs->value(name)); }

// Null counts as zero here so that the totals can always add it; amountCell shows the same Null as
// a blank cell instead.
Currency amount(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? Currency() : v.toCurrency();
}

QString amountCell(const db::RecordsetPtr& rs, const QString& name)
{
    const Variant v = rs->value(name);
    return v.isNull() ? QString() : ReportPage::money(v.toCurrency());
}

// Opens html, body and center, which writeFoot closes again; each page started here has to end
// there.
void writeFrameHead(ReportPage& page, const QString& headingLine, const QString& description, const QString& subHeading)
{
    page << u"<html>"_s << u"<head><title>List Deposits</title>"_s + GetReportStyleSheet() + u"</head>"_s;
    WriteHead(page, headingLine, description);
    WriteSubHeading(page, subHeading);
}

void writeFoot(ReportPage& page) { page << u"</center>"_s << u"</body>"_s << u"</html>"_s; }

// The branch name is escaped here because WriteSubHeading writes its text as markup.
QString branchSubHeading(const DepositReportChoices& c)
{
    return u"<b>Short-Term Deposits. Branch - "_s + ReportPage::esc(c.BranchText) + u"</b>"_s;
}

// Applied and Refunded share their columns and totals.
bool writeCompleted(const DepositReportChoices& c, ReportPage& page, bool refunded)
{
    // The two lists differ only in the flag they test. The period is matched against the
    // contract's hire dates, not against the day the deposit was completed.
    const db::RecordsetPtr rs = open(
        selectList(u"G.[Number], G.BookingContainer, G.InvoiceNum, G.ClientCode, G.ClientDescription, G.DateStart, "
                   u"G.DateEnd, D.Amount, D.AmountPaid, D.RefundAmount, D.DateCompleted"_s, c) +
        kFrom + (refunded ? u"D.Raised = True AND D.Refunded = True"_s : u"D.Raised = True AND D.Applied = True"_s) + period(c) +
        notCancelled() + BranchCondition(c) + u" ORDER BY G.[Number]"_s);
    // Checked before the first write, so that a false result leaves the caller's page as it was.
    if (rs->recordCount() < 1) {
        rs->close();
        return false;
    }
    writeFrameHead(page, refunded ? u"<h1>Refunded</h1>"_s : u"<h1>Applied</h1>"_s,
                   refunded ? u"List all the deposits which have been Refunded."_s
                            : u"List all the deposits which have been applied."_s,
                   u"<b>Short-Term Deposits</b>"_s);
    const std::vector<Column> cols{{refunded ? u"Vol No"_s : u"No"_s, 5, false}, {CustomerHeading(), 30, false},
                                   {StartHeading(), 10, false},           {u"Amount Paid"_s, 10, true},
                                   {u"Amount Refunded"_s, 10, true},      {u"Amount Applied"_s, 10, true}};
    WriteListHead(page, TableLine(), cols);
    Currency paid, refund, applied;
    for (; !rs->eof(); rs->moveNext()) {
        const Currency p = amount(rs, u"AmountPaid"_s), r = amount(rs, u"RefundAmount"_s);
        // The difference is shown only when both amounts are known, but the totals treat Null as
        // zero. With 100 paid and 30 refunded the row shows 70; with 100 paid and a Null refund
        // the last two cells are blank, while 100 still goes into the applied total.
        const bool both = !rs->value(u"AmountPaid"_s).isNull() && !rs->value(u"RefundAmount"_s).isNull();
        WriteRow(page, cols,
                 {text(rs, u"Number"_s), text(rs, u"ClientDescription"_s), text(rs, u"DateCompleted"_s),
                  amountCell(rs, u"AmountPaid"_s), amountCell(rs, u"RefundAmount"_s),
                  both ? ReportPage::money(p - r) : QString()});
        paid += p;
        refund += r;
        applied += p - r;
    }
    rs->close();
    if (paid > Currency())
        WriteTotals(page, TableLine(), {5, 30}, 10, {{10, paid}, {10, refund}, {10, applied}});
    writeFoot(page);
    return true;
}

} // namespace

bool WriteRaisedDepositsReport(const DepositReportChoices& c, ReportPage& page)
{
    // The historic list keeps every raised deposit of a contract that is not cancelled, whatever
    // has been paid or applied since. The current one wants deposits still open, on contracts in
    // three statuses. Neither looks at the period's From and To.
    const QString conditions =
        c.Historic ? u"D.Raised = True"_s + notCancelled()
                   : u"D.Raised = True AND D.Amount <> D.AmountPaid AND D.Applied = False AND D.Refunded = False AND "
                     u"G.Status IN ('P', 'D', 'L')"_s;
    const db::RecordsetPtr rs = open(
        selectList(u"G.[Number], G.BookingContainer, G.InvoiceNum, G.ClientCode, G.ClientDescription, G.DateStart, "
                   u"G.DateEnd, D.Amount, D.AmountPaid, D.DateRaised, D.DateDue"_s, c) +
        kFrom + conditions + BranchCondition(c) + u" ORDER BY G.[Number]"_s);
    if (rs->recordCount() < 1) {
        rs->close();
        return false;
    }
    writeFrameHead(page, u"<font color='blue'><h1><b>Raised</b></h1></font>"_s,
                   u"List all the deposits which have been raised, but not yet fully paid."_s, branchSubHeading(c));
    const std::vector<Column> cols{{u"Vol No"_s, 5, false},       {CustomerHeading(), 22, false},
                                   {StartHeading(), 8, false},    {u"Raised Date"_s, 8, false},
                                   {u"Due Date"_s, 8, false},     {u"Raised Amount"_s, 8, true},
                                   {u"Paid Amount"_s, 8, true},   {u"Due Amount"_s, 8, true}};
    WriteListHead(page, TableLine(), cols);
    Currency raised, paid, due;
    for (; !rs->eof(); rs->moveNext()) {
        // The amount due is raised less paid: 200 raised and 50 paid leave 150. In the historic
        // list an overpaid deposit gives a negative figure, which lowers the total due.
        const Currency a = amount(rs, u"Amount"_s), p = amount(rs, u"AmountPaid"_s);
        const bool both = !rs->value(u"Amount"_s).isNull() && !rs->value(u"AmountPaid"_s).isNull();
        WriteRow(page, cols,
                 {text(rs, u"Number"_s), text(rs, u"ClientDescription"_s), text(rs, u"DateStart"_s),
                  text(rs, u"DateRaised"_s), text(rs, u"DateDue"_s), amountCell(rs, u"Amount"_s),
                  amountCell(rs, u"AmountPaid"_s), both ? ReportPage::money(a - p) : QString()});
        raised += a;
        paid += p;
        due += a - p;
    }
    rs->close();
    if (raised > Currency())
        WriteTotals(page, TableLine(), {5, 22, 8, 8}, 8, {{8, raised}, {8, paid}, {8, due}});
    writeFoot(page);
    return true;
}

bool WriteAppliedDepositsReport(const DepositReportChoices& c, ReportPage& page) { return writeCompleted(c, page, false); }

bool WriteRefundedDepositsReport(const DepositReportChoices& c, ReportPage& page) { return writeCompleted(c, page, true); }

bool WritePaidDepositsReport(const DepositReportChoices& c, ReportPage& page)
{
    // Paid means exactly equal amounts, so a deposit paid beyond its raised amount is not listed.
    // The Applied and Refunded flags are not tested, so a deposit stays in this list after either
    // has been set.
    const db::RecordsetPtr rs = open(
        selectList(u"G.[Number], G.BookingContainer, G.InvoiceNum, G.ClientCode, G.ClientDescription, G.DateStart, "
                   u"G.DateEnd, D.Amount, D.AmountPaid, D.RefundAmount, D.DateCompleted, D.DateRaised, D.DateDue"_s, c) +
        kFrom + u"D.Raised = True AND D.Amount = D.AmountPaid"_s + period(c) + notCancelled() + BranchCondition(c) +
        u" ORDER BY G.[Number]"_s);
    if (rs->recordCount() < 1) {
        rs->close();
        return false;
    }
    writeFrameHead(page, u"<font color='blue'><h1><b>Paid</b></h1></font>"_s,
                   u"List all the deposits which have been fully paid."_s, branchSubHeading(c));
    const std::vector<Column> cols{{u"Vol No"_s, 5, false},       {CustomerHeading(), 22, false},
                                   {u"Raised Date"_s, 10, false}, {u"Due Date"_s, 10, false},
                                   {u"Date Paid"_s, 10, true},    {u"Raised Amount"_s, 10, true},
                                   {u"Paid Amount"_s, 10, true}};
    WriteListHead(page, TableLine(), cols);
    Currency raised, paid;
    for (; !rs->eof(); rs->moveNext()) {
        WriteRow(page, cols,
                 {text(rs, u"Number"_s), text(rs, u"ClientDescription"_s), text(rs, u"DateRaised"_s),
                  text(rs, u"DateDue"_s), text(rs, u"DateCompleted"_s), amountCell(rs, u"Amount"_s),
                  amountCell(rs, u"AmountPaid"_s)});
        // The query's equality test lets no Null amount through and makes both figures the same on
        // each row, so the two totals agree.
        raised += amount(rs, u"Amount"_s);
        paid += amount(rs, u"AmountPaid"_s);
    }
    rs->close();
    if (raised > Currency())
        WriteTotals(page, TableLine(), {5, 22, 10, 10}, 10, {{10, raised}, {10, paid}});
    writeFoot(page);
    return true;
}

// Unlike the other lists, this one has no result to report: the heads are written before the query
// is opened, and a page without rows still gets its totals line and foot.
void WriteInvoicedNotAppliedReport(const DepositReportChoices& c, ReportPage& page)
{
    const QString branch = ReportPage::esc(c.BranchText);
    page << u"<html>"_s
         << u"<head><title>List Deposits for "_s + branch + u"</title>"_s + GetReportStyleSheet() + u"</head>"_s;
    WriteHead(page, u"<h1>Invoiced and not Applied/Refunded. Branch - "_s + branch + u"</h1>"_s,
              u"List all Invoiced Contracts with deposits not applied/refunded."_s);
    WriteSubHeading(page, u"<b>Short-Term Deposits</b>"_s);
    const std::vector<Column> cols{{u"Contract / Volume Number"_s, 20, false}, {u"Customer Description"_s, 41, false},
                                   {u"Start Date"_s, 12, false},               {u"End Date"_s, 12, false},
                                   {u"Amount"_s, 15, true}};
    WriteListHead(page, TableLine(80), cols);
    // The comparison with the empty text also drops contracts whose invoice number is Null. No row
    // count is needed, so the rows are read once, forward.
    const db::RecordsetPtr rs = open(
        selectList(u"G.[Number], G.ContractID, G.BookingContainer, G.InvoiceNum, G.ClientCode, G.ClientDescription, "
                   u"G.DateStart, G.DateEnd, D.AmountPaid"_s, c) +
            kFrom + u"D.AmountPaid > 0 AND G.InvoiceNum <> '' AND D.Applied = False AND D.Raised = True"_s +
            BranchCondition(c) + u" ORDER BY G.[Number]"_s,
        true);
    Currency total;
    for (; !rs->eof(); rs->moveNext()) {
        WriteRow(page, cols,
                 {text(rs, u"ContractID"_s) + u" / "_s + text(rs, u"Number"_s),
                  text(rs, u"ClientCode"_s) + u" - "_s + text(rs, u"ClientDescription"_s), text(rs, u"DateStart"_s),
                  text(rs, u"DateEnd"_s), amountCell(rs, u"AmountPaid"_s)});
        total += amount(rs, u"AmountPaid"_s);
    }
    rs->close();
    // Written without a condition, so an empty list shows a zero total. The 80 percent matches the
    // list's table, and 20, 41, 12 and 12 put the sum under the 15 percent amount column.
    WriteTotals(page, TableLine(80), {20, 41, 12}, 12, {{15, total}});
    writeFoot(page);
}

} // namespace qb
