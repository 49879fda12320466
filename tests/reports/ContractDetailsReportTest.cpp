/*
 * Checks which contracts the contract details report lists, in what order, and with what totals.
 * The fixture inserts contracts straight into the Groups table, builds the report for 10 to 15
 * March as a user of branch 10, and reads the page back as rows. One test covers the selection by
 * period, branch and status, another the sorting, shading and totals, and the last the mapping of
 * sort entries to columns.
 */
#include "reports/ContractDetailsReport.h"

#include "ListFixture.h"
#include "PageRows.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ContractDetailsReportTest : public test::ListFixture {
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        // The codes and the names sort in opposite orders, so a sort by customer code cannot be
        // confused with one by name.
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Zulu & Co'), ('C2', 'Alpha')"_s);
        item(u"10001A"_s);
    }
    // The invoice goes into the SQL as it stands, so a caller passes either Null or a text with
    // its own quotes, such as 'INV1'; customer and status are quoted here.
    static void contract(std::int32_t number, const QString& customer, int from, int to, const QString& status = u"P"_s,
                         std::int32_t branch = 10, const QString& invoice = u"Null"_s)
    {
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, SiteNumber, SiteDescription, DateStart, DateEnd, "_s
                          u"Status, InvoiceNum, BranchID) VALUES ("_s +
                          SqlNumber(number) + u", "_s + SqlString(customer) + u", 'S"_s + QString::number(number) +
                          u"', 'Site "_s + QString::number(number) + u"', #"_s + day(from) + u"#, #"_s + day(to) +
                          u"#, "_s + SqlString(status) + u", "_s + invoice + u", "_s + SqlNumber(branch) + u")"_s);
    }
    static std::optional<ReportPage> report(const QString& sort = u"Volume"_s, const char* ticked = "PDLA")
    {
        ListReportOptions o = options(10, 15);
        o.sortText = sort;
        // The position of a letter in CPDLAN is its index in the status flags, so the default PDLA
        // ticks indexes 1 to 4 and leaves C and N off.
        for (std::size_t k = 0; k < 6; ++k)
            o.statuses[k] = QByteArray(ticked).contains("CPDLAN"[k]);
        return ContractDetailsReportPage(o, 10);
    }
    // No page at all and a page without rows both give an empty list; a test that needs to tell
    // them apart calls report itself.
    static QStringList listed(const QString& sort = u"Volume"_s, const char* ticked = "PDLA")
    {
        const auto page = report(sort, ticked);
        return page ? test::pageRows(page->lines()) : QStringList();
    }
};

TEST_F(ContractDetailsReportTest, ContractsWithinThePeriodOfTheUsersBranchAndTickedStatuses)
{
    contract(1, u"C1"_s, 10, 15);                           // both ends on the period's days
    contract(2, u"C1"_s, 9, 15);                            // a day before
    contract(3, u"C1"_s, 10, 16);                           // a day after
    contract(4, u"C1"_s, 11, 12, u"P"_s, 20);               // another branch
    contract(5, u"C1"_s, 11, 12, u"C"_s);                   // not ticked
    contract(6, u"C1"_s, 11, 12, u"D"_s);
    // Drops the four rows above the data and the rows with an empty first field, such as the grand
    // total.
    const auto volumes = [](const QStringList& rows) {
        QStringList out;
        for (const QString& row : rows.mid(4))
            if (!row.section(u'|', 0, 0).isEmpty())
                out << row.section(u'|', 0, 0);
        return out.join(u',');
    };
    EXPECT_EQ(volumes(listed()).toStdString(), "1,6");
    EXPECT_EQ(volumes(listed(u"Volume"_s, "D")).toStdString(), "6");
    // No contract has status N, and the report then returns no page, not an empty one.
    EXPECT_FALSE(report(u"Volume"_s, "N"));
}

TEST_F(ContractDetailsReportTest, RowsShadedWithTotalsAndAGrandTotalSortedByCustomerCode)
{
    contract(1, u"C2"_s, 11, 12, u"P"_s, 10, u"'INV1'"_s);
    contract(2, u"C1"_s, 11, 12);
    contract(3, u"GONE"_s, 11, 12);
    // The last argument ties the booking to its contract: booking 10 belongs to contract 2 and
    // booking 11 to contract 1. Contract 3 has none and must show 0.00.
    insertBooking(10, u"10001A"_s, u"P"_s, day(11), day(12), 2);
    insertBooking(11, u"10001A"_s, u"P"_s, day(11), day(12), 1);
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 115"_s);
    const auto page = report(u"Customer"_s);
    ASSERT_TRUE(page);
    const QStringList rows = test::pageRows(page->lines());
    ASSERT_EQ(rows.size(), 4 + 3 + 1 + 3 + 1);
    // The totals are read from the rows themselves and checked separately below. Sorting by code
    // puts C1 first, so row 4 is contract 2 and row 5 contract 1.
    const QString total1 = rows[5].section(u'|', 8), total2 = rows[4].section(u'|', 8);
    EXPECT_EQ(rows.mid(4, 3).join(u'\n').toStdString(),
              ("2|Zulu &amp; Co|S2|Site 2|11/03/2024|12/03/2024|Provisional||" + total2 + "\n"
               "1|Alpha|S1|Site 1|11/03/2024|12/03/2024|Provisional|INV1|" + total1 + "\n"
               "3|Details not found|S3|Site 3|11/03/2024|12/03/2024|Provisional||0.00").toStdString());
    EXPECT_EQ((total1 + u' ' + total2).toStdString(), "115.00 115.00");
    EXPECT_EQ(rows.last().toStdString(), "|||||GRAND TOTAL:|R230.00");
    // Shading alternates by position and not by number: the first and third rows are grey, the
    // second white.
    const QString html = page->lines().join(u'\n');
    EXPECT_LT(html.indexOf(u"bgcolor = 'lightgrey' align = 'center'><font size = 1 face = 'Arial'>2<"_s),
              html.indexOf(u"bgcolor = 'white' align = 'center'><font size = 1 face = 'Arial'>1<"_s));
    EXPECT_TRUE(html.contains(u"bgcolor = 'lightgrey' align = 'center'><font size = 1 face = 'Arial'>3<"_s));
}

TEST_F(ContractDetailsReportTest, SortEntriesNameTheirColumns)
{
    EXPECT_EQ(ContractDetailsSortColumn(u"Site"_s), u"SiteDescription"_s);
    EXPECT_EQ(ContractDetailsSortColumn(u"Invoice#"_s), u"InvoiceNum"_s);
    // An entry that is not known falls back to Number, so its text does not become a column name.
    EXPECT_EQ(ContractDetailsSortColumn(u"; DROP"_s), u"Number"_s);
}

} // namespace
} // namespace qb
