// A temporary branch transfer: at the first day's branch a second branch "Paarl, Boland" and its
// user are added; Process > Branch Transfer sends TRL1 there as a temporary transfer, confirms it
// and prints its note on screen; signed in at Paarl, the inbound transfer is ticked and accepted,
// and the chart there shows TRL1.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"
#include "journeys/ViewerPage.h"

#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "support/ScriptedPromptsFixture.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace qb::journey {
namespace {

// The text the branch boxes show for the new branch: the city and branch name typed below, joined
// by a comma and two spaces. The choices and the check of the transfer box compare against it, so
// both spaces matter.
const QString Paarl = QStringLiteral("Paarl,  Boland");
// The colour picked for the new branch also serves as its key. In the SQL below it appears in
// decimal, 32832, and it is matched against Branch.Colour, Users.BranchID,
// TransferHistory.BranchTo and Item.Branch.
constexpr int PaarlId = 0x008040;

// Accepts either the chart itself or a window that holds one, and answers false when there is
// neither, so it can be polled while the window is still being built. The label has to match a
// whole row label: "TRL1" does not match "TRL10".
bool chartShows(QWidget& w, const QString& label)
{
    auto* chart = qobject_cast<frmGridItem*>(&w);
    if (!chart)
        chart = w.findChild<frmGridItem*>();
    if (!chart)
        return false;
    for (std::size_t i = 0; i < chart->ItemRows().Rows().size(); ++i)
        if (chart->RowLabel(static_cast<int>(i)) == label)
            return true;
    return false;
}

// The steps are queued in the order the windows are expected and run once the program starts. A
// window that comes up several times, such as frmBranchTransfers, has one step for each visit,
// told apart by its label. Each stage is checked twice, on screen and in the stored rows, and the
// stored checks sit in the step after the click that causes the change.
TEST(Journeys, BranchTransfer)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("branch-transfer"));
    auto& prompts = test::prompts();
    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);

    // The second branch.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the second branch"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Branches")});
    });
    j.when(QStringLiteral("frmSetupBranches"), QStringLiteral("branches"), [&](QWidget& w) {
        // The colour prompt is scripted before the click that leads to it, because the answer has
        // to be waiting when the prompt comes up.
        prompts.expect(ui::PromptKind::Colour).answerColour(PaarlId);
        j.click(w, QStringLiteral("Add New"));
    });
    j.when(QStringLiteral("frmAddBranch"), QStringLiteral("second branch"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("City *")), QStringLiteral("Paarl"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Branch *")), QStringLiteral("Boland"));
        // Despite its name, this button leads to the supplier list, which the next step handles.
        // The branch window is then picked up again with its supplier filled in.
        j.click(j.find(w, QStringLiteral("btnSelectCustomer")));
    });
    j.when(QStringLiteral("frmSuppliers"), QStringLiteral("supplier of the second branch"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("MNT01"));
        j.click(w, QStringLiteral("Select"));
    });
    j.when(QStringLiteral("frmAddBranch"), QStringLiteral("second branch typed"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("second branch typed"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupBranches"), QStringLiteral("second branch listed"), [&](QWidget& w) {
        // Counting by colour shows that the scripted answer was stored and that exactly one branch
        // carries it. The later checks rely on that when they use the colour as the branch's key.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Branch WHERE Colour = %1").arg(PaarlId)).toInt32(), 1);
        j.click(w, QStringLiteral("Close"));
    });
    // Its user.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the second user"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Users / Passwords")});
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("users"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add"));
    });
    j.when(QStringLiteral("frmAddUser"), QStringLiteral("second user"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("User Name")), QStringLiteral("ben"));
        // The sign-in at Paarl types this same password, so the two have to change together.
        j.typeInto(j.boxBeside(w, QStringLiteral("Password")), QStringLiteral("ben1"));
        j.typeInto(j.boxBeside(w, QStringLiteral("First Name")), QStringLiteral("Ben"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Last Name")), QStringLiteral("Botha"));
        j.choose(j.boxBeside(w, QStringLiteral("Branch")), Paarl);
        // A new user loads the item grid unless told otherwise.
        EXPECT_TRUE(static_cast<QCheckBox&>(j.find(w, QStringLiteral("chkLoadGrid"))).isChecked());
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("second user listed"), [&](QWidget& w) {
        // The user's BranchID holds the branch's colour value, so this proves that the choice in
        // the Branch box reached the record.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Users WHERE UserName = 'ben' AND BranchID = %1").arg(PaarlId))
                      .toInt32(),
                  1);
        j.click(w, QStringLiteral("Close"));
    });

    // The transfer, sent from the first day's branch.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the transfer"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Process"), QStringLiteral("Branch Transfer")});
    });
    j.when(QStringLiteral("frmBranchTransfers"), QStringLiteral("transfer window"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Branch Transfers"));
        j.screenshot(w, QStringLiteral("opened"));
        j.click(w, QStringLiteral("New Transfer"));
        // Typed: the arrow keys would pass "All Branches" on the way, which the box refuses.
        auto& to = static_cast<QComboBox&>(j.find(w, QStringLiteral("cboTransferBranch")));
        to.setFocus();
        // One letter is enough, as the box's keyboard search jumps to an entry beginning with P.
        // Another branch beginning with P could be picked instead, which the check on the next
        // line would show.
        QTest::keyClick(&to, Qt::Key_P);
        EXPECT_EQ(to.currentText(), Paarl);
        j.click(w, QStringLiteral("Add items"));
    });
    j.when(QStringLiteral("frmBranchTransferItemSelect"), QStringLiteral("item picker"), [&](QWidget& w) {
        const QStringList rows = j.rowsShown(w);
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QString& r) { return r.startsWith(u"TRL1"); }))
            << rows.join(u'\n').toStdString();
        j.screenshot(w, QStringLiteral("items offered"));
        j.clickCell(w, QStringLiteral("TRL1"));
        // An administrator is offered the permanent move first, and told so.
        if (companyValue(QStringLiteral("SELECT Profile FROM Users WHERE UserName = 'anna'")).toInt32() == 0)
            prompts.expectMsgBox(QStringLiteral("This item will be permanently moved from your branch"));
        j.click(w, QStringLiteral("Select"));
    });
    j.when(QStringLiteral("frmBranchTransferInput"), QStringLiteral("transfer input"), [&](QWidget& w) {
        auto& type = static_cast<QComboBox&>(j.find(w, QStringLiteral("cboTransferType")));
        // The type box can be disabled, in which case there is nothing to choose. The check that
        // follows requires the temporary type either way.
        if (type.isEnabled())
            j.choose(type, QStringLiteral("Temporary Transfer"));
        EXPECT_EQ(type.currentText(), QStringLiteral("Temporary Transfer"));
        j.screenshot(w, QStringLiteral("temporary transfer"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmBranchTransfers"), QStringLiteral("item chosen"), [&](QWidget& w) {
        const QStringList rows = j.rowsShown(w, QStringLiteral("lvTransfers"));
        // A failed ASSERT leaves this step at once, so first() is not called on an empty list and
        // Confirm is not clicked.
        ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
        EXPECT_TRUE(rows.first().contains(QStringLiteral("Temporary Transfer"))) << rows.first().toStdString();
        j.screenshot(w, QStringLiteral("item chosen"));
        j.click(w, QStringLiteral("Confirm"));
    });
    j.when(QStringLiteral("frmBranchTransfers"), QStringLiteral("confirmed"), [&](QWidget& w) {
        // Confirming leaves one open history row addressed to Paarl: On Transfer and still in
        // process.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransferHistory WHERE ItemCode = 'TRL1' AND "
                                              "Status = 'On Transfer' AND BranchTo = %1 AND InProcess = True")
                                   .arg(PaarlId))
                      .toInt32(),
                  1);
        // At this stage the item only points to its destination through TransferBranch. Its Branch
        // is checked after Paarl has accepted.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT TransferBranch FROM Item WHERE Code = 'TRL1'")).toInt32(), PaarlId);
        j.screenshot(w, QStringLiteral("confirmed"));
        // The transfer is ticked again for the note, and "Screen Print" sends the note to the
        // viewer that the next step waits for.
        j.tickRow(w, QStringLiteral("lvTransfers"), QStringLiteral("TRL1"));
        j.choose(j.find(w, QStringLiteral("cboPrinter")), QStringLiteral("Screen Print"));
        j.click(w, QStringLiteral("Print T/Note"));
    });
    j.whenAny(QStringLiteral("frmCRViewer"), QStringLiteral("note on screen"), [&](QWidget& w) {
        expectShown(w, {"Branch Transfer Note", "STR00001", "TRL1", "Transfer To", "Transfer Date"});
        j.screenshot(w, QStringLiteral("transfer note"));
        w.close();
    }, 20000);
    j.when(QStringLiteral("frmBranchTransfers"), QStringLiteral("note printed"), [&](QWidget& w) {
        // The number read on the note has to be the one kept on the history row, so that paper and
        // record can be matched.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT DocumentNumber FROM TransferHistory WHERE ItemCode = 'TRL1'")).toString(),
                  QStringLiteral("STR00001"));
        j.click(w, QStringLiteral("Close"));
    });

    // Received at Paarl.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("log off at the first branch"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")});
    });
    // Signed out, the program is recognised by its menu offering File > Login, not by a window
    // name, which is why the step below passes an empty name.
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    j.whenReady(QString(), QStringLiteral("signed out"), loginOffered, [&](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    j.when(QStringLiteral("frmAuth"), QStringLiteral("sign in at Paarl"), [&](QWidget& w) {
        // Only the password is typed here; it is the one given to ben when he was added.
        j.typeInto(j.find(w, QStringLiteral("txtPassword")), QStringLiteral("ben1"));
        j.click(w, QStringLiteral("Log In"));
    });
    j.when(QStringLiteral("frmSelectAdminBranch"), QStringLiteral("Paarl chosen"), [&](QWidget& w) {
        j.choose(j.find(w, QStringLiteral("cboBranches")), Paarl);
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart at Paarl"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Process"), QStringLiteral("Branch Transfer")});
    });
    j.when(QStringLiteral("frmBranchTransfers"), QStringLiteral("inbound at Paarl"), [&](QWidget& w) {
        // Incoming transfers have a list of their own, lvTransfersIN, apart from the lvTransfers
        // list used at the sending branch.
        const QStringList rows = j.rowsShown(w, QStringLiteral("lvTransfersIN"));
        ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
        // The row names the sending branch, the one made by the first day's set-up.
        EXPECT_TRUE(rows.first().contains(QStringLiteral("Stellenbosch, Winelands"))) << rows.first().toStdString();
        j.tickRow(w, QStringLiteral("lvTransfersIN"), QStringLiteral("TRL1"));
        j.screenshot(w, QStringLiteral("inbound ticked"));
        j.click(w, QStringLiteral("Accept Transfer"));
    });
    j.when(QStringLiteral("frmBranchTransfers"), QStringLiteral("accepted"), [&](QWidget& w) {
        // Acceptance is what moves the item: its Branch becomes 32832, the history row goes from
        // On Transfer to Completed, and the inbound list empties.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Branch FROM Item WHERE Code = 'TRL1'")).toInt32(), PaarlId);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Status FROM TransferHistory WHERE ItemCode = 'TRL1'")).toString(),
                  QStringLiteral("Completed"));
        EXPECT_TRUE(j.rowsShown(w, QStringLiteral("lvTransfersIN")).isEmpty());
        j.screenshot(w, QStringLiteral("accepted"));
        j.click(w, QStringLiteral("Close"));
    });
    // This waits for the row itself and not just for the window, so the picture is taken once the
    // chart has TRL1 on it.
    j.whenReady(QStringLiteral("frmGridItem"), QStringLiteral("chart at Paarl shows TRL1"),
                [](QWidget& w) { return chartShows(w, QStringLiteral("TRL1")); },
                [&](QWidget& w) { j.screenshot(w, QStringLiteral("TRL1 at Paarl")); });
    // The queued steps hold references to the journey and the prompts, so those locals have to
    // outlive this call.
    program.start(j);
}

} // namespace
} // namespace qb::journey
