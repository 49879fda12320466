/*
 * Checks two reports on items moved between branches. ItemTransferReportPage lists the transfers
 * from one branch to another in a period and returns the finished page, or nothing for branch 0.
 * BranchTransferHistory works in steps: LoadBranches() fills the list, ticks are set on it,
 * Query() gives the SQL for the ticked branches, and WriteTransferHistoryReport() turns the opened
 * recordset into a page. In both, the last day counts up to its end, and a branch is identified by
 * its Colour value, which the transfers store as BranchFrom and BranchTo.
 */
#include "reports/BranchTransferHistory.h"
#include "reports/ItemTransferReport.h"

#include "bookings/BookingFixture.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class BranchTransferReportsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // A_1 read as a LIKE pattern would also match AB1, so the pair shows whether codes are
        // compared exactly.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, PlantNumber) VALUES ('A_1', 'Pump', 'Serial', 'P7'), "_s
                          u"('AB1', 'Drill <big>', 'Serial', NULL)"_s);
    }
    // The colour serves as the branch id in the transfers, so tests give each branch a different
    // one.
    static void branch(const QString& city, const QString& country, std::int32_t colour)
    {
        ExecuteCompanySql(u"INSERT INTO Branch (City, Country, Colour) VALUES (%1, %2, %3)"_s.arg(SqlString(city), SqlString(country))
                              .arg(colour));
    }
    // The text in when goes between # signs as a date literal and may carry a time of day. The
    // quantity, status and document number are the same for all rows.
    static void transfer(const QString& item, const QString& when, std::int32_t from, std::int32_t to,
                         const QString& type = u"Permanent Transfer"_s)
    {
        ExecuteCompanySql(u"INSERT INTO TransferHistory (ItemCode, TransferDate, BranchFrom, BranchTo, TransferQTY, Status, "_s
                          u"TransferType, DocumentNumber) VALUES (%1, #%2#, %3, %4, 1, 'Done', %5, 'TRF1')"_s
                              .arg(SqlString(item), when)
                              .arg(from)
                              .arg(to)
                              .arg(SqlString(type)));
    }
    // The item codes of the listed rows, in page order.
    static QStringList codes(const QStringList& page, const QString& opening)
    {
        QStringList out;
        for (const QString& line : page)
            if (line.startsWith(opening))
                out << QString(line).remove(QRegularExpression(u"<[^>]*>"_s));
        return out;
    }
};

TEST_F(BranchTransferReportsTest, TransferReportListsThePairsTransfersOfThePeriod)
{
    branch(u"Durban"_s, u"South Africa"_s, 100);
    branch(u"Paarl"_s, QString(), 200);
    transfer(u"AB1"_s, u"1 February 2024"_s, 100, 200);
    transfer(u"A_1"_s, u"29 February 2024 15:30:00"_s, 100, 200);   // the last day, with a time
    transfer(u"AB1"_s, u"1 March 2024"_s, 100, 200);                  // after
    transfer(u"AB1"_s, u"10 February 2024"_s, 200, 100);              // the other way
    transfer(u"AB1"_s, u"11 February 2024"_s, 100, 100);              // to itself
    transfer(u"GONE"_s, u"12 February 2024"_s, 100, 200);             // no such item
    const DateTime start = DateTime::fromDate(QDate(2024, 2, 1));
    const DateTime end = DateTime::fromDate(QDate(2024, 2, 29));

    const QStringList page = *ItemTransferReportPage(start, end, 100, 200);
    // The fixed line positions pin the layout of the page head: the period first, then the two
    // branches.
    EXPECT_EQ(page[4], u"<h1>Branch Transfers</h1><br><font color='blue'>From&nbsp;:&nbsp;&nbsp;01/02/2024"_s
                       u"&nbsp;&nbsp;&nbsp;&nbsp;to&nbsp;:&nbsp;&nbsp;29/02/2024</font><br><br>"_s);
    // Paarl was stored without a country, so its name ends in the comma and space with nothing
    // after them.
    EXPECT_EQ(page[5], u"<font color='blue'>From Branch :&nbsp;&nbsp;Durban, South Africa&nbsp;&nbsp;&nbsp;To Branch :"_s
                       u"&nbsp;&nbsp;Paarl, </font><br><br>"_s);
    EXPECT_EQ(page[10], u"<td><b>Plant</b></td>"_s);
    // "_" in A_1 is no wildcard: AB1's transfers stay apart.
    EXPECT_EQ(codes(page, u"<td width='14%'>"_s), (QStringList{u"A_1"_s, u"AB1"_s}));
    const qsizetype first = page.indexOf(u"<td width='14%'>A_1</td>"_s);
    EXPECT_EQ(page.mid(first, 5).join(u'|'), u"<td width='14%'>A_1</td>|<td width='40%'>Pump</td>|<td width='13%'>P7</td>|"_s
                                              u"<td width='15%'>29/02/2024</td>|<td width='18%'>Done</td>"_s);
    EXPECT_TRUE(page.contains(u"<td width='40%'>Drill &lt;big&gt;</td>"_s));
    // AB1 has no plant number, and its cell is written empty so that the row keeps its columns.
    EXPECT_TRUE(page.contains(u"<td width='13%'></td>"_s));
    EXPECT_EQ(page.last(), u"</html>"_s);

    // The same branch on both sides is allowed and finds the transfer to itself. Branch 0 gives no
    // page at all.
    EXPECT_EQ(codes(*ItemTransferReportPage(start, end, 100, 100), u"<td width='14%'>"_s), QStringList{u"AB1"_s});
    EXPECT_FALSE(ItemTransferReportPage(start, end, 0, 200).has_value());
    // The plant number column is headed Color once the parameter is 4.
    Parameters()->setThisDatabaseManages(4);
    EXPECT_EQ((*ItemTransferReportPage(start, end, 100, 200))[10], u"<td><b>Color</b></td>"_s);
}

TEST_F(BranchTransferReportsTest, HistoryRowsKeepTheTicksOfTheBranches)
{
    // Inserts City 8 down to City 0 with colours 10 to 18, so City 0 has colour 18. Finding it
    // first shows that the list is sorted by name and not by insertion.
    for (int i = 0; i < 9; ++i)
        branch(u"City "_s + QString::number(8 - i), u"ZA"_s, 10 + i);
    BranchTransferHistory h;
    h.LoadBranches();
    ASSERT_EQ(h.Branches.size(), 9U);
    EXPECT_EQ(h.Branches[0].City, u"City 0"_s);
    EXPECT_EQ(h.Branches[0].Colour, 18);
    // Seven rows are shown at a time, starting from FirstRow, so two of the nine branches stay out
    // of view.
    EXPECT_EQ(h.RowsShown().size(), 7U);
    // With no branch ticked there is nothing to query, and no SQL is returned.
    EXPECT_FALSE(h.Query(BranchTransferHistory::Permanent, QDate(2024, 1, 1), QDate(2024, 1, 2), true, 1).has_value());

    h.FirstRow = 3;
    // Six branches are left from index 3 on, so the seventh row stays empty.
    EXPECT_EQ(h.RowsShown(), (std::vector<std::size_t>{3, 4, 5, 6, 7, 8}));
    h.setRowSelected(1, true);   // the branch shown in row 1
    // Row 6 would be index 3 + 6 = 9, past the last branch, and the call must change nothing.
    h.setRowSelected(6, true);   // a row showing nothing
    // Scrolling away and back shows that ticks belong to the branches and not to the rows: row 1
    // at FirstRow 3 is index 4, and that one stays ticked.
    h.FirstRow = 0;
    h.FirstRow = 3;
    EXPECT_TRUE(h.Branches[4].Selected);
    EXPECT_EQ(std::count_if(h.Branches.begin(), h.Branches.end(), [](const auto& b) { return b.Selected; }), 1);
    h.FirstRow = 9;
    EXPECT_TRUE(h.RowsShown().empty());

    h.SelectAll(true);
    // SelectAll() also scrolls back to the top.
    EXPECT_EQ(h.FirstRow, 0U);
    EXPECT_TRUE(std::all_of(h.Branches.begin(), h.Branches.end(), [](const auto& b) { return b.Selected; }));
}

TEST_F(BranchTransferReportsTest, HistoryQueryByTypeDaysDestinationsAndOwnBranch)
{
    branch(u"Alpha"_s, u"ZA"_s, 300);   // the highest id first by name
    branch(u"Beta"_s, u"ZA"_s, 100);
    branch(u"Gamma"_s, u"ZA"_s, 200);
    transfer(u"AB1"_s, u"5 March 2024"_s, 300, 100);
    transfer(u"A_1"_s, u"5 March 2024 16:00:00"_s, 100, 300);
    transfer(u"AB1"_s, u"5 March 2024"_s, 100, 200, u"Temporary Transfer"_s);
    transfer(u"AB1"_s, u"6 March 2024"_s, 100, 300);   // after the day
    BranchTransferHistory h;
    h.LoadBranches();
    h.SelectAll(true);
    const QDate day(2024, 3, 5);
    // Runs the query for own branch 100 and returns "from>to" pairs in the order of the recordset.
    // Query() must give a value here, so at least one branch has to be ticked.
    const auto rows = [&](BranchTransferHistory::TransferKind kind, const QDate& from, const QDate& to, bool own) {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(*h.Query(kind, from, to, own, 100), db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList out;
        for (; !rs->eof(); rs->moveNext())
            out << rs->value(u"BranchFrom"_s).toString() + u">"_s + rs->value(u"BranchTo"_s).toString();
        rs->close();
        return out;
    };
    // The 16:00 transfer on the last day counts, the one on 6 March does not. The order follows
    // the branch ids, so 100 precedes 300 even though Alpha comes first by name.
    EXPECT_EQ(rows(BranchTransferHistory::Permanent, day, day, false), (QStringList{u"100>300"_s, u"300>100"_s}));
    // With the own-branch flag set, the transfer leaving 300 drops out and both kinds leaving 100
    // remain.
    EXPECT_EQ(rows(BranchTransferHistory::AllTransfers, day, day, true), (QStringList{u"100>200"_s, u"100>300"_s}));
    EXPECT_EQ(rows(BranchTransferHistory::Temporary, day, day, false), QStringList{u"100>200"_s});
    // A period that ends before it starts gives no rows and no error.
    EXPECT_TRUE(rows(BranchTransferHistory::Permanent, day.addDays(1), day, false).isEmpty());
    h.Branches[2].Selected = false;   // Gamma, 200
    // The one temporary transfer goes to Gamma, so taking away that tick leaves nothing.
    EXPECT_TRUE(rows(BranchTransferHistory::Temporary, day, day, false).isEmpty());

    const db::RecordsetPtr rs = OpenCompanyRecordset(*h.Query(BranchTransferHistory::Permanent, day, day, false, 0),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // The page is written from the open recordset, so the recordset is closed only afterwards. The
    // print time is passed in, which keeps the printed line fixed.
    const QStringList page =
        BranchTransferHistory::WriteTransferHistoryReport(*rs, DateTime::fromDate(QDate(2024, 3, 7), QTime(14, 5, 9)));
    rs->close();
    EXPECT_EQ(page[5], u"<font color='darkblue'><b>Time and date report was printed: 7 March 2024 14:05:09</b></font></br>"_s);
    EXPECT_EQ(page[13], u"<th align = 'center' bgcolor = 'darkblue' width = 4%><font size = 2 color = 'white'>ID</font></th>"_s);
    const qsizetype first = page.indexOf(u"<tr Height = '30'>"_s, 14);
    ASSERT_GT(first, 0);
    // The first row is the A_1 transfer from 100 to 300: the page shows the branch as city and
    // country and the item by its description.
    EXPECT_EQ(page[first + 2], u"<td bgcolor = LightGrey align = 'left'><font size = 1 face = 'Arial'>Alpha, ZA</font></td>"_s);
    EXPECT_EQ(page[first + 6], u"<td bgcolor = LightGrey align = 'left'><font size = 1 face = 'Arial'>Pump</font></td>"_s);
    // This is the first cell of the second row, White after a LightGrey row, so the background
    // changes from one row to the next.
    EXPECT_TRUE(page[first + 14].startsWith(u"<td bgcolor = 'White' align = 'center'>"_s)) << page[first + 14].toStdString();
}

} // namespace
} // namespace qb
