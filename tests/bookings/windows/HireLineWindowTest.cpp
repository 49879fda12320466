// The hire line window: opening a line and its lifecycle, what a line shows and which controls it
// opens, the status list, the price boxes, Accept and the whole-line save, the charges boxes,
// the receipt history, the sub-hire button and the key tags.
#include "bookings/windows/frmDetailsRoom/frmDetailsRoom.h"

#include "bookings/BookingFixture.h"
#include "bookings/TagAllocationList.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "bookings/windows/BookingDetailWindows.h"
#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "contracts/HireLineCharges.h"
#include "contracts/HireLineRules.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsInvUpdate.h"
#include "controls/ComboBox.h"
#include "controls/ModalHook.h"
#include "controls/SubhireWindows.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modStartUp.h"
#include "core/windows/frmAddTagNew.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Exercises the hire line window from opening to saving, along with the links it has to receipts,
// sub-hires, key tags and invoices. Tests seed rows with SQL, open the window, act through its
// controls or handlers and then read the tables or a freshly loaded line to see what was really
// stored. Two derived fixtures add helpers for the linked records and for invoicing. Global
// switches, hooks for modal dialogs and scripted prompts steer the window, so they must be set
// before the action that meets them, and many are put back afterwards.
class HireLineWindowTest : public test::BookingFixture {
protected:
    // Today is 15 March 2024, before the April hires, which matters for the rules on future
    // bookings and for the default dates of a new line.
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(9, 0)));
        // The lines lie after the pinned day; their stored On Rent status is not refused when shown.
        Parameters()->setAllowInHouseOnFutureBooking(true);
        TaxTypes()[0] = {u"0"_s, u"Tax Type 0"_s, u"0"_s, u"0"_s};
        TaxTypes()[1] = {u"1"_s, u"Standard"_s, u"15"_s, u"1"_s};
        TaxTypes()[2] = {u"2"_s, u"Zero"_s, u"0"_s, u"2"_s};
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Price1, PricePerQty, Qty, TaxCode, Disposed) "
                          u"VALUES ('TRL1', 'Box Trailer', 100, 10, 5, 1, False)"_s);
        // ZGR01 is the container item: its lines open on another tab and its code is not offered
        // in the item list.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Price1, TaxCode, Disposed) "
                          u"VALUES ('ZGR01', 'Deposits', 0, 1, False)"_s);
        // The table is emptied first so that the ids 1 to 3 are known. Status 1 is what the helper
        // stores on a line and 2 is what tests change it to; 3 is blocked.
        ExecuteCompanySql(u"DELETE FROM OffHireDayStatus"_s);
        ExecuteCompanySql(u"INSERT INTO OffHireDayStatus (OHDSId, OHDStatus, Block) VALUES (1, 'Working', False)"_s);
        ExecuteCompanySql(u"INSERT INTO OffHireDayStatus (OHDSId, OHDStatus, Block) VALUES (2, 'Rain', False)"_s);
        ExecuteCompanySql(u"INSERT INTO OffHireDayStatus (OHDSId, OHDStatus, Block) VALUES (3, 'Old', True)"_s);
    }
    // Some tests install hooks that hold references to their own local variables. Clearing them
    // here keeps a later test from calling into variables that no longer exist.
    void TearDown() override
    {
        clock::unpin();
        modalHook<frmAddTagNew>() = {};
        subhireWindowOpeners() = {};
    }

    // A booking of TRL1 from 1 to 5 April 2024, priced 230.00 with tax code 1.
    void booking(std::int32_t number, const QString& status = u"D"_s, std::int32_t group = 0,
                 const QString& item = u"TRL1"_s)
    {
        // The off-hire status 1 and supplier price 40 are the starting values that the Accept
        // tests compare against, both for "nothing changed" and for "rolled back".
        insertBooking(number, item, status, u"1 April 2024"_s, u"5 April 2024"_s, group);
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 230, TaxCode = 1, TaxPerc = 15, QtyMain = 1, "
                          u"DurationCharged = 5, OHDStatus = 1, SupplierPrice = 40 WHERE BookingNumber = "_s +
                          SqlNumber(number));
    }
    // Activation is called by hand because the window is not shown. Tests that check closing or
    // visibility build the window themselves and show it.
    std::unique_ptr<frmDetailsRoom> open(std::int32_t number)
    {
        auto w = std::make_unique<frmDetailsRoom>();
        w->setReservationNumber(number);
        w->Form_Activate();
        return w;
    }
    // Reads the first field of the first row as text. No row and a null field both give an empty
    // string, so a test that must tell them apart has to count rows instead.
    static QString one(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString v = rs->eof() || rs->field(0).value().isNull() ? QString() : rs->field(0).value().toString();
        rs->close();
        return v;
    }
};

// ---- Opening ----

TEST_F(HireLineWindowTest, AContractLineIsEditedThroughTheContractsOwnLineObject)
{
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], ClientCode, ClientDescription) VALUES (40, 'C1', 'Customer')"_s);
    booking(11, u"D"_s, 40);
    booking(12, u"D"_s, 40);
    auto w = open(12);
    bool found = false;
    // The comparison is between pointers: the window must edit the very object in the contract's
    // list, or a change would reach a copy that the contract knows nothing of.
    for (const auto& line : w->Group().Reservations())
        found = found || line.get() == w->ReservationObject().get();
    EXPECT_TRUE(found);
    EXPECT_EQ(w->Reservation().BookingNumber(), 12);
    EXPECT_EQ(w->txtGroupNumber->text(), u"40"_s);
    // Tested with isHidden because the window was never shown; isVisible would be false for each
    // control.
    EXPECT_FALSE(w->txtGroupNumber->isHidden());
}

TEST_F(HireLineWindowTest, AMissingNumberClosesAtTheFirstActivationWithAcceptFalse)
{
    // 0 is a line not yet made and 999 a number with no row. Both show as a new reservation, and
    // both close when the window is activated.
    for (const std::int32_t number : {0, 999}) {
        frmDetailsRoom w;
        // Shown first, so that the invisible window after activation is the result of closing and
        // not just its initial state.
        w.show();
        w.setReservationNumber(number);
        EXPECT_EQ(w.txtBookingNumber->text(), u"New Reservation"_s);
        w.Form_Activate();
        EXPECT_FALSE(w.isVisible()) << number;
        EXPECT_FALSE(w.Accept()) << number;
    }
}

TEST_F(HireLineWindowTest, CancelClearsAnEarlierAcceptAndTheCloseBoxLeavesIt)
{
    booking(11);
    frmDetailsRoom w;
    w.setReservationNumber(11);
    w.show();
    w.Form_Activate();
    w.btnAccept_Click();
    EXPECT_TRUE(w.Accept());
    EXPECT_FALSE(w.isVisible());

    // Neither loading a number nor the close box resets the accept flag, so it is still true from
    // the earlier Accept. Only pressing Cancel clears it here, and a caller reusing the window
    // must allow for that.
    w.setReservationNumber(11);
    w.show();
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.Accept());

    w.setReservationNumber(11);
    w.show();
    w.btnCancel_Click();
    EXPECT_FALSE(w.Accept());
}

TEST_F(HireLineWindowTest, TheChartOpensThisWindowForEquipmentHireOnly)
{
    booking(11);
    // Fills in the chart's hook for opening a booking, which the assertion below checks before it
    // is called.
    InstallBookingDetailWindows();
    std::int32_t shown = 0;
    // The hook takes the place of the user in the modal window. It records the number shown and
    // accepts, and the chart's call returns true as a result.
    modalHook<frmDetailsRoom>() = [&](frmDetailsRoom& w) {
        shown = w.ReservationNumber();
        EXPECT_EQ(w.windowTitle(), u"Hire Details"_s);
        w.btnAccept_Click();
    };
    ASSERT_TRUE(chartWindows().BookingDetails);
    EXPECT_TRUE(chartWindows().BookingDetails(11));
    EXPECT_EQ(shown, 11);
    // Under business type 8 the call returns false and the hook does not run, which the 0 left in
    // the recorded number proves.
    BusinessType() = 8;
    shown = 0;
    EXPECT_FALSE(chartWindows().BookingDetails(11));
    EXPECT_EQ(shown, 0);
}

TEST_F(HireLineWindowTest, StoredDatesOutsideTheChartPeriodWidenThePickers)
{
    // Both days are in 2019, well before the pinned day. A picker with a narrower range would
    // clamp them silently, and the window would show dates the line does not have.
    insertBooking(11, u"TRL1"_s, u"D"_s, u"1 January 2019"_s, u"3 January 2019"_s);
    auto w = open(11);
    EXPECT_EQ(w->dateArrival().date(), QDate(2019, 1, 1));
    EXPECT_EQ(w->dateDeparture().date(), QDate(2019, 1, 3));
    // The chart's own period stays: its last date is never a start date.
    EXPECT_EQ(w->dpResDateStart->maximumDate(), QDate(2026, 3, 1).addDays(-1));
}

// ---- What a line shows and opens ----

TEST_F(HireLineWindowTest, ShowsTheStoredLine)
{
    booking(11, u"P"_s);
    // Two main units and one in process give the total quantity of 3 checked below.
    ExecuteCompanySql(u"UPDATE Bookings SET QtyMain = 2, InProcess = 1, GeneralNotes = 'Gate code 12', "
                      u"DeliveryAddress3 = 'Main Road' WHERE BookingNumber = 11"_s);
    auto w = open(11);
    EXPECT_EQ(w->txtBookingNumber->text(), u"11"_s);
    EXPECT_EQ(w->txtCustCode->text(), u"C1"_s);
    EXPECT_EQ(w->ItemCode(), u"TRL1"_s);
    EXPECT_EQ(w->lblItemDescription->text(), u"Box Trailer"_s);
    EXPECT_EQ(w->cboStatus->currentText(), u"Provisional"_s);
    // A provisional line's confirmation date is opened by name (its tab stays closed here).
    EXPECT_FALSE(w->ProvDateDuePicker->testAttribute(Qt::WA_ForceDisabled));
    // The stored 230.00 includes 15 percent tax: 230 / 1.15 = 200.00, which leaves 30.00 as the
    // tax.
    EXPECT_EQ(w->txtPriceIncl->text(), u"230.00"_s);
    EXPECT_EQ(w->txtPriceExcl->text(), u"200.00"_s);
    EXPECT_EQ(w->lblTax->text(), u"30.00"_s);
    EXPECT_EQ(w->lblTotalQty->text(), u"3"_s);
    EXPECT_EQ(w->txtComments->text(), u"Gate code 12"_s);
    EXPECT_EQ(w->txtDAddress[2]->text(), u"Main Road"_s);
    EXPECT_EQ(w->ssTab1->currentIndex(), 0);
    EXPECT_EQ(w->cboOHDStatus->currentText(), u"Working"_s);
    EXPECT_EQ(w->txtSupplierPriceIncl->text(), u"40.00"_s);
    EXPECT_TRUE(w->chkTariffToReservation->isHidden());
    test::checkFirstSize(*w, u"frmDetailsRoom"_s, {},
                         {u"UpDownQty"_s, u"upDownChargedDuration"_s, u"upDownDiscountPerc"_s, u"cboTaxCode"_s,
                          u"txtDAddress0"_s, u"txtDAddress1"_s, u"txtDAddress2"_s, u"txtDAddress3"_s,
                          u"txtDAddress4"_s});
    w->ssTab1->setCurrentIndex(1);
    test::saveScreenshot(*w, u"frmDetailsRoom-Financial"_s);
}

TEST_F(HireLineWindowTest, ControlStatesFollowTheKindOfLine)
{
    // Each row is a kind of line with the control states expected for it. Supplier pricing on an
    // ordinary on-rent line is the one case that opens the General tab, and there the item list is
    // locked so that only the rest can be edited.
    struct Case {
        const char* name;
        const char* item;
        const char* status;
        bool supplierPricing;
        bool invoiced;
        // Index of the tab in front after opening: a container line starts on tab 2, the others on
        // the first.
        int tab;
        bool generalUsable;      // the General tab's frame
        bool ohdUsable;          // the off-hire status box itself
        bool itemsLocked;
        bool commentsEnabled;
    } cases[] = {
        {"ordinary line", "TRL1", "D", false, false, 0, false, false, false, false},
        {"supplier pricing", "TRL1", "L", true, false, 0, true, true, true, false},
        {"container line", "ZGR01", "D", true, false, 2, false, false, false, false},
        {"invoiced line", "TRL1", "A", false, true, 0, false, false, false, true},
    };
    // Each case gets its own booking, from 21 up. They share item and dates, which does no harm
    // because opening a line does not check for overlaps; only saving does.
    std::int32_t number = 20;
    for (const Case& c : cases) {
        // Set before the window is opened, since the control states are settled while the line
        // loads.
        Parameters()->setUseSupplierPricing(c.supplierPricing);
        booking(++number, QString::fromLatin1(c.status), 0, QString::fromLatin1(c.item));
        if (c.invoiced)
            ExecuteCompanySql(u"UPDATE Bookings SET Invoiced = True, InvoiceNum = 'INV1' WHERE BookingNumber = "_s +
                              SqlNumber(number));
        auto w = open(number);
        EXPECT_EQ(w->ssTab1->currentIndex(), c.tab) << c.name;
        EXPECT_EQ(w->frameTabGeneral->isEnabled(), c.generalUsable) << c.name;
        EXPECT_EQ(w->cboOHDStatus->isEnabledTo(w.get()) && w->frameTabGeneral->isEnabled(), c.ohdUsable) << c.name;
        EXPECT_EQ(w->cboItems->Locked(), c.itemsLocked) << c.name;
        // This attribute marks a widget disabled in its own right and not merely through a closed
        // parent, so it tells the state of the comments box even while its tab is closed.
        EXPECT_EQ(w->txtComments->testAttribute(Qt::WA_ForceDisabled), !c.commentsEnabled) << c.name;
        // Accept and Cancel always remain; the Non-Rentals and Deposits tabs never for a stored line.
        EXPECT_TRUE(w->btnAccept->isEnabled()) << c.name;
        EXPECT_TRUE(w->btnCancel->isEnabled()) << c.name;
        EXPECT_FALSE(w->frameTabDeposit->isEnabled()) << c.name;
        EXPECT_EQ(w->btnUnupdate->isHidden(), true) << c.name;   // the user holds no right
        // A container item is never offered, though its line shows its code.
        EXPECT_EQ(w->cboItems->findText(u"ZGR01"_s), -1) << c.name;
        // Only a provisional line opens its confirmation date.
        EXPECT_TRUE(w->ProvDateDuePicker->testAttribute(Qt::WA_ForceDisabled)) << c.name;
    }
}

TEST_F(HireLineWindowTest, AReturnedLineOfAnInvoicedContractWithNothingAppliedIsClosed)
{
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], ClientCode, ClientDescription, InvoiceNum) "
                      u"VALUES (40, 'C1', 'Customer', 'INV9')"_s);
    booking(11, u"A"_s, 40);
    // Grants every right, so that the invoice buttons can only be hidden because of the line's own
    // state and not for want of permission.
    CurrentUser()->setPermission(~0);
    auto w = open(11);
    // The contract already carries invoice INV9, so the returned line is closed to editing on each
    // of these tabs.
    EXPECT_FALSE(w->frameTabGeneral->isEnabled());
    EXPECT_FALSE(w->frameTabFinancial->isEnabled());
    EXPECT_FALSE(w->frameTabDeposit->isEnabled());
    EXPECT_TRUE(w->btnUpdateInv->isHidden());
    EXPECT_TRUE(w->btnUnupdate->isHidden());
    // The contract's own customer: its charges boxes are hidden and its costs stay with the contract.
    EXPECT_TRUE(w->chkCostToReservation->isHidden());
    EXPECT_FALSE(w->frameTabAddCosts->isEnabled());
}

TEST_F(HireLineWindowTest, OffHireDayShowsUntickedOnBlueAndNoOffHireDayHidesItTicked)
{
    booking(11);
    booking(12);
    // The stored flag and the tick are opposite: a line with RainDay set shows the box unticked,
    // while a line without it hides the box and leaves it ticked.
    ExecuteCompanySql(u"UPDATE Bookings SET RainDay = True WHERE BookingNumber = 11"_s);
    auto with = open(11);
    EXPECT_FALSE(with->chkRainDay->isHidden());
    EXPECT_FALSE(with->chkRainDay->isChecked());
    auto without = open(12);
    EXPECT_TRUE(without->chkRainDay->isHidden());
    EXPECT_TRUE(without->chkRainDay->isChecked());
}

TEST_F(HireLineWindowTest, NewBookingDefaults)
{
    frmDetailsRoom w;
    w.setReservationNumber(0);
    EXPECT_EQ(w.cboStatus->currentText(), u"Provisional"_s);
    // The default confirmation date is the day before the pinned 15 March.
    EXPECT_EQ(w.ProvDateDuePicker->date(), QDate(2024, 3, 14));
    EXPECT_EQ(w.txtQtyMain->text(), u"1"_s);
    EXPECT_EQ(w.lblTotalQty->text(), u"1"_s);
    EXPECT_TRUE(w.radDiscountPerc->isChecked());
    EXPECT_TRUE(w.radPricePerItem->isChecked());
    // No branch is chosen for the user, so the index stays at -1.
    EXPECT_EQ(w.cboBranches->currentIndex(), -1);
    EXPECT_TRUE(w.btnAuditLog->isHidden());
    EXPECT_EQ(w.ReceiptTotal(), Currency());
}

TEST_F(HireLineWindowTest, TheAcceptCheckTheCancelledCommentsRuleAndTheCancellationNote)
{
    booking(11);
    auto w = open(11);
    // Both switches are on, so a line needs a status, a customer and an agent before it can be
    // accepted. They are global and are put back after the loop.
    UsePastelInterface() = true;
    ForceAgentCommission() = true;
    // The first row has everything; each of the others leaves out one of the three, so each
    // requirement is shown to close Accept by itself.
    struct Case {
        const char* status;
        const char* customer;
        const char* agent;
        bool enabled;
    } cases[] = {{"Confirmed", "C1", "AG1", true}, {"Confirmed", "C1", "", false}, {"Confirmed", "", "AG1", false},
                 {"", "C1", "AG1", false}};
    // The status rules are not the subject here.
    const QSignalBlocker quiet(w->cboStatus);
    for (const Case& c : cases) {
        w->cboStatus->clear();
        w->cboStatus->addItem(QString::fromLatin1(c.status));
        // A changed customer code loads further data for the line. Blocking the signal keeps the
        // test to the accept check alone.
        w->txtCustCode->blockSignals(true);
        w->txtCustCode->setText(QString::fromLatin1(c.customer));
        w->txtCustCode->blockSignals(false);
        w->txtAgentCode->setText(QString::fromLatin1(c.agent));
        // Called by hand, because with the signals blocked nothing else would bring the button up
        // to date for this case.
        w->UpdateAcceptState();
        EXPECT_EQ(w->btnAccept->isEnabled(), c.enabled) << c.status << "/" << c.customer << "/" << c.agent;
    }
    UsePastelInterface() = false;
    ForceAgentCommission() = false;

    // Cancelled: the comments alone decide, whichever rule ran last.
    w->cboStatus->clear();
    w->cboStatus->addItem(u"Cancelled"_s);
    // The comments box is not blocked, so here the button follows the text on its own: one
    // character opens Accept and clearing the box closes it.
    w->txtComments->setText(u"x"_s);
    EXPECT_TRUE(w->btnAccept->isEnabled());
    w->txtComments->clear();
    EXPECT_FALSE(w->btnAccept->isEnabled());

    // An empty answer leaves "None" where there was no note, and an earlier note as it was.
    test::prompts().expectInputBox(u"Reason for cancellation ?"_s).answer(u""_s);
    // The note is first empty, so the empty answer stores "None"; after a real reason has been
    // given, an empty answer is treated as no change.
    w->btnCancelledNotes_Click();
    EXPECT_EQ(w->PendingStatusNotes(), u"None"_s);
    test::prompts().expectInputBox(u"Reason for cancellation ?"_s).answer(u"Customer moved"_s);
    w->btnCancelledNotes_Click();
    test::prompts().expectInputBox(u"Reason for cancellation ?"_s).answer(u""_s);
    w->btnCancelledNotes_Click();
    EXPECT_EQ(w->PendingStatusNotes(), u"Customer moved"_s);
}

// ---- Status list ----

TEST(HireLineRules, StatusMaskSource)
{
    // The table covers the choice between a line's own status mask and its contract's. Without a
    // contract it is the line's own. With one it is the contract's, unless the line has another
    // customer and either charges flag is set; for the contract's own customer the flags make no
    // difference.
    struct Case {
        std::int32_t contract;
        const char* line;
        const char* contractCustomer;
        bool costs, tariff;
        StatusMaskSource expected;
    } cases[] = {
        {0, "C1", "", false, false, StatusMaskSource::Own},
        {0, "C1", "C2", true, false, StatusMaskSource::Own},
        {40, "C1", "C1", true, true, StatusMaskSource::Contract},
        {40, "C1", "C2", false, false, StatusMaskSource::Contract},
        {40, "C1", "C2", true, false, StatusMaskSource::Own},
        {40, "C1", "C2", false, true, StatusMaskSource::Own},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HireLineStatusMaskSource(c.contract, QString::fromLatin1(c.line),
                                           QString::fromLatin1(c.contractCustomer), c.costs, c.tariff),
                  c.expected)
            << c.contract << c.line << c.contractCustomer << c.costs << c.tariff;
}

TEST_F(HireLineWindowTest, TheStatusListFollowsTheTableOrderAndSelectsOnlyAnExactText)
{
    // This mask yields exactly two choices, in the table's order, so "Fully Paid" is selected at
    // index 1.
    const StatusChoices paid = StatusChoicesOf(2064, u"Fully Paid"_s);
    EXPECT_EQ(paid.texts, (QStringList{u"Returned"_s, u"Fully Paid"_s}));
    EXPECT_EQ(paid.selected, 1);
    // Without an exact match nothing is selected: an empty text gives -1, and so does "returned"
    // with a small r.
    EXPECT_EQ(StatusChoicesOf(2064, QString()).selected, -1);
    EXPECT_EQ(StatusChoicesOf(2064, u"returned"_s).selected, -1);
    // A fully paid contract offers its lines of the contract's customer exactly those two.
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], ClientCode, ClientDescription) VALUES (40, 'C1', 'Customer')"_s);
    booking(11, u"A"_s, 40);
    // A separate contract object supplies the mask in force, so the exact count of two is demanded
    // only if that mask is the 2064 tested above; otherwise the list must at least hold Returned.
    clsGroupReservation g;
    g.setNumber(40);
    const std::int16_t paidMask = g.GetFullyPaidStatus();
    auto w = open(11);
    if (paidMask == 2064)
        EXPECT_EQ(w->cboStatus->count(), 2);
    else
        EXPECT_GE(w->cboStatus->findText(u"Returned"_s), 0);
}

// ---- Price boxes ----

TEST_F(HireLineWindowTest, PriceBoxesDiscountAndZeroRate)
{
    frmDetailsRoom w;
    w.setReservationNumber(0);
    // A customer chosen for the new line loads its item and applies the item's tax code.
    w.txtCustCode->setText(u"C1"_s);
    // Two days at 100 give 200.00 including tax, and 200 / 1.15 rounds to 173.91 without it.
    w.txtDurationCharged->setText(u"2"_s);
    EXPECT_EQ(w.txtPriceIncl->text(), u"200.00"_s);   // the item's Price1 × 2 days
    EXPECT_EQ(w.txtPriceExcl->text(), u"173.91"_s);
    // Discounts are taken from the price without tax, 173.91. 10 percent is 17.39 and leaves
    // 156.52. 12.5 counts as 12 percent: 173.91 x 0.12 = 20.87, leaving 153.04. At 101 percent the
    // discount is 175.65, more than the price, and the price stops at 0.00 instead of going
    // negative.
    struct Case {
        const char* percent;
        const char* amount;
        const char* excl;
    } cases[] = {{"10", "17.39", "156.52"}, {"12.5", "20.87", "153.04"}, {"100", "173.91", "0.00"}, {"101", "175.65", "0.00"}};
    for (const Case& c : cases) {
        w.radDiscountPerc->setChecked(true);
        // Takes the last case's discount off and then moves the duration to 3 and back to 2.
        // Setting the same text again would signal no change, so the detour is what makes the
        // price start again from 200.00.
        w.txtDiscountPerc->setText(u"0"_s);
        w.txtDurationCharged->setText(u"3"_s);
        w.txtDurationCharged->setText(u"2"_s);
        w.txtDiscountPerc->setText(QString::fromLatin1(c.percent));
        EXPECT_EQ(w.txtDiscountAmount->text(), QString::fromLatin1(c.amount)) << c.percent;
        EXPECT_EQ(w.txtPriceExcl->text(), QString::fromLatin1(c.excl)) << c.percent;
    }
    // A zero-rate code keeps the price without the item's own tax as the price including tax.
    w.txtDiscountPerc->setText(u"0"_s);
    // The same detour restores the undiscounted price before the tax code is changed.
    w.txtDurationCharged->setText(u"3"_s);
    w.txtDurationCharged->setText(u"2"_s);
    w.chkTax->setChecked(true);
    // The entry is found by its full text with code, name and rate. The click handler is called
    // explicitly after the index is set.
    w.cboTaxCode->setCurrentIndex(w.cboTaxCode->findText(u"2 - Zero (0%)"_s));
    w.cboTaxCode_Click();
    EXPECT_EQ(w.TaxCode(), 2);
    // The item's own 15 percent is taken out of 200.00 first, giving 173.91. At a zero rate
    // nothing is added back, so both prices are equal and the tax is 0.00.
    EXPECT_EQ(w.txtPriceIncl->text(), u"173.91"_s);
    EXPECT_EQ(w.txtPriceExcl->text(), u"173.91"_s);
    EXPECT_EQ(w.lblTax->text(), u"0.00"_s);

    // A duration of 0 prices the line at nothing.
    w.txtDurationCharged->setText(u"0"_s);
    EXPECT_EQ(w.txtPriceIncl->text(), u"0.00"_s);
}

// ---- Accept ----

TEST_F(HireLineWindowTest, AcceptWithoutSupplierPricingWritesOnlyTheSubhireNumber)
{
    booking(11);
    // Marks the item as one that can be sub-hired, so that the line may carry a sub-hire number.
    ExecuteCompanySql(u"UPDATE Item SET SubhireItem = True WHERE Code = 'TRL1'"_s);
    auto w = open(11);
    w->txtSubhireNum->setText(u"77"_s);
    w->btnAccept_Click();
    EXPECT_TRUE(w->Accept());
    EXPECT_EQ(one(u"SELECT SubhireNum FROM Bookings WHERE BookingNumber = 11"_s), u"77"_s);
    // With supplier pricing off there is nothing to audit, so Accept leaves both audit tables
    // empty.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM AuditLog"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM OffHireDayAuditLog"_s), 0);
}

TEST_F(HireLineWindowTest, AcceptWithSupplierPricingAuditsTheOffHireStatusAndSupplierPrice)
{
    // Supplier pricing together with an on-rent line opens the General tab, where the off-hire
    // status and the supplier price are edited.
    Parameters()->setUseSupplierPricing(true);
    booking(11, u"L"_s);
    auto w = open(11);
    // The stored status again, and the same price written differently: no audit, the booking saved.
    w->txtSupplierPriceIncl->setText(u"40"_s);
    // "40" against the shown "40.00" is the same amount, so the comparison is by value and not by
    // text, and no audit row is written.
    w->btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM OffHireDayAuditLog"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM AuditLog"_s), 0);

    // Accept has closed the first window's round, so the real change starts from a line loaded
    // again.
    w = open(11);
    w->cboOHDStatus->setCurrentIndex(w->cboOHDStatus->findText(u"Rain"_s));
    // 300 characters are chosen to pass the limit of one table only: the off-hire audit keeps the
    // whole note, while the general audit cuts its text at 255.
    w->txtOHDNote->setText(QString(300, u'n'));
    w->txtSupplierPriceIncl->setText(u"12.5"_s);
    w->btnAccept_Click();
    EXPECT_TRUE(w->Accept());
    EXPECT_EQ(one(u"SELECT OHDStatus FROM OffHireDayAuditLog"_s), u"2"_s);
    EXPECT_EQ(one(u"SELECT OHDNote FROM OffHireDayAuditLog"_s).size(), 300);
    // Two general audit rows come from one Accept: action 23 for the off-hire status and 22 for
    // the supplier price, which is written with two decimals whatever was typed.
    EXPECT_EQ(one(u"SELECT Notes FROM AuditLog WHERE ActionPerformed = 23"_s).size(), 255);
    EXPECT_EQ(one(u"SELECT Notes FROM AuditLog WHERE ActionPerformed = 22"_s), u"Volume: 0 Price: 12.50"_s);
    // A new object is loaded from the table, so the check sees what was stored and not what the
    // window still holds in memory.
    clsReservation stored;
    stored.LoadFromId(11);
    EXPECT_EQ(stored.OHDStatus(), 2);
    EXPECT_EQ(stored.SupplierPrice(), Currency::fromDouble(12.5));
}

TEST_F(HireLineWindowTest, AFailedAcceptLeavesNothingAndASecondAcceptSaves)
{
    Parameters()->setUseSupplierPricing(true);
    booking(11, u"L"_s);
    auto w = open(11);
    w->cboOHDStatus->setCurrentIndex(w->cboOHDStatus->findText(u"Rain"_s));
    w->txtSupplierPriceIncl->setText(u"55"_s);
    // A SQLite trigger that aborts just the audit row of the supplier price. The line is otherwise
    // valid, so the failure strikes inside the save, among its writes.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON AuditLog WHEN NEW.ActionPerformed = 22 "
                                       u"BEGIN SELECT RAISE(ABORT, 'injected failure'); END"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Error "_s));
    w->btnAccept_Click();
    EXPECT_FALSE(w->Accept());
    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);
    // The off-hire audit and the price are part of the same transaction as the refused row: no
    // audit row remains and the price is still the stored 40.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM OffHireDayAuditLog"_s), 0);
    EXPECT_EQ(one(u"SELECT SupplierPrice FROM Bookings WHERE BookingNumber = 11"_s), u"40"_s);

    // The same window is accepted again with its edits intact. Exactly one row of each audit shows
    // that the failed attempt left nothing to double up.
    w->btnAccept_Click();
    EXPECT_TRUE(w->Accept());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM OffHireDayAuditLog"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM AuditLog WHERE ActionPerformed = 22"_s), 1);
}

TEST_F(HireLineWindowTest, ALineChangedElsewhereIsRefusedAndTheWindowStaysOpen)
{
    Parameters()->setUseSupplierPricing(true);
    booking(11, u"L"_s);
    auto w = open(11);
    w->show();
    w->txtSupplierPriceIncl->setText(u"55"_s);
    // Changes the row and its modification time behind the open window, as a second user's save
    // would.
    ExecuteCompanySql(u"UPDATE Bookings SET LastModified = #1 March 2024 10:00:00#, OrderNum = 'ELSEWHERE' "
                      u"WHERE BookingNumber = 11"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"changed by another user"_s));
    w->btnAccept_Click();
    EXPECT_FALSE(w->Accept());
    EXPECT_TRUE(w->isVisible());
    // The other user's order number survives, which shows that the refused save did not overwrite
    // the row, and no audit row was written for it.
    EXPECT_EQ(one(u"SELECT OrderNum FROM Bookings WHERE BookingNumber = 11"_s), u"ELSEWHERE"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM AuditLog"_s), 0);
}

// ---- The whole line ----

TEST_F(HireLineWindowTest, SaveReservationStoresTheWindowsFieldsAndRefusesAnOverlap)
{
    booking(11);
    booking(12);
    ExecuteCompanySql(u"UPDATE Bookings SET ArrivalDate = #10 April 2024#, DepartureDate = #12 April 2024# "
                      u"WHERE BookingNumber = 12"_s);
    auto w = open(11);
    w->txtOrderNum->setText(u"PO-7"_s);
    // A new date reprices the line from the item (7 days at 100.00); the price typed after it stays.
    w->setDateDeparture(DateTime::fromDate(QDate(2024, 4, 7)));
    EXPECT_EQ(w->txtPriceIncl->text(), u"700.00"_s);
    // Typed after the date, because the change of date has just replaced the price with 700.00; in
    // the other order the typed price would be lost.
    w->txtPriceIncl->setText(u"300.00"_s);
    ASSERT_TRUE(w->SaveReservation());
    clsReservation stored;
    stored.LoadFromId(11);
    EXPECT_EQ(stored.OrderNum(), u"PO-7"_s);
    EXPECT_EQ(stored.ItemPrice(), Currency::fromInt(300));
    EXPECT_EQ(stored.DepartureDate().date(), QDate(2024, 4, 7));
    // The save also marks the line for the web update.
    EXPECT_EQ(stored.WebUpdate(), u"Y"_s);

    // Moved onto the other booking of the item: refused, nothing written.
    w = open(11);
    // The end on 11 April falls inside booking 12's stay of 10 to 12 April.
    w->setDateDeparture(DateTime::fromDate(QDate(2024, 4, 11)));
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"booking 12 of the same item"_s));
    EXPECT_FALSE(w->SaveReservation());
    // The stored end is still 7 April, from the earlier save.
    stored.LoadFromId(11);
    EXPECT_EQ(stored.DepartureDate().date(), QDate(2024, 4, 7));
}

TEST_F(HireLineWindowTest, TwoOverlappingNewLinesKeepOneAndTheRefusedOneIsInsertedOnItsRetry)
{
    // Fills a new line of four days from the given day, so starts on the 1st and the 2nd give 1 to
    // 4 and 2 to 5 April, which overlap. The customer comes first because choosing one loads the
    // item.
    const auto newLine = [](frmDetailsRoom& w, int startDay) {
        w.setReservationNumber(0);
        w.txtCustCode->setText(u"C1"_s);
        w.setDateArrival(DateTime::fromDate(QDate(2024, 4, startDay)));
        w.setDateDeparture(DateTime::fromDate(QDate(2024, 4, startDay + 3)));
    };
    frmDetailsRoom first;
    frmDetailsRoom second;
    newLine(first, 1);
    newLine(second, 2);
    ASSERT_TRUE(first.SaveReservation());
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"of the same item is in the way"_s));
    EXPECT_FALSE(second.SaveReservation());
    // Neither new line has a row when the dates are entered, so the clash is found only when the
    // second one is saved.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), 1);
    // The number drawn for the refused line was handed back: moved clear, it is inserted.
    EXPECT_EQ(second.Reservation().BookingNumber(), 0);
    // 20 to 22 April is free, so the same window can be saved. The number 0 it went back to makes
    // this an insert and not an update of a row that does not exist.
    second.setDateArrival(DateTime::fromDate(QDate(2024, 4, 20)));
    second.setDateDeparture(DateTime::fromDate(QDate(2024, 4, 22)));
    ASSERT_TRUE(second.SaveReservation());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings"_s), 2);
    EXPECT_NE(second.Reservation().BookingNumber(), first.Reservation().BookingNumber());
}

TEST_F(HireLineWindowTest, ChangingTheStartPastTheEndMovesTheEndAndKeepsTheUnchargedDays)
{
    booking(11);
    auto w = open(11);
    // The new start already lies past the stored end of 5 April, so the end moves with it; the
    // next line then sets the end the test wants.
    w->setDateArrival(DateTime::fromDate(QDate(2024, 5, 1)));
    w->setDateDeparture(DateTime::fromDate(QDate(2024, 5, 10)));
    // 1 to 10 May is ten days. Charging 8 of them leaves 2 uncharged, and the validation is what
    // settles that number.
    w->txtDurationCharged->setText(u"8"_s);
    ASSERT_TRUE(w->txtDurationCharged_Validate());
    EXPECT_EQ(w->UnchargedDays(), Currency::fromInt(2));
    // The start passes the end of 10 May, so the end becomes the day after the start, 13 May. That
    // makes two days, and less the 2 uncharged days that are kept, 0 are charged.
    w->setDateArrival(DateTime::fromDate(QDate(2024, 5, 12)));
    EXPECT_EQ(w->dateDeparture().date(), QDate(2024, 5, 13));
    EXPECT_EQ(w->txtDurationCharged->text(), u"0"_s);
}

TEST_F(HireLineWindowTest, ATaxCodeNotInTheTableIsAskedAboutOnceMoreAfterOneRebuild)
{
    booking(11);
    // The fixture's tax table holds codes 0 to 2, so an item with code 5 cannot be matched,
    // whether or not the list is rebuilt.
    ExecuteCompanySql(u"UPDATE Item SET TaxCode = 5 WHERE Code = 'TRL1'"_s);
    auto w = open(11);
    // Two prompts are scripted, both answered with Retry: the first Retry rebuilds the list and
    // looks again, and the second gives up, leaving no code selected. Without that limit the
    // question would come back for ever.
    test::prompts().expectMsgBox(u"Connection to the TAX table not successful or interrupted!  "_s).answer(ui::vbRetry);
    test::prompts().expectMsgBox(u"Connection to the TAX table not successful or interrupted!  "_s).answer(ui::vbRetry);
    w->chkTax_Click();
    EXPECT_EQ(w->cboTaxCode->currentIndex(), -1);
}


// ---- Charges boxes, receipts, sub-hire and key tags ----

class HireLineLinksTest : public HireLineWindowTest {
protected:
    // Contract 40 of customer C1; its line 12 of customer C2.
    void contractLine(std::int32_t number, const QString& customer)
    {
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], ClientCode, ClientDescription) VALUES (40, 'C1', 'Customer')"_s);
        booking(number, u"D"_s, 40);
        ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = "_s + SqlString(customer) +
                          u" WHERE BookingNumber = "_s + SqlNumber(number));
    }
    // One extra cost for the line, with its amount including tax. It counts towards the line's
    // total and keeps the costs box from being cleared.
    static void costLine(std::int32_t booking, int incl)
    {
        ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, InclCharge) "
                          u"VALUES ("_s +
                          SqlNumber(booking) + u", 1, 'DEL', 1, "_s + QString::number(incl) + u")"_s);
    }
    // The tag dialog as the user fills and accepts it.
    static void tagDialogAnswers(const QString& number, const QString& holder)
    {
        // The number and holder are captured by value because the hook runs later, when the dialog
        // opens, after this function and its arguments are gone.
        modalHook<frmAddTagNew>() = [number, holder](frmAddTagNew& d) {
            auto* num = d.findChild<TextBox*>(u"txtTagNum"_s);
            // The number can be typed only for a new tag. When a tag is edited the box is closed
            // and just the holder is set, so such calls may pass an empty number.
            if (num->isEnabled())
                num->setText(number);
            d.findChild<TextBox*>(u"txtTagHolderDesc"_s)->setText(holder);
            d.btnAccept_Click();
        };
    }
    // A user's click: the lock procedures leave these boxes closed on a stored line, so the click
    // is given as the box delivers it.
    static void click(QCheckBox* box)
    {
        // Changing the state by code emits no clicked signal, so it is sent separately, after the
        // toggle and with the new state, in the order a real click has.
        box->toggle();
        Q_EMIT box->clicked(box->isChecked());
    }
    // Gives each row as number and holder, so that a whole list and its order can be compared at
    // once.
    static QStringList tagRows(const QTreeWidget& list)
    {
        QStringList out;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            out << list.topLevelItem(i)->text(0) + u'|' + list.topLevelItem(i)->text(1);
        return out;
    }
};

TEST_F(HireLineLinksTest, ChargesBoxClicksFollowTheCostLinesAndAreSavedWithTheContract)
{
    // A service charge would change the total, so it is set to nothing and the 280.00 expected
    // below is just price and cost.
    ServiceCharge() = Currency();
    contractLine(12, u"C2"_s);
    costLine(12, 50);
    auto w = open(12);
    ASSERT_FALSE(w->chkTariffToReservation->isHidden());
    EXPECT_FALSE(w->chkCostToReservation->isChecked());

    // With the tariff on the contract the total shown is 280.00, the line's 230.00 plus its cost
    // line of 50.
    click(w->chkTariffToReservation);
    EXPECT_TRUE(w->chkTariffToReservation->isChecked());
    EXPECT_TRUE(w->Charges().TariffToReservation());
    EXPECT_EQ(w->lblInvoiceTotal->text(), u"280.00"_s);

    click(w->chkCostToReservation);
    EXPECT_TRUE(w->fgAddCosts->Enabled());
    // A line holding a cost line keeps its costs box: the warning, then the box checked again.
    test::prompts()
        .expectMsgBox(ui::TextMatch::contains(u"First remove Additional Cost"_s))
        .withTitle(u"Cost to Contract"_s);
    click(w->chkCostToReservation);
    EXPECT_TRUE(w->chkCostToReservation->isChecked());
    EXPECT_TRUE(w->Charges().CostToReservation());
    // One message in the whole test so far: the earlier clicks on both boxes went through without
    // any.
    EXPECT_EQ(test::prompts().recorded().size(), 1u);

    ASSERT_TRUE(w->SaveReservation());
    clsReservation stored;
    // Read from the table into a new object, to show that both flags were stored along with the
    // contract.
    stored.LoadFromId(12);
    EXPECT_TRUE(stored.TariffToReservation());
    EXPECT_TRUE(stored.CostToReservation());
    // Shown again, the boxes come from the stored flags (the contract's save gave the line the
    // contract's customer: it is put back to another's).
    ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = 'C2' WHERE BookingNumber = 12"_s);
    w = open(12);
    EXPECT_TRUE(w->chkTariffToReservation->isChecked());
    EXPECT_TRUE(w->chkCostToReservation->isChecked());
    EXPECT_TRUE(w->Charges().TariffToReservation());
}

TEST_F(HireLineLinksTest, ChargesBoxesOfTheContractsOwnCustomerAndOfALineHoldingADeposit)
{
    ServiceCharge() = Currency();
    contractLine(12, u"C1"_s);
    auto own = open(12);
    // For the contract's own customer the clicks are taken back and both boxes end up clear, since
    // these charges already belong to the contract.
    click(own->chkTariffToReservation);
    click(own->chkCostToReservation);
    EXPECT_FALSE(own->chkTariffToReservation->isChecked());
    EXPECT_FALSE(own->chkCostToReservation->isChecked());

    booking(13, u"D"_s, 40);
    // One cent is the smallest amount that can be held, so this shows that anything above zero
    // counts as a deposit here.
    ExecuteCompanySql(u"UPDATE Bookings SET ClientCode = 'C2', DepositPaid = 0.01 WHERE BookingNumber = 13"_s);
    auto held = open(13);
    // On a line holding money, ticking the tariff box ticks the costs box with it and opens the
    // costs grid.
    click(held->chkTariffToReservation);
    EXPECT_TRUE(held->chkCostToReservation->isChecked());
    EXPECT_TRUE(held->fgAddCosts->Enabled());
    // Money held on the line: with the tariff box clear the costs box stays, without a message.
    click(held->chkTariffToReservation);
    // The click that would clear the costs box is undone silently, unlike the case of a remaining
    // cost line, which is explained with a message.
    click(held->chkCostToReservation);
    EXPECT_TRUE(held->chkCostToReservation->isChecked());
    EXPECT_TRUE(test::prompts().recorded().empty());
}

TEST_F(HireLineLinksTest, TheReceiptHistoryListsTheLinesMoneyAndItsTotal)
{
    booking(11);
    const auto document = [](const char* number, int type, int amount) {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (DocumentNum, TransactionType, PaymentType, BookingNum, Price1, "
                          u"CreationTimeStamp) VALUES ('"_s +
                          QString::fromLatin1(number) + u"', "_s + QString::number(type) + u", 1, 11, "_s +
                          QString::number(amount) + u", #5 March 2024 10:30:00#)"_s);
    };
    document("REC0010", 1, 250);
    document("DEP0001", 3, 300);
    // The deposit is recorded as deleted the next day. The entry refers to the document by its id,
    // so the document must be inserted first.
    ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, Amount, CreationDate) "
                      u"SELECT Id, 300, #6 March 2024# FROM TransactionHeader WHERE DocumentNum = 'DEP0001'"_s);
    auto w = open(11);
    ASSERT_EQ(w->fgReceipts->Rows(), 4);
    EXPECT_EQ(w->fgReceipts->TextMatrix(0, 0), u"Document Number"_s);
    // A voided deposit gives two rows, the original and its reversal. The reversal stays beside
    // its document although it is dated 6 March, a day later than the receipt listed below it.
    const QStringList expected{u"DEP0001|Deposit|300.00"_s, u"DEP0001|VOID Deposit|-300.00"_s,
                               u"REC0010|Res Payment|250.00"_s};
    for (int r = 1; r < 4; ++r)
        EXPECT_EQ(w->fgReceipts->TextMatrix(r, 0) + u'|' + w->fgReceipts->TextMatrix(r, 1) + u'|' +
                      w->fgReceipts->TextMatrix(r, 2),
                  expected[r - 1]);
    // 300 and -300 cancel out, which leaves the receipt of 250; against the price of 230 the
    // customer is 20.00 in credit.
    EXPECT_EQ(w->ReceiptTotal(), Currency::fromInt(250));
    EXPECT_EQ(w->lblReceiptTotal->text(), u"250.00"_s);
    EXPECT_EQ(w->lblCurrentDue->text(), u"-20.00"_s);
    w->ssTab1->setCurrentIndex(1);
    test::saveScreenshot(*w, u"frmDetailsRoom-Receipts"_s);

    // A new line starts with no receipts.
    w->setReservationNumber(0);
    // Only the heading row is left, so the earlier line's receipts do not carry over in a reused
    // window.
    EXPECT_EQ(w->fgReceipts->Rows(), 1);
    EXPECT_EQ(w->ReceiptTotal(), Currency());
}

TEST_F(HireLineLinksTest, TheSubhireButtonOpensTheSubhireAndShowsItsSupplier)
{
    // The sub-hire frame is shown only for items marked for it, and the mark has to be in place
    // before the window loads the line.
    ExecuteCompanySql(u"UPDATE Item SET SubhireItem = True WHERE Code = 'TRL1'"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierMaster ([Number], Description) VALUES ('MNT01', 'Mountain Hire')"_s);
    ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode) VALUES (5, 'MNT01')"_s);
    booking(11);
    std::vector<HireLineSubhireRequest> asked;
    std::int32_t answer = 0;
    // Stands in for the sub-hire window: it keeps each request and returns the number held in the
    // test's variable. 0 means the user cancelled, and the reference lets later clicks get another
    // answer.
    subhireWindowOpeners().bookingSubhire = [&](const HireLineSubhireRequest& request, QWidget*) {
        asked.push_back(request);
        return answer;
    };
    auto w = open(11);
    ASSERT_FALSE(w->frameSubhire->isHidden());
    w->btnSubhire->click();   // cancelled there
    ASSERT_EQ(asked.size(), 1u);
    // The line has no sub-hire yet, so the request is for a new one and carries the line's number,
    // customer and item to start it with. After the cancel the box stays empty.
    EXPECT_TRUE(asked[0].isNew());
    EXPECT_EQ(asked[0].reservationNumber, 11);
    EXPECT_EQ(asked[0].customerCode, u"C1"_s);
    EXPECT_EQ(asked[0].itemCode, u"TRL1"_s);
    EXPECT_EQ(w->txtSubhireNum->text(), QString());

    // The number returned goes into the box, and from it the supplier's name is found through the
    // sub-hire row: 5 leads to MNT01.
    answer = 5;
    w->btnSubhire->click();
    EXPECT_EQ(w->txtSubhireNum->text(), u"5"_s);
    EXPECT_EQ(w->txtSupplierDescription->text(), u"Mountain Hire"_s);
    // The same sub-hire accepted again still reads its supplier afresh.
    ExecuteCompanySql(u"UPDATE SupplierMaster SET Description = 'Mountain Hire Co' WHERE [Number] = 'MNT01'"_s);
    // The number is again 5, so the text does not change and signals nothing; the supplier has to
    // be read explicitly for the new name to appear.
    w->btnSubhire->click();
    EXPECT_EQ(asked.back().subhireNumber, u"5"_s);
    EXPECT_EQ(w->txtSupplierDescription->text(), u"Mountain Hire Co"_s);
    w->txtSubhireNum->clear();
    EXPECT_EQ(w->txtSupplierDescription->text(), QString());

    // A stored line keeps its sub-hire when the window closes.
    w->txtSubhireNum->setText(u"5"_s);
    w->show();
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Please Use Accept"_s));
    // Cancel is refused while the line carries the unsaved number, and the message points the user
    // to Accept; the close box then ends the window.
    w->btnCancel_Click();
    w->close();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Subhires"_s), 1);
}

TEST_F(HireLineLinksTest, ASubhireMadeForALineNeverStoredGoesWhenTheWindowCloses)
{
    ExecuteCompanySql(u"UPDATE Item SET SubhireItem = True WHERE Code = 'TRL1'"_s);
    subhireWindowOpeners().bookingSubhire = [](const HireLineSubhireRequest& request, QWidget*) {
        // A line that was never stored has no number to give, and the request says so with -1.
        EXPECT_EQ(request.reservationNumber, -1);
        // The row is really inserted, so that the test can see it removed. No supplier called NONE
        // exists, which gives the text "Supplier not found".
        ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode) VALUES (6, 'NONE')"_s);
        return 6;
    };
    frmDetailsRoom w;
    w.setReservationNumber(0);
    w.show();
    // The item's sub-hire flag opens the frame at the next refill of the item list.
    w.FillItemList();
    ASSERT_FALSE(w.frameSubhire->isHidden());
    w.btnSubhire->click();
    EXPECT_EQ(w.txtSupplierDescription->text(), u"Supplier not found"_s);
    // Cancel refuses while the number is not saved; the close box abandons the line and its sub-hire.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Please Use Accept"_s));
    w.btnCancel_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Subhires"_s), 1);
    // Closing abandons the new line, and its sub-hire would then belong to nothing, so the row is
    // deleted. For a stored line the same step leaves it alone.
    w.close();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Subhires"_s), 0);
}

TEST_F(HireLineLinksTest, TagsAddedEditedAndRemovedAreSavedWithTheBookingOnce)
{
    // Tags are read and saved only with access control on, so it is set before the window is
    // opened.
    Parameters()->setUseAccessControl(true);
    booking(11);
    ExecuteCompanySql(u"INSERT INTO TagAllocation (ResNum, TagNum, TagHolderDesc) VALUES (11, 'T0', 'Old')"_s);
    auto w = open(11);
    EXPECT_EQ(tagRows(*w->lvTagAllocation), QStringList{u"T0|Old"_s});

    // The dialog's answers are replaced before each use, because a hook stays installed until
    // another takes its place. Afterwards the list holds T0, T1 and T2, in that order.
    tagDialogAnswers(u"T1"_s, u"Ann"_s);
    w->btnAddTag_Click();
    tagDialogAnswers(u"T2"_s, u"Ben"_s);
    w->btnAddTag_Click();
    // The holder of a tag not yet saved is changed in place.
    w->lvTagAllocation->setCurrentItem(w->lvTagAllocation->topLevelItem(1));
    tagDialogAnswers(QString(), u"Anna"_s);
    w->lvTagAllocation_DblClick();
    // Row 0 is the stored tag T0. It leaves the list at once, but its row is deleted and its
    // history written only by the save.
    w->lvTagAllocation->setCurrentItem(w->lvTagAllocation->topLevelItem(0));
    w->btnRemoveTag_Click();
    EXPECT_EQ(tagRows(*w->lvTagAllocation), (QStringList{u"T1|Anna"_s, u"T2|Ben"_s}));

    // Saved twice on purpose: the second save must neither insert the two new tags again nor write
    // the removal of T0 to the history again.
    ASSERT_TRUE(w->SaveReservation());
    ASSERT_TRUE(w->SaveReservation());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TagAllocation WHERE ResNum = 11"_s), 2);
    EXPECT_EQ(one(u"SELECT TagHolderDesc FROM TagAllocation WHERE TagNum = 'T1'"_s), u"Anna"_s);
    EXPECT_EQ(one(u"SELECT TagNum FROM TagAllocationHistory"_s), u"T0"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TagAllocationHistory"_s), 1);
    // The third column holds the tag's id, 0 until it is stored. The save has to fill it in, for
    // this is how the next save knows that the tag needs no insert.
    EXPECT_NE(w->lvTagAllocation->topLevelItem(0)->text(2), u"0"_s);
    w->ssTab1->setCurrentIndex(5);
    test::saveScreenshot(*w, u"frmDetailsRoom-Tags"_s);

    // The same window on a line shown with access control off writes none of the earlier list.
    Parameters()->setUseAccessControl(false);
    booking(12);
    ExecuteCompanySql(u"UPDATE Bookings SET ArrivalDate = #10 April 2024#, DepartureDate = #12 April 2024# "
                      u"WHERE BookingNumber = 12"_s);
    ExecuteCompanySql(u"INSERT INTO TagAllocation (ResNum, TagNum, TagHolderDesc) VALUES (12, 'T9', 'Kept')"_s);
    w->setReservationNumber(12);
    w->Form_Activate();
    ASSERT_TRUE(w->SaveReservation());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TagAllocation WHERE ResNum = 12"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TagAllocationHistory"_s), 1);
}

TEST_F(HireLineLinksTest, TagsOfASaveThatRolledBackAreInsertedOnTheRetry)
{
    Parameters()->setUseAccessControl(true);
    booking(11);
    booking(12);
    ExecuteCompanySql(u"UPDATE Bookings SET ArrivalDate = #10 April 2024#, DepartureDate = #12 April 2024# "
                      u"WHERE BookingNumber = 12"_s);
    auto w = open(11);
    tagDialogAnswers(u"T1"_s, u"Ann"_s);
    w->btnAddTag_Click();
    // This first save stores T1 and gives it an id, which the refused save that follows must not
    // reset.
    ASSERT_TRUE(w->SaveReservation());
    // An overlap refused before the tags are reached leaves the saved tag's id alone.
    w->setDateDeparture(DateTime::fromDate(QDate(2024, 4, 11)));
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"of the same item"_s));
    EXPECT_FALSE(w->SaveReservation());
    // An end on 6 April is clear of booking 12 again, so the retry passes.
    w->setDateDeparture(DateTime::fromDate(QDate(2024, 4, 6)));
    ASSERT_TRUE(w->SaveReservation());
    // A reset id would have made the retry insert T1 a second time, and the count would be 2.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM TagAllocation WHERE ResNum = 11"_s), 1);
}


// ---- Status rules and the invoice buttons ----

class HireLineInvoiceTest : public HireLineWindowTest {
protected:
    // The posting factory and the interface type are global and choose where invoices go, so they
    // are reset before the base fixture cleans up the rest.
    void TearDown() override
    {
        PackageInvUpdateFactory() = {};
        TPInterfaceType() = 0;
        HireLineWindowTest::TearDown();
    }
    // Besides the shift itself, posting needs the next invoice and credit note numbers, so both
    // are set here.
    static void openShift()
    {
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'INV00001', NextCNNum = 'CN00001'"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserID, Status) VALUES ('SFT00001', 7, True)"_s);
    }
    // Line 11 invoiced as INV5 with its posting records; nothing paid yet, so it is Returned.
    static void invoicedLine()
    {
        ExecuteCompanySql(u"UPDATE Bookings SET Invoiced = True, InvoiceNum = 'INV5', Status = 'A' WHERE BookingNumber = 11"_s);
        ExecuteCompanySql(u"INSERT INTO History (Inv_Id, Inv_Date, Region, Client_Code, Tax_Total, Inv_Total) "
                          u"VALUES ('INV5', #2024-03-10#, 'ItemGrid', 'C1', 30, 230)"_s);
        // The InvUpdate flag starts as False; a completed credit note turns it to True, which is
        // how the tests recognise the reversal.
        ExecuteCompanySql(u"INSERT INTO InvoiceHistory ([Date], Amount, DocumentNum, ResNum, GroupNumber, ClientCode, "
                          u"TaxTotal, InvUpdate) VALUES (#2024-03-10#, 230, 'INV5', 11, 0, 'C1', 30, False)"_s);
    }
};

// A posting whose credit note is always refused.
class RefusingPosting : public clsInvUpdate {
public:
    void UpdateGroup(clsGroupReservation&, const QString&) override {}
    // A refusal is reported through the error text and not by an exception, so the caller must
    // look at it after each posting.
    void UpdateReservation(clsReservation&) override { m_errorDescription = u"Invoice refused"_s; }
    void UnUpdateReservation(clsReservation&) override { m_errorDescription = u"Credit note refused"_s; }
    void UpdateSubhire(clsSubhire&) override {}
    void TransferCommission(clsReservation&, clsSubhire&) override {}
};

TEST_F(HireLineInvoiceTest, UpdateNeedsAShiftSavesTheLineOnNoAndClosesOnceInvoiced)
{
    booking(11, u"A"_s);
    auto w = open(11);
    w->txtOrderNum->setText(u"PO9"_s);

    test::prompts().expectMsgBox(
        u"No shift has been opened.\r\n\r\nPlease consult your supervisor for further information."_s);
    // Without a shift the click ends at once, before the line is saved, so the order number typed
    // above is not stored.
    w->btnUpdateInv_Click();
    EXPECT_EQ(one(u"SELECT OrderNum FROM Bookings WHERE BookingNumber = 11"_s), QString());

    openShift();
    // The window was open before the shift was, so the shift is looked up at each click. The line
    // is saved before the question, which is why No still stores PO9, but the window is not
    // accepted.
    test::prompts().expectMsgBox(u"Update invoice ?"_s).answer(ui::vbNo);
    w->btnUpdateInv_Click();
    EXPECT_EQ(one(u"SELECT OrderNum FROM Bookings WHERE BookingNumber = 11"_s), u"PO9"_s);
    EXPECT_FALSE(w->Accept());

    // Yes posts the invoice; only now is the accept flag set, the line marked as invoiced and a
    // history row written.
    test::prompts().expectMsgBox(u"Update invoice ?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Customer invoice update completed successfully."_s);
    w->btnUpdateInv_Click();
    EXPECT_TRUE(w->Accept());
    EXPECT_EQ(one(u"SELECT Invoiced FROM Bookings WHERE BookingNumber = 11"_s), u"True"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM History WHERE Region = 'ItemGrid'"_s), 1);
}

TEST_F(HireLineInvoiceTest, UpdateOfAnOverlappingLineIsRefusedAndSavesNothing)
{
    booking(11, u"A"_s);
    insertBooking(12, u"TRL1"_s, u"D"_s, u"3 April 2024"_s, u"8 April 2024"_s);
    openShift();
    auto w = open(11);
    w->txtOrderNum->setText(u"PO9"_s);
    // The refusal comes before the line is saved and before the question about the invoice, so
    // only this message is scripted.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"currently overlaps an existing"_s));
    w->btnUpdateInv_Click();
    EXPECT_EQ(one(u"SELECT OrderNum FROM Bookings WHERE BookingNumber = 11"_s), QString());
    EXPECT_FALSE(w->Accept());
}

TEST_F(HireLineInvoiceTest, ARefusedCreditNoteLeavesThePostingRecordsAndTheOwnLedgerReversesThem)
{
    booking(11, u"A"_s);
    invoicedLine();
    openShift();
    auto w = open(11);

    // The posting is chosen when the button is pressed, not when the window opens, so switching
    // the type here takes effect on the open window.
    TPInterfaceType() = 1;
    PackageInvUpdateFactory() = [] { return std::make_unique<RefusingPosting>(); };
    test::prompts().expectMsgBox(u"Would you like to proceed by creating a Credit Note?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Credit note refused"_s);
    w->btnUnupdate_Click();
    EXPECT_FALSE(w->Accept());
    // The order matters: the records may be reversed only after the credit note has gone through.
    // Here it was refused, so the invoice stands, no flag is turned and no log row is written.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM History WHERE Inv_Id = 'INV5'"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvoiceHistory WHERE ResNum = 11 AND InvUpdate = True"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UnupdateReservationLog"_s), 0);

    // Type 0 selects the program's own ledger even though the refusing factory is still installed.
    TPInterfaceType() = 0;
    test::prompts().expectMsgBox(u"Would you like to proceed by creating a Credit Note?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Customer Credit Note update completed successfully."_s);
    w->btnUnupdate_Click();
    EXPECT_TRUE(w->Accept());
    // The reversal removes the history row but keeps the invoice history, with its flag turned,
    // adds one log row and clears the line's invoiced mark.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM History WHERE Inv_Id = 'INV5'"_s), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvoiceHistory WHERE ResNum = 11 AND InvUpdate = True"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM UnupdateReservationLog WHERE ReservationNum = 11"_s), 1);
    EXPECT_EQ(one(u"SELECT Invoiced FROM Bookings WHERE BookingNumber = 11"_s), u"False"_s);
}

TEST_F(HireLineInvoiceTest, NoToTheCreditNoteOnALineNotInvoicedCloses)
{
    booking(11, u"A"_s);
    openShift();
    auto w = open(11);
    // With no invoice on the line, No leaves nothing to do, and the window closes as accepted.
    test::prompts().expectMsgBox(u"Would you like to proceed by creating a Credit Note?"_s).answer(ui::vbNo);
    w->btnUnupdate_Click();
    EXPECT_TRUE(w->Accept());
}

TEST_F(HireLineInvoiceTest, APackageLinkWithoutItsPostingOffersNoInvoiceButton)
{
    EXPECT_TRUE(frmDetailsRoom::InvoicePostingOffered());
    // A package link is of no use without a factory to build its posting, so the buttons are
    // offered only when both are there; the own ledger, type 0, needs neither.
    TPInterfaceType() = 1;
    EXPECT_FALSE(frmDetailsRoom::InvoicePostingOffered());
    PackageInvUpdateFactory() = [] { return std::make_unique<RefusingPosting>(); };
    EXPECT_TRUE(frmDetailsRoom::InvoicePostingOffered());
}

TEST_F(HireLineInvoiceTest, TheStatusBoxRulesRunOnTheWindowsControls)
{
    booking(11, u"D"_s);
    auto w = open(11);
    const int onRent = w->cboStatus->findText(u"On Rent"_s);
    const int cancelled = w->cboStatus->findText(u"Cancelled"_s);
    // findText gives -1 for a missing text, and selecting that index would clear the box. The
    // checks stop the test before it could pass or fail for the wrong reason.
    ASSERT_GE(onRent, 0);
    ASSERT_GE(cancelled, 0);

    // A future line may not go on rent: the shown status comes back.
    Parameters()->setAllowInHouseOnFutureBooking(false);
    test::prompts().expectMsgBox(u"Changing Status to On Rent for Future bookings not allowed"_s);
    // The hire starts on 1 April and today is pinned to 15 March, so with the parameter off the
    // rule refuses and puts Confirmed back.
    w->cboStatus->setCurrentIndex(onRent);
    EXPECT_EQ(w->cboStatus->currentText(), u"Confirmed"_s);

    // Cancelling with nothing outstanding asks for the reason at once.
    test::prompts().expectInputBox(u"Reason for cancellation ?"_s).answer(u"Moved"_s);
    w->cboStatus->setCurrentIndex(cancelled);
    // The button for the cancellation note appears with the status, and the reason given is held
    // as pending until the line is saved.
    EXPECT_TRUE(w->btnCancelledNotes->isVisibleTo(w.get()));
    EXPECT_EQ(w->PendingStatusNotes(), u"Moved"_s);
}

TEST_F(HireLineInvoiceTest, TheQuickViewTabStatesTheLinesCosts)
{
    booking(11, u"A"_s);
    auto w = open(11);
    w->ssTab1->setCurrentIndex(4);
    ctlFlexGrid& g = *w->fgQuickView;
    ASSERT_GE(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 0), u"+"_s);
    EXPECT_EQ(g.TextMatrix(1, 6), w->txtPriceIncl->text());
    // The line's marker alone is bold.
    g.setRow(1);
    for (std::int32_t c = 0; c < g.Cols(); ++c) {
        g.setCol(c);
        EXPECT_EQ(g.CellFontBold(), c == 0) << c;
    }
    // The total is found by its label, as its row depends on how many cost rows come before it.
    // The flag makes the test fail if no such row exists; otherwise the checks inside would simply
    // be skipped.
    bool total = false;
    for (std::int32_t i = 1; i < g.Rows(); ++i)
        if (g.TextMatrix(i, 1) == u"TOTAL DUE :"_s) {
            total = true;
            EXPECT_EQ(g.TextMatrix(i, 6), w->lblInvoiceTotal->text());
            g.setRow(i);
            for (std::int32_t c = 0; c < g.Cols(); ++c) {
                g.setCol(c);
                EXPECT_TRUE(g.CellFontBold()) << c;
                EXPECT_EQ(g.CellForeColor(), 0x0000FB) << c;
            }
        }
    EXPECT_TRUE(total);
    test::saveScreenshot(*w, u"frmDetailsRoom-QuickView"_s);
}

TEST_F(HireLineWindowTest, SeasonColumnsAreCentredWithTheirHeadingsBoldAndTheTariffBlue)
{
    booking(11);
    auto w = open(11);
    ctlFlexGrid& g = *w->fgSplit;
    // Gives the grid a size that holds the nine rows examined and a second column to compare with.
    g.setRows(20);
    g.setCols(2);
    w->FormatSplitRows(1);
    for (std::int16_t row = 0; row <= 8; ++row) {
        g.setRow(row);
        g.setCol(1);
        EXPECT_EQ(g.CellAlignment(), 4) << row;
        // Rows 0 and 3 are the headings in bold. Row 4 is the one in blue: the colour value has
        // its blue part in the highest byte, so 0xFF0000 is blue.
        EXPECT_EQ(g.CellFontBold(), row == 0 || row == 3) << row;
        EXPECT_EQ(g.CellForeColor() == 0xFF0000, row == 4) << row;
        // The other season's column is left as it was.
        g.setCol(0);
        EXPECT_NE(g.CellAlignment(), 4) << row;
        EXPECT_FALSE(g.CellFontBold()) << row;
    }
}

TEST_F(HireLineInvoiceTest, TheOnRentTabListsTheInHouseSalesAndCreditNotesOnly)
{
    booking(11, u"L"_s);
    const auto sale = [](std::int32_t id, std::int32_t type, std::int32_t payment, const QString& invoice,
                         const QString& tills) {
        // The first placeholder appears twice, so the id also makes the document number: sale 1
        // becomes D1. An empty invoice is written as NULL, and the last argument fills the four
        // till columns together.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, PaymentType, BookingNum, Price1, "
                          u"DocumentNum, ShiftNumber, InvoiceNum, TakeAwayNum, DeliveryNumber, BarSaleNum, TableNum, "
                          u"CreationTimeStamp) VALUES (%1, %2, %3, 11, 12.5, 'D%1', 'SFT1', %4, %5, #2024-03-14#)"_s
                              .arg(id)
                              .arg(type)
                              .arg(payment)
                              .arg(invoice.isEmpty() ? u"NULL"_s : u"'"_s + invoice + u"'"_s, tills));
    };
    // Both a takeaway and a table number are set, and the row is expected to read "Takeaway", so
    // the takeaway number has precedence.
    sale(1, 0, 2, u"INV1"_s, u"2, 0, 0, 6"_s);
    // Without an invoice number the sale still belongs to an open shift, and the list says so in
    // that column.
    sale(2, 0, 2, QString(), u"0, 0, 3, 0"_s);
    sale(3, 7, 2, u"INV2"_s, u"0, 0, 0, 0"_s);
    sale(4, 1, 2, u"INV3"_s, u"0, 0, 0, 0"_s);   // a receipt: not a sale
    sale(5, 0, 1, u"INV4"_s, u"0, 0, 0, 0"_s);   // paid at the till
    auto w = open(11);

    test::prompts().expectMsgBox(u"No Transactions to display"_s);
    // Called before the tab has been brought forward, Display has nothing to show and says so.
    w->btnDisplay_Click();

    w->ssTab1->setCurrentIndex(6);
    QTreeWidget& list = *w->lvInHouse;
    // Three of the five documents remain: the two sales and the credit note with payment type 2.
    // The receipt falls out by its transaction type and the last sale by its payment type.
    ASSERT_EQ(list.topLevelItemCount(), 3);
    EXPECT_EQ(list.topLevelItem(0)->text(5), u"Takeaway"_s);
    EXPECT_EQ(list.topLevelItem(0)->text(6), u"12.50"_s);
    EXPECT_EQ(list.topLevelItem(1)->text(3), u"Open Shift"_s);
    EXPECT_EQ(list.topLevelItem(1)->text(5), u"Bar"_s);
    EXPECT_EQ(list.topLevelItem(2)->text(5), u"Credit Note"_s);
    EXPECT_EQ(list.headerItem()->text(0), u"Transaction #"_s);
    test::saveScreenshot(*w, u"frmDetailsRoom-OnRent"_s);
}

} // namespace
} // namespace qb
