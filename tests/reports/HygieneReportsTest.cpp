/*
 * Checks two hygiene pages for a range of days in March 2024: the log of rescheduled services and
 * the list of service document numbers. logged() and service() fill the tables, and the pages are
 * compared as table rows, as row colours or as plain HTML. Both page functions give a result that
 * tests false when the period has no rows, so it is checked before use where that can happen.
 */
#include "reports/HygieneReports.h"

#include "ListFixture.h"
#include "PageRows.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class HygieneReportsTest : public test::ListFixture {
protected:
    // toDate goes into the statement as it stands, so the caller supplies the # marks or Null.
    static void logged(int on, const QString& at, const QString& reason, bool cancelled, const QString& toDate = u"#20 March 2024#"_s)
    {
        ExecuteCompanySql(u"INSERT INTO HygieneReScheduleAuditLog (ItemCode, LogDate, LogTime, LogUser, FromDate, ToDate, "_s
                          u"Driver, Site, Reason, Cancelled) VALUES ('10001A', #"_s +
                          day(on) + u"#, #"_s + at + u"#, '7', #18 March 2024#, "_s + toDate + u", 'Dan', 'S1', "_s +
                          SqlString(reason) + u", "_s + SqlBoolean(cancelled) + u")"_s);
    }
    // The reasons of the log's rows, each with its row colour.
    static QString logRows(int from, int to)
    {
        const auto page = HygieneRescheduleLogPage(options(from, to));
        if (!page)
            return u"none"_s;
        QStringList out;
        // The last group admits no angle brackets, so it holds just the text of the row's last
        // cell, the reason.
        static const QRegularExpression row(u"<tr bgcolor = '(\\w+)' height = '30'>.*>([^<>]*)</font></td></tr>"_s);
        // The page is cut into single rows before matching, since the greedy part of the pattern
        // would otherwise run on to the last row and yield one reason for the whole table. The
        // split removes the closing tag, which is put back for the match.
        for (const QString& line : page->lines().join(QString()).split(u"</tr>"_s)) {
            const auto m = row.match(line + u"</tr>"_s);
            if (m.hasMatch())
                out << m.captured(2) + u':' + m.captured(1);
        }
        return out.join(u' ');
    }
    // site and document are inserted as SQL text and must bring their own quotes. A Null document
    // also leaves the contract and invoice numbers Null, which gives a row with empty cells.
    static void service(const QString& item, int on, const QString& site, const QString& document)
    {
        ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (ItemCode, ServiceDate, SiteNumber, ServiceAgent, "_s
                          u"ServiceAmount, DocumentNumber, GroupNumber, InvoiceNum) VALUES ("_s +
                          SqlString(item) + u", #"_s + day(on) + u"#, "_s + site + u", 'AG', 12.5, "_s + document +
                          (document == u"Null"_s ? u", Null, Null)"_s : u", 40, 'INV9')"_s));
    }
};

// Rows are ordered by day and then time, and both end days count whatever the time of the entry.
// Cancelled rows are yellow, while the others here take LightGrey and White by turns.
TEST_F(HygieneReportsTest, LogOfThePeriodByTimeWithCancelledRowsYellow)
{
    item(u"10001A"_s);
    logged(10, u"09:00:00"_s, u"first"_s, false);
    logged(15, u"08:00:00"_s, u"last"_s, false);
    logged(12, u"16:00:00"_s, u"late"_s, false);
    logged(12, u"11:00:00"_s, u"gone"_s, true, u"Null"_s);
    logged(12, u"12:00:00"_s, u"again"_s, true, u"Null"_s);
    logged(12, u"07:00:00"_s, u"early"_s, false);
    logged(9, u"07:00:00"_s, u"before"_s, false);
    logged(16, u"07:00:00"_s, u"after"_s, false);
    EXPECT_EQ(logRows(10, 15).toStdString(),
              "first:LightGrey early:White gone:Yellow again:Yellow late:LightGrey last:White");
    const QStringList rows = test::pageRows(HygieneRescheduleLogPage(options(12, 12))->lines());
    // The first four rows stand above the entries. LogUser 7 is shown as Ann, and a cancelled
    // entry without a new date shows Cancelled in that cell.
    EXPECT_EQ(rows.mid(4, 2).join(u'\n').toStdString(),
              "10001A - Desc|S1|Dan|18 March 2024|20 March 2024|12 March 2024 07:00:00|Ann|early\n"
              "10001A - Desc|S1|Dan|18 March 2024|Cancelled|12 March 2024 11:00:00|Ann|gone");
    EXPECT_EQ(logRows(1, 5).toStdString(), "none");
}

TEST_F(HygieneReportsTest, DocumentNumbersSiteBySiteWithLookupsAndEmptyCells)
{
    item(u"10001A"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Clean & Co')"_s);
    // Sites order by their ID's text: 12 before 5.
    ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, AreaCode, DelAddress1, DelAddress2) VALUES "_s
                      u"(12, 'C1', 'A1', '1 Main Rd', 'Town'), (5, 'XX', 'A2', 'Farm', '')"_s);
    const QString s1 = u"12"_s, s2 = u"5"_s;
    // The services are stored out of order; within a site they must come out by date. D4 on the
    // 16th lies outside the period.
    service(u"10001A"_s, 15, u"'"_s + s2 + u"'"_s, u"'D1'"_s);
    service(u"10001A"_s, 10, u"'"_s + s1 + u"'"_s, u"'D2'"_s);
    service(u"GONE"_s, 12, u"'999'"_s, u"Null"_s);
    service(u"10001A"_s, 11, u"'"_s + s1 + u"'"_s, u"'D<3>'"_s);
    service(u"10001A"_s, 16, u"'"_s + s1 + u"'"_s, u"'D4'"_s);
    const auto page = HygieneDocumentNumbersPage(options(10, 15));
    ASSERT_TRUE(page);
    // Each failed lookup shows differently: customer XX is not on file and gets a remark after its
    // code, site 999 has no address and leaves its cells empty, and item GONE leaves the first
    // cell empty. Farm has no second address line, so no comma follows it.
    EXPECT_EQ(test::pageRows(page->lines()).mid(4).join(u'\n').toStdString(),
              "P-10001A|10 March 2024|C1 - Clean &amp; Co|AG|12.5|A1|1 Main Rd, Town|D2|40|INV9\n"
               "P-10001A|11 March 2024|C1 - Clean &amp; Co|AG|12.5|A1|1 Main Rd, Town|D&lt;3&gt;|40|INV9\n"
               "P-10001A|15 March 2024|XX - Details not found|AG|12.5|A2|Farm|D1|40|INV9\n"
               "|12 March 2024||AG|12.5|||||");
    const QString html = page->lines().join(QString());
    EXPECT_EQ(html.count(u"<tr bgcolor = 'LightGrey'"_s), 2);
    EXPECT_EQ(html.count(u"<tr bgcolor = 'White'"_s), 2);
    // The counts alone would also fit a table that starts with White; this fixes LightGrey as the
    // first colour.
    EXPECT_LT(html.indexOf(u"<tr bgcolor = 'LightGrey'"_s), html.indexOf(u"<tr bgcolor = 'White'"_s));
    // Every font opened in the head is closed, so the table keeps its own.
    EXPECT_EQ(html.count(u"<font"_s), html.count(u"</font>"_s));
    EXPECT_TRUE(html.contains(u"PRINTED FOR PERIOD: 10 MARCH 2024 TO 15 MARCH 2024</font></font></h3>"_s));
    EXPECT_FALSE(HygieneDocumentNumbersPage(options(1, 5)));
}

} // namespace
} // namespace qb
