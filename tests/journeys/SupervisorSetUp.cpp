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
        for (int notch = 0; notch < 10; ++notch) {
            const QPointF at = QRectF(grid->viewport()->rect()).center();
            QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(0, 0), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(grid->viewport(), &wheel);
        }
        EXPECT_GT(user.Flex->TopRow(), 0);
        QCheckBox* counter = nullptr;
        for (int r = 0; r < user.Flex->Rows(); ++r)
            if (user.Flex->TextMatrix(r, 1) == QStringLiteral("Counter Staff Menu"))
                counter = user.chkPermission[static_cast<std::size_t>(r)];
        ASSERT_NE(counter, nullptr);
        j.click(*counter);
        EXPECT_TRUE(counter->isChecked());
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
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    j.whenReady(QString(), QStringLiteral("signed out for the supervisor"), loginOffered, [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    j.when(QStringLiteral("frmAuth"), QStringLiteral("supervisor signs in"), [&j](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtPassword")), QStringLiteral("sam1"));
        j.click(w, QStringLiteral("Log In"));
    });
}

void rightClickRow(Journey& j, QWidget& grid, int column, const QString& text, int clickColumn)
{
    for (QAbstractItemView* view : grid.findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* model = view->model();
        for (int r = 0; model && r < model->rowCount(); ++r) {
            if (model->data(model->index(r, column)).toString() != text)
                continue;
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
