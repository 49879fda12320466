/*
 * Exercises the provisional customer statement window: its opening period, code range, printing,
 * e-mailing and the ways other windows open it. The fixture replaces the report factory with a
 * stub that notes each printout in a shared list instead of using a printer. Tests fill the
 * window's controls, call its handlers directly and compare that list, the progress label and the
 * scripted message boxes. The factory, the hooks, the e-mail openers and the printer list are
 * global, so a test must leave none of its own behind.
 */
#include "statements/windows/frmCustomerStatement.h"

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Workstation.h"
#include "customers/clsCustomer.h"
#include "customers/windows/frmAddCustomer.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "statements/CustomerStatementReports.h"
#include "statements/EmailSender.h"
#include "statements/StatementEmailRun.h"
#include "statements/windows/SupplierWindowsInstall.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The list outlives each report object, because the run creates and drops those itself. It is also
// shared between tests, so SetUp empties it.
QStringList& printed()
{
    static QStringList codes;
    return codes;
}

// Prints every customer but "BAD", whose statement cannot be generated.
class ListedStatement : public CustomerStatementReport {
public:
    // Only the code is kept here, for PrintOut to use later. When this throws, m_code is not
    // updated and the error goes up to the run.
    void GenerateReport(clsCustomer& customer) override
    {
        if (customer.Number() == u"BAD"_s)
            throw Error(3021, u"No current record."_s);
        m_code = customer.Number();
    }
    bool DisplayReport() const override { return true; }
    // An entry joins customer and printer, so C1 sent to General gives "C1@General".
    void PrintOut(const QString& printer) override { printed() << m_code + u"@"_s + printer; }
    void ExportPdf(const QString&) override {}
    void DiscardSavedData() override {}

private:
    QString m_code;
};

class CustomerStatementWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
        // BAD sorts before C1 and C2, so a range that takes in all three meets the failing
        // customer first.
        for (const char* code : {"C1", "C2", "BAD"})
            ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, BillingInterval) VALUES ('"_s +
                              QString::fromLatin1(code) + u"', 'Name', 25)"_s);
        m_printers = WorkstationPrinters();
        WorkstationPrinters() = {u"General"_s, u"POS"_s, u"PDF"_s, u"Demo"_s};
        printed().clear();
        // Each call makes a new stub, so no code is carried over from one report object to
        // another.
        CustomerStatementReports() = [] { return std::make_unique<ListedStatement>(); };
    }
    // Some hooks capture a test's local variables by reference, so they must not outlive that
    // test.
    void TearDown() override
    {
        CustomerStatementReports() = nullptr;
        frmCustomerStatement::EmailSetupOpener() = nullptr;
        EmailSenders() = nullptr;
        modalHook<frmCustomerStatement>() = nullptr;
        WorkstationPrinters() = m_printers;
    }

    std::array<QString, 4> m_printers;
};

TEST_F(CustomerStatementWindowTest, OpensOnThisMonthWithTheGeneralPrinterOrOnlyTheScreen)
{
    frmCustomerStatement window;
    window.Form_Load();
    EXPECT_EQ(window.windowTitle(), u"Provisional Customer Statement"_s);
    // The fourth entry, "Demo", is not offered; General, POS and PDF are.
    EXPECT_EQ(window.cboReportPrinter->count(), 3);
    EXPECT_EQ(window.cboReportPrinter->currentText(), u"General"_s);
    EXPECT_EQ(window.cboBillingInteval->count(), 5);
    // Index -1 means no interval is chosen, although five are listed.
    EXPECT_EQ(window.cboBillingInteval->currentIndex(), -1);
    EXPECT_EQ(window.cboYearFrom->count(), 8);
    // The expected year and month are literals, so this holds only while the window takes March
    // 2024 as the current month.
    EXPECT_EQ(window.cboYearTo->currentText(), u"2024"_s);
    EXPECT_EQ(window.cboMonthFrom->currentText(), u"March"_s);
    EXPECT_EQ(window.cboMonthTo->itemText(11), u"December"_s);
    EXPECT_TRUE(window.lblProcessing->isHidden());
    EXPECT_TRUE(window.btnEmail->isHidden());

    // The printer list is read when a window is set up, so the second window is built after the
    // change.
    WorkstationPrinters()[3] = u"Screen Print"_s;
    frmCustomerStatement screen;
    screen.Form_Load();
    EXPECT_EQ(screen.cboReportPrinter->count(), 1);
    EXPECT_EQ(screen.cboReportPrinter->currentText(), u"Screen Print"_s);
}

TEST_F(CustomerStatementWindowTest, AcceptFillsAnEmptyToAndRefusesBlankCodes)
{
    frmCustomerStatement window;
    window.Form_Load();
    window.txtFrom->setText(u"C1"_s);
    // Only the From code is given. The run copies it into To, so the range covers the single
    // customer C1.
    window.GenerateAcceptClick();
    EXPECT_EQ(window.txtTo->text(), u"C1"_s);
    EXPECT_EQ(printed(), QStringList{u"C1@General"_s});
    EXPECT_EQ(window.lblProcessing->text(), u"Process Completed...."_s);

    // Three spaces are not an empty box, so they are not replaced by the From code; they are
    // refused as a missing customer.
    window.txtTo->setText(u"   "_s);
    test::prompts().expectMsgBox("Please select a Customer").withTitle("Required Field");
    window.GenerateAcceptClick();
    test::prompts().verifyDone();
    // The one entry is from the first run, so the refused run printed nothing.
    EXPECT_EQ(printed().size(), 1);
    EXPECT_TRUE(window.lblProcessing->isHidden());
    for (QPushButton* b : {window.btnAccept, window.btnClose, window.btnEmail})
        EXPECT_TRUE(b->isEnabled());
}

TEST_F(CustomerStatementWindowTest, ARunErrorIsShownAndTheWindowIsReadyAgain)
{
    frmCustomerStatement window;
    window.Form_Load();
    // The range A to zzz takes in BAD, whose report throws error 3021. The message must carry both
    // the method name and the error's number and text.
    window.txtFrom->setText(u"A"_s);
    window.txtTo->setText(u"zzz"_s);
    test::prompts()
        .expectMsgBox(ui::TextMatch::contains("PrintStatements\r\n\r\nError 3021  -  No current record."))
        .withTitle("Quellbay");
    window.GenerateAcceptClick();
    test::prompts().verifyDone();
    // After an error the label is emptied, so a failed run does not claim to be completed.
    EXPECT_EQ(window.lblProcessing->text(), QString());
    EXPECT_TRUE(window.btnAccept->isEnabled());
}

TEST_F(CustomerStatementWindowTest, IncludeInvoicesHoldsOnlyOverOneMonth)
{
    frmCustomerStatement window;
    window.Form_Load();
    window.chkIncludeInvoice->setChecked(true);
    // From and To are both March 2024 here, a single month, so the tick stays.
    window.cboPeriod_Click();
    EXPECT_TRUE(window.chkIncludeInvoice->isChecked());
    // Month indexes start at 0, so 3 is April and the period becomes March to April, two months.
    window.cboMonthTo->setCurrentIndex(3);
    window.cboPeriod_Click();
    EXPECT_FALSE(window.chkIncludeInvoice->isChecked());
    window.chkIncludeInvoice->setChecked(true);
    window.chkIncludeInvoice_Click();
    EXPECT_FALSE(window.chkIncludeInvoice->isChecked());
    window.cboMonthTo->setCurrentIndex(2);
    // The months are equal again but the years are not: March 2023 to March 2024 is more than one
    // month, so comparing months alone would be wrong.
    window.cboYearFrom->setCurrentText(u"2023"_s);
    window.chkIncludeInvoice->setChecked(true);
    window.chkIncludeInvoice_Click();
    EXPECT_FALSE(window.chkIncludeInvoice->isChecked());
}

TEST_F(CustomerStatementWindowTest, EmailAsksTheSetupFirstAndStopsWhenItIsNotConfirmed)
{
    std::vector<bool> statementOnly;
    bool confirm = false;
    // The opener captures confirm by reference, so changing the variable later changes the answer
    // without installing a new opener.
    frmCustomerStatement::EmailSetupOpener() = [&](QWidget*, bool only, StatementEmailSettings&) {
        statementOnly.push_back(only);
        return confirm;
    };
    frmCustomerStatement window;
    window.Form_Load();
    EXPECT_FALSE(window.btnEmail->isHidden());
    test::prompts().expectMsgBox("Please select a Customer");
    window.btnEmail_Click();
    // The missing customer is reported before the setup is asked for, so the opener has not been
    // called yet.
    EXPECT_TRUE(statementOnly.empty());

    window.txtFrom->setText(u"C1"_s);
    window.btnEmail_Click();
    // The setup returned false, so the run never started and its progress label was not shown.
    EXPECT_TRUE(window.lblProcessing->isHidden());
    confirm = true;
    window.chkIncludeInvoice->setChecked(true);
    // The built-in sender, set to send directly with no mail server, stops the run.
    ExecuteCompanySql(u"UPDATE EmailGlobalSettings SET SendOperation = 1"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains("No mail server is set up"));
    window.btnEmail_Click();
    // The flag is true for the call without invoices and false once invoices are included. The
    // refused first click made no call.
    EXPECT_EQ(statementOnly, (std::vector<bool>{true, false}));
    EXPECT_EQ(window.lblProcessing->text(), u"Process Completed...."_s);
}

TEST_F(CustomerStatementWindowTest, TheChartAndTheCustomerWindowOpenIt)
{
    // This registers the openers that the two checks below look for.
    InstallSupplierWindows();
    std::vector<QString> seen;
    // The hook notes the fields as the opener left them, five values with four bars between them.
    modalHook<frmCustomerStatement>() = [&](frmCustomerStatement& w) {
        seen.push_back(w.txtFrom->text() + u"|"_s + w.txtTo->text() + u"|"_s + w.cboBillingInteval->currentText() +
                       u"|"_s + w.lblFromDesc->text() + u"|"_s + w.lblToDesc->text());
    };
    ASSERT_TRUE(chartWindows().reportWindows.count(u"frmCustomerStatement"_s));
    chartWindows().reportWindows[u"frmCustomerStatement"_s](0, QString());
    ASSERT_TRUE(frmAddCustomer::StatementRunOpener());
    frmAddCustomer::StatementRunOpener()({u"C1"_s, u"C1"_s, 25, u"Kaya & Sons"_s});
    frmAddCustomer::StatementRunOpener()({u"C2"_s, u"C2"_s, 7, u"Other"_s});
    // The chart passes nothing, so its five fields are empty. Interval 25 selects "On 25th Day",
    // while 7 matches no entry and leaves the box blank.
    EXPECT_EQ(seen, (std::vector<QString>{u"|||"_s + QString() + u"|"_s, u"C1|C1|On 25th Day|Kaya & Sons|Kaya & Sons"_s,
                                          u"C2|C2||Other|Other"_s}));
    // TearDown does not reset this opener, so the test does it itself.
    frmAddCustomer::StatementRunOpener() = nullptr;
}

} // namespace
} // namespace qb
