/*
 * Runs the contract list report over six contracts for March 2024 and checks which rows each
 * filter yields, their order and the closing count. SetUp stores the contracts afresh for each
 * test, request() turns a filter and a sort number into the report's input, and items() reads the
 * item codes back out of the generated lines. The report writes one row per contract item, so the
 * comparisons are by item code and a contract with two items appears twice.
 */
#include "reports/ContractListReport.h"

#include "bookings/BookingFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ContractListReportTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // 1 starts inside, 2 ends inside, 3 cancelled starting and ending inside, 4 spans the dates,
        // 5 month to month not completed, 6 month to month completed (two items).
        for (const char* sql : {
                 "INSERT INTO Contracts (Id, CustomerCode, DateStart, DateEnd, ContractType, Completed, Cancelled) VALUES "
                 "(1, 'C1', #3/10/2024#, #12/31/2024#, 0, False, False), (2, 'C1', #1/1/2024#, #3/20/2024#, 2, False, False), "
                 "(3, 'C2', #3/5/2024#, #3/25/2024#, 0, False, True), (4, 'C2', #1/1/2024#, #12/31/2024#, 0, False, False), "
                 "(5, 'C2', #3/5/2024#, #3/25/2024#, 1, False, False), (6, 'C1', #3/15/2024#, #6/30/2024#, 1, True, False)",
                 "INSERT INTO ContractItems (ContractID, ItemCode) VALUES (1, 'I1'), (2, 'I2'), (3, 'I3'), (4, 'I4'), "
                 "(5, 'I5'), (6, 'I6'), (6, 'I7')",
                 "INSERT INTO Item (Code, Description, Type) VALUES ('I1', 'Crane <big>', 'S'), ('I6', 'Zed', 'S'), "
                 "('I7', 'Alpha', 'S')",
                 "INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'One'), ('C2', 'Two')"})
            ExecuteCompanySql(QString::fromLatin1(sql));
    }
    static ContractListRequest request(int filter, int sort = 0)
    {
        ContractListRequest r;
        r.From = DateTime::fromDate(QDate(2024, 3, 1));
        r.To = DateTime::fromDate(QDate(2024, 3, 31));
        r.Filter = filter;
        r.Sort = sort;
        return r;
    }
    // The item codes of the rows, in page order.
    static QStringList items(const ReportPage& page)
    {
        QStringList out;
        const QStringList& l = page.lines();
        // The item cell stands six lines below the line that opens its row, and the bound keeps
        // that index inside the list. Dropping four characters removes the cell's opening tag, and
        // the text before the first " - " is the code, so "I1 - Crane" gives I1.
        for (qsizetype i = 0; i + 6 < l.size(); ++i)
            if (l[i] == u"<tr>"_s)
                out << l[i + 6].mid(4).section(u" - "_s, 0, 0);
        return out;
    }
};

TEST_F(ContractListReportTest, FiltersSortsAndTheCount)
{
    // Filter 0 takes contracts starting in the period, 1 those overlapping it and not cancelled, 2
    // those ending in it, 3 the cancelled one. Contract 5 lies inside the period but is absent
    // throughout, while the completed month to month contract 6 is listed.
    const struct {
        int filter, sort;
        QStringList expected;
    } cases[] = {
        {0, 0, {u"I1"_s, u"I3"_s, u"I6"_s, u"I7"_s}},
        {1, 0, {u"I1"_s, u"I2"_s, u"I4"_s, u"I6"_s, u"I7"_s}},
        {2, 0, {u"I2"_s, u"I3"_s}},
        {3, 0, {u"I3"_s}},
        {1, 5, {u"I2"_s, u"I4"_s, u"I7"_s, u"I1"_s, u"I6"_s}},   // no description first, then by description
    };
    for (const auto& c : cases)
        EXPECT_EQ(items(ContractListReport(request(c.filter, c.sort))), c.expected) << c.filter << "/" << c.sort;

    const QString page = ContractListReport(request(0)).lines().join(u'\n');
    // The stored description holds angle brackets, which must be escaped or a browser would read
    // them as a tag.
    EXPECT_TRUE(page.contains(u"<td>I1 - Crane &lt;big&gt;</td>"_s));
    EXPECT_TRUE(page.contains(u"<td>Month to Month</td>"_s));
    // Four is the number of item rows: contracts 1, 3 and 6 match, and contract 6 has two items.
    EXPECT_TRUE(page.contains(u"<h5 align = right><u>Contract Count : 4</u></h5>"_s));
    EXPECT_TRUE(page.contains(u"<div>CONTRACTS STARTING BETWEEN "_s));
    EXPECT_TRUE(ContractListReport(request(3)).lines().contains(u"<h4><b>List Of Cancelled Contracts</b></h4>"_s));

    // No contract starts in January 2030, and the count line is then left out instead of showing
    // zero.
    ContractListRequest none = request(0);
    none.From = DateTime::fromDate(QDate(2030, 1, 1));
    none.To = DateTime::fromDate(QDate(2030, 1, 31));
    const ReportPage empty = ContractListReport(none);
    EXPECT_TRUE(items(empty).isEmpty());
    EXPECT_FALSE(empty.lines().join(u'\n').contains(u"Contract Count"_s));
}

} // namespace
} // namespace qb
