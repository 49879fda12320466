// The controls the booking windows share, over the letting window and over a bare window of the
// vehicle and storage kinds: the customer search and F5, the Accept and comments rules, the
// cancellation reason, the payment group and browse, the sub-hire link, the invoice update and
// unupdate, and the key tags.

#include "contracts/windows/BookingWindowControls.h"
#include "contracts/windows/frmDetailsProperty/frmDetailsProperty.h"

#include "bookings/clsReservation.h"
#include "contracts/windows/frmSubhire.h"
#include "contracts/windows/frmSubhireProperty.h"
#include "controls/ComboBox.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmAddTagNew.h"
#include "core/windows/frmCustomersKestra.h"
#include "customers/windows/frmClientHistory.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Each test starts on a fresh company database with the clock held still and the shared globals
// replaced: connection, business type, captions, parameters, tax types and user. Windows read
// those globals directly, so a test that changes one, such as a parameter flag, changes it for the
// windows opened after it in the same test as well.
class BookingWindowControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection is opened first because the SQL statements below, and the objects built
        // after them, work on the company database.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // Today is 20 February 2026, so the lettings of March 2026 onwards lie ahead and the one
        // of 2025 lies in the past.
        clock::pin(DateTime::fromDate(QDate(2026, 2, 20), QTime(9, 0)));
        BusinessType() = business::PropertyManagement;
        Captions() = std::make_unique<clsCaptions>();
        // The next invoice and credit note numbers are written before clsParameters is
        // constructed, so that whatever it reads from the row already has them.
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'INV00001', NextCNNum = 'CN00001'"_s);
        Parameters() = std::make_shared<clsParameters>();
        // With the percentages at zero, an amount with tax equals the amount without it, and the
        // tests can type and compare round figures.
        for (TaxType& t : TaxTypes())
            t.TaxPercentage = u"0"_s;
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
        CurrentUser() = std::make_shared<clsUser>();
        // The inserted row names no permission, so the bits are set after the load. They are 16
        // and 16384, and the update test needs both to see its two buttons.
        CurrentUser()->LoadFromId(7);
        // "Update Invoices" and "Unupdate Invoices".
        CurrentUser()->setPermission((1 << 4) | (1 << 14));
        // FLAT1 has a supplier and FLAT2 has none. Apart from the description that is their only
        // difference, and the sub-hire test relies on it to tell the opening of the dialog from
        // the refusal.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, SubHireItem, SupplierCode) VALUES "
                          u"('FLAT1', 'Flat 1, Dorp Street', True, 'OWN01')"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, SubHireItem) VALUES ('FLAT2', 'Flat 2', True)"_s);
    }
    // The hooks are global and outlive a test. Some of them capture a test's local variables by
    // reference, so they are emptied before another test can open the same window. The hook for
    // frmSubhire is not in this list; the vehicle test that sets it clears it itself.
    void TearDown() override
    {
        mainWindowTargets().showCustomerBrowser = nullptr;
        modalHook<frmClientHistory>() = nullptr;
        modalHook<frmSubhireProperty>() = nullptr;
        modalHook<frmAddTagNew>() = nullptr;
        clock::unpin();
    }
    // Stores a booking through clsReservation rather than by SQL, so that it goes through the same
    // Save as a real one, and returns the number the object holds afterwards. All lettings made
    // here share the customer TEN01, which lets the customer history find an earlier one. No
    // overlap is checked here, so a test may store two lettings of one flat over the same days.
    static std::int32_t letting(const QString& item, const QString& status, QDate from, QDate to)
    {
        clsReservation r;
        r.setItemCode(item);
        r.setClientCode(u"TEN01"_s);
        r.setClientDescription(u"Tenant One"_s);
        r.setStatus(status);
        r.setArrivalDate(DateTime::fromDate(from));
        r.setDepartureDate(DateTime::fromDate(to));
        r.setPriceCalculation(3);
        r.setItemPrice(Currency::fromInt(4000));
        r.setDurationCharged(Currency::fromInt(1));
        r.Save();
        return r.BookingNumber();
    }
    // Reads the first column of the first row. A query that finds no row gives a default Variant
    // instead of failing, so a check for an empty text does not by itself prove that the row
    // exists.
    static Variant value(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->eof() ? Variant() : rs->field(0).value();
    }
    // The status box of a bare window starts without entries, so the text is added when it is
    // missing. Selecting it by index lets the box signal the change, but only when the index
    // really differs from the current one.
    static void chooseStatus(ComboBox& box, const QString& text)
    {
        if (box.findText(text) < 0)
            box.addItem(text);
        box.setCurrentIndex(box.findText(text));
    }
};

// A window of the vehicle or storage kind, made of the shared controls alone.
struct BareWindow {
    // The dialog is declared first so that it is destroyed last: the controls object goes before
    // the widgets it points to, and the dialog then deletes the widgets as their parent.
    QDialog dialog;
    BookingWindowWidgets w;
    std::shared_ptr<clsReservation> booking = std::make_shared<clsReservation>();
    std::unique_ptr<BookingWindowControls> controls;

    explicit BareWindow(BookingWindowKind kind)
    {
        // Takes the pointer member by reference, so the new box is stored in the widget struct
        // itself and not in a copy of the pointer.
        const auto box = [this](TextBox*& member) { member = new TextBox(&dialog); };
        box(w.txtBookingNumber);
        box(w.txtCreateTimestamp);
        box(w.txtCustCode);
        box(w.txtCustDescription);
        box(w.txtAgentCode);
        box(w.txtAgentDescription);
        box(w.txtComments);
        w.cboStatus = new ComboBox(&dialog);
        w.btnAccept = new QPushButton(u"Accept"_s, &dialog);
        w.btnSelectCustomer = new QPushButton(u"Search <F5>"_s, &dialog);
        w.frameSubhire = new QGroupBox(&dialog);
        box(w.txtSubhireNum);
        box(w.txtSupplierDescription);
        w.btnSubhire = new QPushButton(u"Subhire"_s, &dialog);
        // The payment group has to be in the struct before the controls object is constructed from
        // it.
        MakePaymentGroup(w, kind, &dialog);
        // The hooks are the way back from the shared controls to the window that owns them. Those
        // that capture this tie the struct to its place in memory. The item and dates are fixed,
        // and the sub-hire test expects to meet the end date, 3 April 2026, in its dialog.
        BookingWindowHooks hooks;
        hooks.booking = [this]() -> clsReservation& { return *booking; };
        hooks.bookingPtr = [this] { return booking; };
        hooks.itemCode = [] { return u"VAN1"_s; };
        hooks.dateStart = [] { return DateTime::fromDate(QDate(2026, 4, 1)); };
        hooks.dateEnd = [] { return DateTime::fromDate(QDate(2026, 4, 3)); };
        controls = std::make_unique<BookingWindowControls>(kind, w, std::move(hooks));
    }
};

// The bare windows are taken through the full rule first and the cancelled rule after it; the
// letting then gets the same kind of cancelled input and must answer differently.
TEST_F(BookingWindowControlsTest, AcceptAndCommentsRulesOverTheThreeWindows)
{
    for (const BookingWindowKind kind : {BookingWindowKind::Vehicle, BookingWindowKind::Storage}) {
        BareWindow b(kind);
        // Neither status nor customer is set yet, so the rule has to leave the button off.
        b.controls->EnableAccept();
        EXPECT_FALSE(b.w.btnAccept->isEnabled());
        chooseStatus(*b.w.cboStatus, StatusTable()[1].Text);
        // Nothing calls EnableAccept between this line and the check, so the change of the
        // customer code has to run the rule on its own.
        b.w.txtCustCode->setText(u"TEN01"_s);
        EXPECT_TRUE(b.w.btnAccept->isEnabled());
        // Changing a parameter signals nothing to the window, hence the explicit call. With the
        // flag on, a customer and a status are no longer enough until an agent code is present.
        Parameters()->setForceAgentCommission(true);
        b.controls->EnableAccept();
        EXPECT_FALSE(b.w.btnAccept->isEnabled());
        b.w.txtAgentCode->setText(u"AG1"_s);
        b.controls->EnableAccept();
        EXPECT_TRUE(b.w.btnAccept->isEnabled());
        // The parameters are shared by both rounds of the loop, and the second window expects
        // Accept to come on without an agent.
        Parameters()->setForceAgentCommission(false);

        // Cancelled: the comments alone decide, at once.
        chooseStatus(*b.w.cboStatus, StatusTable()[0].Text);
        // The box is empty at this point and clearing an empty box signals no change, so a text is
        // put in first to make the clearing count.
        b.w.txtComments->setText(u"x"_s);
        b.w.txtComments->clear();
        EXPECT_FALSE(b.w.btnAccept->isEnabled());
        // With the customer removed as well, a comment alone must still bring Accept on, which
        // shows that the full rule is out of play.
        b.w.txtCustCode->clear();
        b.w.txtComments->setText(u"y"_s);
        EXPECT_TRUE(b.w.btnAccept->isEnabled());
    }

    // The letting runs the whole rule again, so an empty property keeps Accept off.
    frmDetailsProperty w;
    w.setReservationNumber(0);
    // Customer, cancelled status and comment are all given, which would be more than enough in a
    // bare window. The missing property is what holds the button back.
    w.txtCustCode->setText(u"TEN01"_s);
    chooseStatus(*w.cboStatus, StatusTable()[0].Text);
    w.txtComments->setText(u"left early"_s);
    EXPECT_FALSE(w.btnAccept->isEnabled());
}

TEST_F(BookingWindowControlsTest, AnEmptyReasonIsNoneForALettingAndStaysEmptyForAVehicle)
{
    BareWindow vehicle(BookingWindowKind::Vehicle);
    // A prompt has to be scripted before the action that raises it. Cancelling the input box
    // stands for an empty answer.
    test::prompts().expect(ui::PromptKind::InputBox, ui::TextMatch::exact(u"Reason for cancellation ?"_s)).cancel();
    vehicle.controls->btnCancelledNotes_Click();
    EXPECT_TRUE(vehicle.controls->CancellationReason().isEmpty());

    frmDetailsProperty w;
    w.setReservationNumber(0);
    // The same cancelled box as above, but the letting turns the empty answer into the word None.
    // A typed answer, as in the next round, is kept as it is and replaces the earlier reason.
    test::prompts().expect(ui::PromptKind::InputBox, ui::TextMatch::exact(u"Reason for cancellation ?"_s)).cancel();
    w.Controls().btnCancelledNotes_Click();
    EXPECT_EQ(w.CancellationReason(), u"None"_s);
    test::prompts().expect(ui::PromptKind::InputBox, ui::TextMatch::exact(u"Reason for cancellation ?"_s))
        .answer(u"Tenant moved"_s);
    w.Controls().btnCancelledNotes_Click();
    EXPECT_EQ(w.CancellationReason(), u"Tenant moved"_s);
}

TEST_F(BookingWindowControlsTest, F5AnywhereChoosesTheCustomerAndTheDisplayBoxesTakeNoTyping)
{
    // Plays the part of the customer browser: it checks how the window prepared the search and
    // then fills in the fields the window reads once the browser has closed.
    mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra& browser) {
        EXPECT_TRUE(browser.Search);
        EXPECT_FALSE(browser.EnableIsInactive);
        browser.Number = u"BRI01"_s;
        browser.IsInactive = false;   // an active customer chosen
        browser.Description = u"Brink, Pieter"_s;
    };
    frmDetailsProperty w;
    w.setReservationNumber(0);
    w.show();
    // The browse button depends on a customer. It is hidden here and has to appear once F5 has
    // brought one in.
    EXPECT_TRUE(w.findChild<QPushButton*>(u"btnBrowse"_s)->isHidden());
    // The key goes to the comments box, which has nothing to do with the customer, so the window
    // as a whole has to catch it.
    QTest::keyClick(w.txtComments, Qt::Key_F5);
    EXPECT_EQ(w.txtCustCode->text(), u"BRI01"_s);
    EXPECT_EQ(w.txtCustDescription->text(), u"Brink, Pieter"_s);
    // The choice has to reach the booking object too, not just the boxes on the screen.
    EXPECT_EQ(w.Reservation().ClientCode(), u"BRI01"_s);
    EXPECT_FALSE(w.findChild<QPushButton*>(u"btnBrowse"_s)->isHidden());

    // The number is remembered rather than written out, since the text shown for a new letting is
    // not the point here. Typing must leave both boxes alone although code can still set them.
    const QString number = w.txtBookingNumber->text();
    QTest::keyClicks(w.txtBookingNumber, u"12"_s);
    QTest::keyClicks(w.txtCustCode, u"ZZ"_s);
    EXPECT_EQ(w.txtBookingNumber->text(), number);
    EXPECT_EQ(w.txtCustCode->text(), u"BRI01"_s);

    // Closing the browser without a choice changes nothing.
    mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra& browser) { browser.Number.clear(); };
    // An empty Number is how the browser reports that nothing was chosen, so the customer from the
    // first search must survive.
    w.btnSelectCustomer->click();
    EXPECT_EQ(w.txtCustCode->text(), u"BRI01"_s);
}

TEST_F(BookingWindowControlsTest, ANewLettingOpensTheCustomerSearchAtItsFirstActivationOnly)
{
    // Counts the searches across both activations. It stays at one only if the window remembers
    // that it has already asked.
    int searches = 0;
    mainWindowTargets().showCustomerBrowser = [&searches](frmCustomersKestra& browser) {
        ++searches;
        browser.Number.clear();
    };
    frmDetailsProperty w;
    w.setReservationNumber(0);
    // The item option prices by itself: each new duration and the activation report it.
    for (int i = 0; i < 2; ++i)
        test::prompts().expectMsgBox(ui::TextMatch::contains(u"Quote error 007 frmDetailsProperty txtDuration"_s));
    // The messages are queued above because setting the dates is what raises them.
    w.setDateArrival(DateTime::fromDate(QDate(2026, 3, 1)));
    w.setDateDeparture(DateTime::fromDate(QDate(2026, 3, 11)));
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Quote error 007 frmDetailsProperty Form Activate"_s));
    w.Form_Activate();
    EXPECT_EQ(searches, 1);
    // Closed without a choice: no customer, no Accept.
    EXPECT_FALSE(w.btnAccept->isEnabled());
    // From 1 to 11 March is 10 days: the day of departure is not counted.
    EXPECT_EQ(w.txtDurationCharged->text(), u"10"_s);
    EXPECT_EQ(w.lblItemDescription->text(), u"Description Not Found"_s);
    // No message is scripted for this second activation, so it is expected neither to search nor
    // to price again.
    w.Form_Activate();
    EXPECT_EQ(searches, 1);

    // No property yet: the other tabs wait for one.
    test::prompts().expectMsgBox(ui::TextMatch::exact(u"Please select a property before proceeding to another tab."_s));
    // The change of tab is refused after the fact: the message appears and the first tab is
    // selected again.
    w.ssTab1->setCurrentWidget(w.frameTabFinancial);
    EXPECT_EQ(w.ssTab1->currentIndex(), 0);
}

TEST_F(BookingWindowControlsTest, PaymentDetailsAreShownButStoredNowhereAndBrowseCopiesTheFlags)
{
    // An earlier letting of the same customer on the other flat, which serves as the source for
    // Browse.
    const std::int32_t earlier = letting(u"FLAT2"_s, u"A"_s, QDate(2025, 1, 1), QDate(2025, 6, 30));
    // All three flags are set at the source, so the checks further down can tell which of them
    // Browse carries over and which it leaves behind.
    ExecuteCompanySql(u"UPDATE Bookings SET ChargeSunday = True, ChargeSaturday = True, ChargeHoliday = True "
                      u"WHERE BookingNumber = "_s +
                      QString::number(earlier));
    const std::int32_t current = letting(u"FLAT1"_s, u"A"_s, QDate(2026, 3, 1), QDate(2026, 3, 31));
    // A quantity is put into the row before the window loads it, so that the save at the end can
    // be seen to return it unchanged.
    ExecuteCompanySql(u"UPDATE Bookings SET AdjustTimeQTY = 2 WHERE BookingNumber = "_s + QString::number(current));

    frmDetailsProperty w;
    w.setReservationNumber(current);
    const BookingWindowWidgets& p = w.Controls().Widgets();
    w.show();
    // The handler is called directly after the text is set, so the test does not depend on which
    // signal the box sends for a choice made by code.
    p.cboPaymentType->setCurrentText(u"Credit Card"_s);
    w.Controls().cboPaymentType_Click();
    EXPECT_EQ(p.lblNumber->text(), u"Credit Card Number"_s);
    EXPECT_FALSE(p.cboCredCardType->isHidden());
    // One box serves both payment types and only its label changes. The number typed here is still
    // in it after the switch to Cheque, while the card type and expiry are hidden.
    p.txtCCCNumber->setText(u"4111111111111111"_s);
    p.expiry->setText(u"12/29"_s);
    test::checkGeometry(w, u"frmDetailsProperty-payment"_s);
    test::saveScreenshot(w, u"frmDetailsProperty-payment"_s);
    p.cboPaymentType->setCurrentText(u"Cheque"_s);
    w.Controls().cboPaymentType_Click();
    EXPECT_EQ(p.lblNumber->text(), u"Cheque Number"_s);
    EXPECT_TRUE(p.cboCredCardType->isHidden());
    EXPECT_TRUE(p.expiry->isHidden());
    EXPECT_EQ(p.txtCCCNumber->text(), u"4111111111111111"_s);

    // Activates the history and accepts without picking a row, so the number checked is the one
    // the history settles on by itself.
    modalHook<frmClientHistory>() = [earlier](frmClientHistory& history) {
        history.Form_Activate();
        history.btnAccept_Click();
        EXPECT_EQ(history.GetBookingNumber(), earlier);
    };
    w.Controls().btnBrowse_Click();
    // Browse takes the Sunday flag of the earlier letting but not its Saturday flag, though both
    // are set there.
    EXPECT_TRUE(w.Controls().ChargeFlags().chargeSunday);
    EXPECT_FALSE(w.Controls().ChargeFlags().chargeSaturday);

    // The checks below read the row back, so there is no point in going on when the save fails.
    ASSERT_TRUE(w.SaveReservation());
    const QString where = u" FROM Bookings WHERE BookingNumber = "_s + QString::number(current);
    // The typed card number is in no column, and no charge flag or quantity took it.
    EXPECT_TRUE(value(u"SELECT ChargeSunday"_s + where).toBool());
    EXPECT_FALSE(value(u"SELECT ChargeHoliday"_s + where).toBool());
    EXPECT_FALSE(value(u"SELECT ChargeSaturday"_s + where).toBool());
    EXPECT_EQ(value(u"SELECT AdjustTimeQTY"_s + where).toCurrency(), Currency::fromInt(2));

    // No customer: the letting's own words.
    BareWindow storage(BookingWindowKind::Storage);
    test::prompts().expectMsgBox(ui::TextMatch::exact(u"No tenant selected."_s));
    storage.controls->btnBrowse_Click();
}

TEST_F(BookingWindowControlsTest, TheSubhireButtonNeedsAnOwnerAndALandlordChangeDropsTheFixedCommission)
{
    frmDetailsProperty w;
    // FLAT2 has no supplier, so the button answers with a message and opens no dialog; no hook is
    // set for one at this point.
    w.setReservationNumber(letting(u"FLAT2"_s, u"A"_s, QDate(2026, 3, 1), QDate(2026, 5, 31)));
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"cannot be sub-rented until it has been linked"_s));
    w.btnSubhire->click();

    w.setReservationNumber(letting(u"FLAT1"_s, u"A"_s, QDate(2026, 3, 1), QDate(2026, 5, 31)));
    // The second commission option is chosen beforehand so that the return to the first one, after
    // the landlord is accepted, can be seen.
    w.optCommission[1]->setChecked(true);
    // Runs in place of the modal dialog. It sees the letting's start date already filled in,
    // enters the owner, price and duration, and accepts, so that the click below returns with the
    // sub-hire stored.
    modalHook<frmSubhireProperty>() = [](frmSubhireProperty& s) {
        EXPECT_EQ(s.lblDateStart->text(), u"01 March 2026"_s);
        s.txtSupplierCode->setText(u"OWN01"_s);
        s.txtBuyingPriceIncl->setText(u"3000"_s);
        s.findChild<TextBox*>(u"txtDurationCharged"_s)->setText(u"3"_s);
        s.btnAccept_Click();
    };
    w.btnSubhire->click();
    const QString number = w.txtSubhireNum->text();
    // The number is joined into the SQL text below, which would not be a valid statement without
    // it.
    ASSERT_FALSE(number.isEmpty());
    EXPECT_TRUE(w.optCommission[0]->isChecked());
    EXPECT_EQ(value(u"SELECT SupplierCode FROM Subhires WHERE [Number] = "_s + number).toString(), u"OWN01"_s);
}

TEST_F(BookingWindowControlsTest, AVehicleSubhireMadeForAnUnsavedBookingGoesWithIt)
{
    BareWindow vehicle(BookingWindowKind::Vehicle);
    // Words instead of a number in this box mark the booking as not saved yet.
    vehicle.w.txtBookingNumber->setText(u"New Hire"_s);
    vehicle.w.txtCustCode->setText(u"TEN01"_s);
    // The end date comes from the dateEnd hook of the bare window. Just the supplier code is
    // entered, so the description checked later has to be filled in by the window.
    modalHook<frmSubhire>() = [](frmSubhire& s) {
        EXPECT_EQ(s.lblDateEnd->text(), u"03 April 2026"_s);
        s.txtSupplierCode->setText(u"SUP01"_s);
        s.btnAccept_Click();
    };
    vehicle.w.btnSubhire->click();
    // Cleared by hand because TearDown does not do it.
    modalHook<frmSubhire>() = nullptr;
    const QString number = vehicle.w.txtSubhireNum->text();
    ASSERT_FALSE(number.isEmpty());
    // The sub-hire is already a row of its own while its booking is still unsaved. That is why
    // leaving the booking has to remove it: after the discard the table is empty again.
    EXPECT_EQ(value(u"SELECT SupplierCode FROM Subhires WHERE [Number] = "_s + number).toString(), u"SUP01"_s);
    EXPECT_FALSE(vehicle.w.txtSupplierDescription->text().isEmpty());
    EXPECT_TRUE(vehicle.controls->DiscardNewSubhire());
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Subhires"_s).toInt32(), 0);
}

TEST_F(BookingWindowControlsTest, UpdateRefusesAnOverlapSavesBeforeTheQuestionAndPostsOnYes)
{
    // This letting runs from 10 to 20 March and the next from 1 to 15 March, so the two share 10
    // to 15 March.
    letting(u"FLAT1"_s, u"A"_s, QDate(2026, 3, 10), QDate(2026, 3, 20));
    const std::int32_t number = letting(u"FLAT1"_s, u"A"_s, QDate(2026, 3, 1), QDate(2026, 3, 15));
    frmDetailsProperty w;
    w.setReservationNumber(number);
    EXPECT_FALSE(w.btnUpdateInv->isHidden());
    EXPECT_TRUE(w.btnUnupdate->isHidden());
    // The comment acts as a marker for whether a save took place. The overlap is found before the
    // save, so the stored notes are still empty after the first click.
    w.txtComments->setText(u"first try"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"currently overlaps an existing"_s));
    w.btnUpdateInv->click();
    const QString where = u" FROM Bookings WHERE BookingNumber = "_s + QString::number(number);
    EXPECT_TRUE(value(u"SELECT GeneralNotes"_s + where).toString().isEmpty());

    // Moved clear of the other letting: No still stores the change.
    w.dpResDateEnd->setDate(QDate(2026, 3, 5));
    // The letting is saved before the question is put, so the answer No stops the posting but not
    // the change. Accept stays false because nothing was posted.
    test::prompts().expectMsgBox(ui::TextMatch::exact(u"Update invoice ?"_s)).answer(ui::vbNo);
    w.btnUpdateInv->click();
    EXPECT_EQ(value(u"SELECT GeneralNotes"_s + where).toString(), u"first try"_s);
    EXPECT_FALSE(w.Accept());

    // Two messages follow one another on Yes, the question and the report of success, and both
    // have to be scripted before the click.
    test::prompts().expectMsgBox(ui::TextMatch::exact(u"Update invoice ?"_s)).answer(ui::vbYes);
    test::prompts().expectMsgBox(ui::TextMatch::exact(u"Invoice update successful."_s));
    w.btnUpdateInv->click();
    EXPECT_TRUE(w.Accept());
    EXPECT_TRUE(value(u"SELECT Invoiced"_s + where).toBool());
    EXPECT_FALSE(value(u"SELECT InvoiceNum"_s + where).toString().isEmpty());

    // Shown again, the invoiced letting is locked but for its notes, and may be unupdated.
    w.setReservationNumber(number);
    // The two buttons have changed places compared with the first load: an invoiced letting offers
    // the unupdate instead of the update.
    EXPECT_TRUE(w.btnUpdateInv->isHidden());
    EXPECT_FALSE(w.btnUnupdate->isHidden());
    EXPECT_FALSE(w.txtPriceIncl->isEnabled());
    EXPECT_TRUE(w.txtComments->isEnabled());
    bool searched = false;
    // The comments box is still enabled and can receive the key, so the lock has to stop the
    // search itself.
    mainWindowTargets().showCustomerBrowser = [&searched](frmCustomersKestra&) { searched = true; };
    QTest::keyClick(w.txtComments, Qt::Key_F5);
    EXPECT_FALSE(searched);
    w.show();
    test::checkGeometry(w, u"frmDetailsProperty-invoiced"_s);
    test::saveScreenshot(w, u"frmDetailsProperty-invoiced"_s);

    // A payment on it refuses the unupdate.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, DocumentNum, TransactionType, GroupNum) VALUES "
                      u"(900, 'RC0001', 1, 0)"_s);
    // The match row ties receipt 900 to the letting with an amount of 1000. It is both what blocks
    // the unupdate and what the Financial tab adds up.
    ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionId, Amount) VALUES ("_s +
                      QString::number(number) + u", 900, 1000)"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u" - Payments have already been received on this "_s));
    w.btnUnupdate->click();
    // The button is still there after the refusal, so the letting still counts as invoiced.
    EXPECT_FALSE(w.btnUnupdate->isHidden());
    // The receipt is listed on the Financial tab.
    w.ssTab1->setCurrentWidget(w.frameTabFinancial);
    EXPECT_EQ(w.ReceiptTotal(), Currency::fromInt(1000));
    EXPECT_EQ(w.lblReceiptTotal->text(), u"1000.00"_s);
    test::saveScreenshot(w, u"frmDetailsProperty-receipts"_s);
}

TEST_F(BookingWindowControlsTest, ATagAddedToANewLettingIsStoredWithItsNumber)
{
    // Switched on before the window is made, so that the window finds it from the start.
    Parameters()->setUseAccessControl(true);
    mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra& browser) {
        browser.Number = u"TEN01"_s;
        browser.IsInactive = false;   // an active customer chosen
        browser.Description = u"Tenant One"_s;
    };
    frmDetailsProperty w;
    w.setReservationNumber(0);
    // The same price option that letting() stores. No quote message is scripted in this test,
    // unlike the one that leaves the item option in place.
    w.optPriceCalculation[3]->click();
    w.btnSelectCustomer->click();
    w.txtItem->setText(u"FLAT1"_s);
    // The tag dialog is opened with booking number 0, since the letting has no number before its
    // first save.
    modalHook<frmAddTagNew>() = [](frmAddTagNew& d) {
        EXPECT_EQ(d.BookingNum, 0);
        d.findChild<TextBox*>(u"txtTagNum"_s)->setText(u"T100"_s);
        d.findChild<TextBox*>(u"txtTagHolderDesc"_s)->setText(u"Tenant One"_s);
        d.btnAccept_Click();
    };
    const BookingWindowWidgets& t = w.Controls().Widgets();
    t.btnAddTag->click();
    ASSERT_EQ(t.lvTagAllocation->topLevelItemCount(), 1);
    // Column 2 shows 0 as long as the tag is held by the window alone; the reload at the end
    // expects something else there.
    EXPECT_EQ(t.lvTagAllocation->topLevelItem(0)->text(2), u"0"_s);
    w.show();
    w.ssTab1->setCurrentWidget(w.frameTabTags);
    test::saveScreenshot(w, u"frmDetailsProperty-tags"_s);

    w.ssTab1->setCurrentWidget(w.frameTabAddCosts);
    w.btnAccept->click();
    // Accept has to have gone through before the number is used, because the tag row is looked up
    // under the number the save gave the letting.
    ASSERT_TRUE(w.Accept());
    EXPECT_EQ(value(u"SELECT TagNum FROM TagAllocation WHERE ResNum = "_s + QString::number(w.ReservationNumber()))
                  .toString(),
              u"T100"_s);
    // Loading the letting again under its own number replaces the list in the window with the
    // stored tags, so this row comes from the database.
    w.setReservationNumber(w.ReservationNumber());
    ASSERT_EQ(t.lvTagAllocation->topLevelItemCount(), 1);
    EXPECT_NE(t.lvTagAllocation->topLevelItem(0)->text(2), u"0"_s);
}

} // namespace
} // namespace qb
