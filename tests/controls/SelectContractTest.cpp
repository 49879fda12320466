/*
 * Runs the contract picker against a small known table and checks which rows it lists, finds and
 * hands back. Each test gets a fresh company database from the fixture, builds a window and calls
 * setItemType, which fills the list. The tests then change the window's widgets and call its click
 * handlers directly. Results are read from the list rows, from Code and, for the remembered search
 * column, from the default INI file.
 */
#include "controls/frmSelectContract.h"

#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QComboBox>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class SelectContractTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->setBranchID(1);
        // Clears whatever rows Groups starts with, so the tests can name every row they expect.
        // The current user is in branch 1, so number 14, the one row of branch 2, must stay out of
        // the lists below.
        ExecuteCompanySql(u"DELETE FROM Groups"_s);
        // Numbers and statuses: on rent, provisional, confirmed, returned, returned incomplete, another branch.
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ContractID, Description, ClientCode, ClientDescription, "
                          u"DateStart, DateEnd, Status, SiteDescription, OrderNum, BranchID) VALUES "
                          u"(45, 123, 'Site A', 'C1', ' Acme ', #1 March 2024#, #31 March 2024#, 'L', 'Dock', 'PO1', 1), "
                          u"(4512, 124, 'Site B', 'C2', 'Beta', #1 March 2024#, #31 March 2024#, 'L', Null, Null, 1), "
                          u"(4599, 1234, 'Site C', 'C3', 'Gamma', #1 March 2024#, #31 March 2024#, 'L', Null, Null, 1), "
                          u"(10, 10, 'Prov', 'C4', 'Delta', #1 March 2024#, #31 March 2024#, 'P', Null, Null, 1), "
                          u"(11, 11, 'Conf', 'C5', 'Eps', #1 March 2024#, #31 March 2024#, 'D', Null, Null, 1), "
                          u"(12, 12, 'Back', 'C6', 'Zeta', #1 March 2024#, #31 March 2024#, 'R', Null, Null, 1), "
                          u"(13, 13, 'Part', 'C7', 'Eta', #1 March 2024#, #31 March 2024#, 'A', Null, Null, 1), "
                          u"(14, 14, 'Far', 'C8', 'Theta', #1 March 2024#, #31 March 2024#, 'L', Null, Null, 2)"_s);
    }

    // ListItems counts from 1, so the loop includes ListItemCount itself. Rows come back in
    // display order, which lets one comparison check both the filter and the sort.
    static QStringList numbers(const frmSelectContract& w)
    {
        QStringList out;
        for (int r = 1; r <= w.lvContracts->ListItemCount(); ++r)
            out << w.lvContracts->ListItems(r)->Text();
        return out;
    }
};

TEST_F(SelectContractTest, TheStatusFiltersListTheBranchsContractsHighestFirst)
{
    frmSelectContract w;
    w.setItemType(u"Contract"_s);
    EXPECT_EQ(w.windowTitle(), u"Select Contract"_s);
    EXPECT_EQ(w.cboSearchBy->count(), 10);
    EXPECT_EQ(w.cboSearchBy->itemText(5), u"Customer Description"_s);
    EXPECT_EQ(numbers(w), (QStringList{u"4599"_s, u"4512"_s, u"45"_s}));
    // Row 3 is number 45, the row with contract ID 123 and with spaces round its client
    // description. The ID shows padded to eight digits and the description trimmed.
    const ListItem* row = w.lvContracts->ListItems(3);
    EXPECT_EQ(row->SubItems(1), u"00000123"_s);
    EXPECT_EQ(row->SubItems(5), u"Acme"_s);
    EXPECT_EQ(row->SubItems(7), StatusText(u"L"_s));
    EXPECT_EQ(row->SubItems(9), u"PO1"_s);

    struct Case {
        QRadioButton* option;
        QStringList shown;
    };
    for (const Case& c : {Case{w.radProvisionalConfirmed, {u"11"_s, u"10"_s}}, Case{w.radReturned, {u"12"_s}},
                          Case{w.radReturnedInc, {u"13"_s}},
                          Case{w.radAll, {u"4599"_s, u"4512"_s, u"45"_s, u"13"_s, u"12"_s, u"11"_s, u"10"_s}}}) {
        c.option->setChecked(true);
        // setChecked doesn't emit Qt's clicked signal, so the handler is called by hand to refill
        // the list for the new filter.
        w.radStatus_Click();
        EXPECT_EQ(numbers(w), c.shown);
    }
}

TEST_F(SelectContractTest, OpensWholeWithItsContracts)
{
    frmSelectContract w;
    w.setItemType(u"Contract"_s);
    // setItemType has filled the list by now, so the check sees the window with its rows in place.
    test::checkFirstSize(w, u"frmSelectContract"_s);
}

TEST_F(SelectContractTest, SearchPadsTheContractNumberAndTheColumnIsRemembered)
{
    {
        frmSelectContract w;
        w.setItemType(u"Contract"_s);
        // 4599, 4512 and 45 all begin with 45. The list runs highest first, so the search stops at
        // 4599 although 45 agrees in full.
        w.txtSearch->setText(u"45"_s);
        EXPECT_EQ(w.SelectedItem()->Text(), u"4599"_s);  // the first of the rows agreeing in both

        w.cboSearchBy->setCurrentIndex(1);
        w.cboSearchBy_Click();
        // The search text becomes 00000123, the contract ID as shown on number 45. Contract 1234
        // shows as 00001234 and so doesn't match.
        w.txtSearch->setText(u"123"_s);
        EXPECT_EQ(w.SelectedItem()->Text(), u"45"_s);
        w.txtSearch->setText(u"12A"_s);  // not a number: searched as typed, nothing starts so
        EXPECT_EQ(w.SelectedItem()->Text(), u"45"_s);

        w.cboSearchBy->setCurrentIndex(5);
        w.cboSearchBy_Click();
        w.btnAccept_Click();
        // Code is the number of the chosen row, whichever column was searched: column 5 is in use
        // here.
        EXPECT_EQ(w.Code, u"45"_s);
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    // The first window is gone by now, so its choice can reach the next one only through what was
    // saved. The section has the same text as the item type.
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    EXPECT_EQ(ini.ReadValue(u"Contract"_s, u"SearchBy"_s), u"5"_s);
    frmSelectContract next;
    next.setItemType(u"Contract"_s);
    EXPECT_EQ(next.cboSearchBy->currentIndex(), 5);
    EXPECT_EQ(next.lvContracts->SortOrder(), ListView::SortDescending);
}

TEST_F(SelectContractTest, AcceptNeedsARowAndCancelGivesNothing)
{
    frmSelectContract w;
    w.setItemType(u"Contract"_s);
    // The prompt is scripted before the click, because the handler raises it while it runs.
    // Loading the list has chosen no row, so Accept has nothing to return.
    test::prompts().expectMsgBox(u"You must select a Contract"_s).withTitle(u"Select Agent"_s);
    w.btnAccept_Click();
    EXPECT_TRUE(w.Code.isEmpty());
    w.lvContracts->setSelectedItem(w.lvContracts->ListItems(1));
    // Code gets a dummy text, so the check below proves that Cancel cleared it rather than that it
    // was blank all along.
    w.Code = u"x"_s;
    w.btnCancel_Click();
    EXPECT_TRUE(w.Code.isEmpty());
    EXPECT_EQ(w.SelectedItem(), nullptr);

    ExecuteCompanySql(u"DELETE FROM Groups"_s);
    // A new window is built after the delete, so that setItemType loads from the emptied table.
    frmSelectContract empty;
    empty.setItemType(u"Contract"_s);
    empty.btnAccept_Click();  // no rows: nothing, and no message
    EXPECT_TRUE(empty.Code.isEmpty());
}

} // namespace
