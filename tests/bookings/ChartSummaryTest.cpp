/*
 * Checks the figures, captions and texts of the chart's summary, and the rules for stretching a
 * booking bar, by calling free functions with plain values. The stretch rules recognise a
 * booking's status by its bar colour, which they look up in the shared status table. The fixture
 * therefore fills that table with known colours before a test and resets it afterwards.
 */
#include "bookings/ChartStretch.h"
#include "bookings/ChartSummary.h"

#include "core/modGeneral/StatusTable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency money(double v) { return Currency::fromDouble(v); }

TEST(ChartSummary, BalanceIsTheSumOfTheShownFiguresAndColoursBySign)
{
    // The expected colour flag is compared with BalancePositive: a balance above zero is red,
    // while zero and negative balances are not.
    struct Case {
        SummaryFigures f;
        SummaryView view;
        const char* balance;
        bool red;
    };
    // The first case works out as 100 - 60 + 10 - 5 = 45: the fourth figure is added, and the
    // credit note lowers the balance although it is passed as -5. In the third case the fifth
    // figure, 20, leaves the booking balance at 0.
    const Case cases[] = {
        {{money(100), money(60), money(0), money(10), money(0), money(-5)}, SummaryView::Contract, "45.00", true},
        {{money(100), money(110), {}, {}, {}, {}}, SummaryView::Booking, "-10.00", false},
        {{money(50), money(50), {}, {}, money(20), {}}, SummaryView::Booking, "0.00", false},
        // The booking view has no credit note.
        {{money(100), money(60), {}, {}, {}, money(5)}, SummaryView::Booking, "40.00", true},
        // Figures with more decimals: the shown ones are summed (10.005 shows 10.01, 0.004 shows 0.00).
        {{money(10.005), money(0.004), {}, {}, {}, {}}, SummaryView::Booking, "10.01", true},
    };
    for (const Case& c : cases) {
        const SummaryMoney m = SummaryMoneyRows(c.view, true, c.f);
        EXPECT_EQ(m.Values[BalanceRow], QString::fromLatin1(c.balance));
        EXPECT_EQ(m.BalancePositive, c.red) << c.balance;
    }
    // The credit note comes in negative and is shown without its sign.
    const SummaryMoney contract =
        SummaryMoneyRows(SummaryView::Contract, true, {money(100), {}, {}, {}, {}, money(-5)});
    EXPECT_EQ(contract.Values[CreditNoteRow], u"5.00"_s);
}

TEST(ChartSummary, CaptionsByViewAndCustomer)
{
    EXPECT_EQ(SummaryMoneyRows(SummaryView::Booking, true, {}).Captions[BalanceRow], u"Reservation Balance"_s);
    EXPECT_EQ(SummaryMoneyRows(SummaryView::Booking, true, {}).Captions[DepositRow], u"Deposit Paid"_s);
    // For the same contract row the second argument switches between the shortened and the full
    // caption.
    EXPECT_EQ(SummaryMoneyRows(SummaryView::Contract, true, {}).Captions[ForfeitRow], u"Contract Dep Forfeit"_s);
    EXPECT_EQ(SummaryMoneyRows(SummaryView::Contract, false, {}).Captions[ForfeitRow],
              u"Contract Deposit Forfeit"_s);
    EXPECT_EQ(SummaryMoneyRows(SummaryView::Contract, false, {}).Captions[CreditNoteRow], u"Credit Note"_s);
}

TEST(ChartSummary, ViewFollowsContractCustomerAndChargeFlags)
{
    // Without a contract number the booking view is chosen even for the same customer. With one,
    // the same customer gives the contract view whatever the flags say, and the codes match
    // regardless of case. For another customer, either flag alone leads back to the booking view.
    EXPECT_EQ(ChooseSummaryView(0, u"A"_s, u"A"_s, false, false), SummaryView::Booking);
    EXPECT_EQ(ChooseSummaryView(152, u"A"_s, u"A"_s, true, true), SummaryView::Contract);
    EXPECT_EQ(ChooseSummaryView(152, u"A"_s, u"a"_s, false, false), SummaryView::Contract);
    EXPECT_EQ(ChooseSummaryView(152, u"A"_s, u"B"_s, true, false), SummaryView::Booking);
    EXPECT_EQ(ChooseSummaryView(152, u"A"_s, u"B"_s, false, true), SummaryView::Booking);
}

TEST(ChartSummary, ContactBlocks)
{
    ChartCustomer c;
    // The two empty address lines must vanish from the block rather than leave blank lines, and
    // the padded customer code and name are trimmed.
    c.Address = {u"1 Main Rd"_s, QString(), u"Town"_s, QString(), u"8001"_s};
    c.Email = u"a@b.co"_s;
    EXPECT_EQ(BookingContactBlock(u"Reservation"_s, 7, u" ACME "_s, u"Acme Ltd "_s, &c, u"Customer"_s),
              u"Reservation Number 7\r\nACME Acme Ltd\r\n1 Main Rd\r\nTown\r\n8001\r\na@b.co"_s);
    // A null customer is a valid input and gives the message, with the caption from the last
    // argument put in lower case.
    EXPECT_EQ(BookingContactBlock(u"Reservation"_s, 7, u"X"_s, u"Y"_s, nullptr, u"Customer"_s),
              u"Reservation Number 7\r\nNo customer selected or customer does not exist."_s);
    EXPECT_EQ(SubhireContactBlock(u"Subhire"_s, 12, nullptr, u"Supplier"_s),
              u"Subhire Number 12\r\nNo supplier selected or supplier does not exist."_s);
    SupplierContact s;
    s.Number = u"S1"_s;
    s.Description = u"Hire Co"_s;
    // A supplier with nothing but number and name still leaves a line break at the end of the
    // block.
    EXPECT_EQ(SubhireContactBlock(u"Subhire"_s, 12, &s, u"Supplier"_s), u"Subhire Number 12\r\nS1 Hire Co\r\n"_s);
    EXPECT_EQ(JoinUserDefined({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}, false), u"a\r\nb\r\nc\r\nd\r\ne"_s);
}

TEST(ChartSummary, HoverTipLinesAndPlace)
{
    ChartBookingBar bar;
    bar.BookingNumber = 42;
    bar.ClientDescription = u"Acme"_s;
    bar.SubhireInvoiceNum = u"PO9"_s;
    const HoverTipCustomerLines t = CustomerTipLines(bar, true);
    EXPECT_EQ(t.Title, u"Acme   Res No : 42"_s);
    EXPECT_TRUE(t.CustomerInvoice.isEmpty());
    EXPECT_EQ(t.SupplierInvoice, u"Purchase Order : PO9"_s);
    EXPECT_EQ(CustomerTipLines(bar, false).SupplierInvoice, u"Supplier Invoice : PO9"_s);
    // Beside the pointer and above the bar; left of the pointer near the right; below the bar at the top.
    EXPECT_EQ(HoverTipPosition(1000, 3000, 255, 100, {300, 500}, 2000, 800), QPoint(1400, 2500));
    // The case above adds up to 1000 + 300 + 100 = 1400. Here the same sum would be 8400, and the
    // result lies 2000 to the left of it.
    EXPECT_EQ(HoverTipPosition(8000, 3000, 255, 100, {300, 500}, 2000, 800), QPoint(6400, 2500));
    EXPECT_EQ(HoverTipPosition(1000, 30, 255, 100, {300, 0}, 2000, 800), QPoint(1400, 485));
}

class ChartStretchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Colour 100 + i makes the status readable from the tests' numbers: 102 is entry 2. The
        // colours must differ, or a lookup by colour could not tell two statuses apart.
        for (int i = 0; i < StatusCount; ++i)
            StatusTable()[static_cast<std::size_t>(i)].Colour = 100 + i;
    }
    // The table is shared by the whole program, so the test colours must not outlive the test.
    void TearDown() override { StatusTable() = StatusEntries{}; }
};

TEST_F(ChartStretchTest, WhoMayStretchAndWhere)
{
    EXPECT_TRUE(MayStretch(QString(), 0, 2, 101));
    EXPECT_FALSE(MayStretch(u"INV1"_s, 0, 2, 102));
    EXPECT_FALSE(MayStretch(QString(), 5, 2, 102));
    // With 4 as the third argument neither the invoice number nor the 5 stands in the way, but the
    // status still does: 102 may stretch, 103 may not.
    EXPECT_TRUE(MayStretch(u"INV1"_s, 5, 4, 102));   // self storage, confirmed
    EXPECT_FALSE(MayStretch(u"INV1"_s, 5, 4, 103));
    for (const int entry : {1, 2, 3, 5})
        EXPECT_TRUE(ShowsStretchPointer(960, 1000, 100 + entry)) << entry;
    for (const int entry : {0, 4, 11})
        EXPECT_FALSE(ShowsStretchPointer(960, 1000, 100 + entry)) << entry;
    // The pointer changes near the right end of the bar: 960 of 1000 is close enough, 950 is not.
    EXPECT_FALSE(ShowsStretchPointer(950, 1000, 101));
}

TEST_F(ChartStretchTest, ReleasedWidthSnapsToWholeDaysOneAtLeast)
{
    EXPECT_EQ(SnapBarToGrid(300, 300), 1);
    EXPECT_EQ(SnapBarToGrid(301, 300), 2);   // ends inside the next column: to its end
    // 1350 / 300 is 4.5 columns, and a column that has been started counts whole, which makes 5.
    EXPECT_EQ(SnapBarToGrid(1350, 300), 5);
    EXPECT_EQ(SnapBarToGrid(80, 300), 1);
    EXPECT_EQ(SnapBarToGrid(0, 300), 1);
    EXPECT_TRUE(WithinChartRange(100, 300 * 10, 300, 111));
    // Ten columns from 100 stay below the limit of 111. One unit more starts an eleventh, and 100
    // + 11 reaches it.
    EXPECT_FALSE(WithinChartRange(100, 300 * 10 + 1, 300, 111));
}

TEST_F(ChartStretchTest, PlaceFreeNarrowsBarsByOverlapDaysAndSkipsCancelled)
{
    ChartBars bars;
    ChartBookingBar next;
    next.StartColumn = 10;
    next.DaysShown = 5;
    next.ItemCode = u"A1"_s;
    next.Colour = 102;
    bars.Append(next);   // bar 1
    ChartBookingBar current = next;
    current.StartColumn = 5;
    // Bars are numbered from 1 in the order they are appended. The check receives number 2 so that
    // the stretched bar is not blocked by its own old place.
    bars.Append(current);   // bar 2, the stretched one
    // Stretched to end on day 10, the first day of bar 1.
    EXPECT_TRUE(IsPlaceFree(bars, 2, u"A1"_s, 5, 6, 1, 100));
    // Six days from column 5 cover 5 to 10, and bar 1 covers 10 to 14. The one shared column
    // passes with an overlap of 1 and blocks with 0.
    EXPECT_FALSE(IsPlaceFree(bars, 2, u"A1"_s, 5, 6, 0, 100));
    EXPECT_TRUE(IsPlaceFree(bars, 2, u"B2"_s, 5, 6, 0, 100));
    bars.Bar(1).Colour = 100;   // cancelled never blocks
    EXPECT_TRUE(IsPlaceFree(bars, 2, u"A1"_s, 5, 8, 0, 100));
}

TEST(ChartStretch, KeepsTheUnchargedDays)
{
    const DateTime a = DateTime::fromDate(QDate(2024, 3, 1));
    // 1 to 10 March is 10 days with 8 charged, so 2 are free. Stretched to 13 days, 13 - 2 = 11
    // are charged.
    const StretchedDates s = StretchDates(a, DateTime::fromDate(QDate(2024, 3, 10)), Currency::fromInt(8),
                                          DateTime::fromDate(QDate(2024, 3, 13)));
    EXPECT_EQ(a.date().daysTo(s.Departure.date()) + 1, 13);
    EXPECT_EQ(s.DurationCharged, Currency::fromInt(11));
}

} // namespace
} // namespace qb
