/*
 * Runs the credit-limit and on-rent-due report windows against a fresh company database, with
 * scripted prompts answering the message boxes. Tables and the printer list are set before a
 * window is built, then its accept handler is called directly. A previewer installed by the
 * fixture collects the caption of each report shown, which separates a run that reached the screen
 * from one that stopped at a prompt. The printer list and the previewer are global, so the fixture
 * puts them back after a test.
 */
#include "statements/windows/frmCustomerAccountReports.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Workstation.h"
#include "platform/db/Connection.h"
#include "platform/report/Output.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CustomerAccountReportsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // The first test needs a run that finds nothing, and the second needs only the customer
        // and group it inserts itself.
        for (const char* table : {"CustomerMaster", "Groups", "Bookings", "GroupAdditionalCosts", "TransactionHeader"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        m_printers = WorkstationPrinters();
        WorkstationPrinters() = {u"General"_s, u"POS"_s, u"PDF"_s, QString()};
        // The callback holds this fixture's address, so TearDown must remove it before the fixture
        // is destroyed.
        report::setPreviewer([this](const report::PreviewRequest& r) { shown << r.caption; });
    }
    void TearDown() override
    {
        report::setPreviewer({});
        WorkstationPrinters() = m_printers;
    }

    QStringList shown;
    std::array<QString, 4> m_printers;
};

TEST_F(CustomerAccountReportsWindowTest, OpensWithTheGeneralPrinterAndNoIntervalAndTellsWhenNothingIsFound)
{
    frmCustomerCreditLimit window;
    EXPECT_EQ(window.windowTitle(), u"Report Credit Limits"_s);
    EXPECT_EQ(window.cboReportPrinter->currentText(), u"General"_s);
    // The empty fourth entry adds no choice, which leaves General, POS and PDF.
    EXPECT_EQ(window.cboReportPrinter->count(), 3);
    EXPECT_EQ(window.cboBillingInteval->currentText(), QString());
    EXPECT_TRUE(window.lblProcessing->isHidden());

    test::prompts().expectMsgBox(u"No results found."_s).withTitle(u"No Results"_s);
    window.GenerateAcceptClick();
    test::prompts().verifyDone();
    EXPECT_EQ(window.lblProcessing->text(), u"Process Completed...."_s);
    EXPECT_TRUE(window.btnAccept->isEnabled());
    EXPECT_TRUE(shown.isEmpty());

    frmCustomerOnRentDue due;
    EXPECT_EQ(due.windowTitle(), u"Report Cash Customers On Rent Due"_s);
    EXPECT_TRUE(due.frameAccountCust->isHidden());
}

TEST_F(CustomerAccountReportsWindowTest, OnScreenTheReportIsShownAndAFailedRunLeavesTheWindowReady)
{
    // With this text in the fourth entry the window offers the screen alone. It must be set before
    // the window is built.
    WorkstationPrinters()[3] = u"Screen Print"_s;
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, IsCorporateCustomer) VALUES ('C1', 'Cash', False)"_s);
    ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, ClientDescription, Status) VALUES (5, 'C1', 'Cash', 'L')"_s);
    frmCustomerOnRentDue window;
    ASSERT_EQ(window.cboReportPrinter->count(), 1);
    window.GenerateAcceptClick();
    EXPECT_EQ(shown, QStringList{u"Screen Print"_s});

    // Dropping a table the report reads makes the second run fail, and the message is recognised
    // by the table's name.
    ExecuteCompanySql(u"DROP TABLE GroupAdditionalCosts"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"GroupAdditionalCosts"_s)).withTitle(u"Quellbay"_s);
    window.GenerateAcceptClick();
    test::prompts().verifyDone();
    EXPECT_TRUE(window.btnAccept->isEnabled());
    EXPECT_TRUE(window.btnClose->isEnabled());
}

} // namespace
} // namespace qb
