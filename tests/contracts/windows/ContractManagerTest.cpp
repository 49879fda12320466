/*
 * Tests the contract list window frmContractManager on a small company database: which rows it
 * shows, how it opens a contract for editing or adding, and whether it remembers its sort column.
 * The real contract window is replaced through ContractWindowOpener(), a global the fixture clears
 * after each test. The fake writes what it was asked into a variable of the test and can store a
 * new contract, so the list has something to reload.
 */
#include "contracts/windows/frmContractManager.h"

#include "controls/ctlSelectGrid.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Stands in for the contract window: records what it was asked and reports a change when told.
struct FakeContractWindow : IContractWindow {
    // Points at a variable of the test, because the manager owns the fake and the recorded number
    // has to be readable after the fake is gone.
    std::int32_t* edited;
    bool dirty;
    FakeContractWindow(std::int32_t* e, bool d) : edited(e), dirty(d) {}
    // 0 stands for a new contract; the test starts from -1, so an untouched value can be told
    // apart.
    void NewContract() override { *edited = 0; }
    void EditContract(std::int32_t id) override { *edited = id; }
    // Returns at once instead of waiting for a user. When dirty, it stores contract 9 as if the
    // user had saved it.
    void ShowModal() override
    {
        if (dirty)
            ExecuteCompanySql(u"INSERT INTO Contracts (Id, CustomerCode, DateStart, DateEnd, Cancelled) VALUES "
                              u"(9, 'c1', #1 June 2021#, #1 July 2021#, False)"_s);
    }
    bool IsDirty() const override { return dirty; }
};

class ContractManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'First'), ('C10', 'Tenth'), ('C2', 'Second')"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description) VALUES ('A', 'Alpha'), ('B', 'Beta'), ('C', 'Gamma')"_s);
        // Contract 2 names a customer that does not exist, and contract 3 is cancelled; each
        // covers a special case of the list.
        ExecuteCompanySql(u"INSERT INTO Contracts (Id, CustomerCode, DateStart, DateEnd, Cancelled) VALUES "
                          u"(1, 'C2', #5 March 2021#, #12 October 2022#, False), (2, 'ZZ', #1 May 2021#, #1 June 2021#, False), "
                          u"(3, 'C1', #1 May 2021#, #1 June 2021#, True)"_s);
        // Only contract 1 has items, so it alone takes up several rows.
        ExecuteCompanySql(u"INSERT INTO ContractItems (ContractID, ItemCode) VALUES (1, 'A'), (1, 'B'), (1, 'C')"_s);
    }
    // The opener captures locals of the test by reference and must not outlive it.
    void TearDown() override { ContractWindowOpener() = nullptr; }

    static std::vector<QString> column(const ctlSelectGrid& g, int col)
    {
        std::vector<QString> out;
        for (int r = 0; r < g.Rows(); ++r)
            out.push_back(g.TextMatrix(r, col));
        return out;
    }
};

TEST_F(ContractManagerTest, ListsItemRowsAndHidesCancelled)
{
    frmContractManager f;
    EXPECT_FALSE(f.cmdAddNew->isVisibleTo(&f));  // no contract window yet
    const ctlSelectGrid& g = *f.grdContracts;
    // One row for each item, and one for a contract without items: 3 for contract 1 plus 1 for
    // contract 2. Contract 3 is cancelled and left out.
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(column(g, 0), (std::vector<QString>{u"1"_s, u"1"_s, u"1"_s, u"2"_s}));
    EXPECT_EQ(g.TextMatrix(0, 2), u"Second"_s);
    EXPECT_EQ(g.TextMatrix(3, 2), u"Customer Not Found"_s);
    EXPECT_EQ(g.TextMatrix(0, 3), u"5 March 2021"_s);
    EXPECT_EQ(g.TextMatrix(0, 4), u"12 October 2022"_s);
    EXPECT_EQ(g.TextMatrix(3, 5), QString());
    f.chkShowCancelled->setChecked(true);
    f.chkShowCancelled_Click();
    // The cancelled contract has no items, so it adds a single row to the four.
    EXPECT_EQ(f.grdContracts->Rows(), 5);
}

TEST_F(ContractManagerTest, EditAndAddThroughTheContractWindow)
{
    std::int32_t edited = -1;
    bool dirty = false;
    // dirty is captured by reference, so setting it later changes the fakes made from then on.
    ContractWindowOpener() = [&](QWidget*) { return std::make_unique<FakeContractWindow>(&edited, dirty); };
    {
        frmContractManager f;
        EXPECT_FALSE(f.cmdEdit->isEnabled());
        // Rows count from 0 and contract 1 fills rows 0 to 2, so row 3 is contract 2.
        f.grdContracts->SetSelectedRow(3);
        f.grdContracts_ItemClick();
        EXPECT_TRUE(f.cmdEdit->isEnabled());
        f.cmdEdit_Click();
        EXPECT_EQ(edited, 2);
        EXPECT_FALSE(f.IsDirty());
    }
    dirty = true;
    frmContractManager f;
    f.cmdAddNew_Click();
    EXPECT_EQ(edited, 0);
    EXPECT_TRUE(f.IsDirty());
    // The list was read again after the change: four rows plus one for contract 9, which is then
    // the selected row.
    EXPECT_EQ(f.grdContracts->Rows(), 5);
    EXPECT_EQ(f.grdContracts->TextMatrix(f.grdContracts->SelectedRow(), 0), u"9"_s);
}

TEST_F(ContractManagerTest, OrderingColumnIsRemembered)
{
    {
        // The inner scope destroys the window before the setting is read, so the value must have
        // reached the INI file by then.
        frmContractManager f;
        f.grdContracts->SetOrderByField(u"Start Date"_s);
    }
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    EXPECT_EQ(ini.ReadValue(u"SearchContracts"_s, u"OrderByField"_s), u"Start Date"_s);
    frmContractManager again;
    EXPECT_EQ(again.grdContracts->OrderByField(), u"Start Date"_s);
}

} // namespace
} // namespace qb
