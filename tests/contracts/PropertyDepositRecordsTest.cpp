// What the property window reads of a deposit's money documents and of the contract's deposit.

#include "contracts/PropertyDepositPanel.h"
#include "contracts/PropertySummary.h"

#include "bookings/BookingFixture.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class PropertyDepositRecordsTest : public test::BookingFixture {};

TEST_F(PropertyDepositRecordsTest, TransactionNumberIsTheLowestIdOfItsType)
{
    // Id 41 goes in before 17, so the expected 17 rests on the id itself and not on insertion
    // order. Id 3 is lower still but belongs to booking 901, so the minimum is taken within one
    // booking and one type. Booking 902 has no rows and yields 0.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, BookingNum, TransactionType) VALUES (41, 900, 5)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, BookingNum, TransactionType) VALUES (17, 900, 5)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, BookingNum, TransactionType) VALUES (12, 900, 6)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, BookingNum, TransactionType) VALUES (3, 901, 5)"_s);
    EXPECT_EQ(DepositTransactionId(900, 5), 17);
    EXPECT_EQ(DepositTransactionId(900, 6), 12);
    EXPECT_EQ(DepositTransactionId(902, 5), 0);
}

TEST_F(PropertyDepositRecordsTest, ContractDepositIsTheContractsRowOrNone)
{
    ExecuteCompanySql(u"INSERT INTO ContractDeposits (Id, ContractId, Amount, AmountPaid, ForfeitAmount, Raised, "
                      u"Applied, Refunded) VALUES (7, 30, 1000, 800, 150, False, False, True)"_s);
    // The lookup goes by ContractId 30, not by the row's own Id 7. The optional separates a
    // contract without a deposit, like 31, from a deposit whose amounts are zero.
    const std::optional<PropertyContractDeposit> d = ContractDepositOfBooking(30);
    ASSERT_TRUE(d.has_value());
    EXPECT_TRUE(d->refunded);
    EXPECT_FALSE(d->raised);
    EXPECT_EQ(d->paid, Currency::fromInt(800));
    EXPECT_EQ(d->forfeit, Currency::fromInt(150));
    EXPECT_FALSE(ContractDepositOfBooking(31).has_value());
}

} // namespace
} // namespace qb
