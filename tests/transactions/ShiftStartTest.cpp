#include "transactions/clsTransactionShift.h"
#include "transactions/modPOS.h"

#include "TransactionsFixture.h"

#include "core/clsUser.h"
#include "core/modDataAccess.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::TransactionsTest;

TEST_F(TransactionsTest, TheCashiersShiftIsTakenUpOrStartedUnderTheSupervisorShift)
{
    // User 0 is the signed-in user of the fixture.
    EXPECT_EQ(GetUserSupervisorId(0), 0);
    ExecuteCompanySql(u"INSERT INTO TransactionSupervisorShift ([Number], UserID, Status) VALUES ('SUP00003', 9, False)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionSupervisorChild (SupervisorId, UserId) VALUES (9, 0)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT00041', 5, False)"_s);
    EXPECT_EQ(GetUserSupervisorId(0), 9);
    EXPECT_FALSE(HasClosedShiftUnderOpenSupervisorShift(0));

    OpenUserShift();
    ASSERT_NE(CurrentUser()->ActiveShift(), nullptr);
    EXPECT_EQ(CurrentUser()->ActiveShift()->ShiftNumber(), u"SFT00042"_s);
    EXPECT_EQ(CurrentUser()->ActiveShift()->SuperVisorShiftNumber(), u"SUP00003"_s);
    EXPECT_EQ(count(u"SELECT * FROM TransactionShift WHERE UserId = 0 AND Status = True AND "_s
                    u"SuperVisorShiftNumber = 'SUP00003' AND PastelBeforeUpdate = True"_s),
              1);

    // The open shift is taken up again, not started twice.
    clsTransactionShift again;
    again.OpenShift();
    EXPECT_EQ(again.ShiftNumber(), u"SFT00042"_s);
    EXPECT_EQ(count(u"SELECT * FROM TransactionShift"_s), 2);

    // Closed and not cashed up, under the open supervisor shift: a second shift is refused.
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False, CashUpStatus = False WHERE UserId = 0"_s);
    EXPECT_TRUE(HasClosedShiftUnderOpenSupervisorShift(0));
    // A supervisor shift number holding a wildcard matches only itself.
    ExecuteCompanySql(u"UPDATE TransactionShift SET SuperVisorShiftNumber = 'SUP0000_' WHERE UserId = 0"_s);
    EXPECT_FALSE(HasClosedShiftUnderOpenSupervisorShift(0));
}

} // namespace
} // namespace qb
