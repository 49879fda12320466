/*
 * Checks the window that moves additional charges between a group and its bookings. The fixture
 * saves group 50 with two bookings, one charge line and one remark line. The tests then set the
 * group number, load the window and call its click handlers, reading the result from the lists,
 * labels and buttons.
 */
#include "contracts/windows/frmGroupRateAlloc.h"

#include "bookings/BookingFixture.h"
#include "controls/ListView.h"
#include "contracts/clsGroupReservation.h"
#include "support/WindowChecks.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class GroupRateAllocTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES "
                          u"('FUEL', 'Fuel', True, 1, 115)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, Status, ClientCode, Description, BranchID) VALUES "
                          u"(50, 'D', 'C1', 'Site', 1)"_s);
        // Both bookings belong to group 50, which is why the window shows two child labels,
        // numbered from 0.
        insertBooking(100, u"ZGR1"_s, u"D"_s, u"1 April 2024"_s, u"5 April 2024"_s, 50);
        insertBooking(101, u"SER01"_s, u"D"_s, u"1 April 2024"_s, u"5 April 2024"_s, 50);
        clsGroupReservation g;
        g.setNumber(50);
        // Two units of the 115 rate make the 230 that the group total shows. The second line has a
        // remark but no rate code or amount, so its row has an empty first column.
        g.AddCosts().AddAddCost(0, u"FUEL"_s, Currency::fromInt(2), Currency::fromInt(230), QString());
        g.AddCosts().AddAddCost(1, QString(), Currency(), Currency(), u"A remark"_s);
        g.Save();
    }
};

TEST_F(GroupRateAllocTest, ShowsBothListsAndMovesTheSelectedLineWithEnter)
{
    frmGroupRateAlloc w;
    w.GroupNum = 50;
    w.Form_Load();
    EXPECT_EQ(w.lblGroup->text(), u"    50 C1 - Site"_s);
    ASSERT_EQ(w.lblChild.size(), 2u);
    ASSERT_EQ(w.lvGroupRates->ListItemCount(), 2);
    EXPECT_EQ(w.lvGroupRates->ListItems(1)->Text(), u"FUEL"_s);
    EXPECT_EQ(w.lvGroupRates->ListItems(1)->SubItems(4), u"230.00"_s);
    EXPECT_EQ(w.lvGroupRates->ListItems(2)->Text(), QString());
    EXPECT_EQ(w.lvGroupRates->ListItems(2)->SubItems(1), u"A remark"_s);
    EXPECT_EQ(w.lblGroupAddCostsTotal->text(), u"230.00"_s);
    // A child must be chosen before the move, as it is the target. Once the charge has gone, the
    // remaining remark adds nothing and the group total falls to 0.00.
    w.lblChild_Click(1);
    w.lvGroupRates->ListItems(1)->setSelected(true);
    w.btnToChild_Click();
    EXPECT_EQ(w.lvGroupRates->ListItemCount(), 1);
    EXPECT_EQ(w.lvChildRates->ListItemCount(), 1);
    EXPECT_EQ(w.lblGroupAddCostsTotal->text(), u"0.00"_s);
}

TEST_F(GroupRateAllocTest, AnInvoicedContractShowsItsLockAndDisablesTheMoves)
{
    // The invoice number has to be stored before the load, which shows the lock. The statement has
    // no WHERE clause and so marks all groups in the database.
    ExecuteCompanySql(u"UPDATE Groups SET InvoiceNum = 'INV1'"_s);
    frmGroupRateAlloc w;
    w.GroupNum = 50;
    w.Form_Load();
    EXPECT_FALSE(w.ImageGroupLock->isHidden());
    // Choosing a child must not switch the move buttons back on, so the check is repeated for both
    // children.
    for (int i : {0, 1}) {
        w.lblChild_Click(i);
        EXPECT_FALSE(w.btnToChild->isEnabled());
        EXPECT_FALSE(w.btnToGroup->isEnabled());
    }
}

TEST_F(GroupRateAllocTest, FirstSizeFitsTheScreen)
{
    frmGroupRateAlloc w;
    w.GroupNum = 50;
    w.Form_Load();
    test::checkFirstSize(w, u"frmGroupRateAlloc"_s);
}

} // namespace
} // namespace qb
