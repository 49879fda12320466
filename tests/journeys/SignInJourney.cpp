// Signing in at the branch: after the first day's set-up a named user is made, signs in with the
// user's password at the new branch, sees its item on the chart, signs out and in again.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "support/ScriptedPromptsFixture.h"

#include "bookings/windows/frmGridItem/frmGridItem.h"

#include <QComboBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace qb::journey {
namespace {

const QString BranchName = QStringLiteral("Stellenbosch,  Winelands");

frmGridItem& chartIn(QWidget& w)
{
    auto* chart = qobject_cast<frmGridItem*>(&w);
    if (!chart)
        chart = w.findChild<frmGridItem*>();
    EXPECT_NE(chart, nullptr);
    return *chart;
}

// Signs in with the password, at the branch the choice offers.
void queueSignIn(Journey& j, const QString& what)
{
    j.when(QStringLiteral("frmAuth"), what, [&j](QWidget& w) {
        test::prompts()
            .expectMsgBox(ui::TextMatch::contains(QStringLiteral("Interface Not Set To Pastel (Default At Setup Company).")))
            .withTitle(QStringLiteral("Quellbay"));
        j.typeInto(j.find(w, QStringLiteral("txtPassword")), QStringLiteral("anna1"));
        j.click(w, QStringLiteral("Log In"));
    });
    j.when(QStringLiteral("frmSelectAdminBranch"), what + QStringLiteral(": branch"), [&j](QWidget& w) {
        auto& branches = static_cast<QComboBox&>(j.find(w, QStringLiteral("cboBranches")));
        QStringList offered;
        for (int i = 0; i < branches.count(); ++i)
            offered << branches.itemText(i);
        EXPECT_TRUE(offered.contains(BranchName)) << offered.join(u'|').toStdString();
        j.choose(branches, BranchName);
        j.click(w, QStringLiteral("Accept"));
    });
    // The chart fills from a timer once it is shown.
    const auto filled = [](QWidget& w) { return !chartIn(w).ItemRows().Rows().empty(); };
    j.whenReady(QStringLiteral("frmGridItem"), what + QStringLiteral(": chart"), filled, [&j](QWidget& w) {
        frmGridItem& chart = chartIn(w);
        ASSERT_EQ(chart.ItemRows().Rows().size(), 1u);
        EXPECT_EQ(chart.RowLabel(0), QStringLiteral("TRL1"));
        j.screenshot(w, QStringLiteral("signed in at the branch"));
    });
}

TEST(Journeys, SignInAtTheBranch)
{
    ProgramUnderTest program;

    Journey j(QStringLiteral("sign-in"));
    queueFirstDaySetUp(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the user"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Users / Passwords")});
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("users"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add"));
    });
    j.when(QStringLiteral("frmAddUser"), QStringLiteral("new user"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("User Name")), QStringLiteral("anna"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Password")), QStringLiteral("anna1"));
        j.typeInto(j.boxBeside(w, QStringLiteral("First Name")), QStringLiteral("Anna"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Last Name")), QStringLiteral("Louw"));
        j.choose(j.boxBeside(w, QStringLiteral("Branch")), BranchName);
        j.click(j.find(w, QStringLiteral("chkLoadGrid")));
        j.screenshot(w, QStringLiteral("user typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("user listed"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Users WHERE UserName = 'anna' AND BranchID = 12615680 AND LoadGrid = True"))
                      .toInt32(),
                  1);
        const QStringList rows = j.rowsShown(w);
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QString& r) { return r.contains(u"anna"); }))
            << rows.join(u'\n').toStdString();
        j.click(w, QStringLiteral("Close"));
    });
    // Closing the user set-up after the first user reloads the company database and signs the
    // built-in user out: the user now signs in with a password, at the branch.
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    j.whenReady(QString(), QStringLiteral("signed out after the first user"), loginOffered, [&](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    queueSignIn(j, QStringLiteral("sign in"));
    // At the branch, the item list shows the branch's item (at "All Branches" it showed none).
    j.inMain(QStringLiteral("item list at the branch"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Edit Items")); });
    j.when(QStringLiteral("frmItemSetup"), QStringLiteral("branch's items"), [&](QWidget& w) {
        const QStringList rows = j.rowsShown(w);
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QString& r) { return r.contains(u"TRL1"); }))
            << rows.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("branch's items listed"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("log off"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")});
    });
    j.whenReady(QString(), QStringLiteral("signed out"), loginOffered, [&](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    queueSignIn(j, QStringLiteral("sign in after the log off"));
    program.start(j);
}

} // namespace
} // namespace qb::journey
