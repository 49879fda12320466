/*
 * Tests the contract window through its life: layout by business type, a new contract, edits
 * started from the contract list, and saves that are refused. Most tests call NewContract, set
 * dates and items, make the bookings and save, then compare the window with the Contracts and
 * Bookings tables. IsDirty tells the caller that something was stored: it reads true after a
 * successful save and false after Cancel or a refused save. Customer and item searches are
 * answered by hooks, which a test may replace midway to change the next answer.
 */
#include "contracts/windows/frmAddContract/ContractWindowInstall.h"
#include "contracts/windows/frmAddContract/frmAddContract.h"
#include "contracts/windows/frmContractManager.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsContract.h"
#include "controls/ModalHook.h"
#include "controls/ctlSelectGrid.h"
#include "controls/frmSelectAgent.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/system/Regional.h"
#include "platform/types/DateTime.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Holds two customers and two items. C2 serves as the customer to be refused and as the value
// written behind the window's back.
class AddContractWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Fixes today at 10 March 2026, so the dates a new contract proposes do not vary from run
        // to run.
        clock::pin(DateTime::fromDate(QDate(2026, 3, 10), QTime(9, 0)));
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Brink & Sons'), ('C2', 'Other')"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type) VALUES ('CAB1', 'Cabin', 'H'), ('CAB2', 'Cabin two', 'H')"_s);
        chooseCustomer(u"C1"_s, u"Brink & Sons"_s);
        modalHook<frmAddContract>() = [](frmAddContract&) {};
    }
    void TearDown() override
    {
        mainWindowTargets().showCustomerBrowser = nullptr;
        modalHook<frmSelectAgent>() = nullptr;
        modalHook<frmAddContract>() = nullptr;
        // InstallLongTermContractWindow sets this opener for the whole program, so it is taken out
        // again for the next test.
        ContractWindowOpener() = nullptr;
        clock::unpin();
    }
    // Sets what the customer search will answer from now on. The values are captured by copy
    // because the hook is called long after this function has returned.
    static void chooseCustomer(const QString& code, const QString& name, bool inactive = false)
    {
        mainWindowTargets().showCustomerBrowser = [=](frmCustomersKestra& b) {
            b.Number = code;
            b.Description = name;
            b.IsInactive = inactive;
        };
    }
    // Answers the item search with the code and presses Add. It does not check the outcome, so a
    // test can also use it for an item that must be refused.
    static void addItem(frmAddContract& w, const QString& code)
    {
        modalHook<frmSelectAgent>() = [code](frmSelectAgent& list) { list.Code = code; };
        w.btnAddItem_Click();
    }
    static QDate d(int y, int m, int day) { return QDate(y, m, day); }
};

TEST_F(AddContractWindowTest, LayoutFollowsTheBusinessType)
{
    // One row per business type with what its window must show. Tabs 1 and 3 share one flag, and
    // so do tabs 4 and 5, because they appear and vanish in pairs.
    struct Case {
        std::int32_t type;
        int contractTypes;
        bool paymentDay, orderNumber;
        const char* monthsCaption;
        bool subhireTabs, depositTabs, commission, itemEscalations;
    };
    const Case cases[] = {
        {business::PropertyManagement, 2, true, false, "Set Contract Months", true, true, true, true},
        {business::ContractManagement, 3, false, true, "Set Service Frequence", false, true, false, false},
        {business::EquipmentHire, 2, false, false, "Set Contract Months", true, false, true, true},
    };
    for (const Case& c : cases) {
        // The type is set before the window is built, and each case gets its own window, since the
        // layout is checked straight after construction.
        BusinessType() = c.type;
        frmAddContract w;
        EXPECT_EQ(w.cboContractType->count(), c.contractTypes) << c.type;
        // The window is not shown here, so isVisible would be false for every child. isHidden
        // reports whether the control itself was hidden.
        EXPECT_EQ(!w.framePaymentDay->isHidden(), c.paymentDay) << c.type;
        // The days 1 to 31 are filled in only where the payment day is used; elsewhere the box
        // stays empty.
        EXPECT_EQ(w.cboPaymentDay->count(), c.paymentDay ? 31 : 0) << c.type;
        EXPECT_EQ(!w.frameContractMonths->isHidden(), c.orderNumber) << c.type;
        EXPECT_EQ(w.btnContractMonths->text().toStdString(), std::string(c.monthsCaption)) << c.type;
        EXPECT_EQ(w.SSTab->isTabVisible(1), c.subhireTabs) << c.type;
        EXPECT_EQ(w.SSTab->isTabVisible(3), c.subhireTabs) << c.type;
        EXPECT_EQ(w.SSTab->isTabVisible(4), c.depositTabs) << c.type;
        EXPECT_EQ(w.SSTab->isTabVisible(5), c.depositTabs) << c.type;
        EXPECT_EQ(!w.frameCommission->isHidden(), c.commission) << c.type;
        // The two escalation buttons share one place; the business type shows one.
        EXPECT_EQ(!w.btnEscalationsItems->isHidden(), c.itemEscalations) << c.type;
        EXPECT_EQ(!w.btnEscalationAddCosts->isHidden(), !c.itemEscalations) << c.type;
    }
}

TEST_F(AddContractWindowTest, ANewContractTakesTheCustomerAndRecordDates)
{
    frmAddContract w;
    w.NewContract();
    EXPECT_EQ(w.txtContractNum->text(), u"New"_s);
    EXPECT_EQ(w.lblCustomerCode->text(), u"C1"_s);
    EXPECT_EQ(w.lblCustomerDesc->text(), u"Brink & Sons"_s);
    EXPECT_EQ(w.Contract().CustomerCode(), u"C1"_s);
    // Compared with the contract's own dates and not with fixed ones: what matters is that window
    // and contract agree.
    EXPECT_EQ(w.dpDateStart->date(), w.Contract().dateStart().date());
    EXPECT_EQ(w.dpDateEnd->date(), w.Contract().dateEnd().date());
    EXPECT_TRUE(w.btnSave->isEnabled());

    // Typing a count moves the end; the contract takes it.
    w.dpDateStart->setDate(d(2026, 1, 1));
    w.txtMonthsDuration->setText(u"12"_s);
    w.txtMonthsDuration_Change();
    // The end is the last day inside the run: twelve months from 1 January end on 31 December, not
    // on the next 1 January.
    EXPECT_EQ(w.dpDateEnd->date(), d(2026, 12, 31));
    EXPECT_EQ(w.Contract().dateEnd().date(), d(2026, 12, 31));
    // The moved end date must not feed back and change the count that was typed.
    EXPECT_EQ(w.txtMonthsDuration->text(), u"12"_s);

    // An inactive customer is refused and the chosen one stays.
    chooseCustomer(u"C2"_s, u"Other"_s, true);
    test::prompts().expectMsgBox(u"Inactive Customers can not be selected. Change the customer to active before selecting."_s);
    w.btnSearchCustomer_Click();
    EXPECT_EQ(w.Contract().CustomerCode(), u"C1"_s);
}

TEST_F(AddContractWindowTest, MonthToMonthEndsWithTheStartMonthAndLocksTheCount)
{
    frmAddContract w;
    w.NewContract();
    // A start in the middle of the month tells the two rules apart: month to month ends on 31
    // January, while a counted month would run into February.
    w.dpDateStart->setDate(d(2026, 1, 10));
    w.cboContractType->setCurrentIndex(1);
    w.cboContractType_Click();
    EXPECT_EQ(w.Contract().ContractType(), 1);
    EXPECT_EQ(w.Contract().dateEnd().date(), d(2026, 1, 31));
    // The part month from the 10th to the 31st counts as one, and the field is locked because the
    // contract type now decides the length.
    EXPECT_EQ(w.txtMonthsDuration->text(), u"1"_s);
    EXPECT_TRUE(w.txtMonthsDuration->isReadOnly());
    EXPECT_TRUE(w.udMonthsDuration->isHidden());
    EXPECT_TRUE(w.dpDateEnd->isHidden());
    EXPECT_FALSE(w.chkContractCompleted->isHidden());
}

TEST_F(AddContractWindowTest, TheListAddsAndEditsThroughTheInstalledWindow)
{
    // Done before the list window is built, so that its Add and Edit buttons have a contract
    // window to open.
    InstallLongTermContractWindow();
    // Runs while cmdAddNew_Click has the contract window open, doing what a user would do there:
    // three months from 1 March, one item, one booking per month, then save.
    modalHook<frmAddContract>() = [this](frmAddContract& w) {
        w.dpDateStart->setDate(d(2026, 3, 1));
        w.txtMonthsDuration->setText(u"3"_s);
        w.txtMonthsDuration_Change();
        addItem(w, u"CAB1"_s);
        w.btnMakeReservations_Click();
        EXPECT_EQ(w.lvContractRes->topLevelItemCount(), 3);
        w.btnSave_Click();
    };
    frmContractManager list;
    // The customer is made in the search after the list loaded its customers.
    mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra& b) {
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C5', 'Made In The Search')"_s);
        b.Number = u"C5"_s;
        b.IsInactive = false;   // an active customer chosen
        b.Description = u"Made In The Search"_s;
    };
    EXPECT_FALSE(list.cmdAddNew->isHidden());
    EXPECT_FALSE(list.cmdEdit->isHidden());
    list.cmdAddNew_Click();
    ASSERT_EQ(count(u"SELECT COUNT(*) FROM Contracts"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE ItemCode = 'CAB1' AND ContractID = 1"_s), 3);
    // The new contract sits in the last row and is selected. Column 0 holds its number and column
    // 2 the customer's name.
    EXPECT_EQ(list.grdContracts->SelectedRow(), list.grdContracts->Rows() - 1);
    EXPECT_EQ(list.grdContracts->TextMatrix(list.grdContracts->SelectedRow(), 0), u"1"_s);
    EXPECT_EQ(list.grdContracts->TextMatrix(list.grdContracts->SelectedRow(), 2), u"Made In The Search"_s);

    // Edited: six months, saved without a fresh check and selected again.
    modalHook<frmAddContract>() = [](frmAddContract& w) {
        EXPECT_EQ(w.txtContractNum->text(), u"1"_s);
        EXPECT_EQ(w.txtMonthsDuration->text(), u"3"_s);
        w.txtMonthsDuration->setText(u"6"_s);
        w.txtMonthsDuration_Change();
        // The start stays at 1 March, so six months reach 31 August.
        EXPECT_EQ(w.dpDateEnd->date(), QDate(2026, 8, 31));
        w.btnSave_Click();
    };
    list.cmdEdit_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Contracts WHERE DateEnd = #31 August 2026#"_s), 1);
    // The three saved bookings are kept and extended to six. A save that added six new ones would
    // leave nine.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE ContractID = 1"_s), 6);
    EXPECT_EQ(list.grdContracts->TextMatrix(list.grdContracts->SelectedRow(), 0), u"1"_s);

    // Left through Cancel: not dirty, also after the earlier save.
    modalHook<frmAddContract>() = [](frmAddContract& w) { w.btnCancel_Click(); };
    list.cmdEdit_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Contracts"_s), 1);
}

TEST_F(AddContractWindowTest, AClashOnAnItemNotInTheBoxRefusesTheSave)
{
    // Clashes with CAB1 in April only. The contract runs from March to May, so one of its three
    // periods is hit.
    insertBooking(500, u"CAB1"_s, u"A"_s, u"10 April 2026"_s, u"20 April 2026"_s);
    frmAddContract w;
    w.NewContract();
    w.dpDateStart->setDate(d(2026, 3, 1));
    w.txtMonthsDuration->setText(u"3"_s);
    w.txtMonthsDuration_Change();
    addItem(w, u"CAB1"_s);
    addItem(w, u"CAB2"_s);
    w.btnMakeReservations_Click();
    // Confirms the premise of the test: the box shows CAB2, which is free, so the refusal must
    // come from an item that is not on display.
    ASSERT_TRUE(w.cboContractItems->currentText().startsWith(u"CAB2"_s));
    test::prompts().expectMsgBox(u"Contract cannot be saved. Some items are no longer available."_s)
        .withTitle("Items No Longer Available");
    w.btnSave_Click();
    EXPECT_FALSE(w.IsDirty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Contracts"_s), 0);
    // The one booking left is the clashing one inserted above; neither item's bookings were
    // stored, not even those of CAB2.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), 1);

    // With the clashing item chosen its clashing row turns red.
    w.cboContractItems->setCurrentIndex(0);
    test::prompts().expectMsgBox(u"Contract cannot be saved. Some items are no longer available."_s);
    w.btnSave_Click();
    // Counts the rows with red text. Only April overlaps the other booking, so March and May must
    // keep their colour.
    int red = 0;
    for (int i = 0; i < w.lvContractRes->topLevelItemCount(); ++i)
        red += w.lvContractRes->topLevelItem(i)->foreground(0).color() == QColor(255, 0, 0);
    EXPECT_EQ(red, 1);
}

// Another workstation changed the contract since it was shown: the save is refused with the
// system's error, nothing is written and the window stays open on the contract as it was.
TEST_F(AddContractWindowTest, ARefusedSaveLeavesTheWindowAsItWas)
{
    frmAddContract w;
    w.NewContract();
    addItem(w, u"CAB1"_s);
    w.btnMakeReservations_Click();
    w.btnSave_Click();
    ASSERT_TRUE(w.IsDirty());
    // Loads the stored contract, giving the window the state that the later save is compared with.
    w.EditContract(1);
    w.txtMonthsDuration->setText(u"6"_s);
    w.txtMonthsDuration_Change();
    // Plays the other workstation: the record changes while the window still holds what it loaded.
    ExecuteCompanySql(u"UPDATE Contracts SET CustomerCode = 'C2' WHERE Id = 1"_s);
    w.show();
    // Cancel clears the flag left by the first save. Without this step a false flag after the
    // refused save would prove nothing. The window is shown again because the test needs it open.
    w.btnCancel_Click();
    ASSERT_FALSE(w.IsDirty());
    w.show();
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Error "_s));
    w.btnSave_Click();
    EXPECT_FALSE(w.IsDirty());
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.txtContractNum->text(), u"1"_s);
    // Four bookings came from the first save with the proposed dates. The longer run typed since
    // then must not have added more.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE ContractID = 1"_s), 4);
    // The other workstation's customer must survive, which shows that the refused save did not
    // write the contract row either.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Contracts WHERE CustomerCode = 'C2'"_s), 1);
    w.hide();
}

TEST_F(AddContractWindowTest, AnItemAddedTwiceIsRefused)
{
    frmAddContract w;
    w.NewContract();
    addItem(w, u"CAB1"_s);
    test::prompts().expectMsgBox(u"This item has already been added to this contract."_s).withTitle("ItemAlready Contracted");
    addItem(w, u"CAB1"_s);
    // The refusal has to leave both sides alone: one item in the contract and one entry in the
    // box.
    EXPECT_EQ(w.Contract().ContractItems().Count(), 1);
    EXPECT_EQ(w.cboContractItems->count(), 1);
}

TEST_F(AddContractWindowTest, TheWindowOpensWhole)
{
    // Of the types in the layout table this one shows both tab pairs, the payment day and the
    // commission frame, so much of the window has to fit.
    BusinessType() = business::PropertyManagement;
    frmAddContract w;
    w.NewContract();
    addItem(w, u"CAB1"_s);
    w.btnMakeReservations_Click();
    // Measured after an item and its bookings are in place, so the size is checked on a filled
    // window.
    test::checkFirstSize(w, u"frmAddContract"_s);
}

} // namespace
} // namespace qb
