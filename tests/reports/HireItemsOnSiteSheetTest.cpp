/*
 * Checks the confirmation sheet of the items a customer has on rent at one site of one branch.
 * contract() and line() store the contracts and their bookings, and WriteSiteConfirmation turns
 * the chosen site into a page. The test reads that page twice: as table rows through pageRows, and
 * as HTML for the headings.
 */
#include "reports/HireItemsOnSiteSheet.h"

#include "bookings/BookingFixture.h"
#include "reports/PageRows.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const DateTime Printed = DateTime::fromDate(QDate(2024, 3, 1), QTime(8, 0));

class HireItemsOnSiteSheetTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The angle brackets in D1's description must come out escaped in the rows.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Registration) VALUES ('D1', 'Drill <big>', 'Serial', 'SN1'), "_s
                          u"('D2', 'Saw', 'Serial', 'SN2'), ('ZGR1', 'Container', 'Serial', NULL)"_s);
    }
    static void contract(std::int32_t number, std::int32_t branch, const QString& client, const QString& site, const QString& status)
    {
        ExecuteCompanySql(u"INSERT INTO Groups (Number, BranchID, ClientCode, SiteNumber, Status) VALUES (?, ?, ?, ?, ?)"_s,
                          {Variant(number), Variant(branch), Variant(client), Variant(site), Variant(status)});
    }
    static void line(std::int32_t booking, std::int32_t group, const QString& item, const QString& status, int qty)
    {
        insertBooking(booking, item, status, u"1 March 2024"_s, u"30 March 2024"_s, group);
        ExecuteCompanySql(u"UPDATE Bookings SET QtyMain = ? WHERE BookingNumber = ?"_s, {Variant(qty), Variant(booking)});
    }
};

TEST_F(HireItemsOnSiteSheetTest, ListsOnRentLinesOfTheSiteAndBranch)
{
    contract(20, 5, u"O'B"_s, u"S1"_s, u"L"_s);
    contract(10, 5, u"O'B"_s, u"S1"_s, u"L"_s);
    contract(30, 6, u"O'B"_s, u"S1"_s, u"L"_s);   // another branch
    contract(40, 5, u"O'B"_s, u"S1"_s, u"A"_s);   // not on rent
    contract(50, 5, u"O'B"_s, u"S2"_s, u"L"_s);   // another site
    line(2, 10, u"D2"_s, u"L"_s, 1);
    line(1, 10, u"D1"_s, u"L"_s, 2);
    line(3, 10, u"ZGR1"_s, u"L"_s, 1);
    line(4, 10, u"D1"_s, u"L"_s, 0);   // quantity 0
    line(5, 10, u"D2"_s, u"A"_s, 1);   // returned
    line(6, 20, u"D1"_s, u"L"_s, 1);
    line(7, 30, u"D1"_s, u"L"_s, 1);
    line(8, 40, u"D1"_s, u"L"_s, 1);
    line(9, 50, u"D1"_s, u"L"_s, 1);

    // The choice holds the site as ID and name, while the contracts store the bare S1, so the ID
    // has to be cut out before it can match.
    const HireItemsOnSiteChoice choice{5, u"Durban"_s, u"O'B"_s, u"O'Brien"_s, u"S1 - Main yard"_s};
    const QStringList page = WriteSiteConfirmation(choice, Printed);
    QStringList rows = test::pageRows(page);
    // The checks below index up to rows[4], so the test must stop here if the page is shorter.
    ASSERT_GE(rows.size(), 5) << rows.join(u'\n').toStdString();
    EXPECT_EQ(rows.mid(1, 3).join(u'\n').toStdString(), "10|D1|Drill &lt;big&gt;|SN1|2||\n"
                                                        "10|D2|Saw|SN2|1||\n"
                                                        "20|D1|Drill &lt;big&gt;|SN1|1||");
    EXPECT_EQ(rows[4], u"Company Representative Name and Title|"_s);
    EXPECT_TRUE(page.contains(u"<h2 align = 'center'>Site : S1 - Main yard</h2>"_s));
    EXPECT_TRUE(page.contains(u"<h3 align = 'left'>Customer : O&#39;B - O&#39;Brien</h3>"_s));
    // A text without a name part comes back whole.
    EXPECT_EQ(SiteIdOf(u"S1"_s), u"S1"_s);
}

} // namespace
} // namespace qb
