// The property booking window: a new letting typed in and accepted, and a stored letting shown.

#include "contracts/windows/frmDetailsProperty/frmDetailsProperty.h"

#include "bookings/clsDeposits.h"
#include "bookings/clsReservation.h"
#include "contracts/clsSubhire.h"
#include "contracts/windows/SupplierPaymentOpener.h"
#include "controls/ComboBox.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"
#include "controls/ctlFlexGrid.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimeEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Drives the property letting window on a freshly opened company database, with the clock fixed at
// 20 February 2026 and 15 percent tax on tax type 1. SetUp stores a flat that belongs to an
// outside owner and a monthly tariff. The tests then type a letting in, or save one through
// clsReservation and load it by number, and check the widgets and the stored booking with its
// sub-hire. A prompt is scripted before the action that raises it. PropertyStatusRulesTest builds
// on the same fixture for the status rules.
class DetailsPropertyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        clock::pin(DateTime::fromDate(QDate(2026, 2, 20), QTime(9, 0)));
        BusinessType() = business::PropertyManagement;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        // All tax types are cleared first, so that the 15 percent on type 1 is the one rate that
        // can show up in a price.
        for (TaxType& t : TaxTypes())
            t.TaxPercentage = u"0"_s;
        TaxTypes()[1].TaxPercentage = u"15"_s;
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
        // The flat points at tax type 1 and is marked as sub-hired from OWN01. That supplier must
        // turn up on the sub-hire made when a letting is saved.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, SubHireItem, SupplierCode, AllowTax, TaxCode) VALUES "
                          u"('FLAT1', 'Flat 1, Dorp Street', True, 'OWN01', True, 1)"_s);
        // RateSelected 3 goes with BuyingPrice3. The window shows it as 8000.00/Monthly and takes
        // 3 as its duration mode, so durations count in months.
        ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Description, RateSelected, BuyingPrice3) VALUES "
                          u"('MONTH', 'Monthly let', 3, 8000)"_s);
    }
    void TearDown() override { clock::unpin(); }
    static int count(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->field(0).value().toInt32();
    }
};

TEST_F(DetailsPropertyTest, ANewLettingTypedInIsSavedWithTheOwnersSubhire)
{
    frmDetailsProperty w;
    w.setReservationNumber(0);
    EXPECT_EQ(w.windowTitle(), u"Reservation Details"_s);
    EXPECT_TRUE(w.txtBookingNumber->text().startsWith(u"New "_s));
    EXPECT_EQ(w.dpResTimeStart->time(), QTime(8, 0));
    EXPECT_FALSE(w.btnAccept->isEnabled());
    w.show();
    test::checkGeometry(w, u"frmDetailsProperty-new"_s);
    test::saveScreenshot(w, u"frmDetailsProperty-new"_s);

    // The rent is typed by hand: nothing is priced by itself, so nothing reports it.
    w.optPriceCalculation[3]->click();
    w.txtCustCode->setText(u"TEN01"_s);
    w.txtCustDescription->setText(u"Tenant One"_s);
    // Typing the code is enough to look the flat up. With the customer already in, this also
    // completes what Accept asks for.
    w.txtItem->setText(u"FLAT1"_s);
    EXPECT_EQ(w.lblItemDescription->text(), u"Flat 1, Dorp Street"_s);
    EXPECT_TRUE(w.btnAccept->isEnabled());
    w.dpResDateStart->setDate(QDate(2026, 3, 1));
    w.dpResDateEnd->setDate(QDate(2026, 5, 31));
    // The typed rent includes tax: 115 / 1.15 = 100.00, which leaves 15.00 of tax.
    w.txtPriceIncl->setText(u"115"_s);
    EXPECT_EQ(w.txtPriceExcl->text(), u"100.00"_s);
    EXPECT_EQ(w.lblPriceTax->text(), u"15.00"_s);
    w.ssTab1->setCurrentIndex(1);
    test::saveScreenshot(w, u"frmDetailsProperty-financial"_s);
    // The page is found by its widget and not by a fixed number, so the order of the tabs does not
    // matter here.
    w.ssTab1->setCurrentIndex(w.ssTab1->indexOf(w.frameTabAddCosts));
    // The invoice number goes in first, and the box for the total is then checked to be open for
    // typing.
    w.txtMunicipalInvNum->setText(u"M-77"_s);
    EXPECT_TRUE(w.txtMunicipalCostsTotal->isEnabled());
    w.txtMunicipalCostsTotal->setText(u"1000"_s);
    EXPECT_EQ(w.lblMunicipalCostsBalancePayable->text(), u"1000.00"_s);
    test::saveScreenshot(w, u"frmDetailsProperty-costs"_s);

    // No landlord municipal charge is set up: the save says so once and goes on without the line.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Landlord Municipal Rate"_s));
    w.btnAccept->click();
    ASSERT_TRUE(w.Accept());
    clsReservation stored;
    stored.LoadFromId(w.ReservationNumber());
    EXPECT_EQ(stored.ClientCode(), u"TEN01"_s);
    EXPECT_EQ(stored.ItemPrice(), Currency::fromInt(115));
    EXPECT_EQ(stored.MunicipalInvNum(), u"M-77"_s);
    EXPECT_EQ(stored.MunicipalCostsTotal(), Currency::fromInt(1000));
    // No sub-hire was made in the window: saving the letting created it and put its number on the
    // booking.
    ASSERT_GT(stored.SubhireNum(), 0);
    clsSubhire subhire;
    subhire.LoadFromId(stored.SubhireNum());
    // Supplier and item come from the flat's own record, as neither the owner nor the sub-hire was
    // typed in.
    EXPECT_EQ(subhire.SupplierCode(), u"OWN01"_s);
    EXPECT_EQ(subhire.OwnItem(), u"FLAT1"_s);
}

TEST_F(DetailsPropertyTest, AStoredLettingShowsItsTariffPeriodsAndRent)
{
    // A letting for the whole of January at 230, with one month charged. The rent is far from the
    // tariff's 8000, so a price taken from the tariff would be noticed.
    clsReservation r;
    r.setItemCode(u"FLAT1"_s);
    r.setClientCode(u"TEN01"_s);
    r.setClientDescription(u"Tenant One"_s);
    r.setStatus(u"A"_s);
    r.setCategory(u"MONTH"_s);
    r.setArrivalDate(DateTime::fromDate(QDate(2026, 1, 1)));
    r.setDepartureDate(DateTime::fromDate(QDate(2026, 1, 31)));
    r.setDurationCharged(Currency::fromInt(1));
    r.setItemPrice(Currency::fromInt(230));
    r.setCommissionType(2);
    r.Save();

    frmDetailsProperty w;
    w.setReservationNumber(r.BookingNumber());
    EXPECT_EQ(w.txtBookingNumber->text(), QString::number(r.BookingNumber()));
    EXPECT_EQ(w.txtCategory->text(), u"MONTH   Monthly let   8000.00/Monthly"_s);
    EXPECT_EQ(w.DurationMode(), 3);
    EXPECT_EQ(w.ChargedDuration(), 1);
    // 230 / 1.15 = 200.00, with the 15 percent of tax type 1.
    EXPECT_EQ(w.txtPriceExcl->text(), u"200.00"_s);
    EXPECT_TRUE(w.optCommission[2]->isChecked());
    EXPECT_FALSE(w.fraCommission->isHidden());
    EXPECT_FALSE(w.cboStatus->currentText().isEmpty());
    EXPECT_TRUE(w.frameContractDetails->isHidden());

    // Moving the departure to mid-February counts the months again.
    w.dpResDateEnd->setDate(QDate(2026, 2, 14));
    EXPECT_EQ(w.txtDurationCharged->text(), u"1"_s);
    w.dpResDateEnd->setDate(QDate(2026, 1, 20));
    EXPECT_EQ(w.txtDurationCharged->text(), u"0"_s);
    // A duration of exactly 0 leaves the rent; any other below one period zeroes it.
    EXPECT_EQ(w.txtPriceIncl->text(), u"230.00"_s);
    // A negative duration is taken as typed. Being below one period but not 0, it clears the rent
    // with and without tax.
    w.txtDurationCharged->setText(u"-2"_s);
    EXPECT_EQ(w.txtPriceIncl->text(), u"0.00"_s);
    EXPECT_EQ(w.txtPriceExcl->text(), u"0.00"_s);
}

// Dates show in the regional short date; a stored letting's creation stamp keeps its fixed order,
// with the regional date separator.
TEST_F(DetailsPropertyTest, DatesFollowTheRegionalShortDate)
{
    // A copy is taken because the settings are shared by the whole process and the fixture's
    // TearDown does not put them back.
    const RegionalSettings saved = regional();
    RegionalSettings settings = saved;
    // A format without leading zeros and with dots, so that it cannot be mistaken for the fixed
    // year-month-day order.
    settings.shortDateFormat = u"d.M.yyyy"_s;
    setRegional(settings);
    {
        frmDetailsProperty w;
        w.setReservationNumber(0);
        EXPECT_EQ(w.dpResDateStart->text(), u"20.2.2026"_s);
        // For a new letting the stamp is the pinned time, with its date in the regional format.
        EXPECT_EQ(w.txtCreateTimestamp->text(), u"20.2.2026 09:00:00"_s);
    }
    clsReservation r;
    r.setItemCode(u"FLAT1"_s);
    r.setClientCode(u"TEN01"_s);
    r.setStatus(u"A"_s);
    r.setCategory(u"MONTH"_s);
    r.setArrivalDate(DateTime::fromDate(QDate(2026, 1, 1)));
    r.setDepartureDate(DateTime::fromDate(QDate(2026, 1, 31)));
    r.setDurationCharged(Currency::fromInt(1));
    r.Save();
    // The stamp is written straight to the table to get a known value. Day 2 and month 1 differ,
    // so a swapped order would show.
    ExecuteCompanySql(u"UPDATE Bookings SET CreationTimestamp = #2026-01-02 14:05:06# WHERE BookingNumber = "_s
                      + QString::number(r.BookingNumber()));
    {
        frmDetailsProperty w;
        w.setReservationNumber(r.BookingNumber());
        EXPECT_EQ(w.dpResDateStart->text(), u"1.1.2026"_s);
        EXPECT_EQ(w.txtCreateTimestamp->text(), u"2026.01.02 14:05:06"_s);
    }
    setRegional(saved);
}

// The owner is paid from an invoiced letting whose owner's invoice is captured on the sub-hire,
// once the payment window is installed; the letting is shown again after it closes.
TEST_F(DetailsPropertyTest, AnInvoicedLettingOffersTheOwnerPayment)
{
    clsSubhire s;
    s.setSupplierCode(u"OWN01"_s);
    // The sub-hire is saved under number 5, which the booking below and the SQL in this test refer
    // to.
    s.Save(5);
    clsReservation r;
    r.setItemCode(u"FLAT1"_s);
    r.setClientCode(u"TEN01"_s);
    r.setStatus(u"B"_s);
    r.setArrivalDate(DateTime::fromDate(QDate(2026, 1, 1)));
    r.setDepartureDate(DateTime::fromDate(QDate(2026, 1, 31)));
    // The link to the sub-hire and the invoiced flag are both on the booking before any window is
    // opened. What is still missing is the owner's invoice.
    r.setSubhireNum(5);
    r.setInvoiced(true);
    r.setInvoiceNum(u"INV1"_s);
    r.Save();

    // Opens a new window at each call, so that the answer reflects the rows and the opener as they
    // are then. The window is never shown, so isHidden() tells whether the button itself was
    // hidden.
    const auto shown = [&] {
        frmDetailsProperty w;
        w.setReservationNumber(r.BookingNumber());
        return !w.btnMakeSupplierPayment->isHidden() && w.btnMakeSupplierPayment->isEnabled();
    };
    std::vector<std::int32_t> opened;
    // Stands in for the payment window. It notes the number it is given and changes the booking's
    // remarks, a change the letting window can show only by loading the booking again.
    SupplierPaymentOpener() = [&](std::int32_t number, QWidget*) {
        opened.push_back(number);
        ExecuteCompanySql(u"UPDATE Bookings SET Remarks = 'paid' WHERE SubhireNum = 5"_s);
    };
    EXPECT_FALSE(shown());   // the owner's invoice is not captured yet
    ExecuteCompanySql(u"UPDATE Subhires SET Invoiced = True, InvoiceNum = 'OWN-9' WHERE Number = 5"_s);
    EXPECT_TRUE(shown());

    frmDetailsProperty w;
    w.setReservationNumber(r.BookingNumber());
    EXPECT_EQ(w.btnMakeSupplierPayment->text(), u"Make Supplier Payment"_s);
    w.btnMakeSupplierPayment->click();
    // The opener receives the sub-hire's number, not the booking's.
    EXPECT_EQ(opened, std::vector<std::int32_t>{5});
    EXPECT_EQ(w.txtRemarks->text(), u"paid"_s);

    // Without an opener the button is withdrawn, even though both invoices are in place. Clearing
    // it also matters because the opener refers to a local list that ends with this test.
    SupplierPaymentOpener() = {};
    EXPECT_FALSE(shown());
}

} // namespace
} // namespace qb

namespace qb {
namespace {

// Keeps the inherited SetUp and TearDown, and adds a short way to store a letting and to pick a
// status.
class PropertyStatusRulesTest : public DetailsPropertyTest {
protected:
    // Leaves out rent, category and duration, since the status rules are tested without them.
    std::int32_t storedLetting(const QString& status)
    {
        clsReservation r;
        r.setItemCode(u"FLAT1"_s);
        r.setClientCode(u"TEN01"_s);
        r.setStatus(status);
        r.setArrivalDate(DateTime::fromDate(QDate(2026, 3, 1)));
        r.setDepartureDate(DateTime::fromDate(QDate(2026, 3, 31)));
        r.Save();
        return r.BookingNumber();
    }
    // Picks a status as a user would: the index is set, then the click handler is run. The return
    // type must be void for ASSERT_GE, and a failed assertion leaves this helper but not the test
    // that called it.
    static void choose(frmDetailsProperty& w, const QString& text)
    {
        const int index = w.cboStatus->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        w.cboStatus->setCurrentIndex(index);
        w.cboStatus_Click();
    }
};

TEST_F(PropertyStatusRulesTest, CancellingWithAPaidDepositAndNoLeavesConfirmed)
{
    frmDetailsProperty w;
    w.setReservationNumber(storedLetting(u"P"_s));
    // The payment is set in the window's own reservation and not saved, so the rule works on what
    // the window holds.
    w.Reservation().Deposit().setRaised(true);
    w.Reservation().Deposit().setAmountPaid(Currency::fromInt(500));
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Payments have been received for the deposit."_s))
        .answer(ui::vbNo);
    choose(w, StatusTable()[0].Text);
    // Answering No does not bring back the provisional status the letting had. It moves on to
    // confirmed, entry 2, since a deposit has been paid.
    EXPECT_EQ(w.cboStatus->currentText(), StatusTable()[2].Text);
    EXPECT_TRUE(w.btnCancelledNotes->isHidden());
}

TEST_F(PropertyStatusRulesTest, ACancelledReasonPromptLeftEmptyStoresNoneAndAsksOnce)
{
    frmDetailsProperty w;
    w.setReservationNumber(storedLetting(u"P"_s));
    // Cancelling the input box does not undo the cancelled status. The reason becomes the word
    // None, and the notes button appears.
    test::prompts().expect(ui::PromptKind::InputBox, ui::TextMatch::exact(u"Reason for cancellation ?"_s)).cancel();
    choose(w, StatusTable()[0].Text);
    EXPECT_EQ(w.CancellationReason(), u"None"_s);
    EXPECT_FALSE(w.btnCancelledNotes->isHidden());
    // Chosen again, nothing is asked.
    choose(w, StatusTable()[0].Text);
    EXPECT_EQ(w.CancellationReason(), u"None"_s);
}

} // namespace
} // namespace qb

namespace qb {
namespace {

TEST_F(DetailsPropertyTest, TheSeasonSplitReportsItsErrorAndShowsNoSeason)
{
    frmDetailsProperty w;
    w.setReservationNumber(0);
    // click() does nothing on a disabled button, so the option is enabled first.
    w.optPriceCalculation[0]->setEnabled(true);
    test::prompts().expectMsgBox(
        ui::TextMatch::contains(u"Quote error 007 frmDetailsProperty optPriceCalculation Click"_s));
    w.optPriceCalculation[0]->click();
    EXPECT_FALSE(w.btnSplit->isHidden());
    w.show();
    // Duration 0: nothing is asked and the warning stays as it was.
    w.btnSplit->click();
    EXPECT_TRUE(w.lblNoSeasonWarning->isHidden());
    EXPECT_FALSE(w.frameSeasonSplit->isHidden());
    w.btnFClose->click();
    EXPECT_TRUE(w.frameSeasonSplit->isHidden());

    // The price option chosen above is still on, so typing a duration runs the season pricing and
    // brings up its own message before the split button is touched.
    test::prompts().expectMsgBox(
        ui::TextMatch::contains(u"Quote error 007 frmDetailsProperty txtDurationCharge Change"_s));
    w.txtDurationCharged->setText(u"3"_s);
    // With 3 periods the split does try to find the seasons. It reports the error and carries on,
    // leaving the frame with its 20 grid rows, the warning shown and no total.
    test::prompts().expectMsgBox(ui::TextMatch::exact(
        u"Report to support@quellbay.com - Quote error 007 frmDetailsProperty CategorySplitDetails"_s));
    w.btnSplit->click();
    EXPECT_EQ(w.fgSplit->Rows(), 20);
    EXPECT_FALSE(w.lblNoSeasonWarning->isHidden());
    EXPECT_TRUE(w.txtSeasonTotalIncl->text().isEmpty());
    test::checkGeometry(w, u"frmDetailsProperty-season-split"_s);
    test::saveScreenshot(w, u"frmDetailsProperty-season-split"_s);
}

} // namespace
} // namespace qb
