// The kit tab of a hire contract as the counter uses it: a hire quotation for the customer made in
// its own window; then a new contract on the customer's site takes a second trailer as a kit line,
// picked on the "Kit Group/Quote" tab and updated to the contract, and then the quotation's lines,
// imported with "Select Quotation" and "Update to Contract".

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/modDataAccess.h"
#include "support/ScriptedPromptsFixture.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace qb::journey {
namespace {

// Counts the lines and doesn't just look for one, so that an update applied twice shows up as 2.
// The contract is found by the order number typed in the test; if it isn't stored yet, the join
// gives 0.
int contractLines(const QString& code)
{
    return companyValue(QStringLiteral("SELECT COUNT(*) FROM Bookings INNER JOIN Groups ON Bookings.GroupNumber = "
                                       "Groups.Number WHERE Groups.OrderNum = 'PO-61' AND Bookings.ItemCode = '") +
                        code + QStringLiteral("'"))
        .toInt32();
}

// The two ways of filling the kit tab are told apart by item: TRL2 is picked by hand as a kit line
// and TRL1 comes from the quotation. A line count for either code therefore says which of the two
// updates wrote it.
TEST(Journeys, ContractKit)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("contract-kit"));
    auto& prompts = test::prompts();
    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.inMain(QStringLiteral("shift and a second trailer"), [&](QWidget& w) {
        // No window opens a cashier's shift yet: anna's shift is seeded as the shift window writes it.
        openAnnasShift();
        // A second trailer, made like the first.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Item (Code, Description, Type, Branch, TaxCode, ItemCategoryCode, "
                                         "ItemSubCategoryCode, Price1, Disposed, IsKitItem, IsLinkCode, SubhireItem, "
                                         "MonthlyBilledItem, InStock, Available, ShowOnGrid) SELECT 'TRL2', 'Box "
                                         "trailer 2', Type, Branch, TaxCode, ItemCategoryCode, ItemSubCategoryCode, "
                                         "Price1, False, False, False, False, False, 1, 1, ShowOnGrid FROM Item WHERE "
                                         "Code = 'TRL1'"));
        // The shift and the second trailer are in the database before the first window is opened,
        // so the later pickers can list them.
        j.toolbar(w, QStringLiteral("Contract Cash - New / Edit"));
    });
    // The customer comes before the quotation, because the quotation is made out to someone chosen
    // from the customer list.
    queueContractCustomer(j);
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer added"), [&](QWidget& w) {
        // The list is closed because the quotation is started from the main window's toolbar.
        j.click(w, QStringLiteral("Close"));
    });

    // The quotation: one trailer for the customer, by the day.
    j.inMain(QStringLiteral("quotation from the tool bar"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("Contracts - Quotation"), QStringLiteral("Daily"));
    });
    j.when(QStringLiteral("frmHireQuotation"), QStringLiteral("daily quotation"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("TRL1"));
        j.click(j.find(w, QStringLiteral("btnBack")));
        QWidget& qty = j.find(w, QStringLiteral("txtItemQty"));
        j.typeInto(qty, QStringLiteral("1"));
        // The quantity is typed and then confirmed with Enter in its own box, before the customer
        // is looked for.
        j.pressEnter(qty);
        // Opens the customer list over the quotation; the next step handles it, and "Select <F7>"
        // there leads back to this window.
        j.click(j.find(w, QStringLiteral("btnBrowse")));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer to quote for"), [&](QWidget& w) {
        // "Br" is looked for in the description, which for this customer is "Brink, Pieter".
        searchCustomers(j, w, QStringLiteral("Br"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmHireQuotation"), QStringLiteral("quotation accepted"), [&](QWidget& w) {
        j.click(w, QStringLiteral("<F2> - Accept"));
        j.screenshot(w, QStringLiteral("quotation accepted"));
        // Checked before the window is closed, so it is "Accept" itself that must have stored the
        // quotation, and just once.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM QuotationHeader WHERE WONumber = 0")).toInt32(), 1);
        j.click(w, QStringLiteral("Close"));
    });

    // The contract on the customer's site.
    j.inMain(QStringLiteral("customers again"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("Contract Cash - New / Edit"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customer for the contract"), [&](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Br"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddCustomer"), QStringLiteral("customer's site"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Site Details"));
        // The site's row is chosen first, since "New Contract" is opened for the selected site.
        j.clickCell(w, QStringLiteral("PO Box 12"));
        j.click(w, QStringLiteral("New Contract"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("kit tab"), [&](QWidget& w) {
        // The order number has to be typed before the first update to the contract, because
        // contractLines() can find the stored lines only through it.
        j.typeInto(j.boxBeside(w, QStringLiteral("Order Number :")), QStringLiteral("PO-61"));
        j.clickTab(w, QStringLiteral("Kit Group/Quote"));
        j.screenshot(w, QStringLiteral("kit tab empty"));
        j.click(w, QStringLiteral("Add Item"));
    });
    j.when(QStringLiteral("frmSelectItemListView"), QStringLiteral("kit item picker"), [&](QWidget& w) {
        // The title tells that the picker was opened for kit items: the same window also serves
        // the ordinary "Hire Item" lines.
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Available Kit Items (Contract)"));
        j.screenshot(w, QStringLiteral("kit item picker"));
        j.clickCell(w, QStringLiteral("TRL2"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("kit line"), [&](QWidget& w) {
        // The rows of the tab are numbered from 0, so this is the first kit line.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblKitItem(0)"))), QStringLiteral("TRL2"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblKitBranch(0)"))), QStringLiteral("Stellenbosch, Winelands"));
        j.screenshot(w, QStringLiteral("kit line"));
        // Expected before the click, because the message comes up while the update is still
        // running. Its title is checked along with its text.
        prompts.expectMsgBox(QStringLiteral("Kit Group Updated to Contract")).withTitle(QStringLiteral("Quellbay"));
        j.click(w, QStringLiteral("Update to Contract"));
        // The contract hasn't been saved by its "Save" button yet. For the join to find the line,
        // the update must have stored the contract with its order number as well as the line.
        EXPECT_EQ(contractLines(QStringLiteral("TRL2")), 1);
        j.screenshot(w, QStringLiteral("kit line updated to the contract"));

        // Then the quotation: the tab cleared, its source changed.
        prompts.expectMsgBox(QStringLiteral("Changes Not Applied or Saved! Continue?")).answer(ui::vbYes);
        // The question about changes comes even though the kit line has just been updated to the
        // contract, so it has to be expected here and answered with yes for the tab to be cleared.
        j.click(w, QStringLiteral("Clear Grid"));
        // The source is switched to quotations before "Select Quotation" is clicked, and after the
        // grid has been emptied of the kit line.
        j.click(w, QStringLiteral("Quotation"));
        // Just the fixed beginning of the message is matched, as the rest depends on the
        // quotation. It is expected already here, before the click that opens the picker.
        prompts.expectMsgBox(ui::TextMatch::contains(QStringLiteral("Import of Quotation - ")));
        j.click(w, QStringLiteral("Select Quotation"));
    });
    j.when(QStringLiteral("frmSelectListView"), QStringLiteral("valid quotations"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Valid Quotations"));
        j.screenshot(w, QStringLiteral("valid quotations"));
        // The row is found by the customer's name, which is enough because the test has made one
        // quotation only.
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("quotation lines"), [&](QWidget& w) {
        // The first row held TRL2 before; TRL1 in its place shows that the grid was cleared and
        // filled from the quotation, not added to.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblKitItem(0)"))), QStringLiteral("TRL1"));
        j.screenshot(w, QStringLiteral("quotation lines"));
        prompts.expectMsgBox(QStringLiteral("Quotation Updated to Contract"));
        j.click(w, QStringLiteral("Update to Contract"));
        EXPECT_EQ(contractLines(QStringLiteral("TRL1")), 1);
        // The contract must also remember the quotation it took its lines from. A count of 1 shows
        // too that the second update went into the same contract and didn't make another with this
        // order number.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Groups WHERE OrderNum = 'PO-61' AND "
                                              "QuotationNumber > 0"))
                      .toInt32(),
                  1);
        // After a quotation's update the tab empties itself, with no click on "Clear Grid" as was
        // needed after the kit line.
        EXPECT_TRUE(shownText(j.find(w, QStringLiteral("lblKitItem(0)"))).isEmpty());
        j.clickTab(w, QStringLiteral("Hire Item"));
        const QStringList rows = j.rowsShown(w, QStringLiteral("lvBookings"));
        // Both updates must show in the contract's own list, so the second one hasn't replaced the
        // line of the first. Each code may stand in any row, and all rows are printed if one is
        // missing.
        for (const char* code : {"TRL1", "TRL2"})
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(),
                                    [code](const QString& r) { return r.contains(QString::fromLatin1(code)); }))
                << code << "\n" << rows.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("contract lines"));
        // The lines are stored by now; "Save" ends the editing so that the window can be closed.
        j.click(w, QStringLiteral("Save"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customers after the contract"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    // Does nothing but require that the main window is reached again after the contract and the
    // customer list are closed.
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
}

} // namespace
} // namespace qb::journey
