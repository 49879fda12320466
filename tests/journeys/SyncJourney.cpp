// Central synchronisation at sign-in: the first day's company is made a synchronised branch in
// Setup > Company, and its user and branch are linked in their Synchronization windows; a central
// file is made from its database, marked the master, and there head office moves the branch to
// another city and flags the change. The linked user signs in: the progress window runs and
// closes before the chart opens (too briefly for a screenshot), and Edit > Branches lists the new
// city.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "platform/system/DatabasePassword.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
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
    program.start(j);
}

} // namespace
} // namespace qb::journey
