/*
 * Checks which items AvailabilityListPage offers as free for a period, and how it groups them.
 * Tests insert items and bookings, build the page from options() with two day numbers of March
 * 2024, and read the rows back as cell text. Each run of items closes with a row starting with
 * AVAILABLE, so the code lists hold that word once per group next to the item codes.
 */
#include "reports/AvailabilityList.h"

#include "ListFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class AvailabilityListTest : public test::ListFixture {
protected:
    // Takes the first cell of each row, so the closing rows of the groups come through as
    // "AVAILABLE" and count towards the size of the list.
    static QStringList codes(const ListReportOptions& o)
    {
        QStringList out;
        for (const QString& row : rows(AvailabilityListPage(o).lines()))
            out << row.section(u'|', 0, 0);
        return out;
    }
};

TEST_F(AvailabilityListTest, BookedLinesTouchingThePeriodMakeTheItemUnavailable)
{
    item(u"10001A"_s);
    insertBooking(1, u"10001A"_s, u"D"_s, day(1), day(5));
    struct Case {
        int from, to;
        bool free;
    } cases[] = {{5, 10, false}, {1, 1, false}, {6, 10, true}, {2, 3, false}};
    // The booking covers days 1 to 5 with both ends included: a period starting on day 5 still
    // meets it, one starting on day 6 does not.
    for (const Case& c : cases)
        EXPECT_EQ(codes(options(c.from, c.to)).contains(u"10001A"_s), c.free) << c.from << "-" << c.to;
    // From the 11th: free before it; a line spanning the whole period is booked.
    insertBooking(2, u"10001A"_s, u"L"_s, day(11), day(30));
    EXPECT_TRUE(codes(options(6, 10)).contains(u"10001A"_s));
    EXPECT_FALSE(codes(options(12, 13)).contains(u"10001A"_s));
}

TEST_F(AvailabilityListTest, CancelledAndNoticeLinesDoNotBook)
{
    item(u"10001A"_s);
    item(u"10001B"_s);
    item(u"10001C"_s);
    insertBooking(1, u"10001A"_s, u"C"_s, day(1), day(30));
    insertBooking(2, u"10001B"_s, u"O"_s, day(1), day(30));
    insertBooking(3, u"10001C"_s, u"P"_s, day(1), day(30));
    // Statuses C and O leave an item free, while P books it, so 10001C is missing from the list.
    EXPECT_EQ(codes(options(5, 10)), (QStringList{u"10001A"_s, u"10001B"_s, u"AVAILABLE"_s}));
}

TEST_F(AvailabilityListTest, OnlyTheBranchsOwnSerialChartItemsAppear)
{
    // 10001A is the plain item that must appear. The other 10001 items differ from it in one
    // property, so an item turning up wrongly points to the condition that let it through.
    item(u"10001A"_s);
    insertItem({.code = u"10001B"_s, .branch = 20});
    insertItem({.code = u"10001C"_s, .subhire = true});
    insertItem({.code = u"10001D"_s, .shown = false});
    insertItem({.code = u"10001E"_s, .link = true});
    insertItem({.code = u"10001F"_s, .type = u"Non-Serial"_s});
    item(u"ZGR0001"_s);
    EXPECT_EQ(codes(options(5, 10)), (QStringList{u"10001A"_s, u"AVAILABLE"_s}));
}

TEST_F(AvailabilityListTest, TickedCategoriesNarrowTheListAndNoneTickedMeansAll)
{
    item(u"10001A"_s, 3);
    item(u"20001A"_s, 5);
    item(u"30001A"_s, 7);
    ListReportOptions o = options(5, 10);
    o.allCategories = false;
    o.tickedCategories = {u"3"_s, u"7"_s};
    // Category 5 is not ticked, so 20001A and its closing row are gone.
    EXPECT_EQ(codes(o), (QStringList{u"10001A"_s, u"AVAILABLE"_s, u"30001A"_s, u"AVAILABLE"_s}));
    o.tickedCategories.clear();
    // Six entries are the three items and their three closing rows: with nothing ticked the list
    // is not narrowed, even though allCategories is false.
    EXPECT_EQ(codes(o).size(), 6);
    // A text that is no number never reaches the SQL.
    o.tickedCategories = {u"3) OR (1=1"_s};
    // The text is dropped, which leaves nothing ticked and so the full list again.
    EXPECT_EQ(codes(o).size(), 6);
}

TEST_F(AvailabilityListTest, GroupsCloseWithTheirSubCategoryAndCount)
{
    // Names the group of 10001A and 10001C, shown in capitals as VANS. The other groups have no
    // such row and close with an empty description.
    ExecuteCompanySql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description) VALUES (10, 1, 'Vans')"_s);
    item(u"10001A"_s);
    item(u"10001B"_s);   // booked, between the two free ones of its group
    item(u"10001C"_s);
    item(u"20002A"_s);
    item(u"AB<C>DE"_s);
    insertBooking(1, u"10001B"_s, u"D"_s, day(1), day(30));
    const ReportPage page = AvailabilityListPage(options(5, 10));
    // The booked 10001B neither splits its group nor counts in it, so the closing row says 2.
    // Markup in a code or plant number is escaped.
    EXPECT_EQ(rows(page.lines()).join(u'\n').toStdString(),
              "10001A|Desc|P-10001A|Serial\n10001C|Desc|P-10001C|Serial\nAVAILABLE|VANS|2|-\n"
              "20002A|Desc|P-20002A|Serial\nAVAILABLE||1|-\nAB&lt;C&gt;DE|Desc|P-AB&lt;C&gt;DE|Serial\nAVAILABLE||1|-");
    EXPECT_EQ(page.lines()[3], u"<h2 align = 'center'>List Of Availability - Branch Cape Town, ZA</h2>"_s);
    EXPECT_EQ(page.lines()[4], u"<h3 align = 'center'>From 05/03/2024 To  10/03/2024</h3>"_s);
    EXPECT_TRUE(page.lines().contains(
        u"<td align = 'left'><b><FONT face='Arial' font size = 1 color = 'White'>PLANT NO</font></b></td>"_s));
}

TEST_F(AvailabilityListTest, SuitHireHeadsThePlantNumberColor)
{
    ExecuteCompanySql(u"UPDATE Parameter SET ThisDatabaseManages = 4"_s);
    // The parameter was changed directly in the database, so a new parameters object is needed to
    // pick it up.
    Parameters() = std::make_shared<clsParameters>();
    EXPECT_TRUE(AvailabilityListPage(options(5, 10)).lines().contains(
        u"<td align = 'left'><b><FONT face='Arial' font size = 1 color = 'White'>COLOR</font></b></td>"_s));
}

} // namespace
} // namespace qb
