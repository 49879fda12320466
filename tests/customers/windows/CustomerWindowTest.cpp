/*
 * Tests the customer window frmAddCustomer, and the small site, person, note and pick-list dialogs
 * around it, against a company database made afresh for each test. The fixture fills a few tables
 * and the global settings, then a test builds the window, calls its click and validate handlers
 * directly, and compares boxes, grids and stored rows with what it expects. Message boxes are
 * answered from a script that must be queued before the call that raises them, and modal dialogs
 * are played by a hook. Cameras, statements, hour readings and the contract window are replaced by
 * recorders. Much of this state is global, so tests put back hooks, factories and flags that SetUp
 * does not set.
 */
#include "customers/windows/frmAddCustomer.h"

#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "controls/ModalHook.h"
#include "controls/frmSelectAgent.h"
#include "customers/windows/frmAddCustDelivAddress.h"
#include "customers/windows/frmAddPerson.h"
#include "customers/windows/frmAddCustomerNote.h"
#include "controls/ctlFlexGrid.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/clsINIFiler.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/Workstation.h"
#include "platform/capture/Camera.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QDir>
#include <QGroupBox>
#include <QFile>
#include <QTemporaryDir>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include "controls/TabbedDialog.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

QString value(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString v = rs->eof() ? u"<none>"_s : rs->field(0).value().toString();
    rs->close();
    return v;
}

// Every test starts with the same two customers: CORP01, an account customer with a credit limit
// and its own billing interval, and CASH01, a private one with one stored person. The expected
// codes and counts build on exactly these rows, so another row here would shift them, such as the
// customer count of 2 that becomes 3 after a save.
class CustomerWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The path has to be set first, because the connection is opened from it and the SQL
        // helpers below need the connection.
        CompanyDatabasePath() = test::freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(CompanyDatabasePath(), test::companyDatabasePassword());
        // Whatever the fresh database holds in these tables is removed, so that counts and list
        // positions depend on the rows inserted here alone. Tests that rely on other tables, such
        // as Groups or Branch, empty those themselves.
        for (const char* table : {"CustomerMaster", "CustDeliveryAddresses", "Persons", "BankDetails",
                                  "CustomerCategories", "CorporateCustomer"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        // The category list starts with "0 - No category", so RET becomes entry 1. CASH01 is given
        // the category NONE, which has no row here, and therefore falls back to entry 0.
        ExecuteCompanySql(u"INSERT INTO CustomerCategories (Code, Description, CatIndex) VALUES ('RET', 'Retail', 1)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Category, IsCorporateCustomer, "_s
                          u"BillingInterval, CreditLimit) VALUES ('CORP01', 'Big Co', 'RET', True, 15, 1000)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Category) VALUES ('CASH01', 'Ann', 'NONE')"_s);
        // A person's ID is the customer code, a slash and the three-digit person code. With 001
        // taken, the next person added to CASH01 must become CASH01/002.
        ExecuteCompanySql(u"INSERT INTO Persons (ID, CustCode, PersonCode, IdNumber, LastName, FirstName, "_s
                          u"IsDefaultPerson, IDOrigin) VALUES ('CASH01/001', 'CASH01', '001', 'P12345', 'Smith', "_s
                          u"'Ann', True, 'Namibia')"_s);
        // The business type is set before the captions are built, and the tests that change the
        // type build new captions straight after it. Keep that order when adding a type to a test.
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        // A new customer takes this default: 28 appears in the interval box and selects entry 2 of
        // the interval list.
        Parameters()->setDefaultBillingInterval(28);
        CurrentUser() = std::make_shared<clsUser>();
        // Only the last of the four slots has a name. The window's printer list must then hold one
        // entry, which shows that empty slots are passed over.
        WorkstationPrinters() = {QString(), QString(), QString(), u"Screen Print"_s};
        // The clock stands still at a known date, so nothing that reads it can change from one run
        // to the next. TearDown releases it, otherwise later tests in the same program would go on
        // seeing this date.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 5), QTime(10, 0)));
    }
    void TearDown() override { clock::unpin(); }

    // Stores the folder under the key the window reads for its photos. The filer is a local
    // object, so its destructor has run by the time the helper returns and the setting can be read
    // at once.
    static void setPhotoFolder(const QString& folder)
    {
        clsINIFiler ini;   // written back when it goes
        ini.OpenDefaultINIFile();
        ini.WriteValue(u"General"_s, u"PhotoPath"_s, folder);
    }

    // A private customer's required boxes, filled.
    static void fillPrivate(frmAddCustomer& w)
    {
        w.txtDescription->setText(u"Smith Jo"_s);
        w.txtLastName->setText(u"Smith"_s);
        w.txtFirstName->setText(u"Jo"_s);
        // The window calls this number valid. Without its last digit, as 800101500908 in a later
        // test, it is refused.
        w.txtIdNumber->setText(u"8001015009087"_s);
        w.txtAddress[0]->setText(u"1 Main Road"_s);
        w.txtAddress[1]->setText(u"Town"_s);
        w.txtDAddress[0]->setText(u"2 Side Street"_s);
        w.txtDAddress[1]->setText(u"City"_s);
        w.txtTel->setText(u"0215551234"_s);
        w.txtMobile->setText(u"0825551234"_s);
        w.txtContactPerson->setText(u"Jo Smith"_s);
    }
};

TEST_F(CustomerWindowTest, ANewCustomerShowsZeroBalancesTheDefaultsAndTheCashCaption)
{
    frmAddCustomer w;
    // An empty code means a new customer. Nothing is stored at this point; the code stays empty
    // until the checks pass and the customer is saved.
    w.setCustomerCode(QString());
    EXPECT_EQ(w.windowTitle(), u"CASH CUSTOMER"_s);
    for (QLabel* l : {w.lblAccountBalance, w.lblOnRentBalance, w.lblTotalBalance, w.lblAvailableBalance})
        EXPECT_EQ(l->text(), u"0.00"_s);
    EXPECT_EQ(w.lblAvailableBalance->property("ForeColor").toInt(), 16711680);
    EXPECT_FALSE(w.chkOpenItem->isChecked());
    EXPECT_FALSE(w.chkOpenItem->isEnabled());
    EXPECT_EQ(w.txtBillingInterval->text(), u"28"_s);
    EXPECT_EQ(w.cboBillingInteval->currentIndex(), 2);
    EXPECT_EQ(w.cboCategory->itemText(0), u"0 - No category"_s);
    EXPECT_EQ(w.cboCategory->itemText(1), u"RET - Retail"_s);
    EXPECT_EQ(w.cboPrinter->count(), 1);
    EXPECT_FALSE(w.ssTab1->isTabVisible(4));   // equipment hire: no banking tab
    EXPECT_TRUE(w.ssTab1->isTabVisible(5));
    test::checkFirstSize(w, u"frmAddCustomer"_s);
}

// Each window is built alone, without a customer or the main window, so the sizes checked are
// those it gives itself.
TEST_F(CustomerWindowTest, TheCustomersSmallWindowsOpenWhole)
{
    frmAddPerson person;
    test::checkFirstSize(person, u"frmAddPerson"_s);
    frmAddCustDelivAddress address;
    // The address lines sit under their frame's caption.
    test::checkFirstSize(address, u"frmAddCustDelivAddress"_s, {},
                         {u"txtDelivAddress_0"_s, u"txtDelivAddress_1"_s, u"txtDelivAddress_2"_s,
                          u"txtDelivAddress_3"_s, u"txtDelivAddress_4"_s});
    frmAddCustomerNote note;
    test::checkFirstSize(note, u"frmAddCustomerNote"_s);
}

// One window shows several customers in turn, so each call of setCustomerCode must also clear what
// the last customer left behind. The company name of CORP01, for example, has to be gone once
// CASH01 is shown.
TEST_F(CustomerWindowTest, StoredCustomersShowTheirOwnFieldsOneAfterTheOther)
{
    frmAddCustomer w;
    w.setCustomerCode(QString());   // the default interval 28 selects entry 2
    w.setCustomerCode(u"CORP01"_s);
    EXPECT_EQ(w.windowTitle(), u"ACCOUNT CUSTOMER"_s);
    EXPECT_EQ(w.txtCompany->text(), u"Big Co"_s);
    EXPECT_EQ(w.cboCategory->currentIndex(), 1);
    EXPECT_EQ(w.txtBillingInterval->text(), u"15"_s);
    EXPECT_EQ(w.cboBillingInteval->currentIndex(), 2);   // 15 is no entry: the earlier choice stays
    // The available balance is the credit limit of 1000 with no balances against it.
    EXPECT_EQ(w.lblAvailableBalance->text(), u"1000.00"_s);

    w.setCustomerCode(u"CASH01"_s);
    EXPECT_TRUE(w.txtCompany->text().isEmpty());
    EXPECT_EQ(w.cboCategory->currentIndex(), 0);   // a category the list lacks
    EXPECT_EQ(w.txtLastName->text(), u"Smith"_s);
    EXPECT_EQ(w.txtIdNumber->text(), u"P12345"_s);
    // The stored origin marks the number as a foreign one, so the RSA box is off and the origin is
    // shown instead.
    EXPECT_FALSE(w.chkRsaId->isChecked());
    EXPECT_EQ(w.txtIDOrigin->text(), u"Namibia"_s);
    // Rows() counts the heading row too: 2 means one person, found in row 1. The same holds for
    // the grid of sites.
    EXPECT_EQ(w.cfgPersons->Rows(), 2);
    EXPECT_EQ(w.cfgPersons->TextMatrix(1, 1), u"P12345"_s);
    EXPECT_EQ(w.CustomerDescription(), u"Ann"_s);

    // Cancel ends the showing and empties the code, but the stored row must stay as it was.
    w.btnCancel_Click();
    EXPECT_TRUE(w.CustomerCode().isEmpty());
    EXPECT_EQ(value(u"SELECT Description FROM CustomerMaster WHERE Number = 'CASH01'"_s), u"Ann"_s);
}

// Accepting a new customer writes three linked rows: the customer, a first delivery site and a
// default person. The window makes up the customer code itself, and the two child rows take that
// code followed by /001 as their ID.
TEST_F(CustomerWindowTest, AcceptGivesANewCustomerItsCodeSiteAndDefaultPerson)
{
    frmAddCustomer w;
    w.setCustomerCode(QString());
    fillPrivate(w);
    EXPECT_EQ(w.txtInitials->text(), u"J"_s);
    EXPECT_EQ(w.lblIDValidH->text(), u"Valid"_s);
    w.btnAccept_Click();
    const QString code = w.CustomerCode();
    // The queries below are built from the code. With an empty one they would look for '/001' and
    // report misleading failures, so the test stops here.
    ASSERT_FALSE(code.isEmpty());
    // The test never sets NewContract, so this value comes from the window's own work.
    EXPECT_TRUE(w.NewContract);
    EXPECT_EQ(value(u"SELECT Description FROM CustomerMaster WHERE Number = '"_s + code + u"'"_s), u"Smith Jo"_s);
    // The site's name is taken from the first line of the delivery address.
    EXPECT_EQ(value(u"SELECT Site FROM CustDeliveryAddresses WHERE ID = '"_s + code + u"/001'"_s), u"2 Side Street"_s);
    EXPECT_EQ(value(u"SELECT IdNumber FROM Persons WHERE ID = '"_s + code + u"/001'"_s), u"8001015009087"_s);
}

// Accept and leaving the first tab run the same checks, since either of them saves a new customer.
// A refusal must keep the user on tab 0 and leave the table with the two rows of the fixture.
TEST_F(CustomerWindowTest, ARefusedAcceptOrTabChangeWritesNothing)
{
    frmAddCustomer w;
    w.setCustomerCode(QString());
    fillPrivate(w);
    // The box is not empty, yet four digits do not pass as a telephone number; the ten digits set
    // further down do.
    w.txtTel->setText(u"1234"_s);
    test::prompts().expectMsgBox(u"Telephone Number Required"_s).answer(ui::vbOK);
    w.btnAccept_Click();
    // Each scripted answer serves one message box, so the second refusal needs its own although
    // the text is the same.
    test::prompts().expectMsgBox(u"Telephone Number Required"_s).answer(ui::vbOK);
    w.ssTab1->setCurrentIndex(1);
    EXPECT_EQ(w.ssTab1->currentIndex(), 0);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM CustomerMaster"_s), u"2"_s);

    // Passing checks: the change of tab saves the new customer and lists its first site.
    w.txtTel->setText(u"0215551234"_s);
    w.ssTab1->setCurrentIndex(1);
    EXPECT_EQ(w.ssTab1->currentIndex(), 1);
    EXPECT_FALSE(w.txtNumber->text().isEmpty());
    // A heading row and the site that was saved together with the customer.
    EXPECT_EQ(w.cfgCustDelivAddress->Rows(), 2);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM CustomerMaster"_s), u"3"_s);
}

// The reason box is shown only while the account is blocked, and the user's profile decides
// whether block and reason may be changed.
TEST_F(CustomerWindowTest, ABlockedAccountShowsItsReasonAndOnlyProfileZeroMayChangeIt)
{
    ExecuteCompanySql(u"UPDATE CustomerMaster SET IsInactive = True, BlockedReason = 'Unpaid' WHERE Number = 'CASH01'"_s);
    frmAddCustomer w;
    w.setCustomerCode(u"CASH01"_s);
    // isHidden() asks for the box's own flag. The window is never shown in this test, so
    // isVisible() would be false for every box in it, hidden or not.
    EXPECT_FALSE(w.txtBlockReason->isHidden());
    EXPECT_EQ(w.txtBlockReason->text(), u"Unpaid"_s);
    CurrentUser()->setProfile(u"3"_s);
    // Changing the user's profile does not touch an open window. The rights are applied when the
    // window is activated, hence the call after each change.
    w.Form_Activate();
    EXPECT_FALSE(w.chkIsInActive->isEnabled());
    EXPECT_TRUE(w.txtBlockReason->Locked());
    CurrentUser()->setProfile(u"0"_s);
    w.Form_Activate();
    EXPECT_TRUE(w.chkIsInActive->isEnabled());
    EXPECT_FALSE(w.txtBlockReason->Locked());
    // Taking the tick away hides the reason at once, without another activation.
    w.chkIsInActive->setChecked(false);
    EXPECT_TRUE(w.txtBlockReason->isHidden());
}

// Follows the sites of a customer through their dialog: refused while the customer is unsaved,
// cancelled, added, refused for deletion and deleted. The grid and the table are compared as it
// goes, because both have to change together.
TEST_F(CustomerWindowTest, SitesAreAddedEditedAndDeletedThroughTheirDialog)
{
    ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, CustDelivCode, Site) VALUES "_s
                      u"('CASH01/001', 'CASH01', '001', 'Home')"_s);
    ExecuteCompanySql(u"DELETE FROM Groups"_s);
    // This contract refers to the first site, which is what makes the deletion of that site fail
    // later on. The site added through the dialog has no contract.
    ExecuteCompanySql(u"INSERT INTO Groups (Number, SiteNumber) VALUES (5, 'CASH01/001')"_s);
    frmAddCustomer w;
    w.setCustomerCode(QString());
    test::prompts().expectMsgBox(u"Sites can only be added after creating a new customer"_s).answer(ui::vbOK);
    w.btnAdd_Click();
    EXPECT_EQ(w.cfgCustDelivAddress->Rows(), 1);

    w.setCustomerCode(u"CASH01"_s);
    ASSERT_EQ(w.cfgCustDelivAddress->Rows(), 2);
    // The hook is handed the dialog in place of a user. It stays installed until it is replaced,
    // so it has to be set before the click that opens the dialog.
    modalHook<frmAddCustDelivAddress>() = [](frmAddCustDelivAddress& d) { d.btnCancel_Click(); };
    w.btnAdd_Click();
    EXPECT_EQ(w.cfgCustDelivAddress->Rows(), 2);
    // The collection behind the grid holds the sites without a heading row, so it counts one less
    // than the grid.
    EXPECT_EQ(w.mcolSites->Count(), 1);
    modalHook<frmAddCustDelivAddress>() = [](frmAddCustDelivAddress& d) {
        d.txtSite->setText(u"Farm"_s);
        d.txtCell->setText(u"082"_s);
        d.btnAccept_Click();
    };
    w.btnAdd_Click();
    // The new site gets the code after the highest one present, 001 + 1 = 002, and its ID is
    // joined from the customer code and that number.
    ASSERT_EQ(w.cfgCustDelivAddress->Rows(), 3);
    EXPECT_EQ(w.cfgCustDelivAddress->TextMatrix(2, 0), u"CASH01/002"_s);
    EXPECT_EQ(w.cfgCustDelivAddress->TextMatrix(2, 3), u"082"_s);
    EXPECT_EQ(w.cfgCustDelivAddress->TextMatrix(2, 4), u"002"_s);
    EXPECT_EQ(value(u"SELECT Site FROM CustDeliveryAddresses WHERE ID = 'CASH01/002'"_s), u"Farm"_s);

    // Row 0 is the heading, so row 1 is the first site, the one with the contract.
    w.cfgCustDelivAddress->setSelectedRow(1);
    test::prompts()
        .expectMsgBox(u"The selected Site cannot be deleted because it is already linked \r\nto a Contract."_s)
        .answer(ui::vbOK);
    w.btnDelete_Click();
    // The title tells this refusal apart from the question that is asked before a permitted
    // deletion.
    EXPECT_EQ(test::prompts().recorded().back().title, u"Delete Cannnot Continue"_s);
    w.cfgCustDelivAddress->setSelectedRow(2);
    test::prompts().expectMsgBox(u"Are you sure you want to remove 'Farm' ?"_s).answer(ui::vbYes);
    w.btnDelete_Click();
    EXPECT_EQ(w.cfgCustDelivAddress->Rows(), 2);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM CustDeliveryAddresses WHERE ClientCode = 'CASH01'"_s), u"1"_s);
    // The hook is global and outlives the test. Left in place, it would fill in and accept the
    // next such dialog opened by any other test.
    modalHook<frmAddCustDelivAddress>() = nullptr;
}

TEST_F(CustomerWindowTest, PersonsAreAddedWithTheNextCodeAndDeletedOnYes)
{
    frmAddCustomer w;
    w.setCustomerCode(u"CASH01"_s);
    modalHook<frmAddPerson>() = [](frmAddPerson& d) {
        // The spaces around the number must be gone when it reaches the grid, and the question
        // asked before deleting must show the trimmed number as well.
        d.txtIdNumber->setText(u" X99 "_s);
        d.txtLastName->setText(u"Jones"_s);
        d.btnAccept_Click();
    };
    w.btnAddPerson_Click();
    ASSERT_EQ(w.cfgPersons->Rows(), 3);
    EXPECT_EQ(w.cfgPersons->TextMatrix(2, 0), u"CASH01/002"_s);
    EXPECT_EQ(w.cfgPersons->TextMatrix(2, 1), u"X99"_s);
    w.cfgPersons->setSelectedRow(2);
    // Answering No leaves the row and its selection alone, which is why the next click asks about
    // the same person.
    test::prompts().expectMsgBox(u"Are you sure you want to remove 'X99' ?"_s).answer(ui::vbNo);
    w.btnDeletePerson_Click();
    EXPECT_EQ(w.cfgPersons->Rows(), 3);
    test::prompts().expectMsgBox(u"Are you sure you want to remove 'X99' ?"_s).answer(ui::vbYes);
    w.btnDeletePerson_Click();
    EXPECT_EQ(w.cfgPersons->Rows(), 2);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Persons WHERE CustCode = 'CASH01'"_s), u"1"_s);
    modalHook<frmAddPerson>() = nullptr;
}

// Four contracts are stored so that each view has something to leave out: 11 is on rent in the
// user's branch, 12 is invoiced, 13 belongs to another branch and 14 to another customer. Every
// view must show its own part of them with its own set of columns.
TEST_F(CustomerWindowTest, TheContractTabListsTheCustomersContractsOfTheBranch)
{
    // The lists are limited to the branch of the current user, so it has to be set before the
    // contract tab fills its list.
    CurrentUser()->setBranchID(3);
    ExecuteCompanySql(u"DELETE FROM Groups"_s);
    ExecuteCompanySql(u"INSERT INTO Groups (Number, ContractID, Status, SiteDescription, InvoiceNum, BranchID, "_s
                      u"ClientCode, DateEnd) VALUES (11, 1011, 'L', 'Yard', NULL, 3, 'CASH01', #3/1/2024#)"_s);
    ExecuteCompanySql(u"INSERT INTO Groups (Number, ContractID, Status, SiteDescription, InvoiceNum, BranchID, "_s
                      u"ClientCode, DateEnd) VALUES (12, 1012, 'I', 'Yard', 'INV7', 3, 'CASH01', #2/1/2024#)"_s);
    ExecuteCompanySql(u"INSERT INTO Groups (Number, ContractID, Status, BranchID, ClientCode) "_s
                      u"VALUES (13, 1013, 'L', 9, 'CASH01')"_s);   // another branch
    ExecuteCompanySql(u"INSERT INTO Groups (Number, ContractID, Status, BranchID, ClientCode) "_s
                      u"VALUES (14, 1014, 'L', 3, 'OTHER')"_s);
    frmAddCustomer w;
    w.setCustomerCode(u"CASH01"_s);
    // Going to the tab fills the list by itself, with the on-rent view chosen beforehand.
    w.ssTab1->setCurrentIndex(2);
    EXPECT_TRUE(w.radOnRentContracts->isChecked());
    ASSERT_EQ(w.lvContractDetails->ListItemCount(), 1);
    EXPECT_EQ(w.lvContractDetails->ListItems(1)->Text(), u"11"_s);
    EXPECT_EQ(w.lvContractDetails->ListItems(1)->SubItems(4), StatusText(u"L"_s));
    EXPECT_EQ(w.lvContractDetails->ColumnHeaderCount(), 6);

    w.radAllContracts->setChecked(true);
    // setChecked() on a radio button does not send Qt's clicked signal, so the handler that
    // refills the list is called by hand. The same pair of calls is needed for every change of
    // view.
    w.radContractView_Click();
    EXPECT_EQ(w.lvContractDetails->ColumnHeaderCount(), 7);
    // The rows are collected and sorted before they are compared, because the test does not lay
    // down the order of the list. Contract 11 has no invoice and so gives "11:".
    QStringList invoices;
    // List items are numbered from 1. SubItems(6) is the seventh column, the one this view has in
    // addition to the six of the on-rent view.
    for (int i = 1; i <= w.lvContractDetails->ListItemCount(); ++i)
        invoices << w.lvContractDetails->ListItems(i)->Text() + u':' + w.lvContractDetails->ListItems(i)->SubItems(6);
    invoices.sort();
    EXPECT_EQ(invoices, (QStringList{u"11:"_s, u"12:INV7"_s}));

    w.radOutstandingItems->setChecked(true);
    w.radContractView_Click();
    EXPECT_EQ(w.lvContractDetails->ColumnHeaderCount(), 10);
    EXPECT_FALSE(w.frameSelection->isHidden());

    // Balances: open contracts of every branch with their money columns and the total due.
    ExecuteCompanySql(u"UPDATE Groups SET CNAmount = -50 WHERE Number = 13"_s);
    w.radOutstandingBalances->setChecked(true);
    w.radAllBranches->setChecked(true);
    w.radContractView_Click();
    // Choosing all branches brings in contract 13 from branch 9. Contract 14 stays out, since the
    // customer still has to match.
    ASSERT_EQ(w.lvContractDetails->ListItemCount(), 2);   // 11 and 13; 12 is invoiced
    QStringList rows;
    for (int i = 1; i <= 2; ++i) {
        const ListItem* row = w.lvContractDetails->ListItems(i);
        rows << row->Text() + u'|' + row->SubItems(6) + u'|' + row->SubItems(7) + u'|' + row->SubItems(8) + u'|' +
                    row->SubItems(9);
    }
    rows.sort();
    EXPECT_EQ(rows, (QStringList{u"11|0.00|0.00|0.00|0.00"_s, u"13|0.00|-50.00|0.00|-50.00"_s}));
    // The total adds up the last column of both rows: 0.00 + -50.00, where the credit note of
    // contract 13 makes the sum negative.
    EXPECT_EQ(w.lblTotalDue->text(), u"R-50.00"_s);
    EXPECT_FALSE(w.lblTotalDue->isHidden());
}

// Codes in the currency list are padded with zeros to a common width. Without the accounting
// package the width is 2; with it, the width follows the longest code stored, and is 1 when the
// table is empty.
TEST_F(CustomerWindowTest, CurrencyListsTakeTheirWidthAndKeepAStoredCustomersCurrency)
{
    ExecuteCompanySql(u"DELETE FROM ForeignCurrency"_s);
    {
        frmAddCustomer w;   // no package: the home currency alone
        EXPECT_EQ(w.cboForeignCurrency->count(), 1);
        EXPECT_EQ(w.cboForeignCurrency->itemText(0), u"00 - Home Currency"_s);
    }
    EvolutionInterface() = true;
    UsePastelInterface() = true;
    {
        // The list is filled while the window is built, so every change of flags or rows needs a
        // new window to show.
        frmAddCustomer w;
        EXPECT_EQ(w.cboForeignCurrency->itemText(0), u"0 - Home Currency"_s);
    }
    // The longest code, 120, has three digits. Therefore 5 is listed as 005, 1 as 001, and the
    // home currency as 000.
    for (const char* row : {"5, 'Euro'", "120, 'Yen'", "1, 'Dollar'"})
        ExecuteCompanySql(u"INSERT INTO ForeignCurrency (CurrCode, CurrDesc) VALUES ("_s + QString::fromLatin1(row) + u')');
    ExecuteCompanySql(u"UPDATE CustomerMaster SET CurrencyCode = 120 WHERE Number = 'CASH01'"_s);
    frmAddCustomer w;
    EXPECT_EQ(w.mintCurrencyCodeWidth, 3);
    ASSERT_EQ(w.cboForeignCurrency->count(), 4);
    EXPECT_EQ(w.cboForeignCurrency->itemText(0), u"000 - Home Currency"_s);
    QStringList entries;
    for (int i = 1; i < 4; ++i)
        entries << w.cboForeignCurrency->itemText(i);
    entries.sort();
    EXPECT_EQ(entries, (QStringList{u"001 - Dollar"_s, u"005 - Euro"_s, u"120 - Yen"_s}));
    w.setCustomerCode(u"CASH01"_s);
    EXPECT_TRUE(w.cboForeignCurrency->currentText().startsWith(u"120"_s));
    // The currency of a stored customer cannot be changed any more, though the choice beside it
    // can. Going back to a new customer has to unlock the list and return it to the home currency.
    EXPECT_FALSE(w.cboForeignCurrency->isEnabled());
    EXPECT_TRUE(w.cboLocalForeignCurrency->isEnabled());
    w.setCustomerCode(QString());
    EXPECT_EQ(w.cboForeignCurrency->currentIndex(), 0);
    EXPECT_TRUE(w.cboForeignCurrency->isEnabled());
    // SetUp does not touch these two flags, so leaving them on would change the windows of later
    // tests.
    EvolutionInterface() = false;
    UsePastelInterface() = false;
}

TEST_F(CustomerWindowTest, PaymentTermsComeFromThePickListAndAClosedListKeepsThem)
{
    ExecuteCompanySql(u"DELETE FROM PaymentTerms"_s);
    ExecuteCompanySql(u"INSERT INTO PaymentTerms (PTCode, Description) VALUES ('30', 'Thirty days')"_s);
    frmAddCustomer w;
    w.setCustomerCode(QString());
    QString kind;
    // The hook stands for picking a row: it fills the two members that the customer window reads
    // after the list has closed. It also notes the title, because the same list window is given
    // its kind by the caller.
    modalHook<frmSelectAgent>() = [&kind](frmSelectAgent& list) {
        kind = list.windowTitle();
        list.Code = u"30"_s;
        list.Description = u"Thirty days"_s;
    };
    w.btnSelectPaymentTerms_Click();
    EXPECT_EQ(kind, u"Select Payment Terms"_s);
    EXPECT_EQ(w.txtPTCode->text(), u"30"_s);
    EXPECT_EQ(w.lblPaymentTermsDesc->text(), u"Thirty days"_s);
    // This hook does nothing, as when the user closes the list without a choice. The terms already
    // shown must then survive.
    modalHook<frmSelectAgent>() = [](frmSelectAgent&) {};
    w.btnSelectPaymentTerms_Click();
    EXPECT_EQ(w.txtPTCode->text(), u"30"_s);
    modalHook<frmSelectAgent>() = nullptr;
}

// Starting the camera saves a new customer first, then checks the ID number as a file name, and
// only then connects. Capturing saves the picture, shows it and releases the camera.
TEST_F(CustomerWindowTest, APhotoIsTakenThroughTheCameraUnderASafeIdNumber)
{
    QTemporaryDir photos;
    setPhotoFolder(photos.path());
    Parameters()->setPhotoFileType(u"jpg"_s);
    // The list of calls is shared between the test and the fake camera, so it can still be read
    // after the window has let the camera go.
    auto calls = std::make_shared<QStringList>();
    capture::setCameraFactory([calls](QWidget&) { return std::make_unique<capture::FakeCamera>(calls); });

    frmAddCustomer w;
    w.setCustomerCode(QString());
    fillPrivate(w);
    // Used as a file name, this text would lead out of the photo folder. It must be refused before
    // a camera is made, so the list of calls stays empty, although the customer has been saved by
    // then.
    w.txtIdNumber->setText(u"../8001015009087"_s);
    test::prompts().expectMsgBox(u"The ID number cannot be used as the photo's file name."_s).answer(ui::vbOK);
    w.btnStartCam_Click();   // the new customer is saved first, then the unsafe number refused
    EXPECT_TRUE(calls->isEmpty());
    EXPECT_FALSE(w.CustomerCode().isEmpty());

    // The spaces are trimmed before the name is built: the number, a dot and the photo type from
    // the parameters give 8001015009087.jpg.
    w.txtIdNumber->setText(u" 8001015009087 "_s);
    w.btnStartCam_Click();
    EXPECT_FALSE(w.btnCapture->isHidden());
    w.btnCapture_Click();
    const QString file = QDir(photos.path()).filePath(u"8001015009087.jpg"_s);
    // The order matters as much as the calls. The first click ends with the preview on; the second
    // turns it off before saving, and disconnects only after the file is written.
    EXPECT_EQ(*calls, (QStringList{u"connect"_s, u"rate 66"_s, u"preview on"_s, u"preview off"_s, u"save "_s + file,
                                   u"disconnect"_s}));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_FALSE(w.picPhoto->pixmap().isNull());
    EXPECT_TRUE(w.btnCapture->isHidden());
    // The factory is global, so it is put back to stop later tests from getting the fake camera.
    capture::setCameraFactory(nullptr);
}

// Two groups of checks stand before the camera, and their order is tested: first the photo
// settings, then the boxes a new customer must have filled.
TEST_F(CustomerWindowTest, TheCameraNeedsItsSettingsAndANewCustomersChecks)
{
    frmAddCustomer w;
    w.setCustomerCode(QString());
    test::prompts().expectMsgBox(u"Photo Path or Photo Type not setup"_s).answer(ui::vbOK);
    w.btnStartCam_Click();

    QTemporaryDir photos;
    // The window is already open, so this also shows that the folder and the photo type are read
    // at the click and not when the window is built.
    setPhotoFolder(photos.path());
    Parameters()->setPhotoFileType(u"jpg"_s);
    test::prompts().expectMsgBox(u"Description Required"_s).answer(ui::vbOK);
    w.btnStartCam_Click();
    // The refusal comes before anything is saved, so there is still no customer code.
    EXPECT_TRUE(w.CustomerCode().isEmpty());
    EXPECT_TRUE(w.btnCapture->isHidden());
}

// Goes through the rules of single boxes. Some act on each key, some on a change of text, and
// others only on leaving the box, which runValidate() stands for; its result tells whether the box
// may be left.
TEST_F(CustomerWindowTest, FieldRulesFilterApostrophesAndPadTheBankingNumbers)
{
    frmAddCustomer w;
    w.setCustomerCode(QString());
    w.txtDescription->setText(u"Ann"_s);
    // The apostrophe is dropped as it is typed, while the next key goes in as usual.
    w.txtDescription->typeKey('\'');
    w.txtDescription->typeKey('s');
    EXPECT_EQ(w.txtDescription->text(), u"Anns"_s);
    w.txtCreditLimit->typeKey('\'');   // digits only, but not on the apostrophe list
    w.txtAddress[2]->setText(u"O'Brien's Farm"_s);   // pasted: removed on leaving
    EXPECT_TRUE(w.txtAddress[2]->runValidate());
    EXPECT_EQ(w.txtAddress[2]->text(), u"OBriens Farm"_s);

    // Short numbers are filled up with zeros on the left: 25 becomes 000025. A number longer than
    // the box's width, such as 1234567 for the branch, is not cut. An empty account number turns
    // into zeros only, which BankDetailsComplete still counts as not filled.
    const struct {
        TextBox* box;
        QString typed;
        QString shown;
    } padded[] = {{w.txtAccountNumber, u"123"_s, u"0000000000000000123"_s},
                  {w.txtAccountNumber, QString(), u"0000000000000000000"_s},
                  {w.txtBranchNumber, u"25"_s, u"000025"_s},
                  {w.txtBranchNumber, u"1234567"_s, u"1234567"_s}};
    for (const auto& c : padded) {
        c.box->setText(c.typed);
        EXPECT_TRUE(c.box->runValidate()) << c.typed.toStdString();
        EXPECT_EQ(c.box->text(), c.shown);
    }
    w.txtBranchNumber->setText(u"12A"_s);
    test::prompts().expectMsgBox(u"Only numeric values can be entered into this field"_s).answer(ui::vbOK);
    EXPECT_FALSE(w.txtBranchNumber->runValidate());
    // The wrong text stays in the box, unpadded, for the user to correct.
    EXPECT_EQ(w.txtBranchNumber->text(), u"12A"_s);

    w.txtUserReference->setText(u"rent mar"_s);
    EXPECT_EQ(w.txtUserReference->text(), u"RENT MAR"_s);
    // Changing the text to capitals sets it anew. The cursor must stay behind the last of the
    // eight characters, or further typing would land in the wrong place.
    EXPECT_EQ(w.txtUserReference->cursorPosition(), 8);

    // An empty limit is turned into 0, so the box always holds a number once it has been left.
    w.txtCreditLimit->setText(QString());
    EXPECT_TRUE(w.txtCreditLimit->runValidate());
    EXPECT_EQ(w.txtCreditLimit->text(), u"0"_s);
}

// A paste is taken whole or not at all. A space, a letter or a minus sign refuses all of it, so
// "15a" leaves the box empty and does not give 15.
TEST_F(CustomerWindowTest, TheCreditLimitTakesAPasteOfDigitsOnly)
{
    frmAddCustomer w;
    w.setCustomerCode(QString());
    const struct {
        QString clipboard;
        QString shown;
    } cases[] = {{u"1500"_s, u"1500"_s}, {u"1 500"_s, QString()}, {u"15a"_s, QString()}, {u"-5"_s, QString()}};
    for (const auto& c : cases) {
        // Emptied for each case, since a refused paste leaves the box as it was and would show the
        // previous case's digits.
        w.txtCreditLimit->clear();
        QGuiApplication::clipboard()->setText(c.clipboard);
        QTest::keyClick(w.txtCreditLimit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(w.txtCreditLimit->text(), c.shown) << c.clipboard.toStdString();
    }
    // Another box pastes whatever the clipboard holds.
    w.txtAddress[2]->clear();
    // The clipboard still holds "-5" from the last case above, and this box accepts it.
    QTest::keyClick(w.txtAddress[2], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.txtAddress[2]->text(), u"-5"_s);
}

// Asks again and again whether the bank details are complete, filling one box after each refusal.
// Every call must then stop one box further on, which proves the order of the checks as well as
// their messages.
TEST_F(CustomerWindowTest, BankDetailsCompleteNamesTheFirstMissingBankingBox)
{
    frmAddCustomer w;
    w.setCustomerCode(u"CASH01"_s);
    EXPECT_TRUE(w.BankDetailsComplete());   // no electronic payment: nothing is required
    w.chkElectronicPayment->setChecked(true);
    const struct {
        TextBox* box;
        QString fill;
        QString missing;
    } steps[] = {{w.txtTransactionCode, u"1234567"_s, u"Mandatory Field Transaction Code not populated."_s},
                 {w.txtAccountNumber, u"0000000000000000123"_s, u"Mandatory Field Account Number not populated."_s},
                 {w.txtAccountName, u"A Smith"_s, u"Mandatory Field Account Name not populated."_s},
                 {w.txtBranchNumber, u"000025"_s, u"Mandatory Field Branch Number not populated."_s}};
    // A row of zeros is what leaving an empty account box produces, so it has to be reported as
    // missing just like an empty box.
    w.txtAccountNumber->setText(u"0000000000000000000"_s);
    w.txtAccountName->clear();
    w.txtBranchNumber->clear();
    for (const auto& s : steps) {
        test::prompts().expectMsgBox(s.missing).answer(ui::vbOK);
        EXPECT_FALSE(w.BankDetailsComplete()) << s.missing.toStdString();
        EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Exclamation);
        EXPECT_EQ(w.ssTab1->Tab(), 4);
        // For an empty box both sides are empty. It is the account number with its zeros that
        // shows the text really being selected.
        EXPECT_EQ(s.box->selectedText(), s.box->text());   // the failing box's text is selected
        s.box->setText(s.fill);
    }
    EXPECT_TRUE(w.BankDetailsComplete());
}

// A payment reference may belong to one customer only. The search has to pass over the customer
// being shown, or a stored customer could never leave the box holding its own reference.
TEST_F(CustomerWindowTest, APaymentReferenceOfAnotherCustomerKeepsTheFocus)
{
    ExecuteCompanySql(u"INSERT INTO CustomerDetails (CustCode, PaymentReferenceNumber) VALUES ('CORP01', 'REF9')"_s);
    frmAddCustomer w;
    w.setCustomerCode(u"CASH01"_s);
    w.txtPaymentRefNo->setText(u"REF9"_s);
    EXPECT_FALSE(w.txtPaymentRefNo->runValidate());
    w.txtPaymentRefNo->setText(u"REF10"_s);
    EXPECT_TRUE(w.txtPaymentRefNo->runValidate());
    w.setCustomerCode(u"CORP01"_s);   // its own reference stands
    w.txtPaymentRefNo->setText(u"REF9"_s);
    EXPECT_TRUE(w.txtPaymentRefNo->runValidate());
}

// Accepting the offer puts a free code in the box but still returns false, so the user stays there
// and sees the new code. The second call finds it unused and passes without a question.
TEST_F(CustomerWindowTest, ATakenCodeOffersTheNearestUnusedOne)
{
    frmAddCustomer w;
    w.setCustomerCode(QString());
    w.txtNumber->setText(u"CASH01"_s);
    test::prompts().expectMsgBox(u"A similar account code already exists. Do want to use the nearest unused code ?"_s)
        .answer(ui::vbYes);
    EXPECT_FALSE(w.txtNumber_Enter());
    EXPECT_NE(w.txtNumber->text(), u"CASH01"_s);
    EXPECT_TRUE(w.txtNumber_Enter());   // the offered code is free
}

// In this business type the second user field holds an ID number, which no two customers may
// share. A customer's own number passes; a number found with another one ends the showing.
TEST_F(CustomerWindowTest, SelfStorageChecksTheIdNumberInTheSecondUserFieldAgainstOtherCustomers)
{
    BusinessType() = business::SelfStorage;
    Captions() = std::make_unique<clsCaptions>();
    // UserDefined2 is the column behind txtUDF[1], as the boxes are counted from 0.
    ExecuteCompanySql(u"UPDATE CustomerMaster SET UserDefined2 = '7001015009081' WHERE Number = 'CORP01'"_s);
    ExecuteCompanySql(u"UPDATE CustomerMaster SET UserDefined2 = '500' WHERE Number = 'CASH01'"_s);
    // The fields have to exist before the window is built. They are global and are therefore
    // removed again at the end.
    PastelFields() = std::make_unique<clsPastelFields>();
    frmAddCustomer w;
    w.setCustomerCode(u"CORP01"_s);
    w.txtNumber->setLocked(false);   // as with the Evolution interface
    w.txtUDF[1]->setText(u"7001015009081"_s);   // its own number
    EXPECT_TRUE(w.txtUDF[1]->runValidate());
    EXPECT_EQ(w.CustomerCode(), u"CORP01"_s);
    // In an SQL LIKE pattern, % stands for any run of characters, so an unescaped "50%" would find
    // the "500" stored with CASH01.
    w.txtUDF[1]->setText(u"50%"_s);   // a wildcard typed matches only itself, not another's "500"
    EXPECT_TRUE(w.txtUDF[1]->runValidate());
    EXPECT_EQ(w.CustomerCode(), u"CORP01"_s);

    w.setCustomerCode(u"CASH01"_s);
    w.txtNumber->setLocked(false);
    w.txtUDF[1]->setText(u"7001015009081"_s);
    test::prompts().expectMsgBox(u"ID Number already used for customer : CORP01."_s).answer(ui::vbOK);
    w.txtUDF[1]->runValidate();
    EXPECT_TRUE(w.CustomerCode().isEmpty());   // the showing ended, nothing kept
    PastelFields().reset();
}

// The button for a new contract checks several things in turn and reports the first that fails.
// The test clears one obstacle after another: maintenance branch, missing shift, blocked customer,
// credit limit, required boxes and last the ID number.
TEST_F(CustomerWindowTest, TheContractButtonsRefuseInTheirOrderAndCopyToDescriptionJoinsTheNames)
{
    ExecuteCompanySql(u"DELETE FROM Branch"_s);
    ExecuteCompanySql(u"DELETE FROM TransactionShift"_s);
    // A branch is known by its Colour.
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country, IsMaintenanceBranch) VALUES (7, 'Depot', 'ZA', True)"_s);
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country, IsMaintenanceBranch) VALUES (8, 'Shop', 'ZA', False)"_s);
    // These are the Colour values of the two rows above, since the user's branch is matched
    // against that column.
    const std::int32_t depot = 7;
    const std::int32_t shop = 8;
    frmAddCustomer w;
    w.NewContract = true;
    w.setCustomerCode(u"CORP01"_s);
    const QString maintenance = u"Maintenance Branch - Hire Contract Not Allowed."_s;
    const QString noShift = u"No shift has been opened.\r\n\r\nPlease consult your supervisor for further information."_s;
    CurrentUser()->setBranchID(depot);
    // Both buttons share the branch check, so one loop runs them through pointers to their
    // handlers.
    for (auto click : {&frmAddCustomer::btnNewContract_Click, &frmAddCustomer::btnExistingContract_Click}) {
        test::prompts().expectMsgBox(maintenance).answer(ui::vbOK);
        (w.*click)();
    }
    CurrentUser()->setBranchID(shop);
    test::prompts().expectMsgBox(noShift).answer(ui::vbOK);
    w.btnNewContract_Click();
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, PastelBeforeUpdate, "_s
                      u"PastelAfterUpdate) VALUES ('SFT00001', 0, True, True, True)"_s);
    w.btnExistingContract_Click();   // no contract row: nothing happens

    const QString credit = u"Credit Limit exceeded.  Customer must make a payment or apply for additional credit."_s;
    // The check reads the balance shown in the label, so one cent below zero is enough to refuse.
    w.lblAvailableBalance->setText(u"-0.01"_s);
    test::prompts().expectMsgBox(credit).answer(ui::vbOK);
    w.btnNewContract_Click();
    w.chkIsInActive->setChecked(true);   // blocked comes first, whatever the credit
    test::prompts().expectMsgBox(u"Inactive Customers can not be selected. Change the customer to active before "_s
                                 u"selecting."_s)
        .answer(ui::vbOK);
    w.btnNewContract_Click();
    w.chkIsInActive->setChecked(false);
    w.txtDescription->setText(QString());   // with the override the credit passes; Accept is off
    // The available balance is still -0.01 here. This parameter lets it pass, and so the next
    // check, for the required boxes, is reached.
    Parameters()->setAllowChangeCashToAccount(true);
    test::prompts().expectMsgBox(u"Please enter all required information"_s).answer(ui::vbOK);
    w.btnNewContract_Click();
    // A refusal must not leave the request for a new contract standing.
    EXPECT_FALSE(w.mblnOpenNewContract);

    w.setCustomerCode(u"CASH01"_s);   // a private customer needs a valid number or a reason
    w.chkRsaId->setChecked(true);
    w.txtIdNumber->setText(u"800101500908"_s);
    test::prompts().expectMsgBox(u"Please enter a valid ID Number."_s).answer(ui::vbOK);
    w.btnNewContract_Click();
    // With the RSA box off, the number is no longer checked, but the origin box must then say why.
    w.chkRsaId->setChecked(false);
    w.txtIDOrigin->clear();
    test::prompts().expectMsgBox(u"Please enter a reason for not entering a valid ID Number."_s).answer(ui::vbOK);
    w.btnNewContract_Click();

    w.txtLastName->setText(u"Smith"_s);
    w.txtFirstName->setText(u"Anna"_s);
    w.btnAccDescription_Click();
    EXPECT_EQ(w.txtDescription->text(), u"Smith Anna"_s);
    w.txtLastName->clear();
    w.txtFirstName->clear();
    w.btnAccDescription_Click();
    // The two names are joined with a space whether or not they are filled, so two empty boxes
    // give a single space.
    EXPECT_EQ(w.txtDescription->text(), u" "_s);
}

// Typed as the user does: the focus in the box, a click at its end, the keys one by one.
void typeAtEnd(TextBox* box, const QString& text)
{
    // end(false) moves the cursor to the end and drops any selection, so the keys are added to the
    // text instead of replacing it.
    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, text);
}

// The description and the initials are built from the names until the user gives them a text of
// his own. From then on each is left alone, separately from the other, until it is emptied.
TEST_F(CustomerWindowTest, DescriptionAndInitialsFollowTheNamesUntilTheUserTypesHisOwn)
{
    struct Case {
        const char* what;
        const char* description;   // typed before the names
        const char* initials;
        const char* company;
        const char* wantDescription;
        const char* wantInitials;
    };
    // In the first case the three boxes are entered but nothing is typed, which must not count as
    // a text of the user's own. In the last, the company name fills the description, so the names
    // cannot replace it, while the initials still follow them.
    const Case cases[] = {
        {"names only", "", "", "", "Smith Anna", "A"},
        {"own description and initials kept", "Anna Plant Hire", "AM", "", "Anna Plant Hire", "AM"},
        {"a company name leaves the description alone", "", "", "Smith Bros", "Smith Bros", "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window for each case, so that nothing typed in one case is remembered in the next.
        frmAddCustomer w;
        w.setCustomerCode(QString());
        w.show();
        w.activateWindow();
        // Qt gives a box the focus only when its window is active, and typeAtEnd depends on that
        // focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        typeAtEnd(w.txtDescription, QString::fromUtf8(c.description));
        typeAtEnd(w.txtInitials, QString::fromUtf8(c.initials));
        typeAtEnd(w.txtCompany, QString::fromUtf8(c.company));
        typeAtEnd(w.txtLastName, u"Smith"_s);
        typeAtEnd(w.txtFirstName, u"Anna"_s);
        EXPECT_EQ(w.txtDescription->text(), QString::fromUtf8(c.wantDescription));
        EXPECT_EQ(w.txtInitials->text(), QString::fromUtf8(c.wantInitials));
    }

    // Built from the names, they follow a corrected name; once the user types in them they stay.
    frmAddCustomer w;
    w.setCustomerCode(QString());
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    typeAtEnd(w.txtFirstName, u"Ana"_s);
    typeAtEnd(w.txtLastName, u"Smith"_s);
    // The last name comes first in the description, although it was typed second.
    EXPECT_EQ(w.txtDescription->text(), u"Smith Ana"_s);
    w.txtFirstName->setFocus();
    w.txtFirstName->selectAll();
    // The whole name is selected, so the first key replaces it and the rest are added. The
    // description has to follow each step.
    QTest::keyClicks(w.txtFirstName, u"Bella"_s);
    EXPECT_EQ(w.txtDescription->text(), u"Smith Bella"_s);
    EXPECT_EQ(w.txtInitials->text(), u"B"_s);
    typeAtEnd(w.txtDescription, u" (Pty)"_s);
    typeAtEnd(w.txtInitials, u"M"_s);
    typeAtEnd(w.txtLastName, u"e"_s);
    // The letter added to the last name must not show here, nor the text typed by the user be
    // lost.
    EXPECT_EQ(w.txtDescription->text(), u"Smith Bella (Pty)"_s);
    EXPECT_EQ(w.txtInitials->text(), u"BM"_s);
    // Emptied by the user, the description is built from the names again.
    w.txtDescription->setFocus();
    w.txtDescription->selectAll();
    QTest::keyClick(w.txtDescription, Qt::Key_Delete);
    // The description is a required box, so Accept goes off as soon as it is empty.
    EXPECT_FALSE(w.btnAccept->isEnabled());
    typeAtEnd(w.txtFirstName, u"h"_s);
    // Rebuilt from both names as they now stand, including the letter typed into the last name
    // while the description was being kept.
    EXPECT_EQ(w.txtDescription->text(), u"Smithe Bellah"_s);

    // A stored customer whose description is not its names keeps it when a name is corrected.
    w.setCustomerCode(u"CASH01"_s);
    // The stored description is the first name alone, which differs from what the two names would
    // give, so the window treats it as the user's own.
    typeAtEnd(w.txtFirstName, u"e"_s);
    EXPECT_EQ(w.txtDescription->text(), u"Ann"_s);
    EXPECT_EQ(w.txtInitials->text(), u"A"_s);
}

TEST_F(CustomerWindowTest, WithoutAnRsaIdTheOriginBoxShowsWithItsLabel)
{
    frmAddCustomer w;
    w.setCustomerCode(QString());
    w.show();
    // The window is really shown in this test, because isVisible() is true only when the window
    // and every parent are visible too. The pending events are run to let the layout settle.
    QCoreApplication::processEvents();
    w.txtIdNumber->setText(u"12345"_s);
    EXPECT_EQ(w.lblIDValidH->text(), u"False"_s);
    w.chkRsaId->setChecked(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.txtIDOrigin->isVisible());
    EXPECT_TRUE(w.lblIDOrigin->isVisible());
    EXPECT_EQ(w.lblIDOrigin->text(), u"ID Origin"_s);
    EXPECT_TRUE(w.lblIDValidH->text().isEmpty()) << "an RSA verdict beside another country's number";
    // The geometry is checked while the origin box and its label are showing, when they could
    // overlap their neighbours.
    test::checkGeometry(w, u"frmAddCustomer"_s);
    w.txtIDOrigin->setText(u"Namibia"_s);
    w.chkRsaId->setChecked(true);
    EXPECT_FALSE(w.txtIDOrigin->isVisible());
    EXPECT_FALSE(w.lblIDOrigin->isVisible());
    // Going back to an RSA number empties the origin, so a country cannot stay behind unseen. The
    // verdict on the unchanged number returns with it.
    EXPECT_TRUE(w.txtIDOrigin->text().isEmpty());
    EXPECT_EQ(w.lblIDValidH->text(), u"False"_s);

    // A stored person with an origin shows it labelled.
    w.setCustomerCode(u"CASH01"_s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.lblIDOrigin->isVisible());
    EXPECT_EQ(w.txtIDOrigin->text(), u"Namibia"_s);
}

// The two outstanding views each have their own print button and the others have none. CASH01 has
// no contracts here, so printing gives a message and no printout.
TEST_F(CustomerWindowTest, EachOutstandingViewOffersItsPrintoutAndAnEmptyListPrintsNothing)
{
    frmAddCustomer w;
    w.setCustomerCode(u"CASH01"_s);
    w.radOutstandingBalances->setChecked(true);
    w.radContractView_Click();
    EXPECT_FALSE(w.btnPrintOS->isHidden());
    EXPECT_TRUE(w.btnPrintOSItems->isHidden());
    test::prompts().expectMsgBox(u"No results found"_s).withTitle("No Results").answer(ui::vbOK);
    w.btnPrintOS_Click();
    w.radOutstandingItems->setChecked(true);
    w.radContractView_Click();
    EXPECT_TRUE(w.btnPrintOS->isHidden());
    EXPECT_FALSE(w.btnPrintOSItems->isHidden());
    w.radOnRentContracts->setChecked(true);
    w.radContractView_Click();
    EXPECT_TRUE(w.btnPrintOS->isHidden());
    EXPECT_TRUE(w.btnPrintOSItems->isHidden());
}

TEST_F(CustomerWindowTest, StatementsRunForTheShownCustomerOnlyAndThePackageOneNeedsALinkedUser)
{
    std::vector<frmAddCustomer::StatementRun> runs;
    // The opener takes the place of the statement window and keeps each request, so the test can
    // look at what would have been run.
    frmAddCustomer::StatementRunOpener() = [&runs](const frmAddCustomer::StatementRun& run) { runs.push_back(run); };
    frmAddCustomer w;
    EXPECT_FALSE(w.btnCustomerStatement->isHidden());
    EXPECT_FALSE(w.btnPastelStatement->isHidden());
    w.setCustomerCode(QString());
    w.btnCustomerStatement_Click();   // not saved yet: nothing
    w.btnPastelStatement_Click();
    EXPECT_TRUE(runs.empty());

    w.setCustomerCode(u"CORP01"_s);
    w.btnCustomerStatement_Click();
    ASSERT_EQ(runs.size(), 1u);
    // The same code as start and end of the range keeps the statement to the one customer shown.
    EXPECT_EQ(runs[0].CustomerFrom, u"CORP01"_s);
    EXPECT_EQ(runs[0].CustomerTo, u"CORP01"_s);
    EXPECT_EQ(runs[0].BillingInterval, 15);
    EXPECT_EQ(runs[0].CustomerDescription, u"Big Co"_s);

    test::prompts()
        .expectMsgBox(u"Not available in this mode!\r\n\r\nUser not linked to Pervasive database."_s)
        .withTitle("Quellbay")
        .answer(ui::vbOK);
    w.btnPastelStatement_Click();
}

// The button appears only for rows whose status text allows readings. What it hands over is put
// together from the columns of the selected row and from the customer being shown.
TEST_F(CustomerWindowTest, HourReadingsOpenForAnOnRentOrReturnedContractWithTheRowsHeader)
{
    std::vector<HourReadingHeader> opened;
    frmAddCustomer::HourReadingOpener() = [&opened](QWidget*, const HourReadingHeader& h) {
        opened.push_back(h);
        return true;
    };
    frmAddCustomer w;
    w.NewContract = true;
    w.setCustomerCode(u"CORP01"_s);
    w.radAllContracts->setChecked(true);
    // Replaces the list by one row with the given status. The item adds itself to the list, which
    // then owns it. Making it current is no click, so the click handler is called by hand.
    const auto row = [&w](const QString& status) {
        w.lvContractDetails->clear();
        auto* item = new QTreeWidgetItem(w.lvContractDetails, {u" 00042"_s, u"C42"_s, u"2024/03/01"_s,
                                                               u"2024/03/31"_s, status, u"Yard 3"_s});
        w.lvContractDetails->setCurrentItem(item);
        w.lvContractDetails_ItemClick();
    };
    row(u"Provisional"_s);
    EXPECT_TRUE(w.btnHourReadings->isHidden());
    row(u"Returned"_s);
    EXPECT_FALSE(w.btnHourReadings->isHidden());
    row(u"On Rent"_s);
    EXPECT_FALSE(w.btnHourReadings->isHidden());
    w.btnHourReadings_Click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_FALSE(opened[0].SupplierSide);
    // The list shows the number as text with a space and zeros in front; " 00042" has to be read
    // as 42.
    EXPECT_EQ(opened[0].ContractNumber, 42);
    EXPECT_EQ(opened[0].CustomerCode, u"CORP01"_s);
    EXPECT_EQ(opened[0].ContractID, u"C42"_s);
    EXPECT_EQ(opened[0].DateStart, u"2024/03/01"_s);
    EXPECT_EQ(opened[0].DateEnd, u"2024/03/31"_s);
    EXPECT_EQ(opened[0].SiteDescription, u"Yard 3"_s);
    EXPECT_EQ(opened[0].CustomerName, u"Big Co"_s);
}

// Each row gives the business type, then whether the contract, bank and person tabs, the payment
// reference and the corporate box are shown. The tabs keep their indexes when others are hidden,
// so the same numbers serve for every type.
TEST_F(CustomerWindowTest, EachBusinessTypeShowsItsOwnTabsAndBoxes)
{
    const struct {
        std::int32_t type;
        bool contracts, bank, persons, paymentRef, corporate;
    } cases[] = {
        {business::EquipmentHire, true, false, true, false, true},
        {business::SelfStorage, false, false, false, false, false},
        {business::PropertyManagement, true, true, true, true, true},
        {business::ContractManagement, false, false, false, true, true},
        {business::VehicleHire, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        BusinessType() = c.type;
        Captions() = std::make_unique<clsCaptions>();
        frmAddCustomer w;
        w.setCustomerCode(QString());
        EXPECT_EQ(w.ssTab1->isTabVisible(2), c.contracts);
        EXPECT_EQ(w.ssTab1->isTabVisible(4), c.bank);
        EXPECT_EQ(w.ssTab1->isTabVisible(5), c.persons);
        EXPECT_EQ(!w.txtPaymentRefNo->isHidden(), c.paymentRef);
        EXPECT_EQ(!w.chkCorporateCustomer->isHidden(), c.corporate);
    }
}

TEST_F(CustomerWindowTest, CounterStaffAndManagersMayNotChangeTheAccountFieldsButTheDefaultUserMay)
{
    // The table has to be built first, because the cases below take their bits from it.
    BuildPermissionTable();
    const auto bit = [](int entry) { return PermissionTable()[static_cast<std::size_t>(entry)].Bit; };
    const struct {
        QString user;
        std::int32_t permission;
        bool locked;
    } cases[] = {
        {u"ann"_s, bit(17), true},
        {u"ann"_s, bit(18), true},
        {u"ann"_s, bit(0) | bit(4), false},   // the entries' numbers are no bit set of their own
        {u"ann"_s, 0, false},
        {u"Default User"_s, bit(17) | bit(18), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.permission);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->setUserName(c.user);
        CurrentUser()->setPermission(c.permission);
        // The rights are applied while the window is built, so the user of each case has to be in
        // place before this line.
        frmAddCustomer w;
        EXPECT_EQ(!w.txtCreditLimit->isEnabled(), c.locked);
        EXPECT_EQ(!w.cboCategory->isEnabled(), c.locked);
    }
}

// A new contract first saves the customer and then opens the contract window with the code just
// made. Editing instead takes the contract number from the selected row. The opener records both
// requests.
TEST_F(CustomerWindowTest, TheContractButtonsAcceptAndOpenTheContractWindowOnANewOrTheSelectedContract)
{
    ExecuteCompanySql(u"DELETE FROM Branch"_s);
    ExecuteCompanySql(u"DELETE FROM TransactionShift"_s);
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country, IsMaintenanceBranch) VALUES (8, 'Shop', 'ZA', False)"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, PastelBeforeUpdate, "_s
                      u"PastelAfterUpdate) VALUES ('SFT00001', 0, True, True, True)"_s);
    CurrentUser()->setBranchID(8);
    std::vector<frmAddCustomer::ContractWindowRequest> opened;
    frmAddCustomer w;
    w.NewContract = true;
    w.setCustomerCode(QString());
    w.Form_Activate();
    EXPECT_TRUE(w.btnNewContract->isHidden());   // no contract window installed
    frmAddCustomer::ContractWindowOpener() = [&opened](const frmAddCustomer::ContractWindowRequest& r) {
        opened.push_back(r);
    };
    // Whether a contract window can be opened is looked up on activation, so the button appears
    // only after this second call.
    w.Form_Activate();
    EXPECT_FALSE(w.btnNewContract->isHidden());

    fillPrivate(w);
    w.radDepositReq->setChecked(true);
    w.btnNewContract_Click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].CreateContract);
    EXPECT_FALSE(opened[0].EditContract);
    EXPECT_TRUE(opened[0].CashAccount);
    EXPECT_TRUE(opened[0].DepositRequired);
    // The customer was unsaved before the click, so a matching code shows that saving came before
    // opening.
    EXPECT_EQ(opened[0].ClientCode, w.CustomerCode());
    EXPECT_FALSE(opened[0].ClientCode.isEmpty());
    EXPECT_FALSE(w.mblnOpenNewContract);

    // Edit / View opens the selected row's contract.
    w.radAllContracts->setChecked(true);
    auto* row = new QTreeWidgetItem(w.lvContractDetails, {u" 00042"_s, u"C42"_s});
    w.lvContractDetails->setCurrentItem(row);
    // The contract buttons ask for the required information while Accept is off, so it is switched
    // on to let the click get through.
    w.btnAccept->setEnabled(true);
    w.btnExistingContract_Click();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[1].EditContract);
    EXPECT_FALSE(opened[1].CreateContract);
    EXPECT_EQ(opened[1].GroupNumber, 42);
}

} // namespace
} // namespace qb
