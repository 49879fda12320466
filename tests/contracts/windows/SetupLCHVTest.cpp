/*
 * Checks the window that lists a customer's delivery sites and lets the user choose, add, edit or
 * delete one. The fixture starts from a fresh company database with two sites for C1, one for C2
 * and a contract that uses C1/001. The tests load the window through open, select grid rows and
 * call the button handlers, answering the site dialog through its modal hook and message boxes
 * through scripted prompts. Results are compared in the grid, the window's own collection and the
 * table, which have to stay in step.
 */
#include "contracts/windows/frmSetupLCHV.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "customers/clsCustDelivAddress.h"
#include "customers/windows/frmAddCustDelivAddress.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class SetupLCHVTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new database for each test keeps the row counts and the next site number, 003,
        // predictable.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, CustDelivCode, Site, Contact, Cell) "
                          u"VALUES ('C1/001', 'C1', '001', 'Yard', 'Ann', '082'), "
                          u"('C1/002', 'C1', '002', 'Depot', 'Ben', '083'), "
                          u"('C2/001', 'C2', '001', 'Other', '', '')"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, SiteNumber) VALUES (5, 'C1/001')"_s);
    }
    void TearDown() override { modalHook<frmAddCustDelivAddress>() = nullptr; }

    // Row 0 holds the headings, so the first site is row 1.
    static QStringList row(const frmSetupLCHV& w, int r)
    {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << w.cfgLCHV->TextMatrix(r, c);
        return cells;
    }
    // Counts in the table rather than in the grid. The client code goes between quotes unescaped,
    // so it must not contain one.
    static int sites(const QString& client)
    {
        const auto rs = OpenCompanyRecordset(u"SELECT COUNT(*) FROM CustDeliveryAddresses WHERE ClientCode = '"_s + client +
                                                 u"'"_s,
                                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->field(0).value().toInt32();
    }
    // ClientCode has to be set before Form_Load, which fills the grid for that customer.
    void open(frmSetupLCHV& w, const QString& client)
    {
        w.ClientCode = client;
        w.Form_Load();
    }
};

TEST_F(SetupLCHVTest, TheGridListsTheCustomersSitesAndSelectHandsOneBack)
{
    frmSetupLCHV w;
    open(w, u"C1"_s);
    EXPECT_EQ(w.windowTitle(), u"LCHV Setup"_s);
    ASSERT_EQ(w.cfgLCHV->Rows(), 3);
    EXPECT_EQ(row(w, 0), (QStringList{u"ID"_s, u"Site"_s, u"Contact"_s, u"Mobile"_s, u"Site #"_s}));
    // Depot stands above Yard although its ID is higher. The other tests rely on this order when
    // they select row 1 or 2.
    EXPECT_EQ(row(w, 1), (QStringList{u"C1/002"_s, u"Depot"_s, u"Ben"_s, u"083"_s, u"002"_s}));
    EXPECT_EQ(row(w, 2), (QStringList{u"C1/001"_s, u"Yard"_s, u"Ann"_s, u"082"_s, u"001"_s}));
    w.cfgLCHV->setSelectedRow(2);
    w.btnSelect_Click();
    EXPECT_EQ(w.SiteID, u"C1/001"_s);
    EXPECT_EQ(w.Site, u"Yard"_s);
    EXPECT_TRUE(w.isHidden());
}

TEST_F(SetupLCHVTest, WithoutSitesOnlySelectActsAndKeepsTheCallersValues)
{
    frmSetupLCHV w;
    // These are the caller's earlier values. With no site to hand back, Select must still hide the
    // window but leave them alone.
    w.SiteID = u"X/001"_s;
    w.Site = u"Kept"_s;
    open(w, u"NONE"_s);
    EXPECT_EQ(w.cfgLCHV->Rows(), 1);
    w.btnEdit_Click();
    w.btnDelete_Click();
    w.btnSelect_Click();
    EXPECT_EQ(w.SiteID, u"X/001"_s);
    EXPECT_EQ(w.Site, u"Kept"_s);
    EXPECT_TRUE(w.isHidden());
}

TEST_F(SetupLCHVTest, AddAndEditGoThroughTheSiteDialog)
{
    frmSetupLCHV w;
    open(w, u"C1"_s);
    // Text typed before Cancel must reach neither the grid, nor the collection, nor the table, for
    // Add and Edit alike.
    modalHook<frmAddCustDelivAddress>() = [](frmAddCustDelivAddress& d) {
        d.txtSite->setText(u"Changed"_s);
        d.btnCancel_Click();
    };
    w.btnAdd_Click();
    EXPECT_EQ(w.cfgLCHV->Rows(), 3);
    EXPECT_EQ(w.Sites().Count(), 2);
    w.cfgLCHV->setSelectedRow(1);
    w.btnEdit_Click();
    EXPECT_EQ(row(w, 1).at(1), u"Depot"_s);
    EXPECT_EQ(sites(u"C1"_s), 2);

    modalHook<frmAddCustDelivAddress>() = [](frmAddCustDelivAddress& d) {
        d.txtSite->setText(u"Quarry"_s);
        d.txtCell->setText(u"084"_s);
        d.btnAccept_Click();
    };
    w.btnAdd_Click();
    ASSERT_EQ(w.cfgLCHV->Rows(), 4);
    // With 001 and 002 taken, the new site gets 003 and the ID C1/003, and its row goes below the
    // existing ones.
    EXPECT_EQ(row(w, 3), (QStringList{u"C1/003"_s, u"Quarry"_s, u""_s, u"084"_s, u"003"_s}));
    EXPECT_EQ(sites(u"C1"_s), 3);
    // The same hook now answers Edit, so Depot is renamed to Quarry in its own row.
    w.cfgLCHV->setSelectedRow(1);
    w.btnEdit_Click();
    EXPECT_EQ(row(w, 1).at(1), u"Quarry"_s);
}

TEST_F(SetupLCHVTest, ASiteOfAContractIsNotDeleted)
{
    frmSetupLCHV w;
    open(w, u"C1"_s);
    w.cfgLCHV->setSelectedRow(2);   // Yard, the site of contract 5
    // A linked site is refused at once, without the question whether to remove it.
    test::prompts()
        .expectMsgBox(u"The selected Site cannot be deleted because it is already linked \r\nto a Contract."_s)
        .withTitle(u"Delete Cannnot Continue"_s);
    w.btnDelete_Click();
    EXPECT_EQ(w.cfgLCHV->Rows(), 3);
    EXPECT_EQ(sites(u"C1"_s), 2);

    w.cfgLCHV->setSelectedRow(1);
    test::prompts().expectMsgBox(u"Are you sure you want to remove 'Depot' ?"_s).withTitle(u"Quellbay"_s).answer(ui::vbNo);
    w.btnDelete_Click();
    EXPECT_EQ(w.cfgLCHV->Rows(), 3);
    test::prompts().expectMsgBox(u"Are you sure you want to remove 'Depot' ?"_s).answer(ui::vbYes);
    w.btnDelete_Click();
    // After Yes the site is gone from grid, collection and table together, and the other
    // customer's site is untouched.
    ASSERT_EQ(w.cfgLCHV->Rows(), 2);
    EXPECT_EQ(row(w, 1).at(0), u"C1/001"_s);
    EXPECT_EQ(w.Sites().Count(), 1);
    EXPECT_EQ(sites(u"C1"_s), 1);
    EXPECT_EQ(sites(u"C2"_s), 1);
}

} // namespace
} // namespace qb
