/*
 * Drives the arrival, utilization and general list windows by calling their handlers directly,
 * without showing them. Pages that a window opens are caught by a document opener, which reads the
 * file into pages, and message boxes are met by expectations set beforehand. The clock is pinned
 * to 20 March 2024, so periods that start from today are the same on each run. A test therefore
 * sets up data, works the controls, accepts, and then looks at the pages and dates left behind.
 */
#include "reports/windows/frmArrival.h"
#include "reports/windows/frmAvailable.h"
#include "reports/windows/frmUtilization.h"

#include "bookings/BookingFixture.h"
#include "controls/ListView.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ArrivalWindowsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0)));
        // Takes the place of opening the document for the user. A file that cannot be read adds
        // nothing, so a missing page shows up in the size checks.
        setDocumentOpener([this](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                pages << QString::fromLocal8Bit(file.readAll());
        });
        ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Description) VALUES ('DAY', 'Daily')"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Category, Branch) VALUES ('A1', 'Cabin', 'Serial', 'DAY', 0), "_s
                          u"('B1', 'Van', 'Serial', 'DAY', 0)"_s);
        Parameters()->setDefaultTimeStart(DateTime::fromTime(QTime(6, 0)));
        Parameters()->setDefaultTimeEnd(DateTime::fromTime(QTime(18, 0)));
    }
    // The opener captures this fixture and must be removed before the fixture is destroyed. The
    // business type is a shared setting that one test changes, so it goes back to 2 for the tests
    // that follow.
    void TearDown() override
    {
        setDocumentOpener({});
        clock::unpin();
        BusinessType() = 2;
    }
    static QStringList entries(const QComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    QStringList pages;
};

TEST_F(ArrivalWindowsTest, ArrivalCaptionChoosesTheListAndAcceptMendsTheDates)
{
    insertBooking(1, u"A1"_s, u"L"_s, u"21 March 2024"_s, u"23 March 2024"_s);
    frmArrival w;
    // The title is more than a label: "Collections List" gives the arrivals and "Returns List" the
    // departures, so it is set before the form handlers run.
    w.setWindowTitle(u"Collections List"_s);
    w.Form_Load();
    w.Form_Activate();
    EXPECT_FALSE(w.Departures());
    EXPECT_EQ(entries(w.cboSortOrder), (QStringList{u"Customer Description"_s, u"Hire Number"_s, u"Item Number"_s,
                                                     u"Return Date"_s, u"Status"_s}));
    EXPECT_EQ(w.lbSelectedCategories->count(), 1);
    EXPECT_FALSE(w.lbSelectedCategories->isEnabled());
    // In Qt, setChecked() does not emit clicked(), so the click handler that enables the category
    // list has to be called by hand.
    w.radCategoriesSelected->setChecked(true);
    w.radCategoriesSelected_Click();
    EXPECT_TRUE(w.lbSelectedCategories->isEnabled());
    w.lbSelectedCategories->item(0)->setSelected(true);
    EXPECT_EQ(w.BuildTariffFilter(), u"Category LIKE 'DAY'"_s);

    // A start after the end is told and moved to the end; the list is still written.
    w.dpDateStart->setDate(QDate(2024, 3, 22));
    w.dpDateEnd->setDate(QDate(2024, 3, 21));
    // The expectation must be in place before the click, because the box comes up while
    // btnAccept_Click() is still running.
    test::prompts().expectMsgBox(u"Invalid date selection ! Start date 22/03/2024\nchanged to 21/03/2024."_s);
    w.btnAccept_Click();
    EXPECT_EQ(w.dpDateStart->date(), QDate(2024, 3, 21));
    // ASSERT rather than EXPECT: the lines below index pages[0], which would be out of range on an
    // empty list.
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"21 March 2024"_s));
    EXPECT_TRUE(pages[0].contains(u"<title>Collections List Report</title>"_s));

    frmArrival d;
    d.setWindowTitle(u"Returns List"_s);
    d.Form_Load();
    d.Form_Activate();
    EXPECT_TRUE(d.Departures());
    EXPECT_TRUE(entries(d.cboSortOrder).contains(u"Collection Date"_s));
    test::prompts().expectMsgBox(u"No returns are scheduled for the specified period"_s);
    d.btnAccept_Click();
    // With nothing to list, the message takes the place of the page, so the count is still the one
    // from the first window.
    EXPECT_EQ(pages.size(), 1);

    // A failing query is shown and the window stays for another try.
    ExecuteCompanySql(u"DROP TABLE CustomerMonthlyBillingDetails"_s);
    // The table is dropped last, since the two windows above need the query to work. Afterwards
    // result() is still 0 and no page has been added.
    frmArrival broken;
    broken.Form_Load();
    broken.Form_Activate();
    test::prompts().expectMsgBox(u"BuildArrivalsList: Error -2147467259  -  no such table: CustomerMonthlyBillingDetails"_s);
    broken.btnAccept_Click();
    EXPECT_EQ(broken.result(), 0);
    EXPECT_EQ(pages.size(), 1);
}

TEST_F(ArrivalWindowsTest, UtilizationChoosesItemsAndKeepsThePeriodInOrder)
{
    insertBooking(1, u"A1"_s, u"L"_s, u"19 March 2024"_s, u"22 March 2024"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET PricePerItem = 100"_s);
    frmUtilization w;
    w.Form_Load();
    w.Form_Activate();
    EXPECT_EQ(w.chkIncludeNonRev->text(), u"Include Non Rev Hire"_s);
    ASSERT_EQ(w.lvItems->ListItemCount(), 2);
    // ListItems() counts from 1, so this is B1. While every item is reported, the rows are ticked
    // and the list is locked.
    EXPECT_TRUE(w.lvItems->ListItems(2)->Checked());
    EXPECT_FALSE(w.lvItems->isEnabled());

    w.radItemSel->setChecked(true);
    // Switching to selected items clears the ticks, which is why accepting straight away is
    // refused until one item is ticked again.
    w.radItemSel_Click();
    test::prompts().expectMsgBox(u"You must check at least one Item."_s);
    w.btnAccept_Click();
    EXPECT_TRUE(pages.isEmpty());
    w.lvItems->ListItems(1)->setChecked(true);
    w.btnAccept_Click();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;A1</font></td>"_s));
    // At a price of 100 this is 1.5 days, as in a two-day period from 06:00 to 18:00 that the
    // booking covers throughout.
    EXPECT_TRUE(pages[0].contains(u">150.00</font>"_s));
    EXPECT_FALSE(pages[0].contains(u"B1"_s));

    // The end before the start moves the start to the day before, and the other way round.
    w.dpDateEnd->setDate(QDate(2024, 3, 10));
    // No handler is called here: changing one date adjusts the other at once. The start lay after
    // 10 March, so it becomes 9 March; a start of 15 March then pushes the end to the 16th.
    EXPECT_EQ(w.dpDateStart->date(), QDate(2024, 3, 9));
    w.dpDateStart->setDate(QDate(2024, 3, 15));
    EXPECT_EQ(w.dpDateEnd->date(), QDate(2024, 3, 16));
    w.dpDateEnd->setDate(QDate(2024, 3, 15));   // one day, 06:00 to 18:00: accepted
    EXPECT_EQ(w.dpDateStart->date(), QDate(2024, 3, 15));
    test::prompts().expectMsgBox(u"No reservations were made within the specified period."_s);
    w.btnAccept_Click();

    // Self storage reports every unit and never counts status "N".
    BusinessType() = 4;
    // The business type and the captions are both replaced before the window is created, so it is
    // built with the new settings.
    Captions() = std::make_unique<clsCaptions>();
    frmUtilization s;
    s.Form_Load();
    s.Form_Activate();
    // The window is never shown, so isVisible() would be false for any child. isVisibleTo() tells
    // whether the control would appear once the window does.
    EXPECT_FALSE(s.FrameItems->isVisibleTo(&s));
    EXPECT_FALSE(s.chkIncludeNonRev->isVisibleTo(&s));
    EXPECT_TRUE(s.lvItems->ListItems(1)->Checked());
}

TEST_F(ArrivalWindowsTest, ListWindowRunsTheSubhireAndRecoveryLists)
{
    struct Case {
        int type;
        const char* message;
    };
    // These run while there are no subhires or supplier payments in the tables, so each list type
    // answers with its own message. The subhire row needed for a real page is inserted after the
    // loop.
    const Case cases[] = {{3, "No items were subhired within the specified period."},
                          {10, "No supplier payments were made within the specified period."},
                          {12, "No items were subhired within the specified period"},
                          {20, "No Records to display!"}};
    for (const Case& c : cases) {
        frmAvailable window;
        window.setListType(c.type);
        test::prompts().expectMsgBox(QString::fromUtf8(c.message));
        window.btnAccept_Click();
    }
    ExecuteCompanySql(u"INSERT INTO Subhires (Number, DateStart, SupplierCode) VALUES (1, #20 March 2024#, 'S1')"_s);
    frmAvailable activity;
    activity.setListType(3);
    activity.btnAccept_Click();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"<title>Subhire Activity Report</title>"_s));

    frmAvailable recovery;
    recovery.setListType(20);
    // For type 20 this box holds the contract number. Text that is not a whole number is answered
    // with a message.
    recovery.txtItemCode->setText(u"12'; DROP"_s);
    test::prompts().expectMsgBox(u"The contract number must be a whole number."_s);
    recovery.btnAccept_Click();
}

} // namespace
} // namespace qb
