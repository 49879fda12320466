/*
 * Queues the sign-in, user set-up and shift steps that the supervisor journeys share. Each queue
 * function hands the Journey steps made of a window name, a label and a body; the bodies hold the
 * Journey by reference, so it must outlive them. A step often ends with the click that brings up
 * the window the following step names, so their order is the path through the program.
 * queueSupervisorSignIn has to come before queueSupervisorShift, which starts at sam's desk.
 * rightClickRow acts at once and is called from inside a running step.
 */
#include "journeys/SupervisorSetUp.h"

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"

#include "controls/ctlFlexGrid.h"
#include "core/windows/frmAddUser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace qb::journey {

// The first step expects the branch user's chart, so that user must be signed in already. The last
// click logs sam in, and the caller queues the step for the desk that opens.
void queueSupervisorSignIn(Journey& j)
{
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the supervisor"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Users / Passwords")});
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("users before the supervisor"), [&j](QWidget& w) {
        j.click(w, QStringLiteral("Add"));
    });
    j.when(QStringLiteral("frmAddUser"), QStringLiteral("new supervisor"), [&j](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("User Name")), QStringLiteral("sam"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Password")), QStringLiteral("sam1"));
        j.typeInto(j.boxBeside(w, QStringLiteral("First Name")), QStringLiteral("Sam"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Last Name")), QStringLiteral("Nel"));
        // The branch the set-up made.
        j.choose(j.boxBeside(w, QStringLiteral("Branch")), QStringLiteral("Stellenbosch,  Winelands"));
        j.clickTab(w, QStringLiteral("Permissions"));
        // The rights list scrolled down with the wheel: each box stays beside its own right.
        auto& user = static_cast<frmAddUser&>(w);
        QTableView* grid = user.Flex->flexGrid();
        // Ten notches of -120 go straight to the viewport. sendEvent returns after delivery, so
        // TopRow can be read right after the loop.
        for (int notch = 0; notch < 10; ++notch) {
            const QPointF at = QRectF(grid->viewport()->rect()).center();
            QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(0, 0), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(grid->viewport(), &wheel);
        }
        EXPECT_GT(user.Flex->TopRow(), 0);
        QCheckBox* counter = nullptr;
        // The row is found by its caption, and its number is then the index into chkPermission.
        // This holds as long as the boxes are stored in the grid's row order.
        for (int r = 0; r < user.Flex->Rows(); ++r)
            if (user.Flex->TextMatrix(r, 1) == QStringLiteral("Counter Staff Menu"))
                counter = user.chkPermission[static_cast<std::size_t>(r)];
        // ASSERT leaves this step's lambda, not the whole test, so on a missing right the window
        // is never accepted.
        ASSERT_NE(counter, nullptr);
        j.click(*counter);
        EXPECT_TRUE(counter->isChecked());
        // Ticking one right by hand moves the profile box to "Custom"; the profile chosen below
        // overrides that again.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("cboProfiles"))), QStringLiteral("Custom"));
        j.screenshot(w, QStringLiteral("a right ticked after scrolling"));
        // His profile replaces the set: only the cash-up heading stays ticked.
        j.choose(j.find(w, QStringLiteral("cboProfiles")), QStringLiteral("Supervisor Cashup"));
        EXPECT_FALSE(counter->isVisible());
        j.screenshot(w, QStringLiteral("supervisor typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("supervisor listed"), [&j](QWidget& w) {
        const QStringList rows = j.rowsShown(w);
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QString& r) { return r.contains(u"sam"); }))
            << rows.join(u'\n').toStdString();
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("branch user logs off"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")});
    });
    // The step that uses this names no window, so the offered File > Login entry is what shows
    // that the log-off has finished.
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    j.whenReady(QString(), QStringLiteral("signed out for the supervisor"), loginOffered, [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    j.when(QStringLiteral("frmAuth"), QStringLiteral("supervisor signs in"), [&j](QWidget& w) {
        // Must equal the password typed for sam in the frmAddUser step above.
        j.typeInto(j.find(w, QStringLiteral("txtPassword")), QStringLiteral("sam1"));
        j.click(w, QStringLiteral("Log In"));
    });
}

namespace {

int rows(const QString& sql) { return companyValue(sql).toInt32(); }

// Finds the shift through anna's user name, so the test needs no fixed UserId. The inner query has
// to yield a single user.
const QString AnnasShift = QStringLiteral("SELECT ShiftNumber FROM TransactionShift WHERE UserId = (SELECT UserId FROM "
                                          "Users WHERE UserName = 'anna')");

} // namespace

void queueAnnaCashier(Journey& j)
{
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the cashier"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Users / Passwords")});
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("users before the cashier"), [&j](QWidget& w) {
        j.clickCell(w, QStringLiteral("anna"));
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddUser"), QStringLiteral("anna as cashier"), [&j](QWidget& w) {
        auto& cashier = static_cast<QCheckBox&>(j.find(w, QStringLiteral("chkIsCashier")));
        // The click toggles the box, so anna must not be a cashier yet; the check after it catches
        // the opposite case.
        j.click(cashier);
        EXPECT_TRUE(cashier.isChecked());
        j.screenshot(w, QStringLiteral("dedicated cashier"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("cashier saved"), [&j](QWidget& w) {
        // Reads the table itself, so the flag is known to be saved and not merely shown.
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM Users WHERE UserName = 'anna' AND IsCashier = True")), 1);
        j.click(w, QStringLiteral("Close"));
    });
}

// Expects a company without a supervisor shift: the number label starts blank and the first shift
// opened becomes SUP00001.
void queueSupervisorShift(Journey& j)
{
    j.when(QStringLiteral("frmShiftReceipt"), QStringLiteral("supervisor opens his shift"), [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNum"))), QString());
        j.click(w, QStringLiteral("Supervisor Open Shift"));
        j.clickCell(w, QStringLiteral("anna (Front Desk)"));
        j.click(w, QStringLiteral("Add User"));
        j.screenshot(w, QStringLiteral("anna chosen"));
        j.click(w, QStringLiteral("Accept"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lblShiftNum"))), QStringLiteral("SUP00001"));
        j.screenshot(w, QStringLiteral("supervisor shift open"));
        j.click(w, QStringLiteral("Close"));
    });
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    j.whenReady(QString(), QStringLiteral("supervisor left"), loginOffered, [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    queueSignIn(j, QStringLiteral("cashier signs in"));
    j.inMain(QStringLiteral("cashier's shift"), [](QWidget&) {
        // The sign-in opened her shift under sam's; no window wrote it.
        EXPECT_EQ(companyValue(AnnasShift).toString(), QStringLiteral("SFT00001"));
        // Status reads in opposite senses in the two tables. An open till shift has True in
        // TransactionShift, while an open supervisor shift has False in
        // TransactionSupervisorShift.
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TransactionShift WHERE ShiftNumber = 'SFT00001' AND Status = "
                                      "True AND SupervisorShiftNumber = 'SUP00001'")),
                  1);
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM TransactionSupervisorShift WHERE [Number] = 'SUP00001' AND "
                                      "Status = False")),
                  1);
    });
}

// Compares the whole display text, not a part of it, and stops at the first match. With column 1
// and clickColumn -1 the click lands in column 1; with clickColumn 3 the row is still matched by
// column 1 but clicked in column 3. No match fails the journey.
void rightClickRow(Journey& j, QWidget& grid, int column, const QString& text, int clickColumn)
{
    for (QAbstractItemView* view : grid.findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* model = view->model();
        for (int r = 0; model && r < model->rowCount(); ++r) {
            if (model->data(model->index(r, column)).toString() != text)
                continue;
            // visualRect is in viewport coordinates, which is why the mouse events go to the
            // viewport and not to the view. The row has to be scrolled into sight beforehand.
            const QPoint at = view->visualRect(model->index(r, clickColumn < 0 ? column : clickColumn)).center();
            QTest::mouseMove(view->viewport(), at);
            QTest::mousePress(view->viewport(), Qt::RightButton, {}, at);
            QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at);
            return;
        }
    }
    j.fail(QStringLiteral("the list shows no row \"%1\"").arg(text));
}

} // namespace qb::journey
