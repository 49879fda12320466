/*
 * Checks the HTML availability page that PageLines returns as a list of lines for the codes on a
 * quotation. The fixture fills branches, one item group, bookings and quotation lines, with some
 * rows that must count and others that must not. The test then compares the end of the page, which
 * holds the single expected row, and the headline with its date and time. The clock is pinned
 * because the headline prints the current moment.
 */
#include "contracts/QuotationAvailability.h"

#include "bookings/BookingFixture.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class QuotationAvailabilityTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2026, 12, 16), QTime(9, 5)));
        // Colour doubles as the branch's key, which Item.Branch refers to, and as the row's
        // background: 255 is printed as FF. The pseudo-branches are told apart by their Country
        // text.
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country) VALUES (255, 'Paarl', 'SA'), "
                          "(4096, 'Worcester', 'SA'), (7, 'Yard', 'Sub-Hire'), (8, 'Shop', 'Maintenance'), "
                          "(9, 'Spare', 'Replacement')"_s);
        // The markup characters are there to show that descriptions are escaped before they reach
        // the page.
        ExecuteCompanySql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (10, 'Trailers <b>&')"_s);
        ExecuteCompanySql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, Description) VALUES "
                          "(10, 100, 'Box')"_s);
        item(u"10100A"_s, u"Serial"_s, 255, false, 2, 1, 1);
        item(u"10100B"_s, u"Serial"_s, 255, false, 1, 0, 1);
        item(u"10100C"_s, u"Non-Serial"_s, 255, false, 50, 5, 45);   // no link code: not counted
        item(u"10100D"_s, u"Non-Serial"_s, 255, true, 3, 0, 3);      // link code: counted
        item(u"10100E"_s, u"Serial"_s, 7, false, 9, 9, 9);           // a pseudo-branch: never shown
        // Status D gives 1 and P gives 2, the expected 3; the 5 of status A would make it 8.
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, Status, QtyMain) VALUES "
                          "(1, '10100A', 'D', 1), (2, '10100B', 'P', 2), (3, '10100A', 'A', 5)"_s);
        ExecuteCompanySql(u"INSERT INTO QuotationLines (QuotationID, RateCode, LineQty) VALUES (1, '10100A', 3), "
                          "(2, '10100C', 4)"_s);
    }
    // The pinned time is not part of the fixture object, so it has to be released before other
    // tests read the clock.
    void TearDown() override { clock::unpin(); }

    static void item(const QString& code, const QString& type, int branch, bool link, int stock, int onRent, int onHand)
    {
        // The two-argument arg fills %1 and %2 in one pass, so a percent sign in the code or type
        // is not taken for a placeholder. The chained calls then fill %3 to %7 in order.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Type, ItemCategoryCode, ItemSubCategoryCode, Branch, IsLinkCode, "
                          "InStock, OnRent, Available) VALUES ('%1', '%2', 10, 100, %3, %4, %5, %6, %7)"_s.arg(code, type)
                              .arg(branch)
                              .arg(link ? u"True"_s : u"False"_s)
                              .arg(stock)
                              .arg(onRent)
                              .arg(onHand));
    }
};

TEST_F(QuotationAvailabilityTest, OneRowPerGroupAndBranchWithItsCounts)
{
    // Two lines of one group and a charge that names no item.
    const QStringList page = quotation_availability::PageLines({u"10100A"_s, u"10100B"_s, u"DEL"_s});
    // The group code joins category 10 and subcategory 100. The last count is what is available: 1
    // + 1 + 3 = 5, again without the 45 of 10100C.
    const QStringList expected{
        u"<tr bgcolor = FF>"_s,
        u"<td>10100</td>"_s,
        u"<td>Trailers &lt;b&gt;&amp;, Box</td>"_s,
        u"<td>Paarl, SA</td>"_s,
        u"<td>6</td>"_s,   // stock 2 + 1 + 3
        u"<td>1</td>"_s,
        u"<td>3</td>"_s,   // bookings D and P only
        u"<td>3</td>"_s,   // the quotation line of 10100A
        u"<td>5</td>"_s,
        u"</tr>"_s,
        u"<tr><td></td></tr>"_s,
        u"</table></body></html>"_s,
    };
    // Must hold before the subtraction below and before page[2] is read.
    ASSERT_GE(page.size(), expected.size());
    // Only the tail is compared, so the markup above the row may change freely. Rows standing
    // earlier would go unseen here, hence the searches for the other branch names further down.
    EXPECT_EQ(page.mid(page.size() - expected.size()), expected) << page.join(u'\n').toStdString();
    EXPECT_EQ(page[2], u"<h4 align='center'><font color = 'darkblue'><font size = 1 face='Arial'>PRINTED DATE: "
                       "16 DECEMBER 2026&nbsp;&nbsp;&nbsp;&nbsp;TIME: 09:05:00</font></h3>"_s);
    EXPECT_FALSE(page.join(u'\n').contains(u"Worcester"_s));   // no items there: no row
    EXPECT_FALSE(page.join(u'\n').contains(u"Yard"_s));
}

} // namespace
} // namespace qb
