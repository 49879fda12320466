/*
 * Reads the transfers between two branches with one joined query and lays them out as an HTML
 * table, one row per transfer in item code order. An empty result is returned as nullopt before
 * any line is written, so the caller can tell it from a page. The application's parameters affect
 * only one column heading, not which transfers are chosen.
 */
#include "reports/ItemTransferReport.h"

#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "reports/ReportPage.h"

using namespace Qt::StringLiterals;

namespace qb {

// Gives the same text as FillBranchList does for the same entry, so a change of separator has to
// be made in both places.
QString TransferBranchListText(const BranchEntry& branch)
{
    return branch.Country.isEmpty() ? branch.City : branch.City + u",  "_s + branch.Country;
}

// With an end of 31 March the upper bound is "before 1 April": a transfer at 15:30 on the 31st is
// listed, one at midnight on the 1st is not. The inner join leaves out a transfer whose item code
// has no row in Item.
std::optional<QStringList> ItemTransferReportPage(const DateTime& start, const DateTime& end, std::int32_t branchFrom,
                                                  std::int32_t branchTo)
{
    // The last day is taken whole, so that a transfer stamped with a time on it is still listed;
    // codes are joined with "=" so that "%" or "_" in a code matches only itself.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransferHistory.*, Item.Description, Item.PlantNumber FROM TransferHistory INNER JOIN Item ON "_s
        u"TransferHistory.ItemCode = Item.Code WHERE TransferDate < #"_s +
            DateToText(DateTime::fromDate(end.date().addDays(1)), false) + u"# AND TransferDate >= #"_s +
            DateToText(start, false) + u"# AND BranchFrom = "_s + SqlNumber(branchFrom) + u" AND BranchTo = "_s +
            SqlNumber(branchTo) + u" ORDER BY TransferHistory.ItemCode"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        return std::nullopt;
    }
    // Parameters() can be null, and the heading is then "Plant". The cells come from PlantNumber
    // under either heading.
    const bool suitHire = Parameters() && Parameters()->ThisDatabaseManages() == 4;
    ReportPage page;
    page << u"<html>"_s << u"<head><title>Branch Transfers</title></head>"_s << u"<body>"_s << u"<center>"_s
         << u"<h1>Branch Transfers</h1><br><font color='blue'>From&nbsp;:&nbsp;&nbsp;"_s + ReportPage::shortDate(start) +
                u"&nbsp;&nbsp;&nbsp;&nbsp;to&nbsp;:&nbsp;&nbsp;"_s + ReportPage::shortDate(end) + u"</font><br><br>"_s
         << u"<font color='blue'>From Branch :&nbsp;&nbsp;"_s + ReportPage::esc(GetBranchName(branchFrom)) +
                u"&nbsp;&nbsp;&nbsp;To Branch :&nbsp;&nbsp;"_s + ReportPage::esc(GetBranchName(branchTo)) +
                u"</font><br><br>"_s
         << u"<table cellpadding='2' cellspacing='0' border='0' width='90%'>"_s << u"<tr>"_s
         << u"<td><b>Item Code</b></td>"_s << u"<td><b>Description</b></td>"_s
         << (suitHire ? u"<td><b>Color</b></td>"_s : u"<td><b>Plant</b></td>"_s) << u"<td><b>Date</b></td>"_s
         << u"<td><b>Status</b></td>"_s << u"</tr>"_s << u"<tr>"_s;
    // One blank cell under each of the five headings makes a spacer row; its opening <tr> was
    // already written at the end of the block above.
    for (int i = 0; i < 5; ++i)
        page << u"<td>&nbsp;</td>"_s;
    page << u"</tr>"_s;
    for (; !rs->eof(); rs->moveNext()) {
        // Kept as a Variant so that Null can be tested before the conversion to a date.
        const Variant date = rs->value(u"TransferDate"_s);
        // The cells follow the order of the headings, and their widths, 14 + 40 + 13 + 15 + 18,
        // make up 100%.
        page << u"<tr>"_s << u"<td width='14%'>"_s + ReportPage::esc(rs->value(u"ItemCode"_s)) + u"</td>"_s
             << u"<td width='40%'>"_s + ReportPage::esc(rs->value(u"Description"_s)) + u"</td>"_s
             << u"<td width='13%'>"_s + ReportPage::esc(rs->value(u"PlantNumber"_s)) + u"</td>"_s
             << u"<td width='15%'>"_s + (date.isNull() ? QString() : ReportPage::shortDate(date.toDate())) + u"</td>"_s
             << u"<td width='18%'>"_s + ReportPage::esc(rs->value(u"Status"_s)) + u"</td>"_s << u"</tr>"_s;
    }
    rs->close();
    page << u"</table>"_s << u"</center>"_s << u"</body>"_s << u"</html>"_s;
    return page.lines();
}

} // namespace qb
