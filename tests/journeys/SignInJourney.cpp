// Signing in at the branch: after the first day's set-up a named user is made, signs in with the
// user's password at the new branch, sees its item on the chart, signs out and in again. Then the
// workstation is linked to a Pastel Partner company folder and unlinked again, each change of the
// interface signing the user out.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/Drives.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Variant.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace qb::journey {
namespace {

using ui::TextMatch;

TEST(Journeys, SignInAtTheBranch)
{
    ProgramUnderTest program;

    Journey j(QStringLiteral("sign-in"));
    auto& prompts = test::prompts();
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
    // The workstation's accounting interface: a Pastel Partner company folder linked through the
    // interface choice and unlinked again, each change read as a restart and followed by a new
    // sign-in. (The chart keeps its MYOB entry disabled, so the MYOB set-up is not reached here.)
    const QString packageDisk = test::scratchFolder() + QStringLiteral("/disk");
    const QString packageFolder = packageDisk + QStringLiteral("/Pastel09/Winelands");
    const auto notAvailable = TextMatch::contains(QStringLiteral("Not available in this mode!"));
    const auto interfaceValue = [](const char* name) {
        return GetRegistryValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Quellbay"), QString::fromLatin1(name)).toString();
    };
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the interfaces"), [&](QWidget& w) {
        QDir().mkpath(packageFolder);
        for (const char* file : {"/accmasd.dat", "/acchistl.dat"}) {
            QFile f(packageFolder + QLatin1StringView(file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        auto disks = std::make_shared<drives::FolderDrives>();
        disks->addDrive(packageDisk, drives::DRIVE_FIXED, 1'000'000'000);
        drives::setDriveSource(disks);
        prompts.expectMsgBox(notAvailable);
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Interfaces"), QStringLiteral("Pastel")});
    });
    j.when(QStringLiteral("frmSetupPastelInterface"), QStringLiteral("interface choice"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("interface choice opened"));
        j.click(j.find(w, QStringLiteral("btnSearch")));
    });
    j.when(QStringLiteral("frmPastelPath"), QStringLiteral("company folder picker"), [&](QWidget& w) {
        // A long mount point shows cut in the middle, whole in its tip.
        QWidget& drive = j.boxBeside(w, QStringLiteral("Drive"));
        EXPECT_EQ(drive.toolTip(), packageDisk + u'/');
        EXPECT_TRUE(shownText(drive).endsWith(QStringLiteral("/disk/"))) << shownText(drive).toStdString();
        j.clickCell(w, QStringLiteral("Winelands"), true);
        j.screenshot(w, QStringLiteral("company folder"));
        j.click(w, QStringLiteral("Open"));
    });
    j.when(QStringLiteral("frmSetupPastelInterface"), QStringLiteral("company folder chosen"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Company Path"))), packageFolder);
        j.screenshot(w, QStringLiteral("interface choice with the folder"));
        prompts.expectMsgBox(QStringLiteral("The program has to be restarted before the changes will take effect."))
            .withTitle(QStringLiteral("Setup Finished"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.whenReady(QString(), QStringLiteral("signed out on the interface"), loginOffered, [&](QWidget& w) {
        EXPECT_EQ(interfaceValue("Third Party Interface"), QStringLiteral("Pastel"));
        EXPECT_EQ(interfaceValue("PastelPath"), packageFolder);
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    queueSignIn(j, QStringLiteral("sign in with the package"));
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart with the package"), [&](QWidget& w) {
        prompts.expectMsgBox(notAvailable);
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Interfaces"), QStringLiteral("Pastel")});
    });
    j.when(QStringLiteral("frmSetupPastelInterface"), QStringLiteral("interface choice on the package"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.boxBeside(w, QStringLiteral("Company Path"))), packageFolder);
        j.click(j.find(w, QStringLiteral("radInterfacePastelNo")));
        j.screenshot(w, QStringLiteral("no package chosen"));
        prompts.expectMsgBox(QStringLiteral("The program has to be restarted before the changes will take effect."))
            .withTitle(QStringLiteral("Setup Finished"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.whenReady(QString(), QStringLiteral("signed out without the package"), loginOffered, [&](QWidget& w) {
        EXPECT_EQ(interfaceValue("Third Party Interface"), QStringLiteral("Kestra"));
        EXPECT_EQ(interfaceValue("PastelPath"), QString());
        drives::setDriveSource(nullptr);
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    queueSignIn(j, QStringLiteral("sign in without the package"));
    program.start(j);
}

} // namespace
} // namespace qb::journey
