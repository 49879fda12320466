#include "packrun/ComponentRegistration.h"
#include "packrun/PackageFixture.h"
#include "packrun/UpdaterRun.h"
#include "packrun/windows/UpdaterWizard.h"
#include "packrun/windows/frmFinish.h"
#include "packrun/windows/frmInstall.h"
#include "packrun/windows/frmSfx.h"

#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>
#include <zip.h>

using namespace qb;
using namespace qb::packrun;
using namespace qb::test::packrun;

namespace {

class UpdaterPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UpdaterEndHook() = [this] {
            ++ends;
            wizard.hideAll();
        };
    }

    // Start-up on an updater file carrying the package; the welcome page waits.
    void start(const UpdatePackage& package)
    {
        writeUpdaterFile(marker() + recordBytes(package));
        ReadPackage(wizard);
        installFolder();
        systemFolder();
    }

    UpdaterWizard wizard;
    int ends = 0;
};

// Waits for the clean-up script to finish its work.
bool goneSoon(const QStringList& paths)
{
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        bool any = false;
        for (const QString& path : paths)
            any = any || QFileInfo::exists(path);
        if (!any)
            return true;
        QThread::msleep(20);
    }
    return false;
}

QString missingText(const char* name)
{
    return QLatin1String(name) + QStringLiteral("could not be found on this computer. Please download the required "
                                                ".NET Framework package or contact Kestra Support for assistance.");
}

} // namespace

TEST_F(UpdaterPagesTest, StartUpFillsThePagesAndShowsTheWelcome)
{
    UpdatePackage p = samplePackage({entry("Quellbay", "new", "0")});
    p.DatabaseVersion.clear();
    start(p);
    frmSfx& welcome = wizard.welcome();
    EXPECT_TRUE(welcome.isVisible());
    EXPECT_FALSE(wizard.install().isVisible());
    EXPECT_EQ(welcome.Label1->text(), QStringLiteral("Quellbay Upgrade Utility"));
    EXPECT_EQ(welcome.Label2->text(), QStringLiteral("Software Version :"));
    EXPECT_EQ(welcome.Label4->text(), QStringLiteral("7.2.0"));
    EXPECT_EQ(welcome.Label3->text(), QString());
    EXPECT_EQ(welcome.Label5->text(), QString());
    EXPECT_EQ(welcome.lbWelcome->text(), QStringLiteral("This will update Quellbay with 1 files."));
    EXPECT_EQ(wizard.finish().lbFinish->text(), QStringLiteral("Quellbay was updated on 15/03/2024."));
    for (QWidget* page : {static_cast<QWidget*>(&welcome), static_cast<QWidget*>(&wizard.install()),
                          static_cast<QWidget*>(&wizard.finish())})
        EXPECT_EQ(page->windowTitle(), QStringLiteral("Quellbay Update"));
    test::checkGeometry(welcome, QStringLiteral("frmSfx"));
    test::saveScreenshot(welcome, QStringLiteral("frmSfx"));
}

TEST_F(UpdaterPagesTest, NextNamesTheFirstMissingFramework)
{
    start(samplePackage());
    struct Case {
        QStringList missing;
        const char* named;
    };
    const Case cases[] = {
        {{QStringLiteral("3.5")}, ".NET Framework 3.5 "},
        {{QStringLiteral("2.0"), QStringLiteral("3.5")}, ".NET Framework 2.0 "},
        {{QStringLiteral("4.0")}, ".NET Framework 4.0 Full "},
    };
    for (const Case& c : cases) {
        FrameworkProbe() = [&c](const QString& version) { return !c.missing.contains(version); };
        test::prompts().expectMsgBox(missingText(c.named));
        wizard.welcome().cmdNext_Click();
        EXPECT_EQ(test::prompts().recorded().back().title, QStringLiteral("Quellbay"));
        EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Critical);
        EXPECT_TRUE(wizard.welcome().isVisible()) << c.named;
    }
}

TEST_F(UpdaterPagesTest, BackAndNextRunTheProbesAgain)
{
    start(samplePackage());
    int probes = 0;
    FrameworkProbe() = [&probes](const QString&) { return ++probes > 0; };
    wizard.welcome().cmdNext_Click();
    EXPECT_EQ(probes, 3);
    EXPECT_TRUE(wizard.install().isVisible());
    EXPECT_FALSE(wizard.welcome().isVisible());
    test::checkGeometry(wizard.install(), QStringLiteral("frmInstall"));
    wizard.install().cmdBack_Click();
    EXPECT_TRUE(wizard.welcome().isVisible());
    FrameworkProbe() = [&probes](const QString& version) { return ++probes > 0 && version != QStringLiteral("4.0"); };
    test::prompts().expectMsgBox(missingText(".NET Framework 4.0 Full "));
    wizard.welcome().cmdNext_Click();
    EXPECT_EQ(probes, 6);
    EXPECT_TRUE(wizard.welcome().isVisible());
}

TEST_F(UpdaterPagesTest, UpdateInstallsEveryEntryAndShowsTheFinish)
{
    start(samplePackage({entry("Grid.ocx", "ocx", "1"), entry("Quellbay", "main", "0")}));
    wizard.welcome().cmdNext_Click();
    frmInstall& page = wizard.install();
    // Update pressed again while the entries are written starts nothing more.
    QTimer::singleShot(0, page.cmdNext, [&page] { page.cmdNext->click(); });
    page.cmdNext_Click();
    EXPECT_EQ(fileBytes(installFolder() + QStringLiteral("/Quellbay")), QByteArray("main"));
    EXPECT_EQ(registrationRequests().size(), 2u);
    EXPECT_TRUE(page.frDetails->isVisibleTo(&page));
    EXPECT_EQ(page.Progress->maximum(), 2);
    EXPECT_EQ(page.Progress->value(), 2);
    EXPECT_EQ(page.lbFileName->text(), QStringLiteral("Quellbay"));
    EXPECT_FALSE(page.isVisible());
    EXPECT_TRUE(wizard.finish().isVisible());
    page.show();
    test::checkGeometry(page, QStringLiteral("frmInstall"));
    test::saveScreenshot(page, QStringLiteral("frmInstall-installed"));
    page.hide();
    test::checkGeometry(wizard.finish(), QStringLiteral("frmFinish"));
    test::saveScreenshot(wizard.finish(), QStringLiteral("frmFinish"));
    EXPECT_EQ(ends, 0);
}

TEST_F(UpdaterPagesTest, CancelDuringTheInstallationEndsItAtOnce)
{
    start(samplePackage({entry("First.txt", "1", "0"), entry("Second.txt", "2", "0")}));
    frmInstall& page = wizard.install();
    page.show();
    // Cancel is pressed while the first entry is on its way; the package is cleared under the loop.
    QTimer::singleShot(0, page.cmdCancel, [&page] { page.cmdCancel->click(); });
    page.cmdNext_Click();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(QFileInfo::exists(installFolder() + QStringLiteral("/First.txt")));
    EXPECT_FALSE(QFileInfo::exists(installFolder() + QStringLiteral("/Second.txt")));
    EXPECT_FALSE(wizard.finish().isVisible());
}

TEST_F(UpdaterPagesTest, AFileThatCannotBeWrittenEndsTheUpdater)
{
    start(samplePackage({entry("Readme.txt", "r", "0"), entry("Meter.dll", "m", "6"), entry("After.txt", "a", "0")}));
    test::prompts().expectMsgBox(QStringLiteral("There was a error updating File - Meter.dll\n\rMake sure the File is "
                                                "not in use. Quit all programs and run update again."));
    wizard.install().cmdNext_Click();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(QFileInfo::exists(installFolder() + QStringLiteral("/Readme.txt")));
    EXPECT_FALSE(QFileInfo::exists(installFolder() + QStringLiteral("/After.txt")));
    EXPECT_FALSE(wizard.finish().isVisible());
    // No clean-up: the package copy stays for the next run.
    EXPECT_TRUE(QFileInfo::exists(tempFolder() + QStringLiteral("gData.tmp")));
}

TEST_F(UpdaterPagesTest, AnErrorInTheLoopIsShownAndEndsTheUpdater)
{
    start(samplePackage({entry("Meter.dll", "m", "4")}));
    test::prompts().expectMsgBox(QStringLiteral("Run-time error '76':\r\n\r\nPath not found"));
    wizard.install().cmdNext_Click();
    EXPECT_EQ(ends, 1);
}

TEST_F(UpdaterPagesTest, CancelAndFinishLeaveNoTemporaryFiles)
{
    const QString copy = tempFolder() + QStringLiteral("gData.tmp");
    const QString script = tempFolder() + QStringLiteral("del.bat");
    for (const char* way : {"welcome Cancel", "install Cancel", "Finish"}) {
        SCOPED_TRACE(way);
        ends = 0;
        updater().ended = false;
        start(samplePackage({entry("Quellbay", "main", "0")}));
        ASSERT_TRUE(QFileInfo::exists(copy));
        const QString w = QLatin1String(way);
        if (w == QStringLiteral("welcome Cancel")) {
            wizard.welcome().cmdCancel_Click();
        } else if (w == QStringLiteral("install Cancel")) {
            wizard.welcome().cmdNext_Click();
            wizard.install().cmdCancel_Click();
        } else {
            wizard.install().cmdNext_Click();
            wizard.finish().cmdFinish_Click();
        }
        EXPECT_EQ(ends, 1);
        EXPECT_TRUE(updater().package.EntryList.empty());
        EXPECT_TRUE(updater().tempFilePath.isEmpty());
        EXPECT_TRUE(goneSoon({copy, script}));
    }
}

TEST_F(UpdaterPagesTest, ExtractionReplacesFilesWithoutAsking)
{
    const QString archive = test::scratchFolder() + QStringLiteral("/update.zip");
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    static const char kText[] = "new notes";
    zip_file_add(zip, "notes.txt", zip_source_buffer(zip, kText, sizeof kText - 1, 0), ZIP_FL_OVERWRITE);
    ASSERT_EQ(zip_close(zip), 0);
    const QString target = test::scratchFolder() + QStringLiteral("/out");
    writeFileBytes(target + QStringLiteral("/notes.txt"), "old notes, longer than the new");
    wizard.install().UnzipArchive(archive, target);
    EXPECT_EQ(fileBytes(target + QStringLiteral("/notes.txt")), QByteArray("new notes"));
}
