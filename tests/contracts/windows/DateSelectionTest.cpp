/*
 * Exercises a date dialog whose shape depends on the public fields set before Open(): a bare date,
 * a return with its late-return and hire-day panels, an off-hire period, or an on-rent date with
 * amounts for the line's kind of item. A test fills those fields, calls Open(), works the child
 * widgets by name, calls a button handler and reads the outcome from public fields of the same
 * window; SelectionDate serves in both directions. The clock, parameters, tax types and current
 * user are global and are set anew for each test.
 */
#include "contracts/windows/frmDateSelection.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/windows/frmAuth.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Wednesday 3 April 2024, 10:00.
const DateTime Now = DateTime::fromDate(QDate(2024, 4, 3), QTime(10, 0));
// A day in April 2024, the month in which the pinned clock stands, with no time of day given.
DateTime april(int day) { return DateTime::fromDate(QDate(2024, 4, day)); }

// Supplies the contract, a maker of reservation lines and helpers that reach widgets by object
// name; the tests create the windows themselves.
class DateSelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // The dialog proposes today's date, so the clock is pinned to make the expected dates hold
        // on whatever day the tests run.
        clock::pin(Now);
        Parameters() = std::make_shared<clsParameters>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        POSParameter()->setAllowMultipleRainDays(true);
        // Sets each tax type to 0% and then type 0 to 15%. The lines made here set no tax type,
        // and the amounts expected for them are worked out at 15%: 100 with tax is 86.96 without.
        for (std::size_t i = 0; i < TaxTypes().size(); ++i)
            TaxTypes()[i] = {QString::number(i), QString(), u"0"_s, u"0"_s};
        TaxTypes()[0].TaxPercentage = u"15"_s;
        // One item of each kind, because the kind stored with the item decides which rent frame
        // the dialog shows. Tests that need a container or a second hygiene item insert it
        // themselves.
        for (const auto& [code, type] : {std::pair{"SER01", "Serial"}, {"NS01", "Non-Serial"}, {"HYG01", "Hygiene"},
                                         {"PLT01", "Plant"}})
            ExecuteCompanySql(u"INSERT INTO Item (Code, Type, Description) VALUES ('%1', '%2', 'The %1')"_s
                                  .arg(QString::fromLatin1(code), QString::fromLatin1(type)));
        contract = std::make_shared<clsGroupReservation>();
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
    }
    // The pinned time is global, so without this it would still hold for tests that run later in
    // the same process.
    void TearDown() override { clock::unpin(); }

    // Builds a line in memory without saving it; a test that needs it in the database calls Save()
    // itself.
    std::shared_ptr<clsReservation> line(const char* item, int from, int to, double price = 100)
    {
        auto l = std::make_shared<clsReservation>();
        l->setItemCode(QString::fromLatin1(item));
        l->setArrivalDate(april(from));
        l->setDepartureDate(april(to));
        l->setPricePerItem(Currency::fromDouble(price));
        // Both end days count: 1 to 3 April gives 3 charged days, and 2 to 9 April gives 8. Dates
        // that a test changes afterwards do not alter this number.
        l->setDurationCharged(Currency::fromInt(to - from + 1));
        return l;
    }
    // Looks a child up by type and object name together. A wrong name or type is reported here
    // with the name and null is returned, since EXPECT_NE does not stop the caller.
    template <class W> static W* find(frmDateSelection& w, const char* name)
    {
        W* found = w.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QString labelText(frmDateSelection& w, const char* name) { return find<QLabel>(w, name)->text(); }
    static bool shown(frmDateSelection& w, const char* name)
    {
        // isHidden() tells whether the widget itself was hidden. isVisible() would be false for
        // all of them while the window is not on screen. A child of a hidden frame can therefore
        // still count as shown here.
        return !find<QWidget>(w, name)->isHidden();
    }

    // Made afresh in SetUp and shared with each window through ContractToDateSelect.
    std::shared_ptr<clsGroupReservation> contract;
};

TEST_F(DateSelectionTest, MoveContractShowsTheDateAloneWithTheWholeRangeAndReturnsIt)
{
    frmDateSelection w;
    w.ContractToDateSelect = contract;
    // These two flags together, with no reservation line given, select the shape that shows
    // nothing but the date.
    w.ShowFrameOnRent = true;
    w.RainDayTrans = true;
    w.Open(u"Select New Start Date"_s);
    auto* picker = find<QDateEdit>(w, "dpSelectionDate");
    EXPECT_EQ(picker->date(), QDate(2024, 4, 3));
    // MinDateNew and MaxDateNew are left unset, so the picker is open from 1601 to 9999.
    EXPECT_EQ(picker->minimumDate(), QDate(1601, 1, 1));
    EXPECT_EQ(picker->maximumDate(), QDate(9999, 12, 31));
    for (const char* frame : {"frameRainDay", "frameCharge", "frameLateReturn", "frameDeposit", "frameOnRent",
                              "dpSelectionTime"})
        EXPECT_FALSE(shown(w, frame)) << frame;
    picker->setDate(QDate(2024, 5, 1));
    w.btnAccept_Click();
    EXPECT_FALSE(w.CancelTrans);
    EXPECT_EQ(w.SelectionDate.date(), QDate(2024, 5, 1));
}

// The window's three common shapes as the user first meets them: the date alone, the return with
// its late-return and hire-day panels, and the on-rent date with the line's amounts.
TEST_F(DateSelectionTest, EachShapeOpensWhole)
{
    // Used by the return shape below, where 08:00 out and 10:00 now leaves two hours to weigh
    // against the cut-off.
    Parameters()->setReturnCutOff(Currency::fromInt(1));
    {
        frmDateSelection w;
        w.ContractToDateSelect = contract;
        w.ShowFrameOnRent = true;
        w.RainDayTrans = true;
        w.Open(u"Select New Start Date"_s);
        test::checkFirstSize(w, u"frmDateSelection"_s);
    }
    {
        auto l = line("SER01", 1, 3);
        l->setArrivalTime(DateTime::fromTime(QTime(8, 0)));
        frmDateSelection w;
        w.ContractToDateSelect = contract;
        w.MinDateNew = april(1);
        w.MaxDateNew = april(3);
        w.ShowTime = true;
        w.ShowLateReturn = true;
        w.LCHVBalanceQTY = Currency::fromInt(1);
        w.ResToDateSelect = l;
        w.Open(u"Select Return Date"_s);
        test::checkFirstSize(w, u"frmDateSelection-return"_s);
    }
    {
        frmDateSelection w;
        w.ContractToDateSelect = contract;
        w.MinDateNew = april(1);
        w.MaxDateNew = april(30);
        w.SelectionDate = april(2);
        w.ShowTime = true;
        w.ShowFrameOnRent = true;
        w.ResToDateSelect = line("SER01", 2, 9);
        w.Open(u"On Rent Date"_s);
        test::checkFirstSize(w, u"frmDateSelection-on-rent"_s);
    }
}

TEST_F(DateSelectionTest, CancelAndTheTitleBarCloseBothCancel)
{
    // The first pass uses the Cancel button, the second the close event that a title bar sends.
    for (int way = 0; way < 2; ++way) {
        frmDateSelection w;
        w.ContractToDateSelect = contract;
        w.RainDayTrans = true;
        w.ShowFrameOnRent = true;
        w.Open(u"Select New Start Date"_s);
        if (way == 0) {
            w.btnCancelTrans_Click();
        } else {
            QCloseEvent close;
            // sendEvent() delivers the event before it returns, so the outcome can be read
            // straight away.
            QCoreApplication::sendEvent(&w, &close);
        }
        EXPECT_TRUE(w.CancelTrans) << way;
        // No date was passed in and none is handed back, although the picker was showing one.
        EXPECT_EQ(w.SelectionDate, DateTime()) << way;
    }
}

TEST_F(DateSelectionTest, AReturnCountsTheHireDaysAndAcceptsTheAdjustment)
{
    Parameters()->setReturnCutOff(Currency::fromInt(1));
    // With a half day available, the two hours over could have made 2.50 days; the 3.00 expected
    // below shows that they count as a whole one.
    Parameters()->setHalfDay(Currency::fromDouble(0.5));
    auto l = line("SER01", 1, 3);
    l->setArrivalTime(DateTime::fromTime(QTime(8, 0)));
    frmDateSelection w;
    w.ContractToDateSelect = contract;
    w.MinDateNew = april(1);
    w.MaxDateNew = april(3);
    w.ShowTime = true;
    w.ShowLateReturn = true;
    w.LCHVBalanceQTY = Currency::fromInt(1);
    w.ResToDateSelect = l;
    w.Open(u"Select Return Date"_s);
    EXPECT_TRUE(shown(w, "frameLateReturn"));
    EXPECT_EQ(find<QDateEdit>(w, "dpSelectionDate")->date(), QDate(2024, 4, 3));
    // Out at 08:00, back at 10:00 two days later: past the cut-off, a whole day for the time.
    EXPECT_EQ(labelText(w, "lblHireDayTotal"), u"3.00"_s);
    // The clock times are compared apart from the dates: out at 08:00 and in at 10:00 gives plus
    // two hours.
    EXPECT_EQ(labelText(w, "lblTimeOutLessIn"), u"Time Out + 02:00"_s);

    find<TextBox>(w, "txtHireDayAdjustment")->setText(u"1"_s);
    // An adjustment is deducted until Add is chosen: 3.00 - 1 = 2.00 days, and one day at 100
    // makes -100.00.
    EXPECT_EQ(labelText(w, "lblAdjustQTY"), u"-1.00"_s);
    EXPECT_EQ(labelText(w, "lblAdjustedHireDay"), u"2.00"_s);
    EXPECT_EQ(labelText(w, "lblAdjustment"), u"-100.00"_s);
    // click() emits clicked() as a real press does, whereas setChecked() changes the state without
    // that signal. The sign turns over, so 3.00 + 1 = 4.00 days.
    find<QRadioButton>(w, "radAdd")->click();
    EXPECT_EQ(labelText(w, "lblAdjustedHireDay"), u"4.00"_s);

    find<QCheckBox>(w, "chkLateReturn")->click();
    find<QRadioButton>(w, "radExtraFee")->setChecked(true);
    find<TextBox>(w, "txtReplaceQTY")->setText(u"2"_s);
    // LCHVBalanceQTY is 1, so a replacement quantity of 2 is refused. The window stays usable, and
    // the same Accept succeeds once the box reads 1.
    test::prompts().expectMsgBox(u"Replacement Quantity more than Items on rent."_s)
        .withTitle("Invalid Replacement Quantity");
    w.btnAccept_Click();
    find<TextBox>(w, "txtReplaceQTY")->setText(u"1"_s);
    w.btnAccept_Click();
    EXPECT_FALSE(w.CancelTrans);
    EXPECT_EQ(w.HireDayAdjustment, Currency::fromInt(1));
    // This is the day added for the two hours past 08:00, kept apart from the one day typed by the
    // user.
    EXPECT_EQ(w.HireDayTimeAdjustment, Currency::fromInt(1));
    EXPECT_EQ(w.HireDayAdjustmentTotal, Currency::fromInt(100));
    // EF is the code returned for the extra fee; the choice of no penalty returns NC.
    EXPECT_EQ(w.LateReturnAction, u"EF"_s);
    EXPECT_TRUE(w.ChargeOnReturnDate);
    EXPECT_EQ(w.ReplaceQTY, 1);
    EXPECT_EQ(w.SelectionDate.date(), QDate(2024, 4, 3));
}

TEST_F(DateSelectionTest, AnAdjustmentNeedsASupervisorUnlessItReadsExactlyZero)
{
    // Switches on the rule under test, that a hire-day adjustment needs a supervisor's password.
    Parameters()->setAdminHireDayAdjust(true);
    Parameters()->setPasswordLength(0);
    Parameters()->setPasswordForceStrong(false);
    Parameters()->setPasswordExpireDays(0);
    // Has to run before PermissionTable()[12] is read for Sue's rights below.
    BuildPermissionTable();
    // Removes the user from SetUp, which leaves Sue as the only one in the table. CurrentUser()
    // was loaded earlier and stays as it is.
    ExecuteCompanySql(u"DELETE FROM Users"_s);
    // Sue holds the supervisor right and is signed in at another workstation.
    ExecuteCompanySql(u"INSERT INTO Users (UserName, FirstName, LastName, Password, Inactive, Active, TagCode, "
                      u"Permission, PasswordDateChange) VALUES ('Sue', 'Sue', 'Smith', '"_s +
                      clsUser::Encode(u"Sue3#"_s) + u"', False, True, '0', '"_s +
                      clsUser::ToBin(PermissionTable()[12].Bit) + u"', #3/1/2024#)"_s);
    int asked = 0;
    QString typed;
    // Plays the supervisor dialog: counts how often it opens and enters whatever typed holds at
    // that moment, so the loop sets both variables before it presses Accept.
    modalHook<frmAuth>() = [&](frmAuth& d) {
        ++asked;
        d.findChild<TextBox*>(u"txtPassword"_s)->setText(typed);
        d.btnAccept_Click();
    };
    struct Case {
        const char* adjustment;
        const char* password;
        int asks;
        bool accepted;
    };
    // The text decides, not the amount: 0 passes without a question, while 0.00 asks for the
    // password although it is also zero. A wrong password refuses the whole Accept and the right
    // one lets it through.
    for (const Case& c : {Case{"0", "", 0, true}, Case{"0.00", "wrong", 1, false}, Case{"0.00", "Sue3#", 1, true}}) {
        SCOPED_TRACE(c.adjustment);
        asked = 0;
        typed = QString::fromLatin1(c.password);
        frmDateSelection w;
        w.ContractToDateSelect = contract;
        w.ShowLateReturn = true;
        w.MinDateNew = april(1);
        w.MaxDateNew = april(3);
        w.ResToDateSelect = line("SER01", 1, 3);
        w.Open(u"Select Return Date"_s);
        find<TextBox>(w, "txtHireDayAdjustment")->setText(QString::fromLatin1(c.adjustment));
        if (!c.accepted) {
            // A wrong password brings two messages, queued in the order in which they appear.
            test::prompts().expectMsgBox(u"Incorrect Password - Try Again"_s);
            test::prompts().expectMsgBox(u"Invalid supervisor password."_s).withTitle("Quellbay");
        }
        w.btnAccept_Click();
        // Checked apart from the result, because the first and last cases are both accepted and
        // differ only in whether the dialog opened.
        EXPECT_EQ(asked, c.asks);
        EXPECT_EQ(w.result() == QDialog::Accepted, c.accepted);
    }
    // The supervisor signed in elsewhere stays marked.
    const auto rs = OpenCompanyRecordset(u"SELECT Active FROM Users WHERE UserName = 'Sue'"_s,
                                         db::CursorType::Static, db::LockType::ReadOnly);
    EXPECT_TRUE(rs->value(u"Active"_s).toBool());
}

TEST_F(DateSelectionTest, OffHireProposesTodayAndAcceptsThePeriod)
{
    auto l = line("SER01", 1, 10);
    l->setIncrementDate(april(10));
    frmDateSelection w;
    w.ContractToDateSelect = contract;
    w.MinDateNew = april(2);
    w.MaxDateNew = april(10);
    w.RainDayTrans = true;
    // Proposes the pinned day, which lies between the limits of 2 and 10 April, for the start as
    // well as the end, so the period opens as one day.
    w.SelectionDate = Now;
    w.ShowTime = true;
    w.ItemCode = u"SER01"_s;
    w.BookingNumber = 5;
    w.ResToDateSelect = l;
    w.Open(u"Rain Day / Off-Hire"_s);
    EXPECT_TRUE(shown(w, "frameRainDay"));
    EXPECT_EQ(find<QDateEdit>(w, "dpDateOut")->date(), QDate(2024, 4, 3));
    EXPECT_EQ(find<QDateEdit>(w, "dpSelectionDate")->date(), QDate(2024, 4, 3));
    EXPECT_EQ(labelText(w, "lblDateOut"), u"Start Date :"_s);
    EXPECT_EQ(find<TextBox>(w, "txtRainDayQTY")->text(), u"1.00"_s);
    EXPECT_FALSE(find<TextBox>(w, "txtRainDayQTY")->Locked());
    EXPECT_EQ(labelText(w, "lblItemDescription"), u"SER01 - The SER01"_s);

    auto* end = find<QDateEdit>(w, "dpSelectionDate");
    // The end date is made the active control before it changes, as it would be with a user
    // editing it.
    w.setActiveControl(end);
    end->setDate(QDate(2024, 4, 5));
    // Both ends count, so 3 to 5 April is 3 days. Over several days the quantity follows from the
    // dates and its box is locked; for the single day it could still be edited.
    EXPECT_EQ(find<TextBox>(w, "txtRainDayQTY")->text(), u"3.00"_s);
    EXPECT_TRUE(find<TextBox>(w, "txtRainDayQTY")->Locked());
    w.btnAccept_Click();
    EXPECT_TRUE(w.AddRainDay);
    EXPECT_EQ(w.RainDayStart.date(), QDate(2024, 4, 3));
    EXPECT_EQ(w.RainDayQTY, Currency::fromInt(3));
    EXPECT_EQ(w.SelectionDate.date(), QDate(2024, 4, 5));
}

TEST_F(DateSelectionTest, OnRentAmountPairsFollowTheTaxAndAcceptReadsTheLineKindsBoxes)
{
    frmDateSelection w;
    w.ContractToDateSelect = contract;
    w.MinDateNew = april(1);
    w.MaxDateNew = april(30);
    w.SelectionDate = april(2);
    w.ShowTime = true;
    w.ShowFrameOnRent = true;
    w.ResToDateSelect = line("SER01", 2, 9);
    w.Open(u"On Rent Date"_s);
    EXPECT_TRUE(shown(w, "frameSerial"));
    EXPECT_FALSE(shown(w, "frameNonSerial"));
    EXPECT_EQ(find<TextBox>(w, "txtSerialRent")->text(), u"100.00"_s);
    // 100 / 1.15 = 86.96, and the tax label takes the rest, 13.04.
    EXPECT_EQ(find<TextBox>(w, "txtSerialRentExcl")->text(), u"86.96"_s);
    EXPECT_EQ(labelText(w, "lblSerialRentTax"), u"13.04"_s);
    // 8.6957 x 1.15 = 10.00. Only the other box of the pair is rewritten; the one being typed in
    // keeps its four decimals.
    find<TextBox>(w, "txtSerialRentExcl")->setText(u"8.6957"_s);
    EXPECT_EQ(find<TextBox>(w, "txtSerialRent")->text(), u"10.00"_s);
    EXPECT_EQ(find<TextBox>(w, "txtSerialRentExcl")->text(), u"8.6957"_s);
    find<TextBox>(w, "txtSerialRent")->setText(QString());
    // An emptied box goes back to 0.00 and takes its partner along, so neither is left blank.
    EXPECT_EQ(find<TextBox>(w, "txtSerialRent")->text(), u"0.00"_s);
    EXPECT_EQ(find<TextBox>(w, "txtSerialRentExcl")->text(), u"0.00"_s);
    find<TextBox>(w, "txtSerialRent")->setText(u"115"_s);
    find<TextBox>(w, "txtSerialRemark")->setText(u"Gate code 12"_s);
    w.btnAccept_Click();
    // The inclusive amount is what Accept returns as the rent, not the 100.00 without tax.
    EXPECT_EQ(w.ItemRent, Currency::fromInt(115));
    EXPECT_EQ(w.FixedTermRate, Currency());
    // The remark typed in the serial frame comes back through LateReturnRemark, though this is no
    // return.
    EXPECT_EQ(w.LateReturnRemark, u"Gate code 12"_s);
    EXPECT_EQ(w.Schedule, QString());
    EXPECT_EQ(w.SelectionDate.date(), QDate(2024, 4, 2));
}

// What a user reads beside a shown caption: the nearest shown box or label to its right, on its line.
QWidget* besideCaption(QWidget& window, const QString& caption)
{
    // The text must match exactly, and if several visible labels carry it the last one found is
    // used. isVisible() is true only when the parents are shown as well, so the window has to be
    // on screen before this is called.
    QLabel* label = nullptr;
    for (QLabel* l : window.findChildren<QLabel*>())
        if (l->isVisible() && l->text() == caption)
            label = l;
    if (!label)
        return nullptr;
    // Captions and boxes may sit in different frames, so positions are converted to window
    // coordinates before they are compared.
    const QRect at(label->mapTo(&window, QPoint(0, 0)), label->size());
    // Measured from the end of the words and not of the label, because a label can be wider than
    // its text and reach past the start of its box.
    const int textRight = at.left() + label->fontMetrics().horizontalAdvance(caption);
    QWidget* best = nullptr;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w == label || !w->isVisible() || !(qobject_cast<QLineEdit*>(w) || qobject_cast<QLabel*>(w)))
            continue;
        const QRect r(w->mapTo(&window, QPoint(0, 0)), w->size());
        // A candidate counts as on the same line when its vertical centre falls within the label's
        // height, and as to the right when it starts at or after the end of the text.
        if (r.center().y() < at.top() || r.center().y() > at.bottom() || r.left() < textRight)
            continue;
        // The smallest left edge wins; of two that start at the same place, the first one found is
        // kept.
        if (!best || r.left() < best->mapTo(&window, QPoint(0, 0)).x())
            best = w;
    }
    return best;
}

// Each box of a rent pair, and its tax label, has its own caption beside it, in every frame that
// shows rent pairs; a rent typed beside "Incl." is taken as the inclusive rent.
TEST_F(DateSelectionTest, OnRentCaptionsStandBesideTheirOwnBoxes)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Type, Description) VALUES ('CON01', 'Container', 'Box')"_s);
    // Turned on for all cases, as the container case also expects the first-month and monthly
    // boxes to be on screen.
    Parameters()->setMonthlyFixedRate(true);
    // Pairs each caption, spelt exactly as the window shows it, with the object name of the box or
    // tax label that belongs to it.
    struct Case {
        const char* item;
        std::vector<std::pair<const char*, const char*>> captions;
    };
    const std::vector<Case> cases{
        {"SER01",
         {{"Serial Item Rent Incl.", "txtSerialRent"},
          {"Serial Rent Excl.", "txtSerialRentExcl"},
          {"Serial Item Rent TAX", "lblSerialRentTax"}}},
        {"NS01",
         {{"Non Serial Rent Incl.", "txtNonSerialRent"},
          {"Non Serial Rent Excl.", "txtNonSerialRentExcl"},
          {"Non Serial Rent TAX", "lblNonSerialRentTax"}}},
        {"PLT01",
         {{"Plant Rent per Hour Incl.", "txtPlantRent"},
          {"Plant Rent per Hour Excl.", "txtPlantRentExcl"},
          {"Plantl Rent TAX", "lblPlantRentTax"},
          {"Plant Rent per Day Incl.", "txtPlantRentDay"},
          {"Plant Rent per Day Excl.", "txtPlantRentDayExcl"},
          {"Plant Rent per Day TAX", "lblPlantRentDayTax"}}},
        {"CON01",
         {{"Container per Day Incl.", "txtContainerRentPD"},
          {"Container per Day Excl.", "txtContainerRentPDExcl"},
          {"Container Rent TAX", "lblContainerRentPDTax"},
          {"First Month Rent Incl.", "txtContainerFirstFixed"},
          {"First Month Rent Excl.", "txtContainerFirstFixedExcl"},
          {"First Month Rent TAX", "lblContainerFirstFixedTax"},
          {"Monthly Fixed Rent Incl.", "txtContainerFixedRate"},
          {"Monthly Fixed Rent Excl.", "txtContainerFixedRateExcl"},
          {"Month Fixed Rent TAX", "lblContainerFixedRateTax"}}},
        // One caption for each row of three; the monthly groups stay hidden with their captions.
        {"HYG01", {{"Rent -  Excl/TAX/Incl", "txtHygieneRentExcl"}, {"Fee -    Excl/TAX/Incl", "txtHygieneFeeExcl"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        frmDateSelection w;
        w.ContractToDateSelect = contract;
        w.MinDateNew = april(1);
        w.MaxDateNew = april(30);
        w.SelectionDate = april(2);
        w.ShowTime = true;
        w.ShowFrameOnRent = true;
        w.ResToDateSelect = line(c.item, 2, 9);
        w.Open(u"On Rent Date"_s);
        // The window is really shown and its pending events are handled first, because
        // besideCaption() skips what is not visible and measures positions.
        w.show();
        QCoreApplication::processEvents();
        const QString picture = u"frmDateSelection-on-rent-"_s + QString::fromLatin1(c.item);
        test::checkGeometry(w, picture);
        test::saveScreenshot(w, picture);
        for (const auto& [caption, box] : c.captions) {
            QWidget* beside = besideCaption(w, QString::fromLatin1(caption));
            // A missing neighbour ends the test here, since the next line uses the pointer.
            ASSERT_NE(beside, nullptr) << caption;
            EXPECT_EQ(beside->objectName().toStdString(), box) << caption;
        }
        if (QString::fromLatin1(c.item) == u"SER01"_s) {
            // The boxes are found through their captions again, so this fails if the captions of
            // the pair are swapped: 115 with tax must give 100.00 without and 15.00 tax.
            static_cast<TextBox*>(besideCaption(w, u"Serial Item Rent Incl."_s))->setText(u"115"_s);
            EXPECT_EQ(static_cast<TextBox*>(besideCaption(w, u"Serial Rent Excl."_s))->text(), u"100.00"_s);
            EXPECT_EQ(static_cast<QLabel*>(besideCaption(w, u"Serial Item Rent TAX"_s))->text(), u"15.00"_s);
            w.btnAccept_Click();
            EXPECT_EQ(w.ItemRent, Currency::fromInt(115));
        }
    }
}

TEST_F(DateSelectionTest, OnRentContainerAndPlantLinesShowAndReturnTheirOwnRents)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Type, Description, Price3) VALUES ('CON01', 'Container', 'Box', 620)"_s);
    struct Case {
        const char* item;
        bool monthlyFixedRate;
        const char* perDay;
        const char* monthly;
        const char* firstMonth;
        bool chargeFrame;
    };
    // With the monthly rate on, the figures start from the item's 620: over the 31 days of March
    // that is 20.00 a day, and 5 charged days make 100.00. With it off they start from the line's
    // 10 a day: 31 days make 310.00 and 5 days 50.00.
    for (const Case& c : {Case{"CON01", true, "20.00", "620.00", "100.00", false},
                          Case{"CON01", false, "10.00", "310.00", "50.00", true}}) {
        SCOPED_TRACE(c.monthlyFixedRate);
        Parameters()->setMonthlyFixedRate(c.monthlyFixedRate);
        auto l = line(c.item, 1, 5, 10);
        // Moves the start to March, a month of 31 days, while the charged duration stays at the 5
        // days that line() worked out.
        l->setArrivalDate(DateTime::fromDate(QDate(2024, 3, 1)));
        frmDateSelection w;
        w.ContractToDateSelect = contract;
        w.ShowFrameOnRent = true;
        w.ResToDateSelect = l;
        w.Open(u"On Rent Date"_s);
        EXPECT_TRUE(shown(w, "frameContainer"));
        EXPECT_EQ(shown(w, "frameCharge"), c.chargeFrame);
        // No date range and no ShowTime are given here, and the date picker stays hidden.
        EXPECT_FALSE(shown(w, "dpSelectionDate"));
        EXPECT_EQ(find<TextBox>(w, "txtContainerRentPD")->text(), QString::fromLatin1(c.perDay));
        EXPECT_EQ(find<TextBox>(w, "txtContainerFixedRate")->text(), QString::fromLatin1(c.monthly));
        EXPECT_EQ(find<TextBox>(w, "txtContainerFirstFixed")->text(), QString::fromLatin1(c.firstMonth));
        // The first month can be edited only while the monthly rate is on.
        EXPECT_EQ(find<TextBox>(w, "txtContainerFirstFixed")->isEnabled(), c.monthlyFixedRate);
        w.btnAccept_Click();
        // Accept hands back the three amounts as the boxes showed them, with nothing recalculated
        // on the way.
        EXPECT_EQ(w.ItemRent, Variant(QString::fromLatin1(c.perDay)).toCurrency());
        EXPECT_EQ(w.ContainerFixedRate, Variant(QString::fromLatin1(c.monthly)).toCurrency());
        EXPECT_EQ(w.ContainerFirstFixed, Variant(QString::fromLatin1(c.firstMonth)).toCurrency());
    }

    auto plant = line("PLT01", 3, 9, 100);
    // A plant line carries two rents: 25 per hour, set here, and 100 per day from line(). Accept
    // returns them apart, as PricePerHour and ItemRent.
    plant->setPricePerHour(Currency::fromInt(25));
    frmDateSelection w;
    w.ContractToDateSelect = contract;
    w.ShowFrameOnRent = true;
    w.ResToDateSelect = plant;
    w.Open(u"On Rent Date"_s);
    EXPECT_TRUE(shown(w, "framePlant"));
    EXPECT_FALSE(shown(w, "lblPlantDue"));
    EXPECT_EQ(find<TextBox>(w, "txtPlantRent")->text(), u"25.00"_s);
    EXPECT_EQ(find<TextBox>(w, "txtPlantRentDayExcl")->text(), u"86.96"_s);
    w.btnAccept_Click();
    EXPECT_EQ(w.PricePerHour, Currency::fromInt(25));
    EXPECT_EQ(w.ItemRent, Currency::fromInt(100));
}

TEST_F(DateSelectionTest, AHygieneLineChoosesItsServiceScheduleAndMustChooseOne)
{
    frmDateSelection w;
    w.ContractToDateSelect = contract;
    w.ShowFrameOnRent = true;
    w.ShowTime = true;
    w.ResToDateSelect = line("HYG01", 3, 30);
    w.Open(u"On Rent Date"_s);
    EXPECT_TRUE(shown(w, "frameHygiene"));
    auto* list = find<ListView>(w, "lvSchedule");
    // Stops the test if the list is short, because rows up to number 9 are used below. Rows count
    // from 1.
    ASSERT_EQ(list->ListItemCount(), 12);
    EXPECT_EQ(list->ListItems(9)->SubItems(1), u"Week"_s);
    EXPECT_EQ(find<ListView>(w, "lvScheduleSynch")->ListItemCount(), 12);
    EXPECT_EQ(labelText(w, "lblNextServiceIn"), u"No Existing Hygiene Items at Site"_s);
    EXPECT_FALSE(find<QCheckBox>(w, "chkHygieneSync")->isEnabled());

    // Nothing is ticked yet, so Accept must show this message and leave the dialog unaccepted.
    test::prompts().expectMsgBox(u"Schedule options must be selected."_s).withTitle("Quellbay");
    w.btnAccept_Click();
    EXPECT_NE(w.result(), QDialog::Accepted);

    // The person ticks Week and then Monday, on Wednesday 3 April: the Monday five days on.
    list->ListItems(9)->setCheckState(0, Qt::Checked);
    list->ListItems(2)->setCheckState(0, Qt::Checked);
    // Ticking the boxes is enough to move the first service date; no button is pressed before it
    // is read.
    EXPECT_EQ(find<QDateEdit>(w, "dpFirstServiceDate")->date(), QDate(2024, 4, 8));
    EXPECT_EQ(w.NewServiceDate().date(), QDate(2024, 4, 8));
    w.btnAccept_Click();
    // One letter for each of the 12 rows, in row order: T stands second for Monday and ninth for
    // Week.
    EXPECT_EQ(w.Schedule, u"F,T,F,F,F,F,F,F,T,F,F,F"_s);
    EXPECT_EQ(w.NextServiceDate.date(), QDate(2024, 4, 8));
}

TEST_F(DateSelectionTest, ABulkReturnTakesALostQuantityOnlyForTheWholeBalanceAndNeverChangesOver)
{
    frmDateSelection w;
    w.ContractToDateSelect = contract;
    w.MinDateNew = april(3);
    w.MaxDateNew = april(3);
    w.ShowTime = true;
    w.SelectionTime = DateTime::fromTime(QTime(10, 0));
    w.ShowLateReturn = true;
    w.SelectionDate = april(3);
    // Three come back now out of a balance of five, so this is a partial return.
    w.LCHVReturnQTY = Currency::fromInt(3);
    w.LCHVBalanceQTY = Currency::fromInt(5);
    w.ResToDateSelect = line("NS01", 1, 3, 10);
    w.Open(u"Select Return Date"_s);
    EXPECT_EQ(find<QTimeEdit>(w, "dpSelectionTime")->time(), QTime(10, 0));
    EXPECT_FALSE(shown(w, "chkChangeover"));
    find<QRadioButton>(w, "radAdd")->click();
    find<TextBox>(w, "txtHireDayAdjustment")->setText(u"1"_s);
    // The box is hidden for this kind of line. Ticking it anyway shows that Accept ignores it, as
    // Changeover is still false at the end.
    find<QCheckBox>(w, "chkChangeover")->setChecked(true);
    find<TextBox>(w, "txtReplaceQTY")->setText(u"2"_s);
    test::prompts()
        .expectMsgBox(u"Replacement Quantity can only be added at final return."_s)
        .withTitle("Invalid Replacement Quantity");
    w.btnAccept_Click();
    EXPECT_NE(w.result(), QDialog::Accepted);
    // Only the whole balance of 5 is accepted as lost; the 2 tried before was refused.
    find<TextBox>(w, "txtReplaceQTY")->setText(u"5"_s);
    w.btnAccept_Click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(w.ReplaceQTY, 5);
    // One day at 10.00 for the 3 returned and the 5 lost.
    EXPECT_EQ(w.HireDayAdjustmentTotal, Currency::fromInt(80));
    EXPECT_FALSE(w.Changeover);
}

TEST_F(DateSelectionTest, AChangeOverOfAMonthlyContainerLineIsRefusedOnTheLastDayOfTheMonth)
{
    const DateTime jan31 = DateTime::fromDate(QDate(2024, 1, 31));
    auto l = line("SER01", 1, 1);
    // Replaces the April dates from line() with the whole of January, so that the return limit
    // falls on the last day of a month.
    l->setArrivalDate(DateTime::fromDate(QDate(2024, 1, 1)));
    l->setDepartureDate(jan31);
    l->setMonthlyContainer(true);
    frmDateSelection w;
    w.ContractToDateSelect = contract;
    w.MinDateNew = DateTime::fromDate(QDate(2024, 1, 1));
    w.MaxDateNew = jan31;
    w.ShowTime = true;
    w.ShowLateReturn = true;
    w.LCHVBalanceQTY = Currency::fromInt(1);
    w.ResToDateSelect = l;
    w.Open(u"Select Return Date"_s);
    // The pinned day, 3 April, lies past MaxDateNew, so the picker opens on that limit instead.
    EXPECT_EQ(find<QDateEdit>(w, "dpSelectionDate")->date(), QDate(2024, 1, 31));
    find<QCheckBox>(w, "chkChangeover")->setChecked(true);
    test::prompts()
        .expectMsgBox(u"Last Day of Month Can Not be Selected with Changeover if Monthly Container."_s)
        .withTitle("Quellbay");
    w.btnAccept_Click();
    EXPECT_NE(w.result(), QDialog::Accepted);
    // One day earlier the same change-over goes through, so it was the last day of the month that
    // blocked it.
    find<QDateEdit>(w, "dpSelectionDate")->setDate(QDate(2024, 1, 30));
    w.btnAccept_Click();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_TRUE(w.Changeover);
    EXPECT_TRUE(w.ChargeOnReturnDate);
}

TEST_F(DateSelectionTest, AHygieneLineTakesTheSitesScheduleAndASerialItemDueForMaintenanceBlinks)
{
    ExecuteCompanySql(u"INSERT INTO Item (Code, Type, Description) VALUES ('HYG02', 'Hygiene', 'The HYG02')"_s);
    // The schedule and the service date belong to the item already on site, HYG02; the line opened
    // below is for HYG01 and has none of its own.
    ExecuteCompanySql(u"INSERT INTO ItemDetailsVehicle (Code, Schedule, FirstMaintenanceDate) VALUES ('HYG02', "
                      u"'F,T,F,F,F,F,F,F,T,F,F,F', #8 April 2024#)"_s);
    // Saved to the database, unlike the other lines here, so that the dialog can find it. It
    // shares site S1 with the new line.
    auto onSite = line("HYG02", 1, 30);
    onSite->setSiteNumber(u"S1"_s);
    onSite->setStatus(u"L"_s);
    onSite->setClientCode(u"C1"_s);
    onSite->Save();

    auto l = line("HYG01", 3, 30);
    l->setSiteNumber(u"S1"_s);
    frmDateSelection w;
    w.ContractToDateSelect = contract;
    w.ShowFrameOnRent = true;
    w.HygieneSync = true;
    w.ResToDateSelect = l;
    w.Open(u"On Rent Date"_s);
    // Filled by Open() itself, before anything is ticked or accepted.
    EXPECT_EQ(w.Schedule, u"F,T,F,F,F,F,F,F,T,F,F,F"_s);
    EXPECT_EQ(labelText(w, "lblNextServiceIn"), u"Next Service on 08/04/2024"_s);
    EXPECT_TRUE(find<QCheckBox>(w, "chkHygieneSync")->isChecked());
    auto* existing = find<ListView>(w, "lvScheduleSynch");
    // Rows 2 and 9 are the second and ninth letters of the stored schedule, Monday and Week.
    EXPECT_TRUE(existing->ListItems(2)->Checked() && existing->ListItems(9)->Checked());
    EXPECT_TRUE(find<ListView>(w, "lvSchedule")->ListItems(9)->Checked());
    // The action on 3 April is before the site's next service: that date is kept.
    EXPECT_EQ(find<QDateEdit>(w, "dpFirstServiceDate")->date(), QDate(2024, 4, 8));

    // Changed before the second window is opened, since the warning and its blinking are expected
    // as soon as Open() returns.
    ExecuteCompanySql(u"UPDATE Item SET MaintenanceDue = True WHERE Code = 'SER01'"_s);
    frmDateSelection serial;
    serial.ContractToDateSelect = contract;
    serial.ShowFrameOnRent = true;
    serial.ResToDateSelect = line("SER01", 3, 9);
    serial.Open(u"On Rent Date"_s);
    EXPECT_TRUE(shown(serial, "lblMaintDue"));
    EXPECT_TRUE(serial.findChild<QTimer*>(u"tmrBlink"_s)->isActive());
}

// The late-return penalty is one choice: "No Penalty" until the fee is chosen, never both.
TEST_F(DateSelectionTest, TheLateReturnFeeAndNoPenaltyAreOneChoice)
{
    frmDateSelection w;
    w.ContractToDateSelect = contract;
    w.MinDateNew = april(1);
    w.MaxDateNew = april(3);
    w.ShowTime = true;
    w.ShowLateReturn = true;
    w.ResToDateSelect = line("SER01", 1, 3);
    w.Open(u"Select Return Date"_s);
    auto* fee = find<QRadioButton>(w, "radExtraFee");
    auto* none = find<QRadioButton>(w, "radNoCharge");
    // The penalty buttons are looked for only after the late return has been ticked, the step that
    // offers them.
    find<QCheckBox>(w, "chkLateReturn")->click();
    ASSERT_TRUE(shown(w, "radExtraFee") && shown(w, "radNoCharge"));
    test::saveScreenshot(w, u"frmDateSelection-late-return"_s);
    EXPECT_FALSE(fee->isChecked());
    EXPECT_TRUE(none->isChecked());
    // Nothing clears the other button by hand: choosing the fee must take No Penalty away by
    // itself, and the later click must do the reverse.
    fee->click();
    EXPECT_TRUE(fee->isChecked());
    EXPECT_FALSE(none->isChecked());
    // The hire-day adjustment's own pair does not take the choice away.
    find<QRadioButton>(w, "radAdd")->click();
    EXPECT_TRUE(fee->isChecked());
    none->click();
    EXPECT_FALSE(fee->isChecked());
    w.btnAccept_Click();
    // NC is returned because No Penalty was the last choice, although the fee had been selected in
    // between.
    EXPECT_EQ(w.LateReturnAction, u"NC"_s);
}

} // namespace
} // namespace qb
