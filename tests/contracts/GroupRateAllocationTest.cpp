/*
 * Checks moving additional cost lines between a group contract and one of its bookings, the totals
 * shown for both, and the colour per status. The fixture stores contract 50 with three cost lines
 * and bookings 100 and 101. A test then builds a GroupRateAllocation, picks a booking with Select
 * and moves lines by row number. Moves stay in the object until Accept writes them, so the tests
 * read the object before that point and the tables after it.
 */
#include "contracts/GroupRateAllocation.h"

#include "bookings/AddCostCollections.h"
#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "contracts/clsGroupReservation.h"
#include "core/modStartUp.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

class GroupRateAllocationTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The bookings start on 1 April 2024, so the clock is held at that morning and results do
        // not depend on the real date. TearDown lifts the pin.
        clock::pin(DateTime::fromDate(QDate(2024, 4, 1), QTime(9, 0)));
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES "
                          u"('FUEL', 'Fuel', True, 1, 115), ('WASH', 'Wash', True, 1, 23), ('SC', 'Service', True, 1, 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Status, ClientCode, BranchID) VALUES (50, 'D', 'C1', 1)"_s);
        insertBooking(100, u"ZGR1"_s, u"D"_s, u"1 April 2024"_s, u"5 April 2024"_s, 50);
        insertBooking(101, u"SER01"_s, u"D"_s, u"1 April 2024"_s, u"5 April 2024"_s, 50);
        clsGroupReservation g;
        g.setNumber(50);
        // Type 0 is a charge and type 1 a remark without code or amount. Two units of FUEL at 115
        // give 230.
        g.AddCosts().AddAddCost(0, u"FUEL"_s, Currency::fromInt(2), cur(230), QString());
        g.AddCosts().AddAddCost(1, QString(), Currency(), Currency(), u"A remark"_s);
        g.AddCosts().AddAddCost(0, u"WASH"_s, Currency::fromInt(1), cur(23), QString());
        g.Save();
    }
    void TearDown() override { clock::unpin(); }

    // Returns the codes in collection order, so a test can check position as well as content. A
    // remark line shows up as an empty string.
    static std::vector<QString> codes(AddCostCollection& costs)
    {
        std::vector<QString> out;
        for (std::int16_t i = 0; i < costs.Count(); ++i)
            out.push_back(costs.Item(i).RateCode());
        return out;
    }
};

TEST_F(GroupRateAllocationTest, MovesChargeLinesToTheBookingAndMergesAChargeItHolds)
{
    // Rows and bookings count from 1 here, while Item on the collections counts from 0. Booking 2
    // is number 101.
    GroupRateAllocation a(50);
    a.Select(2);
    ASSERT_TRUE(a.MovesAllowed());
    // Rows 1 and 2: the fuel line and the remark, which never moves.
    EXPECT_TRUE(a.MoveToChild({1, 2}));
    // WASH was not selected and the remark was refused, so the contract keeps these two in their
    // old order.
    EXPECT_EQ(codes(a.Contract().AddCosts()), (std::vector<QString>{QString(), u"WASH"_s}));
    collReservationAddCosts& child = a.Booking(2).AddCosts();
    ASSERT_EQ(child.Count(), 1);
    EXPECT_EQ(child.Item(0).Qty(), Currency::fromInt(2));
    EXPECT_EQ(child.Item(0).Amount(), cur(230));

    // Back to the contract, and again to the booking where the charge is now held: one line.
    EXPECT_TRUE(a.MoveToGroup({1}));
    EXPECT_EQ(child.Count(), 0);
    // A returned line is appended rather than put back in its old place, which is why FUEL is row
    // 3 in the next move.
    EXPECT_EQ(codes(a.Contract().AddCosts()), (std::vector<QString>{QString(), u"WASH"_s, u"FUEL"_s}));
    EXPECT_TRUE(a.MoveToChild({3}));
    // The booking holds FUEL again and the contract gets another FUEL line, once more at row 3.
    // Moving it adds to the held line: 2 + 1 = 3 units and 230 + 115 = 345.
    a.Contract().AddCosts().AddAddCost(0, u"FUEL"_s, Currency::fromInt(1), cur(115), QString());
    EXPECT_TRUE(a.MoveToChild({3}));
    ASSERT_EQ(child.Count(), 1);
    EXPECT_EQ(child.Item(0).Qty(), Currency::fromInt(3));
    EXPECT_EQ(child.Item(0).Amount(), cur(345));
    // Nothing selected, or a remark alone, moves nothing.
    EXPECT_FALSE(a.MoveToChild({}));
    EXPECT_FALSE(a.MoveToChild({1}));
}

TEST_F(GroupRateAllocationTest, AServiceChargeLineEndsTheScanAndNothingMoves)
{
    Parameters()->setServiceChargeCode(u"SC"_s);
    clsGroupReservation g;
    g.setNumber(50);
    g.AddCosts().AddAddCost(0, u"SC"_s, Currency::fromInt(1), cur(10), QString());
    g.Save();
    GroupRateAllocation a(50);
    a.Select(2);
    // SC was appended after the three fixture lines, so it is row 4. FUEL in row 1 could move by
    // itself, but with SC in the selection it stays too, and the contract keeps its four lines.
    EXPECT_FALSE(a.MoveToChild({1, 4}));
    EXPECT_EQ(a.Contract().AddCosts().Count(), 4);
    EXPECT_EQ(a.Booking(2).AddCosts().Count(), 0);
}

TEST_F(GroupRateAllocationTest, AnInvoicedContractOrBookingAllowsNoMove)
{
    ExecuteCompanySql(u"UPDATE Bookings SET Invoiced = True WHERE BookingNumber = 101"_s);
    GroupRateAllocation a(50);
    // With no booking selected just the contract counts, so the move is still allowed. Selecting
    // the invoiced booking 101 turns it off.
    EXPECT_TRUE(a.MovesAllowed());
    a.Select(2);
    EXPECT_FALSE(a.MovesAllowed());
    ExecuteCompanySql(u"UPDATE Groups SET InvoiceNum = 'INV1'"_s);
    // A new object is built to pick up the changed contract row. It refuses before any booking is
    // selected.
    GroupRateAllocation invoiced(50);
    EXPECT_FALSE(invoiced.MovesAllowed());
}

TEST_F(GroupRateAllocationTest, AcceptWritesTheContractAndTheBookingsCostsTogether)
{
    {
        GroupRateAllocation a(50);
        a.Select(2);
        a.MoveToChild({1});
        a.Accept();
    }
    // Of three contract lines FUEL has gone to booking 101, leaving the remark and WASH.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM GroupAdditionalCosts WHERE GroupNum = 50"_s), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationAdditionalCosts WHERE ReservationNum = 101"_s), 1);
    {
        // Dropped without Accept: nothing changes.
        GroupRateAllocation a(50);
        a.Select(2);
        a.MoveToGroup({1});
    }
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ReservationAdditionalCosts WHERE ReservationNum = 101"_s), 1);
}

TEST_F(GroupRateAllocationTest, TheRentalTotalOfLargeAmountsStaysExactAndTheDueAddsTheShownFigures)
{
    // This runs before booking 102 exists, so 102 gets its own price and tariff flag below.
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 1234567.89, TariffToReservation = False"_s);
    insertBooking(102, u"SER02"_s, u"D"_s, u"1 April 2024"_s, u"5 April 2024"_s, 50);
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 0.015, TariffToReservation = True WHERE BookingNumber = 102"_s);
    GroupRateAllocation a(50);
    // 2 x 1234567.89 = 2469135.78, with the 0.015 of booking 102 left out because its tariff stays
    // with the booking. Single precision could not hold the cents at this size.
    EXPECT_EQ(a.GroupRentalTotal(), cur(2469135.78));
    const GroupRateAllocation::GroupTotals t = a.ShowGroupTotals();
    // 230 for FUEL plus 23 for WASH; the remark adds nothing.
    EXPECT_EQ(t.addCosts, cur(253));
    EXPECT_EQ(t.due, t.rental + t.addCosts - t.receipts + t.refunds + t.forfeits);
    // A booking whose tariff goes to the contract shows nothing of its own.
    EXPECT_EQ(a.ShowChildTotals(2).rental, Currency());
    // 0.015 is shown rounded to cents, as 0.02.
    EXPECT_EQ(a.ShowChildTotals(3).rental, cur(0.02));
}

TEST_F(GroupRateAllocationTest, StatusColoursAreTheWindowsOwn)
{
    const std::pair<const char*, std::int32_t> cases[] = {{"C", 8816262}, {"P", 12796996}, {"D", 10855718},
                                                          {"N", 2532773}, {"L", 2500261},  {"A", 2532646},
                                                          {"R", 0}};
    for (const auto& [status, colour] : cases)
        EXPECT_EQ(AllocStatusColour(QString::fromLatin1(status)), colour) << status;
}

} // namespace
} // namespace qb
