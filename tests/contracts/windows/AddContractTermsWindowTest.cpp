/*
 * Drives frmAddContract by calling its handlers directly and checks the contract object, the lists
 * and the message boxes that follow. Dialogs and the customer search are answered by hooks, so a
 * hook or an expected message has to be set before the handler that triggers it. The shared helper
 * builds a contract from a start date, a length and item codes; bookings appear once
 * btnMakeReservations_Click runs, and they have numbers to open after a save. Tests that need a
 * stored contract save it and reopen it with EditContract(1).
 */
#include "contracts/windows/frmAddContract/frmAddContract.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsContract.h"
#include "contracts/clsContractItem.h"
#include "contracts/clsPeriod.h"
#include "contracts/clsSubhire.h"
#include "contracts/windows/frmContractMonths.h"
#include "contracts/windows/frmEscalations.h"
#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "controls/ModalHook.h"
#include "controls/frmSelectAgent.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class AddContractTermsWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Set before a window is built, because the layout follows the business type. This one
        // shows the subhire tabs and the item escalation button used below.
        BusinessType() = business::PropertyManagement;
        clock::pin(DateTime::fromDate(QDate(2026, 1, 5), QTime(9, 0)));
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('C1', 'Brink')"_s);
        // SUB1 is the one item flagged as subhired, so its periods carry the subhire data that the
        // commission and cancellation tests read.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, SubHireItem) VALUES "
                          u"('CAB1', 'Cabin', 'H', False), ('CAB2', 'Cabin two', 'H', False), "
                          u"('SUB1', 'Hired in', 'H', True)"_s);
        // NewContract asks for a customer through this browser, so without an answer here no
        // contract could be started.
        mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra& b) {
            b.Number = u"C1"_s;
            b.IsInactive = false;   // an active customer chosen
            b.Description = u"Brink"_s;
        };
        modalHook<frmAddContract>() = [](frmAddContract&) {};
    }
    // The hooks outlive a test and some capture its locals by reference, so one left set could
    // write to a variable that no longer exists.
    void TearDown() override
    {
        mainWindowTargets().showCustomerBrowser = nullptr;
        modalHook<frmSelectAgent>() = nullptr;
        modalHook<frmAddContract>() = nullptr;
        modalHook<frmEscalations>() = nullptr;
        modalHook<frmContractMonths>() = nullptr;
        clock::unpin();
    }
    // A run from 1 January of that many months with the items given.
    static void contract(frmAddContract& w, int months, std::initializer_list<const char*> items)
    {
        w.NewContract();
        w.dpDateStart->setDate(QDate(2026, 1, 1));
        w.txtMonthsDuration->setText(QString::number(months));
        // The change handler is called by hand after the text is set. A start of 1 January 2026
        // with 15 months ends on 31 March 2027.
        w.txtMonthsDuration_Change();
        for (const char* code : items) {
            // The search is answered anew for each code before the button is pressed. The pointer
            // is captured by value because the hook stays set after the loop variable is gone.
            modalHook<frmSelectAgent>() = [code](frmSelectAgent& list) { list.Code = QString::fromLatin1(code); };
            w.btnAddItem_Click();
        }
    }
    // Lists the item prices in period order and skips periods without a booking, so the size of
    // the result counts bookings.
    static QStringList prices(const clsContractItem& item)
    {
        QStringList out;
        for (const PeriodPtr& p : *item.Periods())
            if (p->Reservation())
                out << p->Reservation()->ItemPrice().toString();
        return out;
    }
};

TEST_F(AddContractTermsWindowTest, ItemEscalationsRaiseThePeriodsFromTheirMonth)
{
    frmAddContract w;
    contract(w, 0, {});
    test::prompts().expectMsgBox(u"No item has been added to the contract. No escalations can be added before at "
                                 u"least one \r\nitem has been added."_s);
    w.btnEscalationsItems_Click();

    // The same window starts over with a new contract, now with two items, so that terms meant for
    // one can be seen to leave the other alone.
    contract(w, 15, {"CAB1", "CAB2"});
    w.btnMakeReservations_Click();
    // The dialog takes a whole number. 7.5 is a tie that shows as 8, and the 6.5 further down
    // shows as 6: halves go to the even neighbour.
    w.Contract().ContractItems().Item(1)->setEscalationPercentage(Currency::fromDouble(7.5));
    // The item added last stays chosen in the box, so CAB1 has to be picked before its terms are
    // opened.
    w.cboContractItems->setCurrentIndex(0);
    // Starts at a value the dialog is not expected to give, so a hook that did not run would fail
    // the check.
    std::int16_t shown = -1;
    modalHook<frmEscalations>() = [&](frmEscalations& d) {
        shown = d.EscalationPercentage();
        d.setEscalationMonth(3);
        d.setEscalationPercentage(10);
        d.setInitialAmount(Currency::fromInt(1000));
        d.setApplyToAllItems(false);
        d.cmdAccept_Click();
    };
    w.btnEscalationsItems_Click();
    EXPECT_EQ(shown, 8);
    const QStringList first = prices(*w.Contract().ContractItems().Item(1));
    ASSERT_EQ(first.size(), 15);
    // 10% from month 3 on 1000: two periods at 1000, then 1100 from the third. The run starts in
    // January, so the third period is also calendar March.
    EXPECT_EQ(first.mid(0, 3), (QStringList{u"1000"_s, u"1000"_s, u"1100"_s}));
    // Entries 13 to 15 are January to March 2027. The raise returns in March and compounds: 1100 *
    // 1.1 = 1210.
    EXPECT_EQ(first.mid(12, 3), (QStringList{u"1100"_s, u"1100"_s, u"1210"_s}));
    EXPECT_EQ(w.Contract().ContractItems().Item(1)->EscalationPercentage(), Currency::fromInt(10));
    // Only the chosen item took the terms.
    EXPECT_EQ(w.Contract().ContractItems().Item(2)->InitialAmount(), Currency());

    // 6.5 shows as 6; cancelling changes nothing.
    w.Contract().ContractItems().Item(1)->setEscalationPercentage(Currency::fromDouble(6.5));
    modalHook<frmEscalations>() = [&](frmEscalations& d) {
        shown = d.EscalationPercentage();
        d.cmdCancel_Click();
    };
    w.btnEscalationsItems_Click();
    EXPECT_EQ(shown, 6);
    // Setting the percentage on the item does not reprice its bookings by itself, so after a
    // cancel the whole price list must equal the earlier one.
    EXPECT_EQ(prices(*w.Contract().ContractItems().Item(1)), first);
}

TEST_F(AddContractTermsWindowTest, CommissionOnTheSubhiredPeriodsAndTheirList)
{
    frmAddContract w;
    contract(w, 3, {"SUB1"});
    w.btnMakeReservations_Click();
    ASSERT_EQ(w.cboContractSubhireItems->count(), 1);
    ASSERT_EQ(w.lvContractSubhires->topLevelItemCount(), 3);
    EXPECT_EQ(w.lvContractSubhires->topLevelItem(0)->text(6), u"0.00"_s);
    w.txtCommPerc->setText(u"0"_s);
    w.btnApplyComm_Click();
    // Reservation() is used without a null check, which holds because the bookings were made
    // above. An entered 0 is applied as a real percentage, giving type 2 at zero.
    for (const PeriodPtr& p : *w.Contract().ContractItems().Item(1)->Periods()) {
        EXPECT_EQ(p->Reservation()->CommissionType(), 2);
        EXPECT_EQ(p->Reservation()->FixedCommPerc(), Currency());
    }
    EXPECT_EQ(w.Contract().LastAppliedCommissionPerc(), Currency());
    w.show();
    w.SSTab->setCurrentIndex(1);
    test::saveScreenshot(w, u"frmAddContract-subhires"_s);
    w.hide();
}

TEST_F(AddContractTermsWindowTest, ContractMonthsAndTheCheckList)
{
    frmAddContract w;
    contract(w, 3, {"CAB1"});
    w.btnMakeReservations_Click();
    ASSERT_EQ(w.lvContractRes->topLevelItemCount(), 3);
    // Cancelling comes first to show the untouched state: 4095 is twelve set bits, and clearing
    // the months below brings it to 0.
    modalHook<frmContractMonths>() = [](frmContractMonths& d) { d.cmdCancel_Click(); };
    w.btnContractMonths_Click();
    EXPECT_EQ(w.Contract().ContractMonths(), 4095);
    EXPECT_EQ(w.lvContractRes->topLevelItemCount(), 3);
    // No month ticked: every open booking leaves its period.
    modalHook<frmContractMonths>() = [](frmContractMonths& d) {
        d.cmdClear_Click();
        d.cmdAccept_Click();
    };
    w.btnContractMonths_Click();
    EXPECT_EQ(w.Contract().ContractMonths(), 0);
    EXPECT_EQ(w.lvContractRes->topLevelItemCount(), 0);

    test::prompts().expectMsgBox(u"At least one item is required in the Checklist Setup."_s);
    w.btnCheckList_Click();
}

TEST_F(AddContractTermsWindowTest, ACapturedSubhireInvoiceRefusesTheCancellation)
{
    frmAddContract w;
    contract(w, 2, {"SUB1"});
    w.btnMakeReservations_Click();
    w.btnSave_Click();
    w.EditContract(1);
    // Taken after EditContract so that the reference belongs to the reopened contract. One
    // invoiced subhire out of two periods is enough to refuse the cancellation.
    const auto& periods = *w.Contract().ContractItems().Item(1)->Periods();
    ASSERT_TRUE((*periods.begin())->Subhire());
    (*periods.begin())->Subhire()->setInvoiced(true);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"This contract cannot be cancelled."_s));
    w.btnCancelContract_Click();
    EXPECT_FALSE(w.Contract().IsCancelled());
}

TEST_F(AddContractTermsWindowTest, CompletingAMonthToMonthContractShowsItsEnd)
{
    frmAddContract w;
    contract(w, 2, {"CAB1"});
    w.cboContractType->setCurrentIndex(1);
    w.cboContractType_Click();
    ASSERT_FALSE(w.chkContractCompleted->isHidden());
    EXPECT_TRUE(w.dpDateEnd->isHidden());
    // Remembered to show that completing the contract and undoing it hides and shows the end date
    // without moving it.
    const QDate end = w.dpDateEnd->date();
    w.chkContractCompleted->setChecked(true);
    w.chkContractCompleted_Click();
    EXPECT_TRUE(w.Contract().IsCompleted());
    EXPECT_FALSE(w.dpDateEnd->isHidden());
    w.chkContractCompleted->setChecked(false);
    w.chkContractCompleted_Click();
    EXPECT_FALSE(w.Contract().IsCompleted());
    EXPECT_TRUE(w.dpDateEnd->isHidden());
    EXPECT_EQ(w.dpDateEnd->date(), end);
}

TEST_F(AddContractTermsWindowTest, ViewReservationOpensTheChosenSavedBooking)
{
    // Collects each number passed to the details window, so the final check also proves that the
    // click on the unsaved booking added nothing.
    std::vector<std::int32_t> opened;
    chartWindows().BookingDetails = [&](std::int32_t number) {
        opened.push_back(number);
        return true;
    };
    frmAddContract w;
    contract(w, 2, {"CAB1"});
    w.btnMakeReservations_Click();
    // An unsaved booking reads 0 and opens nothing.
    w.lvContractRes->setCurrentItem(w.lvContractRes->topLevelItem(1));
    w.btnViewReservation_Click();
    w.btnSave_Click();
    w.EditContract(1);
    EXPECT_FALSE(w.btnViewReservation->isHidden());
    // Reopening fills the list again, so the row is chosen once more. The second booking saved in
    // an empty database has number 2.
    w.lvContractRes->setCurrentItem(w.lvContractRes->topLevelItem(1));
    w.btnViewReservation_Click();
    EXPECT_EQ(opened, (std::vector<std::int32_t>{2}));
    // TearDown does not clear this hook, and it refers to the local vector, so it is cleared here.
    chartWindows().BookingDetails = nullptr;
}

} // namespace
} // namespace qb
