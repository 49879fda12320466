#include "customers/windows/frmSetupCustDelivAddress.h"

#include "controls/ctlFlexGrid.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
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
};

TEST_F(SiteListWindowTest, SelectGivesTheSiteAndCloseNothing)
{
    frmSetupCustDelivAddress w;
    w.ClientCode = u"C1"_s;
    w.AllowEdit = false;
    w.Form_Load();
    ASSERT_EQ(w.fgSites->Rows(), 3);   // the customer's two sites, by name
    EXPECT_EQ(w.fgSites->TextMatrix(1, 1), u"Depot"_s);
    EXPECT_FALSE(w.btnAdd->isEnabled());
    EXPECT_FALSE(w.btnEdit->isEnabled());
    w.btnSelect_Click();   // no row chosen
    EXPECT_TRUE(w.SiteID.isEmpty());
    w.fgSites->setSelectedRow(2);
    w.btnSelect_Click();
    EXPECT_EQ(w.SiteID, u"C1/001"_s);
    EXPECT_EQ(w.Site, u"Main yard"_s);
    w.btnClose_Click();
    EXPECT_TRUE(w.SiteID.isEmpty());
}

TEST_F(SiteListWindowTest, WindowFirstShowsWhole)
{
    frmSetupCustDelivAddress w;
    w.ClientCode = u"C1"_s;
    w.Form_Load();
    test::checkFirstSize(w, u"frmSetupCustDelivAddress"_s);
}

} // namespace
} // namespace qb
