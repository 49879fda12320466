/*
 * Drives the customer browser through its event handlers and key presses, with a company database
 * of 46 customers behind it. A search starts from the text in the filter box and runs when an
 * option is clicked; the list is then read page by page as it is scrolled. The chosen customer
 * comes back in the window's State, whose flags also decide what Select and a double click do.
 * Flags that shape the window are set before Form_Load. Dialogs opened on the way are answered by
 * hooks, and the last test enters through the main program's own target.
 */
#include "customers/windows/frmCustomerBrowser.h"

#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "customers/windows/CustomerWindowsInstall.h"
#include "customers/windows/frmAddCustomer.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CustomerBrowserWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
        db::TransactionGuard guard(CompanyConnection());
        // Every tenth customer is inactive and every second one is corporate. The numbers are
        // padded to three digits, so they sort as text in counting order, while the descriptions
        // are not: Customer 10 comes before Customer 2.
        for (int i = 1; i <= 45; ++i)
            ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Telephone, IsInactive, "
                              u"IsCorporateCustomer) VALUES (?, ?, '', ?, ?)"_s,
                              {Variant(u"C"_s + QString::number(i).rightJustified(3, u'0')),
                               Variant(u"Customer "_s + QString::number(i)), Variant(i % 10 == 0), Variant(i % 2 == 0)});
        // Brown is the one customer with a telephone, an e-mail address and a category. Both BR01
        // and Brown sort before the other customers, so an unfiltered list by number or by
        // description begins with this row.
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Telephone, email, Category, IsInactive) "
                          u"VALUES ('BR01', 'Brown', '021 555', 'b@x', 3, False)"_s);
        guard.commit();
        // These objects are shared by the whole program. Making them anew for each test keeps a
        // setting such as the central sync below from reaching the next one.
        BusinessType() = 2;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        CurrentUser() = std::make_shared<clsUser>();
    }
    // The hooks outlive a test, while the functions put into them refer to its local variables, so
    // they must be emptied here.
    void TearDown() override
    {
        modalHook<frmAddCustomer>() = nullptr;
        frmCustomerBrowser::AccountReceiptOpener() = nullptr;
    }
    // Sends the key straight to the window, so the test does not depend on which control has the
    // focus.
    static void press(QWidget& w, Qt::Key key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &event);
    }
    // Follows the order a user would: enter the box, type the start value, then click an option,
    // which is the step that loads the list.
    static void search(frmCustomerBrowser& w, const QString& start, int option)
    {
        w.txtFilter_GotFocus();
        w.txtFilter->setText(start);
        w.radOption_Click(option);
    }
};

TEST_F(CustomerBrowserWindowTest, OpensEmptyAndListsFromTheStartValueByTheOption)
{
    frmCustomerBrowser w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Customers"_s);
    EXPECT_EQ(w.fgCustomers->Rows(), 1);
    EXPECT_FALSE(w.btnSelect->isEnabled());
    EXPECT_EQ(w.btnClose->text(), u"Close"_s);
    // No option is chosen at the start, so there is no order to list by yet and the grid holds
    // only its heading row.
    for (QRadioButton* option : w.Options())
        EXPECT_FALSE(option->isChecked());
    test::checkFirstSize(w, u"frmCustomerBrowser"_s, {}, {u"txtFilter"_s});
    // The inactive flag's "False" is read whole in its column.
    EXPECT_GE(w.fgCustomers->ColWidth(10), w.fgCustomers->fontMetrics().horizontalAdvance(u"False"_s) * 15);
    // Typing alone loads nothing.
    w.txtFilter->setText(u"Cust"_s);
    EXPECT_EQ(w.fgCustomers->Rows(), 1);
    w.radOption_Click(1);
    // The heading and a first page of 30. Brown sorts before Cust, so 45 customers qualify and 15
    // of them are still unread.
    EXPECT_EQ(w.fgCustomers->Rows(), 31);
    // The first column follows the option: the description here, the number after the search by
    // number.
    EXPECT_EQ(w.fgCustomers->TextMatrix(0, 0), u"Description"_s);
    EXPECT_EQ(w.fgCustomers->TextMatrix(1, 0), u"Customer 1"_s);
    EXPECT_FALSE(w.radNumber->isEnabled());
    EXPECT_TRUE(w.radDescription->isChecked());
    // The Number option takes capitals, six of them.
    search(w, u"c0"_s, 0);
    EXPECT_EQ(w.txtFilter->text(), u"C0"_s);
    EXPECT_EQ(w.txtFilter->maxLength(), 6);
    test::saveScreenshot(w, u"frmCustomerBrowser-listed"_s);
    // Refresh: the whole list again from its start, by number.
    w.btnRefresh_Click();
    EXPECT_EQ(w.txtFilter->text(), QString());
    EXPECT_TRUE(w.radNumber->isChecked());
    // The window was never shown here, so the test asks only that rows came back and not how many.
    EXPECT_GT(w.fgCustomers->Rows(), 1);
    EXPECT_EQ(w.fgCustomers->TextMatrix(0, 0), u"Number"_s);
}

TEST_F(CustomerBrowserWindowTest, ScrollingTheListReadsTheNextPages)
{
    frmCustomerBrowser w;
    w.Form_Load();
    w.show();
    search(w, QString(), 1);
    auto* view = w.fgCustomers->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    // Each jump to the end of the scroll bar asks for more rows, and the bar's maximum grows once
    // the view has laid them out. Ten turns are more than 46 customers need, and the fixed number
    // ends the loop even if no page arrives.
    for (int turn = 0; turn < 10; ++turn) {
        QCoreApplication::processEvents();   // the view lays out its new rows
        QScrollBar* bar = view->verticalScrollBar();
        bar->setValue(bar->maximum());
    }
    // The heading plus 46 customers: the 45 numbered ones and Brown.
    EXPECT_EQ(w.fgCustomers->Rows(), 47);
    std::set<QString> numbers;
    for (int row = 1; row < w.fgCustomers->Rows(); ++row)
        numbers.insert(w.fgCustomers->TextMatrix(row, 1));
    // A set drops duplicates, so 46 different numbers in 46 rows show that no customer was read
    // twice or lost where two pages meet.
    EXPECT_EQ(numbers.size(), 46u);
    // A new search shows its list from the top.
    search(w, u"Customer 2"_s, 1);
    // Row 0 is the heading, so 1 is the top of the list. The scroll position of the previous,
    // longer list must not be carried over.
    EXPECT_EQ(w.fgCustomers->TopRow(), 1);
    EXPECT_EQ(w.fgCustomers->TextMatrix(1, 0), u"Customer 2"_s);
}

TEST_F(CustomerBrowserWindowTest, SelectReturnsTheRowAndCloseReturnsNothing)
{
    frmCustomerBrowser w;
    w.Form_Load();
    w.show();
    search(w, u"Brown"_s, 1);
    ASSERT_EQ(w.fgCustomers->SelectedRow(), 1) << "the exact match is selected";
    EXPECT_TRUE(w.btnSelect->isEnabled());
    // F7 acts as Select: it fills State from the row and hides the window.
    press(w, Qt::Key_F7);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.State.Number, u"BR01"_s);
    EXPECT_EQ(w.State.Description, u"Brown"_s);
    EXPECT_EQ(w.State.Telephone, u"021 555"_s);
    EXPECT_EQ(w.State.email, u"b@x"_s);
    // The category is stored as the number 3 but handed back as text.
    EXPECT_EQ(w.State.Category, u"3"_s);
    EXPECT_FALSE(w.State.IsInactive);
    // The button, Escape and closing the window itself must all end the same way. State is filled
    // before each turn, so a way out that left the old values in place would be noticed. A
    // cancelled choice reads as an empty number with IsInactive true.
    for (const auto& close : std::initializer_list<std::function<void()>>{[&] { w.btnClose_Click(); },
                                                                        [&] { press(w, Qt::Key_Escape); },
                                                                        [&] { w.close(); }}) {
        w.show();
        w.State.Number = u"BR01"_s;
        w.State.IsInactive = false;
        close();
        EXPECT_TRUE(w.State.Number.isEmpty());
        EXPECT_TRUE(w.State.IsInactive);
        EXPECT_FALSE(w.isVisible());
    }
}

TEST_F(CustomerBrowserWindowTest, ModesDecideWhatSelectAndDoubleClickDo)
{
    // Hidden Select: F7 does nothing.
    {
        frmCustomerBrowser w;
        // Set before Form_Load, which uses it to hide Select and to name the other button Cancel.
        w.State.Search = false;
        w.Form_Load();
        EXPECT_TRUE(w.btnSelect->isHidden());
        EXPECT_EQ(w.btnClose->text(), u"Cancel"_s);
        w.show();
        search(w, u"Brown"_s, 1);
        press(w, Qt::Key_F7);
        EXPECT_TRUE(w.isVisible());
    }
    // Account payment: the receipt window for the row, the browser stays open.
    {
        QStringList opened;
        // With Payment set, the row goes to this function as code and name, and State is not used
        // to hand it back.
        frmCustomerBrowser::AccountReceiptOpener() = [&](const QString& code, const QString& name) {
            opened << code + u'|' + name;
        };
        frmCustomerBrowser w;
        w.State.Payment = true;
        w.State.EnableEdit = false;
        w.Form_Load();
        w.show();
        // Picking only: Add New and Edit are shown unavailable, also once a row is chosen.
        EXPECT_FALSE(w.btnAddNew->isEnabled());
        search(w, u"Brown"_s, 1);
        w.fgCustomers_ItemClick();
        EXPECT_FALSE(w.btnEdit->isEnabled());
        EXPECT_TRUE(w.btnSelect->isEnabled());
        w.btnSelect_Click();
        w.fgCustomers_DblClick();
        // Two entries, one from Select and one from the double click, which do the same in this
        // mode.
        EXPECT_EQ(opened, (QStringList{u"BR01|Brown"_s, u"BR01|Brown"_s}));
        EXPECT_TRUE(w.isVisible());
    }
    // A cash contract: private customers only; Select edits the customer, the browser stays.
    {
        QStringList edited;
        // Takes the place of a user in the customer window and notes which customer it was opened
        // for.
        modalHook<frmAddCustomer>() = [&](frmAddCustomer& d) { edited << d.CustomerCode(); };
        frmCustomerBrowser w;
        w.State.NewContract = true;
        w.State.IsCashContract = true;
        w.Form_Load();
        w.show();
        search(w, QString(), 0);
        ASSERT_EQ(w.fgCustomers->Rows(), 25);   // Brown and the 23 odd numbers, none corporate
        // Row 1 is Brown, since BR01 sorts before C001, so the check begins at row 2. Dropping the
        // C leaves the number: C007 gives 7, which is odd and so not corporate.
        for (int row = 2; row < w.fgCustomers->Rows(); ++row)
            EXPECT_EQ(w.fgCustomers->TextMatrix(row, 0).mid(1).toInt() % 2, 1) << row;
        w.fgCustomers->setSelectedRow(1);
        w.btnSelect_Click();
        EXPECT_EQ(edited, QStringList{u"BR01"_s});
        EXPECT_TRUE(w.isVisible());
    }
    // Plain picking: a double click selects nothing; at the till it selects.
    {
        frmCustomerBrowser w;
        w.Form_Load();
        w.show();
        search(w, u"Brown"_s, 1);
        w.fgCustomers_DblClick();
        EXPECT_TRUE(w.isVisible());
        // FromPOS is looked at when the double click comes and not at loading, so setting it on
        // the open window is enough.
        w.State.FromPOS = true;
        w.fgCustomers_DblClick();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.State.Number, u"BR01"_s);
    }
}

TEST_F(CustomerBrowserWindowTest, CentralSyncStopsTheActionsEvenWithoutEditing)
{
    // The refusal depends on both settings together: the central sync is on and the forced code
    // adjective is off.
    Parameters()->setSyncMaster(true);
    Parameters()->setForceCustCodeAdjective(false);
    frmCustomerBrowser w;
    w.State.EnableEdit = false;
    w.Form_Load();
    w.show();
    search(w, u"Brown"_s, 1);
    // The three messages are scripted in the order of the clicks below. The handlers are called
    // directly, so they run although EnableEdit is false, and the sync message must still come
    // from each of them.
    for (const char* what : {"Add", "Edit", "Select"})
        test::prompts()
            .expectMsgBox(u"Central Database Sync: "_s + QString::fromLatin1(what) +
                          u" Not Allowed. Force Customer Code Adjective Not Selected at Setup Company."_s)
            .withTitle(u"Quellbay"_s);
    w.btnAddNew_Click();
    w.btnEdit_Click();
    w.btnSelect_Click();
    test::prompts().verifyDone();
    EXPECT_TRUE(w.isVisible());
}

TEST_F(CustomerBrowserWindowTest, AddNewAndEditSetTheFilterBox)
{
    // An empty code means the window was opened by Add New. The hook then supplies C045, which
    // SetUp has already stored, so the list can find it. On Edit the code is left alone.
    modalHook<frmAddCustomer>() = [](frmAddCustomer& d) {
        if (d.CustomerCode().isEmpty())
            d.setCustomerCode(u"C045"_s);
    };
    frmCustomerBrowser w;
    w.Form_Load();
    w.show();
    // Added before any search: listed by its number.
    w.btnAddNew_Click();
    EXPECT_TRUE(w.radNumber->isChecked());
    EXPECT_EQ(w.txtFilter->text(), u"C045"_s);
    EXPECT_EQ(w.fgCustomers->TextMatrix(1, 0), u"C045"_s);
    search(w, u"C04"_s, 0);
    w.btnAddNew_Click();
    // The narrower start value C04 is replaced by the full code, which puts the new customer in
    // the first row.
    EXPECT_EQ(w.txtFilter->text(), u"C045"_s);
    EXPECT_EQ(w.fgCustomers->TextMatrix(1, 0), u"C045"_s);
    // Edited under Telephone # with no telephone: the code, under the Number option.
    search(w, QString(), 3);
    // An empty telephone sorts before 021 555, so row 1 is a customer without one and cannot be
    // found again by telephone.
    w.fgCustomers->setSelectedRow(1);
    w.btnEdit_Click();
    EXPECT_TRUE(w.radNumber->isChecked());
    EXPECT_EQ(w.txtFilter->text(), w.State.Number);
    // Unloaded with an option: its index is kept in the settings file.
    w.Form_Unload();
    // A filer of its own reads the value back, so it comes from the settings file and not from the
    // window. The index is 0 because the edit had switched to the Number option.
    clsINIFiler ini;
    ini.OpenDefaultINIFile();
    EXPECT_EQ(ini.ReadValue(u"Customers"_s, u"SearchIndex"_s), u"0"_s);
}

TEST_F(CustomerBrowserWindowTest, TheBrowserIsTheProgramsCustomerTarget)
{
    // Fills in the main window's targets, so it must run before showCustomerBrowser is called.
    InstallCustomerWindows();
    ASSERT_TRUE(mainWindowTargets().showCustomerBrowser);
    modalHook<frmCustomerBrowser>() = [](frmCustomerBrowser& w) {
        EXPECT_TRUE(w.State.CorporateOnly);
        search(w, u"Brown"_s, 1);
        w.btnSelect_Click();
    };
    frmCustomersKestra holder;
    // A new holder starts as a cancelled choice looks: no number and IsInactive true.
    EXPECT_TRUE(holder.IsInactive);
    holder.CorporateOnly = true;
    mainWindowTargets().showCustomerBrowser(holder);
    EXPECT_TRUE(holder.Number.isEmpty()) << "Brown is not a corporate customer";
    holder.CorporateOnly = false;
    // The first hook expects CorporateOnly to be true, so it has to be replaced before the second
    // call.
    modalHook<frmCustomerBrowser>() = [](frmCustomerBrowser& w) {
        search(w, u"Brown"_s, 1);
        w.btnSelect_Click();
    };
    mainWindowTargets().showCustomerBrowser(holder);
    // TearDown empties only the hook of the customer window, so this one is cleared here.
    modalHook<frmCustomerBrowser>() = nullptr;
    EXPECT_EQ(holder.Number, u"BR01"_s);
    EXPECT_EQ(holder.Description, u"Brown"_s);
    EXPECT_EQ(holder.email, u"b@x"_s);
    EXPECT_EQ(holder.Category, u"3"_s);
    EXPECT_FALSE(holder.IsInactive);
}

} // namespace
} // namespace qb
