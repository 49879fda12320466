/*
 * Exercises the journal window from entry to posting against a new company database. The posting
 * package is replaced by a recorder, so tests read the posted lines from m_package and can script
 * its answers, and the customer and supplier browsers are replaced by functions that fill in a
 * fixed choice. A test loads the window, fills it through the same handlers a user would trigger,
 * accepts, and then compares the recorded lines, the JournalProcessing table and the state of the
 * window. Business type and any extra rows must be set before load().
 */
#include "accounting/windows/frmProcessingJournals.h"

#include "accounting/PostingRecorders.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "core/windows/frmSuppliersKestra.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class ProcessingJournalsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        // With the date pinned to 2 March 2026, the journal date and the bookings that count as
        // current are the same on each run.
        clock::pin(DateTime::fromDate(QDate(2026, 3, 2), QTime(11, 0)));
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
        // From here on postings land in m_package, which must therefore outlive the makers;
        // TearDown removes them first.
        installRecorders(m_package);
        PastelPath().clear();
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, PasCustUserId) VALUES (7, 'Ann', 3)"_s);
        ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES "
                          "(1, 'Standard', 15, 1)"_s);
        // The user row must exist before it is loaded. Its PasCustUserId of 3, not the user id 7,
        // is what the posted lines carry.
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
        // Stands in for the browser: btnAccount_Click takes whatever m_customer holds at that
        // moment.
        mainWindowTargets().showCustomerBrowser = [this](frmCustomersKestra& b) {
            b.Number = m_customer.first;
            b.Description = m_customer.second;
        };
        mainWindowTargets().showSupplierList = [](frmSuppliersKestra& s) {
            s.Number = u"S001"_s;
            s.Description = u"Owner"_s;
        };
    }
    void TearDown() override
    {
        ledgerlink::setFactory({});
        setPostingMakers({});
        CompanyConnection().reset();
    }

    // Loading is kept out of SetUp so that a test can change the business type or add bookings
    // first. The report callback is set before the form loads.
    void load()
    {
        m_window = std::make_unique<frmProcessingJournals>();
        m_window->openReportHistory = [this](std::int32_t type) { m_reports << type; };
        m_window->Form_Load();
    }
    void chooseCustomer(int side, const QString& code, const QString& name)
    {
        m_customer = {code, name};
        m_window->cboAccountType[static_cast<std::size_t>(side)]->setCurrentIndex(1);
        m_window->cboAccountType_Click(side);
        m_window->btnAccount_Click(side);
    }
    // The journal of 100.00 from the ledger account to CASH01, entry type 5.
    void fill()
    {
        // Codes are typed in the form "code - name"; the posting takes the part in front, here 5.
        m_window->txtEntryType->setText(u"5 - Journals"_s);
        // Side 0 is not given a type, so it relies on the G that the window shows after loading
        // and again after each journal.
        m_window->txtAccount[0]->setText(u"1000/000 - Sales"_s);
        chooseCustomer(1, u"CASH01"_s, u"Cash Sales"_s);
        m_window->txtDescription->setText(u"Deposit moved"_s);
        m_window->txtAmount->setText(u"100.00"_s);
    }
    // A COUNT query gives one row even for an empty table, so no test for the end is needed.
    static int rows()
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) AS N FROM JournalProcessing"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const int n = rs->value(u"N"_s).toInt32();
        rs->close();
        return n;
    }

    RecordedPackage m_package;
    std::unique_ptr<frmProcessingJournals> m_window;
    std::pair<QString, QString> m_customer;
    QList<std::int32_t> m_reports;
};

TEST_F(ProcessingJournalsWindow, OpensReadableWithItsLists)
{
    load();
    EXPECT_EQ(m_window->windowTitle(), u"Processing Journals"_s);
    for (QComboBox* types : m_window->cboAccountType)
        EXPECT_EQ(types->currentText(), u"G"_s);
    for (QComboBox* tax : m_window->cboTaxType) {
        // One entry comes before the codes and is the one selected, so the single KestraTax row
        // makes two.
        ASSERT_EQ(tax->count(), 2);
        EXPECT_EQ(tax->itemText(1), u"1 - Standard (15%)"_s);
        EXPECT_EQ(tax->currentIndex(), 0);
    }
    EXPECT_EQ(m_window->dpJournalDate->date(), QDate(2026, 3, 2));
    EXPECT_EQ(m_window->lblItemCode[0]->text(), u"Item :"_s);
    EXPECT_FALSE(m_window->cboItemCode[0]->isEnabled());
    // A long amount is put in first, so the size check sees the window with a wide figure in the
    // box.
    m_window->txtAmount->setText(u"1234567.89"_s);
    checkFirstSize(*m_window, u"frmProcessingJournals"_s, {}, {u"txtAccount(0)"_s, u"txtAccount(1)"_s});
}

TEST_F(ProcessingJournalsWindow, OnlyTheFirstCheckIsShownAndNothingPosted)
{
    load();
    // Description and amount are empty as well, yet only the entry type is reported, which fixes
    // the order of the checks: entry type, description, then amount.
    m_window->txtAmount->clear();
    prompts().expectMsgBox(u"Entry Type for journal is a required field."_s).withTitle(u"Required Field"_s).answer(ui::vbOK);
    m_window->btnAccept_Click();

    fill();
    m_window->txtDescription->clear();
    m_window->txtAmount->clear();
    prompts().expectMsgBox(u"Description is a required field."_s).withTitle(u"Required Field"_s).answer(ui::vbOK);
    m_window->btnAccept_Click();

    m_window->txtDescription->setText(u"Deposit moved"_s);
    m_window->txtAmount->setText(u"ten"_s);
    prompts().expectMsgBox(u"Only numeric values can be entered into this field"_s).answer(ui::vbOK);
    m_window->btnAccept_Click();
    // Neither the package nor the table may have seen anything from the three refused clicks.
    EXPECT_TRUE(m_package.lines.empty());
    EXPECT_EQ(rows(), 0);
    // A refused entry is left as it was for the user to mend.
    EXPECT_EQ(m_window->txtAccount[1]->text(), u"CASH01 - Cash Sales"_s);
}

TEST_F(ProcessingJournalsWindow, UpdatePostsTheJournalAndClearsForTheNext)
{
    load();
    fill();
    m_window->cboTaxType[1]->setCurrentIndex(1);
    m_window->txtRemarks->setPlainText(u"Moved to the tenant"_s);
    m_window->btnAccept_Click();
    ASSERT_EQ(m_package.lines.size(), 2u);
    EXPECT_EQ(m_package.lines[0].gdc, u"G"_s);
    // The ledger account is posted without its slash, while the table below keeps 1000/000 as
    // typed.
    EXPECT_EQ(m_package.lines[0].account, u"1000000"_s);
    EXPECT_EQ(m_package.lines[0].reference, u"RAZ00001"_s);
    EXPECT_EQ(m_package.lines[1].gdc, u"D"_s);
    EXPECT_EQ(m_package.lines[1].account, u"CASH01"_s);
    // The credit side carries the amount with a minus sign.
    EXPECT_EQ(m_package.lines[1].amount, Currency::fromInt(-100));
    // Each line takes a reference of its own, so one journal uses up two numbers.
    EXPECT_EQ(m_package.lines[1].reference, u"RAZ00002"_s);
    EXPECT_EQ(m_package.lines[1].taxType, 1);
    EXPECT_EQ(m_package.lines[1].entryType, 5);
    EXPECT_EQ(m_package.lines[1].user, 3);

    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM JournalProcessing"_s, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    ASSERT_FALSE(rs->eof());
    // The stored account types are the positions in the type box: 0 for G, 1 for the customer.
    EXPECT_EQ(rs->value(u"DAccountType"_s).toInt16(), 0);
    EXPECT_EQ(rs->value(u"CAccountType"_s).toInt16(), 1);
    EXPECT_EQ(rs->value(u"DAccountCode"_s).toString(), u"1000/000"_s);
    EXPECT_EQ(rs->value(u"CAccountCode"_s).toString(), u"CASH01"_s);
    EXPECT_EQ(rs->value(u"Remarks"_s).toString(), u"Moved to the tenant"_s);
    EXPECT_EQ(rs->value(u"CItemCode"_s).toString(), QString());
    rs->close();

    // The entry type is the one field kept, so a run of similar journals needs it typed only once.
    EXPECT_EQ(m_window->txtEntryType->text(), u"5 - Journals"_s);
    for (std::size_t s = 0; s < 2; ++s) {
        EXPECT_EQ(m_window->cboAccountType[s]->currentText(), u"G"_s);
        EXPECT_EQ(m_window->txtAccount[s]->text(), QString());
        EXPECT_EQ(m_window->cboTaxType[s]->currentIndex(), 0);
    }
    EXPECT_EQ(m_window->txtDescription->text(), QString());
    EXPECT_EQ(m_window->txtAmount->text(), u"0.00"_s);
    EXPECT_EQ(m_window->txtRemarks->toPlainText(), QString());

    // The next journal takes the next pair.
    fill();
    m_window->btnAccept_Click();
    // Index 3 is the credit line of the second journal: references 1 and 2 went to the first, 3
    // and 4 to this one.
    EXPECT_EQ(m_package.lines.at(3).reference, u"RAZ00004"_s);
    EXPECT_EQ(rows(), 2);
}

TEST_F(ProcessingJournalsWindow, ARefusedCreditLineLeavesNoRow)
{
    load();
    fill();
    // The answers are used up line by line: the debit line is accepted with 0 and the credit line
    // is refused with the text.
    m_package.answers = {u"0"_s, u"AccountCode | CustomerMaster 'CASH01' Not Found"_s};
    prompts().expectMsgBox(u"AccountCode | CustomerMaster 'CASH01' Not Found"_s).withTitle(u"Error Occured"_s).answer(ui::vbOK);
    // The second box names the debit line, RAZ00001, which had already been accepted when the
    // credit line failed.
    prompts().expectMsgBox(ui::TextMatch::contains(u"RAZ00001 of 100.00"_s)).withTitle(u"Error Occured"_s).answer(ui::vbOK);
    m_window->btnAccept_Click();
    EXPECT_EQ(rows(), 0);
    // Unlike an entry refused by the checks, this one is cleared from the window.
    EXPECT_EQ(m_window->txtAccount[1]->text(), QString());
}

TEST_F(ProcessingJournalsWindow, PropertyItemListsMoveWithTheDate)
{
    // Must come before load(). With this business type the item boxes are in use; with type 2 they
    // are disabled, as the end of the test shows.
    BusinessType() = 32;
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ClientCode, ArrivalDate, DepartureDate) VALUES "
                      "(1, 'FLAT1', 'TEN01', #1 March 2026#, #31 March 2026#), "
                      "(2, 'FLAT2', 'TEN01', #1 March 2026#, #5 March 2026#)"_s);
    ExecuteCompanySql(u"INSERT INTO Item (Code, SupplierCode) VALUES ('FLAT1', 'S001'), ('FLAT2', 'S001')"_s);
    load();
    chooseCustomer(0, u"TEN01"_s, u"Tenant"_s);
    QComboBox* tenant = m_window->cboItemCode[0];
    EXPECT_TRUE(tenant->isEnabled());
    // Both bookings cover 2 March, so the list holds None, FLAT1 and FLAT2.
    ASSERT_EQ(tenant->count(), 3);
    EXPECT_EQ(tenant->currentText(), u"None"_s);
    tenant->setCurrentIndex(tenant->findText(u"FLAT2"_s));

    // Position 2 is the supplier. Its list comes from the items with supplier code S001, again two
    // besides None.
    m_window->cboAccountType[1]->setCurrentIndex(2);
    m_window->cboAccountType_Click(1);
    m_window->btnAccount_Click(1);
    QComboBox* owner = m_window->cboItemCode[1];
    EXPECT_TRUE(owner->isEnabled());
    EXPECT_EQ(owner->count(), 3);

    // FLAT2 is let until 5 March, so on the 4th it is still listed and the choice survives the
    // refill.
    m_window->dpJournalDate->setDate(QDate(2026, 3, 4));
    EXPECT_EQ(tenant->currentText(), u"FLAT2"_s);
    // The supplier's list does not follow the date: it is left with "None" alone.
    EXPECT_EQ(owner->count(), 1);
    EXPECT_EQ(owner->currentIndex(), -1);
    // By the 20th only FLAT1 is still let. The chosen FLAT2 has left the list, so the box falls
    // back to None.
    m_window->dpJournalDate->setDate(QDate(2026, 3, 20));
    EXPECT_EQ(tenant->count(), 2);
    EXPECT_EQ(tenant->currentText(), u"None"_s);

    BusinessType() = 2;
    m_window->cboAccountType_Click(0);
    EXPECT_FALSE(m_window->cboItemCode[0]->isEnabled());
}

TEST_F(ProcessingJournalsWindow, ViewJournalHistoryOpensTheJournalStatement)
{
    load();
    // load() gave the window a callback that notes the report type, so the click is checked
    // without a report window.
    m_window->btnViewHistory_Click();
    EXPECT_EQ(m_reports, QList<std::int32_t>{5});
}

} // namespace
} // namespace qb::test
