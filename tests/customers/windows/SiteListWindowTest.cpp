#include "customers/windows/frmSetupCustDelivAddress.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "customers/windows/frmAddCustDelivAddress.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class SiteListWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        Parameters() = std::make_shared<clsParameters>();
        ExecuteCompanySql(u"DELETE FROM CustDeliveryAddresses"_s);
        ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, Site, CustDelivCode) VALUES "
                          u"('C1/001', 'C1', 'Main yard', '001'), ('C1/002', 'C1', 'Depot', '002'), "
                          u"('C2/001', 'C2', 'Elsewhere', '001')"_s);
    }
    void TearDown() override { modalHook<frmAddCustDelivAddress>() = nullptr; }
    static int count(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const int n = rs->field(0).value().toInt32();
        rs->close();
        return n;
    }
};

TEST_F(SiteListWindowTest, WithoutAllowEditOnlySelectAndClose)
{
    frmSetupCustDelivAddress w;
    w.ClientCode = u"C1"_s;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Customer Delivery Address Setup"_s);
    ASSERT_EQ(w.cfgCustDelivAddress->Rows(), 3);   // the customer's two sites, by name
    EXPECT_EQ(w.cfgCustDelivAddress->TextMatrix(0, 4), u"Site #"_s);
    EXPECT_EQ(w.cfgCustDelivAddress->TextMatrix(1, 1), u"Depot"_s);
    for (QPushButton* b : {w.btnAdd, w.btnEdit, w.btnDelete})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(w.btnSelect->isEnabled());
    w.cfgCustDelivAddress->setSelectedRow(1);
    w.btnDelete_Click();   // nothing asked, nothing deleted
    EXPECT_EQ(w.cfgCustDelivAddress->Rows(), 3);

    // No row clicked: the caller's values stay and the window closes.
    w.SiteID = u"kept"_s;
    w.cfgCustDelivAddress->setSelectedRow(-1);
    w.show();
    w.btnSelect_Click();
    EXPECT_EQ(w.SiteID, u"kept"_s);
    EXPECT_TRUE(w.isHidden());
    w.cfgCustDelivAddress->setSelectedRow(2);
    w.btnSelect_Click();
    EXPECT_EQ(w.SiteID, u"C1/001"_s);
    EXPECT_EQ(w.Site, u"Main yard"_s);
    w.btnClose_Click();
    EXPECT_EQ(w.SiteID, u"C1/001"_s);
}

TEST_F(SiteListWindowTest, AddsAppendAtTheEndAndACancelledAddLeavesNothing)
{
    frmSetupCustDelivAddress w;
    w.ClientCode = u"C1"_s;
    w.AllowEdit = true;
    w.Form_Load();
    modalHook<frmAddCustDelivAddress>() = [](frmAddCustDelivAddress& d) {
        d.txtSite->setText(u"Abandoned"_s);
        d.btnCancel_Click();
    };
    w.btnAdd_Click();
    EXPECT_EQ(w.cfgCustDelivAddress->Rows(), 3);
    EXPECT_EQ(w.Sites().Count(), 2);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CustDeliveryAddresses"_s), 3);

    modalHook<frmAddCustDelivAddress>() = [](frmAddCustDelivAddress& d) {
        EXPECT_EQ(d.ClientCode, u"C1"_s);
        d.txtSite->setText(u"Airstrip"_s);
        d.btnAccept_Click();
    };
    w.btnAdd_Click();
    modalHook<frmAddCustDelivAddress>() = nullptr;
    // Last, although it sorts first by name, and scrolled to the top.
    ASSERT_EQ(w.cfgCustDelivAddress->Rows(), 4);
    EXPECT_EQ(w.cfgCustDelivAddress->TextMatrix(3, 0), u"C1/003"_s);
    EXPECT_EQ(w.cfgCustDelivAddress->TextMatrix(3, 1), u"Airstrip"_s);
    EXPECT_EQ(w.cfgCustDelivAddress->TopRow(), 3);
    EXPECT_EQ(w.Sites().Item(3)->Site(), u"Airstrip"_s);
}

TEST_F(SiteListWindowTest, ASiteOfAContractIsRefusedBeforeAnyQuestionAndOthersGoOnYes)
{
    ExecuteCompanySql(u"INSERT INTO Groups (Number, SiteNumber) VALUES (5, 'C1/002')"_s);
    frmSetupCustDelivAddress w;
    w.ClientCode = u"C1"_s;
    w.AllowEdit = true;
    w.Form_Load();
    w.cfgCustDelivAddress->setSelectedRow(1);   // Depot, C1/002
    test::prompts()
        .expectMsgBox(u"The selected Site cannot be deleted because it is already linked \r\nto a Contract."_s)
        .answer(ui::vbOK);
    w.btnDelete_Click();
    EXPECT_EQ(test::prompts().recorded().back().title, u"Delete Cannnot Continue"_s);
    EXPECT_EQ(w.cfgCustDelivAddress->Rows(), 3);

    w.cfgCustDelivAddress->setSelectedRow(2);
    test::prompts().expectMsgBox(u"Are you sure you want to remove 'Main yard' ?"_s).answer(ui::vbNo);
    w.btnDelete_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CustDeliveryAddresses WHERE ClientCode = 'C1'"_s), 2);
    test::prompts().expectMsgBox(u"Are you sure you want to remove 'Main yard' ?"_s).answer(ui::vbYes);
    w.btnDelete_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CustDeliveryAddresses WHERE ClientCode = 'C1'"_s), 1);
    ASSERT_EQ(w.cfgCustDelivAddress->Rows(), 2);
    EXPECT_EQ(w.cfgCustDelivAddress->SelectedRow(), -1);
    w.btnDelete_Click();   // no row clicked since: nothing asked
    EXPECT_EQ(w.cfgCustDelivAddress->Rows(), 2);
}

TEST_F(SiteListWindowTest, WindowFirstShowsWhole)
{
    frmSetupCustDelivAddress w;
    w.ClientCode = u"C1"_s;
    w.AllowEdit = true;
    w.Form_Load();
    test::checkFirstSize(w, u"frmSetupCustDelivAddress"_s);
}

} // namespace
} // namespace qb
