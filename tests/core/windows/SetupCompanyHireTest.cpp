/*
 * Drives the hire contract setup window against a fresh company database and checks what it shows,
 * what it refuses and what it stores. A test seeds the settings, opens the window, works its
 * controls by object name, then accepts or cancels and reads the settings back through a new
 * object. Order matters: seeding comes before the window is built, and an expected message box is
 * scripted before the action that raises it, because the box is answered inside that call. Besides
 * the database row, the tests share process-wide state such as Overlap(), BusinessType() and
 * POSParameter(), which the fixture sets again before a test runs.
 */
#include "core/windows/frmSetupCompanyHire.h"

#include "core/CompanyConnection.h"
#include "core/WorkstationSettings.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modStartUp.h"
#include "controls/TextBox.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimeEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

// The line breaks inside this text and the next one are part of what the tests expect in the
// message box, so a change of wording in the window has to be made here too.
const QString ContractLevelQuestion =
    u"Changing the Setting to Contract Level Requires Manual \rUpdating All Open Contracts with the Applicable "
    u"Setting. \rThe [Update/Default] Button Can Also be Used to Set a \rDefault For New Contracts and Update All "
    u"Open Contracts. \rContinue ? "_s;
const QString UpdateQuestion =
    u"Would You Like to Update All Open Contracts \r with the Hire Day Default Settings For Sunday, Saturday \r and "
    u"Public Holidays? Individual Contracts Can Still \r be Manually Updated With Alternative Settings. Continue ? "_s;

// Gives each test its own database and starting globals, with helpers that go round the window to
// write and read the stored settings.
class SetupCompanyHireTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The connection comes first because the settings objects created below load themselves
        // from the company database.
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // Business type 1 allows an overlap of up to 20 days. The equipment hire test switches to
        // 2, where the limit is 1.
        BusinessType() = 1;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        // Overlap is held outside clsParameters, so a new database does not reset it. Tests that
        // expect "nothing written" compare against this 1.
        Overlap() = 1;
    }

    // Stores settings as another workstation would, before the window opens.
    static void store(const std::function<void(clsParameters&)>& change)
    {
        // A new object starts from the stored row, so Save puts back the current values of the
        // settings that change() leaves alone. That is why a second store() which sets just the
        // company name keeps the earlier half day of 0.6.
        clsParameters p;
        change(p);
        p.Save();
    }
    // Builds a new object rather than using Parameters(), so a check sees what reached the
    // database and not what is in memory.
    static clsParameters stored() { return clsParameters(); }

    // Creating this opens the window's form and loads its controls, so stored settings and globals
    // must be in place beforehand. Controls are looked up by object name, which ties these tests
    // to the names in the form.
    struct Window {
        frmSetupCompanyHire w;
        QCheckBox* box(const char* name) { return find<QCheckBox>(name); }
        TextBox* text(const char* name) { return find<TextBox>(name); }
        QPushButton* button(const char* name) { return find<QPushButton>(name); }
        // Uses isHidden() because most tests do not show the window itself. Qt reports isVisible()
        // as false for the children of an unshown window, while isHidden() still tells whether the
        // control was hidden explicitly.
        bool shown(const char* name) { return !find<QWidget>(name)->isHidden(); }
        template <class T> T* find(const char* name)
        {
            T* control = w.findChild<T*>(QString::fromLatin1(name));
            EXPECT_NE(control, nullptr) << name;
            return control;
        }
    };
};

// Covers the whole round trip: stored values to controls, edited controls to storage, and
// untouched values left as they were.
TEST_F(SetupCompanyHireTest, OpensWithTheStoredSettingsAndAcceptStoresTheWindowsValues)
{
    store([](clsParameters& p) {
        p.setDemoMode(true);
        p.setGracePeriod(3);
        p.setHalfDay(Currency::fromDouble(0.6));
        p.setBackDateReturn(2);
        p.setDefaultTimeEnd(DateTime::fromTime(QTime(17, 30)));
        p.setChangeToWeekly(7);
        p.setAdditionalCostsOnlyInHouse(true);
        p.setCompanyName(u"Kept Ltd"_s);
    });
    // Set in the shared object and saved too, so memory and database agree when the window opens.
    POSParameter()->setLockContractCNDate(true);
    POSParameter()->setAllowItemReturn(true);
    POSParameter()->SaveProps();
    Overlap() = 2;

    Window f;
    EXPECT_EQ(f.w.windowTitle(), u"Hire Contract Setup"_s);
    EXPECT_TRUE(f.box("chkDemoMode")->isChecked());
    EXPECT_FALSE(f.box("chkLockContractCNDate")->isChecked());  // shown inverted
    EXPECT_TRUE(f.box("chkAllowItemReturn")->isChecked());
    EXPECT_EQ(f.text("txtDays")->text(), u"2"_s);
    EXPECT_EQ(f.text("txtGracePeriod")->text(), u"3"_s);
    EXPECT_EQ(f.text("txtHalfDayValue")->text(), u"0.6"_s);
    // The setting called DefaultTimeEnd is edited in the control called dtpDefaultTimeOut, here
    // 17:30.
    EXPECT_EQ(f.find<QTimeEdit>("dtpDefaultTimeOut")->time(), QTime(17, 30));
    EXPECT_FALSE(f.shown("frameHireDay"));
    // The trailing space belongs to the expected title.
    EXPECT_EQ(f.find<QGroupBox>("frameHireDayHoliday")->title(), u"Hire Day Setup - Public Holiday "_s);

    // Another workstation changes a setting this window does not show.
    store([](clsParameters& p) { p.setCompanyName(u"Renamed Ltd"_s); });

    // click() toggles the box, so the result depends on the seeded state: demo mode goes from on
    // to off.
    f.box("chkDemoMode")->click();
    // The box shows the opposite of the setting. Stored true opened it unticked, this click ticks
    // it, and accept therefore stores false.
    f.box("chkLockContractCNDate")->click();
    f.box("chkMonthlyFixedRate")->click();
    f.box("chkIncrementSunday")->click();
    f.text("txtDays")->setText(u"4"_s);
    f.text("txtGracePeriod")->setText(u"12"_s);
    f.text("txtReturnCutOff")->setText(u"1.3"_s);
    f.text("txtShortRentValue")->setText(u"0.55"_s);
    f.find<QTimeEdit>("dtpDefaultTimeOut")->setTime(QTime(16, 0));
    f.w.btnAccept_Click();
    EXPECT_EQ(f.w.result(), QDialog::Accepted);

    const clsParameters p = stored();
    EXPECT_FALSE(p.DemoMode());
    EXPECT_TRUE(p.MonthlyFixedRate());
    EXPECT_TRUE(p.IncrementSunday());
    EXPECT_EQ(p.GracePeriod(), 12);
    EXPECT_EQ(p.ReturnCutOff(), Currency::fromDouble(1.3));
    EXPECT_EQ(p.ShortRentValue(), Currency::fromDouble(0.55));
    // These controls were not edited, so the seeded values must come back: half day 0.6, back
    // dating 2 and change to weekly 7.
    EXPECT_EQ(p.HalfDay(), Currency::fromDouble(0.6));
    EXPECT_EQ(p.BackDateReturn(), 2);
    EXPECT_EQ(p.ChangeToWeekly(), 7);
    EXPECT_TRUE(p.AdditionalCostsOnlyInHouse());
    EXPECT_EQ(p.DefaultTimeEnd().time(), QTime(16, 0));
    // The name was changed in the database after the window had opened. Accepting must not write
    // back the older "Kept Ltd" that was current at that moment.
    EXPECT_EQ(p.CompanyName(), u"Renamed Ltd"_s);
    // Accept also refreshes the running program's own values, so the new grace period and overlap
    // apply without reloading the settings.
    EXPECT_EQ(GracePeriod(), 12);
    EXPECT_EQ(Overlap(), 4);
    // The overlap is kept for the workstation in the current user's registry, as the text "4",
    // apart from the company's settings row.
    EXPECT_EQ(GetRegistryValue(HKEY_CURRENT_USER, WorkstationKey(), u"Overlap"_s).toString(), u"4"_s);
    const clsPOSParameter pos;
    EXPECT_TRUE(pos.LockContractCNDate() == false);
    EXPECT_TRUE(pos.AllowItemReturn());
    EXPECT_NE(POSParameter().get(), nullptr);
}

// The new database starts with demo mode off and a grace period of 0, so these values coming back
// show that neither edit was saved.
TEST_F(SetupCompanyHireTest, CancelWritesNothing)
{
    Window f;
    f.box("chkDemoMode")->click();
    f.text("txtGracePeriod")->setText(u"9"_s);
    f.w.btnCancel_Click();
    EXPECT_EQ(f.w.result(), QDialog::Rejected);
    EXPECT_FALSE(stored().DemoMode());
    EXPECT_EQ(stored().GracePeriod(), 0);
    // A second window would reveal an edit that the cancelled one had left in the settings a new
    // window opens from.
    Window again;
    EXPECT_FALSE(again.box("chkDemoMode")->isChecked());
}

// One value that cannot be converted must stop the whole accept, including edits that are valid by
// themselves.
TEST_F(SetupCompanyHireTest, AcceptWithABadNumberWritesNothingAndStaysOpen)
{
    Window f;
    // The window has to be shown here, since isVisible() below could not otherwise be true.
    f.w.show();
    f.box("chkDemoMode")->click();
    // 99999 lies beyond 32767, the top of a 16-bit integer, and accept answers with the overflow
    // message.
    f.text("txtDays")->setText(u"99999"_s);
    test::prompts().expectMsgBox(u"Error 6 - Overflow"_s);
    f.w.btnAccept_Click();
    EXPECT_TRUE(f.w.isVisible());
    // The demo mode click was valid, yet it is not stored either, so the bad number is found
    // before anything is written.
    EXPECT_FALSE(stored().DemoMode());
    EXPECT_EQ(Overlap(), 1);
}

// Stored rows can hold combinations that the boxes exclude when clicked. Opening resolves them,
// and which box wins differs by day.
TEST_F(SetupCompanyHireTest, StoredSettingsThatTickSeveralBoxesOfADayOpenWithOne)
{
    // Sunday has increment and item level set, the holiday has increment and contract level,
    // Saturday has item and contract level, and the weekly pair has both.
    store([](clsParameters& p) {
        p.setIncrementSunday(true);
        p.setSundayItemLevel(true);
        p.setIncrementHoliday(true);
        p.setHolidayContractLevel(true);
        p.setSaturdayItemLevel(true);
        p.setSaturdayContractLevel(true);
        p.setWeeklyRates(true);
        p.setWeeklyItemLevel(true);
    });
    Window f;
    // For Sunday the item level wins over the increment.
    EXPECT_TRUE(f.box("chkSundayItemLevel")->isChecked());
    EXPECT_FALSE(f.box("chkIncrementSunday")->isChecked());
    // For the holiday the plain box wins over contract level, which also hides the contract level
    // button with index 2 and the holiday setup button.
    EXPECT_TRUE(f.box("chkPublicHolidays")->isChecked());
    EXPECT_FALSE(f.box("chkHolidayContractLevel")->isChecked());
    EXPECT_FALSE(f.shown("btnContractLevel_2"));
    EXPECT_FALSE(f.shown("btnSetupHolidays"));
    // Saturday is the exception to the test's name: item level and contract level both stay
    // ticked, and the button with index 1 stays shown.
    EXPECT_TRUE(f.box("chkSaturdayItemLevel")->isChecked());
    EXPECT_TRUE(f.box("chkSaturdayContractLevel")->isChecked());
    EXPECT_TRUE(f.shown("btnContractLevel_1"));
    EXPECT_FALSE(f.shown("btnContractLevel_0"));
    EXPECT_TRUE(f.box("chkWeeklyItemLevel")->isChecked());
    EXPECT_FALSE(f.box("chkWeeklyRates")->isChecked());

    // Accepting without an edit still changes the row, because the window stores its resolved
    // boxes: IncrementSunday was stored as true and comes back false.
    f.w.btnAccept_Click();
    const clsParameters p = stored();
    EXPECT_TRUE(p.SundayItemLevel());
    EXPECT_FALSE(p.IncrementSunday());
    EXPECT_FALSE(p.HolidayContractLevel());
}

// Two kinds of link are checked here: boxes that exclude one another, and half day boxes that
// depend on a parent box.
TEST_F(SetupCompanyHireTest, BoxesOfADayExcludeEachOther)
{
    Window f;
    // Ticking the half day ticks its parent. The next click therefore unticks the parent, which
    // takes the half day with it.
    f.box("chkSaturdayHalfDay")->click();
    EXPECT_TRUE(f.box("chkIncrementSaturday")->isChecked());
    f.box("chkIncrementSaturday")->click();
    EXPECT_FALSE(f.box("chkSaturdayHalfDay")->isChecked());

    // The holiday setup button is offered while chkPublicHolidays is unticked. Choosing item level
    // unticks that box and so brings the button back.
    EXPECT_TRUE(f.shown("btnSetupHolidays"));
    f.box("chkPublicHolidays")->click();
    EXPECT_FALSE(f.shown("btnSetupHolidays"));
    f.box("chkHolidayItemLevel")->click();
    EXPECT_FALSE(f.box("chkPublicHolidays")->isChecked());
    EXPECT_TRUE(f.shown("btnSetupHolidays"));

    f.box("chkWeeklyRates")->click();
    f.box("chkWeeklyItemLevel")->click();
    EXPECT_FALSE(f.box("chkWeeklyRates")->isChecked());

    // The contract default boxes for Saturday follow the same parent and half day rule as the
    // boxes above.
    f.box("chkSatDFCntHalfDay")->click();
    EXPECT_TRUE(f.box("chkSatDFCnt")->isChecked());
    f.box("chkSatDFCnt")->click();
    EXPECT_FALSE(f.box("chkSatDFCntHalfDay")->isChecked());
}

// A contract level tick takes effect after a Yes. Until then neither the other boxes of the day
// nor the buttons may change.
TEST_F(SetupCompanyHireTest, ContractLevelAsksFirst)
{
    Window f;
    // Ticked beforehand so that the No answer can be shown to leave it alone, and the later Yes to
    // clear it.
    f.box("chkIncrementSunday")->click();
    test::prompts().expectMsgBox(ContractLevelQuestion).withTitle(u"Quellbay"_s).answer(ui::vbNo);
    f.box("chkSundayContractLevel")->click();
    EXPECT_FALSE(f.box("chkSundayContractLevel")->isChecked());
    EXPECT_FALSE(f.shown("btnContractLevel_0"));
    EXPECT_TRUE(f.box("chkIncrementSunday")->isChecked());

    test::prompts().expectMsgBox(ContractLevelQuestion).answer(ui::vbYes);
    f.box("chkSundayContractLevel")->click();
    EXPECT_TRUE(f.box("chkSundayContractLevel")->isChecked());
    EXPECT_FALSE(f.box("chkIncrementSunday")->isChecked());
    EXPECT_TRUE(f.shown("btnContractLevel_0"));

    // The window setting the box asks nothing.
    f.box("chkSundayItemLevel")->click();
    // Item level cleared the contract box from code, which also hides its button again.
    EXPECT_FALSE(f.box("chkSundayContractLevel")->isChecked());
    EXPECT_FALSE(f.shown("btnContractLevel_0"));

    // The holiday follows the same path, and clearing chkPublicHolidays here also brings back the
    // holiday setup button.
    f.box("chkPublicHolidays")->click();
    test::prompts().expectMsgBox(ContractLevelQuestion).answer(ui::vbYes);
    f.box("chkHolidayContractLevel")->click();
    EXPECT_FALSE(f.box("chkPublicHolidays")->isChecked());
    EXPECT_TRUE(f.shown("btnSetupHolidays"));
    EXPECT_TRUE(f.shown("btnContractLevel_2"));
}

// The limit follows the business type in force when a window opens: type 2 turns a stored overlap
// of 3 into 1, and accept then saves the 1.
TEST_F(SetupCompanyHireTest, EquipmentHireOverlapsByOneDayAtMost)
{
    BusinessType() = 2;
    Overlap() = 3;
    {
        Window f;
        EXPECT_EQ(f.text("txtDays")->text(), u"1"_s);
        EXPECT_EQ(f.find<QScrollBar>("UpDownOverlap")->maximum(), 1);
        f.w.btnAccept_Click();
    }
    EXPECT_EQ(Overlap(), 1);
    BusinessType() = 1;
    // A new window is needed for the new limit of 20. Moving its scroll bar to 5 must also write 5
    // into the text box.
    Window other;
    EXPECT_EQ(other.find<QScrollBar>("UpDownOverlap")->maximum(), 20);
    other.find<QScrollBar>("UpDownOverlap")->setValue(5);
    EXPECT_EQ(other.text("txtDays")->text(), u"5"_s);
}

// The tick decides whether site discounts go by item code or by category. It may not change while
// SiteItemPrices holds rows of the kind in use.
TEST_F(SetupCompanyHireTest, SiteDiscountSwitchFollowsTheSitePrices)
{
    {
        Window f;
        // With no site prices the box can be switched on and off without a question.
        f.box("chkSiteItemDiscount")->click();
        f.box("chkSiteItemDiscount")->click();
        EXPECT_FALSE(f.box("chkSiteItemDiscount")->isChecked());
    }
    // This rate code counts as an item code, so ticking the box agrees with it and unticking is
    // refused.
    ExecuteCompanySql(u"INSERT INTO SiteItemPrices (SiteCode, RateCode) VALUES ('1', 'ABCD1234')"_s);
    Window f;
    f.box("chkSiteItemDiscount")->click();
    EXPECT_TRUE(f.box("chkSiteItemDiscount")->isChecked());
    test::prompts()
        .expectMsgBox(u"Item Code Used at Site Discount. Remove Before Changing to Use the Item Category/Sub-Category"_s)
        .withTitle(u"Item Discount Matrices"_s);
    f.box("chkSiteItemDiscount")->click();
    EXPECT_TRUE(f.box("chkSiteItemDiscount")->isChecked());

    ExecuteCompanySql(u"UPDATE SiteItemPrices SET RateCode = '01002'"_s);
    // The first window was not accepted, so this one opens unticked. The row now holds '01002',
    // which counts as a category code, and the refusal goes the other way.
    Window g;
    test::prompts().expectMsgBox(
        u"Item Category/Sub-Category Used at Site Discount. Remove Before Changing to Use the Item Code"_s);
    g.box("chkSiteItemDiscount")->click();
    EXPECT_FALSE(g.box("chkSiteItemDiscount")->isChecked());
}

// Range checks run on validation, while the boxes at the end correct themselves as soon as their
// text changes.
TEST_F(SetupCompanyHireTest, TextBoxChecks)
{
    Window f;
    TextBox* backDate = f.text("txtBackDateReturn");
    // 6 is one above the limit of 5, just as 13 below is one above the grace period's 12.
    backDate->setText(u"6"_s);
    test::prompts()
        .expectMsgBox(u"Only numeric values between 0 and 5 can be entered into this field"_s)
        .withTitle(u"Invalid Value"_s);
    EXPECT_FALSE(backDate->runValidate());
    TextBox* grace = f.text("txtGracePeriod");
    grace->setText(u"13"_s);
    test::prompts().expectMsgBox(u"Only numeric values between 0 and 12 can be entered into this field"_s);
    EXPECT_FALSE(grace->runValidate());
    grace->setText(u"x"_s);
    test::prompts().expectMsgBox(u"Only numeric values can be entered into this field"_s).withTitle(u"Invalid Input"_s);
    EXPECT_FALSE(grace->runValidate());
    // An empty box is not an error: validation succeeds and fills in 0.
    grace->setText(QString());
    EXPECT_TRUE(grace->runValidate());
    EXPECT_EQ(grace->text(), u"0"_s);

    // No validation is run here. The emptied amount turns into "0.00" and the letters into "0" on
    // the text change alone.
    f.text("txtHalfDayValue")->setText(QString());
    EXPECT_EQ(f.text("txtHalfDayValue")->text(), u"0.00"_s);
    f.text("txtChangeToMonthly")->setText(u"abc"_s);
    EXPECT_EQ(f.text("txtChangeToMonthly")->text(), u"0"_s);
}

// Follows an update from the panel through to the recalculated booking, first refused and then
// confirmed.
TEST_F(SetupCompanyHireTest, ContractLevelPanelUpdatesOpenContracts)
{
    // Both days are put on contract level, so the one panel shows the Sunday and Saturday boxes
    // but not the holiday ones.
    store([](clsParameters& p) {
        p.setSundayContractLevel(true);
        p.setSaturdayContractLevel(true);
    });
    ExecuteCompanySql(u"INSERT INTO Item (Code, Type) VALUES ('PLANT01', 'Plant')"_s);
    // Group 1 has status D and gets updated. Group 2 has status C and must keep its value.
    ExecuteCompanySql(u"INSERT INTO Groups (Number, Status, ChargeSunday) VALUES (1, 'D', False)"_s);
    ExecuteCompanySql(u"INSERT INTO Groups (Number, Status, ChargeSunday) VALUES (2, 'C', False)"_s);
    // Friday 15 to Monday 18 March 2024.
    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, GroupNumber, Status, ItemCode, ArrivalDate, "
                      u"DepartureDate, PricePerItem, QtyMain) VALUES (1, 1, 'D', 'PLANT01', #15 March 2024#, "
                      u"#18 March 2024#, 100, 1)"_s);

    Window f;
    EXPECT_TRUE(f.shown("btnContractLevel_0"));
    f.w.btnContractLevel_Click(0);
    EXPECT_TRUE(f.shown("frameHireDay"));
    EXPECT_TRUE(f.shown("chkSunDFCnt"));
    EXPECT_TRUE(f.shown("chkSatDFCnt"));
    EXPECT_FALSE(f.shown("chkHolidayDFCnt"));
    EXPECT_EQ(f.find<QLabel>("lblContractDefault")->text(), u"Contract Level Hire Day Update/Contract Default"_s);

    f.box("chkSunDFCnt")->click();
    // Answering No brings a second box that reports the cancellation, so two prompts are scripted
    // in the order in which they appear.
    test::prompts().expectMsgBox(UpdateQuestion).answer(ui::vbNo);
    test::prompts().expectMsgBox(u"Update Canceled"_s).withTitle(u"Quellbay"_s);
    f.w.btnContractLevelUpdate_Click();
    EXPECT_FALSE(stored().SunDFCnt());

    test::prompts().expectMsgBox(UpdateQuestion).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Update Completed"_s).withTitle(u"Quellbay"_s);
    f.w.btnContractLevelUpdate_Click();
    // The update stores the new default itself, with no accept of the window, and leaves the panel
    // open.
    EXPECT_TRUE(stored().SunDFCnt());
    EXPECT_TRUE(f.shown("frameHireDay"));
    EXPECT_TRUE(f.button("btnAccept")->isEnabled());

    const auto rs = OpenCompanyRecordset(u"SELECT Number, ChargeSunday FROM Groups ORDER BY Number"_s,
                                         db::CursorType::Static, db::LockType::ReadOnly);
    EXPECT_TRUE(rs->value(u"ChargeSunday"_s).toBool());
    // The ORDER BY makes the first row group 1 and this next one group 2, which must remain
    // unchanged.
    rs->moveNext();
    EXPECT_FALSE(rs->value(u"ChargeSunday"_s).toBool());
    // Sunday charged now, Saturday not: 3 days less one.
    const auto line = OpenCompanyRecordset(u"SELECT DurationCharged, ItemPrice FROM Bookings"_s,
                                           db::CursorType::Static, db::LockType::ReadOnly);
    // Friday to Monday is 3 days. Without the Saturday that leaves 2, and 2 days at 100 for a
    // quantity of 1 come to 200.
    EXPECT_EQ(line->value(u"DurationCharged"_s).toCurrency(), Currency::fromInt(2));
    EXPECT_EQ(line->value(u"ItemPrice"_s).toCurrency(), Currency::fromInt(200));

    f.w.btnContractLevelClose_Click();
    EXPECT_FALSE(f.shown("frameHireDay"));
}

} // namespace
