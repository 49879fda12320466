/*
 * Settles a bulk hire line after a return or an issue, against a fresh company database holding
 * one booking. The tests of UpdateLineAfterMovement adjust a prepared input, make the call and
 * read the outcome from the line, from the contract's additional costs and, for losses, from
 * ItemHistory. ApplyReturnChoices and UpdateBulkStock are called on their own and checked through
 * the line, AuditLog and Item rows. Repeated calls inside one test work on the same line, contract
 * and rows, so later expectations build on what earlier calls left.
 */
#include "contracts/BulkSettlement.h"

#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/CompanyConnection.h"
#include "core/RecordFields.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }
DateTime march(int day) { return DateTime::fromDate(QDate(2024, 3, day)); }

// Tax code 0 ties these rates to the tax type that SetUp puts at zero percent, so expected amounts
// need no tax part.
std::shared_ptr<clsRate> rate(const QString& code)
{
    auto r = std::make_shared<clsRate>();
    r->setCode(code);
    r->setTaxCode(0);
    return r;
}

class BulkSettlementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        TaxTypes()[0].TaxPercentage = u"0"_s;
        Parameters() = std::make_shared<clsParameters>();
        // The line object is given only its number, so the price of 2.5 per item and the departure
        // on the 20th that the tests expect can come only from this row.
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, "
                          u"ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, "
                          u"CreationTimestamp, Invoiced, DurationCharged, WebCreationTimeStamp, GroupNumber, "
                          u"PricePerItem, QtyMain) VALUES (55, 'AB000001', 0, 'C', 'C1', 'Customer', #1 March 2024#, "
                          u"#08:00:00#, #20 March 2024#, #08:00:00#, #1 March 2024#, False, 0, #1 March 2024#, 1, "
                          u"2.5, 6)"_s);
        line.setBookingNumber(55);
        // The quantities agree with each other: 10 issued less 4 returned leaves 6 out.
        in.returnQty = cur(4);
        in.balanceText = u"6"_s;
        in.issuedText = u"10"_s;
        in.movementTotal = cur(70);
        in.start = march(1);
        // Deliberately earlier than the stored departure on the 20th, so a result shows which of
        // the two dates it was taken from.
        in.end = march(8);
        in.masterCode = u"AB"_s;
        in.linkCode = u"AB000001"_s;
        in.replacementRate = rate(u"REPL"_s);
        in.repairRate = rate(u"REP"_s);
        in.userId = 3;
    }
    clsReservation line;
    clsGroupReservation contract;
    BulkSettlementInput in;
};

// The price is the movements' total plus what is still out for the charged days: 19 days less 2
// Sundays is 17, and 70 + 17 * 6 * 2.50 = 325.
TEST_F(BulkSettlementTest, APartialDailyReturnPricesTheMovementsAndWhatIsStillOut)
{
    in.period.daysBetween = 19; // the 1st to the departure on the 20th
    in.period.sunday = 2;
    UpdateLineAfterMovement(line, contract, in);
    EXPECT_EQ(line.DurationCharged(), cur(17));
    EXPECT_EQ(line.ItemPrice(), cur(70 + 17 * 6 * 2.50));
    EXPECT_EQ(line.QtyMain(), cur(6));
    EXPECT_EQ(contract.AddCosts().Count(), 0);

    // Neither the days nor the movement total counts now: 6 * 2.50 = 15. The second call also
    // replaces the earlier 325 instead of adding to it.
    in.gasCylinders = true; // charged by quantity only
    UpdateLineAfterMovement(line, contract, in);
    EXPECT_EQ(line.ItemPrice(), cur(15));
}

TEST_F(BulkSettlementTest, SupplierPricingChargesTheSubCategorysInsuranceByTheChargedDays)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode) VALUES ('INS', 'Insurance', 1.5, 0)"_s);
    in.period.daysBetween = 19;
    in.insuranceRateCode = u"INS"_s;
    UpdateLineAfterMovement(line, contract, in);
    EXPECT_EQ(line.Insurance(), Currency()); // only under supplier pricing
    EXPECT_EQ(contract.AddCosts().Count(), 0);

    in.useSupplierPricing = true;
    UpdateLineAfterMovement(line, contract, in);
    ASSERT_EQ(contract.AddCosts().Count(), 1);
    // Held by reference, so the later checks see the same cost entry change in place as further
    // settlements run.
    const clsAddCost& insurance = contract.AddCosts().Item(0);
    const Currency partial = line.DurationCharged();
    EXPECT_EQ(insurance.Qty(), partial);
    // Insurance tops up to the charged days, so repeating a settlement must not bill the same days
    // twice.
    UpdateLineAfterMovement(line, contract, in); // the same days again insure nothing more
    EXPECT_EQ(insurance.Qty(), partial);

    // The quantity follows the line down as well as up: the one entry ends at the closing return's
    // days, not at the partial return's days plus these.
    in.balanceText = u"0"_s; // the closing return leaves its own charged days on the line
    in.period.daysBetween = 7;
    UpdateLineAfterMovement(line, contract, in);
    EXPECT_EQ(line.Insurance(), cur(1.5));
    ASSERT_EQ(contract.AddCosts().Count(), 1);
    EXPECT_EQ(insurance.AddCostType(), 0);
    EXPECT_NE(line.DurationCharged(), partial);
    EXPECT_EQ(insurance.Qty(), line.DurationCharged());
    EXPECT_EQ(insurance.Amount(), line.DurationCharged() * cur(1.5));

    // The line's insurance rate goes back to zero, while the entry charged earlier stays on the
    // contract.
    in.insuranceRateCode = u"NONE"_s; // a charge not on file adds nothing
    UpdateLineAfterMovement(line, contract, in);
    EXPECT_EQ(line.Insurance(), Currency());
    EXPECT_EQ(contract.AddCosts().Count(), 1);
}

// With nothing returned and the balance equal to the issued quantity, the line is left unpriced.
// The comparison is of text and not of numbers: "5.0" against "5" counts as different, so the
// second call prices the line. No days are set, which leaves just the movement total of 70.
TEST_F(BulkSettlementTest, AnIssueShowingItsOwnBalanceLeavesTheLine)
{
    in.returnQty = Currency();
    in.balanceText = u"5"_s;
    in.issuedText = u"5"_s;
    UpdateLineAfterMovement(line, contract, in);
    EXPECT_EQ(line.ItemPrice(), Currency());
    in.balanceText = u"5.0"_s;
    UpdateLineAfterMovement(line, contract, in);
    EXPECT_EQ(line.ItemPrice(), cur(70 + 0 * 6 * 2.50));
}

// A zero balance closes the line. The two items not returned are recorded under the master code
// and charged, and the late return adds its own cost, so one settlement writes to the history, the
// contract and the line.
TEST_F(BulkSettlementTest, AFullReturnWithLossesWritesHistoryFeeAndRemark)
{
    line.setReplaceQTY(2);
    line.setReplaceFee(cur(150));
    line.setLateReturnAction(u"EF"_s);
    in.lateReturnRate = rate(u"LATE"_s);
    in.lateReturnRate->setRateIncl(cur(25));
    in.balanceText = u"0"_s;
    in.period.daysBetween = 7;
    UpdateLineAfterMovement(line, contract, in);

    const auto rs = OpenCompanyRecordset(u"SELECT * FROM ItemHistory"_s, db::CursorType::Static,
                                         db::LockType::ReadOnly);
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->value(u"ItemCode"_s).toString(), u"AB"_s);
    EXPECT_EQ(rs->value(u"TransType"_s).toString(), u"Non-Return"_s);
    EXPECT_EQ(rs->value(u"QTY"_s).toInt32(), 2);
    EXPECT_EQ(rs->value(u"Origin"_s).toInt32(), 55);
    EXPECT_EQ(rs->value(u"Amount"_s).toCurrency(), cur(150));
    EXPECT_EQ(rs->value(u"UserID"_s).toInt32(), 3);
    // The history carries the stored departure, although the same call moves the line's own
    // departure to the 8th.
    EXPECT_EQ(rs->value(u"TransDate"_s).toDate().date(), QDate(2024, 3, 20));

    // Order matters here, as entries are read by position: the late fee and its remark come first,
    // then the replacement fee and its remark.
    ASSERT_EQ(contract.AddCosts().Count(), 4);
    EXPECT_EQ(contract.AddCosts().Item(0).Amount(), cur(25));
    EXPECT_EQ(contract.AddCosts().Item(1).Remarks(), u"Late Return AB000001 @ 25.00"_s);
    const clsAddCost& fee = contract.AddCosts().Item(2);
    EXPECT_EQ(fee.AddCostType(), 3);
    EXPECT_EQ(fee.Qty(), cur(2));
    EXPECT_EQ(fee.Amount(), cur(150));
    const clsAddCost& remark = contract.AddCosts().Item(3);
    EXPECT_EQ(remark.AddCostType(), 1);
    EXPECT_EQ(remark.Remarks(), u"Replace AB X2 @ 150.00"_s);

    EXPECT_EQ(line.Status(), u"A"_s);
    EXPECT_EQ(line.DurationCharged(), cur(7));
    EXPECT_EQ(line.ArrivalDate(), march(1));
    EXPECT_EQ(line.DepartureDate(), march(8));
    EXPECT_EQ(line.QtyMain(), Currency());
}

// A monthly contract counts both end days, so 19 days between become 20 charged, where the daily
// full return above charges its 7 as they are. The daily price is the fixed amount spread over the
// arrival month: 300 / 30 = 10.
TEST_F(BulkSettlementTest, AFullMonthlyReturnChargesCalendarDaysAtTheMonthlyRate)
{
    contract.setMonthlyBilled(true);
    line.setMonthlyFixedAmount(cur(300));
    in.balanceText = u"0"_s;
    in.period.daysBetween = 19; // the 1st to the 20th
    in.period.sunday = 2;       // not left out on a monthly contract
    in.daysInArrivalMonth = 30;
    UpdateLineAfterMovement(line, contract, in);
    EXPECT_EQ(line.DurationCharged(), cur(20));
    EXPECT_EQ(line.PricePerItem(), cur(10));
    EXPECT_EQ(line.Sunday(), 0);
}

// The booking's item needs a cost price on file, because the replacement fee is compared with it
// to decide whether an adjustment is logged.
TEST_F(BulkSettlementTest, ReturnChoicesGoOnTheLineAndIntoTheAuditLog)
{
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
    ExecuteCompanySql(u"INSERT INTO Item (Code, CostPrice) VALUES ('AB000001', 150)"_s);
    BulkReturnChoices c;
    c.lateReturn = true;
    c.lateReturnAction = u"EF"_s;
    c.hireDayAdjustment = cur(1);
    c.replaceQty = 2;
    c.replaceFee = cur(150); // the item's cost price: no adjustment to log
    ApplyReturnChoices(line, c, cur(4));
    EXPECT_EQ(line.QtyMain(), cur(2));
    EXPECT_EQ(line.AdjustQTY(), cur(1));
    EXPECT_EQ(line.ReplaceQTY(), 2);
    const auto rs = OpenCompanyRecordset(u"SELECT ActionPerformed, UserId FROM AuditLog WHERE BookingNumber = 55 "
                                         u"ORDER BY ActionPerformed"_s,
                                         db::CursorType::Static, db::LockType::ReadOnly);
    QList<int> actions;
    for (; !rs->eof(); rs->moveNext())
        actions << rs->value(u"ActionPerformed"_s).toInt32();
    // Sorted by the query, so the check does not depend on the order in which the entries were
    // written. Action 18 is absent because the fee equals the cost price.
    EXPECT_EQ(actions, (QList<int>{15, 20}));
    // Now 10 below the cost price, which logs action 18. The count of one covers both calls, so
    // the first one added none.
    c.replaceFee = cur(140);
    ApplyReturnChoices(line, c, cur(0));
    EXPECT_EQ(fields::firstNumber(u"SELECT COUNT(*) FROM AuditLog WHERE ActionPerformed = 18"_s), 1);
}

// The second call starts from what the first one stored, so the final figures hold only if each
// call applies differences to the rows.
TEST_F(BulkSettlementTest, StockMovesRelativelyOnMasterAndLinkItem)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, OnRent, Available, InStock) VALUES ('AB', 10, 5, 15)"_s);
    ExecuteCompanySql(u"INSERT INTO Item (Code, OnRent, Available, InStock) VALUES ('AB000001', 0, 10, 10)"_s);
    UpdateBulkStock(u"AB"_s, u"AB000001"_s, cur(4), 2, false);
    UpdateBulkStock(u"AB"_s, u"AB000001"_s, cur(1), 0, true);
    const auto item = [](const char* code) {
        const auto rs = OpenCompanyRecordset(u"SELECT OnRent, Available, InStock, ToSyncMaster FROM Item WHERE "
                                             u"Code = '"_s + QString::fromLatin1(code) + u"'"_s,
                                             db::CursorType::Static, db::LockType::ReadOnly);
        return std::tuple{rs->value(u"OnRent"_s).toCurrency(), rs->value(u"Available"_s).toCurrency(),
                          rs->value(u"InStock"_s).toCurrency(), fields::readBool(rs->value(u"ToSyncMaster"_s))};
    };
    // OnRent plus Available equals InStock before and after on both rows: 5 + 8 = 13 and 5 + 3 =
    // 8. InStock falls by the 2 lost items on each, while OnRent moves 5 down on the master and 5
    // up on the link item.
    EXPECT_EQ(item("AB"), std::tuple(cur(5), cur(8), cur(13), true));
    EXPECT_EQ(item("AB000001"), std::tuple(cur(5), cur(3), cur(8), true));
    // An item code containing an apostrophe is refused with an Error.
    EXPECT_THROW(UpdateBulkStock(u"AB'X"_s, u"AB000001"_s, cur(1), 0, false), Error);
}

} // namespace
} // namespace qb
