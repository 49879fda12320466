// Counter payments at the till: anna, her shift open, makes a long-term contract in the contract
// manager and arranges its first invoiced month in its arrears manager; she then takes a payment
// against those arrears from "POS" > "Arrears Payments", 100.00 on the month out of 125.00 cash, the
// rest kept as the customer's unallocated funds; then a payment towards a hire contract's deposit,
// raised on its deposit tab, from "POS" > "Contract Deposit Receipt", paid with change, and shown
// paid when the contract is opened again.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/ViewerPage.h"

#include "core/clsCaptions.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// Takes two payments in one sign-in and follows each amount from the window to the receipt or
// change message and into the database. The arrears half runs as a property company and the
// deposit half as a hire company, so the business type is stored, switched and put back between
// them. Values one step finds and a later one needs, the business type and the first booking,
// travel in shared pointers. Each step builds on records left by those before it, so their order
// cannot be changed freely. The helpers above the test find a cell by its text and replay a drag
// with Qt events.
QModelIndex shownIndex(const QAbstractItemView& view, const QString& text)
{
    // Searches row by row, left to right, for a cell whose display text equals the whole of text.
    // When two cells show the same text, the upper or left one wins.
    const QAbstractItemModel* model = view.model();
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->index(r, c).data().toString() == text)
                return model->index(r, c);
    // A default index is invalid; dragRowOnto tests for that before using it.
    return {};
}

// The list row showing rowText pressed, and dragged onto the grid cell showing cellText. The
// offscreen platform carries no drag itself, so the drag's enter, move and drop reach the grid as
// the platform would hand them on.
void dragRowOnto(Journey& j, QWidget& window, const QString& listName, const QString& rowText,
                 const QString& gridName, const QString& cellText)
{
    // The list is an item view itself, while the grid is a control that holds one as a child. If
    // either is not so, the pointer is null and the assertion below ends the helper.
    auto* list = qobject_cast<QAbstractItemView*>(&j.find(window, listName));
    auto* grid = j.find(window, gridName).findChild<QAbstractItemView*>();
    // A failed ASSERT returns from this helper only. The failure is recorded, but the calling step
    // goes on.
    ASSERT_TRUE(list && grid);
    const QModelIndex row = shownIndex(*list, rowText);
    const QModelIndex cell = shownIndex(*grid, cellText);
    ASSERT_TRUE(row.isValid()) << rowText.toStdString();
    ASSERT_TRUE(cell.isValid()) << cellText.toStdString();
    // Pressed on its amount, away from the check box.
    const QModelIndex pressed = row.sibling(row.row(), list->model()->columnCount() - 1);
    // The click goes to the viewport because visualRect gives viewport coordinates. The row has to
    // be laid out and visible for its centre to be a useful point.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(pressed).center());
    // The model packs the row as it would for a real drag. The new object belongs to the
    // unique_ptr, and it has to outlive all three events, which hold only a plain pointer to it.
    const std::unique_ptr<QMimeData> dragged(list->model()->mimeData({row}));
    const QPoint at = grid->visualRect(cell).center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    // Enter, move and drop follow the order in which Qt delivers a drag. sendEvent handles each
    // before it returns and does not take ownership, so the events can live on the stack.
    QDragEnterEvent enter(at, actions, dragged.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &enter);
    QDragMoveEvent move(at, actions, dragged.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    QDropEvent drop(at, actions, dragged.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &drop);
}

// Two fixed decimals make the database value comparable with the text the windows show: a stored
// 100 becomes "100.00".
QString moneyValue(const QString& sql) { return companyValue(sql).toCurrency().toFixed(2); }

TEST(Journeys, CounterPayments)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("counter-payments"));
    auto& prompts = test::prompts();

    // The order of these set-up steps counts: the company's settings, the old business type noted,
    // the switch, and then anna's sign-in, since a user who signs in afterwards sees the new type.
    queueFirstDaySetUp(j);
    // The contract's customer is an account customer: the company allows deposits on those.
    queueCompanySetUp(j, [&](QWidget&, const CompanyControl& reach) {
        // A click toggles the box, so this counts on it being off beforehand.
        j.click(reach(QStringLiteral("chkAllowCorporateCustDep")));
    });
    // The contract manager of a property company; its hire contracts come back afterwards.
    const auto businessType = std::make_shared<std::int32_t>(0);
    // Queued ahead of the switch, so the type noted is the one from before it. The pointer is
    // captured by value and read again in the "hire company again" step.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("business type kept"), [businessType](QWidget&) {
        *businessType = BusinessType();
    });
    queuePropertyCompany(j);
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("shift and hire contract"), [&](QWidget&) {
        openAnnasShift();
        // The hire contract went out two weeks ago, so the trailer is free for the long-term one.
        seedOnRentContract();
        // From 14 to 8 days back is seven days counted with both ends, so the contract is moved as
        // a week that ends before today.
        const QString from = SqlDate(DateTime::fromDate(clock::today().addDays(-14)));
        const QString to = SqlDate(DateTime::fromDate(clock::today().addDays(-8)));
        // The line and the contract each hold their own dates, so both tables are updated;
        // changing only one would leave them in disagreement.
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET ArrivalDate = ") + from +
                          QStringLiteral(", DepartureDate = ") + to + QStringLiteral(" WHERE GroupNumber = 1"));
        ExecuteCompanySql(QStringLiteral("UPDATE Groups SET DateStart = ") + from + QStringLiteral(", DateEnd = ") + to +
                          QStringLiteral(" WHERE [Number] = 1"));
    });
    queueNewLongTermContract(j);
    // Goes on from the window the call before it ends on, so no step may be queued between the
    // two.
    queueLongTermContractArrears(j);
    // Filled in the arrears manager and used again at the till to point at the same booking.
    const auto firstBooking = std::make_shared<QString>();
    j.when(QStringLiteral("frmArrearsManager"), QStringLiteral("arrears to arrange"), [&, firstBooking](QWidget& w) {
        const QStringList bookings = j.rowsShown(w, QStringLiteral("lvBookings"));
        // The next line takes the first row, which an empty list does not have, so the step stops
        // here in that case. Columns are parted by " | " and the part before the first of them is
        // kept.
        ASSERT_FALSE(bookings.isEmpty());
        *firstBooking = bookings.first().section(QStringLiteral(" | "), 0, 0).trimmed();
        // Add and Enter on the month put a month into the grid, which gives the drag its target.
        // The month taken has to be the current one, as the cell is looked up by its text, "Mar
        // 24" for a day in March 2024.
        j.click(w, QStringLiteral("Add"));
        j.pressEnter(j.find(w, QStringLiteral("dpMonth")));
        dragRowOnto(j, w, QStringLiteral("lvBookings"), *firstBooking, QStringLiteral("fgMonths"),
                    clock::today().toString(QStringLiteral("MMM yy")));
    });
    j.when(QStringLiteral("frmInput"), QStringLiteral("amount of the month"), [&](QWidget& w) {
        // The amount offered is the booking's full 500.00. It is accepted unchanged, so the next
        // step expects 0.00 left unallocated.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtInput"))), QStringLiteral("500.00"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmArrearsManager"), QStringLiteral("month arranged"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtUnallocatedAmount"))), QStringLiteral("0.00"));
        j.screenshot(w, QStringLiteral("month arranged"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmAddContract"), QStringLiteral("back at the contract"), [&](QWidget& w) {
        // The arranged month is already stored while the contract window is still open. The window
        // is then left by its cancel button, and the till steps rely on this row being there.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Arrears")).toInt32(), 1);
        j.click(j.find(w, QStringLiteral("btnCancel")));
    });
    j.when(QStringLiteral("frmContractManager"), QStringLiteral("contracts left"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Exit"));
    });
    j.inMain(QStringLiteral("arrears payments"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("POS"), QStringLiteral("Arrears Payments"));
    });
    j.when(QStringLiteral("frmPOSArrears"), QStringLiteral("arrears window"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Arrears Payments"));
        j.click(j.find(w, QStringLiteral("btnBrowseContract")));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("contracts in arrears"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("Brink, Pieter"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmPOSArrears"), QStringLiteral("contract chosen"), [&, firstBooking](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("500.00"));
        j.screenshot(w, QStringLiteral("contract chosen"));
        // Of the 125.00 received, 100 is set against the booking in txtAmount, which leaves 125.00
        // - 100.00 = 25.00 unallocated. The clicks go from the month's 500.00 to the booking
        // remembered earlier.
        j.typeInto(j.boxBeside(w, QStringLiteral("Payment Received :")), QStringLiteral("125.00"));
        j.clickCell(w, QStringLiteral("500.00"), true);
        j.clickCell(w, *firstBooking, true);
        j.typeInto(j.find(w, QStringLiteral("txtAmount")), QStringLiteral("100"));
        j.screenshot(w, QStringLiteral("allocated"));
        // Only the title of this message is checked, as its text may be anything. It is scripted
        // before Accept because the box comes up during that click.
        prompts.expectMsgBox(ui::TextMatch::any()).withTitle(QStringLiteral("Quellbay"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The date among the expected texts is a fixed one, so this check holds only while the tests'
    // clock stands at 15 March 2024.
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("arrears receipt"), [&](QWidget& w) {
        // What was paid, what stays with the tenant, the day and the tax all print.
        expectShown(w, {"Payment Received :", "125.00", "Amount Paid :", "100.00", "Unallocated Amount :", "25.00",
                        "Tax/VAT Total :", "0.00", "15/03/2024"});
        j.screenshot(w, QStringLiteral("arrears receipt"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmPOSArrears"), QStringLiteral("receipt saved"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtUnallocatedAmount"))), QStringLiteral("25.00"));
        // The three queries check the same split in three tables: 100.00 as the payment, 25.00 as
        // the customer's funds, 100.00 paid on the arrears. They name no contract and so expect no
        // other matching rows.
        EXPECT_EQ(moneyValue(QStringLiteral("SELECT Price1 FROM TransactionHeader WHERE TransactionType = 1")),
                  QStringLiteral("100.00"));
        EXPECT_EQ(moneyValue(QStringLiteral("SELECT Amount FROM CustomerUnallocatedFunds")), QStringLiteral("25.00"));
        EXPECT_EQ(moneyValue(QStringLiteral("SELECT PaidAmount FROM Arrears")), QStringLiteral("100.00"));
        j.screenshot(w, QStringLiteral("receipt saved"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("hire company again"), [&, businessType](QWidget& w) {
        // The type is set directly in the running program, with no new sign-in. The captions are
        // made anew because the present ones date from the property company, and Refresh comes
        // last so that the chart is drawn with both.
        BusinessType() = *businessType;
        Captions() = std::make_unique<clsCaptions>();
        j.click(w, QStringLiteral("Refresh"));
    });

    // The contract's deposit raised on its deposit tab.
    j.inMain(QStringLiteral("contract to raise"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Contract - Edit")); });
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("deposit to raise"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Edit"));
        j.clickTab(w, QStringLiteral("Deposits"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Deposit Amount :")), QStringLiteral("500"));
        j.click(j.find(w, QStringLiteral("btnDepRaise")));
        // Counted before the window is left, so it is the raise button that stored the deposit,
        // not the closing. The same ResNum is looked up again after the payment.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Deposits WHERE ResNum = 2 AND Raised = True AND "
                                              "Amount = 500"))
                      .toInt32(),
                  1);
        // Cancel is clicked only if the window still shows it after the raise; Close follows in
        // either case.
        if (j.find(w, QStringLiteral("btnCancel")).isVisible())
            j.click(w, QStringLiteral("Cancel"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("deposit receipt"), [&](QWidget& w) {
        j.toolbar(w, QStringLiteral("POS"), QStringLiteral("Contract Deposit Receipt"));
    });
    j.when(QStringLiteral("frmPOSDepositRefund"), QStringLiteral("deposit window"), [&](QWidget& w) {
        j.click(j.find(w, QStringLiteral("btnSearchBrowse1")));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("contract deposits"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("KAYA01"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmPOSDepositRefund"), QStringLiteral("deposit shown"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtPaymentDue"))), QStringLiteral("500.00"));
        // 550.00 against 500.00 due gives 50.00 change, which the scripted message names. The
        // deposit itself must be stored as 500.00, not as the cash handed over.
        j.typeInto(j.boxBeside(w, QStringLiteral("Payment Received :")), QStringLiteral("550.00"));
        // The screen is chosen as the printer so that the receipt opens in the viewer the next
        // step waits for.
        j.choose(j.find(w, QStringLiteral("cboPrinter")), QStringLiteral("Screen Print"));
        j.screenshot(w, QStringLiteral("deposit to pay"));
        prompts.expectMsgBox(QStringLiteral("Customer change : 50.00"));
        j.click(w, QStringLiteral("<F2> - Accept"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("deposit receipt"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("deposit receipt"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmPOSDepositRefund"), QStringLiteral("deposit paid"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT AmountPaid FROM Deposits WHERE ResNum = 2")).toCurrency().toFixed(2),
                  QStringLiteral("500.00"));
        j.click(w, QStringLiteral("Close"));
    });
    // Reopened, the contract's deposit tab shows it paid.
    j.inMain(QStringLiteral("contract reopened"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Contract - Edit")); });
    j.when(QStringLiteral("frmSelectContract"), QStringLiteral("contract picker again"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGroups"), QStringLiteral("deposit paid on the contract"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Deposits"));
        // Read in a newly opened window, so the amount comes from what was stored and not from the
        // till's own fields.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtDepPaidAmount"))), QStringLiteral("500.00"));
        j.screenshot(w, QStringLiteral("deposit paid on the contract"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("chart at the end"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
