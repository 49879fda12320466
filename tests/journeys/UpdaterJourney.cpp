// The updater: a copy of the built updater with a small package appended, started in the
// journey's folders. The welcome page names the product, its versions and the number of files;
// Next, Update, the finish page, Finish. The packed files stand in the install folder, and the
// temporary files are gone once the updater has ended.

#include "journeys/Journey.h"

#include "packrun/PackageFixture.h"
#include "packrun/UpdaterRun.h"
#include "packrun/windows/UpdaterWizard.h"
#include "support/TestEnvironment.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

using namespace qb::test::packrun;

bool temporaryFilesGone()
{
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (!QFileInfo::exists(tempFolder() + QStringLiteral("gData.tmp"))
            && !QFileInfo::exists(tempFolder() + QStringLiteral("del.bat")))
            return true;
        QThread::msleep(20);
    }
    return false;
}

TEST(Journeys, Updater)
{
    const QString built = QFile::decodeName(qgetenv("QB_PROGRAM_BUILD_FOLDER")) + QStringLiteral("/packrun");
    const QByteArray image = fileBytes(built);
    ASSERT_FALSE(image.isEmpty()) << "the updater is not built: " << built.toStdString();
    UpdatePackage package = samplePackage({entry("Quellbay", "the new program", "0"),
                                           entry("Readme.txt", "what is new", "0"),
                                           entry("Meter.exe", "meter readings", "3")});
    package.WelcomeText = QStringLiteral("This will update Quellbay on %Date% with %NoOfFiles% files.");
    writeUpdaterFile(marker() + recordBytes(package), image);
    installFolder();
    writeFileBytes(installFolder() + QStringLiteral("/Quellbay"), QByteArray(2000, 'o'));

    packrun::UpdaterWizard wizard;
    bool ended = false;
    packrun::UpdaterEndHook() = [&] {
        ended = true;
        wizard.hideAll();
    };
    Journey j(QStringLiteral("updater"));
    j.when(QStringLiteral("frmSfx"), QStringLiteral("welcome"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Quellbay Update"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("Label1"))), QStringLiteral("Quellbay Upgrade Utility"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("Label4"))), QStringLiteral("7.2.0"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("Label5"))), QStringLiteral("412"));
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lbWelcome"))),
                  QStringLiteral("This will update Quellbay on 15/03/2024 with 3 files."));
        j.screenshot(w, QStringLiteral("welcome"));
        j.click(w, QStringLiteral("Next >"));
    });
    j.when(QStringLiteral("frmInstall"), QStringLiteral("ready to install"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("ready"));
        j.click(w, QStringLiteral("Update"));
    });
    j.when(QStringLiteral("frmFinish"), QStringLiteral("finished"), [&](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("lbFinish"))), QStringLiteral("Quellbay was updated on 15/03/2024."));
        EXPECT_EQ(fileBytes(installFolder() + QStringLiteral("/Quellbay")), QByteArray("the new program"));
        j.screenshot(w, QStringLiteral("finish"));
        j.click(w, QStringLiteral("Finish"));
    });
    j.run([&] {
        try {
            packrun::ReadPackage(wizard);
        } catch (const packrun::UpdaterEnd&) {
            j.fail(QStringLiteral("the updater ended at start-up"));
        }
    });
    ASSERT_FALSE(j.failed());
    EXPECT_TRUE(ended);
    EXPECT_EQ(fileBytes(installFolder() + QStringLiteral("/Readme.txt")), QByteArray("what is new"));
    EXPECT_EQ(fileBytes(installFolder() + QStringLiteral("/MeterReadings/Meter.exe")), QByteArray("meter readings"));
    EXPECT_TRUE(temporaryFilesGone());
}

} // namespace
} // namespace qb::journey
