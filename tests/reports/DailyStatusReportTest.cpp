/*
 * Checks the daily status report, which lists the bookings of one branch that are live on a given
 * day and have one of the included statuses. The fixture adds an item in the branch asked for, one
 * in branch 20 and a customer. Tests choose statuses with IncludeStatus before asking for the
 * page, and listed() turns that page into plain rows. The last test goes through GenerateReport
 * and watches whether a document is opened.
 */
#include "reports/clsReportDailyStatus.h"

#include "ListFixture.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Printing.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class DailyStatusReportTest : public test::ListFixture {
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        item(u"10001A"_s);
        insertItem({.code = u"10001B"_s, .branch = 20});
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Acme & Sons')"_s);
    }
    static QStringList listed(clsReportDailyStatus& report, int type, int day = 5)
    {
        // Page() gives nothing when no booking qualifies, and "none" keeps that apart from a page
        // without rows.
        const auto page = report.Page(DateTime::fromDate(QDate(2024, 3, day)), 10, static_cast<std::int16_t>(type), clock::now());
        return page ? rows(page->lines()) : QStringList{u"none"_s};
    }
};

TEST_F(DailyStatusReportTest, TheStatusFilterKeepsTheOrderOfInclusionOnce)
{
    clsReportDailyStatus report;
    report.IncludeStatus(3);
    report.IncludeStatus(1);
    report.IncludeStatus(3);
    EXPECT_EQ(report.StatusFilter(), u"'L', 'P'"_s);
}

TEST_F(DailyStatusReportTest, LinesLiveOnTheDayOfTheBranchWithTheirCustomer)
{
    line(1, u"10001A"_s, u"D"_s, 5, 9);
    line(2, u"10001A"_s, u"L"_s, 1, 5);
    line(3, u"10001A"_s, u"P"_s, 6, 9);                       // after the day
    line(4, u"10001B"_s, u"D"_s, 1, 9);                       // another branch
    line(5, u"10001A"_s, u"A"_s, 1, 9);                       // not asked for
    line(6, u"10001A"_s, u"D"_s, 1, 9);
    // Booking 1 now starts at 10:00 on the 5th, which is after the midnight the report is asked
    // for, so it is not listed that day. On the 6th bookings 1, 3 and 6 are live, while booking 2
    // ended on the 5th: three rows.
    ExecuteCompanySql(u"UPDATE Bookings SET ArrivalDate = #5 March 2024 10:00:00#, GroupNumber = 0 WHERE BookingNumber = 1"_s);
    // No customer has the code NONE, so this row must show the fallback text instead of dropping
    // out.
    ExecuteCompanySql(u"UPDATE Bookings SET GroupNumber = 7, ClientCode = 'NONE', QtyTotal = 3 WHERE BookingNumber = 6"_s);
    clsReportDailyStatus report;
    for (std::int16_t s : {1, 2, 3})
        report.IncludeStatus(s);
    EXPECT_EQ(listed(report, 11).join(u'\n').toStdString(),
              "10001A|Desc|0|Acme &amp; Sons|0|2|01/03/2024|05/03/2024|On Rent\n"
              "10001A|Desc|3|Customer Not Found.|7|6|01/03/2024|09/03/2024|Confirmed");
    // A later time on the day itself is after its start.
    EXPECT_EQ(listed(report, 11, 6).size(), 3);
    EXPECT_EQ(listed(report, 12), QStringList{u"none"_s});
}

TEST_F(DailyStatusReportTest, SupplierListShowsTheManufacturerAndOffHireStatus)
{
    ExecuteCompanySql(u"UPDATE Item SET Manufacturer = 'Hirers' WHERE Code = '10001A'"_s);
    line(1, u"10001A"_s, u"D"_s, 1, 9);
    clsReportDailyStatus report;
    report.IncludeStatus(2);
    const QStringList out = listed(report, 21);
    ASSERT_EQ(out.size(), 1);
    // Type 21 joins code and description and shows the manufacturer in place of the customer. The
    // off-hire text is escaped here because the page escapes it too.
    EXPECT_EQ(out[0].toStdString(), ("10001A - Desc|0|Hirers|0|1|01/03/2024|09/03/2024|Confirmed|" +
                                     ReportPage::esc(GetOffHireStatusText(0))).toStdString());

    QStringList opened;
    // The opener holds a reference to the local list, so it must be reset before the test ends.
    // Type 12 has nothing to list and must not open a document; type 21 opens exactly one.
    setDocumentOpener([&opened](const QString& path) { opened << path; });
    clsReportDailyStatus other;
    other.IncludeStatus(2);
    other.GenerateReport(DateTime::fromDate(QDate(2024, 3, 5)), 10, 12);
    EXPECT_TRUE(opened.isEmpty());
    other.GenerateReport(DateTime::fromDate(QDate(2024, 3, 5)), 10, 21);
    EXPECT_EQ(opened.size(), 1);
    setDocumentOpener({});
}

} // namespace
} // namespace qb
