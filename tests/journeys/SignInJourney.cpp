// Signing in at the branch: after the first day's set-up a named user is made, signs in with the
// user's password at the new branch, sees its item on the chart, signs out and in again.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace qb::journey {
namespace {

TEST(Journeys, SignInAtTheBranch)
{
    ProgramUnderTest program;

    Journey j(QStringLiteral("sign-in"));
    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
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
