/*
 * Checks how a contract line is turned into the text cells of a grid row, and how lines enter a
 * contract. One test fills a reservation in memory and compares the whole row; the others insert a
 * booking, hand its number over and look at both the returned cells and the contract's reservation
 * collection. The branch table and the service charge are program-wide state, which the tests set
 * and the fixture resets.
 */
#include "contracts/ContractLineRows.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modStartUp.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

class ContractLineRowsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description) VALUES ('DRILL', 'Drill')"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description) VALUES ('ZGR00001', 'Deposit Container')"_s);
    }
    // Both values outlive a test, and the check that no service charge is due relies on starting
    // from zero.
    void TearDown() override
    {
        BranchTable().clear();
        ServiceCharge() = Currency();
    }
};

TEST_F(ContractLineRowsTest, TheCellsOfALine)
{
    // No booking number is set, so the first cell is empty. The description comes from the Item
    // row, the price cell adds item price and hour total (100.004 + 20 = 120.00), and one cell
    // joins Saturday and Sunday (1.5 + 1 = 2.5).
    clsReservation b;
    b.setItemCode(u"DRILL"_s);
    b.setCategory(u"T250"_s);
    b.setPricePerItem(cur(12.5));
    b.setItemPrice(cur(100.004));
    b.setHourTotalAmount(cur(20));
    b.setRainDay(true);
    b.setStatus(u"L"_s);
    b.setIssued(u"Deliver"_s);
    b.setQtyTotal(4);
    b.setQtyMain(cur(3));
    b.setInProcess(cur(1));
    b.setNumberOfRainDay(cur(1.5));
    b.setSaturday(cur(1.5));
    b.setSunday(1);
    b.setHoliday(cur(1));
    b.setAdjustQTY(cur(-2));
    b.setDurationCharged(cur(6.5));
    b.setPricePerHour(cur(7.25));
    b.setPlantHour(cur(8));
    EXPECT_EQ(LineRowCells(b),
              (QStringList{QString(), u"DRILL"_s, u"Drill"_s, u"T250"_s, u"12.50"_s, u"120.00"_s, u"Y"_s,
                           StatusText(u"L"_s), u"Deliver"_s, u"4"_s, u"3"_s, u"1"_s, u"1.50"_s, u"2.5"_s, u"1"_s,
                           u"-2.00"_s, u"6.5"_s, u"7.25"_s, u"8.00"_s}));
    // The expected row calls StatusText itself, so an empty text on both sides would pass
    // unnoticed without this check.
    EXPECT_FALSE(StatusText(u"L"_s).isEmpty());

    // The item tariff charged to the booking leaves nothing on the line.
    b.setTariffToReservation(true);
    EXPECT_EQ(LineRowCells(b).value(5), u"0.00"_s);

    // For the container the description is built from the deposit paid, and the description in its
    // Item row is not shown.
    clsReservation container;
    container.setItemCode(u"ZGR00001"_s);
    EXPECT_EQ(LineRowCells(container).value(2), u"Deposit - 0.00"_s);
    container.setDepositPaid(cur(250));
    EXPECT_EQ(LineRowCells(container).value(2), u"Deposit - 250.00"_s);
}

TEST_F(ContractLineRowsTest, AnAddedLineJoinsTheContract)
{
    clsGroupReservation g;
    g.setNumber(0);
    insertBooking(41, u"DRILL"_s, u"P"_s, u"1 March 2024"_s, u"5 March 2024"_s);
    auto b = std::make_shared<clsReservation>();
    b->setBookingNumber(41);
    EXPECT_EQ(AddLineRow(g, b).value(0), u"41"_s);
    ASSERT_EQ(g.Reservations().Count(), 1);
    // The collection is counted from 1 and holds the caller's own object, not a copy, so later
    // changes through b reach the contract.
    EXPECT_EQ(g.Reservations().Item(1), b);

    EXPECT_FALSE(LineServiceChargeDue());
    ServiceCharge() = cur(10);
    EXPECT_TRUE(LineServiceChargeDue());
}

TEST_F(ContractLineRowsTest, OpeningFromABookingTakesItsPeriodAndTheCallersBranchAndCustomer)
{
    // The list index leaves out the all-branches entry: branch 22 is third in this table but has
    // index 1. A branch that is not found gives -1.
    BranchTable() = {AllBranchesEntry(), BranchEntry{.Id = 11}, BranchEntry{.Id = 22}};
    insertBooking(42, u"DRILL"_s, u"P"_s, u"1 March 2024"_s, u"5 March 2024"_s);
    const struct {
        const char* name;
        std::int32_t booking;
        std::int32_t branch;
        int branchIndex;
        QString hireNum;
        DateTime start;
    } cases[] = {
        {"a booking of the second branch", 42, 22, 1, u"42"_s, DateTime::fromDate(QDate(2024, 3, 1))},
        {"an unknown branch", 42, 99, -1, u"42"_s, DateTime::fromDate(QDate(2024, 3, 1))},
        {"no branch", 42, 0, -1, u"42"_s, DateTime::fromDate(QDate(2024, 3, 1))},
        // A new booking's own period then.
        {"a missing booking gives one empty line", 77, 11, 0, QString(), clsReservation().ArrivalDate()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsGroupReservation g;
        g.setNumber(0);
        // The customer code is passed through as given. C9 has no customer row here, which is why
        // the description falls back to a fixed text.
        const OpenedFromBooking opened = OpenFromBooking(g, c.booking, c.branch, u"C9"_s);
        EXPECT_EQ(g.Reservations().Count(), 1);
        EXPECT_EQ(opened.Cells.value(0), c.hireNum);
        EXPECT_EQ(opened.BranchListIndex, c.branchIndex);
        EXPECT_EQ(opened.CustomerCode, u"C9"_s);
        EXPECT_EQ(opened.CustomerDescription, u"Details not found"_s);
        EXPECT_EQ(opened.StartDate.date(), c.start.date());
    }
}

} // namespace
} // namespace qb
