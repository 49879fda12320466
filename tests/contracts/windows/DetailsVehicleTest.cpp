// The vehicle booking window: a new hire typed in and accepted with its insurance and contract
// lines, a stored hire opened and accepted unchanged, the status and deposit rules and the copy
// of a customer's drivers.

#include "contracts/windows/frmDetailsVehicle/frmDetailsVehicle.h"

#include "bookings/AddCostCollections.h"
#include "bookings/ChartSettings.h"
#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "bookings/windows/ctlAddCosts.h"
#include "controls/ComboBox.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "controls/ctlSelectGrid.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "core/windows/frmSelect.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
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

// Sets up one hire car, CAR1, in category ECON, with its insurance and contract rates, on a fresh
// company database and a clock pinned to 20 February 2026. The figures are round so that the
// expected totals can be worked out by hand: 100 a day, 20 a day for insurance, 50 once for the
// contract and 100 free kilometres a day.
class DetailsVehicleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        clock::pin(DateTime::fromDate(QDate(2026, 2, 20), QTime(9, 0)));
        BusinessType() = business::VehicleHire;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        for (TaxType& t : TaxTypes())
            t.TaxPercentage = u"0"_s;
        // Update Invoices and Edit Item Tariffs.
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName, Permission) VALUES (7, 'Ann', '11000')"_s);
        // The user is loaded after the insert because LoadFromId reads the row, the permission
        // string included.
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
        ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Description, RentalPrice, InsurancePrice, "
                          u"ContractPrice, FreeKM) VALUES ('ECON', 'Economy', 100, 20, 50, 100)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate) VALUES ('INS', 'Insurance', 20)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate) VALUES ('CON', 'Contract fee', 50)"_s);
        // Price1 is 90 while the category asks 100. A new hire is expected to show 100.00, so the
        // two figures tell the category's price from the car's own.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Category, RateInsurance, RateContract, Price1) VALUES "
                          u"('CAR1', 'Toyota Corolla CA 123', 'ECON', 'INS', 'CON', 90)"_s);
        // This odometer reading is what the KM Out box is expected to take over when a hire goes
        // on rent.
        ExecuteCompanySql(u"INSERT INTO ItemDetailsVehicle (Code, CurrentKM) VALUES ('CAR1', 15200)"_s);
    }
    void TearDown() override
    {
        // The hooks are process-wide and some capture locals of a test by reference, so they must
        // not survive it.
        modalHook<frmSelect>() = nullptr;
        mainWindowTargets().showCustomerBrowser = nullptr;
        clock::unpin();
        globals::resetAll();
    }
    // Saves a hire of CAR1 for CUS01; booking is the status code and number the RA number. 08:00
    // on 1 March to 08:00 on 4 March is exactly three days, which matches the duration charged. No
    // price is set, so a test that needs one writes it by SQL or types it in.
    static std::int32_t stored(const QString& booking, std::int32_t number)
    {
        clsReservation r;
        r.setItemCode(u"CAR1"_s);
        r.setClientCode(u"CUS01"_s);
        r.setClientDescription(u"Jacobs, Anna"_s);
        r.setStatus(booking);
        r.setCategory(u"ECON"_s);
        r.setArrivalDate(DateTime::fromDate(QDate(2026, 3, 1)));
        r.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
        r.setDepartureDate(DateTime::fromDate(QDate(2026, 3, 4)));
        r.setDepartureTime(DateTime::fromTime(QTime(8, 0)));
        r.setDurationCharged(Currency::fromInt(3));
        r.setRANumber(number);
        r.Save();
        return r.BookingNumber();
    }
    // Returns the first field of the first row as a number, so it serves for a quantity as well as
    // for COUNT(*). The query has to yield a row, since the end of the recordset is not checked.
    static std::int32_t count(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->field(0).value().toInt32();
    }
};

TEST_F(DetailsVehicleTest, ANewHireTypedInIsSavedWithItsInsuranceAndContractLines)
{
    frmDetailsVehicle w;
    w.setDateArrival(DateTime::fromDate(QDate(2026, 3, 1)));
    w.setDateDeparture(DateTime::fromDate(QDate(2026, 3, 4)));
    w.setReservationNumber(0);
    EXPECT_EQ(w.windowTitle(), u"Reservation Details"_s);
    EXPECT_EQ(w.txtBookingNumber->text(), u"New Reservation"_s);
    EXPECT_EQ(w.cboStatus->currentText(), StatusTable()[1].Text);
    // The clock stands at 09:00, so the 08:00 is a default of the window and not the current time.
    EXPECT_EQ(w.dpResTimeStart->time(), QTime(8, 0));
    w.show();
    EXPECT_EQ(w.cboItems->currentText(), u"CAR1"_s);
    EXPECT_EQ(w.lblItemDescription->text(), u"Toyota Corolla CA 123"_s);
    EXPECT_EQ(w.txtCategory->text(), u"ECON  -  Economy"_s);
    EXPECT_EQ(w.txtRentalFee->text(), u"100.00"_s);
    // The last day is not counted: 1 to 4 March makes 3 days. Price and free kilometres both
    // follow from it, 3 x 100 = 300.00 and 3 x 100 = 300.
    EXPECT_EQ(w.txtDurationCharged->text(), u"3"_s);
    EXPECT_EQ(w.txtDurationChargedCopy->text(), u"3"_s);
    EXPECT_EQ(w.lblPriceIncl->text(), u"300.00"_s);
    EXPECT_EQ(w.txtKMFree->text(), u"300"_s);
    EXPECT_FALSE(w.btnAccept->isEnabled());
    // The address lines stand under their frames' captions.
    test::checkGeometry(w, u"frmDetailsVehicle-new"_s,
                        {u"txtDelivAddress0"_s, u"txtDelivAddress1"_s, u"txtDelivAddress2"_s, u"txtDelivAddress3"_s,
                         u"txtDelivAddress4"_s});
    test::saveScreenshot(w, u"frmDetailsVehicle-new"_s);

    w.txtCustCode->setText(u"CUS01"_s);
    w.txtCustDescription->setText(u"Jacobs, Anna"_s);
    // Two setText calls are enough to enable Accept; they reach the customer boxes even though
    // these are read-only for a user.
    EXPECT_TRUE(w.btnAccept->isEnabled());
    // A day more: the insurance line follows the days charged.
    w.dpResDateEnd->setDate(QDate(2026, 3, 5));
    EXPECT_EQ(w.txtDurationCharged->text(), u"4"_s);
    EXPECT_EQ(w.lblPriceIncl->text(), u"400.00"_s);
    // Four days now: 4 x 100 for the car, 4 x 20 for insurance and a single 50 for the contract,
    // 400 + 80 + 50 = 530. Had the insurance line stayed at three days, the total would be 510.
    EXPECT_EQ(w.lblInvoiceTotal->text(), u"530.00"_s);
    w.ssTab1->setCurrentIndex(1);
    test::saveScreenshot(w, u"frmDetailsVehicle-financial"_s);
    w.ssTab1->setCurrentIndex(2);
    test::saveScreenshot(w, u"frmDetailsVehicle-costs"_s);
    w.ssTab1->setCurrentIndex(3);
    w.txtDriverDesc[0]->setText(u"Piet Jacobs"_s);
    test::saveScreenshot(w, u"frmDetailsVehicle-drivers"_s);
    w.ssTab1->setCurrentIndex(4);
    EXPECT_EQ(w.fgQuickView->TextMatrix(1, 0), u"Toyota Corolla CA 123"_s);
    test::saveScreenshot(w, u"frmDetailsVehicle-summary"_s);

    w.btnAccept->click();
    ASSERT_TRUE(w.Accept());
    clsReservation saved;
    saved.LoadFromId(w.ReservationNumber());
    EXPECT_EQ(saved.ClientCode(), u"CUS01"_s);
    EXPECT_EQ(saved.ItemPrice(), Currency::fromInt(400));
    EXPECT_EQ(saved.DurationCharged(), Currency::fromInt(4));
    EXPECT_EQ(saved.Category(), u"ECON"_s);
    // This field holds the insurance rate for one day, 20, not the 80 of the whole line.
    EXPECT_EQ(saved.MonthlyFixedAmount(), Currency::fromInt(20));
    EXPECT_EQ(saved.DriverDesc(0), u"Piet Jacobs"_s);
    EXPECT_EQ(saved.StaffCode(), u"7"_s);
    // The leading space joins this tail to the SELECT parts put before it below.
    const QString lines = u" FROM ReservationAdditionalCosts WHERE ReservationNum = "_s + QString::number(saved.BookingNumber());
    // One line for insurance and one for the contract; the car has no kilometre rate, so there is
    // no third.
    EXPECT_EQ(count(u"SELECT COUNT(*)"_s + lines), 2);
    EXPECT_EQ(count(u"SELECT Qty"_s + lines + u" AND RateCode = 'INS'"_s), 4);
}

TEST_F(DetailsVehicleTest, AStoredHireAcceptedUnchangedKeepsItsFigures)
{
    const std::int32_t number = stored(u"D"_s, 5);
    // The figures disagree on purpose: 20 percent of 250 is 50, not 77. A window that recalculated
    // the deposit on opening or on Accept would lose the 77.
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 250, DPercentage = 20, DAmount = 77, ChargeSunday = True, "
                      u"AdjustTimeQTY = 2, KMOut = 1000, KMIn = 1500, KMFree = 300 WHERE BookingNumber = "_s +
                      QString::number(number));
    // The chart shows a later period: the pickers widen to the stored dates.
    ChartFirstDate() = QDate(2026, 6, 1);
    ChartLastDate() = QDate(2026, 7, 31);
    frmDetailsVehicle w;
    w.setReservationNumber(number);
    w.show();
    EXPECT_EQ(w.dpResDateStart->date(), QDate(2026, 3, 1));
    EXPECT_EQ(w.dpResDateEnd->date(), QDate(2026, 3, 4));
    // 250 over 3 days is 83.33, and 3 x 83.33 would give back 249.99. The price of 250.00 must
    // therefore come from the booking and not be multiplied out again from the rounded fee.
    EXPECT_EQ(w.txtRentalFee->text(), u"83.33"_s);
    EXPECT_EQ(w.lblPriceIncl->text(), u"250.00"_s);
    EXPECT_TRUE(w.radDepCalcPerc->isChecked());
    EXPECT_EQ(w.txtDepPercentage->text(), u"20"_s);
    EXPECT_EQ(w.txtDepositAmount->text(), u"77.00"_s);
    EXPECT_EQ(w.txtKMUsed->text(), u"500"_s);
    // 1500 - 1000 = 500 kilometres used, less the 300 free ones, leaves 200 to charge.
    EXPECT_EQ(w.txtKMCharged->text(), u"200"_s);
    // Typed card details go nowhere: the boxes no longer carry the charge flags.
    w.txtCCCNumber->setText(u"4111 1111 1111 1111"_s);
    w.txtCVVNum->setText(u"123"_s);
    w.btnAccept->click();
    ASSERT_TRUE(w.Accept());
    clsReservation saved;
    saved.LoadFromId(number);
    EXPECT_EQ(saved.ItemPrice(), Currency::fromInt(250));
    // The DAmount column comes back through CNRefundAmount, the same 77 the deposit box showed.
    EXPECT_EQ(saved.CNRefundAmount(), Currency::fromInt(77));
    EXPECT_EQ(saved.DPercentage(), 20);
    // One flag on and the other off shows that neither is reset nor taken for the other.
    EXPECT_TRUE(saved.ChargeSunday());
    EXPECT_FALSE(saved.ChargeHoliday());
    EXPECT_EQ(saved.AdjustTimeQTY(), Currency::fromInt(2));
    EXPECT_EQ(saved.DurationCharged(), Currency::fromInt(3));
    EXPECT_EQ(saved.RANumber(), 5);
    EXPECT_EQ(saved.ArrivalDate().date(), QDate(2026, 3, 1));
    EXPECT_EQ(saved.DepartureDate().date(), QDate(2026, 3, 4));
}

TEST_F(DetailsVehicleTest, TheKilometreLineOnlyWhenNoneWereUsedAtOpening)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate) VALUES ('KM', 'Per kilometre', 2)"_s);
    ExecuteCompanySql(u"UPDATE Item SET RateKM = 'KM' WHERE Code = 'CAR1'"_s);
    const std::int32_t fresh = stored(u"L"_s, 0);
    // KMIn is left unset, so the hire opens with no kilometres used, the condition for the line to
    // be added.
    ExecuteCompanySql(u"UPDATE Bookings SET KMOut = 1000, KMFree = 300 WHERE BookingNumber = "_s + QString::number(fresh));
    frmDetailsVehicle w;
    w.setReservationNumber(fresh);
    w.show();
    w.txtKMFree->setText(u"300"_s);
    w.txtKMIn->setText(u"1500"_s);
    EXPECT_EQ(w.txtKMCharged->text(), u"200"_s);
    // setText already recomputes the kilometres charged but does not leave the box, so the
    // validation that goes with leaving is run by hand before the line is looked up.
    ASSERT_TRUE(w.txtKMIn->runValidate());
    const AddCostPtr line = w.Reservation().AddCosts().FindAddCostWithCode(u"KM"_s);
    ASSERT_TRUE(line);
    // 1500 - 1000 - 300 free = 200 kilometres, at 2 each 400.
    EXPECT_EQ(line->Qty(), Currency::fromInt(200));
    EXPECT_EQ(line->Amount(), Currency::fromInt(400));

    // Opened with kilometres used already: recomputed, but the line is left as it is.
    ExecuteCompanySql(u"UPDATE Bookings SET KMIn = 1200 WHERE BookingNumber = "_s + QString::number(fresh));
    // Loading the same number again drops the line added above, which was never accepted. This
    // time the hire opens with 1200 - 1000 = 200 kilometres used.
    w.setReservationNumber(fresh);
    EXPECT_EQ(w.txtKMUsed->text(), u"200"_s);
    w.txtKMIn->setText(u"1900"_s);
    ASSERT_TRUE(w.txtKMIn->runValidate());
    // 1900 - 1000 - 300 = 600 is recomputed in the box, yet no KM line appears.
    EXPECT_EQ(w.txtKMCharged->text(), u"600"_s);
    EXPECT_FALSE(w.Reservation().AddCosts().FindAddCostWithCode(u"KM"_s));
}

TEST_F(DetailsVehicleTest, TermedNeedsKilometresAndOnRentTakesTheOdometer)
{
    const std::int32_t number = stored(u"D"_s, 0);
    frmDetailsVehicle w;
    w.setReservationNumber(number);
    w.show();
    const StatusEntries& t = StatusTable();
    w.cboStatus->setCurrentText(t[3].Text);
    EXPECT_EQ(w.txtKMOut->text(), u"15200"_s);
    // Equal readings are refused too, although the message speaks of a greater KM Out. After the
    // refusal the status list must fall back to the entry it had, and one kilometre more, 15201,
    // lets the change through.
    w.txtKMIn->setText(u"15200"_s);
    test::prompts().expectMsgBox(ui::TextMatch::exact(u"The KM Out cannot be greater than the KM In."_s));
    w.cboStatus->setCurrentText(t[4].Text);
    EXPECT_EQ(w.cboStatus->currentText(), t[3].Text);
    w.txtKMIn->setText(u"15201"_s);
    w.cboStatus->setCurrentText(t[4].Text);
    EXPECT_EQ(w.cboStatus->currentText(), t[4].Text);
    EXPECT_FALSE(w.btnUpdateInv->isHidden());
}

TEST_F(DetailsVehicleTest, DepositByPercentageAndItsStatusMoves)
{
    const std::int32_t number = stored(u"P"_s, 0);
    frmDetailsVehicle w;
    w.setReservationNumber(number);
    w.show();
    w.txtRentalFee->setText(u"100.00"_s);
    EXPECT_EQ(w.lblPriceIncl->text(), u"300.00"_s);
    w.txtDepositAmount->setText(u"100.00"_s);
    w.radDepCalcPerc->click();
    // 100 of 300 is 33.33 percent, kept as a whole 33. The amount is then worked back from the
    // percentage, 33 percent of 300 = 99.00, so choosing the percentage can change the deposit
    // typed before. The amount box is locked from then on because it is derived.
    EXPECT_EQ(w.txtDepPercentage->text(), u"33"_s);
    EXPECT_EQ(w.txtDepositAmount->text(), u"99.00"_s);
    EXPECT_TRUE(w.txtDepositAmount->Locked());
    // A percentage out of range is not kept; the box goes back to the last good value.
    w.txtDepPercentage->setText(u"999"_s);
    EXPECT_EQ(w.txtDepPercentage->text(), u"33"_s);

    const StatusEntries& t = StatusTable();
    // click is used because it acts as a user does. Paid moves the status to table row 2 and
    // applied to row 3, while taking paid back clears and disables applied but leaves the status
    // at row 3.
    w.chkDepPaid->click();
    EXPECT_EQ(w.cboStatus->currentText(), t[2].Text);
    EXPECT_TRUE(w.chkDepApplied->isEnabled());
    w.chkDepApplied->click();
    EXPECT_EQ(w.cboStatus->currentText(), t[3].Text);
    w.chkDepPaid->click();
    EXPECT_FALSE(w.chkDepApplied->isChecked());
    EXPECT_FALSE(w.chkDepApplied->isEnabled());
    EXPECT_EQ(w.cboStatus->currentText(), t[3].Text);
}

TEST_F(DetailsVehicleTest, DriversCopiedFromAnEarlierHire)
{
    const std::int32_t earlier = stored(u"A"_s, 0);
    // The second driver is left empty on purpose, to see how a gap is copied. The columns count
    // drivers from 1 and the window's boxes from 0, so Driver3 ends up in box 2.
    ExecuteCompanySql(u"UPDATE Bookings SET Driver1Desc = 'Ann Jacobs', Driver1Licence = 'L1', Driver3Desc = 'Tom "
                      u"Jacobs', Driver3IDNum = 'ID3' WHERE BookingNumber = "_s +
                      QString::number(earlier));
    const std::int32_t number = stored(u"P"_s, 0);
    frmDetailsVehicle w;
    w.setReservationNumber(number);
    // Typed in beforehand to show both outcomes: the text survives a cancelled selection, and a
    // real one blanks it because the earlier hire has no second driver.
    w.txtDriverDesc[1]->setText(u"Someone else"_s);
    // The close box copies nothing.
    modalHook<frmSelect>() = [](frmSelect& select) { select.close(); };
    w.btnCopyAddDrivers->click();
    EXPECT_EQ(w.txtDriverDesc[1]->text(), u"Someone else"_s);

    int rows = 0;
    modalHook<frmSelect>() = [&](frmSelect& select) {
        rows = select.Rows();
        select.grid()->grid()->setSelectedRow(1);
        select.btnSelect_Click();
    };
    w.btnCopyAddDrivers->click();
    // CUS01 has two hires by now, but the one being edited is not offered, which leaves a single
    // row.
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(w.txtDriverDesc[0]->text(), u"Ann Jacobs"_s);
    EXPECT_EQ(w.txtDriverLicence[0]->text(), u"L1"_s);
    EXPECT_TRUE(w.txtDriverDesc[1]->text().isEmpty());
    EXPECT_EQ(w.txtDriverDesc[2]->text(), u"Tom Jacobs"_s);
    EXPECT_EQ(w.txtDriverId[2]->text(), u"ID3"_s);
}

TEST_F(DetailsVehicleTest, TheCustomerComesFromF5AndAChosenPaymentTypeTicksTheDeposit)
{
    frmDetailsVehicle w;
    w.setReservationNumber(stored(u"P"_s, 0));
    w.show();
    // The customer boxes take no typing: only the search fills them, from F5 in any box.
    EXPECT_TRUE(w.txtCustCode->isReadOnly());
    // The browser is opened with the present customer in Number, and the window reads the same
    // fields back after the call. A cleared Number, as in the second hook, means that nothing was
    // chosen.
    mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra& browser) {
        EXPECT_TRUE(browser.Search);
        EXPECT_EQ(browser.Number, u"CUS01"_s);
        browser.Number = u"CUS02"_s;
        browser.IsInactive = false;   // an active customer chosen
        browser.Description = u"Smit, Jan"_s;
    };
    QTest::keyClick(w.txtRemarks, Qt::Key_F5);
    EXPECT_EQ(w.txtCustCode->text(), u"CUS02"_s);
    EXPECT_EQ(w.txtCustDescription->text(), u"Smit, Jan"_s);
    // Closed without a choice: the customer stays.
    mainWindowTargets().showCustomerBrowser = [](frmCustomersKestra& browser) { browser.Number.clear(); };
    w.btnSearchCustomer->click();
    EXPECT_EQ(w.txtCustCode->text(), u"CUS02"_s);

    // Enter moves down the first four address lines; the last keeps it.
    QApplication::setActiveWindow(&w);
    // hasFocus is true only in an active window, hence the activation just before.
    w.txtDelivAddress[0]->setFocus();
    QTest::keyClick(w.txtDelivAddress[0], Qt::Key_Return);
    EXPECT_TRUE(w.txtDelivAddress[1]->hasFocus());
    w.txtDelivAddress[4]->setFocus();
    QTest::keyClick(w.txtDelivAddress[4], Qt::Key_Return);
    EXPECT_TRUE(w.txtDelivAddress[4]->hasFocus());

    w.txtDepositAmount->setText(u"100.00"_s);
    EXPECT_FALSE(w.chkDepPaid->isChecked());
    const int cash = w.cboPaymentType->findText(u"Cash"_s);
    w.cboPaymentType->setCurrentIndex(cash);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // signal is sent by hand. Ticking the deposit depends on it: the amount alone left the box
    // unticked.
    Q_EMIT w.cboPaymentType->activated(cash);
    EXPECT_TRUE(w.chkDepPaid->isChecked());
    // The date paid is today by the pinned clock.
    EXPECT_EQ(w.dpDepDatePaid->date(), QDate(2026, 2, 20));
    EXPECT_EQ(w.cboStatus->currentText(), StatusText(u"D"_s));
    EXPECT_TRUE(w.txtCCCNumber->isHidden());
    w.btnAccept->click();
    ASSERT_TRUE(w.Accept());
    clsReservation saved;
    saved.LoadFromId(w.ReservationNumber());
    EXPECT_EQ(saved.ClientCode(), u"CUS02"_s);
    EXPECT_EQ(saved.Status(), u"D"_s);
    EXPECT_FALSE(saved.DDatePaid().isEmpty());
}

} // namespace
} // namespace qb
