// Central synchronisation at sign-in: the first day's company is made a synchronised branch in
// Setup > Company, and its user and branch are linked in their Synchronization windows; a central
// file is made from its database, marked the master, and there head office moves the branch to
// another city and flags the change. The linked user signs in: the progress window runs and
// closes before the chart opens (too briefly for a screenshot), and Edit > Branches lists the new
// city. Then head office gives the branch's trailer "TRL1" the code "TRL9", a new description and
// new prices; at the next sign-in the chart lists the trailer under its new code, and its charges
// (the item window's Financial tab) show the new daily rate.

#include "journeys/FirstDaySetUp.h"
#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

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

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// The progress window runs its steps in one go, repainting its caption at each: the journey
// cannot act while it runs, so it notes each caption as it is painted and takes the window's
// picture as the window hides itself.
class ProgressWatch : public QObject {
public:
    explicit ProgressWatch(Journey& j) : m_j(j) { qApp->installEventFilter(this); }
    ~ProgressWatch() override { qApp->removeEventFilter(this); }
    QStringList captions;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->window()->objectName() != QStringLiteral("frmUpdatingSync"))
            return false;
        if (e->type() == QEvent::Paint) {
            if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty() &&
                                                       (captions.isEmpty() || captions.back() != label->text()))
                captions << label->text();
        } else if (e->type() == QEvent::Hide && w->isWindow() && !m_shot) {
            m_shot = true;
            m_j.screenshot(*w, QStringLiteral("progress at its last step"));
        }
        return false;
    }

private:
    Journey& m_j;
    bool m_shot = false;
};

TEST(Journeys, CentralSyncAtSignIn)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("central-sync"));
    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    queueCompanySetUp(j, [&](QWidget&, const CompanyControl& reach) {
        auto& slave = static_cast<QCheckBox&>(reach(QStringLiteral("chkSyncSlave")));
        if (!slave.isChecked())
            j.click(slave);
        // Every sign-in synchronises.
        j.typeInto(reach(QStringLiteral("txtSyncInterval")), QStringLiteral("0"));
    });

    // The user and the branch take part in the synchronisation, each ticked in its own
    // Synchronization window.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the links"), [&](QWidget& w) {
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
        EXPECT_TRUE(companyValue(QStringLiteral("SELECT LinkToSync FROM Users WHERE UserName = 'anna'")).toBool());
        j.click(w, QStringLiteral("Close"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the branch link"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Branches")});
    });
    j.when(QStringLiteral("frmSetupBranches"), QStringLiteral("branches before the link"), [&](QWidget& w) {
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
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("central file made"), [&](QWidget& w) {
        db::copyDatabase(program.databasePath(), central, databasePassword());
        {
            const auto head = db::openFileDatabase(central, databasePassword());
            head->execute(QStringLiteral("UPDATE Parameter SET SyncMaster = True, SyncSlave = False"));
            head->execute(QStringLiteral("UPDATE Branch SET City = 'Franschhoek'"));
            head->execute(QStringLiteral("INSERT INTO SyncManage (BranchId, Branch) SELECT Colour, True FROM Branch"));
            head->close();
        }
        SetRegistryValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Quellbay"), QStringLiteral("PathKestraSync"), central);
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Log Off...")});
    });
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    j.whenReady(QString(), QStringLiteral("signed out"), loginOffered, [&](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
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
        EXPECT_TRUE(progress.captions.contains(QStringLiteral("Sync - Updating Branch 1 of 18")))
            << progress.captions.join(u'|').toStdString();
        EXPECT_EQ(progress.captions.back(), QStringLiteral("Sync - Updating Branch Transfer OUT 18 of 18"));
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM ErrorLog WHERE ReferenceType = 'frmUpdatingSync'")).toInt32(), 0);
        j.screenshot(w, QStringLiteral("chart"));
        j.menu(w, {QStringLiteral("Edit"), QStringLiteral("Branches")});
    });
    j.when(QStringLiteral("frmSetupBranches"), QStringLiteral("branches after the synchronisation"), [&](QWidget& w) {
        const auto& city = static_cast<QLabel&>(j.find(w, QStringLiteral("lblListCity_0")));
        EXPECT_TRUE(city.text().contains(QStringLiteral("Franschhoek"))) << city.text().toStdString();
        j.screenshot(w, QStringLiteral("changed city listed"));
        j.click(w, QStringLiteral("Close"));
    });

    // Head office renumbers the trailer and prices it afresh, and flags both for the branch.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("head office renumbers the trailer"), [&](QWidget& w) {
        {
            const auto head = db::openFileDatabase(central, databasePassword());
            const Variant now(clock::now());
            head->execute(QStringLiteral("UPDATE Item SET Code = 'TRL9', Description = 'Box trailer, long', Price1 = 320, "
                                         "ChangeTimeStamp = ? WHERE Code = 'TRL1'"),
                          {now});
            head->execute(QStringLiteral("UPDATE Rates SET Code = 'TRL9', Description = 'Box trailer, long', Rate = 320, "
                                         "ChangeTimeStamp = ? WHERE Code = 'TRL1'"),
                          {now});
            head->execute(QStringLiteral("INSERT INTO ItemRenumberHistory (ExistingCode, NewCode, TimeStmp) VALUES "
                                         "('TRL1', 'TRL9', ?)"),
                          {now});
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
        auto* chart = qobject_cast<frmGridItem*>(&w);
        return chart ? chart : w.findChild<frmGridItem*>();
    };
    const auto filled = [&](QWidget& w) { return chartIn(w) && !chartIn(w)->ItemRows().Rows().empty(); };
    j.whenReady(QStringLiteral("frmGridItem"), QStringLiteral("chart after the renumbering"), filled, [&](QWidget& w) {
        frmGridItem& chart = *chartIn(w);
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
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Per Day"))).toDouble(), 320.0)
            << shownText(j.boxBeside(w, QStringLiteral("Per Day"))).toStdString();
        j.screenshot(w, QStringLiteral("new price"));
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmItemSetup"), QStringLiteral("items closed"), [&](QWidget& w) {
        j.click(w, QStringLiteral("Close"));
    });
    program.start(j);
}

} // namespace
} // namespace qb::journey
