/*
 * Checks the agency status report: which contract items each option selects, in what order, and
 * the exact page written for them. The fixture stores four contracts, pins the clock and replaces
 * the document opener with one that notes the path. One test runs the query by itself and compares
 * contract and item pairs; the other writes the report and compares the file at the noted path
 * with a page built here. Names and codes contain pattern signs and HTML characters on purpose, so
 * that loose matching or missing escapes show up.
 */
#include "contracts/AgencyStatusReport.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/Printing.h"
#include "core/modStartUp.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "support/TestEnvironment.h"

#include <QFile>

// GoogleTest finds this function through the namespace of its argument, so it must stand in the
// same one as QString, whichever Qt was built with. Without it, failed comparisons would not print
// the text in readable form.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Today is 10 June 2024. Contract 1 runs this year with two items and a deposit held; contract 2
// ends today, its deposit applied; contract 3 ended last year, its deposit half paid; contract 4's
// only item code matches no item but would under a pattern.
class AgencyStatusReportTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Both the selection and the printed time depend on the present moment, so it is fixed
        // before anything runs.
        clock::pin(DateTime::fromDate(QDate(2024, 6, 10), QTime(14, 5)));
        TempFolder() = test::scratchFolder() + u'/';
        // Nothing is opened on the screen; the path is kept for page() to read. The function holds
        // a pointer to this fixture.
        setDocumentOpener([this](const QString& path) { opened = path; });
        // Customer "C%" would also match C1 if codes were compared as patterns, just as item code
        // "A_1" of contract 4 would match AB1.
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Cust <One>'), ('C%', 'Wild')"_s);
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('S1', 'Owner & Co')"_s);
        // S9 has no entry in SupplierMaster, so the page has to show the bare code where an
        // owner's name is lacking.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, SupplierCode) VALUES ('A1', 'Flat A', 'S1'), "
                          u"('A2', 'Flat \"B\"', 'S9'), ('AB1', 'Other', 'S1')"_s);
        ExecuteCompanySql(u"INSERT INTO Contracts (Id, CustomerCode, DateStart, DateEnd, Cancelled) VALUES "
                          u"(1, 'C1', #1 January 2024#, #31 December 2024#, False), "
                          u"(2, 'C%', #1 January 2023#, #10 June 2024#, True), "
                          u"(3, 'C1', #1 January 2022#, #31 December 2023#, False), "
                          u"(4, 'C1', #1 January 2024#, #31 December 2024#, False)"_s);
        ExecuteCompanySql(u"INSERT INTO ContractItems (ContractID, ItemCode) VALUES (1, 'A1'), (1, 'A2'), (2, 'A1'), "
                          u"(3, 'A2'), (4, 'A_1')"_s);
        // A deposit counts as a liability on the page when it is raised, paid in full and neither
        // applied nor refunded. Contract 1 meets this with 100; contract 2 fails on Applied and
        // contract 3 with 50 paid of 100, so both show an empty cell.
        ExecuteCompanySql(u"INSERT INTO ContractDeposits (ContractId, Amount, AmountPaid, Raised, Applied, Refunded) VALUES "
                          u"(1, 100, 100, True, False, False), (2, 100, 100, True, True, False), "
                          u"(3, 100, 50, True, False, False), (4, 100, 100, True, False, False)"_s);
    }
    void TearDown() override
    {
        // Clock and opener are shared by the whole test program. The opener in particular must go,
        // since it points to a fixture that is about to be destroyed.
        clock::unpin();
        setDocumentOpener(nullptr);
    }

    // Runs the query without writing a page and returns each row as "contract:item", for example
    // "1:A2". Today is passed in as 10 June 2024, the same day as the pinned clock.
    static QStringList ids(int option, const DateTime& picked, int sort)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            BuildAgencyStatusQuery(option, DateTime::fromDate(QDate(2024, 6, 10)), picked, sort),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList out;
        for (; !rs->eof(); rs->moveNext())
            out << rs->value(u"ContractNumber"_s).toString() + u":"_s + rs->value(u"ItemCode"_s).toString();
        rs->close();
        return out;
    }
    QString page() const
    {
        QFile file(opened);
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns one.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromLocal8Bit(file.readAll());
    }
    QString opened;
};

TEST_F(AgencyStatusReportTest, OptionsAndSortOrdersChooseTheRows)
{
    const DateTime none;
    struct Case {
        int option;
        DateTime picked;
        int sort;
        QStringList rows;
    };
    // Contract 4 is missing even from the full list, as its item code matches no item exactly.
    // Contract 2 is listed although it is marked as cancelled.
    const QStringList all = {u"1:A1"_s, u"1:A2"_s, u"2:A1"_s, u"3:A2"_s};
    // The last day still counts as current: contract 2 ends on 10 June, which is today. For a
    // picked date the start and end of the contract decide, so 1 June 2023 finds contracts 2 and
    // 3, while 1 June 2021 lies before all of them.
    for (const Case& c : {
             Case{agency::All, none, 0, all},
             Case{agency::NoOption, none, 3, all},
             Case{agency::Current, none, 0, {u"1:A1"_s, u"1:A2"_s, u"2:A1"_s}},
             Case{agency::Historic, none, 0, {u"3:A2"_s}},
             Case{agency::OnDate, DateTime::fromDate(QDate(2023, 6, 1)), 0, {u"2:A1"_s, u"3:A2"_s}},
             Case{agency::OnDate, DateTime::fromDate(QDate(2021, 6, 1)), 0, {}},
             Case{agency::All, none, 1, {u"1:A1"_s, u"2:A1"_s, u"1:A2"_s, u"3:A2"_s}},
         }) {
        QStringList got = ids(c.option, c.picked, c.sort);
        if (c.sort == 1) {  // rows of one item may come in any order among themselves
            std::stable_sort(got.begin(), got.end(),
                             [](const QString& a, const QString& b) { return a.section(u':', 1) < b.section(u':', 1); });
        }
        EXPECT_EQ(got, c.rows) << c.option << " " << c.sort;
    }
    EXPECT_EQ(ids(agency::All, none, 2).first(), u"2:A1"_s);  // "C%" before "C1"
    // The place of a name in this list is the sort number given to the query: 1 is Item Code and 2
    // is Customer Code.
    EXPECT_EQ(AgencySortOrders(), (QStringList{u"Contract Number"_s, u"Item Code"_s, u"Customer Code"_s, u"Owner Code"_s}));
}

TEST_F(AgencyStatusReportTest, PageShowsLiabilitiesAndEscapesValues)
{
    ASSERT_TRUE(WriteAgencyStatusReport(agency::All, DateTime(), 0));
    ASSERT_EQ(opened, TempReportPath());
    // Builds one table row from finished cell texts. It does no escaping itself, so expected
    // values are passed with &lt;, &amp; and &quot; already written out.
    const auto row = [](const QString& id, const QString& item, const QString& customer, const QString& owner,
                        const QString& start, const QString& end, const QString& liability) {
        return u"<tr>\n<td><font size='2'>"_s + id + u"</font></td>\n<td><font size='2'>"_s + item +
            u"</font></td>\n<td><font size='2'>"_s + customer + u"</font></td>\n<td><font size='2'>"_s + owner +
            u"</font></td>\n<td><font size='2'>"_s + start + u"</font></td>\n<td><font size='2'>"_s + end +
            u"</font></td>\n<td align='Right'><font size='2'>"_s + liability + u"</font></td>\n</tr>\n"_s;
    };
    // The long time format depends on regional settings, so the expected text is made with the
    // same formatting call instead of being written as a constant. The pinned clock gives the same
    // moment as in the report.
    const QString time = vbFormat(Variant(clock::now()), u"Long Time"_s).toUpper();
    QString want =
        uR"(<html>
<head><title>Agency Status</title></head>
<body>
<center>
<h2><b>Agency Status</b></h2>
<h4 align = 'center'><font color = 'DarkBlue'><font size = 1 face = 'Arial'>PRINTED DATE: 10 JUNE 2024&nbsp;&nbsp;&nbsp;&nbsp;TIME: TIME</font></h3>
<br>
<table border='0' cellpadding='1' cellspacing='2' width='100%'>
<tr bgcolor = 'darkblue' height = 30>
<td width='10%'><font color='white' size='2'><b>NUM</b></font></td>
<td width='20%'><font color='white' size='2'><b>ITEM</b></font></td>
<td width='20%'><font color='white' size='2'><b>CUSTOMER</b></font></td>
<td width='20%'><font color='white' size='2'><b>OWNER</b></font></td>
<td width='10%'><font color='white' size='2'><b>START DATE</b></font></td>
<td width='10%'><font color='white' size='2'><b>END DATE</b></font></td>
<td width='10%' align='Right'><font color='white' size='2'><b>LIABILITY</b></font></td>
</tr>
)"_s;
    // The second TIME in the literal is a placeholder. The label is included in the search, so
    // that just this one place is replaced.
    want.replace(u"TIME: TIME"_s, u"TIME: "_s + time);
    want += row(u"1"_s, u"A1- Flat A"_s, u"C1 - Cust &lt;One&gt;"_s, u"S1 - Owner &amp; Co"_s, u"01/01/2024"_s,
                u"31/12/2024"_s, u"100.00"_s);
    want += row(u"1"_s, u"A2- Flat &quot;B&quot;"_s, u"C1 - Cust &lt;One&gt;"_s, u"S9"_s, u"01/01/2024"_s,
                u"31/12/2024"_s, u"100.00"_s);
    want += row(u"2"_s, u"A1- Flat A"_s, u"C% - Wild"_s, u"S1 - Owner &amp; Co"_s, u"01/01/2023"_s, u"10/06/2024"_s,
                QString());
    want += row(u"3"_s, u"A2- Flat &quot;B&quot;"_s, u"C1 - Cust &lt;One&gt;"_s, u"S9"_s, u"01/01/2022"_s,
                u"31/12/2023"_s, QString());
    want += u"</table>\n</center>\n</body>\n</html>\n"_s;
    // Done last, when all parts have been joined, so that each line end of the page becomes CR LF.
    // The file is read in binary mode, and the comparison therefore covers the line ends too.
    want.replace(u"\n"_s, u"\r\n"_s);
    EXPECT_EQ(page(), want);

    // The earlier path is cleared first, or it would look as if this call had opened a page. With
    // no rows to report the function returns false and opens nothing.
    opened.clear();
    EXPECT_FALSE(WriteAgencyStatusReport(agency::OnDate, DateTime::fromDate(QDate(2020, 1, 1)), 0));
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
} // namespace qb
