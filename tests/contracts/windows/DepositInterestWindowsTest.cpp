/*
 * Tests the window that edits deposit interest rate periods and the one that rolls interest for a
 * month. The tests create the windows directly and call their click handlers, without a modal
 * loop, then compare labels, grid cells and stored rows. Rows are inserted before a window is
 * built, except where a test wants the data to change behind an open window. Expected message
 * boxes are queued before the click that raises them.
 */
#include "contracts/windows/frmDepositInterestManager.h"
#include "contracts/windows/frmSetupDepInterestRates.h"

#include "controls/ctlFlexGrid.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Gives each test a fresh company database and a clock fixed at 10 March 2024, 9:00, on which the
// dates expected from new rate rows depend.
class DepositInterestWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        clock::pin(DateTime::fromDate(QDate(2024, 3, 10), QTime(9, 0)));
    }
    // Counts the stored periods, not the grid rows. COUNT(*) yields one row even for an empty
    // table, so the first field can be read without an end-of-data check.
    static int rateRows()
    {
        db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) FROM DepositInterestRates"_s,
                                                   db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->field(0).value().toInt32();
    }
};

// Checks that added periods join up without a gap. After two additions the first row ends on 11
// March, the day after the pinned date, and the second starts on 12 March with no end.
TEST_F(DepositInterestWindowsTest, RatesWindowAddsAndAccepts)
{
    frmSetupDepInterestRates w;
    EXPECT_FALSE(w.btnAdd->isEnabled());
    w.chkUseDepInterestRates->setChecked(true);
    // In Qt, setChecked does not emit clicked, so the handler is called by hand to apply the new
    // state.
    w.chkUseDepInterestRates_Click();
    ASSERT_TRUE(w.btnAdd->isEnabled());
    w.btnAdd_Click();
    w.btnAdd_Click();
    EXPECT_EQ(w.flexInterestRates->TextMatrix(1, 3), u"11/03/2024"_s);
    EXPECT_EQ(w.flexInterestRates->TextMatrix(2, 2), u"12/03/2024"_s);
    EXPECT_EQ(w.flexInterestRates->TextMatrix(2, 3), u"Indefinite"_s);
    EXPECT_EQ(w.EditRow(), 2);
    // The row being edited is the open-ended one, so there is no end date to pick.
    EXPECT_TRUE(w.dpEndDate->isHidden());
    w.btnAccept_Click();
    EXPECT_EQ(rateRows(), 2);
}

// Checks that Accept looks at the database again and does not rely on what held when the window
// opened. The refused change, moving the first period's end from 31 to 20 January, must leave both
// stored periods as they were.
TEST_F(DepositInterestWindowsTest, FailedAcceptKeepsTheRates)
{
    ExecuteCompanySql(u"INSERT INTO DepositInterestRates (Id, Percentage, StartDate, EndDate) VALUES "
                      u"(1, 5, #1 January 2024#, #31 January 2024#)"_s);
    ExecuteCompanySql(u"INSERT INTO DepositInterestRates (Id, Percentage, StartDate) VALUES (2, 6, #1 February 2024#)"_s);
    // The window is built before the transaction is inserted; in the reverse order the test would
    // no longer cover a change made while it is open.
    frmSetupDepInterestRates w;
    w.SelectRow(1);
    // Another workstation settles a contract deposit on 5 February meanwhile.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (ContractNum, TransactionType, CreationTimeStamp) VALUES "
                      u"(4, 6, #5 February 2024 10:00:00#)"_s);
    w.dpEndDate->setDate(QDate(2024, 1, 20));
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"cannot be changed on or before"_s));
    w.btnAccept_Click();
    const std::vector<InterestRatePeriod> kept = LoadInterestRatePeriods();
    ASSERT_EQ(kept.size(), 2u);
    // Read back from storage: the old end date shows that the edit was not written.
    EXPECT_EQ(kept[0].EndDate, DateTime::fromDate(QDate(2024, 1, 31)));
}

// Rolls January 2024, the month of the only deposit payment, although the clock stands in March.
// The first Accept reports completion.
TEST_F(DepositInterestWindowsTest, RollWindowReportsTheRoll)
{
    ExecuteCompanySql(u"INSERT INTO DepositInterestRates (Id, Percentage, StartDate) VALUES (1, 10, #1 January 2023#)"_s);
    ExecuteCompanySql(u"INSERT INTO ContractDeposits (Id, ContractId) VALUES (1, 10)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (ContractNum, TransactionType, PaymentDate, Price1) VALUES "
                      u"(10, 3, #5 January 2024#, 1000)"_s);
    frmDepositInterestManager w;
    EXPECT_EQ(w.lblInterestRollMonth->text(), u"January 2024"_s);
    QString reason;
    ASSERT_TRUE(w.IsRollPossible(reason));
    test::prompts().expectMsgBox("Interest roll for January 2024 has been completed.");
    w.btnAccept_Click();
    // A second Accept on the same window must end in the error message, not in another report of
    // completion.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Error 50 - The ExecuteInterestRoll() procedure"_s));
    w.btnAccept_Click();
}

} // namespace
} // namespace qb
