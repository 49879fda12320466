/*
 * Exercises frmAvailable, one window that serves many lists and is shaped by the number passed to
 * setListType. That number decides which controls are visible, what accept checks first, which
 * page is written and whether the window closes afterwards. The tests set the type, fill in
 * controls and call the button handlers directly. Written pages are read back from disk into a
 * string list, so their content can be searched. Pick lists and the customer browser are answered
 * by hooks instead of a user. The last test covers a lookup that joins the lines of a site
 * address.
 */
#include "reports/windows/frmAvailable.h"

#include "../ListFixture.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/frmSelectAgent.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/StatusTable.h"
#include "reports/ListWindowLookups.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Keeps the text of each opened page, so tests can check both how many were written and what they
// say.
class ListWindowTest : public test::ListFixture {
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        // The file is read as soon as it is opened, in the local 8-bit encoding. One that cannot
        // be read adds nothing, so the page counts in the tests would reveal it.
        setDocumentOpener([this](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                pages << QString::fromLocal8Bit(file.readAll());
        });
        // Branch 10 is Cape Town, the first entry of the branch list; tests about other users
        // change it before building a window.
        CurrentUser()->setBranchID(10);
    }
    void TearDown() override
    {
        // The opener captures this fixture, so it is removed before the fixture goes away.
        setDocumentOpener({});
        ListFixture::TearDown();
    }
    // Returns the texts in display order, so the order of a list is tested along with its content.
    static QStringList entries(const QComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    QStringList pages;
};

TEST_F(ListWindowTest, EachListTypeShowsItsOptionsAndTitle)
{
    // One row per list type. The flags say which groups of controls must be visible, and sorts
    // holds the sort entries joined by a bar, empty when there are none.
    struct Case {
        int type;
        const char* title;
        bool dates, times, categories, legend, itemRow, sort, display, branch;
        const char* sorts;
    };
    const Case cases[] = {
        {0, "List of Availability", true, true, true, false, false, false, false, true, ""},
        {1, "Daily Activity Report", true, false, false, true, false, false, false, true, ""},
        {2, "Item Activity Report", true, false, false, false, true, false, false, false, ""},
        {3, "Subhire Activity Report", true, false, false, false, false, false, false, false, ""},
        {6, "Current Activity Report", true, false, false, false, false, false, false, true, ""},
        {7, "Facility Status", false, false, false, false, false, true, false, true, "Item Code|Item Tariff"},
        {10, "Supplier Payments", true, false, false, false, false, true, true, false, "Customer|Supplier|Item"},
        {11, "Daily Status Report", true, false, false, true, false, false, false, true, ""},
        {15, "Contract Details", true, false, false, true, false, true, false, false,
         "Volume|Customer|Site|Start Date|End Date|Status|Invoice#"},
        {16, "Ablution Hire", true, false, false, true, false, false, false, false, "Contract|Customer|Expected End Date"},
        {20, "Recovery Contracts Reporting", true, false, false, false, true, true, false, false, "Customer|Item"},
        {21, "Supplier Daily Status Report", true, false, false, true, false, false, false, true, ""},
    };
    for (const Case& c : cases) {
        // Adds the type number to a failure message, as the same checks run for each row.
        SCOPED_TRACE(c.type);
        frmAvailable window;
        window.setListType(c.type);
        // A child widget counts as visible only when its window is shown, so the checks below need
        // this call.
        window.show();
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(window.frameSelectDates->isVisible(), c.dates);
        EXPECT_EQ(window.dpTimeStart->isVisible(), c.times);
        EXPECT_EQ(window.frameCategories->isVisible(), c.categories);
        EXPECT_EQ(window.frameLegend->isVisible(), c.legend);
        EXPECT_EQ(window.txtItemCode->isVisible(), c.itemRow);
        EXPECT_EQ(window.frameSortBy->isVisible(), c.sort);
        EXPECT_EQ(window.frameDisplay->isVisible(), c.display);
        EXPECT_EQ(window.frameBranch->isVisible(), c.branch);
        EXPECT_EQ(entries(window.cboSortBy).join(u'|').toStdString(), c.sorts);
        // Types 11 and 21 report on a single day: the date frame is there but the end date is
        // hidden.
        EXPECT_EQ(window.dpDateEnd->isVisible(), c.dates && c.type != 11 && c.type != 21);
        // The buttons have to follow the layout: accept starts no higher than the bottom of a
        // visible branch frame, and cancel must still fit within the window's height.
        EXPECT_GE(window.btnAccept->y(), window.frameBranch->isVisible() ? window.frameBranch->geometry().bottom() : 0);
        EXPECT_LE(window.btnCancel->geometry().bottom(), window.height());
    }
    frmAvailable daily;
    daily.setListType(11);
    EXPECT_EQ(daily.lblStartDate->text(), u"Date : "_s);
    frmAvailable customer;
    customer.setListType(19);
    customer.show();
    // Type 19 reuses the item row for a customer, with its own heading and without the description
    // border.
    EXPECT_EQ(customer.lblItemCodeH->text(), u"Customer"_s);
    EXPECT_FALSE(customer.shapeItemDescBorder->isVisible());

    BusinessType() = business::SelfStorage;
    // Replaced after the business type is set and before the window is built, so the window meets
    // both new values.
    Captions() = std::make_unique<clsCaptions>();
    frmAvailable storage;
    storage.setListType(7);
    // The first two entries are skipped; self-storage adds these three after them, and the first
    // of the three becomes the default.
    EXPECT_EQ(entries(storage.cboSortBy).mid(2), (QStringList{u"Unit Number"_s, u"Floor Number"_s, u"Building Number"_s}));
    EXPECT_EQ(storage.cboSortBy->currentText(), u"Unit Number"_s);
}

TEST_F(ListWindowTest, LoadsWithTodayToTomorrowTheUsersBranchAndTheBusinessTimes)
{
    ExecuteCompanySql(u"UPDATE Parameter SET DefaultTimeStart = #07:30:00#, DefaultTimeEnd = #17:00:00#"_s);
    // The parameters object is replaced so that the times just written to the table are the ones
    // the window reads.
    Parameters() = std::make_shared<clsParameters>();
    frmAvailable window;
    window.setListType(0);
    EXPECT_EQ(window.dpDateStart->date(), QDate(2024, 3, 20));
    EXPECT_EQ(window.dpDateEnd->date(), QDate(2024, 3, 21));
    EXPECT_EQ(window.dpTimeStart->time(), QTime(7, 30));
    EXPECT_EQ(window.dpTimeEnd->time(), QTime(17, 0));
    // A branch without a country is shown by its city alone, with no trailing comma.
    EXPECT_EQ(entries(window.cboBranch), (QStringList{u"Cape Town,  ZA"_s, u"Durban"_s}));
    EXPECT_EQ(window.cboBranch->currentIndex(), 0);
    EXPECT_EQ(window.BranchId(), 10);
    window.cboBranch->setCurrentIndex(1);
    EXPECT_EQ(window.BranchId(), 20);

    // The start never lies after the end.
    window.dpDateEnd->setDate(QDate(2024, 3, 10));
    // Moving one date past the other drags the other along instead of refusing the change. An end
    // of 10 March pulls the start back from 20 March to the same day.
    EXPECT_EQ(window.dpDateStart->date(), QDate(2024, 3, 10));
    window.dpDateStart->setDate(QDate(2024, 4, 2));
    // The same in the other direction: a start of 2 April pushes the end forward from 10 March.
    EXPECT_EQ(window.dpDateEnd->date(), QDate(2024, 4, 2));

    BusinessType() = business::VehicleHire;
    Captions() = std::make_unique<clsCaptions>();
    // A user of all branches has no single branch to preselect, so the list starts at -1 and the
    // user must choose.
    CurrentUser()->setBranchID(AllBranchesId);
    frmAvailable vehicles;
    // Vehicle hire starts both times at 08:00, although the parameters still hold 07:30 and 17:00.
    EXPECT_EQ(vehicles.dpTimeStart->time(), QTime(8, 0));
    EXPECT_EQ(vehicles.dpTimeEnd->time(), QTime(8, 0));
    EXPECT_EQ(vehicles.cboBranch->currentIndex(), -1);
    vehicles.setListType(0);
    test::prompts().expectMsgBox(u"Please select a branch."_s);
    // The missing branch stops accept before a page is written.
    vehicles.btnAccept_Click();
    EXPECT_TRUE(pages.isEmpty());
}

TEST_F(ListWindowTest, LegendStartsOnTheLiveStatusesAndAcceptChecksIt)
{
    frmAvailable window;
    window.setListType(1);
    // The six legend labels follow the order of the status table, so label k and table entry k
    // belong together.
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_EQ(window.lblLegend[k]->text(), StatusTable()[k].Text);
    // Four statuses are ticked from the start. The list comes quoted and separated by commas.
    EXPECT_EQ(window.SelectedStatusList(), u"'P', 'D', 'L', 'A'"_s);
    for (QCheckBox* box : window.chkLegend)
        box->setChecked(false);
    EXPECT_FALSE(window.AnyStatusSelected());
    // With nothing ticked the list is empty, which is why accept has to refuse before using it.
    EXPECT_EQ(window.SelectedStatusList(), QString());
    test::prompts().expectMsgBox(u"At least one status must be selected"_s);
    window.btnAccept_Click();
    EXPECT_TRUE(pages.isEmpty());

    frmAvailable item;
    item.setListType(2);
    // An item report needs a code, and the field is still empty here.
    test::prompts().expectMsgBox(u"Please select a Item"_s);
    item.btnAccept_Click();
    EXPECT_TRUE(pages.isEmpty());
}

TEST_F(ListWindowTest, AcceptWritesThePageAndKeepsTheWindow)
{
    item(u"10001A"_s);
    ExecuteCompanySql(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (3, 'Vans'), (7, 'Cars')"_s);
    frmAvailable window;
    window.setListType(0);
    window.show();
    // Stops the test if the count is wrong, because the next line dereferences the first entry.
    // Entries are counted from 1.
    ASSERT_EQ(window.lvItemCategories->ListItemCount(), 2);
    EXPECT_EQ(window.lvItemCategories->ListItems(1)->Text(), u"3  Vans"_s);
    // The category list can be used only after the option for selected categories is chosen.
    EXPECT_FALSE(window.lvItemCategories->isEnabled());
    window.radSelected->click();
    EXPECT_TRUE(window.lvItemCategories->isEnabled());
    window.btnAccept_Click();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"10001A"_s));
    // Accept leaves this list type open for another run; cancel is what hides it.
    EXPECT_TRUE(window.isVisible());
    window.btnCancel_Click();
    EXPECT_FALSE(window.isVisible());
    // A failing list is shown and the window goes on.
    ExecuteCompanySql(u"DROP TABLE Item"_s);
    window.show();
    // Scripted before accept, since the box appears while the handler is running.
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Error "_s));
    window.btnAccept_Click();
    EXPECT_TRUE(window.isVisible());
    // The busy cursor must be taken off on the failing path too, or the whole application would
    // keep it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ListWindowTest, EachListTypeRunsItsListAndSomeCloseTheWindow)
{
    item(u"10001A"_s);
    struct Case {
        int type;
        const char* title;
        // Of the types in this table only 6 closes the window after writing its page.
        bool staysOpen;
    } cases[] = {
        {0, "<title>List Of Availability</title>", true},
        {1, "<title>Daily Activity Report</title>", true},
        {2, "<title>Hire Item Activity Report</title>", true},
        {6, "<title>Current Activity Report</title>", false},
        {7, "<title>Current Facility Status</title>", true},
        {11, "<html><head><title>Daily Status Report - Branch Cape Town, ZA</title>", true},
        {21, "<html><head><title>Supplier Daily Status Report - Branch Cape Town, ZA</title>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Emptied for each row, so a count of 1 means that this type wrote exactly one page.
        pages.clear();
        frmAvailable window;
        window.setListType(c.type);
        // Filled in for each type for simplicity; type 2 would otherwise stop at its missing item.
        window.txtItemCode->setText(u"10001A"_s);
        window.show();
        window.btnAccept_Click();
        ASSERT_EQ(pages.size(), 1);
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(c.title)));
        EXPECT_EQ(window.isVisible(), c.staysOpen);
    }
    // The overdue list is written as the type is set.
    pages.clear();
    frmAvailable overdue;
    // Type 8 has nothing to ask: setting it produces the page at once, and the window never
    // appears.
    overdue.setListType(8);
    EXPECT_EQ(overdue.windowTitle(), u"Overdue Report"_s);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"<title>Overdue Report</title>"_s));
    EXPECT_FALSE(overdue.isVisible());
    // A number without a list runs nothing.
    pages.clear();
    frmAvailable none;
    none.setListType(4);
    // No message is scripted either, so type 4 has to pass silently.
    none.btnAccept_Click();
    EXPECT_TRUE(pages.isEmpty());
}

TEST_F(ListWindowTest, TheSearchButtonFillsTheCodeFromItsPickList)
{
    QString kind;
    // Takes the place of showing the pick list: the lambda notes which kind was asked for and
    // fills in the answer as a user's choice would.
    modalHook<frmSelectAgent>() = [&kind](frmSelectAgent& list) {
        kind = list.ItemType.value();
        list.Code = u"10001A"_s;
        list.Description = u"Big van"_s;
    };
    frmAvailable items;
    items.setListType(2);
    items.btnSearchItem_Click();
    EXPECT_EQ(kind, u"Item"_s);
    EXPECT_EQ(items.txtItemCode->text(), u"10001A"_s);
    EXPECT_EQ(items.lblItemDescription->text(), u"Big van"_s);

    // A recovery contract brings its period: the end from the third column, the start from the seventh.
    modalHook<frmSelectAgent>() = [&kind](frmSelectAgent& list) {
        kind = list.ItemType.value();
        ListItem* row = list.lvAgents->AddListItem(u"5"_s);
        // Sub-items are counted after the first column, so index 2 is the third column and index 6
        // the seventh.
        row->setSubItems(2, u"30/04/2024"_s);
        row->setSubItems(6, u"01/02/2024"_s);
        list.lvAgents->setCurrentItem(row);
        row->setSelected(true);
        list.Code = u"5"_s;
    };
    frmAvailable contracts;
    contracts.setListType(20);
    contracts.btnSearchItem_Click();
    EXPECT_EQ(kind, u"RecoveryContract"_s);
    EXPECT_EQ(contracts.txtItemCode->text(), u"5"_s);
    // The texts are read day first: 01/02/2024 is 1 February, not 2 January.
    EXPECT_EQ(contracts.dpDateStart->date(), QDate(2024, 2, 1));
    EXPECT_EQ(contracts.dpDateEnd->date(), QDate(2024, 4, 30));
    // The hook is global and refers to a local variable, so it must be removed before the test
    // returns.
    modalHook<frmSelectAgent>() = nullptr;

    // The customer browser only changes the code when it returns a customer.
    std::vector<std::pair<bool, bool>> asked;
    QString number = u"C7"_s;
    mainWindowTargets().showCustomerBrowser = [&](frmCustomersKestra& browser) {
        asked.emplace_back(browser.IsCashContract, browser.CorporateOnly);
        browser.Number = number;
        browser.Description = u"Corporate"_s;
    };
    frmAvailable customers;
    customers.setListType(19);
    customers.btnSearchItem_Click();
    // The second call returns an empty number, as when no customer is chosen, so C7 from the first
    // call has to stay.
    number.clear();
    customers.btnSearchItem_Click();
    mainWindowTargets().showCustomerBrowser = nullptr;
    EXPECT_EQ(customers.txtItemCode->text(), u"C7"_s);
    EXPECT_EQ(customers.lblItemDescription->text(), u"Corporate"_s);
    ASSERT_EQ(asked.size(), 2u);
    // The browser is asked for corporate customers and not for cash contracts.
    EXPECT_EQ(asked[0], std::make_pair(false, true));
}

TEST_F(ListWindowTest, SiteAddressJoinsTheFilledLines)
{
    ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, DelAddress1, DelAddress2, DelAddress3) VALUES "_s
                      u"(5, '1 Main Road', '', 'Woodstock')"_s);
    // The empty second line is left out together with its separator, so no double comma appears.
    EXPECT_EQ(GetSiteAddressText(u"5"_s), u"1 Main Road, Woodstock"_s);
    EXPECT_EQ(GetSiteAddressText(u"6"_s), QString());
    // A percent sign is not treated as a wildcard; otherwise it would find address 5.
    EXPECT_EQ(GetSiteAddressText(u"%"_s), QString());
}

} // namespace
} // namespace qb
