// The storage booking window: a new booking typed in and accepted, a stored one with its tariff
// periods, the duration question, the status list, the invoiced lock and the summary.

#include "contracts/windows/frmDetailsStorage/frmDetailsStorage.h"

#include "bookings/clsReservation.h"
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
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmAddTagNew.h"
#include "core/windows/frmCustomersKestra.h"
#include "controls/ModalHook.h"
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
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Gives each test a fresh company database with one storage unit, one category and one user, and a
// clock pinned to 20 February 2026, so the March bookings lie ahead of today. The windows get no
// arguments: connection, captions, parameters and user are process-wide, so SetUp fills them
// before a window is built and TearDown empties them again.
class DetailsStorageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        clock::pin(DateTime::fromDate(QDate(2026, 2, 20), QTime(9, 0)));
        BusinessType() = business::SelfStorage;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        for (TaxType& t : TaxTypes())
            t.TaxPercentage = u"0"_s;
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Branch) VALUES ('A12', 'Unit A12, 3 x 3 m', 0)"_s);
        // RateSelected 3 goes with BuyingPrice3: a stored booking shows 450.00/Monthly.
        // BuyingPrice2 holds another figure, 120, so a window that took the wrong tariff period
        // would give itself away.
        ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Description, RateSelected, BuyingPrice2, BuyingPrice3) "
                          u"VALUES ('UNIT9', 'Nine square metres', 3, 120, 450)"_s);
    }
    void TearDown() override
    {
        // The hooks outlive a test, and the customer search hook captures a local counter by
        // reference, so one left in place would reach a variable that is gone.
        mainWindowTargets().showCustomerBrowser = nullptr;
        modalHook<frmAddTagNew>() = nullptr;
        clock::unpin();
        globals::resetAll();
    }
    // Saves a three-month booking of A12 with the given status code and returns its number, read
    // after Save because nothing here sets one. 1 March to 31 May is three whole months and 3 x
    // 450 gives the price of 1350, so dates, duration and tariff agree when a window opens it.
    static std::int32_t stored(const QString& status)
    {
        clsReservation r;
        r.setItemCode(u"A12"_s);
        r.setClientCode(u"CUS01"_s);
        r.setClientDescription(u"Jacobs, Anna"_s);
        r.setStatus(status);
        r.setCategory(u"UNIT9"_s);
        r.setArrivalDate(DateTime::fromDate(QDate(2026, 3, 1)));
        r.setDepartureDate(DateTime::fromDate(QDate(2026, 5, 31)));
        r.setDurationCharged(Currency::fromInt(3));
        r.setItemPrice(Currency::fromInt(1350));
        r.setPriceCalculation(3);
        r.setChargeHoliday(true);
        r.Save();
        return r.BookingNumber();
    }
};

TEST_F(DetailsStorageTest, ANewBookingTypedInIsSaved)
{
    frmDetailsStorage w;
    // The dates are handed over before the number 0, which opens a new booking. Both end days
    // count here: 1 to 14 March makes the 14 days expected below.
    w.setDateArrival(DateTime::fromDate(QDate(2026, 3, 1)));
    w.setDateDeparture(DateTime::fromDate(QDate(2026, 3, 14)));
    w.setReservationNumber(0);
    EXPECT_EQ(w.txtBookingNumber->text(), u"New Reservation"_s);
    EXPECT_TRUE(w.optPriceCalculation[3]->isChecked());
    EXPECT_EQ(w.cboStatus->currentIndex(), 1);
    // Access control is not switched on in this test, so the tag frame stays away. isHidden
    // reports an explicit hide and can be asked before the window is shown.
    EXPECT_TRUE(w.frameTags->isHidden());
    w.show();
    EXPECT_EQ(w.cboItems->currentText(), u"A12"_s);
    EXPECT_EQ(w.lblItemDescription->text(), u"Unit A12, 3 x 3 m"_s);
    EXPECT_EQ(w.txtDurationCharged->text(), u"14"_s);
    EXPECT_FALSE(w.btnAccept->isEnabled());
    test::checkGeometry(w, u"frmDetailsStorage-new"_s);
    test::saveScreenshot(w, u"frmDetailsStorage-new"_s);

    w.txtCustCode->setText(u"CUS01"_s);
    w.txtCustDescription->setText(u"Jacobs, Anna"_s);
    w.txtRegNo->setText(u"CA 123-456"_s);
    w.txtPriceIncl->setText(u"700"_s);
    EXPECT_EQ(w.lblInvoiceTotal->text(), u"700.00"_s);
    w.ssTab1->setCurrentIndex(1);
    test::saveScreenshot(w, u"frmDetailsStorage-financial"_s);
    w.btnAccept->click();
    // A click on a disabled button does nothing, so a true Accept also shows that the entries
    // above enabled it. The ASSERT stops the test otherwise, as there would be no saved booking to
    // load.
    ASSERT_TRUE(w.Accept());
    clsReservation saved;
    saved.LoadFromId(w.ReservationNumber());
    EXPECT_EQ(saved.ClientCode(), u"CUS01"_s);
    EXPECT_EQ(saved.ItemPrice(), Currency::fromInt(700));
    EXPECT_EQ(saved.DurationCharged(), Currency::fromInt(14));
    EXPECT_EQ(saved.QtyMain(), Currency::fromInt(1));
    EXPECT_EQ(saved.PriceCalculation(), 3);
    EXPECT_EQ(saved.UserDefined(0), u"CA 123-456"_s);
}

TEST_F(DetailsStorageTest, AStoredBookingShowsItsTariffAndAsksAboutALaterMoveIn)
{
    const std::int32_t number = stored(StatusTable()[3].Code);
    frmDetailsStorage w;
    w.setReservationNumber(number);
    w.show();
    // Code, description and the category's price for its selected period. Unit 3 is the month, so
    // the duration of 3 below means three months.
    EXPECT_EQ(w.txtCategory->text(), u"UNIT9   Nine square metres   450.00/Monthly"_s);
    EXPECT_EQ(w.DurationUnit(), 3);
    EXPECT_EQ(w.txtDurationCharged->text(), u"3"_s);
    EXPECT_EQ(w.txtPriceIncl->text(), u"1350.00"_s);
    EXPECT_EQ(w.cboStatus->count(), 6);

    // Moved later through the calendar: the question, answered "Unchanged".
    w.dpResDateStart->setDate(QDate(2026, 4, 1));
    // 1 April to 31 May holds two whole months, so the change of date alone already recounts the
    // duration from 3 to 2.
    EXPECT_EQ(w.txtDurationCharged->text(), u"2"_s);
    // setDate opens no calendar, so the handler for its closing is called by hand.
    w.dpResDateStart_CloseUp();
    EXPECT_FALSE(w.fraDuration->isHidden());
    EXPECT_FALSE(w.ssTab1->isEnabled());
    // Option 1 brings back the 3 months charged before, although the new dates hold only 2.
    w.optDuration[1]->setChecked(true);
    w.btnDurationAccept->click();
    EXPECT_TRUE(w.fraDuration->isHidden());
    EXPECT_TRUE(w.ssTab1->isEnabled());
    EXPECT_EQ(w.txtDurationCharged->text(), u"3"_s);
    // Earlier than at opening: nothing is asked.
    w.dpResDateStart->setDate(QDate(2026, 2, 25));
    w.dpResDateStart_CloseUp();
    EXPECT_TRUE(w.fraDuration->isHidden());

    // A month's tariff for less than a month clears the price.
    w.dpResDateEnd->setDate(QDate(2026, 3, 10));
    // 25 February to 10 March is shorter than a month, so it counts as 0 whole months.
    EXPECT_EQ(w.txtDurationCharged->text(), u"0"_s);
    EXPECT_EQ(w.txtPriceIncl->text(), u"0.00"_s);

    // An automatic price calculation is reported, not carried out.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Quote error 007 frmDetailsStorage optPriceCalculation Click"_s));
    w.optPriceCalculation[1]->click();
}

TEST_F(DetailsStorageTest, StatusListsAndTheInvoicedLock)
{
    // Code B leaves the list with a single entry, the text of table row 9, where the booking in
    // row 3's status got six: the list depends on the status loaded.
    const std::int32_t paid = stored(u"B"_s);
    frmDetailsStorage w;
    w.setReservationNumber(paid);
    EXPECT_EQ(w.cboStatus->count(), 1);
    EXPECT_EQ(w.cboStatus->currentText(), StatusTable()[9].Text);

    // A status outside the six is kept by an Accept without changes.
    ExecuteCompanySql(u"DELETE FROM Bookings WHERE BookingNumber = "_s + QString::number(paid));
    const std::int32_t other = stored(StatusTable()[10].Code);
    // The invoice flag is written straight into the table, so it has to be there before the window
    // loads the booking.
    ExecuteCompanySql(u"UPDATE Bookings SET Invoiced = True, InvoiceNum = 'INV9' WHERE BookingNumber = "_s +
                      QString::number(other));
    w.setReservationNumber(other);
    w.show();
    EXPECT_EQ(w.cboStatus->currentText(), StatusTable()[10].Text);
    // The invoice shuts the customer and the price, while the comments and Accept stay open so
    // that a note can still be added.
    EXPECT_FALSE(w.txtCustCode->isEnabled());
    EXPECT_FALSE(w.txtPriceIncl->isEnabled());
    EXPECT_TRUE(w.txtComments->isEnabled());
    EXPECT_TRUE(w.btnAccept->isEnabled());
    w.txtComments->setText(u"Keys returned"_s);
    w.btnAccept->click();
    ASSERT_TRUE(w.Accept());
    clsReservation saved;
    saved.LoadFromId(other);
    EXPECT_EQ(saved.Status(), StatusTable()[10].Code);
    EXPECT_EQ(saved.GeneralNotes(), u"Keys returned"_s);
    EXPECT_EQ(saved.ItemPrice(), Currency::fromInt(1350));
    EXPECT_TRUE(saved.ChargeHoliday());
}

TEST_F(DetailsStorageTest, TheSummaryWithoutAPackageShowsTheOwnTaxSplit)
{
    // The total due is made up of the rows set up here: 1350 for the booking, less 300 received,
    // plus the journal of 115, gives 1165.
    const std::int32_t number = stored(StatusTable()[3].Code);
    // SetUp leaves TaxTypes at 0 percent, so the journal's split rests on this row, matched by
    // DTaxType 1. The 115 includes the tax: 115 x 15 / 115 = 15 is tax and 100 remains.
    ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage) VALUES (1, 'VAT', 15)"_s);
    ExecuteCompanySql(u"INSERT INTO BookingReceiptMatch (ResNum, Amount) VALUES (?, 300)"_s, {Variant(number)});
    ExecuteCompanySql(u"INSERT INTO JournalProcessing ([Date], Description, Amount, DAccountType, DAccountCode, "
                      u"DAccountReference, DItemCode, DTaxType) VALUES (?, 'Lock replaced', 115, 1, 'CUS01', 12, 'A12', 1)"_s,
                      {Variant(DateTime::fromDate(QDate(2026, 4, 2)))});
    frmDetailsStorage w;
    w.setReservationNumber(number);
    w.show();
    w.ssTab1->setCurrentIndex(3);
    ctlFlexGrid& grid = *w.fgQuickView;
    ASSERT_EQ(grid.Rows(), 9);
    EXPECT_EQ(grid.TextMatrix(3, 0), u"Payment (s) Received"_s);
    EXPECT_EQ(grid.TextMatrix(5, 0), u"Journals:"_s);
    EXPECT_EQ(grid.TextMatrix(6, 0), u"KJL00012 (Debit) - Lock replaced"_s);
    EXPECT_EQ(grid.TextMatrix(6, 2), u"15.00"_s);
    EXPECT_EQ(grid.TextMatrix(6, 3), u"100.00"_s);
    EXPECT_EQ(grid.TextMatrix(8, 0), u"TOTAL DUE"_s);
    EXPECT_EQ(grid.TextMatrix(8, 4), u"1165.00"_s);
    test::saveScreenshot(w, u"frmDetailsStorage-summary"_s);
}

TEST_F(DetailsStorageTest, ANewBookingTakesItsCustomerFromTheSearchAndKeepsItsTags)
{
    Parameters()->setUseAccessControl(true);
    int searches = 0;
    // Takes the place of the customer browser and runs inside the window's own call; the window
    // reads the choice from these fields afterwards. The count separates the automatic opening
    // from the one by F5.
    mainWindowTargets().showCustomerBrowser = [&searches](frmCustomersKestra& browser) {
        ++searches;
        // The browser's inactive filter would list the inactive customers alone.
        EXPECT_FALSE(browser.EnableIsInactive);
        browser.Number = u"CUS01"_s;
        browser.IsInactive = false;   // an active customer chosen
        browser.Description = u"Jacobs, Anna"_s;
    };
    frmDetailsStorage w;
    w.setDateArrival(DateTime::fromDate(QDate(2026, 3, 1)));
    w.setDateDeparture(DateTime::fromDate(QDate(2026, 3, 14)));
    w.setReservationNumber(0);
    w.show();
    // The first activation of a new booking opens the search.
    EXPECT_EQ(searches, 1);
    EXPECT_EQ(w.txtCustCode->text(), u"CUS01"_s);
    QTest::keyClick(w.txtRemarks, Qt::Key_F5);
    EXPECT_EQ(searches, 2);
    EXPECT_TRUE(w.btnAccept->isEnabled());

    // Runs instead of the modal loop, which would wait for a user. The dialog's own accept handler
    // finishes the entry, so the booking window receives the tag as it would from a typed one.
    modalHook<frmAddTagNew>() = [](frmAddTagNew& d) {
        d.findChild<TextBox*>(u"txtTagNum"_s)->setText(u"T200"_s);
        d.findChild<TextBox*>(u"txtTagHolderDesc"_s)->setText(u"Anna Jacobs"_s);
        d.btnAccept_Click();
    };
    w.ssTab1->setCurrentIndex(1);
    EXPECT_EQ(w.btnAddTag->text(), u"Add Tag"_s);
    w.btnAddTag->click();
    ASSERT_EQ(w.lvTagAllocation->topLevelItemCount(), 1);
    test::saveScreenshot(w, u"frmDetailsStorage-tags"_s);
    w.btnAccept->click();
    ASSERT_TRUE(w.Accept());
    // Asks by the number the booking got from Accept: the tag was added while the booking was
    // still new, and a row stored under 0 would not be found.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT TagNum FROM TagAllocation WHERE ResNum = ?"_s,
                                                     {Variant(w.ReservationNumber())}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->field(0).value().toString(), u"T200"_s);
}

} // namespace
} // namespace qb
