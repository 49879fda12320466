/*
 * Exercises the date check window against a pinned clock: what it shows on loading, when Set Date
 * becomes available, how the day and year boxes are checked, and how the window is hidden. The
 * tests find the controls by object name and mostly call the window's event handlers directly, so
 * the outcome does not wait on real focus changes or timer ticks. Two dates matter throughout: the
 * one shown from the clock and the one entered in the three fields; Set Date is enabled while the
 * entered date is valid and differs from the shown one. The last test runs the window modally
 * through its start-up hook.
 */
#include "core/DateCheckWindow.h"
#include "controls/TextBox.h"
#include "core/windows/frmDateCheck.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace qb;

namespace {

// The window as the start-up loads it, with its named controls; the clock stands at 15 March 2024.
struct DateCheck {
    // Must stay the first member: members are initialised in declaration order, and the pointers
    // below are looked up inside the finished window. They point to its children and own nothing.
    frmDateCheck window;
    TextBox* day = window.findChild<TextBox*>(QStringLiteral("txtDay"));
    QComboBox* month = window.findChild<QComboBox*>(QStringLiteral("cboMonth"));
    TextBox* year = window.findChild<TextBox*>(QStringLiteral("txtYear"));
    QPushButton* setDate = window.findChild<QPushButton*>(QStringLiteral("btnSetDate"));
    QTimer* timer = window.findChild<QTimer*>(QStringLiteral("tmrRefresh"));

    // A label that cannot be found gives "<missing>", so a renamed control fails the text
    // comparison instead of crashing the test.
    QString caption(const char* name) const
    {
        const auto* l = window.findChild<QLabel*>(QString::fromLatin1(name));
        return l ? l->text() : QStringLiteral("<missing>");
    }
    // The index counts from 0, so 3 is April. The handler is called explicitly, which keeps the
    // tests independent of the signals a combo box sends when code, not the user, changes it.
    void chooseMonth(int index)
    {
        month->setCurrentIndex(index);
        window.cboMonth_Click();
    }
};

// The month counts from 1 here, as in QDate, unlike the combo box index: March is 3 for the clock
// and 2 in the list.
void pinClock(int y, int m, int d, int h, int min, int s)
{
    clock::pin(DateTime::fromDate(QDate(y, m, d), QTime(h, min, s)));
}

} // namespace

TEST(DateCheck, LoadsWithTheComputersDate)
{
    DateCheck f;
    EXPECT_EQ(f.window.windowTitle(), QStringLiteral("Date Check"));
    EXPECT_TRUE(f.window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(f.caption("lblHeader"), QStringLiteral("Please check that the date is correct. Quellbay will not "
                                                     "function correctly if the date is incorrect."));
    EXPECT_EQ(f.caption("lblCurrentSystemHeader"), QStringLiteral("System Date : "));
    EXPECT_EQ(f.caption("lblSystemDate"), QStringLiteral("15 March 2024"));
    EXPECT_EQ(f.caption("lblDay"), QStringLiteral("Current Day"));
    EXPECT_EQ(f.caption("lblMonth"), QStringLiteral("Current Month"));
    EXPECT_EQ(f.caption("lblYear"), QStringLiteral("Current Year"));
    // Asserted, not merely expected, because the lines below dereference these pointers.
    ASSERT_TRUE(f.day && f.month && f.year && f.setDate && f.timer);
    EXPECT_EQ(f.day->text(), QStringLiteral("15"));
    EXPECT_EQ(f.year->text(), QStringLiteral("2024"));
    ASSERT_EQ(f.month->count(), 12);
    EXPECT_EQ(f.month->itemText(0), QStringLiteral("January"));
    EXPECT_EQ(f.month->itemText(11), QStringLiteral("December"));
    EXPECT_EQ(f.month->currentIndex(), 2);
    EXPECT_EQ(f.setDate->text(), QStringLiteral("Set Date"));
    // The fields were just filled from the clock, so the entered date equals the shown one and
    // there is nothing to set.
    EXPECT_FALSE(f.setDate->isEnabled());
    // The button's object name is btnCancel although its caption is "Next"; the later tests look
    // it up by that name.
    EXPECT_EQ(f.window.findChild<QPushButton*>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Next"));
    EXPECT_TRUE(f.timer->isActive());
    EXPECT_EQ(f.timer->interval(), 1000);
    EXPECT_EQ(f.window.shownDate(), QDate(2024, 3, 15));
}

TEST(DateCheck, MonthNamesAndDateFollowTheRegionalLanguage)
{
    RegionalSettings settings = regional();
    settings.locale = QLocale(QLocale::German, QLocale::Germany);
    // Has to come before the window is built, since the month list and the date caption are
    // already filled when the constructor returns.
    setRegional(settings);
    DateCheck f;
    EXPECT_EQ(f.month->itemText(2), QStringLiteral("M\u00e4rz"));
    EXPECT_EQ(f.caption("lblSystemDate"), QStringLiteral("15 M\u00e4rz 2024"));
    f.chooseMonth(3);
    EXPECT_TRUE(f.setDate->isEnabled());
}

// One window serves the whole table, so each row sets all three fields and inherits nothing from
// the row before. The month column is a list index from 0, which is why the failure message adds
// 1.
TEST(DateCheck, SetDateOnlyForAnotherValidDate)
{
    DateCheck f;
    struct Case { const char* day; int month; const char* year; bool enabled; };
    const Case cases[] = {
        {"15", 2, "2024", false},     // the shown date
        {"16", 2, "2024", true},
        {"15", 3, "2024", true},
        {"31", 3, "2024", false},     // 31 April
        {"30", 3, "2024", true},
        {"29", 1, "2023", false},     // no 29 February in 2023
        {"29", 1, "2024", true},
        {"x", 2, "2024", false},
        {"", 2, "2024", false},
        {"15", 2, "20x4", false},
        {"15", 2, "2025", true},
        {"99999", 2, "2024", false},
    };
    for (const Case& c : cases) {
        f.month->setCurrentIndex(c.month);
        f.day->setText(QString::fromLatin1(c.day));
        f.year->setText(QString::fromLatin1(c.year));
        // Called once the month, day and year are all in place, so the state checked belongs to
        // the full row and not to a mixture of two rows.
        f.window.cboMonth_Click();
        EXPECT_EQ(f.setDate->isEnabled(), c.enabled) << c.day << " " << c.month + 1 << " " << c.year;
    }
}

TEST(DateCheck, ChoosingAnotherMonthEnablesSetDateAtOnce)
{
    DateCheck f;
    f.chooseMonth(0);
    EXPECT_TRUE(f.setDate->isEnabled());
    // Going back to March makes the entered date equal the shown one again, so the button must be
    // worked out afresh on each change rather than stay enabled.
    f.chooseMonth(2);
    EXPECT_FALSE(f.setDate->isEnabled());
}

// The rows sit on the edges of the accepted ranges: 1 and 31 pass while 0 and 32 fail, and 2004
// passes while 2003 fails. Text, an empty day and very large numbers are refused with the same
// message as a number out of range.
TEST(DateCheck, DayAndYearAreCheckedWhenLeft)
{
    DateCheck f;
    struct Case { TextBox* box; const char* text; bool valid; };
    const Case cases[] = {
        {f.day, "1", true},      {f.day, "31", true},     {f.day, "0", false},
        {f.day, "32", false},    {f.day, "abc", false},   {f.day, "", false},
        {f.day, "40000", false}, {f.year, "2004", true},  {f.year, "2003", false},
        {f.year, "x", false},    {f.year, "99999", false},
    };
    for (const Case& c : cases) {
        const bool isDay = c.box == f.day;
        // The expected message has to be registered before runValidate below, which brings it up.
        if (!c.valid)
            test::prompts()
                .expectMsgBox(isDay ? "Invalid day. Please enter a valid day (1-31)."
                                    : "Invalid year. Please enter a valid year.")
                .withTitle(isDay ? "Invalid Day" : "Invalid Year");
        c.box->setText(QString::fromLatin1(c.text));
        // Clears any selection first, so the selected text found after a refusal can only come
        // from the validation, which marks the bad entry for retyping.
        c.box->deselect();
        EXPECT_EQ(c.box->runValidate(), c.valid) << c.text;
        if (!c.valid) {
            EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Exclamation);
            EXPECT_EQ(c.box->selectedText(), QString::fromLatin1(c.text));
        }
    }
}

TEST(DateCheck, FieldsSelectTheirTextOnFocus)
{
    DateCheck f;
    // The handler is called directly because the window is never shown here and could not take
    // real keyboard focus.
    f.window.txtDay_GotFocus();
    EXPECT_EQ(f.day->selectedText(), QStringLiteral("15"));
    f.window.txtYear_GotFocus();
    EXPECT_EQ(f.year->selectedText(), QStringLiteral("2024"));
}

TEST(DateCheck, FollowsTheClockUntilAnotherDateIsEntered)
{
    DateCheck f;
    pinClock(2024, 3, 16, 0, 0, 1);      // past midnight
    // Nothing has been edited, so a tick moves both the caption and the fields to the new day; the
    // two dates stay equal and Set Date stays disabled.
    f.window.tmrRefresh_Timer();
    EXPECT_EQ(f.caption("lblSystemDate"), QStringLiteral("16 March 2024"));
    EXPECT_EQ(f.day->text(), QStringLiteral("16"));
    EXPECT_FALSE(f.setDate->isEnabled());
    EXPECT_TRUE(f.timer->isActive());

    // Changing the text is enough to enable Set Date; no handler is called in between. The enabled
    // button then makes the next tick stop the timer instead of refreshing.
    f.day->setText(QStringLiteral("20"));
    ASSERT_TRUE(f.setDate->isEnabled());
    f.window.tmrRefresh_Timer();
    EXPECT_FALSE(f.timer->isActive());
    pinClock(2024, 3, 17, 0, 0, 1);
    // Even when called by hand after the timer has stopped, the handler must leave the entered 20
    // and the old caption alone, or it would overwrite what the user typed.
    f.window.tmrRefresh_Timer();
    EXPECT_EQ(f.day->text(), QStringLiteral("20"));
    EXPECT_EQ(f.caption("lblSystemDate"), QStringLiteral("16 March 2024"));
}

TEST(DateCheck, SetDateLeavesTheClockAndShowsItsDateAgain)
{
    DateCheck f;
    f.chooseMonth(3);
    ASSERT_TRUE(f.setDate->isEnabled());
    // The entered date is 15 April at this point. The click leaves the clock as it was and loads
    // its date back into the fields, so the month returns to index 2 and the button is disabled
    // again.
    f.setDate->click();
    EXPECT_EQ(clock::now(), test::pinnedNow());
    EXPECT_FALSE(f.setDate->isEnabled());
    EXPECT_EQ(f.month->currentIndex(), 2);
    EXPECT_EQ(f.caption("lblSystemDate"), QStringLiteral("15 March 2024"));
    EXPECT_EQ(f.window.shownDate(), QDate(2024, 3, 15));
}

TEST(DateCheck, NextAndTheTitleBarCloseBothHideTheWindow)
{
    {
        DateCheck f;
        f.window.show();
        f.window.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        EXPECT_FALSE(f.window.isVisible());
        // The window is hidden, not destroyed, so its fields can still be read.
        EXPECT_EQ(f.day->text(), QStringLiteral("15"));
    }
    {
        DateCheck f;
        f.window.show();
        bool cancel = false;
        // Closing from the title bar sets cancel to true: the unload is refused and the window is
        // hidden instead. An unload requested by code, tested below, is let through.
        f.window.Form_QueryUnload(cancel, frmDateCheck::vbFormControlMenu);
        EXPECT_TRUE(cancel);
        EXPECT_FALSE(f.window.isVisible());

        cancel = false;
        f.window.Form_QueryUnload(cancel, frmDateCheck::vbFormCode);
        EXPECT_FALSE(cancel);
    }
}

TEST(DateCheck, TheStartUpsHookShowsTheWindowUntilNext)
{
    // Has to return at once: no click has been queued yet that could end a modal window.
    ShowDateCheckWindow();      // nothing installed: nothing shown

    InstallDateCheckWindow();
    bool seen = false;
    // Queued before the window is shown, because ShowDateCheckWindow blocks until Next is clicked.
    // The callback runs inside the modal event loop, records that the window is visible and then
    // clicks Next, which hides it and lets the call return.
    QTimer::singleShot(0, [&seen] {
        auto* window = qobject_cast<frmDateCheck*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        seen = window->isVisible();
        window->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    ShowDateCheckWindow();
    EXPECT_TRUE(seen);
}
