/*
 * Checks that saving a contract is all or nothing when the callback passed to Save throws after
 * the contract's own rows were written. The same contract object is then saved again, which works
 * only if the failed attempt left neither rows in the database nor numbers in memory.
 */
#include "contracts/clsContract.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsContractItem.h"
#include "contracts/clsPeriod.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ContractSaveGuardTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The pinned clock outlives the test object, so TearDown has to release it.
        clock::pin(DateTime::fromDate(QDate(2026, 3, 10), QTime(9, 0)));
        ExecuteCompanySql(u"INSERT INTO Item (Code, Type) VALUES ('CAB1', 'H')"_s);
    }
    void TearDown() override { clock::unpin(); }
};

// What the window writes with the contract fails: nothing of the contract stays, and the retry
// writes each booking once.
TEST_F(ContractSaveGuardTest, AFailureAfterTheContractsRowsUndoesThemAll)
{
    clsContract contract;
    contract.setCustomerCode(u"C1"_s);
    contract.setdateStart(DateTime::fromDate(QDate(2026, 3, 1)));
    contract.setdateEnd(DateTime::fromDate(QDate(2026, 5, 31)));
    contract.AddContractItem(u"CAB1"_s, 0, Currency::fromInt(100));
    contract.MakeReservations();
    EXPECT_THROW(contract.Save([] { throw Error(5, u"escalations refused"_s, u"test"_s); }), Error);
    EXPECT_EQ(contract.Id(), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Contracts"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), 0);
    // A booking that kept its number would be taken for a stored one on the retry, although its
    // row is gone.
    for (const PeriodPtr& p : *contract.ContractItems().Item(1)->Periods())
        EXPECT_EQ(p->Reservation()->BookingNumber(), 0);

    bool wrote = false;
    contract.Save([&] { wrote = true; });
    EXPECT_TRUE(wrote);
    // The failed attempt used up no contract number, and March to May gives three bookings, not
    // six.
    EXPECT_EQ(contract.Id(), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Contracts"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE ContractID = 1"_s), 3);
}

} // namespace
} // namespace qb
