// The contract booking window: a contract's booking shown, locked where the contract decides and
// accepted; the new-booking state; Accept's refusals; the status and deposit rules on the window;
// Cancel leaving another booking's sub-hire; the invoice update on the own ledger.

#include "contracts/windows/frmDetailsContract/frmDetailsContract.h"

#include "bookings/clsDeposits.h"
#include "bookings/clsReservation.h"
#include "contracts/BookingWindowRules.h"
#include "contracts/clsSubhire.h"
#include "contracts/windows/SupplierPaymentOpener.h"
#include "contracts/windows/frmSubhireProperty.h"
#include "controls/ModalHook.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Gives each test a fresh company database, a clock held at 1 March 2026 09:00, and one item,
// contract and user to work with. The helpers write bookings directly through clsReservation or
// SQL, so a window under test meets them as stored data and not as something it made itself.
class DetailsContractTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection comes first because every SQL statement below, and the bookings the tests
        // save, go through it.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        clock::pin(DateTime::fromDate(QDate(2026, 3, 1), QTime(9, 0)));
        BusinessType() = business::ContractManagement;
        Captions() = std::make_unique<clsCaptions>();
        // Both Parameter updates run before clsParameters is built, so whatever it reads on
        // construction is already the test's setup.
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'INV00001', NextCNNum = 'CN00001'"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET TaxAllow = True"_s);
        Parameters() = std::make_shared<clsParameters>();
        // All rates are cleared and only index 1 gets 15 %. The item OFF1 carries TaxCode 1, so an
        // inclusive 1150 splits into 1000 and 150 of tax.
        for (TaxType& t : TaxTypes())
            t.TaxPercentage = u"0"_s;
        TaxTypes()[1].TaxPercentage = u"15"_s;
        // The user row must exist before LoadFromId(7) below can find it. The permission bits are
        // set on the loaded object afterwards.
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
        // "Update Invoices" and "Unupdate Invoices".
        CurrentUser()->setPermission((1 << 4) | (1 << 14));
        ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Description, RateSelected, BuyingPrice1) "
                          u"VALUES ('OFFICE', 'Office space', 0, 1150)"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Category, TaxCode, Branch) VALUES "
                          u"('OFF1', 'Office 1, Dorp Street', 'OFFICE', 1, 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Contracts (Id, CustomerCode) VALUES (31, 'CUS01')"_s);
    }
    // The clock and the globals outlive a test object, so both are put back here. Otherwise the
    // pinned date, the user and the tax rates would leak into the next test.
    void TearDown() override
    {
        clock::unpin();
        globals::resetAll();
    }
    // Saves a booking of OFF1 on contract 31 and returns the number it got. Price calculation 3 is
    // the "Manual" option and the price is 1150 for a duration of 1. All callers share the one
    // item, so two calls with touching dates would overlap.
    static std::int32_t stored(const QDate& from, const QDate& to, const QString& status = u"D"_s)
    {
        clsReservation r;
        r.setItemCode(u"OFF1"_s);
        r.setClientCode(u"CUS01"_s);
        r.setClientDescription(u"Jacobs & Sons"_s);
        r.setStatus(status);
        r.setCategory(u"OFFICE"_s);
        r.setContractID(31);
        r.setArrivalDate(DateTime::fromDate(from));
        r.setDepartureDate(DateTime::fromDate(to));
        r.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
        r.setDepartureTime(DateTime::fromTime(QTime(8, 0)));
        r.setDurationCharged(Currency::fromInt(1));
        r.setItemPrice(Currency::fromInt(1150));
        r.setPriceCalculation(3);
        r.Save();
        // Read after Save, since the tests use it as the key of the stored row.
        return r.BookingNumber();
    }
    // Opens shift S12 for user 7, the current user. Tests call it before they load a window,
    // because the deposit buttons and the shift label are decided during the load.
    static void openShift()
    {
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('S12', 7, True)"_s);
    }
    // Returns the first column of the first row, or an empty Variant when the query finds no row,
    // so that no field is read past the end.
    static Variant value(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->eof() ? Variant() : rs->field(0).value();
    }
    // Acts as a user picking an entry. In Qt, setCurrentIndex does not emit activated, so a
    // handler on that signal would stay silent without the explicit emit. A text that is not in
    // the list gives index -1, which clears the selection.
    static void choose(ComboBox& box, const QString& text)
    {
        box.setCurrentIndex(box.findText(text));
        Q_EMIT box.activated(box.currentIndex());
    }
};

// Loads a stored booking, checks what the load shows and locks, edits it on several tabs, then
// accepts and reads the row back from the database.
TEST_F(DetailsContractTest, AContractsBookingShowsLockedWhereTheContractDecidesAndIsAccepted)
{
    const std::int32_t number = stored(QDate(2026, 3, 1), QDate(2026, 3, 31));
    frmDetailsContract w;
    w.setReservationNumber(number);
    EXPECT_EQ(w.windowTitle(), u"Reservation Details"_s);
    EXPECT_EQ(w.lblBookingNumber->text(), u"Rental Number"_s);
    EXPECT_EQ(w.lblItemNumber->text(), u"Service Agreement Number"_s);
    EXPECT_EQ(w.txtBookingNumber->text(), QString::number(number));
    EXPECT_EQ(w.cboStatus->currentText(), StatusText(u"D"_s));
    EXPECT_EQ(w.lblItemDescription->text(), u"Office 1, Dorp Street"_s);
    EXPECT_EQ(w.txtCategory->text(), u"OFFICE   Office space   1150.00/Daily"_s);
    EXPECT_EQ(w.txtPriceIncl->text(), u"1150.00"_s);
    // 1150 divided by 1.15 is 1000, which leaves 150 for the tax label.
    EXPECT_EQ(w.txtPriceExcl->text(), u"1000.00"_s);
    EXPECT_EQ(w.lblPriceTax->text(), u"150.00"_s);
    EXPECT_EQ(w.txtDurationCharged->text(), u"1"_s);
    EXPECT_TRUE(w.optPriceCalculation[3]->isChecked());
    // The contract decides the item and the dates; the times stay the user's.
    EXPECT_FALSE(w.frameContractDetails->isHidden());
    EXPECT_EQ(w.lblContractNum->text(), u"31"_s);
    EXPECT_TRUE(w.lblContractHolder->text().startsWith(u"CUS01 - "_s));
    EXPECT_TRUE(w.txtItem->Locked());
    // isHidden tells whether a widget was itself hidden, not whether it is on screen, so these
    // checks hold before the window is shown.
    EXPECT_TRUE(w.btnSelectCustomer->isHidden());
    EXPECT_FALSE(w.dtResDateStart->isEnabled());
    EXPECT_FALSE(w.dtResDateEnd->isEnabled());
    EXPECT_TRUE(w.dtResTimeStart->isEnabled());
    EXPECT_FALSE(w.btnAuditLog->isHidden());
    // A booking with status D offers no invoice update, although the user has the permission for
    // it. The test with status A below shows the button.
    EXPECT_TRUE(w.btnUpdateInv->isHidden());
    EXPECT_TRUE(w.frameSubHire->isHidden());
    EXPECT_EQ(w.txtSubhireNum->text(), u"0"_s);

    w.show();
    EXPECT_TRUE(w.btnAccept->isEnabled());
    test::checkGeometry(w, u"frmDetailsContract-general"_s);
    test::saveScreenshot(w, u"frmDetailsContract-general"_s);

    // The price pair keeps in step; the window never prices by itself with "Manual".
    w.ssTab1->setCurrentIndex(1);
    w.txtPriceExcl->setFocus();
    // With the old text selected, the first key replaces it. Without this the digits would be
    // added to 1000.00.
    w.txtPriceExcl->selectAll();
    QTest::keyClicks(w.txtPriceExcl, u"2000"_s);
    // 2000 plus 15 % is 2300, and the difference of 300 is the tax.
    EXPECT_EQ(w.txtPriceIncl->text(), u"2300.00"_s);
    EXPECT_EQ(w.lblPriceTax->text(), u"300.00"_s);
    EXPECT_EQ(w.lblInvoiceTotal->text(), u"2300.00"_s);
    // The other direction: 1725 divided by 1.15 is 1500. Setting the text from code drives the
    // pair just as typing does.
    w.txtPriceIncl->setText(u"1725"_s);
    EXPECT_EQ(w.txtPriceExcl->text(), u"1500.00"_s);
    test::checkGeometry(w, u"frmDetailsContract-financial"_s);
    test::saveScreenshot(w, u"frmDetailsContract-financial"_s);
    w.ssTab1->setCurrentIndex(2);
    test::saveScreenshot(w, u"frmDetailsContract-deposit"_s);
    w.ssTab1->setCurrentIndex(4);
    EXPECT_EQ(w.fgQuickView->TextMatrix(1, 0), u"Office 1, Dorp Street"_s);
    EXPECT_EQ(w.fgQuickView->TextMatrix(3, 0), u"TOTAL DUE"_s);
    // The summary already shows the last price entered, 1725, before anything is saved.
    EXPECT_EQ(w.fgQuickView->TextMatrix(3, 4), u"1725.00"_s);
    test::saveScreenshot(w, u"frmDetailsContract-summary"_s);

    w.txtOrderNum->setText(u"PO 7781"_s);
    // The times are not locked by the contract, so the end time can change while the dates stay as
    // stored.
    w.dtResTimeEnd->setTime(QTime(17, 0));
    w.btnAccept->click();
    // Stops the test here if the window refused, since the reads below would only show the old
    // row.
    ASSERT_TRUE(w.Accept());
    EXPECT_TRUE(w.isHidden());
    // Starts with a space and the FROM clause, so each query below only has to put its column in
    // front.
    const QString where = u" FROM Bookings WHERE BookingNumber = "_s + QString::number(number);
    EXPECT_EQ(value(u"SELECT OrderNum"_s + where).toString(), u"PO 7781"_s);
    EXPECT_EQ(value(u"SELECT ItemPrice"_s + where).toCurrency(), Currency::fromInt(1725));
    // The box shows the code together with its description and rate, but only the code OFFICE may
    // reach the column.
    EXPECT_EQ(value(u"SELECT Category"_s + where).toString(), u"OFFICE"_s);
    EXPECT_EQ(value(u"SELECT ContractID"_s + where).toInt32(), 31);
    EXPECT_EQ(value(u"SELECT PriceCalculation"_s + where).toInt32(), 3);
}

// The number 0 stands for a booking that is not stored yet. The test follows its first load, its
// first activation and the raising of a deposit, none of which needs a saved row.
TEST_F(DetailsContractTest, ANewBookingShowsItsOwnState)
{
    openShift();
    frmDetailsContract w;
    w.setReservationNumber(0);
    EXPECT_EQ(w.txtBookingNumber->text(), u"New Rental"_s);
    EXPECT_EQ(w.ReservationNumber(), 0);
    // The start time is 08:00 although the clock stands at 09:00, so it is not taken from the
    // current time.
    EXPECT_EQ(w.dtResTimeStart->time(), QTime(8, 0));
    EXPECT_TRUE(w.txtCategory->text().isEmpty());
    EXPECT_TRUE(w.frameContractDetails->isHidden());
    EXPECT_TRUE(w.btnAuditLog->isHidden());
    // Option 2 is "Item", whereas the stored bookings of the other tests use option 3, "Manual".
    // This is why showing this window brings up a price notice and showing theirs does not.
    EXPECT_TRUE(w.optPriceCalculation[2]->isChecked());
    EXPECT_EQ(w.txtDepAmount->text(), u"0.00"_s);
    // With a shift open the deposit can be raised.
    EXPECT_FALSE(w.btnDepRaise->isHidden());
    EXPECT_EQ(w.lblShiftNum->text(), u"S12"_s);
    EXPECT_FALSE(w.txtItem->Locked());
    // The first activation of a new booking asks for a price, which "Item" reports.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Quote error 007 frmDetailsContract Form Activate"_s));
    w.show();
    // Nothing has been entered yet, neither an item nor a customer, so there is nothing to accept.
    EXPECT_FALSE(w.btnAccept->isEnabled());
    w.ssTab1->setCurrentIndex(2);
    test::checkGeometry(w, u"frmDetailsContract-new-deposit"_s);
    test::saveScreenshot(w, u"frmDetailsContract-new-deposit"_s);

    // The box is scripted before the click because it appears while the click is still being
    // handled.
    test::prompts().expectMsgBox(ui::TextMatch::exact(u"A deposit of 0.00 or less cannot be raised."_s))
        .withTitle(ui::TextMatch::exact(u"Invalid Amount"_s));
    w.btnDepRaise->click();
    EXPECT_FALSE(w.Reservation().Deposit().Raised());
    // A percentage of the invoice total: 20 % of 1234.56.
    w.lblInvoiceTotal->setText(u"1234.56"_s);
    w.txtDepPercentage->setText(u"20"_s);
    // 20 % of 1234.56 is 246.912, shown with two decimals as 246.91. The total label was set by
    // hand because the percentage is worked out from its text.
    EXPECT_EQ(w.txtDepAmount->text(), u"246.91"_s);
    w.btnDepRaise->click();
    EXPECT_TRUE(w.Reservation().Deposit().Raised());
    EXPECT_EQ(w.Reservation().Deposit().Amount(), Currency::fromDouble(246.91));
    // Once raised, the deposit cannot be raised again or set by percentage, and the date it is due
    // is shown.
    EXPECT_TRUE(w.btnDepRaise->isHidden());
    EXPECT_TRUE(w.frameDepPercentage->isHidden());
    EXPECT_FALSE(w.DepDateDuePicker->isHidden());
}

// Runs two refusals and then a success on one window, which shows that a refused Accept leaves it
// open and still usable.
TEST_F(DetailsContractTest, AcceptRefusesABoxThatIsNoNumberAndAnOverlap)
{
    // Occupies OFF1 for all of April. Its number is not needed, as it only has to be in the way
    // later.
    stored(QDate(2026, 4, 1), QDate(2026, 4, 30));
    const std::int32_t number = stored(QDate(2026, 3, 1), QDate(2026, 3, 31));
    frmDetailsContract w;
    w.setReservationNumber(number);
    w.show();

    // The text itself raises no message. The check comes with the click on Accept, so the box is
    // scripted after the text is set.
    w.txtDurationCharged->setText(u"1x"_s);
    test::prompts().expectMsgBox(ui::TextMatch::exact(u"Only numeric values can be entered into this field"_s));
    w.btnAccept->click();
    EXPECT_FALSE(w.Accept());
    // Accept also turns to the tab that holds the faulty box, here the financial one.
    EXPECT_EQ(w.ssTab1->currentIndex(), 1);
    w.txtDurationCharged->setText(u"1"_s);

    // Moved onto April's booking of the same item.
    w.dtResDateEnd->setEnabled(true);
    // The start stays on 1 March, so an end on 10 April runs into the booking of 1 to 30 April.
    // The box had to be enabled by hand because the contract locks the dates.
    w.dtResDateEnd->setDate(QDate(2026, 4, 10));
    test::prompts().expectMsgBox(
        ui::TextMatch::exact(u"Could not save the current rental because it overlaps an existing rental."_s));
    w.btnAccept->click();
    EXPECT_FALSE(w.Accept());
    EXPECT_FALSE(w.isHidden());
    // The stored end is still 31 March: the refusal wrote nothing.
    EXPECT_EQ(value(u"SELECT DepartureDate FROM Bookings WHERE BookingNumber = "_s + QString::number(number))
                  .toDate()
                  .date(),
              QDate(2026, 3, 31));
    // 30 March is clear of April again and also differs from the stored date, so the same window
    // can now save.
    w.dtResDateEnd->setDate(QDate(2026, 3, 30));
    w.btnAccept->click();
    EXPECT_TRUE(w.Accept());
}

// Follows one deposit from partly paid to refunded and the status along with it. Each step depends
// on the one before: the amounts left in the boxes decide the next figures, and the refund itself
// cancels the booking.
TEST_F(DetailsContractTest, StatusChoicesAskForTheDepositAndTheReason)
{
    openShift();
    const std::int32_t number = stored(QDate(2026, 3, 1), QDate(2026, 3, 31), u"P"_s);
    clsReservation r;
    r.LoadFromId(number);
    // Raise needs a loaded reservation, since the deposit hangs on it and is written by the Save
    // below.
    r.Deposit().Raise(Currency::fromInt(500), DateTime::fromDate(QDate(2026, 2, 20)));
    r.Deposit().setAmountPaid(Currency::fromInt(200));
    r.Save();
    // Writes the paid amount straight into the stored row, so the window loads 200 whatever the
    // Save above stored for it.
    ExecuteCompanySql(u"UPDATE Deposits SET AmountPaid = 200 WHERE ResNum = "_s + QString::number(number));

    frmDetailsContract w;
    w.setReservationNumber(number);
    w.show();
    // Raised 500, paid 200: the refund is offered, the apply is not.
    EXPECT_EQ(w.txtDepAmount->text(), u"500.00"_s);
    EXPECT_FALSE(w.btnDepRefund->isHidden());
    // Only part of the 500 is paid, so the deposit cannot be applied yet.
    // ALoadAsksTheStatusQuestionOnce has the fully paid case, where it can.
    EXPECT_TRUE(w.btnDepApply->isHidden());
    EXPECT_TRUE(w.btnDepRaise->isHidden());

    // Cancelling asks for the refund; No falls back to "Confirmed".
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"the deposit must first be refunded."_s)).answer(ui::vbNo);
    choose(*w.cboStatus, StatusTable()[0].Text);
    EXPECT_EQ(w.cboStatus->currentText(), StatusTable()[2].Text);
    // Answering No must leave the deposit as it was and not only reset the status box.
    EXPECT_FALSE(w.Reservation().Deposit().Refunded());

    // Re-raised at 300; 150 under the 200 paid is refused when the box is left.
    w.ssTab1->setCurrentIndex(2);
    w.txtDepAmount->setText(u"300"_s);
    // The deposit object follows the text at once, without waiting for the box to be left.
    EXPECT_EQ(w.Reservation().Deposit().Amount(), Currency::fromInt(300));
    w.txtDepAmount->setText(u"150"_s);
    test::prompts().expectMsgBox(ui::TextMatch::exact(u"Deposit amount cannot be less than paid amount."_s));
    // Called directly to act as leaving the box; false means the value is refused. While 150 is
    // being typed no message appears.
    EXPECT_FALSE(w.txtDepAmount_Validate());
    w.txtDepAmount->setText(u"300"_s);

    // A refund of 150 forfeits 50, 25 %; the refund then moves the booking to "Cancelled".
    w.txtDepRefundAmount->setFocus();
    w.txtDepRefundAmount->selectAll();
    QTest::keyClicks(w.txtDepRefundAmount, u"150"_s);
    // Of the 200 paid, 150 goes back and 50 is kept. The percentage is taken of the amount paid,
    // 50 of 200, and not of the 300 raised.
    EXPECT_EQ(w.txtDepForfeitAmount->text(), u"50.00"_s);
    EXPECT_EQ(w.txtDepForfeitPerc->text(), u"25"_s);
    // The reason is asked for during the refund click, because the refund carries the status to
    // "Cancelled". A null string as the answer acts as a prompt closed without text.
    test::prompts().expectInputBox(ui::TextMatch::exact(u"Reason for cancellation ?"_s)).answer(QString());
    w.btnDepRefund->click();
    EXPECT_TRUE(w.Reservation().Deposit().Refunded());
    EXPECT_EQ(w.Reservation().Deposit().ForfeitAmount(), Currency::fromInt(50));
    EXPECT_FALSE(w.frameDepJournals->isHidden());
    EXPECT_EQ(w.cboStatus->currentText(), StatusTable()[0].Text);
    // No answer is the reason "None", and it is not asked again.
    EXPECT_EQ(w.Controls().CancellationReason(), u"None"_s);
    EXPECT_FALSE(w.btnCancelledNotes->isHidden());
    test::saveScreenshot(w, u"frmDetailsContract-refunded"_s);
    // Cancelled: the comments decide Accept.
    w.txtComments->setText(u"Tenant left"_s);
    EXPECT_TRUE(w.btnAccept->isEnabled());
    // Emptying the comments must disable Accept again, so the rule is tested both ways before the
    // final click.
    w.txtComments->clear();
    EXPECT_FALSE(w.btnAccept->isEnabled());
    w.txtComments->setText(u"Tenant left"_s);
    w.btnAccept->click();
    ASSERT_TRUE(w.Accept());
    const QString where = u" FROM Deposits WHERE ResNum = "_s + QString::number(number);
    EXPECT_TRUE(value(u"SELECT Refunded"_s + where).toBool());
    EXPECT_EQ(value(u"SELECT Status FROM Bookings WHERE BookingNumber = "_s + QString::number(number)).toString(),
              u"C"_s);
}

// Tells the price options apart by the notices they cause: "Manual" must cause none, and "Item"
// one for each price request.
TEST_F(DetailsContractTest, WithItemPricingEveryPriceRequestIsReportedAndManualAsksNothing)
{
    const std::int32_t number = stored(QDate(2026, 3, 1), QDate(2026, 3, 31));
    frmDetailsContract w;
    w.setReservationNumber(number);
    w.show();
    // Manual: a new duration and price change nothing but the boxes.
    w.txtDurationCharged->setText(u"2"_s);
    // The start that both notices share. The words added after it name the event that asked for
    // the price, so each expectation also proves which handler ran.
    const QString notice = u"Report to "_s + SupportAddress() + u" - Quote error 007 frmDetailsContract "_s;
    test::prompts().expectMsgBox(ui::TextMatch::exact(notice + u"optPriceCalculations Click"_s));
    w.optPriceCalculation[2]->click();
    test::prompts().expectMsgBox(ui::TextMatch::exact(notice + u"txtDurationCharged Change"_s));
    w.txtDurationCharged->setText(u"3"_s);
    // A duration under one clears the price; the text "0" leaves it.
    w.txtDurationCharged->setText(u"0"_s);
    EXPECT_EQ(w.txtPriceIncl->text(), u"1150.00"_s);
    w.txtDurationCharged->setText(u"0.4"_s);
    EXPECT_EQ(w.txtPriceIncl->text(), u"0.00"_s);
    EXPECT_EQ(w.txtPriceExcl->text(), u"0.00"_s);
    EXPECT_EQ(w.lblPriceTax->text(), u"0.00"_s);
    // No scripted box may be left over, so each expected notice did appear. None was scripted for
    // the texts "0" and "0.4", which ask for no price.
    EXPECT_EQ(test::prompts().pending(), 0U);
}

// A sub-hire may be removed on Cancel only if this window created it. The first block types in the
// number of an existing one, the second creates one from the window.
TEST_F(DetailsContractTest, CancelDeletesOnlyTheSubhireThisWindowMade)
{
    // SubHireItem makes the window show its sub-hire frame as soon as GEN1 is entered.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, SubHireItem, SupplierCode) VALUES "
                      u"('GEN1', 'Generator', True, 'SUP01')"_s);
    ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode, OwnItem) VALUES (40, 'SUP01', 'GEN1')"_s);
    {
        SCOPED_TRACE("a number typed in belongs to another booking");
        frmDetailsContract w;
        w.setReservationNumber(0);
        // "Manual" is chosen before the item, so entering the item asks for no price and no box
        // needs scripting.
        w.optPriceCalculation[3]->setChecked(true);
        w.txtItem->setText(u"GEN1"_s);
        ASSERT_FALSE(w.frameSubHire->isHidden());
        w.txtSubhireNum->setText(u"40"_s);
        w.btnCancel->click();
        EXPECT_FALSE(w.Accept());
        // Sub-hire 40 is still there, although its number stood in the cancelled window.
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM Subhires"_s).toInt32(), 1);
    }
    {
        SCOPED_TRACE("the sub-hire made for the never-saved booking goes with it");
        frmDetailsContract w;
        w.setReservationNumber(0);
        w.optPriceCalculation[3]->setChecked(true);
        w.txtItem->setText(u"GEN1"_s);
        // The hook works on the modal window that the button opens: it fills in the supplier and
        // accepts. Without it the click would wait for a user.
        modalHook<frmSubhireProperty>() = [](frmSubhireProperty& s) {
            s.txtSupplierCode->setText(u"SUP01"_s);
            s.btnAccept_Click();
        };
        w.btnSubhire->click();
        // The hook is global and would otherwise act on later windows of this type too.
        modalHook<frmSubhireProperty>() = nullptr;
        ASSERT_NE(w.txtSubhireNum->text(), u"40"_s);
        // The new sub-hire is stored as soon as its own window is accepted, before the booking is.
        // That is why Cancel has a row to delete.
        ASSERT_EQ(value(u"SELECT COUNT(*) FROM Subhires"_s).toInt32(), 2);
        w.btnCancel->click();
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM Subhires"_s).toInt32(), 1);
    }
}

// Walks through declining the import, importing, reloading the locked booking and undoing the
// update.
TEST_F(DetailsContractTest, AnInvoicedStatusIsUpdatedOnTheOwnLedgerAndLocked)
{
    const std::int32_t number = stored(QDate(2026, 3, 1), QDate(2026, 3, 31), u"A"_s);
    frmDetailsContract w;
    w.setReservationNumber(number);
    w.show();
    // Status A together with the permission from SetUp brings the button up.
    ASSERT_FALSE(w.btnUpdateInv->isHidden());
    EXPECT_TRUE(w.btnUpdateInv->isEnabled());
    w.txtComments->setText(u"March"_s);
    test::prompts().expectMsgBox(ui::TextMatch::exact(u"Import invoice ?"_s)).answer(ui::vbNo);
    w.btnUpdateInv->click();
    const QString where = u" FROM Bookings WHERE BookingNumber = "_s + QString::number(number);
    // No still stores the window's values.
    EXPECT_EQ(value(u"SELECT GeneralNotes"_s + where).toString(), u"March"_s);
    // The values were saved, but the window does not count as accepted until the import is done.
    EXPECT_FALSE(w.Accept());

    // Two boxes follow from one click, the question and then the report, so they are scripted in
    // that order.
    test::prompts().expectMsgBox(ui::TextMatch::exact(u"Import invoice ?"_s)).answer(ui::vbYes);
    test::prompts().expectMsgBox(ui::TextMatch::exact(u"Invoice import successful."_s));
    w.btnUpdateInv->click();
    EXPECT_TRUE(w.Accept());
    EXPECT_TRUE(value(u"SELECT Invoiced"_s + where).toBool());

    // Loads the same number again into the used window, so the locks must follow the stored
    // Invoiced flag and not the earlier state.
    w.setReservationNumber(number);
    EXPECT_TRUE(w.btnUpdateInv->isHidden());
    EXPECT_FALSE(w.btnUnupdate->isHidden());
    // The price of an invoiced booking is closed, while its comments stay open.
    EXPECT_FALSE(w.txtPriceIncl->isEnabled());
    EXPECT_TRUE(w.txtComments->isEnabled());
    w.show();
    test::saveScreenshot(w, u"frmDetailsContract-invoiced"_s);
    w.btnUnupdate->click();
    // Undoing the update leaves exactly one row in the log for this booking.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM UnupdateReservationLog WHERE ReservationNum = "_s + QString::number(number))
                  .toInt32(),
              1);
}


// The load selects the stored status and so asks its question; showing the stored deposit after
// it decides the deposit buttons and asks nothing again, even where No cannot fall back to
// "Confirmed" (an invoiced, fully paid line offers no "Confirmed").
// The supplier of an updated booking is paid once its invoice is captured on the sub-hire and the
// payment window is installed; the booking is shown again after it closes.
TEST_F(DetailsContractTest, AnUpdatedBookingOffersTheSupplierPayment)
{
    const std::int32_t number = stored(QDate(2026, 3, 1), QDate(2026, 3, 31), u"B"_s);
    clsSubhire s;
    s.setSupplierCode(u"SUP01"_s);
    s.setInvoiced(true);
    s.setInvoiceNum(u"SUP-7"_s);
    // The caller gives the number here, so the booking can be linked to sub-hire 6 in the update
    // below.
    s.Save(6);
    ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 6, Invoiced = True, InvoiceNum = 'INV9' WHERE BookingNumber = "_s +
                      QString::number(number));
    std::vector<std::int32_t> opened;
    // Takes the place of the payment window: it notes which sub-hire it was called for and changes
    // the booking's note in the database behind the open window.
    SupplierPaymentOpener() = [&](std::int32_t subhire, QWidget*) {
        opened.push_back(subhire);
        ExecuteCompanySql(u"UPDATE Bookings SET GeneralNotes = 'paid' WHERE SubhireNum = 6"_s);
    };
    frmDetailsContract w;
    w.setReservationNumber(number);
    ASSERT_FALSE(w.btnMakeSupplierPayment->isHidden());
    EXPECT_TRUE(w.btnMakeSupplierPayment->isEnabled());
    w.btnMakeSupplierPayment->click();
    EXPECT_EQ(opened, std::vector<std::int32_t>{6});
    // The note was changed only in the database, so it can appear in the box only if the booking
    // was loaded again after the opener returned.
    EXPECT_EQ(w.txtComments->text(), u"paid"_s);

    // With no opener installed the next load hides the button. This also drops the lambda, which
    // refers to a local vector of this test.
    SupplierPaymentOpener() = {};
    w.setReservationNumber(number);
    EXPECT_TRUE(w.btnMakeSupplierPayment->isHidden());
}

TEST_F(DetailsContractTest, ALoadAsksTheStatusQuestionOnce)
{
    openShift();
    const std::int32_t number = stored(QDate(2026, 3, 1), QDate(2026, 3, 31), u"L"_s);
    clsReservation r;
    r.LoadFromId(number);
    r.Deposit().Raise(Currency::fromInt(500), DateTime::fromDate(QDate(2026, 2, 20)));
    r.Save();
    const QString key = QString::number(number);
    // Paid equals raised, 500 of 500, which is what makes the apply available and the load ask
    // about it.
    ExecuteCompanySql(u"UPDATE Deposits SET AmountPaid = 500 WHERE ResNum = "_s + key);
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 0, Invoiced = True, InvoiceNum = 'INV9' "
                      u"WHERE BookingNumber = "_s + key);

    // Scripted before the load, because the question comes up inside setReservationNumber. Only
    // one answer is given, so a second question would find none.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Do you wish to apply the deposit ?"_s)).answer(ui::vbNo);
    frmDetailsContract w;
    w.setReservationNumber(number);
    // After No the status stays as stored, since this booking has no "Confirmed" to fall back to.
    EXPECT_EQ(w.cboStatus->currentText(), StatusTable()[3].Text);
    EXPECT_FALSE(w.Reservation().Deposit().Applied());
    // Fully paid: the amount's rule still offers the apply and the refund.
    EXPECT_FALSE(w.btnDepApply->isHidden());
    EXPECT_FALSE(w.btnDepRefund->isHidden());
}

} // namespace
} // namespace qb
