/*
 * Tests the company setup window, whose settings are spread over the Parameter table, the
 * point-of-sale row, the workstation's values and the INI file. The fixture fills a new database
 * with known branches, taxes and categories and saves a settings row. A test then opens the
 * window, edits its public controls, calls the button handlers directly and compares each store
 * with what is expected. Modal dialogs are answered by hooks or scripted prompts, which must be in
 * place before the call that opens them. The tests also cover the order within accept: checks
 * first, then the writes, with a failure leaving the stored setup as it was.
 */
#include "controls/ModalHook.h"
#include "controls/frmPOSDialogBox.h"
#include "core/AccountingWorkstation.h"
#include "core/BookingChartSettings.h"
#include "core/CompanyConnection.h"
#include "core/WorkstationSettings.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modStartUp.h"
#include "controls/TextBox.h"
#include "core/windows/frmMDIMain.h"
#include "controls/frmSelectAgent.h"
#include "core/windows/frmSetupCompany.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;
using namespace qb::ui;

namespace {

// Supplies the starting data that the tests refer to by list position and by value, so a change
// here shifts the expectations below.
class SetupCompanyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Needed before the SQL statements and before the settings objects, which all work on this
        // connection.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
        // The tables are emptied before they are filled, which fixes the list positions: with the
        // "No Branch," entry at 0, Durban is at 1 and Windhoek at 2. The second tax has no
        // description on purpose.
        const char* const statements[] = {
            "DELETE FROM Branch",
            "INSERT INTO Branch (Colour, City, Country) VALUES (5, 'Durban', 'South Africa')",
            "INSERT INTO Branch (Colour, City, Country) VALUES (6, 'Windhoek', 'Namibia')",
            "DELETE FROM KestraTax",
            "INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (1, 'VAT', 15, 1)",
            "INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (2, '', 5, 2)",
            "DELETE FROM CustomerCategories",
            "INSERT INTO CustomerCategories (Code, Description, CatIndex) VALUES ('CA', 'Cash', 1)",
            "INSERT INTO CustomerCategories (Code, Description, CatIndex) VALUES ('TR', 'Trade', 2)",
            "DELETE FROM ItemCategory",
            "INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (12, 'Pumps')",
        };
        for (const char* sql : statements)
            ExecuteCompanySql(QString::fromLatin1(sql));
        // Runs after the inserts so that the branch list holds the two cities above.
        LoadBranchTable();
        Parameters() = std::make_shared<clsParameters>();
        clsParameters& p = *Parameters();
        p.setCompanyName(u"Acme Hire"_s);
        p.setNextCustInvNum(u"IN000001"_s);
        p.setInvoiceAdjective(u"AD"_s);
        p.setNextCNNum(u"CN000001"_s);
        p.setNextSuppInvNum(u"SU000001"_s);
        // The scaled value counts ten-thousandths, so 12500 is 1.25. The later check for a typed
        // 1.3 uses 13000 in the same way.
        p.setExchangeRate(Currency::fromScaled(12500));
        // An old date makes it visible whether accept stamped the exchange rate anew or left it
        // alone.
        p.setExchangeRateDate(DateTime::fromDate(QDate(2023, 1, 2)));
        p.setThisDatabaseManages(3);
        p.setDefaultBillingInterval(25);
        p.setDefaultTaxType(1);
        p.setDefaultCashCategory(u"TR"_s);
        // A starting marker that the images path tests expect to see kept, or replaced by U or N.
        p.setImagePathChange(u"Y"_s);
        p.Save();
        POSParameter() = std::make_unique<clsPOSParameter>();
        // Records the message and presses OK, so a point-of-sale box does not hold up the test.
        // The hook refers to this fixture object, and SetUp installs a new one for the next test.
        modalHook<frmPOSDialogBox>() = [this](frmPOSDialogBox& box) {
            posMessages << box.PosPrompt;
            box.btnOk_Click();
        };
    }

    // Reads the table itself instead of Parameters(), so it shows what was really written even
    // where the object in memory differs.
    static Variant stored(const QString& column)
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT * FROM Parameter"_s, db::CursorType::Static, db::LockType::ReadOnly);
        return rs->value(column);
    }
    // Opens the INI file anew on each call, which lets it see what the window has just saved.
    static QString iniValue(const QString& section, const QString& key)
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        return ini.ReadValue(section, key);
    }
    static void writeIni(const QString& section, const QString& key, const QString& value)
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(section, key, value);
    }

    // Texts of the point-of-sale boxes in the order shown. Ordinary message boxes go through the
    // scripted prompts instead.
    QStringList posMessages;
};

// Checks how raw stored values turn into list entries and enabled states, and that loading them
// does not count as an edit.
TEST_F(SetupCompanyTest, OpensWithTheStoredSettings)
{
    // The INI values must be written before the window is built, since it reads them while
    // opening.
    writeIni(u"ItemGrid"_s, u"NumberOfRows"_s, u"50"_s);
    writeIni(u"General"_s, u"Location"_s, u"Front desk"_s);
    frmSetupCompany w;
    EXPECT_EQ(w.windowTitle(), u"Company Setup"_s);
    EXPECT_EQ(w.SSTab1->count(), 6);
    EXPECT_EQ(w.SSTab1->tabText(4), u"Synchronization"_s);
    EXPECT_EQ(w.txtCompanyName->text(), u"Acme Hire"_s);
    EXPECT_EQ(w.txtLocation->text(), u"Front desk"_s);
    EXPECT_EQ(w.txtNumberofRows->text(), u"50"_s);
    // The stored manager number 3 selects "Event Hire", and the stored interval 25 appears as "On
    // 25th Day".
    EXPECT_EQ(w.cboDatabaseManager->currentText(), u"Event Hire"_s);
    EXPECT_EQ(w.cboBillingInterval->currentText(), u"On 25th Day"_s);
    EXPECT_EQ(w.cboTaxCode->count(), 2);      // the type without a description is not offered
    EXPECT_EQ(w.cboTaxCode->currentText(), u"1 - VAT (15%)"_s);
    EXPECT_EQ(w.cboCategory->currentText(), u"TR - Trade"_s);
    EXPECT_EQ(w.cboBranches->itemText(1), u"Durban,  South Africa"_s);
    EXPECT_EQ(w.cboBranches->currentText(), u"No Branch,"_s);
    EXPECT_EQ(w.txtItemCategoryCode->text(), u"0"_s);
    EXPECT_TRUE(w.radOdoMi->isChecked());     // an empty unit
    // The quote layout and the SQL backup path are disabled for a file database. The SQL Server
    // test below shows them enabled.
    EXPECT_FALSE(w.chkUseQuoteImageLayout->isEnabled());
    EXPECT_FALSE(w.txtSQLBackupPath->isEnabled());
    EXPECT_EQ(w.txtImagesPath->text(), QString());      // missing registry value
    EXPECT_EQ(w.OpeningImagesPath(), QString());
    EXPECT_EQ(w.frameCustInvoices->title(), u"Update "_s + Captions()->CustomerCaption() + u" Invoices"_s);
    // With no currencies stored, underscores and question marks fill the gaps in the text.
    EXPECT_EQ(w.lblExchangeRate->text(), u"1 _____ = ??? _____"_s);
    // Filling the controls changes them, yet the window must start out as unchanged and not
    // accepted.
    EXPECT_FALSE(w.ChangesMade());
    EXPECT_FALSE(w.Accept());
}

// Feeds the window values it cannot show as they are, and checks that it falls back without a
// message.
TEST_F(SetupCompanyTest, OpeningEdgeCases)
{
    clsParameters& p = *Parameters();
    p.setBranchID(99);                        // no longer in the branch table
    p.setSubHireItemCategory(12);
    // 15 has no entry in the interval list, so the box opens with nothing selected.
    p.setDefaultBillingInterval(15);
    p.setPrintHygieneSlips(true);
    p.setOpenWorkOrderAtBranch(true);
    p.setOnSiteMaintenance(true);
    p.setSyncSlave(true);
    p.setOdometerUnit(u"km"_s);
    // Tax 2 has an empty description and is not offered, so a setting that points to it selects
    // nothing.
    p.setDefaultTaxType(2);
    p.Save();
    // Text that is not a number makes the row count fall back to 12.
    writeIni(u"ItemGrid"_s, u"NumberOfRows"_s, u"lots"_s);
    BusinessType() = 1;
    // The interface switches are read from globals, so they are set before the window is created.
    // The commission choice and the category list below are then disabled.
    XeroInterface() = true;
    TPInterfaceType() = 1;
    frmSetupCompany w;
    EXPECT_EQ(w.cboBranches->currentIndex(), -1);
    EXPECT_EQ(w.txtItemCategoryCode->text(), u"12"_s);
    EXPECT_EQ(w.lblItemCategoryH->text(), u"Pumps"_s);
    EXPECT_EQ(w.cboBillingInterval->currentIndex(), -1);
    EXPECT_EQ(w.cboTaxCode->currentIndex(), -1);
    EXPECT_FALSE(w.chkPrintHygieneSlips->isChecked());
    EXPECT_EQ(w.txtNumberofRows->text(), u"12"_s);
    // The lower-case "km" selects the same button as the empty unit in the test above.
    EXPECT_TRUE(w.radOdoMi->isChecked());
    EXPECT_FALSE(w.chkOpenWorkOrderAtBranch->isChecked());   // no warning while loading
    // Stored as true, but with work orders at the branch unticked this box is cleared and disabled
    // as well.
    EXPECT_FALSE(w.chkOnSiteMaintenance->isChecked());
    EXPECT_FALSE(w.chkOnSiteMaintenance->isEnabled());
    EXPECT_TRUE(w.radForceAgentCommissionNot->isChecked());
    EXPECT_FALSE(w.radForceAgentCommission->isEnabled());
    EXPECT_EQ(w.cboCategory->count(), 0);
    EXPECT_FALSE(w.cboCategory->isEnabled());
    EXPECT_FALSE(w.frameSyncSchedule->isHidden());
}

// Edits values on several pages and follows them to their separate stores, including the ones that
// accept corrects on the way.
TEST_F(SetupCompanyTest, AcceptWritesTheSettingsBack)
{
    // Gives the window an images path to start from, so the later edit counts as a change of path
    // and not as a first one.
    WriteWorkstationValue(u"ImagesPath"_s, u"/pics"_s);
    frmSetupCompany w;
    // The outer spaces are there to be trimmed, as in the address and the photo path.
    w.txtCompanyName->setText(u"  New Name  "_s);
    w.txtAddress[1]->setText(u" 2 Main Road "_s);
    w.txtDefaultEmail->setText(u"desk@acme.test"_s);
    w.txtNumberOfCols->setText(u"21"_s);
    w.txtNumberofRows->setText(u"20"_s);
    w.cboBranches->setCurrentIndex(2);                       // Windhoek
    w.txtItemCategoryCode->setText(u"12"_s);
    w.txtExchangeRate->setText(u"1.3"_s);
    w.radUseTax->setChecked(true);                           // stored: no tax
    w.radUseMonthlyBilling->setChecked(true);
    w.radOdoMi->setChecked(true);
    // A percentage without a service charge code is not kept: accept sets both the stored value
    // and the box to 0.
    w.txtServiceChargePerc->setText(u"10"_s);               // without a code
    w.cboCategory->setCurrentIndex(1);                       // CA - Cash
    // List position 3 is stored as -1, not as its position.
    w.cboBillingInterval->setCurrentIndex(3);
    w.chkSyncMaster->setChecked(true);
    // Ticked while the sync master box is ticked too. No message appears here, but accept stores
    // False for this box and for on-site maintenance.
    w.chkOpenWorkOrderAtBranch->setChecked(true);
    w.txtImagesPath->setText(u"/pictures"_s);
    w.txtPhotoPath->setText(u" /photos/ "_s);
    w.txtTimerRefreshInterval->setText(u"45"_s);
    // Stops the test here if the edits went unnoticed.
    ASSERT_TRUE(w.ChangesMade());

    test::prompts().expectMsgBox(u"The program has to be restarted before some changes will take effect."_s)
        .withTitle(u"Setup Finished"_s);
    w.btnAccept_Click();

    EXPECT_TRUE(w.Accept());
    EXPECT_TRUE(posMessages.isEmpty());
    EXPECT_EQ(stored(u"CompanyName"_s).toString(), u"New Name"_s);
    EXPECT_EQ(Parameters()->Address(1), u"2 Main Road"_s);
    // Position 2 is Windhoek, and what gets stored is its branch number 6.
    EXPECT_EQ(stored(u"BranchID"_s).toInt32(), 6);
    EXPECT_EQ(stored(u"SubHireItemCategory"_s).toInt32(), 12);
    EXPECT_EQ(stored(u"ExchangeRate"_s).toCurrency(), Currency::fromScaled(13000));
    // The rate changed from 1.25 to 1.3, so its date moves on from 2 January 2023. Without a new
    // rate the old date stays, as the next test shows.
    EXPECT_EQ(stored(u"ExchangeRateDate"_s).toDate().date(), QDate(2024, 3, 15));
    EXPECT_TRUE(stored(u"TaxAllow"_s).toBool());
    // The code is "1" now that tax is in use. The next test, which leaves tax off, expects "0".
    EXPECT_EQ(Parameters()->PasTaxCode(), u"1"_s);
    EXPECT_TRUE(stored(u"UseMonthlyBilling"_s).toBool());
    EXPECT_EQ(stored(u"OdometerUnit"_s).toString().trimmed(), u"MI"_s);
    EXPECT_EQ(stored(u"ServiceCharge"_s).toCurrency(), Currency());
    EXPECT_EQ(w.txtServiceChargePerc->text(), u"0"_s);
    EXPECT_EQ(stored(u"DefaultCashCategory"_s).toString(), u"CA"_s);
    EXPECT_EQ(stored(u"DefaultBillingInterval"_s).toInt32(), -1);
    EXPECT_FALSE(stored(u"OpenWorkOrderAtBranch"_s).toBool());
    EXPECT_FALSE(stored(u"OnSiteMaintenance"_s).toBool());
    EXPECT_TRUE(stored(u"SyncMaster"_s).toBool());
    EXPECT_FALSE(stored(u"UseQuoteImageLayout"_s).toBool());    // a file database
    EXPECT_FALSE(stored(u"KestraOnlineBookings"_s).toBool());
    EXPECT_EQ(stored(u"ImagePath"_s).toString(), u"/pictures"_s);
    // U marks a path that replaced another one, here /pics by /pictures.
    EXPECT_EQ(stored(u"ImagePathChange"_s).toString(), u"U"_s);
    EXPECT_EQ(stored(u"DefaultTax"_s).toInt32(), 1);
    // The refresh interval reaches the running program at once.
    EXPECT_EQ(AutoRefreshInterval(), 45);

    EXPECT_EQ(ReadWorkstationValue(u"MonthlyBilling"_s), u"True"_s);
    EXPECT_EQ(ReadWorkstationValue(u"ImagesPath"_s), u"/pictures"_s);
    EXPECT_EQ(iniValue(u"General"_s, u"DefaultEmail"_s), u"desk@acme.test"_s);
    EXPECT_EQ(iniValue(u"General"_s, u"PhotoPath"_s), u"/photos/"_s);
    EXPECT_EQ(iniValue(u"General"_s, u"SplashImagePath"_s), QString());
    EXPECT_EQ(iniValue(u"ItemGrid"_s, u"NumberOfRows"_s), u"20"_s);
    EXPECT_EQ(iniValue(u"ItemGrid"_s, u"NumberOfColumns"_s), u"21"_s);
    const db::RecordsetPtr reminders = OpenCompanyRecordset(u"SELECT * FROM ReminderParameter"_s,
                                                            db::CursorType::Static, db::LockType::ReadOnly);
    // Accept must leave exactly one reminder row.
    EXPECT_EQ(reminders->recordCount(), 1);
}

// Accepting without an edit must not touch values that mark a change, nor lose a value that the
// window could not show.
TEST_F(SetupCompanyTest, UnchangedSettingsKeepTheirMarkersAndDates)
{
    WriteWorkstationValue(u"ImagesPath"_s, u"/pics"_s);
    // 9 selects nothing in the list. Accept has to keep the stored 9 rather than write the -1 of
    // an empty selection.
    Parameters()->setInterface(9);             // no such list position
    Parameters()->Save();
    frmSetupCompany w;
    EXPECT_EQ(w.cboInterface->currentIndex(), -1);
    EXPECT_EQ(w.OpeningImagesPath(), u"/pics"_s);
    w.btnAccept_Click();
    EXPECT_TRUE(w.Accept());
    EXPECT_EQ(stored(u"ExchangeRateDate"_s).toDate().date(), QDate(2023, 1, 2));
    EXPECT_EQ(stored(u"ImagePathChange"_s).toString(), u"Y"_s);
    EXPECT_EQ(Parameters()->PasTaxCode(), u"0"_s);
    EXPECT_EQ(stored(u"DefaultBillingInterval"_s).toInt32(), 25);
    // The monthly billing value is written on every successful accept, even with nothing edited,
    // and changes from "0" to "False".
    EXPECT_EQ(ReadWorkstationValue(u"MonthlyBilling"_s), u"False"_s);
    EXPECT_EQ(stored(u"Interface"_s).toInt32(), 9);
}

// The same window with the server switch on. The switch is set before the window is built, since
// it decides what is enabled.
TEST_F(SetupCompanyTest, SqlServerDatabaseOffersTheQuoteLayout)
{
    Parameters()->setUseQuoteImageLayout(true);
    Parameters()->setSyncDataBasePath(u"/central.mdb"_s);
    Parameters()->Save();
    SqlServerMode() = 1;
    frmSetupCompany w;
    EXPECT_TRUE(w.chkUseQuoteImageLayout->isEnabled());
    EXPECT_TRUE(w.chkUseQuoteImageLayout->isChecked());
    // This box opens ticked along with the quote layout, and accept carries it into the
    // point-of-sale settings.
    EXPECT_TRUE(w.chkDisplayExclUnitOnQuote->isChecked());
    EXPECT_TRUE(w.txtSQLBackupPath->isEnabled());
    // Synchronizing with a database file is disabled in this mode, and the stored path is not
    // shown.
    EXPECT_FALSE(w.frameSyncDatabase->isEnabled());
    EXPECT_EQ(w.txtSyncDataBasePath->text(), QString());
    w.btnAccept_Click();
    EXPECT_TRUE(w.Accept());
    EXPECT_TRUE(stored(u"UseQuoteImageLayout"_s).toBool());
    EXPECT_TRUE(POSParameter()->DisplayExclUnitOnQuote());
}

// The checks run one after another and stop at the first failure. Each step below repairs the
// previous mistake to reach the next check.
TEST_F(SetupCompanyTest, AFailedCheckWritesNothing)
{
    frmSetupCompany w;
    w.txtCompanyName->setText(u"Changed"_s);
    // Two letters and five digits, one short of the six that the format requires.
    w.txtCustInvNum->setText(u"IN00001"_s);
    // Starts on the first page so that the jump to the page of the refused box can be seen.
    w.SSTab1->setCurrentIndex(0);
    w.btnAccept_Click();
    EXPECT_EQ(posMessages, QStringList{u"Next Invoice Number incorrect. Must be in format AANNNNNN."_s});
    EXPECT_FALSE(w.Accept());
    // The refused box is shown on its own page.
    EXPECT_TRUE(w.SSTab1->currentWidget()->isAncestorOf(w.txtCustInvNum));
    EXPECT_NE(w.SSTab1->currentIndex(), 0);
    EXPECT_EQ(stored(u"CompanyName"_s).toString(), u"Acme Hire"_s);
    // Still "0" as before. A completed accept would have written "False" here.
    EXPECT_EQ(ReadWorkstationValue(u"MonthlyBilling"_s), u"0"_s);

    w.txtCustInvNum->setText(u"IN000001"_s);
    w.txtExchangeRate->setText(u"abc"_s);
    test::prompts().expectMsgBox(u"Exchange Rate not Numeric!"_s).withTitle(u"Quellbay"_s);
    w.btnAccept_Click();
    EXPECT_FALSE(w.Accept());

    w.txtExchangeRate->setText(u"1"_s);
    // An empty percentage counts as not numeric and is refused, unlike the boxes that turn empty
    // text into 0.
    w.txtGhanaSalesTaxPerc->setText(QString());
    test::prompts().expectMsgBox(u"Ghana Sales Tax Percentage not Numeric!"_s);
    w.btnAccept_Click();
    EXPECT_FALSE(w.Accept());
    EXPECT_TRUE(w.SSTab1->currentWidget()->isAncestorOf(w.txtGhanaSalesTaxPerc));
    EXPECT_EQ(stored(u"CompanyName"_s).toString(), u"Acme Hire"_s);
}

// Changing to list entry 7 needs a confirmation on accept. No leaves the stored 3, and Yes stores
// 7.
TEST_F(SetupCompanyTest, GasCylinderSwitchIsConfirmed)
{
    frmSetupCompany w;
    w.cboDatabaseManager->setCurrentIndex(7);
    test::prompts().expectMsgBox(TextMatch::contains(u"You Have Selected to use Gas Cylinder Hire"_s)).answer(vbNo);
    w.btnAccept_Click();
    EXPECT_FALSE(w.Accept());
    EXPECT_EQ(stored(u"ThisDatabaseManages"_s).toInt32(), 3);

    // The refused choice is still selected after this, so the second accept asks again.
    w.cboDatabaseManager_LostFocus();
    test::prompts().expectMsgBox(TextMatch::contains(u"Are you sure you wish to Continue?"_s)).answer(vbYes);
    // The restart notice follows the confirmation, so the prompts are scripted in that order.
    test::prompts().expectMsgBox(u"The program has to be restarted before some changes will take effect."_s);
    w.btnAccept_Click();
    EXPECT_TRUE(w.Accept());
    EXPECT_EQ(stored(u"ThisDatabaseManages"_s).toInt32(), 7);
}

// Both the database and the INI file must be free of the edits after a cancel.
TEST_F(SetupCompanyTest, CancelWritesNothing)
{
    frmSetupCompany w;
    w.txtCompanyName->setText(u"Changed"_s);
    w.txtLocation->setText(u"Back office"_s);
    w.btnCancel_Click();
    EXPECT_FALSE(w.Accept());
    // Starts as false, so the true below must come from the handler: the unload is refused after
    // the cancel button.
    bool cancel = false;
    w.Form_QueryUnload(cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(stored(u"CompanyName"_s).toString(), u"Acme Hire"_s);
    EXPECT_EQ(iniValue(u"General"_s, u"Location"_s), QString());
}

// Covers the rules that act while a field is edited, before any accept.
TEST_F(SetupCompanyTest, FieldRulesWhileEditing)
{
    frmSetupCompany w;
    test::prompts().expectMsgBox(u"Max values of 10 can be entered in this field"_s).withTitle(u"Invalid Value"_s);
    // 11 is above the limit of 10, and the box goes to 0 instead of back to its former value.
    // Emptying it gives 0 too, without a message.
    w.txtPasswordLength->setText(u"11"_s);
    EXPECT_EQ(w.txtPasswordLength->text(), u"0"_s);
    w.txtPasswordLength->setText(QString());
    EXPECT_EQ(w.txtPasswordLength->text(), u"0"_s);

    test::prompts().expectMsgBox(TextMatch::contains(u"Only Non-negative Numeric Values."_s));
    // This box does not accept being empty: it shows a message and falls back to 1.
    w.txtSyncInterval->setText(QString());
    EXPECT_EQ(w.txtSyncInterval->text(), u"1"_s);

    w.txtForeignCurrency->setText(u"USD"_s);
    EXPECT_EQ(w.lblExchangeRate->text(), u"1 _____ = ??? USD"_s);

    bool cancel = false;
    // The emptied box becomes 0, and validation then refuses it as below the minimum of 14.
    w.txtNumberOfCols->setText(QString());
    test::prompts().expectMsgBox(u"A minimum value of 14 can be entered into this field"_s);
    w.txtNumberOfCols_Validate(cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(w.txtNumberOfCols->text(), u"0"_s);
    w.txtNumberOfCols->setText(u"99"_s);
    // cancel is still true from the call before, so the handler has to clear it for a good value.
    // The 99 passes because the column count is checked against a minimum here.
    w.txtNumberOfCols_Validate(cancel);
    EXPECT_FALSE(cancel);
    EXPECT_EQ(w.txtNumberOfCols->text(), u"99"_s);

    // The text edits above do not raise the change flag. The tax choice below does, and choosing
    // back does not lower it again.
    EXPECT_FALSE(w.ChangesMade());
    w.radUseTax->setChecked(true);
    w.radUseTaxNot->setChecked(true);
    EXPECT_TRUE(w.txtTaxNum->isEnabled());
    EXPECT_TRUE(w.ChangesMade());

    w.radUseRecurringMaintenanceNot->setChecked(true);
    EXPECT_FALSE(w.txtFirstMaintenance->isEnabled());
    w.radUseRecurringMaintenance->setChecked(true);
    EXPECT_TRUE(w.txtRecurringMaintenance->isEnabled());

    // Changing the page hides the frame of one page and shows that of another. isHidden() works
    // here although the window itself is not shown.
    w.SSTab1->setCurrentIndex(5);
    EXPECT_TRUE(w.frameTabGeneral->isHidden());
    EXPECT_FALSE(w.frameTabImages->isHidden());
}

// The sync settings are saved before the window opens. Ticking the box then brings the message
// twice and undoes the tick at once, without waiting for accept.
TEST_F(SetupCompanyTest, WorkOrdersAtBranchRefusedUnderStoredSync)
{
    Parameters()->setSyncSlave(true);
    Parameters()->setSyncMaster(true);
    Parameters()->Save();
    frmSetupCompany w;
    test::prompts().expectMsgBox(u"Central Database Sync: Work Orders AT Branch Not Allowed."_s).withTitle(u"Quellbay"_s);
    test::prompts().expectMsgBox(u"Central Database Sync: Work Orders AT Branch Not Allowed."_s);
    w.chkOpenWorkOrderAtBranch->setChecked(true);
    EXPECT_FALSE(w.chkOpenWorkOrderAtBranch->isChecked());
    EXPECT_FALSE(w.chkOnSiteMaintenance->isChecked());
    EXPECT_FALSE(w.chkOnSiteMaintenance->isEnabled());
}

// A document number is checked as soon as the text changes, against the numbers already in
// History.
TEST_F(SetupCompanyTest, UsedDocumentNumbersAreRefused)
{
    ExecuteCompanySql(u"INSERT INTO History (Inv_Id) VALUES ('IN000005')"_s);
    frmSetupCompany w;
    test::prompts().expectMsgBox(u"Unable to change Invoice Number."_s).withTitle(u"Quellbay"_s);
    // IN000005 is in use, so the box returns to IN000001. The next number, IN000006, is free and
    // stays.
    w.txtCustInvNum->setText(u"IN000005"_s);
    EXPECT_EQ(w.txtCustInvNum->text(), u"IN000001"_s);
    w.txtCustInvNum->setText(u"IN000006"_s);
    EXPECT_EQ(w.txtCustInvNum->text(), u"IN000006"_s);
    w.txtSuppInvNum->setText(QString());     // an emptied supplier box is never refused
    EXPECT_EQ(w.txtSuppInvNum->text(), QString());

    // Typing follows the mask: letters upper-cased, a digit refused where a letter belongs.
    w.txtCustCNNum->clear();
    // The first 1 is dropped because a letter is due, a and b become A and B, and then 1 and 2 fit
    // the digit places, which gives AB12.
    for (char c : {'1', 'a', 'b', '1', '2'})
        w.txtCustCNNum->typeKey(static_cast<std::int16_t>(c));
    EXPECT_EQ(w.txtCustCNNum->text(), u"AB12"_s);
}

// Shows that a dialog's result reaches the boxes, and how the two folder buttons differ on cancel.
TEST_F(SetupCompanyTest, PickersAndFolders)
{
    // Emptied so that the inserted rate is the first row of the list, which the hook below picks.
    ExecuteCompanySql(u"DELETE FROM Rates"_s);
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, Blocked, Item) VALUES ('SC', 'Service', False, False, False)"_s);
    frmSetupCompany w;
    // Runs in place of the user while the list is open: it checks which kind of list was asked
    // for, selects the first row and accepts.
    modalHook<frmSelectAgent>() = [](frmSelectAgent& list) {
        EXPECT_EQ(list.ItemType, u"RateNoTax"_s);
        list.lvAgents->setCurrentItem(list.lvAgents->topLevelItem(0));
        list.btnAccept_Click();
    };
    test::prompts().expectMsgBox(u"Note - Only Rates with Allow Tax un-checked are displayed"_s);
    w.btnServiceCharge_Click();
    EXPECT_EQ(w.txtServiceChargeCode->text(), u"SC"_s);
    EXPECT_EQ(w.lblServiceChargeDesc->text(), u"Service"_s);

    w.txtSQLBackupPath->setText(u"/old/"_s);
    w.txtImagesPath->setText(u"/pics"_s);
    // Cancelling the folder choice empties the backup path, whereas the images path further down
    // keeps its text.
    test::prompts().expect(PromptKind::Folder, u"Please choose a folder."_s).cancel();
    w.btnFindExportPath_Click();
    EXPECT_EQ(w.txtSQLBackupPath->text(), QString());
    test::prompts().expect(PromptKind::Folder).cancel();
    w.btnImagesPath_Click();
    EXPECT_EQ(w.txtImagesPath->text(), u"/pics"_s);
    test::prompts().expect(PromptKind::Folder).answer(u"/backups"_s);
    w.btnFindExportPath_Click();
    // The chosen folder gets a closing slash: /backups becomes /backups/.
    EXPECT_EQ(w.txtSQLBackupPath->text(), u"/backups/"_s);
}

// Checks what follows the window: a setting that needs a restart reloads the company, a plain
// accept reloads the chart grid, and a cancel does neither.
TEST_F(SetupCompanyTest, TheProgramReloadsAfterARestartSetting)
{
    int reloads = 0;
    int gridReloads = 0;
    setReloadCompanyDatabase([&] { ++reloads; });
    setBookingChartGridSettingsReload([&] { ++gridReloads; });
    // Holding on to the old user keeps its address from being reused, so the comparison after the
    // reload really tells a new object from the old one.
    auto user = std::make_shared<clsUser>();
    CurrentUser() = user;

    // The hook works the window from inside ShowCompanySetup(), which returns once the button has
    // been handled.
    setSetupCompanyHook([](frmSetupCompany& w) {
        w.chkAllowChangeCashToAccount->setChecked(true);
        test::prompts().expectMsgBox(u"The program has to be restarted before some changes will take effect."_s);
        w.btnAccept_Click();
    });
    ShowCompanySetup();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(gridReloads, 0);
    EXPECT_NE(CurrentUser(), user);

    setSetupCompanyHook([](frmSetupCompany& w) { w.btnAccept_Click(); });
    ShowCompanySetup();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(gridReloads, 1);

    setSetupCompanyHook([](frmSetupCompany& w) { w.btnCancel_Click(); });
    ShowCompanySetup();
    // One reload of each kind from the steps before makes 2, so the cancel added none.
    EXPECT_EQ(reloads + gridReloads, 2);
}

} // namespace

// With the Xero interface the category list is empty, and accept must keep the stored "TR" instead
// of saving the empty choice. The images path is refused for the database alone.
TEST_F(SetupCompanyTest, XeroKeepsTheCashCategoryAndALongImagesPathIsRefused)
{
    Parameters()->setForceAgentCommission(true);
    Parameters()->Save();
    XeroInterface() = true;
    TPInterfaceType() = 1;
    ForceAgentCommission() = true;
    frmSetupCompany w;
    // The slash and 230 letters make 231 characters, above the limit of 220 even after the outer
    // spaces are trimmed.
    const QString longPath = u"/"_s + QString(230, u'p');
    w.txtImagesPath->setText(u" "_s + longPath + u" "_s);
    test::prompts()
        .expectMsgBox(u"Limitation of 220 characters in total for Path. Web Image Path not saved."_s)
        .withTitle(u"Invalid Input"_s);
    w.btnAccept_Click();
    EXPECT_TRUE(w.Accept());
    // The commission setting is switched off under this interface, both in the database and in the
    // running program.
    EXPECT_FALSE(stored(u"ForceAgentCommission"_s).toBool());
    EXPECT_FALSE(ForceAgentCommission());
    EXPECT_EQ(stored(u"DefaultCashCategory"_s).toString(), u"TR"_s);
    // The path is not stored for the web and its marker stays as it was, but the workstation still
    // gets the full trimmed path and the accept goes through.
    EXPECT_EQ(stored(u"ImagePath"_s).toString(), QString());
    EXPECT_EQ(stored(u"ImagePathChange"_s).toString(), u"Y"_s);
    EXPECT_EQ(ReadWorkstationValue(u"ImagesPath"_s), longPath);
}

// No images path is set on the workstation, so the first one is marked N. Replacing an existing
// path gives U, and leaving it alone keeps the marker.
TEST_F(SetupCompanyTest, ANewImagesPathFromNoneIsMarkedNew)
{
    frmSetupCompany w;
    w.txtImagesPath->setText(u"/pictures"_s);
    w.btnAccept_Click();
    EXPECT_EQ(stored(u"ImagePathChange"_s).toString(), u"N"_s);
    EXPECT_EQ(stored(u"ImagePath"_s).toString(), u"/pictures"_s);
}

// The writes of an accept belong together: when a late one fails, the earlier ones must not
// remain, neither in the database nor in Parameters().
TEST_F(SetupCompanyTest, AFailedWriteStoresNoneOfTheSetup)
{
    frmSetupCompany w;
    w.txtCompanyName->setText(u"Changed"_s);
    // Changes a point-of-sale setting, so that accept has something to write to the dropped table.
    w.chkDisplayExclUnitOnQuote->setChecked(true);
    // The point-of-sale row is written after the record's statements; its table is gone.
    ExecuteCompanySql(u"DROP TABLE POSParameter"_s);
    test::prompts().expectMsgBox(TextMatch::contains(u"POSParameter"_s));
    w.btnAccept_Click();
    EXPECT_FALSE(w.Accept());
    EXPECT_EQ(stored(u"CompanyName"_s).toString(), u"Acme Hire"_s);
    EXPECT_EQ(Parameters()->CompanyName(), u"Acme Hire"_s);
}
