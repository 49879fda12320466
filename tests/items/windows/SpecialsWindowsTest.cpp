/*
 * Tests the list of specials and the editor for one special, on emptied tables and with the clock
 * pinned. The list window opens the editor modally, so a test installs a modal hook that plays the
 * user inside that call; with an empty hook the editor returns at once and the test calls its
 * handlers directly. Message boxes are scripted ahead of the action that raises them. Edits go
 * into the special in memory, and the tests compare that object, the list rows and the stored rows
 * after accepting and cancelling.
 */
#include "items/windows/frmEditSpecial.h"
#include "items/windows/frmSetupSpecials.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "items/ItemsDatabase.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

const QString kMasterOnly = u"Central Database Sync: Access Only At Master Database."_s;

// Shared ground for both windows: empty special tables, a fixed time of day that decides which
// specials are active, and helpers to seed and read rows.
class SpecialsWindowsTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        // The base set-up runs first, because the deletions below need its database.
        ItemsDatabase::SetUp();
        for (const char* table : {"Specials", "SpecialScheduleItems", "SpecialRatePrices"})
            sql(u"DELETE FROM "_s + QString::fromLatin1(table));
        // Friday 15 March 2024, 10:30.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 30)));
    }
    // The pinned clock and the hook outlive a test. Clearing the hook also drops lambdas that hold
    // references to a test's local variables, such as the opened flag in the synchronisation test.
    void TearDown() override
    {
        clock::unpin();
        modalHook<frmEditSpecial>() = nullptr;
    }
    // Inserts a special straight into the table and returns its Id, read back as the highest one.
    // With dailyAllDay it also gets a daily entry from 00:00 to 23:59, which covers the pinned
    // 10:30 and so makes the special active.
    static std::int32_t special(const QString& description, bool dailyAllDay = false)
    {
        sql(u"INSERT INTO Specials (Description) VALUES ('"_s + description + u"')"_s);
        const std::int32_t id = value(u"SELECT MAX(Id) FROM Specials"_s).toInt32();
        if (dailyAllDay)
            sql(u"INSERT INTO SpecialScheduleItems (Type, Detail, DateSpecified, ScheduledStart, ScheduledEnd, "
                u"SpecialId) VALUES (0, 1, #3/15/2024#, #00:00:00#, #23:59:00#, %1)"_s.arg(id));
        return id;
    }
    // Turns each list row into one string with its cells joined by bars, so a whole list compares
    // in one check. Rows count from 1 and columns from 0. An empty last cell leaves a closing bar,
    // as in "autumn|".
    static QStringList rows(const ListView& list)
    {
        QStringList out;
        for (int r = 1; r <= list.ListItemCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < list.ColumnHeaderCount(); ++c)
                cells << list.ListItems(r)->text(c);
            out << cells.join(u'|');
        }
        return out;
    }
    // Chooses a type in the editor's type list as the user does.
    static void chooseType(frmEditSpecial& e, int type)
    {
        // The position in the type list is the schedule type number itself, so 0 is Daily and 5
        // the date-to-date type.
        e.cboScheduleType->setCurrentIndex(type);
        e.cboScheduleType_Click();
    }
};

TEST_F(SpecialsWindowsTest, EditorLaysOutEachScheduleTypeAndWritesItIntoTheEntry)
{
    auto s = std::make_shared<clsSpecial>();
    frmEditSpecial e;
    modalHook<frmEditSpecial>() = [](frmEditSpecial&) {};
    e.EditSpecial(s);
    EXPECT_FALSE(e.cboScheduleType->isEnabled()) << "no entry shown yet";
    e.btnAdd_Click();
    ASSERT_EQ(s->ScheduleItems().size(), 1u);
    // A new entry starts as Daily with both times at midnight.
    EXPECT_EQ(rows(*e.lvSpecialSchedule), QStringList{u"Daily|00:00:00|00:00:00"_s});
    // Adding alone is not relied on to fill the detail controls; the row is clicked, and only
    // after that are they expected to be enabled.
    e.lvSpecialSchedule_ItemClick(1);
    EXPECT_TRUE(e.cboScheduleType->isEnabled());

    struct Case {
        int type;
        const char* detailCaption;   // "" when no detail control shows
        QWidget* detail;
        const char* start;
        QString format;
    };
    const QString time = regional().timeFormat, date = regional().shortDateFormat;
    // The order matters at both ends. The new entry is already type 0, so starting with 1 makes
    // the first step a real change, and type 5 comes last because the checks after the loop read
    // the list and pickers in that state.
    const Case cases[] = {
        {1, "Day Of Week", e.cboDayOfWeek, "Time Start", time},
        {0, "", nullptr, "Time Start", time},
        {2, "Day Of Month", e.cboDayOfMonth, "Time Start", time},
        {3, "", nullptr, "Time Start", time},
        {4, "Specified Date", e.dpSpecifiedDate, "Time Start", time},
        {5, "", nullptr, "Date Start", date},
    };
    for (const Case& c : cases) {
        chooseType(e, c.type);
        const QString name = e.cboScheduleType->currentText();
        EXPECT_EQ(s->ScheduleItems()[0].ScheduleType(), c.type) << name.toStdString();
        // The times frame follows the detail control, or the type list when the type has none, at
        // a gap of 450 twips. At 15 twips to the pixel that is 30 pixels.
        QWidget* follows = c.detail ? c.detail : static_cast<QWidget*>(e.cboScheduleType);
        EXPECT_EQ(e.frameTimes->x(), follows->x() + follows->width() + 450 / 15) << name.toStdString();
        // The window has not been shown, so isVisible would be false for every control;
        // isVisibleTo asks whether the control would appear along with its window.
        for (QWidget* d : {static_cast<QWidget*>(e.cboDayOfWeek), static_cast<QWidget*>(e.cboDayOfMonth),
                           static_cast<QWidget*>(e.dpSpecifiedDate)})
            EXPECT_EQ(d->isVisibleTo(&e), d == c.detail) << name.toStdString();
        if (c.detail) {
            EXPECT_EQ(e.lblScheduleItemDetailH->text(), QString::fromLatin1(c.detailCaption));
        }
        EXPECT_EQ(e.lblTimeStartH->text(), QString::fromLatin1(c.start));
        EXPECT_EQ(e.dpScheduledStart->displayFormat(), c.format) << name.toStdString();
    }
    // A date-to-date entry lists and picks dates; a time type lists times again.
    EXPECT_EQ(e.lvSpecialSchedule->ListItems(1)->text(1), u"15/03/2024"_s);
    // The entry had midnight times and no date of its own, so the date expected here is the pinned
    // day.
    EXPECT_EQ(e.dpScheduledStart->date(), QDate(2024, 3, 15));
    EXPECT_EQ(e.dpScheduledEnd->text(), u"15/03/2024"_s);
    chooseType(e, 1);
    // List positions count from 0 and stored details from 1: position 0 is stored as 1, Sunday,
    // and position 22 further down shows as the 23rd.
    e.cboDayOfWeek->setCurrentIndex(0);
    e.cboDayOfWeek_Click();
    EXPECT_EQ(s->ScheduleItems()[0].Detail(), 1);
    EXPECT_EQ(rows(*e.lvSpecialSchedule), QStringList{u"Sunday (Weekly)|00:00:00|00:00:00"_s});
    // No handler is called here; changing the picker must reach the entry by itself.
    e.dpScheduledEnd->setTime(QTime(17, 0));
    EXPECT_EQ(s->ScheduleItems()[0].ScheduledEnd().time(), QTime(17, 0));
    chooseType(e, 2);
    e.cboDayOfMonth->setCurrentIndex(22);
    e.cboDayOfMonth_Click();
    EXPECT_EQ(e.lvSpecialSchedule->ListItems(1)->text(0), u"23rd (Monthly)"_s);

    // Removing the last entry disables the detail controls.
    e.btnRemove_Click();
    EXPECT_TRUE(s->ScheduleItems().empty());
    EXPECT_FALSE(e.cboScheduleType->isEnabled());
}

// The description check compares with the other specials without regard to case and takes % and _
// as plain characters.
TEST_F(SpecialsWindowsTest, DescriptionMustBeUniqueIgnoringCaseAndWildcards)
{
    special(u"Winter"_s);
    special(u"50%"_s);
    collSpecials list;
    list.LoadAll();
    // The list is sorted by description, so 50% comes first and Winter second, although Winter was
    // inserted first.
    const auto own = list.Item(2);   // "Winter"
    frmEditSpecial e;
    modalHook<frmEditSpecial>() = [](frmEditSpecial&) {};
    e.EditSpecial(own);
    struct Case {
        const char* text;
        bool unique;
    };
    // Winter and winter pass because a special is not compared with itself. Only the exact 50%
    // clashes. As patterns, 5_% would match the stored 50%, and the stored 50% would match 50%off,
    // so these two fail if wildcards ever take effect.
    const Case cases[] = {{"Winter", true}, {"winter", true}, {"50%", false}, {"50%off", true}, {"5_%", true}};
    for (const Case& c : cases) {
        e.txtDescription->setText(QString::fromLatin1(c.text));
        if (!c.unique)
            test::prompts()
                .expectMsgBox(u"Descriptions must be unique and a similar description already exists."_s)
                .withTitle(u"Description Must Be Unique"_s);
        bool cancel = false;
        e.txtDescription_Validate(cancel);
        EXPECT_EQ(cancel, !c.unique) << c.text;
    }
    EXPECT_EQ(own->Description(), u"5_%"_s) << "the last unique text is taken, untrimmed";

    // Another special's description in another case fails.
    auto fresh = std::make_shared<clsSpecial>();
    // The earlier texts changed the first special in memory only. Its row still reads Winter, so
    // WINTER on a new special has to be refused, and the new special keeps its empty description.
    e.EditSpecial(fresh);
    e.txtDescription->setText(u"WINTER"_s);
    test::prompts().expectMsgBox(u"Descriptions must be unique and a similar description already exists."_s);
    bool cancel = false;
    e.txtDescription_Validate(cancel);
    EXPECT_TRUE(cancel);
    EXPECT_EQ(fresh->Description(), QString());
}

TEST_F(SpecialsWindowsTest, EditorOnALinkedDatabaseOnlyShows)
{
    auto s = std::make_shared<clsSpecial>();
    // The entry is needed so that there is a row to click and to try to remove.
    s->ScheduleItems().emplace_back();
    frmEditSpecial e;
    modalHook<frmEditSpecial>() = [](frmEditSpecial&) {};
    e.EditSpecial(s);
    Parameters()->setSyncSlave(true);
    // One message for each handler called below: the row click, Add, Remove and Accept.
    for (int i = 0; i < 4; ++i)
        test::prompts().expectMsgBox(kMasterOnly).withTitle(u"Quellbay"_s);
    e.lvSpecialSchedule_ItemClick(1);
    EXPECT_FALSE(e.frameScheduleItem->isEnabled());
    e.btnAdd_Click();
    e.lvSpecialSchedule->setSelectedItem(e.lvSpecialSchedule->ListItems(1));
    e.btnRemove_Click();
    e.btnAccept_Click();
    EXPECT_EQ(s->ScheduleItems().size(), 1u);
    EXPECT_FALSE(e.Accept());
}

TEST_F(SpecialsWindowsTest, EscapeEndsTheEditWithoutAccept)
{
    auto s = std::make_shared<clsSpecial>();
    frmEditSpecial e;
    // The key is sent from inside the hook, while EditSpecial is still running, so Escape ends the
    // edit as it would for a user.
    modalHook<frmEditSpecial>() = [](frmEditSpecial& w) {
        w.show();
        QTest::keyClick(&w, Qt::Key_Escape);
    };
    e.EditSpecial(s);
    EXPECT_FALSE(e.Accept());
    EXPECT_FALSE(e.isVisible());
    // The same window is used again to show that Accept reports on the latest edit, not on the
    // first.
    modalHook<frmEditSpecial>() = [](frmEditSpecial& w) { w.btnAccept_Click(); };
    e.EditSpecial(s);
    EXPECT_TRUE(e.Accept());
}

TEST_F(SpecialsWindowsTest, ActiveColumnNarrowsForTheScrollBar)
{
    // The 22nd row is the first to need a scroll bar, for which the column gives up 185 twips: 835
    // becomes 650.
    EXPECT_EQ(SpecialsActiveColumnWidth(21), 835);
    EXPECT_EQ(SpecialsActiveColumnWidth(22), 650);
    // The number is padded to two digits, giving S01 to S21.
    for (int i = 1; i <= 21; ++i)
        special(u"S%1"_s.arg(i, 2, 10, QLatin1Char('0')));
    {
        frmSetupSpecials w;
        // The division drops the remainder, so the widths are 55 pixels here and 43 with the 22nd
        // row.
        EXPECT_EQ(w.lvSpecials->columnWidth(1), 835 / 15);
    }
    special(u"S22"_s);
    frmSetupSpecials w;
    EXPECT_EQ(w.lvSpecials->columnWidth(1), 650 / 15);
}

TEST_F(SpecialsWindowsTest, AddEditAndRemoveKeepListAndTableTogether)
{
    special(u"Winter"_s, true);
    special(u"autumn"_s);
    frmSetupSpecials w;
    // A sort by character code would put Winter before autumn, so this order also shows that case
    // is ignored.
    EXPECT_EQ(rows(*w.lvSpecials), (QStringList{u"autumn|"_s, u"Winter|Active"_s}));
    EXPECT_FALSE(w.btnEdit->isEnabled());
    EXPECT_FALSE(w.btnRemove->isEnabled());

    // A cancelled add writes nothing.
    modalHook<frmEditSpecial>() = [](frmEditSpecial& e) {
        e.txtDescription->setText(u"Spring"_s);
        bool cancel = false;
        // Validation is what moves the typed text into the special, so it must run before the
        // editor is closed for the cancel to have something to discard.
        e.txtDescription_Validate(cancel);
        e.btnCancel_Click();
    };
    w.btnAdd_Click();
    EXPECT_EQ(count(u"Specials"_s), 2);
    EXPECT_EQ(w.lvSpecials->ListItemCount(), 2);

    // An accepted add is stored and sorted in.
    modalHook<frmEditSpecial>() = [](frmEditSpecial& e) {
        e.txtDescription->setText(u"Spring"_s);
        bool cancel = false;
        e.txtDescription_Validate(cancel);
        e.btnAdd_Click();
        e.btnAccept_Click();
    };
    w.btnAdd_Click();
    // Spring has an entry but is not active, since its times run from midnight to midnight and do
    // not take in 10:30.
    EXPECT_EQ(rows(*w.lvSpecials), (QStringList{u"autumn|"_s, u"Spring|"_s, u"Winter|Active"_s}));
    // One entry was seeded with Winter and one came with Spring; the cancelled add left none.
    EXPECT_EQ(count(u"SpecialScheduleItems"_s), 2);

    // A cancelled edit puts the stored description and schedule back, each entry once.
    w.lvSpecials->setSelectedItem(w.lvSpecials->ListItems(3));
    // The click handler is called after the selection is set, because Edit and Remove start out
    // disabled.
    w.lvSpecials_ItemClick();
    modalHook<frmEditSpecial>() = [](frmEditSpecial& e) {
        e.txtDescription->setText(u"Summer"_s);
        bool cancel = false;
        e.txtDescription_Validate(cancel);
        e.btnAdd_Click();
        e.btnCancel_Click();
    };
    w.btnEdit_Click();
    const auto winter = w.Specials().Item(3);
    EXPECT_EQ(winter->Description(), u"Winter"_s);
    EXPECT_EQ(winter->ScheduleItems().size(), 1u);

    // An accepted edit keeps its place.
    modalHook<frmEditSpecial>() = [](frmEditSpecial& e) {
        e.txtDescription->setText(u"Arctic"_s);
        bool cancel = false;
        e.txtDescription_Validate(cancel);
        e.btnAccept_Click();
    };
    w.btnEdit_Click();
    // Arctic would sort first, but an edited row stays third until the list is built again.
    EXPECT_EQ(rows(*w.lvSpecials), (QStringList{u"autumn|"_s, u"Spring|"_s, u"Arctic|Active"_s}));
    EXPECT_EQ(value(u"SELECT Description FROM Specials WHERE Id = %1"_s.arg(winter->Id())).toString(), u"Arctic"_s);

    // Remove asks first; the Delete key runs it; the last removal disables Edit and Remove.
    test::prompts().expectMsgBox(u"Are you sure you wish to permanently remove the selected special ?"_s)
        .withTitle(u"Quellbay"_s)
        .answer(ui::vbNo);
    w.btnRemove_Click();
    EXPECT_EQ(count(u"Specials"_s), 3);
    for (int i = 0; i < 3; ++i) {
        // Each removal takes the first row away, so the next one has to be selected again before
        // the key is pressed.
        w.lvSpecials->setSelectedItem(w.lvSpecials->ListItems(1));
        test::prompts().expectMsgBox(u"Are you sure you wish to permanently remove the selected special ?"_s)
            .answer(ui::vbYes);
        QTest::keyClick(&w, Qt::Key_Delete);
    }
    EXPECT_EQ(count(u"Specials"_s), 0);
    // The entries go with their specials; none may stay behind without an owner.
    EXPECT_EQ(count(u"SpecialScheduleItems"_s), 0);
    EXPECT_FALSE(w.btnRemove->isEnabled());
    QTest::keyClick(&w, Qt::Key_Delete);   // disabled: nothing asked
}

// Remove is refused on a master and on a linked database alike, while the linked one also refuses
// Add and lets Edit open after a warning.
TEST_F(SpecialsWindowsTest, SynchronisationRefusals)
{
    special(u"Winter"_s);
    frmSetupSpecials w;
    w.lvSpecials->setSelectedItem(w.lvSpecials->ListItems(1));
    w.lvSpecials_ItemClick();
    Parameters()->setSyncMaster(true);
    test::prompts().expectMsgBox(u"Central Database Sync: Remove Not Allowed."_s).withTitle(u"Quellbay"_s);
    w.btnRemove_Click();
    // The master flag is cleared first, so the second refusal is due to the linked database alone.
    Parameters()->setSyncMaster(false);
    Parameters()->setSyncSlave(true);
    test::prompts().expectMsgBox(u"Central Database Sync: Remove Not Allowed."_s);
    w.btnRemove_Click();
    test::prompts().expectMsgBox(kMasterOnly);
    w.btnAdd_Click();
    // Edit warns, then opens the editor for viewing.
    bool opened = false;
    modalHook<frmEditSpecial>() = [&opened](frmEditSpecial& e) {
        opened = true;
        e.btnCancel_Click();
    };
    test::prompts().expectMsgBox(u"Central Database Sync: Changes Only Allowed At Master Database."_s);
    w.btnEdit_Click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(count(u"Specials"_s), 1);
}

TEST_F(SpecialsWindowsTest, WindowsFirstShowWhole)
{
    special(u"Winter"_s, true);
    special(u"Weekend"_s);
    frmSetupSpecials w;
    test::checkFirstSize(w, u"frmSetupSpecials"_s);

    auto s = std::make_shared<clsSpecial>();
    s->setDescription(u"Winter"_s);
    s->ScheduleItems().emplace_back();
    s->ScheduleItems().emplace_back();
    // The second entry is weekly, so that clicking it brings up the day list for the size check.
    // Days count from Sunday as 1, which makes 6 Friday.
    s->ScheduleItems().back().setScheduleType(schedule::Weekly);
    s->ScheduleItems().back().setDetail(6);
    frmEditSpecial e;
    modalHook<frmEditSpecial>() = [](frmEditSpecial&) {};
    e.EditSpecial(s);
    e.lvSpecialSchedule_ItemClick(2);
    test::checkFirstSize(e, u"frmEditSpecial"_s);
}

} // namespace
