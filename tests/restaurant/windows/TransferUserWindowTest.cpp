// The window that picks the colleague who takes a table over.

#include "../TableSittingsFixture.h"

#include "restaurant/windows/frmRestSelectTransferToUser.h"

#include "controls/ctlTSButtonGrid.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Checks that a touch on a button leads to the right colleague, also beyond the first page, and
// that closing the window leaves no choice.
class TransferUserWindowTest : public test::TableSittingsTest {
protected:
    // Waiters w11 onwards on open shifts under the signed-in user's supervisor shift; the second
    // has no first name.
    static std::shared_ptr<collActiveUsers> waiters(int n)
    {
        // Numbers start at 11: i = 2 gives user 12 with name w12, last name Last12, shift S12 and
        // a Null first name.
        for (int i = 1; i <= n; ++i) {
            ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, Profile, FirstName, LastName) VALUES (%1, 'w%1', 1, %2, 'Last%1')"_s
                                  .arg(i + 10)
                                  .arg(i == 2 ? u"Null"_s : u"'First%1'"_s.arg(i)));
            ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, SupervisorShiftNumber, Status) "_s
                              u"VALUES ('S%1', %1, 'SUP00001', True)"_s.arg(i + 10));
        }
        auto users = std::make_shared<collActiveUsers>();
        users->GetRestaurantActiveUsers(u"SUP00001"_s, false);
        return users;
    }
};

TEST_F(TransferUserWindowTest, ATouchOnPageTwoPicksTheRightUser)
{
    frmRestSelectTransferToUser window;
    window.RestaurantActiveUsers = waiters(30);
    window.Form_Load();
    window.show();
    // With a single page the check below could not tell a slot number from an item number.
    ASSERT_GT(window.bgUsers->PageCount(), 1);
    // Items count from 0, so item 1 is w12. The missing first name leaves its comma in the
    // caption.
    EXPECT_EQ(window.bgUsers->Item(1)->Caption(), u"w12\r\n\r\n, Last12"_s);

    window.bgUsers->setPage(2);
    window.bgUsers->btnTSButton_Click(0);
    // Pages count from 0 here but from 1 in setPage, so both lines mean the second page. Item 0 is
    // w11, hence the 11 added below.
    const int first = window.bgUsers->Layout().itemOfSlot(1, 0);
    ASSERT_TRUE(window.SelectedUser);
    EXPECT_EQ(window.SelectedUser->UserName, u"w"_s + QString::number(first + 11));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(TransferUserWindowTest, CloseGivesNone)
{
    frmRestSelectTransferToUser window;
    window.RestaurantActiveUsers = waiters(2);
    window.Form_Load();
    window.btnClose_Click();
    EXPECT_FALSE(window.SelectedUser);
}

} // namespace
} // namespace qb
