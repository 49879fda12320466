/*
 * Tests the customer list, which is filled in portions by a timer and searched by typing the start
 * of a code. The customer type and the active or inactive filter are set before Form_Load and
 * decide who is listed. The tests call the timer's handler themselves until the list is complete,
 * since a search covers only the codes already loaded. Deleting and opening the customer window
 * are checked through scripted messages and a hook.
 */
#include "customers/windows/frmCustomers.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Workstation.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "customers/windows/CustomerWindowsInstall.h"
#include "customers/windows/frmAddCustomer.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CustomerListWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        for (const char* table : {"CustomerMaster", "CorporateCustomer", "Bookings"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        db::TransactionGuard guard(CompanyConnection());
        // Every tenth customer is inactive, which gives four of them: C010, C020, C030 and C040.
        for (int i = 1; i <= 45; ++i)
            ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsInactive) VALUES (?, ?, ?)"_s,
                              {Variant(u"C"_s + QString::number(i).rightJustified(3, u'0')),
                               Variant(u"Customer "_s + QString::number(i)), Variant(i % 10 == 0)});
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('', 'No code')"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('ABX', 'Abacus')"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('AZ1', 'Azure')"_s);
        // The code is in small letters here and in capitals in CustomerMaster. The corporate list
        // must match the two regardless of case.
        ExecuteCompanySql(u"INSERT INTO CorporateCustomer (ClientCode) VALUES ('abx')"_s);
        guard.commit();
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        CurrentUser() = std::make_shared<clsUser>();
        WorkstationPrinters() = {QString(), QString(), QString(), u"Screen Print"_s};
    }

    // Stands in for the event loop. The handler itself stops the timer once no customers are left,
    // and that is what ends this loop.
    static void fillAll(frmCustomers& w)
    {
        while (w.tmrLoadGrid->isActive())
            w.tmrLoadGrid_Timer();
    }
};

TEST_F(CustomerListWindowTest, FillsTwentyAtATimeAndSearchesTheLoadedCodes)
{
    frmCustomers w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Customer List"_s);
    EXPECT_FALSE(w.btnSelect->isHidden());
    EXPECT_EQ(w.btnCancel->text(), u"Cancel"_s);
    w.tmrLoadGrid_Timer();
    // The heading and the first 20 customers.
    EXPECT_EQ(w.fgCustomers->Rows(), 21);
    fillAll(w);
    // SetUp stores 48 customers. Without the one that has no code 47 remain, read as 20, 20 and 7,
    // and the heading makes 48 rows.
    EXPECT_EQ(w.fgCustomers->Rows(), 48);   // the row without a code is left out
    EXPECT_FALSE(w.tmrLoadGrid->isActive());

    // Case does not matter. Of the two codes beginning with A, ABX comes first; the longer text az
    // moves the selection on to AZ1.
    w.txtSearch->setText(u"a"_s);
    EXPECT_EQ(w.SelectedCode(), u"ABX"_s);
    w.txtSearch->setText(u"az"_s);
    EXPECT_EQ(w.SelectedCode(), u"AZ1"_s);
    w.txtSearch->setText(u"AQ"_s);    // A matches, Q does not: the first code beginning with A
    EXPECT_EQ(w.SelectedCode(), u"ABX"_s);
    w.txtSearch->setText(u"Q"_s);     // no code begins with Q: the selection stays
    EXPECT_EQ(w.SelectedCode(), u"ABX"_s);

    w.btnSelect_Click();
    // The description and the inactive flag of the selected row are handed over by Select, for the
    // caller to read afterwards.
    EXPECT_EQ(w.SelectedDesc(), u"Abacus"_s);
    EXPECT_FALSE(w.IsInactive);
    test::checkFirstSize(w, u"frmCustomers"_s);
}

TEST_F(CustomerListWindowTest, TypesAndTheInactiveFilterChooseWhoIsListed)
{
    frmCustomers corporate;
    // The type has to be chosen before Form_Load, which takes the title and the query from it.
    corporate.CustomerType(3);
    corporate.Form_Load();
    fillAll(corporate);
    EXPECT_EQ(corporate.windowTitle(), u"Corporate Customer List"_s);
    // The heading and ABX, the only code with a row in CorporateCustomer.
    ASSERT_EQ(corporate.fgCustomers->Rows(), 2);
    EXPECT_EQ(corporate.fgCustomers->TextMatrix(1, 0), u"ABX"_s);

    frmCustomers blocked;
    blocked.CustomerType(0);
    // The two flags work together: the first turns the filter on, and the second, being false,
    // asks for the inactive customers.
    blocked.EnableIsInactive = true;
    blocked.DisplayActive = false;
    blocked.Form_Load();
    fillAll(blocked);
    EXPECT_EQ(blocked.fgCustomers->Rows(), 5);   // C010, C020, C030, C040
    EXPECT_EQ(blocked.fgCustomers->TextMatrix(1, 4), u"True"_s);

    BusinessType() = 4;
    frmCustomers other;
    other.CustomerType(1);   // ignored outside equipment hire
    other.Form_Load();
    EXPECT_TRUE(other.radCustAll->isChecked());
}

TEST_F(CustomerListWindowTest, DeleteAsksOnlyForACustomerWithBookings)
{
    // Only AZ1 gets a booking, so the two deletions below take different roads.
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ClientCode) VALUES (1, 'AZ1')"_s);
    frmCustomers w;
    w.Form_Load();
    fillAll(w);
    w.txtSearch->setText(u"AZ"_s);
    // The answer No must leave AZ1 in place, so the grid keeps its 48 rows.
    test::prompts().expectMsgBox(u"The customer is linked to a reservation. Delete anyway ?"_s).answer(ui::vbNo);
    w.btnDelete_Click();
    EXPECT_EQ(w.fgCustomers->Rows(), 48);
    w.txtSearch->setText(u"AB"_s);
    // ABX has no booking and no message is scripted for it: it is deleted without a question.
    w.btnDelete_Click();
    EXPECT_EQ(w.fgCustomers->Rows(), 47);
    // The deleted row was the selected one, so there is nothing left to edit.
    EXPECT_FALSE(w.btnEdit->isEnabled());
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) FROM CustomerMaster WHERE Number IN ('ABX', 'AZ1')"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // One of the two codes is left in the table: AZ1, whose deletion was refused.
    EXPECT_EQ(rs->field(0).value().toInt32(), 1);
}

TEST_F(CustomerListWindowTest, EachShowingOfTheCustomerWindowStartsOnTheBrowsersRoad)
{
    frmCustomers list;
    list.NewContract = false;
    list.Form_Load();
    std::vector<bool> roads;
    // Notes the flag as each showing finds it, then changes it. If the change lasted until the
    // second showing, roads would be false, true.
    modalHook<frmAddCustomer>() = [&roads](frmAddCustomer& w) {
        roads.push_back(w.NewContract);
        w.NewContract = true;   // as an Accept leaves it
    };
    list.btnAddNew_Click();
    list.btnAddNew_Click();
    modalHook<frmAddCustomer>() = nullptr;
    EXPECT_EQ(roads, (std::vector<bool>{false, false}));
}

} // namespace
} // namespace qb
