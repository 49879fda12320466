// The package's product name and sub-application suffixes make folders too: one that would reach
// outside them is refused as an entry's name is.

#include "packrun/PackageFixture.h"
#include "packrun/PackageInstall.h"
#include "packrun/UpdaterRun.h"

#include "support/ScriptedPromptsFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace qb;
using namespace qb::packrun;
using namespace qb::test::packrun;

namespace {

QString writeFailure(const QString& path)
{
    return QStringLiteral("There was a error updating File - ") + path
        + QStringLiteral("\n\rMake sure the File is not in use. Quit all programs and run update again.");
}

bool install(const UpdatePackage& package)
{
    loadPackage(package);
    try {
        return RunInstallation({});
    } catch (const UpdaterEnd&) {
        return false;
    }
}

} // namespace

TEST(PackageFolderNames, AProductNameLeavingProgramFilesIsRefusedBeforeAnyFolder)
{
    const QString p = programFilesFolder();
    const QString name = QStringLiteral("qb-escape-%1.txt").arg(QCoreApplication::applicationPid());
    struct Case {
        const char* product;
        const char* code;
        QString path;
    };
    const Case cases[] = {
        {"../../..", "0", p + QStringLiteral("/../../../") + name},
        {"..", "0", p + QStringLiteral("/../") + name},
        {".", "0", p + QStringLiteral("/./") + name},
        {"Quellbay\\..", "0", p + QStringLiteral("/Quellbay\\../") + name},
        {"System/x", "3", p + QStringLiteral("/System/x/MeterReadings/") + name},
    };
    for (const Case& c : cases) {
        UpdatePackage package = samplePackage({entry(name.toLatin1().constData(), "x", c.code)});
        package.PackageProduct = QLatin1String(c.product);
        test::prompts().expectMsgBox(writeFailure(c.path));
        EXPECT_FALSE(install(package)) << c.product;
        EXPECT_FALSE(QFileInfo::exists(c.path)) << c.product;
    }
    EXPECT_FALSE(QFileInfo::exists(p + QStringLiteral("/System/x")));

    // The old sub-application folders a damaged product points at are not deleted either.
    writeFileBytes(p + QStringLiteral("/MeterReadings/kept.dll"), "kept");
    UpdatePackage package = samplePackage({entry("Meter.exe", "new", "3")});
    package.PackageProduct = QStringLiteral("Quellbay/..");
    test::prompts().expectMsgBox(writeFailure(p + QStringLiteral("/Quellbay/../MeterReadings/Meter.exe")));
    EXPECT_FALSE(install(package));
    EXPECT_TRUE(QFileInfo::exists(p + QStringLiteral("/MeterReadings/kept.dll")));
    EXPECT_FALSE(QFileInfo::exists(p + QStringLiteral("/MeterReadings/Meter.exe")));
}

TEST(PackageFolderNames, ASuffixLeavingItsApplicationFolderIsRefused)
{
    const QString i = installFolder();
    const QString files = i + QStringLiteral("/MeterReadings/Application Files/");
    for (const char* suffix : {"/../../..", "_1\\..", "..", "."}) {
        UpdatePackage package = samplePackage({entry("Meter.exe", "top", "3"), entry("Meter.dll", "prog", "4")});
        package.MeterSuffix = QLatin1String(suffix);
        test::prompts().expectMsgBox(writeFailure(files + QStringLiteral("MeterReadings") + QLatin1String(suffix)
                                                  + QStringLiteral("/Meter.dll")));
        EXPECT_FALSE(install(package)) << suffix;
        // The top folder's entry does not use the suffix and was written; the program folder's
        // levels were never made.
        EXPECT_TRUE(QFileInfo::exists(i + QStringLiteral("/MeterReadings/Meter.exe"))) << suffix;
        EXPECT_FALSE(QFileInfo::exists(files)) << suffix;
    }
    EXPECT_FALSE(QFileInfo::exists(i + QStringLiteral("/Meter.dll")));

    // Another sub-application's suffix does not stop this one, and an ordinary suffix is used.
    UpdatePackage package = samplePackage({entry("Meter.exe", "top", "3"), entry("Meter.dll", "prog", "4")});
    package.TpnSuffix = QStringLiteral("../x");
    ASSERT_TRUE(install(package));
    EXPECT_TRUE(QFileInfo::exists(files + QStringLiteral("MeterReadings") + package.MeterSuffix + QStringLiteral("/Meter.dll")));
}
