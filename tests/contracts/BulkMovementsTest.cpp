/*
 * Checks how bulk movements are written and charged, and how an issue line gets its price. A
 * movement starts from a stored bulk row and an entry, finds the contract line by booking number,
 * and is charged for the days since the latest issue at the price of that line. The settlement
 * test covers the days and Sundays of a period, and the last test follows the price from a link
 * item to its master and on to a tariff. Expected amounts are small products that can be worked
 * out by hand.
 */
#include "contracts/BulkMovements.h"
#include "contracts/BulkIssueLine.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsLCHV.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }
DateTime march(int day) { return DateTime::fromDate(QDate(2024, 3, day)); }

// Joins one booking, number 55, to a contract and a bulk row. The line in memory carries nothing
// but its number, so the price of 2.50 that the tests expect has to come from the Bookings table.
// Weekends and holidays are charged, which keeps the day counts equal to plain date differences.
class BulkMovementsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        Parameters() = std::make_shared<clsParameters>();
        Parameters()->setIncrementSunday(true); // every day charged
        Parameters()->setIncrementSaturday(true);
        Parameters()->setIncrementHoliday(true);
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, "
                          u"ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, "
                          u"CreationTimestamp, Invoiced, DurationCharged, WebCreationTimeStamp, GroupNumber, "
                          u"PricePerItem, QtyMain) VALUES (55, 'AB000001', 0, 'C', 'C1', 'Customer', #1 March 2024#, "
                          u"#08:00:00#, #31 March 2024#, #08:00:00#, #1 March 2024#, False, 0, #1 March 2024#, 1, "
                          u"2.5, 10)"_s);
        auto line = std::make_shared<clsReservation>();
        line->setBookingNumber(55);
        contract.Reservations().Add(line);
        row.setMainID(4);
        row.setContractID(8);
        row.setBookingNum(55);
        row.setItemCode(u"AB"_s);
        row.Save();
    }
    static std::int32_t movements() { return fields::firstNumber(u"SELECT COUNT(*) FROM LCHVTransactions"_s); }
    clsGroupReservation contract;
    clsLCHV row;
};

TEST_F(BulkMovementsTest, AReturnIsChargedFromTheLatestIssue)
{
    // With no issue recorded yet, the date passed in comes back.
    EXPECT_EQ(GetLastIssueDate(row, march(9)), march(9));
    // The quantities are the returned and then the issued one. An issue is stored with a positive
    // quantity and a return with a negative one, as the -4 below shows.
    BulkMovementEntry issue{march(1), march(1), cur(0), cur(10)};
    const clsLCHVTransactions out = WriteLCHVTransaction(row, contract, issue);
    EXPECT_EQ(out.TransQty(), cur(10));
    EXPECT_TRUE(out.Processed());
    EXPECT_EQ(GetLastIssueDate(row, march(9)), march(1));

    BulkMovementEntry back{march(8), march(8), cur(4), cur(10), cur(6)};
    back.returnEntered = true;
    WriteLCHVTransaction(row, contract, back);
    clsLCHVTransactions stored;
    // The highest Id belongs to the movement written last, so the return is checked as stored and
    // not as it was left in memory.
    stored.LoadFromId(fields::firstNumber(u"SELECT MAX(Id) FROM LCHVTransactions"_s));
    EXPECT_EQ(stored.TransQty(), cur(-4));
    EXPECT_EQ(stored.HireDays(), cur(7));
    EXPECT_EQ(stored.ItemPrice(), cur(2.50));
    // From 1 to 8 March is 7 days, and 7 days x 4 pieces x 2.50 is 70. The amount is positive
    // although the quantity is stored as -4.
    EXPECT_EQ(stored.TotalAmount(), cur(70));
    EXPECT_EQ(stored.MainID(), 4);
    EXPECT_EQ(stored.BookingNum(), 55);
    // The return of 8 March must not count as an issue, or the pieces still out would lose their
    // first week at the next return.
    EXPECT_EQ(GetLastIssueDate(row, march(9)), march(1));
}

TEST_F(BulkMovementsTest, AMovementWithoutItsContractLineIsAnErrorAndWritesNothing)
{
    // No line of the contract has number 56. The error has to come before the insert, since a
    // movement without its line could not be priced.
    row.setBookingNum(56);
    EXPECT_THROW(WriteLCHVTransaction(row, contract, {march(8), march(8), cur(4)}), Error);
    EXPECT_EQ(movements(), 0);
}

TEST_F(BulkMovementsTest, TheSettlementCountsWeekendsOverTheHireWhileSomeAreStillOut)
{
    Parameters()->setIncrementSunday(false); // Sundays of March 2024: 3, 10, 17, 24 and 31
    clsReservation line;
    line.setBookingNumber(55);
    line.setArrivalDate(march(1));
    line.setDepartureDate(march(31));
    // The two counts cover different spans here: the days run from the latest issue on the 10th to
    // the departure on the 31st, the Sundays over the whole hire from the 1st. The 20th plays no
    // part in either.
    const BulkPeriodDays out = BulkSettlementPeriod(line, contract, march(10), march(20), false);
    EXPECT_EQ(out.daysBetween, 21); // the latest issue to the departure
    EXPECT_EQ(out.sunday, 5);       // the whole hire
    const BulkPeriodDays back = BulkSettlementPeriod(line, contract, march(10), march(20), true);
    // When everything is back, both counts end at the 20th and start from the issue on the 10th,
    // itself a Sunday.
    EXPECT_EQ(back.daysBetween, 10);
    EXPECT_EQ(back.sunday, 1); // the 17th: the start day is not counted
}

TEST_F(BulkMovementsTest, TheIssueLineIsPricedFromTheMasterBehindItsLinkItem)
{
    POSParameter() = std::make_unique<clsPOSParameter>();
    ExecuteCompanySql(u"INSERT INTO Item (Code, Type, Price1, Price2, Price3, PricePerService) "
                      u"VALUES ('MAST', 'Non-Serial', 10, 20, 310, 1.5)"_s);
    // The link item has no prices of its own, so every figure below must come from MAST.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Type, LinkCode, IsLinkCode) VALUES ('LNK', 'Non-Serial', 'MAST', True)"_s);
    clsReservation line;
    line.setItemCode(u"LNK"_s);
    line.setQtyMain(cur(2));
    line.setDurationCharged(cur(22));
    contract.setdateStart(march(10));
    contract.setMonthlyBilled(true);
    // 2 pieces x 22 days x 10 gives 440. The monthly amount of 310 is put on the line beside it
    // but does not enter this total.
    EXPECT_EQ(ItemLinePrice(line, contract), cur(440));
    EXPECT_EQ(line.PricePerItem(), cur(10));
    EXPECT_EQ(line.MonthlyFixedAmount(), cur(310));
    EXPECT_EQ(line.PricePerService(), cur(1.5));

    contract.setMonthlyBilled(false);
    contract.setFixedTerm(true);
    contract.setFixedTermUnit(1);
    // A fixed term charges the rate once per piece, 2 x 20, and leaves the 22 days out.
    EXPECT_EQ(ItemLinePrice(line, contract), cur(40));
    EXPECT_EQ(line.FixedTermRate(), cur(20));

    ExecuteCompanySql(u"UPDATE Item SET LinkCode = 'MAST_' WHERE Code = 'LNK'"_s); // no LIKE wildcards
    // Uses a new line because the other one still holds the prices of the earlier calls. Without a
    // master the result is zero, not an error.
    clsReservation orphan;
    orphan.setItemCode(u"LNK"_s);
    orphan.setQtyMain(cur(2));
    EXPECT_EQ(ItemLinePrice(orphan, contract), Currency());
    EXPECT_EQ(orphan.PricePerItem(), Currency());

    ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, BuyingPrice1, HygieneFee) VALUES ('Summer', 4.5, 2)"_s);
    line.setCategory(u"Summer"_s);
    // 4.5 x 22 days x 2 pieces is 198. The tariff's hygiene fee of 2 also replaces the service
    // price of 1.5 taken from the master.
    EXPECT_EQ(BulkTariffLinePrice(line), cur(4.5 * 22 * 2));
    EXPECT_EQ(line.PricePerService(), cur(2));
    // As a pattern this would find Summer. The name is compared literally, so no tariff is found
    // and the price is zero.
    line.setCategory(u"Summ%"_s);
    EXPECT_EQ(BulkTariffLinePrice(line), Currency());
}

} // namespace
} // namespace qb
