// The hire contract window worked from its function keys, as the counter does: a new contract
// takes two trailers with "Add New <F3>", "On Rent <F8>" and "Apply Selection <F2>" put both on
// rent, and "Return <F10>", "Select All <F5>" (with the trailer that stays out unticked) and F2
// bring one back. Each key goes where the keyboard is, also right after each date dialog.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "controls/ListView.h"
#include "core/clsPOSParameter.h"
#include "core/modDataAccess.h"

#include <QDateEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// Reads the stored status of a line, not the one in the list. The contract is found by the order
// number the test types, as its own number is given by the program. The codes met here are "L" for
// a line on rent and "A" for a returned one.
QString lineStatus(const QString& code)
{
    return companyValue(QStringLiteral("SELECT Bookings.Status FROM Bookings INNER JOIN Groups ON Bookings.GroupNumber = "
                                       "Groups.Number WHERE Groups.OrderNum = 'PO-77' AND Bookings.ItemCode = '") +
                        code + QStringLiteral("'"))
        .toString();
}

// Items are numbered from 1, so the loop runs up to and including ListItemCount(). An empty list
// gives 0.
int ticked(ListView& list)
{
    int n = 0;
    for (int i = 1; i <= list.ListItemCount(); ++i)
        n += list.ListItems(i)->Checked() ? 1 : 0;
    return n;
}

// "Add New <F3>" and the item picker's row of the code, accepted.
void addByKey(Journey& j, const QString& code)
{
    // Waits until the window has the keyboard and not merely until it is shown, because a key
    // pressed earlier would go to another window.
    j.whenReady(QStringLiteral("frmGroups"), QStringLiteral("F3 for ") + code, &Journey::hasKeyboard,
                [&j](QWidget& w) { j.press(w, Qt::Key_F3); });
    // The code is captured by value: this step runs long after addByKey has returned, when a
    // reference to its parameter could be dangling. The journey itself outlives its steps and is
    // captured by reference.
    j.when(QStringLiteral("frmSelectItemListView"), QStringLiteral("pick ") + code, [&j, code](QWidget& w) {
        j.clickCell(w, code);
        j.click(w, QStringLiteral("Accept"));
    });
}

// The test goes round twice through the same pattern: a function key selects an action, ticks say
// which lines it is for, F2 applies it, and a date dialog follows. The statuses are then read from
// the database at the start of the next step, once the dialogs have been answered.
TEST(Journeys, ContractLinesByTheirKeys)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("contract-keys"));
    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("shift, charges and a second trailer"), [&](QWidget&) {
        // No window opens a cashier's shift, names the return-fee charges or copies an item yet.
        openAnnasShift();
        // There is no WHERE, so every POSParameter row gets the code, and the late return,
        // replacement and repair charges all use the one item 'DEL'.
        ExecuteCompanySql(QStringLiteral("UPDATE POSParameter SET LateReturnRateCode = 'DEL', ReplacementRateCode = "
                                         "'DEL', RepairRateCode = 'DEL'"));
        // The table was changed by SQL behind the object, so it has to read its values again to
        // see the three codes.
        POSParameter()->RefreshProps();
        // Type, branch, tax code, categories, price and ShowOnGrid are copied from the first
        // trailer, so both behave alike in the picker. The stock figures are fixed: 1 in stock, 1
        // available and 0 on rent, which is the starting point for the OnRent checks at the end.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Item (Code, Description, Type, Branch, TaxCode, ItemCategoryCode, "
                                         "ItemSubCategoryCode, Price1, Disposed, IsKitItem, IsLinkCode, SubhireItem, "
                                         "MonthlyBilledItem, InStock, Available, OnRent, KitItemQty, ShowOnGrid) SELECT 'TRL2', "
                                         "'Box trailer 2', Type, Branch, TaxCode, ItemCategoryCode, ItemSubCategoryCode, "
                                         "Price1, False, False, False, False, False, 1, 1, 0, 1, ShowOnGrid FROM Item WHERE "
                                         "Code = 'TRL1'"));
    });
    j.inMain(QStringLiteral("customers"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("Contract Cash - New / Edit"));
    });
    // The customer is marked as needing no deposit while the customer window is open, before a
    // contract is made for him.
    queueContractCustomer(j, [&](QWidget& w) { j.click(w, QStringLiteral("No Deposit Required")); });
    queueNewContractAtSite(j);
    j.when(QStringLiteral("frmGroups"), QStringLiteral("new contract"), [&](QWidget& w) {
        // lineStatus() finds the contract by this order number, so the two must stay the same.
        j.typeInto(j.boxBeside(w, QStringLiteral("Order Number :")), QStringLiteral("PO-77"));
        auto& end = static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpEndDate")));
        const QDate start = static_cast<QDateEdit&>(j.find(w, QStringLiteral("dpStartDate"))).date();
        j.click(end);
        // The end date is moved with the keyboard, as a user would: Home goes to the first part of
        // the date and each Up raises it by one. If that part is the day and the end equals the
        // start, five presses reach start plus 5. The limit of ten stops the loop if the date
        // doesn't move.
        QTest::keyClick(&end, Qt::Key_Home);
        for (int day = 0; day < 10 && end.date() < start.addDays(5); ++day)
            QTest::keyClick(&end, Qt::Key_Up);
        j.clickTab(w, QStringLiteral("Hire Item"));
    });
    addByKey(j, QStringLiteral("TRL1"));
    addByKey(j, QStringLiteral("TRL2"));
    j.whenReady(QStringLiteral("frmGroups"), QStringLiteral("on rent by F8 and F2"), &Journey::hasKeyboard, [&](QWidget& w) {
        const QStringList rows = j.rowsShown(w, QStringLiteral("lvBookings"));
        // The rows are joined into one text, so a code may stand in any row and any column. The
        // same text is printed if one is missing.
        EXPECT_TRUE(rows.join(u'\n').contains(QStringLiteral("TRL1")) && rows.join(u'\n').contains(QStringLiteral("TRL2")))
            << rows.join(u'\n').toStdString();
        // The new contract is stored first and then opened for editing again, so F8 works on saved
        // lines.
        j.click(w, QStringLiteral("Save"));
        j.click(w, QStringLiteral("Edit"));
        auto& lines = static_cast<ListView&>(j.find(w, QStringLiteral("lvBookings")));
        // The focus in the line list, where the counter last clicked.
        j.clickCell(w, QStringLiteral("TRL1"));
        j.press(w, Qt::Key_F8);
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboItemAction"))), QStringLiteral("Action - On Rent"));
        // The lines that may go on rent (the trailers and the deposit container) come ticked.
        EXPECT_EQ(ticked(lines), lines.ListItemCount());
        // Two trailers were added, and the deposit container makes three. The number also gives
        // the check above its meaning, as an empty list would have 0 ticked of 0 lines.
        EXPECT_EQ(lines.ListItemCount(), 3);
        j.screenshot(w, QStringLiteral("lines for on rent"));
        // The last act of the step: F2 opens the date dialogs, which the next two steps answer.
        j.press(w, Qt::Key_F2);
    });
    // One dialog is expected for each trailer and none for the container, though three lines were
    // ticked. The code is used only to name the step while it is being queued; the step's body
    // runs later and doesn't touch it.
    for (const char* code : {"TRL1", "TRL2"})
        j.when(QStringLiteral("frmDateSelection"), QStringLiteral("on rent date of ") + QString::fromLatin1(code),
               [&](QWidget& w) {
                   EXPECT_EQ(w.windowTitle(), QStringLiteral("On Rent Date"));
                   j.click(w, QStringLiteral("Accept"));
               });
    // Right after its date dialog the window has the keyboard again: the keys need no click first.
    j.whenReady(QStringLiteral("frmGroups"), QStringLiteral("return by F10, F5 and F2"), &Journey::hasKeyboard,
                [&](QWidget& w) {
                    EXPECT_EQ(lineStatus(QStringLiteral("TRL1")), QStringLiteral("L"));
                    EXPECT_EQ(lineStatus(QStringLiteral("TRL2")), QStringLiteral("L"));
                    EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboStatus"))), QStringLiteral("On Rent"));
                    // Once applied, the action falls back to "Hire Item", so the next one has to
                    // be chosen again, here with F10.
                    EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboItemAction"))), QStringLiteral("Hire Item"));
                    auto& lines = static_cast<ListView&>(j.find(w, QStringLiteral("lvBookings")));
                    j.press(w, Qt::Key_F10);
                    EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboItemAction"))), QStringLiteral("Action - Return"));
                    // Unlike "On Rent", "Return" starts with nothing ticked, which is why F5 is
                    // needed before F2.
                    EXPECT_EQ(ticked(lines), 0);
                    j.press(w, Qt::Key_F5);
                    EXPECT_EQ(ticked(lines), lines.ListItemCount());
                    // The second trailer stays out.
                    j.tickRow(w, QStringLiteral("lvBookings"), QStringLiteral("TRL2"), false);
                    j.screenshot(w, QStringLiteral("one trailer ticked for return"));
                    // With TRL2 unticked only the rest is returned, and a single date dialog
                    // follows.
                    j.press(w, Qt::Key_F2);
                });
    j.when(QStringLiteral("frmDateSelection"), QStringLiteral("return date"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Select Return Date"));
        j.screenshot(w, QStringLiteral("return date"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.whenReady(QStringLiteral("frmGroups"), QStringLiteral("one trailer back"), &Journey::hasKeyboard, [&](QWidget& w) {
        EXPECT_EQ(lineStatus(QStringLiteral("TRL1")), QStringLiteral("A"));
        EXPECT_EQ(lineStatus(QStringLiteral("TRL2")), QStringLiteral("L"));
        // The stock figures must follow the lines. TRL2 was seeded with 0 on rent, so its 1 comes
        // from this contract, while TRL1 must be down to 0 after its return.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT OnRent FROM Item WHERE Code = 'TRL1'")).toInt32(), 0);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT OnRent FROM Item WHERE Code = 'TRL2'")).toInt32(), 1);
        // One returned line doesn't end the hire: the contract stays on rent as long as TRL2 is
        // out.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboStatus"))), QStringLiteral("On Rent"));
        j.screenshot(w, QStringLiteral("one trailer returned"));
        j.click(w, QStringLiteral("Save"));
        j.click(w, QStringLiteral("Close"));
    });
    // The contract was started from the customer list, which is still open behind it and must be
    // closed to reach the main window.
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("customers after the contract"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
