/*
 * Checks the page that lists works orders, from the SQL condition and sort text a filter turns
 * into, through the HTML lines, to the file written to disk. The tests empty and seed the header
 * and agent tables, fill a filter, and compare the condition text or the cell texts that the
 * fixture cuts out of the HTML. That cutting relies on one cell per line and on the page's exact
 * font markup, so a change of markup breaks the row checks first.
 */
#include "workorders/WorksOrdersFilteredPage.h"

#include "WorkOrderFixture.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class WorksOrdersFilteredPageTest : public test::WorkOrderDatabase {
protected:
    void SetUp() override
    {
        // The base runs first, so the deletes also remove whatever headers and agents it left, and
        // each count depends only on the test's own rows.
        WorkOrderDatabase::SetUp();
        ExecuteCompanySql(u"DELETE FROM WorkOrderHeader"_s);
        ExecuteCompanySql(u"DELETE FROM ServiceAgent"_s);
        ExecuteCompanySql(u"INSERT INTO ServiceAgent (AgentCode, AgentName, IsActive) VALUES ('T1', 'Tom', True)"_s);
        // T2 is inactive, so its rows are expected to show the bare code, just as for T9, which
        // has no agent row.
        ExecuteCompanySql(u"INSERT INTO ServiceAgent (AgentCode, AgentName, IsActive) VALUES ('T2', 'Old Tim', False)"_s);
    }
    static void header(std::int32_t number, const char* date, const char* status, const char* agent,
                       const char* item = "CAB1")
    {
        // The values are put between quotes unescaped, so an argument here must not contain an
        // apostrophe.
        seedHeader(number, u"[Date], Status, AgentCode, ItemID, ItemDescription, WOType"_s,
                   u"#%1#, '%2', '%3', '%4', 'Cabin', 'External'"_s.arg(QString::fromLatin1(date), QString::fromLatin1(status),
                                                                        QString::fromLatin1(agent), QString::fromLatin1(item)));
    }
    // The cells of each listed row, joined by "|".
    static QStringList rows(const WorksOrdersFilter& filter, std::int32_t* count = nullptr)
    {
        std::int32_t n = 0;
        const QStringList lines = WorksOrdersFilteredPage::PageLines(filter, n);
        if (count)
            *count = n;
        QStringList out, cells;
        for (const QString& line : lines) {
            if (line.startsWith(u"<td"_s)) {
                // The 8 is the length of the marker 'Arial'> with its quotes, so the cut starts at
                // the first character of the cell's text.
                const qsizetype from = line.indexOf(u"'Arial'>"_s) + 8;
                cells << line.mid(from, line.lastIndexOf(u"</font>"_s) - from);
            } else if (line == u"</tr>"_s && !cells.isEmpty()) {
                // The heading row has th cells only, so it leaves cells empty and adds no row.
                out << cells.join(u'|');
                cells.clear();
            }
        }
        return out;
    }
};

TEST_F(WorksOrdersFilteredPageTest, ConditionOfEachFilter)
{
    WorksOrdersFilter f;
    EXPECT_EQ(WorksOrdersFilteredPage::Condition(f), QString());
    f.applyType = true;
    // Only the middle type is ticked. The IN list opens with an empty string, so rows without a
    // type match as well.
    f.types = {false, true, false};
    EXPECT_EQ(WorksOrdersFilteredPage::Condition(f), u" WHERE WOType IN('','External')"_s);
    // The type stays ticked but its switch is off, and the condition must drop it.
    f.applyType = false;
    f.applyStatus = true;
    f.statuses[7] = true;
    EXPECT_EQ(WorksOrdersFilteredPage::Condition(f), u" WHERE Status IN('','Cash - Outstanding')"_s);
    f.applyTech = true;
    f.techCode = u"O'B"_s;
    f.applyDate = true;
    // The start time is later than the end time on the same day. Both times are dropped: the range
    // runs from 5 March up to, but not including, 6 March.
    f.dateStart = DateTime::fromDate(QDate(2024, 3, 5), QTime(14, 20));
    f.dateEnd = DateTime::fromDate(QDate(2024, 3, 5), QTime(9, 0));
    EXPECT_EQ(WorksOrdersFilteredPage::Condition(f),
              u" WHERE Date >= #5 March 2024# AND Date < #6 March 2024# AND AgentCode = 'O''B' AND"
              u" Status IN('','Cash - Outstanding')"_s);
    const char* sorts[] = {" ORDER BY Number", " ORDER BY Date", " ORDER BY AgentCode", " ORDER BY WOType",
                           " ORDER BY Status"};
    for (std::int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(WorksOrdersFilteredPage::SortText(i), QString::fromLatin1(sorts[i]));
}

TEST_F(WorksOrdersFilteredPageTest, RowsFilteredSortedColouredAndEscaped)
{
    // Seeded out of order and with a time of day, so the order 2, 3, 1 can only come from sorting
    // by date.
    header(3, "5 March 2024 16:45", "Cash - Outstanding", "T1", "A<B");
    header(1, "6 March 2024", "Invoiced", "T2");
    header(2, "4 March 2024", "New", "T9");
    WorksOrdersFilter f;
    f.orderBy = 1;
    std::int32_t n = 0;
    EXPECT_EQ(rows(f, &n), (QStringList{u"2|CAB1 - Cabin| - |||External|4 March 2024|T9|New"_s,
                                       u"3|A&lt;B - Cabin| - |||External|5 March 2024|T1 - Tom|Cash - Outstanding"_s,
                                       u"1|CAB1 - Cabin| - |||External|6 March 2024|T2|Invoiced"_s}));
    EXPECT_EQ(n, 3);

    // Equal start and end days take the whole day.
    f.applyDate = true;
    // Order 3 is dated 16:45, after the 09:00 given as both start and end, and must still be
    // found.
    f.dateStart = f.dateEnd = DateTime::fromDate(QDate(2024, 3, 5), QTime(9, 0));
    EXPECT_EQ(rows(f).size(), 1);
    f.applyDate = false;
    f.applyStatus = true;
    // One status gives order 3, and the second ticked status adds one more of the three orders.
    f.statuses[7] = true;
    f.statuses[0] = true;
    EXPECT_EQ(rows(f).size(), 2);

    const QStringList lines = WorksOrdersFilteredPage::PageLines(WorksOrdersFilter{}, n);
    // Light grey, white, light grey: nine cells each.
    EXPECT_EQ(lines.filter(u"bgcolor = 'LightGrey'"_s).size(), 18);
    EXPECT_EQ(lines.filter(u"bgcolor = 'White'"_s).size(), 9);
    // Nine lines of page opening come before the first heading cell.
    EXPECT_TRUE(lines[9 + 0].startsWith(u"<th align = 'center' bgcolor = 'darkblue' width = 6%><font size = 2 color = 'white'>WO #"_s));
    EXPECT_EQ(lines.last(), u"</html>"_s);
}

TEST_F(WorksOrdersFilteredPageTest, EachRowShowsItsOwnHeadersColumns)
{
    // Two work orders that share nothing: a cell of one must never show on the other's row.
    seedHeader(7, u"[Date], Status, AgentCode, ItemID, ItemDescription, WOType, CustCode, CustomerDescription, "
                  u"SupplierID, InvNum"_s,
               u"#4 March 2024#, 'Invoiced', 'T1', 'CAB1', 'Cabin', 'External', 'C1', 'Ann', '', 'INV7'"_s);
    seedHeader(8, u"[Date], Status, AgentCode, ItemID, ItemDescription, WOType, CustCode, CustomerDescription, "
                  u"SupplierID, InvNum"_s,
               u"#4 March 2024#, 'New', 'T2', 'TRL2', 'Trailer', 'Internal', '', '', 'SUP2', ''"_s);
    // On the same day, so the day's text is written for both.
    WorksOrdersFilter f;
    EXPECT_EQ(rows(f), (QStringList{u"7|CAB1 - Cabin|C1 - Ann||INV7|External|4 March 2024|T1 - Tom|Invoiced"_s,
                                   u"8|TRL2 - Trailer| - |SUP2||Internal|4 March 2024|T2|New"_s}));
}

TEST_F(WorksOrdersFilteredPageTest, NoMatchStillWritesTheHeadings)
{
    header(1, "6 March 2024", "Invoiced", "T1");
    WorksOrdersFilter f;
    f.applyTech = true;   // a typed name without a choice compares with the empty code
    // Starts at -1 so that a result of 0 proves the count was written.
    std::int32_t n = -1;
    const QString path = WorksOrdersFilteredPage::WritePage(f, n);
    EXPECT_EQ(n, 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromLatin1(file.readAll());
    EXPECT_TRUE(page.contains(u"STATUS</font></th>"_s));
    EXPECT_FALSE(page.contains(u"<td"_s));
    EXPECT_TRUE(page.endsWith(u"</html>\r\n"_s) || page.endsWith(u"</html>\n"_s));
}

} // namespace
} // namespace qb
