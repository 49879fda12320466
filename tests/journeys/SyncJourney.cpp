// Central synchronisation at sign-in: the first day's company is made a synchronised branch in
// Setup > Company, and its user and branch are linked in their Synchronization windows; a central
// file is made from its database, marked the master, and there head office moves the branch to
// another city and flags the change. The linked user signs in: the progress window runs and
// closes before the chart opens (too briefly for a screenshot), and Edit > Branches lists the new
// city. Then head office gives the branch's trailer "TRL1" the code "TRL9", a new description and
// new prices; at the next sign-in the chart lists the trailer under its new code, and its charges
// (the item window's Financial tab) show the new daily rate.
//
// Between two branch databases: a transfer confirmed at one branch reaches the other branch's
// inbound list through head office's file once the linked users of both have signed in.

#include "journeys/FirstDaySetUp.h"
#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "platform/system/DatabasePassword.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QTest>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// The progress window runs its steps in one go, repainting its caption at each: the journey
// cannot act while it runs, so it notes each caption as it is painted and takes the window's
// picture as the window hides itself.
class ProgressWatch : public QObject {
public:
    // Installed on the application object, the filter sees events for the program's widgets before
    // the widgets do, so the progress window needs no hook of its own. The destructor takes the
    // filter off again. The watch holds a reference to the journey, which therefore has to outlive
    // it.
    explicit ProgressWatch(Journey& j) : m_j(j) { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    QStringList captions;

    // Called for each event the application delivers. Anything that is not a widget, or does not
    // sit in the progress window, is dismissed at once. The function returns false on each path,
    // so the events still reach their targets and watching does not change how the window behaves.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        // window() gives the top-level widget, and for a top-level widget the widget itself, so
        // this one test lets through both the progress window and the labels inside it.
        if (!w || w->window()->objectName() != QStringLiteral("frmUpdatingSync"))
            return false;
        if (e->type() == QEvent::Paint) {
            // A label is repainted more often than its text changes, so a caption is added only
            // when it differs from the last one noted. The isEmpty() test has to come first
            // because back() needs a non-empty list. The same text can appear again later in the
            // list if another caption came between, as it would when a second synchronisation
            // runs.
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty() &&
                                                       (captions.isEmpty() || captions.back() != label->text()))
                captions << label->text();
        } else if (e->type() == QEvent::Hide && w->isWindow() && !m_shot) {
            // Child widgets are hidden along with their window, which is why isWindow() is asked
            // first. The flag is set before the picture is taken, so that an event arriving in the
            // meantime cannot start a second one. It is never reset: the journey signs in twice
            // with the link in place, and one picture is kept.
            m_shot = true;
            m_j.screenshot(*w, QStringLiteral("progress at its last step"));
        }
        return false;
    }

private:
    Journey& m_j;
    bool m_shot = false;
};

// The lambdas below are queued here and played once program.start(j) runs on the last line. They
// capture this function's locals by reference, the central file's path and the progress watch
// among them, so those locals must stay in the function's own scope. A value read outside a lambda
// is read before the program has done anything.
TEST(Journeys, CentralSyncAtSignIn)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("central-sync"));
    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    queueCompanySetUp(j, [&](QWidget&, const CompanyControl& reach) {
        // The cast is unchecked: it relies on the control of this name being a check box. A click
        // toggles the box, so it is clicked only when clear; clicking a ticked box would turn the
        // branch's part in the synchronisation off.
        auto& slave = static_cast<QCheckBox&>(reach(QStringLiteral("chkSyncSlave")));
        if (!slave.isChecked())
            j.click(slave);
        // Every sign-in synchronises.
        j.typeInto(reach(QStringLiteral("txtSyncInterval")), QStringLiteral("0"));
    });

    // The user and the branch take part in the synchronisation, each ticked in its own
    // Synchronization window.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the links"), [&](QWidget& w) {
        // The flag is read back from the company's database, not from the window, so the journey
        // knows that the company set-up was saved before it starts linking users and branches.
        EXPECT_TRUE(companyValue(QStringLiteral("SELECT SyncSlave FROM Parameter")).toBool());
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Users / Passwords")});
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("users of a branch"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("anna"));
        j.click(w, QStringLiteral("Synchronization"));
    });
    j.when(QStringLiteral("frmAddUserSync"), QStringLiteral("user linked"), [&](QWidget& w) {
        j.click(j.find(w, QStringLiteral("chkLinkToSync")));
        j.screenshot(w, QStringLiteral("user linked"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("user link saved"), [&](QWidget& w) {
        // The link is looked up once the users window is back, after Accept in the synchronisation
        // window. The central file is copied from this database later on, so the flag has to be
        // stored by then for both files to carry it.
        EXPECT_TRUE(companyValue(QStringLiteral("SELECT LinkToSync FROM Users WHERE UserName = 'anna'")).toBool());
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the branch link"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Branches")});
    });
    j.when(QStringLiteral("frmSetupBranches"), QStringLiteral("branches before the link"), [&](QWidget& w) {
        // The company has one branch at this point, so the first label of the list is the one to
        // select. The query after the link, which has no WHERE clause, leans on the same fact.
        // With a second branch both would have to name the branch they mean, as the transfer
        // journey does.
        j.click(j.find(w, QStringLiteral("lblListCity_0")));
        j.click(w, QStringLiteral("Synchronization"));
    });
    j.when(QStringLiteral("frmAddBranchSync"), QStringLiteral("branch linked"), [&](QWidget& w) {
        j.click(j.find(w, QStringLiteral("chkLinkToSync")));
        j.screenshot(w, QStringLiteral("branch linked"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupBranches"), QStringLiteral("branch link saved"), [&](QWidget& w) {
        EXPECT_TRUE(companyValue(QStringLiteral("SELECT LinkToSync FROM Branch")).toBool());
        j.click(w, QStringLiteral("Close"));
    });

    // Head office's file, made from the branch's: there the branch has moved to another city.
    const QString central = QDir(test::scratchFolder()).filePath(QStringLiteral("central.mdb"));
    // The copy is made after both links are saved, so head office's file starts out with the same
    // user, branch and links. Its city is changed only afterwards and only there. The branch's own
    // file keeps the old city, so finding Franschhoek in the program later shows that it came
    // across in the synchronisation.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("central file made"), [&](QWidget& w) {
        db::copyDatabase(program.databasePath(), central, databasePassword());
        {
            // The connection lives in a block of its own and is closed before the log off, so the
            // journey holds nothing open on the central file when the program comes to use it at
            // the next sign-in.
            const auto head = db::openFileDatabase(central, databasePassword());
            // The copy inherits SyncSlave = True from the branch's file, so both flags are
            // written: setting the master flag alone would leave the file marked as master and
            // slave at once.
            head->execute(QStringLiteral("UPDATE Parameter SET SyncMaster = True, SyncSlave = False"));
            head->execute(QStringLiteral("UPDATE Branch SET City = 'Franschhoek'"));
            // The row ties the change to its branch. A branch is identified by its Colour, which
            // goes into BranchId, and True in the Branch column flags the branch table as changed.
            // INSERT with SELECT writes one row for each branch, here a single row, which the
            // later renumbering updates instead of adding another.
            head->execute(QStringLiteral("INSERT INTO SyncManage (BranchId, Branch) SELECT Colour, True FROM Branch"));
            head->close();
        }
        // The path of the central file is stored under the current user's settings before the log
        // off, so that it is in place when the linked user signs in. The transfer journey names
        // the file in its database sets instead.
        SetRegistryValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Quellbay"), QStringLiteral("PathKestraSync"), central);
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")});
    });
    // The readiness test for both sign-ins: the main window counts as signed out once its File
    // menu offers Login. It captures nothing and can be handed to several steps.
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    j.whenReady(QString(), QStringLiteral("signed out"), loginOffered, [&](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    // Created before the program starts, so no caption is missed, and after the journey it refers
    // to, so it is destroyed first. It gathers the captions of both synchronisations in one list;
    // the checks on them run at the first chart, when the second has not yet taken place.
    ProgressWatch progress(j);
    j.when(QStringLiteral("frmAuth"), QStringLiteral("linked user signs in"), [&](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtPassword")), QStringLiteral("anna1"));
        j.click(w, QStringLiteral("Log In"));
    });
    j.whenAny(QStringLiteral("frmSelectAdminBranch"), QStringLiteral("branch chosen"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Accept"));
    }, 5000);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the synchronisation"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM SyncSchedule")).toInt32(), 2);
        // The captions show that the run went from its first step to its last: "Updating Branch 1
        // of 18" must be somewhere in the list and "Updating Branch Transfer OUT 18 of 18" must
        // end it. If the first is missing, the captions that were seen are printed, joined by
        // bars.
        EXPECT_TRUE(progress.captions.contains(QStringLiteral("Sync - Updating Branch 1 of 18")))
            << progress.captions.join(u'|').toStdString();
        EXPECT_EQ(progress.captions.back(), QStringLiteral("Sync - Updating Branch Transfer OUT 18 of 18"));
        // Reaching the last caption does not prove that the steps worked, so the errors logged
        // under the progress window's name are counted as well. The same query is repeated after
        // the second synchronisation.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM ErrorLog WHERE ReferenceType = 'frmUpdatingSync'")).toInt32(), 0);
        j.screenshot(w, QStringLiteral("chart"));
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Branches")});
    });
    j.when(QStringLiteral("frmSetupBranches"), QStringLiteral("branches after the synchronisation"), [&](QWidget& w) {
        const auto& city = static_cast<QLabel&>(j.find(w, QStringLiteral("lblListCity_0")));
        // The label is searched for the city instead of being compared whole, so other text shown
        // beside the city does not matter.
        EXPECT_TRUE(city.text().contains(QStringLiteral("Franschhoek"))) << city.text().toStdString();
        j.screenshot(w, QStringLiteral("changed city listed"));
        j.click(w, QStringLiteral("Close"));
    });

    // Head office renumbers the trailer and prices it afresh, and flags both for the branch.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("head office renumbers the trailer"), [&](QWidget& w) {
        {
            const auto head = db::openFileDatabase(central, databasePassword());
            // One time value serves all three statements, so the item, its rate and the
            // renumbering carry the same moment. It is passed as a parameter in place of the
            // question mark, which keeps the SQL free of date text that would depend on regional
            // settings.
            const Variant now(clock::now());
            head->execute(QStringLiteral("UPDATE Item SET Code = 'TRL9', Description = 'Box trailer, long', Price1 = 320, "
                                         "ChangeTimeStamp = ? WHERE Code = 'TRL1'"),
                          {now});
            // The trailer's code and price are held in two tables, so both are changed alike:
            // Price1 in Item and Rate in Rates become 320, and the code becomes TRL9 in each.
            // Changing one alone would leave a rate and an item that no longer share a code.
            head->execute(QStringLiteral("UPDATE Rates SET Code = 'TRL9', Description = 'Box trailer, long', Rate = 320, "
                                         "ChangeTimeStamp = ? WHERE Code = 'TRL1'"),
                          {now});
            // The branch's file still knows the trailer as TRL1. This row pairs the old code with
            // the new one; the changed item row by itself carries only TRL9 and says nothing of
            // what it was called before.
            head->execute(QStringLiteral("INSERT INTO ItemRenumberHistory (ExistingCode, NewCode, TimeStmp) VALUES "
                                         "('TRL1', 'TRL9', ?)"),
                          {now});
            // The update needs no WHERE clause, as the table holds the one row inserted when the
            // central file was made. Three kinds of change are flagged together because the
            // renumbering touches the item, its rate and the history of codes.
            head->execute(QStringLiteral("UPDATE SyncManage SET RentItem = True, Rates = True, ItemRenumber = True"));
            head->close();
        }
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")});
    });
    j.whenReady(QString(), QStringLiteral("signed out again"), loginOffered, [&](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    j.when(QStringLiteral("frmAuth"), QStringLiteral("linked user signs in again"), [&](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtPassword")), QStringLiteral("anna1"));
        j.click(w, QStringLiteral("Log In"));
    });
    // The branch, under the city head office gave it.
    j.when(QStringLiteral("frmSelectAdminBranch"), QStringLiteral("branch chosen again"), [&](QWidget& w) {
        // The box shows more than the city, and choose() is given an entry's full text, so the
        // entries are searched for the one containing the new city. An empty result means that the
        // city changed in the first synchronisation is not offered here. ASSERT_FALSE then leaves
        // this lambda, though not the whole test, before an empty text is chosen.
        auto& branches = static_cast<QComboBox&>(j.find(w, QStringLiteral("cboBranches")));
        QString moved;
        for (int i = 0; i < branches.count(); ++i)
            if (branches.itemText(i).contains(QStringLiteral("Franschhoek")))
                moved = branches.itemText(i);
        ASSERT_FALSE(moved.isEmpty());
        j.choose(branches, moved);
        j.click(w, QStringLiteral("Accept"));
    });
    // The chart fills from a timer once it is shown.
    const auto chartIn = [](QWidget& w) {
        // The chart may be the window handed to the step or a child inside it, so both are tried.
        // The result is null when there is no chart in either place.
        auto* chart = qobject_cast<frmGridItem*>(&w);
        return chart ? chart : w.findChild<frmGridItem*>();
    };
    // False while there is no chart or while it has no rows, so the step waits for the timer
    // instead of reading an empty grid. The handler can dereference chartIn(w) without a test of
    // its own because this condition has already held for its window.
    const auto filled = [&](QWidget& w) { return chartIn(w) && !chartIn(w)->ItemRows().Rows().empty(); };
    j.whenReady(QStringLiteral("frmGridItem"), QStringLiteral("chart after the renumbering"), filled, [&](QWidget& w) {
        frmGridItem& chart = *chartIn(w);
        // One row is as important as its label: had the trailer arrived as a new item beside the
        // old one, there would be two. The count is asserted because RowLabel(0) needs a row to
        // read. The queries that follow check the same in the database, where no TRL1 may remain
        // and the history row must have arrived.
        ASSERT_EQ(chart.ItemRows().Rows().size(), 1u);
        EXPECT_EQ(chart.RowLabel(0), QStringLiteral("TRL9"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Item WHERE Code = 'TRL1'")).toInt32(), 0);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM ItemRenumberHistory WHERE ExistingCode = 'TRL1' AND "
                                              "NewCode = 'TRL9'")).toInt32(),
                  1);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM ErrorLog WHERE ReferenceType = 'frmUpdatingSync'")).toInt32(), 0);
        j.screenshot(w, QStringLiteral("trailer under its new code"));
    });
    j.inMain(QStringLiteral("item list after the renumbering"), [&](QWidget& w) { j.toolbar(w, QStringLiteral("Edit Items")); });
    // The item's charges, on its Financial tab.
    j.when(QStringLiteral("frmItemSetup"), QStringLiteral("items after the renumbering"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("TRL9"));
        j.screenshot(w, QStringLiteral("trailer listed"));
        j.click(w, QStringLiteral("Edit"));
    });
    j.when(QStringLiteral("frmAddItem"), QStringLiteral("the trailer's charges"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Code"))), QStringLiteral("TRL9"));
        j.clickTab(w, QStringLiteral("Financial"));
        // The shown text is compared as a number, so "320" and "320.00" both pass. Text that is
        // not a number converts to 0 and fails, and the message then prints what the box really
        // held.
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Per Day"))).toDouble(), 320.0)
            << shownText(j.boxBeside(w, QStringLiteral("Per Day"))).toStdString();
        j.screenshot(w, QStringLiteral("new price"));
        // Cancel leaves the window without saving, so the looked-at price is still the one that
        // the synchronisation brought.
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmItemSetup"), QStringLiteral("items closed"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    program.start(j);
}

// A transfer between two branch databases through head office's file. The first day's company
// gets a second branch, Paarl, and its user ben; the company is made a synchronised branch, anna,
// ben and the first day's branch are linked, and two database sets name the two branch files
// (Paarl's made from the first day's, where Paarl is the linked branch) and head office's. Ben
// and anna each sign in once on their own set; anna sends TRL1 to Paarl with Process > Branch
// Transfer and signs in again, which sends it; ben signs in on Paarl's set, finds it inbound with
// its item and type, and accepts it.
TEST(Journeys, BranchTransferBetweenSynchronisedBranches)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("sync-branch-transfer"));
    // Each expected prompt is registered just before the click that raises it, as the prompt is
    // answered while that click is still being handled.
    auto& prompts = test::prompts();
    // The branch as the combo boxes list it: the city and the branch name typed below, joined by a
    // comma and two spaces. It is compared and chosen as whole text, so both spaces matter.
    const QString paarl = QStringLiteral("Paarl,  Boland");
    // The colour given to the second branch, which also serves as its id. 0x008040 is 128 * 256 +
    // 64 = 32832, and that decimal number is what arg() puts into the queries. The same value is
    // looked for in Branch.Colour, SyncSchedule.BranchId and Item.Branch.
    constexpr int PaarlId = 0x008040;
    const QString paarlFile = QDir(test::scratchFolder()).filePath(QStringLiteral("paarl.mdb"));
    const QString central = QDir(test::scratchFolder()).filePath(QStringLiteral("central.mdb"));
    const QString stellenboschSet = QStringLiteral("Stellenbosch");
    const QString paarlSet = QStringLiteral("Paarl");
    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);

    // Paarl and its user.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the second branch"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Branches")});
    });
    j.when(QStringLiteral("frmSetupBranches"), QStringLiteral("branches"), [&](QWidget& w) {
        // Add New asks for a colour before the branch window opens. The answer fixes the id under
        // which the rest of the journey looks for Paarl, so it must be PaarlId and not just any
        // free colour.
        prompts.expect(ui::PromptKind::Colour).answerColour(PaarlId);
        j.click(w, QStringLiteral("Add New"));
    });
    j.when(QStringLiteral("frmAddBranch"), QStringLiteral("second branch"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("City *")), QStringLiteral("Paarl"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Branch *")), QStringLiteral("Boland"));
        // Despite its name, this button opens the supplier window. The branch window stays half
        // filled meanwhile, and is accepted in a later step once the supplier has been picked.
        j.click(j.find(w, QStringLiteral("btnSelectCustomer")));
    });
    j.when(QStringLiteral("frmSuppliers"), QStringLiteral("supplier of the second branch"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("MNT01"));
        j.click(w, QStringLiteral("Select"));
    });
    j.when(QStringLiteral("frmAddBranch"), QStringLiteral("second branch typed"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupBranches"), QStringLiteral("second branch listed"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the second user"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Users / Passwords")});
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("users"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Add"));
    });
    j.when(QStringLiteral("frmAddUser"), QStringLiteral("second user"), [&](QWidget& w) {
        j.typeInto(j.boxBeside(w, QStringLiteral("User Name")), QStringLiteral("ben"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Password")), QStringLiteral("ben1"));
        j.typeInto(j.boxBeside(w, QStringLiteral("First Name")), QStringLiteral("Ben"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Last Name")), QStringLiteral("Botha"));
        // Paarl has to be saved before this user is made, as the box offers existing branches and
        // the entry is chosen by its full text.
        j.choose(j.boxBeside(w, QStringLiteral("Branch")), paarl);
        // A new user loads the item grid unless told otherwise.
        EXPECT_TRUE(static_cast<QCheckBox&>(j.find(w, QStringLiteral("chkLoadGrid"))).isChecked());
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("second user listed"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });

    // A synchronised branch whose users and branch take part.
    queueCompanySetUp(j, [&](QWidget&, const CompanyControl& reach) {
        auto& slave = static_cast<QCheckBox&>(reach(QStringLiteral("chkSyncSlave")));
        if (!slave.isChecked())
            j.click(slave);
        j.typeInto(reach(QStringLiteral("txtSyncInterval")), QStringLiteral("0"));
    });
    // Four steps are queued for each user, and the loop is over before any of them runs. The step
    // that clicks the user's row therefore takes its own copy of the name; a reference would point
    // at a loop element that is gone by then. The other lambdas do not use the name inside, and
    // their step titles are built while the loop is still running.
    for (const QString& name : {QStringLiteral("anna"), QStringLiteral("ben")}) {
        j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before linking ") + name, [&](QWidget& w) {
            j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Users / Passwords")});
        });
        j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("users: ") + name, [&j, name](QWidget& w) {
            j.clickCell(w, name);
            j.click(w, QStringLiteral("Synchronization"));
        });
        j.when(QStringLiteral("frmAddUserSync"), name + QStringLiteral(" linked"), [&](QWidget& w) {
            j.click(j.find(w, QStringLiteral("chkLinkToSync")));
            j.click(w, QStringLiteral("Accept"));
        });
        j.when(QStringLiteral("frmSetupUsers"), QStringLiteral("link saved: ") + name, [&](QWidget& w) {
            j.click(w, QStringLiteral("Close"));
        });
    }
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the branch link"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Branches")});
    });
    j.when(QStringLiteral("frmSetupBranches"), QStringLiteral("branches before the link"), [&](QWidget& w) {
        // With two branches in the list the position no longer identifies one, so the city labels
        // are searched by text, passing over those that are not visible. The pointer is asserted
        // before it is dereferenced, since no match leaves it null.
        QLabel* stellenbosch = nullptr;
        for (QLabel* city : w.findChildren<QLabel*>())
            if (city->objectName().startsWith(QStringLiteral("lblListCity_")) && city->isVisible() &&
                city->text().contains(QStringLiteral("Stellenbosch")))
                stellenbosch = city;
        ASSERT_NE(stellenbosch, nullptr);
        j.click(*stellenbosch);
        j.click(w, QStringLiteral("Synchronization"));
    });
    j.when(QStringLiteral("frmAddBranchSync"), QStringLiteral("branch linked"), [&](QWidget& w) {
        j.click(j.find(w, QStringLiteral("chkLinkToSync")));
        j.screenshot(w, QStringLiteral("Stellenbosch linked"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSetupBranches"), QStringLiteral("branch link saved"), [&](QWidget& w) {
        // Stellenbosch must be the linked branch and both users must be linked before the files
        // are copied, because the copies take over whatever is stored here.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT City FROM Branch WHERE LinkToSync = True")).toString(),
                  QStringLiteral("Stellenbosch"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM Users WHERE LinkToSync = True")).toInt32(), 2);
        j.click(w, QStringLiteral("Close"));
    });

    // Paarl's file and head office's, made from the first day's; then a set for each branch.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("files made"), [&](QWidget& w) {
        // Both copies are taken from the same state, so the three files start with the same
        // branches, users, links and item. Only their roles differ afterwards: this one becomes
        // the master, the next is turned into Paarl's, and the program's own file stays
        // Stellenbosch's. Each connection is closed before the sets are typed in.
        db::copyDatabase(program.databasePath(), central, databasePassword());
        {
            const auto head = db::openFileDatabase(central, databasePassword());
            head->execute(QStringLiteral("UPDATE Parameter SET SyncMaster = True, SyncSlave = False"));
            head->close();
        }
        db::copyDatabase(program.databasePath(), paarlFile, databasePassword());
        {
            const auto branch = db::openFileDatabase(paarlFile, databasePassword());
            // The copy arrives with Stellenbosch linked. All links are cleared first and Paarl's
            // is set afterwards, which leaves exactly one linked branch in the file; in the
            // reverse order the first statement would wipe out the second.
            branch->execute(QStringLiteral("UPDATE Branch SET LinkToSync = False"));
            branch->execute(QStringLiteral("UPDATE Branch SET LinkToSync = True WHERE Colour = %1").arg(PaarlId));
            branch->close();
        }
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Database Set")});
    });
    j.when(QStringLiteral("frmSetupDatabaseSet"), QStringLiteral("database sets"), [&](QWidget& w) {
        // The two sets differ in their branch file but name the same central file. That shared
        // path is the one road between the branches: what one sends there the other can fetch.
        // This loop runs inside the handler, so its names are used directly and need no copying.
        for (const auto& [name, file] : {std::pair{stellenboschSet, program.databasePath()}, std::pair{paarlSet, paarlFile}}) {
            j.click(w, QStringLiteral("New"));
            j.typeInto(j.find(w, QStringLiteral("txtAddNew")), name);
            j.typeInto(j.find(w, QStringLiteral("txtKestraDb")), file);
            j.typeInto(j.find(w, QStringLiteral("txtKestraDBSync")), central);
            if (name == paarlSet)
                j.screenshot(w, QStringLiteral("Paarl's set"));
            j.click(w, QStringLiteral("Save"));
        }
        j.click(w, QStringLiteral("Close"));
    });

    // A set chosen from the tool bar signs everyone out; its linked user signs in there, and the
    // sign-in synchronises the branch's file.
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    // Queues the four steps from choosing a set to choosing the branch. The arguments are often
    // temporaries that are gone when the steps run, so the lambdas copy the set, the password and
    // the branch, and refer only to the journey and the prompts. The last argument prefixes the
    // step titles and tells one use from another.
    const auto onSet = [&](const QString& set, const QString& password, const QString& branch, const QString& what) {
        j.inMain(what + QStringLiteral(": set chosen"), [&j, &prompts, set](QWidget& w) {
            // The question quotes the set's name, so for Paarl it reads "Select Database Set:
            // 'Paarl' ?". It must be answered with Yes for the program to change sets and sign the
            // user out, which the next step waits for.
            prompts.expectMsgBox(QStringLiteral("Select Database Set: '") + set + QStringLiteral("' ?")).answer(ui::vbYes);
            j.toolbar(w, QStringLiteral("Database Set"), set);
        });
        j.whenReady(QString(), what + QStringLiteral(": signed out"), loginOffered, [&j](QWidget& w) {
            j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
        });
        j.when(QStringLiteral("frmAuth"), what + QStringLiteral(": sign in"), [&j, password](QWidget& w) {
            j.typeInto(j.find(w, QStringLiteral("txtPassword")), password);
            j.click(w, QStringLiteral("Log In"));
        });
        j.when(QStringLiteral("frmSelectAdminBranch"), what + QStringLiteral(": branch"), [&j, branch](QWidget& w) {
            auto& branches = static_cast<QComboBox&>(j.find(w, QStringLiteral("cboBranches")));
            // The branch is found by the start of its entry, so the city alone is enough: "Paarl"
            // finds "Paarl,  Boland". If nothing matches, the box keeps the entry it had and
            // Accept goes on with that.
            for (int i = 0; i < branches.count(); ++i)
                if (branches.itemText(i).startsWith(branch))
                    j.choose(branches, branches.itemText(i));
            j.click(w, QStringLiteral("Accept"));
        });
    };
    // Counts the errors in whichever company file is open, so it speaks only for the branch signed
    // in at that moment and has to be called once on each side.
    const auto noSyncErrors = [] {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM ErrorLog WHERE ReferenceType = 'frmUpdatingSync'")).toInt32(), 0);
    };
    // Ben signs in at Paarl first and anna at Stellenbosch next, so each branch file has been
    // through one synchronisation before there is a transfer to carry.
    onSet(paarlSet, QStringLiteral("ben1"), QStringLiteral("Paarl"), QStringLiteral("ben at Paarl"));
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("Paarl synchronised"), [&](QWidget&) {
        // The open file's path is checked before the counts, since companyValue reads the company
        // that is open. Without it the queries could pass against the other branch's file, which
        // began as the same data.
        EXPECT_EQ(CompanyConnection()->path(), paarlFile);
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM SyncSchedule WHERE BranchId = %1").arg(PaarlId)).toInt32(), 1);
        noSyncErrors();
    });
    onSet(stellenboschSet, QStringLiteral("anna1"), QStringLiteral("Stellenbosch"), QStringLiteral("anna at Stellenbosch"));

    // The transfer, sent from Stellenbosch.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the transfer"), [&](QWidget& w) {
        EXPECT_EQ(CompanyConnection()->path(), program.databasePath());
        noSyncErrors();
        j.menu(w, {QStringLiteral("Process"), QStringLiteral("Branch Transfer")});
    });
    j.when(QStringLiteral("frmBranchTransfers"), QStringLiteral("transfer window"), [&](QWidget& w) {
        j.click(w, QStringLiteral("New Transfer"));
        auto& to = static_cast<QComboBox&>(j.find(w, QStringLiteral("cboTransferBranch")));
        to.setFocus();
        // The branch is picked by its first letter, as a user at the keyboard would, which is why
        // the box is given the focus first. The full text is then compared to make sure that P
        // landed on Paarl.
        QTest::keyClick(&to, Qt::Key_P);
        EXPECT_EQ(to.currentText(), paarl);
        j.click(w, QStringLiteral("Add items"));
    });
    j.when(QStringLiteral("frmBranchTransferItemSelect"), QStringLiteral("item picker"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("TRL1"));
        // The warning is expected only if anna's Profile is 0. The value is read from the database
        // at this point, so the journey fits either kind of user without assuming which one the
        // set-up made.
        if (companyValue(QStringLiteral("SELECT Profile FROM Users WHERE UserName = 'anna'")).toInt32() == 0)
            prompts.expectMsgBox(QStringLiteral("This item will be permanently moved from your branch"));
        j.click(w, QStringLiteral("Select"));
    });
    j.when(QStringLiteral("frmBranchTransferInput"), QStringLiteral("transfer input"), [&](QWidget& w) {
        auto& type = static_cast<QComboBox&>(j.find(w, QStringLiteral("cboTransferType")));
        // The type is chosen only when the box can be used. If it is disabled it must already
        // stand at the temporary kind, because the row at Paarl is later required to say
        // "Temporary Transfer".
        if (type.isEnabled())
            j.choose(type, QStringLiteral("Temporary Transfer"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmBranchTransfers"), QStringLiteral("item chosen"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Confirm"));
    });
    j.when(QStringLiteral("frmBranchTransfers"), QStringLiteral("confirmed"), [&](QWidget& w) {
        // Confirming writes the transfer to Stellenbosch's own file and marks it as still to be
        // sent: ToSyncMaster is True and TransferFromID is 0. It goes out at the next sign-in,
        // which is why anna has to log off and sign in again.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransferHistory WHERE ItemCode = 'TRL1' AND SyncTransfer = True "
                                              "AND ToSyncMaster = True AND TransferFromID = 0"))
                      .toInt32(),
                  1);
        j.screenshot(w, QStringLiteral("confirmed at Stellenbosch"));
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("log off after the transfer"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")});
    });
    j.whenReady(QString(), QStringLiteral("signed out after the transfer"), loginOffered, [&](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    j.when(QStringLiteral("frmAuth"), QStringLiteral("anna signs in again"), [&](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtPassword")), QStringLiteral("anna1"));
        j.click(w, QStringLiteral("Log In"));
    });
    j.when(QStringLiteral("frmSelectAdminBranch"), QStringLiteral("Stellenbosch again"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("transfer sent"), [&](QWidget&) {
        noSyncErrors();
        // The same row after sending: TransferFromID now equals the row's own ID, TransferSyncID
        // has been given a number and ToSyncMaster is back to False. The central file is then
        // opened directly and must hold the transfer exactly once, so neither a lost nor a doubled
        // row passes.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM TransferHistory WHERE TransferFromID = ID AND "
                                              "TransferSyncID > 0 AND ToSyncMaster = False"))
                      .toInt32(),
                  1);
        const auto head = db::openFileDatabase(central, databasePassword());
        const db::RecordsetPtr rs = head->openRecordset(QStringLiteral("SELECT COUNT(*) FROM TransferHistory WHERE ItemCode = 'TRL1'"));
        // COUNT(*) returns one row even when nothing matches, so the field can be read without
        // first testing for an empty recordset. The recordset is closed before its connection.
        EXPECT_EQ(rs->field(0).value().toInt32(), 1);
        rs->close();
        head->close();
    });

    // Received at Paarl.
    onSet(paarlSet, QStringLiteral("ben1"), QStringLiteral("Paarl"), QStringLiteral("ben at Paarl again"));
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart at Paarl"), [&](QWidget& w) {
        EXPECT_EQ(CompanyConnection()->path(), paarlFile);
        noSyncErrors();
        j.menu(w, {QStringLiteral("Process"), QStringLiteral("Branch Transfer")});
    });
    j.when(QStringLiteral("frmBranchTransfers"), QStringLiteral("inbound at Paarl"), [&](QWidget& w) {
        // One row is asserted before first() is used. It must name the item, the type and the
        // sending branch, although the transfer was entered in another file: these details have
        // come by way of head office.
        const QStringList rows = j.rowsShown(w, QStringLiteral("lvTransfersIN"));
        ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
        for (const char* shown : {"TRL1", "Temporary Transfer", "Stellenbosch"})
            EXPECT_TRUE(rows.first().contains(QString::fromLatin1(shown))) << shown << ": " << rows.first().toStdString();
        j.tickRow(w, QStringLiteral("lvTransfersIN"), QStringLiteral("TRL1"));
        j.screenshot(w, QStringLiteral("inbound at Paarl"));
        j.click(w, QStringLiteral("Accept Transfer"));
    });
    j.when(QStringLiteral("frmBranchTransfers"), QStringLiteral("accepted at Paarl"), [&](QWidget& w) {
        // The checks read Paarl's file. Its copy of the item was made before the transfer, when
        // the trailer still belonged to Stellenbosch, so a Branch equal to PaarlId shows that
        // accepting it moved the trailer here. The inbound list must be empty as well.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Status FROM TransferHistory WHERE ItemCode = 'TRL1'")).toString(),
                  QStringLiteral("Completed"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT Branch FROM Item WHERE Code = 'TRL1'")).toInt32(), PaarlId);
        EXPECT_TRUE(j.rowsShown(w, QStringLiteral("lvTransfersIN")).isEmpty());
        j.screenshot(w, QStringLiteral("accepted at Paarl"));
        j.click(w, QStringLiteral("Close"));
    });
    // Looks for the trailer by its label and answers false while the chart is missing, still empty
    // or without TRL1. The step keeps waiting until the accepted trailer turns up in the grid.
    const auto chartShowsTrailer = [](QWidget& w) {
        auto* chart = qobject_cast<frmGridItem*>(&w);
        if (!chart)
            chart = w.findChild<frmGridItem*>();
        if (!chart)
            return false;
        for (std::size_t i = 0; i < chart->ItemRows().Rows().size(); ++i)
            if (chart->RowLabel(static_cast<int>(i)) == QStringLiteral("TRL1"))
                return true;
        return false;
    };
    j.whenReady(QStringLiteral("frmGridItem"), QStringLiteral("chart at Paarl shows TRL1"), chartShowsTrailer,
                [&](QWidget& w) { j.screenshot(w, QStringLiteral("TRL1 at Paarl")); });
    program.start(j);
    // Checks made inside the steps report themselves, but a journey can also fail as a whole, so
    // its own verdict is asked for once start() has returned.
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
