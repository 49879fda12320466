/*
 * Drives the hygiene schedule window against a seeded company database and checks what its lists,
 * labels and prints show. Each test starts from two contracts, H1 at S1 and H2 at S2, loads the
 * window by calling Form_Load itself, then acts through radio buttons, list ticks and function
 * keys. The window spreads one table over parallel lists, so a row number means the same service
 * in each lvSchedule list. Message boxes are scripted before the key that raises them, and printed
 * documents are caught as file paths instead of being opened.
 */
#include "hygiene/windows/frmHygieneSchedule.h"

#include "controls/ListView.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Printing.h"
#include "hygiene/HygieneFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Branch 3 (the user's, entry 1) with sites S1 and S2; Monday 15 January the next service of both.
class HygieneScheduleWindowTest : public test::HygieneFixture {
protected:
    // The base fixture comes first because the inserts below need its database. The user is loaded
    // from the row just inserted and then put on branch 3, which must match the Leeds entry and
    // the BranchID of the bookings for the window to find them.
    void SetUp() override
    {
        HygieneFixture::SetUp();
        Parameters() = std::make_shared<clsParameters>();
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
        CurrentUser()->setBranchID(3);
        // The entry for all branches takes index 0, so Leeds lands at index 1.
        BranchTable() = {AllBranchesEntry()};
        BranchEntry leeds;
        leeds.Id = 3;
        leeds.City = u"Leeds"_s;
        BranchTable().push_back(leeds);
        // The opener only records the path, so a test can read the printed file and no viewer
        // starts.
        setDocumentOpener([this](const QString& path) { shown << path; });
        // Both bookings below carry group number 40. Group and bookings share the increment date
        // of 10 January, the date the window is expected to open on.
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Status, DateStart, DateEnd, IncrementDate) VALUES "
                          u"(40, 'L', #1 January 2024#, #31 January 2024#, #10 January 2024#)"_s);
        int number = 1;
        // The counter ties the names together: S1 gets item H1 and booking 1, S2 gets item H2 and
        // booking 2. The expected column texts depend on this order.
        for (const char* site : {"S1", "S2"}) {
            const QString code = u"H"_s + QString::number(number);
            ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type) VALUES ('"_s + code +
                              u"', 'Soap unit', 'Hygiene')"_s);
            // Twelve flags, as many as the rows the window is expected to list in lvScheduleNew.
            ExecuteCompanySql(u"INSERT INTO ItemDetailsVehicle (Code, Schedule) VALUES ('"_s + code +
                              u"', 'F,F,F,F,F,F,F,F,F,F,F,F')"_s);
            // The adjacent literals are joined before arg runs, so the three places are filled
            // over the whole statement in one pass: %1 the booking number, %2 the item code, %3
            // the site.
            ExecuteCompanySql(
                u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, ClientDescription, "
                u"ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, Invoiced, "
                u"DurationCharged, WebCreationTimeStamp, GroupNumber, PricePerItem, QtyMain, SiteNumber, "
                u"SiteDescription, BranchID, ETA, IncrementDate) VALUES (%1, '%2', 0, 'L', 'C1', 'C', "
                u"#1 January 2024#, #08:00:00#, #31 March 2024#, #08:00:00#, #1 January 2024#, False, 0, "
                u"#1 January 2024#, 40, 0, 1, '%3', 'Site', 3, #15 January 2024#, #10 January 2024#)"_s.arg(
                    QString::number(number), code, QString::fromLatin1(site)));
            // The open service has only a zero time as its service date; the due date of 15
            // January and the IsNextService flag mark it as the one still to come.
            ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (ItemCode, BookingNumber, ServiceDate, "
                              u"ServiceDueDate, IsNextService) VALUES ('"_s +
                              code + u"', "_s + QString::number(number) + u", #00:00:00#, #15 January 2024#, True)"_s);
            ++number;
        }
    }
    // The opener holds a pointer to this fixture, so it must be cleared before the fixture is
    // destroyed.
    void TearDown() override { setDocumentOpener(nullptr); }

    // sendEvent delivers the key at once, so the window has handled it, message boxes included,
    // when press returns. That also lets the event live on the stack.
    static void press(QWidget& w, int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &event);
    }
    // Joins one column over all rows, counted from 1, so a single comparison checks both the
    // values and their order. An empty list gives an empty string.
    static QString column(const ListView& list, int subItem = 0)
    {
        QStringList out;
        for (int r = 1; r <= list.ListItemCount(); ++r)
            out << list.ListItems(r)->SubItems(subItem);
        return out.join(u',');
    }

    // Paths handed to the document opener, in order; empty as long as nothing was printed.
    QStringList shown;
};

TEST_F(HygieneScheduleWindowTest, OpensBySiteOnTheUsersBranchAndTheLatestContractsDate)
{
    frmHygieneSchedule w;
    w.Form_Load();
    EXPECT_EQ(w.cboBranches->currentText(), u"Leeds"_s);
    EXPECT_FALSE(w.cboBranches->isEnabled());
    // 10 January 2024 is a Wednesday, so the week around it runs from Sunday 7 to Saturday 13
    // January, the first and last date labels. The labels end in a space, which the comparison
    // includes.
    EXPECT_EQ(w.dpSelectionDate->date(), QDate(2024, 1, 10));
    EXPECT_EQ(w.lblDate[1]->text(), u"07/01/2024 "_s);
    EXPECT_EQ(w.lblDate[7]->text(), u"13/01/2024 "_s);
    EXPECT_EQ(column(*w.lvSchedule[0]), u"S1,S2"_s);
    EXPECT_EQ(column(*w.lvSchedule[9]), u"1,2"_s);
    EXPECT_EQ(column(*w.lvSchedule[8]), u"X,X"_s);
    EXPECT_TRUE(w.lvSchedule[0]->ListItems(2)->Checked());
    EXPECT_EQ(w.lvScheduleNew->ListItemCount(), 12);
    EXPECT_FALSE(w.radUnScheduled->isEnabled());

    w.radReSchedule->setChecked(true);
    test::checkFirstSize(w, u"frmHygieneSchedule"_s);
    w.radHideSchedule->setChecked(true);

    // No highlighted row, and scrolling: nothing happens.
    w.btnContract_Click();
    // There is no expectation after these calls: the test passes as long as reading the scroll
    // state and pressing each of the six buttons raises nothing.
    w.ReadScrollInfo();
    for (int i = 0; i < 6; ++i)
        w.btnScroll_Click(i);
}

// Follows a new schedule from choice to preview with F8 and to saving with F9. Only the first
// service stays ticked, so the second shows that unticked rows are left alone at both stages.
TEST_F(HygieneScheduleWindowTest, ANewWeeklyScheduleShownOnTheTickedRowAndApplied)
{
    frmHygieneSchedule w;
    w.Form_Load();
    w.radReSchedule->setChecked(true);
    w.lvScheduleNew->ListItems(2)->setChecked(true);  // Monday
    // The handler is called directly after the tick is set, standing in for the user's click on
    // that row.
    w.ScheduleNewTicked(2);
    w.lvScheduleNew->ListItems(9)->setChecked(true);  // Week
    w.ScheduleNewTicked(9);
    // With Monday and Week chosen the window proposes 15 January, itself a Monday. The test then
    // moves it one week on to 22 January, so the new date can be told from the old one.
    EXPECT_EQ(w.dpNextServiceDate->date(), QDate(2024, 1, 15));
    w.dpNextServiceDate->setDate(QDate(2024, 1, 22));
    w.lvSchedule[0]->ListItems(2)->setChecked(false);
    press(w, Qt::Key_F8);
    // The ticked row's mark changes from X to 7 and its date to 22 January, while the unticked row
    // keeps X and 15 January.
    EXPECT_EQ(column(*w.lvSchedule[8]), u"7,X"_s);
    EXPECT_EQ(column(*w.lvSchedule[0], 2), u"22/01/2024,15/01/2024"_s);

    // The answer has to be scripted first, because the question is asked while press is still
    // running.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Would you like to continue"_s)).answer(ui::vbYes);
    press(w, Qt::Key_F9);
    EXPECT_TRUE(w.radHideSchedule->isChecked());
    // The same values after F9 as in the preview, now with the window back in its hidden-schedule
    // state.
    EXPECT_EQ(column(*w.lvSchedule[0], 2), u"22/01/2024,15/01/2024"_s);
    EXPECT_EQ(column(*w.lvSchedule[8]), u"7,X"_s);
    EXPECT_TRUE(w.lvSchedule[2]->ListItems(1)->Checked());
    EXPECT_TRUE(shown.isEmpty());

    // F9 under "Not Selected": only reloaded.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Would you like to continue"_s)).answer(ui::vbYes);
    // Row 12 is the "Not Selected" choice. The values saved before must still stand afterwards.
    w.lvScheduleNew->ListItems(12)->setChecked(true);
    press(w, Qt::Key_F9);
    EXPECT_EQ(column(*w.lvSchedule[8]), u"7,X"_s);
}

TEST_F(HygieneScheduleWindowTest, ByItemAndThePrintedSchedule)
{
    frmHygieneSchedule w;
    w.Form_Load();
    w.radItem->setChecked(true);
    EXPECT_EQ(column(*w.lvSchedule[0]), u"H1,H2"_s);
    EXPECT_EQ(w.lvSchedule[0]->ColumnHeaderText(4), u"CoNo "_s);
    // Clearing all ticks and setting the first again leaves H1 as the only row to print, so H2
    // must be missing from the page.
    w.btnSelectNone_Click();
    w.lvSchedule[0]->ListItems(1)->setChecked(true);
    press(w, Qt::Key_F4);
    // An ASSERT, since the next line reads shown[0] and would be out of range if nothing had been
    // printed.
    ASSERT_EQ(shown.size(), 1);
    QFile file(shown[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(file.readAll());
    // The surrounding markup is part of the search, so the item code must stand alone in its cell
    // and not merely occur somewhere in the page.
    EXPECT_TRUE(page.contains(u">H1</FONT>"_s));
    EXPECT_FALSE(page.contains(u">H2</FONT>"_s));
    EXPECT_TRUE(page.contains(u"Branch - Leeds"_s));

    // Display New refused without a weekday.
    w.radReSchedule->setChecked(true);
    // Leaves row 9, Week, as the one tick. An interval without a weekday is not enough for F8,
    // which must answer with the message.
    for (int r = 1; r <= 12; ++r)
        w.lvScheduleNew->ListItems(r)->setChecked(r == 9);
    test::prompts().expectMsgBox(u"Schedule options must be selected."_s).withTitle(u"Quellbay"_s);
    press(w, Qt::Key_F8);
}

} // namespace
} // namespace qb
