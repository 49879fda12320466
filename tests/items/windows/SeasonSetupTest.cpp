/*
 * Tests the window that adds and edits seasons, which must follow one another without a gap. A new
 * season starts the day after the last one ends, and moving a date on an edited season moves the
 * neighbour's date with it. Changes show in the list first and reach the Seasons table through
 * Apply, so the tests compare both. The clock is pinned, because the default dates and the check
 * for a season already begun depend on today.
 */
#include "items/windows/frmSetupSeason.h"

#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "items/ItemsDatabase.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QDateEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class SeasonSetupTest : public test::ItemsDatabase {
protected:
    void SetUp() override
    {
        ItemsDatabase::SetUp();
        // Today is 1 June 2026, which falls inside the Summer season of the edit test.
        clock::pin(DateTime::fromDate(QDate(2026, 6, 1), QTime(9, 0)));
        sql(u"DELETE FROM Seasons"_s);
    }
    // The name goes into the SQL as it is, so it must not contain an apostrophe. Dates have the
    // month written out, which leaves no doubt about day and month order.
    static void season(const QString& name, const QString& start, const QString& end)
    {
        sql(u"INSERT INTO Seasons (Description, DateStart, DateEnd) VALUES ('"_s + name + u"', #"_s + start + u"#, #"_s +
            end + u"#)"_s);
    }
    // Gives one string per season, such as "Winter:2026-07-01:2026-09-30", read from the database
    // and not from the window.
    static QStringList stored()
    {
        QStringList out;
        for (const SeasonRow& s : LoadSeasonRows())
            out << s.Description + u':' + s.Start.toString(Qt::ISODate) + u':' + s.End.toString(Qt::ISODate);
        return out;
    }
};

TEST_F(SeasonSetupTest, NewSeasonFollowsTheLastOrStartsToday)
{
    {
        frmSetupSeason w;
        w.cmdSeasonAdd_Click();
        // With no seasons stored, the new one starts today, ends tomorrow, and its start may be
        // changed.
        EXPECT_EQ(w.DTStartS->date(), QDate(2026, 6, 1));
        EXPECT_EQ(w.DTEndS->date(), QDate(2026, 6, 2));
        EXPECT_TRUE(w.DTStartS->isEnabled());
        EXPECT_FALSE(w.cmdDelSeason->isEnabled());
    }
    season(u"Winter"_s, u"1 July 2026"_s, u"30 September 2026"_s);
    frmSetupSeason w;
    w.cmdSeasonAdd_Click();
    // Winter ends on 30 September, so the start is fixed at 1 October; a free choice could leave a
    // gap or an overlap.
    EXPECT_EQ(w.DTStartS->date(), QDate(2026, 10, 1));
    EXPECT_FALSE(w.DTStartS->isEnabled());
    test::prompts().expectMsgBox(u"Enter a Description for Season"_s);
    w.cmdApply_Click();
    w.txtDesc->setText(u"Spring"_s);
    // The end now equals the start, which counts as less than one day.
    w.DTEndS->setDate(QDate(2026, 10, 1));
    test::prompts().expectMsgBox(u"A Season must be at least one day in length"_s).withTitle(u"Invalid Season Length"_s);
    w.cmdApply_Click();
    w.DTEndS->setDate(QDate(2026, 12, 31));
    test::prompts().expectMsgBox(u"Changes made successfully."_s);
    w.cmdApply_Click();
    EXPECT_EQ(stored(), (QStringList{u"Winter:2026-07-01:2026-09-30"_s, u"Spring:2026-10-01:2026-12-31"_s}));
    EXPECT_EQ(w.ListViewSeasons->ListItemCount(), 2);
    EXPECT_FALSE(w.cmdApply->isEnabled());
}

TEST_F(SeasonSetupTest, EditChecksAndStoresTheNeighbourWithoutAGap)
{
    season(u"Summer"_s, u"1 January 2026"_s, u"30 June 2026"_s);
    season(u"Winter"_s, u"1 July 2026"_s, u"30 September 2026"_s);
    season(u"Spring"_s, u"1 October 2026"_s, u"31 December 2026"_s);
    frmSetupSeason w;
    test::prompts().expectMsgBox(u"Select a Season to Edit"_s).withTitle(u"Select a Season"_s);
    w.cmdEditSeasons_Click();

    struct Case {
        const char* what;
        int row;
        bool start;
        QDate date;
        const char* message;
        const char* title;
    };
    // The last two cases fail because of the neighbour. Starting Spring on 2 July would end Winter
    // on 1 July, its own first day; ending Winter on 30 December would start Spring on 31
    // December, its own last day.
    const Case refused[] = {
        {"a season already begun", 1, false, QDate(2026, 6, 20), "Only Provisional Seasons may be Edit", "Seasons"},
        {"one day long", 3, false, QDate(2026, 10, 2), "Seasons need to be at least One Day in length",
         "Invalid Season length"},
        {"no day left to the season before", 3, true, QDate(2026, 7, 2), "Seasons must be atleast One Day in length",
         "Invalid Season Length"},
        {"no day left to the season after", 2, false, QDate(2026, 12, 30), "Seasons must be atleast One Day in length",
         "Invalid Season Length"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        // A refusal ends the edit, so each case selects its row and clicks Edit again.
        w.ListViewSeasons_Click(c.row);
        w.cmdEditSeasons_Click();
        // Scripted after the Edit click because the date change is what raises the message, even
        // for a season already begun.
        test::prompts().expectMsgBox(QString::fromUtf8(c.message)).withTitle(QString::fromUtf8(c.title));
        (c.start ? w.DTStartS : w.DTEndS)->setDate(c.date);
        EXPECT_FALSE(w.DTStartS->isEnabled());
        EXPECT_EQ(w.ListViewSeasons->ListItems(c.row)->SubItems(2).isEmpty(), false);
    }

    // Answering No stores nothing; Yes stores the season and the neighbour it moved.
    w.ListViewSeasons_Click(3);
    w.cmdEditSeasons_Click();
    w.DTStartS->setDate(QDate(2026, 9, 15));
    // Winter's end follows to the day before Spring's new start, in the list alone so far.
    EXPECT_EQ(w.ListViewSeasons->ListItems(2)->SubItems(3), u"14/09/2026"_s);
    test::prompts().expectMsgBox(u"Apply Changes?"_s).withTitle(u"Edit"_s).answer(ui::vbNo);
    w.cmdApply_Click();
    EXPECT_EQ(stored()[2], u"Spring:2026-10-01:2026-12-31"_s);
    // No also puts the neighbour's old date back in the list.
    EXPECT_EQ(w.ListViewSeasons->ListItems(2)->SubItems(3), u"30/09/2026"_s);

    // The edit ended with the No, so the same change is made again from the start.
    w.ListViewSeasons_Click(3);
    w.cmdEditSeasons_Click();
    w.DTStartS->setDate(QDate(2026, 9, 15));
    test::prompts().expectMsgBox(u"Apply Changes?"_s).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"Changes made successfully."_s);
    w.cmdApply_Click();
    // Spring and the Winter end it moved are stored together, while Summer keeps its dates.
    EXPECT_EQ(stored(), (QStringList{u"Summer:2026-01-01:2026-06-30"_s, u"Winter:2026-07-01:2026-09-14"_s,
                                     u"Spring:2026-09-15:2026-12-31"_s}));
}

} // namespace
