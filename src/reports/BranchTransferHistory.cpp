/*
 * Keeps a list of branches with ticks, turns the ticked ones into a query on the transfer history,
 * and writes a recordset of transfers as an HTML table. LoadBranches has to come first, since the
 * ticks and the query work on the list it fills. The list is seen through a window of RowCount
 * rows starting at FirstRow, which the row methods use to get from a visible row to a branch.
 * Query only returns SQL text; the report reads rows from a recordset handed to it.
 */
#include "reports/BranchTransferHistory.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "reports/ReportPage.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

QString text(db::Recordset& rs, const QString& name)
{
    const Variant v = rs.value(name);
    return v.isNull() ? QString() : v.toString();
}

// A missing date leaves its cell blank, as for a transfer with no completion date.
QString dateText(const Variant& v) { return v.isNull() ? QString() : ReportPage::shortDate(v.toDate()); }

} // namespace

// Starts afresh: earlier ticks are lost and the window goes back to the top.
void BranchTransferHistory::LoadBranches()
{
    Branches.clear();
    FirstRow = 0;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM Branch ORDER BY City, Country"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        // This number identifies the branch in Query, where it is compared with BranchTo. A null
        // is stored as 0.
        const Variant colour = rs->value(u"Colour"_s);
        Branches.push_back({text(*rs, u"City"_s).trimmed(), text(*rs, u"Country"_s).trimmed(),
                            colour.isNull() ? 0 : colour.toInt32(), false});
    }
    rs->close();
}

// Gives positions in Branches, not copies, and stops at the end of the list. With 12 branches,
// FirstRow 10 and a window of five rows, the result is 10 and 11.
std::vector<std::size_t> BranchTransferHistory::RowsShown() const
{
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < RowCount && FirstRow + i < Branches.size(); ++i)
        rows.push_back(FirstRow + i);
    return rows;
}

void BranchTransferHistory::setRowSelected(int row, bool selected)
{
    // The row counts from the top of the window. A negative one must be turned away before the
    // cast below, which would make it a huge unsigned number.
    if (row < 0 || row >= RowCount)
        return;
    const std::size_t index = FirstRow + static_cast<std::size_t>(row);
    // A window near the end of the list can have rows with no branch behind them; ticking one does
    // nothing.
    if (index < Branches.size())
        Branches[index].Selected = selected;
}

// Reaches every branch, including those outside the window, and scrolls back to the top.
void BranchTransferHistory::SelectAll(bool selected)
{
    for (BranchEntry& b : Branches)
        b.Selected = selected;
    FirstRow = 0;
}

// Returns nothing when no branch is ticked, since an empty IN() is not valid SQL. The ticks choose
// the receiving branches. The end date is moved on a day and compared with "less than": up to 31
// March becomes before 1 April, which takes in 31 March at 15:00.
std::optional<QString> BranchTransferHistory::Query(TransferKind kind, const QDate& from, const QDate& to, bool ownBranchOnly,
                                                    std::int32_t ownBranch) const
{
    QStringList ids;
    for (const BranchEntry& b : Branches)
        if (b.Selected)
            ids << SqlNumber(b.Colour);
    if (ids.isEmpty())
        return std::nullopt;
    // Indexed by the transfer kind, so the order has to follow that enum. The first entry takes
    // all three types by name, which leaves out a row of any other type.
    static const char* const types[] = {
        " WHERE TransferType IN('Permanent Transfer', 'Temporary Transfer', 'Maintenance Transfer')",
        " WHERE TransferType = 'Permanent Transfer'", " WHERE TransferType = 'Temporary Transfer'",
        " WHERE TransferType = 'Maintenance Transfer'"};
    // The last day is taken whole: a transfer stamped with a time on it still counts.
    QString sql = u"SELECT * FROM TransferHistory"_s + QLatin1String(types[kind]) + u" AND TransferDate >= #"_s +
                  DateToText(DateTime::fromDate(from), false) + u"# AND TransferDate < #"_s +
                  DateToText(DateTime::fromDate(to.addDays(1)), false) + u"#"_s + u" AND BranchTo IN("_s +
                  ids.join(u',') + u")"_s;
    // Narrows the list to transfers sent from the given branch; the ticked branches still limit
    // where they went.
    if (ownBranchOnly)
        sql += u" AND BranchFrom = "_s + SqlNumber(ownBranch);
    return sql + u" ORDER BY BranchFrom, BranchTo"_s;
}

// Reads from the recordset's current position to its end and does not close it. With no rows the
// page still has its title and headings.
QStringList BranchTransferHistory::WriteTransferHistoryReport(db::Recordset& rows, const DateTime& printed)
{
    struct Column {
        const char* heading;
        const char* width;
        bool left;
    };
    // The order and number of columns must match the values array below, because one index runs
    // through both.
    static const Column columns[] = {
        {"ID", "4%", false},          {"BRANCH TO", "11%", true},        {"BRANCH FROM", "11%", true},
        {"QTY", "4%", false},         {"ITEM CODE", "8%", false},        {"ITEM DESCRIPTION", "20%", true},
        {"TRANSFER DATE", "10%", false}, {"STATUS", "8%", false},        {"COMPLETION DATE", "8%", false},
        {"TRANSFER TYPE", "8%", true}, {"TRF#", "8%", false},
    };
    ReportPage page;
    page << u"<html>"_s << u"<head><title>Transfer History</title></head>"_s << u"<body>"_s << u"<center>"_s
         << u"<font size='10' color='darkblue'><b>Branch Transfer History</b></font><br>"_s
         << u"<font color='darkblue'><b>Time and date report was printed: "_s + DateToText(printed, false) + u" "_s +
                TimeText(printed) + u"</b></font></br>"_s
         << u"<br>"_s << u"<br>"_s << u"<table border='0' align = 'center' width = '100%' cellspacing = 2>"_s << u"<br>"_s
         << u"<br>"_s << u"<br>"_s << u"<tr Height = '30'>"_s;
    for (const Column& c : columns)
        page << u"<th align = 'center' bgcolor = 'darkblue' width = "_s + QLatin1String(c.width) +
                    u"><font size = 2 color = 'white'>"_s + QLatin1String(c.heading) + u"</font></th>"_s;
    page << u"</tr>"_s << u"<tr></tr><tr></tr><tr></tr>"_s;
    // Flips with each row, so the lines alternate between grey and white, beginning with grey.
    bool grey = true;
    for (; !rows.eof(); rows.moveNext()) {
        const Variant to = rows.value(u"BranchTo"_s);
        const Variant from = rows.value(u"BranchFrom"_s);
        const QString code = text(rows, u"ItemCode"_s);
        // Texts are escaped as they are put in, since the loop below writes them straight into the
        // markup. Names are looked up only when there is a branch number or item code to look up;
        // otherwise the cell stays empty.
        const QString values[] = {
            ReportPage::esc(rows.value(u"ID"_s)),
            ReportPage::esc(to.isNull() ? QString() : GetBranchName(to.toInt32())),
            ReportPage::esc(from.isNull() ? QString() : GetBranchName(from.toInt32())),
            ReportPage::esc(rows.value(u"TransferQTY"_s)),
            ReportPage::esc(code),
            ReportPage::esc(code.isEmpty() ? QString() : GetItemDescriptionByCode(code)),
            dateText(rows.value(u"TransferDate"_s)),
            ReportPage::esc(rows.value(u"Status"_s)),
            dateText(rows.value(u"CompletedDate"_s)),
            ReportPage::esc(rows.value(u"TransferType"_s)),
            ReportPage::esc(rows.value(u"DocumentNumber"_s)),
        };
        const QString colour = grey ? u"LightGrey"_s : u"'White'"_s;
        grey = !grey;
        page << u"<tr Height = '30'>"_s;
        // The loop is bounded by columns alone, so a column added without its value would read
        // past the end of values.
        for (std::size_t i = 0; i < std::size(columns); ++i)
            page << u"<td bgcolor = "_s + colour + (columns[i].left ? u" align = 'left'>"_s : u" align = 'center'>"_s) +
                        u"<font size = 1 face = 'Arial'>"_s + values[i] + u"</font></td>"_s;
        page << u"</tr>"_s;
    }
    page << u"</table>"_s << u"</body>"_s << u"</html>"_s;
    return page.lines();
}

} // namespace qb
