// The hire item booking window: the cleared state, a stored booking shown and kept at its price,
// a new booking accepted, the refusals of Accept, the cancelled-status rule and the deposit boxes.

#include "contracts/windows/frmDetailsItem/frmDetailsItem.h"

#include "bookings/AddCostCollections.h"
#include "bookings/clsReservation.h"
#include "contracts/HireLineSubhire.h"
#include "controls/ComboBox.h"
#include "controls/SubhireWindows.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "controls/ModalHook.h"
#include "customers/windows/frmClientHistory.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimeEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Drives the hire item window on a freshly opened company database with a fixed clock, so dates,
// prices and stored rows can be compared exactly. SetUp fills the globals and the item, category
// and rate rows; stored() saves a booking through clsReservation, and open() builds a window on
// its number, with 0 for a new one. The tests set boxes, run click handlers and read the outcome
// from the widgets or, past the window, by SQL through one(). Message boxes are scripted before
// the step that raises them. Accept() is read after a button click and tells how the window ended.
class DetailsItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection comes first because the inserts below run on it.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // Today is 1 March 2026, 09:00. The date raised and the deposit's paid date are checked
        // against this day, so moving it means changing those expectations.
        clock::pin(DateTime::fromDate(QDate(2026, 3, 1), QTime(9, 0)));
        BusinessType() = business::DudivuraHire;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        // With every tax type at 0 a new booking's price is the same with and without tax, which
        // keeps the sums to days times rate. Tax then enters through the percentage kept on a
        // stored booking.
        for (TaxType& t : TaxTypes())
            t.TaxPercentage = u"0"_s;
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
        CurrentUser() = std::make_shared<clsUser>();
        // User 7 must already be in Users when it is loaded, so the insert stands before this.
        CurrentUser()->LoadFromId(7);
        // RateSelected 2 goes with BuyingPrice2: the window shows this category as 150.00/Daily.
        ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Description, RateSelected, BuyingPrice2) "
                          u"VALUES ('TRL', 'Trailers', 2, 150)"_s);
        // Price1 is the rate the tests count with: 2 days at 100 give 200.00. The category's 150
        // is shown in its box but does not enter that sum.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Category, Price1, Qty, Branch) "
                          u"VALUES ('TRL1', 'Box trailer', 'TRL', 100, 1, 0)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate) VALUES ('DEL', 'Delivery', 50)"_s);
    }
    void TearDown() override
    {
        clock::unpin();
        globals::resetAll();
    }
    // Saves a hire of TRL1 for CUS01 and returns the number it got. The charged duration of 3 and
    // the price of 114 are fixed whatever the dates, so a price worked out again from the days (3
    // x 100 = 300) can be told from the stored one.
    static std::int32_t stored(const QDate& from, const QDate& to, const QString& status = u"P"_s)
    {
        clsReservation r;
        r.setItemCode(u"TRL1"_s);
        r.setClientCode(u"CUS01"_s);
        r.setClientDescription(u"Jacobs, Anna"_s);
        r.setStatus(status);
        r.setCategory(u"TRL"_s);
        r.setArrivalDate(DateTime::fromDate(from));
        r.setDepartureDate(DateTime::fromDate(to));
        r.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
        r.setDepartureTime(DateTime::fromTime(QTime(8, 0)));
        r.setDurationCharged(Currency::fromInt(3));
        // 114 includes the 14 percent set on the next line: 100.00 without tax and 14.00 tax.
        r.setItemPrice(Currency::fromInt(114));
        r.setTaxPerc(Currency::fromInt(14));
        r.Save();
        return r.BookingNumber();
    }
    // Loads the window but does not show it. A test calls show() itself, because activation does
    // further work, such as pricing a new booking, and some checks belong before it.
    static std::unique_ptr<frmDetailsItem> open(std::int32_t number)
    {
        auto w = std::make_unique<frmDetailsItem>();
        // Loading a stored booking raises this message, a new one does not. It has to be scripted
        // before setReservationNumber, which is the call that loads.
        if (number != 0)
            test::prompts().expectMsgBox(ui::TextMatch::exact(u"Not functional!!! Refer to frmDetailsRoom"_s));
        w->setReservationNumber(number);
        return w;
    }
    // Gives the first column of the first row as text, and an empty string when there is no row.
    // An empty result therefore proves an empty field only where another check has shown that the
    // row exists.
    static QString one(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->eof() ? QString() : rs->field(0).value().toString();
    }
};

TEST_F(DetailsItemTest, ANewBookingOpensClearedAndIsAcceptedUnderANewNumber)
{
    auto w = open(0);
    EXPECT_EQ(w->txtBookingNumber->text(), u"New Reservation"_s);
    // Entry 1 of the status table is what a new booking starts with. The other tests use 0 for
    // cancelled, 2 for confirmed and 3 for on hire.
    EXPECT_EQ(w->cboStatus->currentText(), StatusTable()[1].Text);
    EXPECT_EQ(w->dpResTimeStart->time(), QTime(8, 0));
    EXPECT_EQ(w->txtDepositAmount->text(), u"0.00"_s);
    EXPECT_TRUE(w->radDepCalcAmount->isChecked());
    EXPECT_EQ(w->txtQtyMain->text(), u"1"_s);
    EXPECT_EQ(w->txtDateRaised->text(), u"2026/03/01"_s);
    EXPECT_FALSE(w->chkDepApplied->isEnabled());
    // isHidden() is asked rather than isVisible(), because the window is not shown yet and
    // isVisible() would be false for every child.
    EXPECT_TRUE(w->frameSubHire->isHidden());
    EXPECT_EQ(w->lblDepartureDate->text(), u"Date Return"_s);
    // The dates are set before show(), so that activation finds them and prices the hire: 10 to 12
    // March is 2 days, 2 x 100 = 200.00.
    w->setDateArrival(DateTime::fromDate(QDate(2026, 3, 10)));
    w->setDateDeparture(DateTime::fromDate(QDate(2026, 3, 12)));
    w->show();
    EXPECT_EQ(w->lblItemDescription->text(), u"Box trailer"_s);
    EXPECT_EQ(w->txtDurationCharged->text(), u"2"_s);
    EXPECT_EQ(w->txtPriceIncl->text(), u"200.00"_s);
    // Dates, item and price are there, but no customer yet, and that keeps Accept off.
    EXPECT_FALSE(w->btnAccept->isEnabled());
    test::checkGeometry(*w, u"frmDetailsItem-new"_s);
    test::saveScreenshot(*w, u"frmDetailsItem-new"_s);

    // The dates keep the duration's offset; moving the start past the end moves the end.
    w->dpResDateStart->setDate(QDate(2026, 3, 15));
    EXPECT_EQ(w->dpResDateEnd->date(), QDate(2026, 3, 16));
    EXPECT_EQ(w->txtDurationCharged->text(), u"1"_s);
    EXPECT_EQ(w->txtPriceIncl->text(), u"100.00"_s);
    // A typed duration prices the hire without regard to the dates: 4 x 100 = 400.00, though they
    // span one day.
    w->txtDurationCharged->setText(u"4"_s);
    EXPECT_EQ(w->txtPriceIncl->text(), u"400.00"_s);

    w->txtCustCode->setText(u"CUS01"_s);
    w->txtCustDescription->setText(u"Jacobs, Anna"_s);
    // The boxes count from 0 and the columns from 1, so box 3 is stored in DeliveryAddress4.
    w->txtDelivAddress[3]->setText(u"12 Dorp Street"_s);
    // The line is put straight into the window's reservation, past its widgets, so the total has
    // to be refreshed by hand. One delivery at 50 on top of 400 makes 450.00.
    w->Reservation().AddCosts().AddAddCost(0, u"DEL"_s, Currency::fromInt(1), Currency::fromInt(50), QString());
    w->ShowInvoiceTotal();
    EXPECT_EQ(w->lblInvoiceTotal->text(), u"450.00"_s);
    ASSERT_TRUE(w->btnAccept->isEnabled());
    w->ssTab1->setCurrentIndex(1);
    test::checkGeometry(*w, u"frmDetailsItem-financial"_s);
    test::saveScreenshot(*w, u"frmDetailsItem-financial"_s);
    w->ssTab1->setCurrentIndex(3);
    EXPECT_EQ(w->lvSummary->topLevelItem(3)->text(5), u"450.00"_s);
    test::saveScreenshot(*w, u"frmDetailsItem-summary"_s);
    w->btnAccept->click();
    // Accept() reports the result of the click before it. ReservationNumber() now holds the number
    // given by the save, where it was 0 at the start.
    ASSERT_TRUE(w->Accept());
    ASSERT_GT(w->ReservationNumber(), 0);
    const QString where = u" FROM Bookings WHERE BookingNumber = "_s + QString::number(w->ReservationNumber());
    EXPECT_EQ(one(u"SELECT ClientCode"_s + where), u"CUS01"_s);
    EXPECT_EQ(one(u"SELECT ItemPrice"_s + where).toDouble(), 400.0);
    EXPECT_EQ(one(u"SELECT DurationCharged"_s + where).toDouble(), 4.0);
    EXPECT_EQ(one(u"SELECT DeliveryAddress4"_s + where), u"12 Dorp Street"_s);
    EXPECT_EQ(one(u"SELECT DPercentage"_s + where), u"0"_s);
    // The checks above found the row under the same condition, so the empty string here means that
    // no paid date was stored.
    EXPECT_EQ(one(u"SELECT DDatePaid"_s + where), QString());
    // The cost line goes with the booking.
    EXPECT_EQ(one(u"SELECT COUNT(*) FROM ReservationAdditionalCosts WHERE ReservationNum = "_s +
                  QString::number(w->ReservationNumber())),
              u"1"_s);
}

TEST_F(DetailsItemTest, AStoredBookingShowsItsPriceAndKeepsItAtActivation)
{
    const std::int32_t number = stored(QDate(2026, 3, 10), QDate(2026, 3, 13));
    auto w = open(number);
    EXPECT_EQ(w->txtBookingNumber->text(), QString::number(number));
    EXPECT_EQ(w->txtPriceIncl->text(), u"114.00"_s);
    // 114 / 1.14 = 100.00. The tax types are all 0 in this fixture, so the 14 percent comes from
    // the booking itself.
    EXPECT_EQ(w->txtPriceExcl->text(), u"100.00"_s);
    EXPECT_EQ(w->lblTax->text(), u"14.00"_s);
    EXPECT_EQ(w->txtCategory->text(), u"TRL   Trailers   150.00/Daily"_s);
    EXPECT_EQ(w->txtCCCNumber->text(), u"False"_s);
    EXPECT_FALSE(w->chkDepApplied->isEnabled());
    EXPECT_EQ(w->cboPaymentType->currentText(), QString());
    // Activation is the moment at which a new booking gets its price; this one must come through
    // it unchanged.
    w->show();
    // The category's price is for a new booking only.
    EXPECT_EQ(w->txtPriceIncl->text(), u"114.00"_s);
    EXPECT_EQ(w->txtDurationCharged->text(), u"3"_s);
    ASSERT_TRUE(w->btnAccept->isEnabled());
    w->btnAccept->click();
    EXPECT_TRUE(w->Accept());
    EXPECT_EQ(one(u"SELECT ItemPrice FROM Bookings WHERE BookingNumber = "_s + QString::number(number)).toDouble(), 114.0);
}

TEST_F(DetailsItemTest, AcceptRefusesAnOverlapAChangeElsewhereAndABoxThatIsNoNumber)
{
    // Takes 10 to 13 March for TRL1, the span the second booking is later moved onto.
    const std::int32_t other = stored(QDate(2026, 3, 10), QDate(2026, 3, 13));
    const std::int32_t number = stored(QDate(2026, 3, 20), QDate(2026, 3, 22));
    auto w = open(number);
    w->show();

    // The text is kept in the box as typed and is refused when Accept is clicked. The window then
    // turns to tab 1, the financial page, where the box is.
    w->txtPriceIncl->setText(u"12a"_s);
    test::prompts().expectMsgBox(ui::TextMatch::exact(u"Only numeric values can be entered into this field"_s));
    w->btnAccept->click();
    EXPECT_FALSE(w->Accept());
    EXPECT_EQ(w->ssTab1->currentIndex(), 1);
    w->txtPriceIncl->setText(u"300"_s);

    // Moved onto the other hire of the same item.
    w->dpResDateStart->setDate(QDate(2026, 3, 11));
    test::prompts().expectMsgBox(
        ui::TextMatch::exact(u"Could not save the current hire because it overlaps an existing hire."_s));
    w->btnAccept->click();
    EXPECT_FALSE(w->Accept());
    EXPECT_TRUE(w->isVisible());
    // A second object reads the booking back from the database, as the window's own reservation
    // may already carry the new dates.
    clsReservation onFile;
    onFile.LoadFromId(number);
    EXPECT_EQ(onFile.ArrivalDate().date(), QDate(2026, 3, 20));
    // Starting on the day the other ends is inside the default allowance of one day.
    w->dpResDateStart->setDate(QDate(2026, 3, 13));
    // The row is changed behind the open window. The new stamp lies before the pinned day and
    // Accept refuses all the same, so a change need not carry a later time to be noticed.
    ExecuteCompanySql(u"UPDATE Bookings SET LastModified = #1 February 2026 10:00:00#, OrderNum = 'ELSEWHERE' "
                      u"WHERE BookingNumber = "_s +
                      QString::number(number));
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"changed on another workstation"_s));
    w->btnAccept->click();
    EXPECT_FALSE(w->Accept());
    // Shows that the refused save wrote nothing over the other change.
    EXPECT_EQ(one(u"SELECT OrderNum FROM Bookings WHERE BookingNumber = "_s + QString::number(number)), u"ELSEWHERE"_s);
    EXPECT_GT(other, 0);
}

TEST_F(DetailsItemTest, AnotherItemChosenShowsItsDescriptionAndPricesTheDays)
{
    // TRL2 differs from TRL1 in price, quantity and Branch. They are checked below as 3 x 80 =
    // 240.00, as the upper limit 2 of the quantity spinner and as the red background of the
    // description.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Price1, Qty, Branch) VALUES ('TRL2', 'Car trailer', 80, 2, 255)"_s);
    auto w = open(0);
    w->setDateArrival(DateTime::fromDate(QDate(2026, 3, 10)));
    w->setDateDeparture(DateTime::fromDate(QDate(2026, 3, 13)));
    w->show();
    EXPECT_EQ(w->txtPriceIncl->text(), u"300.00"_s);
    w->cboItems->setCurrentText(u"TRL2"_s);
    // The handler is called by hand after the text is set; together the two steps stand for a pick
    // from the list.
    w->cboItems_Click();
    EXPECT_EQ(w->lblItemDescription->text(), u"Car trailer"_s);
    EXPECT_EQ(w->lblItemDescription->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(w->txtPriceIncl->text(), u"240.00"_s);
    EXPECT_EQ(w->UpDownQty->maximum(), 2);
    // No item has this code. The window says so in the description label and raises no message for
    // it.
    w->cboItems->setCurrentText(u"GONE"_s);
    w->cboItems_Click();
    EXPECT_EQ(w->lblItemDescription->text(), u"Description not found"_s);
}

TEST_F(DetailsItemTest, CostLinesChangedInTheWindowAreStoredAlsoAfterARefusedAccept)
{
    // This booking is here to be collided with: moving the other one to 2 March runs into its 1 to
    // 4 March.
    stored(QDate(2026, 3, 1), QDate(2026, 3, 4));
    const std::int32_t number = stored(QDate(2026, 3, 10), QDate(2026, 3, 13));
    {
        // The cost line is stored through a separate reservation before the window opens, so the
        // window loads it as an existing line.
        clsReservation r;
        r.LoadFromId(number);
        r.AddCosts().AddAddCost(0, u"DEL"_s, Currency::fromInt(1), Currency::fromInt(50), QString());
        r.Save();
    }
    const QString lines = u"SELECT COUNT(*) FROM ReservationAdditionalCosts WHERE ReservationNum = "_s + QString::number(number);
    ASSERT_EQ(one(lines), u"1"_s);
    auto w = open(number);
    w->show();
    // The stored line is replaced in memory by one with quantity 2. Until a save succeeds, the
    // removal and the new line exist in this window alone.
    w->Reservation().AddCosts().Remove(0);
    w->Reservation().AddCosts().AddAddCost(0, u"DEL"_s, Currency::fromInt(2), Currency::fromInt(50), QString());
    w->dpResDateStart->setDate(QDate(2026, 3, 2));
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"overlaps an existing hire"_s));
    w->btnAccept->click();
    ASSERT_FALSE(w->Accept());
    // Still quantity 1: the refused Accept must touch neither the stored line nor the changes
    // waiting in memory.
    EXPECT_EQ(one(u"SELECT Qty FROM ReservationAdditionalCosts WHERE ReservationNum = "_s + QString::number(number)).toDouble(), 1.0);
    w->dpResDateStart->setDate(QDate(2026, 3, 10));
    w->btnAccept->click();
    ASSERT_TRUE(w->Accept());
    // One row, now with quantity 2. A lost removal would leave two rows, and a lost addition none.
    EXPECT_EQ(one(lines), u"1"_s);
    EXPECT_EQ(one(u"SELECT Qty FROM ReservationAdditionalCosts WHERE ReservationNum = "_s + QString::number(number)).toDouble(), 2.0);
}

TEST_F(DetailsItemTest, CancelDeletesOnlyTheSubhireMadeForTheUnsavedBooking)
{
    // This flag brings up the sub-hire frame, which stays hidden for TRL1 as SetUp inserts it.
    ExecuteCompanySql(u"UPDATE Item SET SubhireItem = True WHERE Code = 'TRL1'"_s);
    ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode) VALUES (5, 'NONE')"_s);
    std::int32_t next = 6;
    // Stands in for the sub-hire window. An existing sub-hire is handed back by its number; a new
    // one is inserted and its number returned, as though the user had saved it. It holds next by
    // reference, so it must not be called once this test has returned.
    subhireWindowOpeners().bookingSubhire = [&next](const HireLineSubhireRequest& request, QWidget*) {
        if (!request.isNew())
            return request.subhireNumber.toInt();
        ExecuteCompanySql(u"INSERT INTO Subhires ([Number], SupplierCode) VALUES (?, 'NONE')"_s, {Variant(next)});
        return next++;
    };
    const QString subhires = u"SELECT COUNT(*) FROM Subhires"_s;

    // A stored booking's sub-hire stays, whatever the window does.
    const std::int32_t number = stored(QDate(2026, 3, 10), QDate(2026, 3, 13));
    ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 5 WHERE BookingNumber = "_s + QString::number(number));
    auto w = open(number);
    w->show();
    EXPECT_EQ(w->txtSubhireNum->text(), u"5"_s);
    w->btnCancel->click();
    EXPECT_EQ(one(subhires), u"1"_s);

    // A new booking's own sub-hire goes when it is cancelled, and stays once it is saved.
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accepted" : "cancelled");
        auto fresh = open(0);
        fresh->setDateArrival(DateTime::fromDate(QDate(2026, 4, 1)));
        fresh->setDateDeparture(DateTime::fromDate(QDate(2026, 4, 3)));
        fresh->show();
        ASSERT_FALSE(fresh->frameSubHire->isHidden());
        fresh->txtCustCode->setText(u"CUS01"_s);
        fresh->btnSubhire->click();
        // The opener has already moved next on, so the number just made is next - 1.
        EXPECT_EQ(fresh->txtSubhireNum->text(), QString::number(next - 1));
        EXPECT_EQ(one(subhires), u"2"_s);
        (accept ? fresh->btnAccept : fresh->btnCancel)->click();
        // After Cancel this is false although the booking could have been accepted, so Accept()
        // tells which way the window was left.
        EXPECT_EQ(fresh->Accept(), accept);
        EXPECT_EQ(one(subhires), accept ? u"2"_s : u"1"_s);
    }
}

TEST_F(DetailsItemTest, ACancelledBookingNeedsAComment)
{
    auto w = open(stored(QDate(2026, 3, 10), QDate(2026, 3, 13)));
    w->show();
    ASSERT_TRUE(w->btnAccept->isEnabled());
    w->cboStatus->setCurrentText(StatusTable()[0].Text);
    w->cboStatus_Click();
    EXPECT_FALSE(w->btnAccept->isEnabled());
    // A single space is enough: the comment is not trimmed before it is tested for being empty.
    w->txtComments->setText(u" "_s);
    EXPECT_TRUE(w->btnAccept->isEnabled());
    w->txtComments->clear();
    EXPECT_FALSE(w->btnAccept->isEnabled());
}

TEST_F(DetailsItemTest, ForcedCommissionHoldsAcceptUntilAnAgentIsGivenAndNoItemIsNeeded)
{
    // Set before the window is opened, so that it is in force from the first time Accept is
    // enabled or disabled.
    Parameters()->setForceAgentCommission(true);
    auto w = open(stored(QDate(2026, 3, 10), QDate(2026, 3, 13)));
    w->show();
    EXPECT_FALSE(w->btnAccept->isEnabled());
    w->txtAgentCode->setText(u"AG1"_s);
    EXPECT_TRUE(w->btnAccept->isEnabled());
    // Clearing the item alone might not check Accept again. Changing the agent afterwards makes
    // the window decide anew, and it stays enabled with no item.
    w->cboItems->setEditText(QString());
    w->txtAgentCode->setText(u"AG2"_s);
    EXPECT_TRUE(w->btnAccept->isEnabled());
    w->txtAgentCode->clear();
    EXPECT_FALSE(w->btnAccept->isEnabled());
}

TEST_F(DetailsItemTest, BrowseShowsOnlyWithACustomerAndRefusesWithoutOne)
{
    auto w = open(0);
    w->show();
    EXPECT_TRUE(w->btnBrowse->isHidden());
    w->txtCustCode->setText(u"CUS01"_s);
    EXPECT_FALSE(w->btnBrowse->isHidden());
    w->txtCustCode->clear();
    EXPECT_TRUE(w->btnBrowse->isHidden());
    test::prompts()
        .expectMsgBox(ui::TextMatch::exact(u"Customer not selected."_s))
        .withTitle(ui::TextMatch::exact(u"No customer Selected"_s));
    // The button is hidden without a customer, so it is shown by force to reach the refusal behind
    // it.
    w->btnBrowse->show();
    w->btnBrowse->click();
    // Nothing left waiting means that the message was really shown.
    EXPECT_EQ(test::prompts().pending(), 0u);

    // The earlier booking chosen hands on its Sunday and holiday charging.
    const std::int32_t earlier = stored(QDate(2026, 2, 1), QDate(2026, 2, 4));
    ExecuteCompanySql(u"UPDATE Bookings SET ChargeSunday = True, ChargeHoliday = False WHERE BookingNumber = "_s +
                      QString::number(earlier));
    // Takes the user's place in the history window: it activates the list and accepts. It has to
    // be in place before the click that opens that window.
    modalHook<frmClientHistory>() = [](frmClientHistory& history) {
        history.Form_Activate();
        history.btnAccept_Click();
    };
    w->txtCustCode->setText(u"CUS01"_s);
    w->btnBrowse->click();
    // Despite their names, the two boxes show the charging flags: txtCCCNumber the one for
    // Sundays, txtExpDate the one for holidays.
    EXPECT_EQ(w->txtCCCNumber->text(), u"True"_s);
    EXPECT_EQ(w->txtExpDate->text(), u"False"_s);
}

TEST_F(DetailsItemTest, DepositBoxesMoveTheStatusAndKeepThePercentageInRange)
{
    auto w = open(stored(QDate(2026, 3, 10), QDate(2026, 3, 13)));
    w->show();
    // The percentage is taken of the price without tax: 10 percent of 250.00 is 25.00.
    w->txtPriceExcl->setText(u"250.00"_s);
    w->radDepCalcPerc->setChecked(true);
    w->ShowDepositCalculation();
    // The rows build on each other: 999 is out of range, so the box keeps the 998 of the row
    // before it. 12.5 stays in the box as typed but counts as 12, and 250 x 12 / 100 = 30.00, not
    // 31.25.
    for (const auto& [typed, shown, amount] : {std::tuple{u"10"_s, u"10"_s, u"25.00"_s}, {u"998"_s, u"998"_s, u"2495.00"_s},
                                               {u"999"_s, u"998"_s, u"2495.00"_s}, {u"12.5"_s, u"12.5"_s, u"30.00"_s}}) {
        SCOPED_TRACE(typed.toStdString());
        w->txtDepositPerc->setText(typed);
        EXPECT_EQ(w->txtDepositPerc->text(), shown);
        EXPECT_EQ(w->txtDepositAmount->text(), amount);
    }
    // A payment type with an amount ticks paid, which confirms the provisional booking.
    w->cboPaymentType->setCurrentText(u"Cash"_s);
    w->cboPaymentType_Click();
    EXPECT_TRUE(w->chkDepPaid->isChecked());
    EXPECT_EQ(w->dtDepDatePaid->date(), QDate(2026, 3, 1));
    EXPECT_EQ(w->cboStatus->currentText(), StatusTable()[2].Text);
    EXPECT_FALSE(w->txtDepositAmount->isEnabled());
    // Applied is dated at the start of the hire and puts it on hire.
    w->chkDepApplied->setChecked(true);
    w->chkDepApplied_Click();
    EXPECT_EQ(w->dtDepDateApplied->date(), QDate(2026, 3, 10));
    EXPECT_EQ(w->cboStatus->currentText(), StatusTable()[3].Text);
    w->btnAccept->click();
    ASSERT_TRUE(w->Accept());
    clsReservation saved;
    saved.LoadFromId(w->ReservationNumber());
    // The on hire entry chosen in the box is stored as the letter L.
    EXPECT_EQ(saved.Status(), u"L"_s);
    // The whole percentage is stored, in line with the amount worked out from it.
    EXPECT_EQ(saved.DPercentage(), 12);
    // The deposit amount is read back from this field.
    EXPECT_EQ(saved.CNRefundAmount(), Currency::fromInt(30));
    EXPECT_FALSE(saved.DDatePaid().isEmpty());
    EXPECT_FALSE(saved.DDateApplied().isEmpty());
}

} // namespace
} // namespace qb
