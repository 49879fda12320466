#include "platform/system/Drives.h"
#include "platform/system/ProfileStrings.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qb;
using namespace qb::drives;

namespace {

void writeFile(const QString& path, qint64 bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(static_cast<int>(bytes), 'x'));
}

QString readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

} // namespace

TEST(Drives, StandInFoldersReportTheirCapacityFreeSpaceAndTheDriveOfAPath)
{
    const QString base = test::scratchFolder();
    auto source = std::make_shared<FolderDrives>();
    source->addDrive(base + "/fixed", DRIVE_FIXED, 1'000'000, "SYSTEM");
    source->addDrive(base + "/fixed/usb", DRIVE_REMOVABLE, 10'000, "STICK");
    setDriveSource(source);
    writeFile(base + "/fixed/usb/a.bin", 2'500);
    QDir().mkpath(base + "/fixed/usb/sub");
    writeFile(base + "/fixed/usb/sub/b.bin", 500);

    // The longest root above the path wins; a path not made yet is taken by its nearest folder.
    const DriveInfo usb = DriveOf(base + "/fixed/usb/sub/not/yet");
    EXPECT_EQ(usb.rootPath, QDir::cleanPath(base + "/fixed/usb") + "/");
    EXPECT_TRUE(usb.isReady);
    EXPECT_EQ(usb.driveType, DRIVE_REMOVABLE);
    EXPECT_EQ(usb.totalBytes, 10'000);
    EXPECT_EQ(usb.totalFreeBytes, 7'000);
    EXPECT_EQ(usb.freeBytesAvailable, 7'000);
    EXPECT_EQ(usb.volumeName, "STICK");
    EXPECT_EQ(DriveOf(base + "/fixed/other").driveType, DRIVE_FIXED);
    EXPECT_EQ(Drives().size(), 2u);

    // Outside every stand-in, a network path, or nothing at all: no drive.
    for (const QString& path : {QStringLiteral("/"), QStringLiteral("//server/share"), QString()}) {
        const DriveInfo none = DriveOf(path);
        EXPECT_TRUE(none.rootPath.isEmpty()) << path.toStdString();
        EXPECT_FALSE(none.isReady);
        EXPECT_EQ(none.driveType, DRIVE_NO_ROOT_DIR);
        EXPECT_EQ(none.totalBytes, 0);
    }

    source->setReady(base + "/fixed/usb", false);
    EXPECT_FALSE(DriveOf(base + "/fixed/usb").isReady);
    EXPECT_EQ(DriveOf(base + "/fixed/usb").totalBytes, 0);
    source->setReady(base + "/fixed/usb", true);

    EXPECT_TRUE(FormatDrive(usb.rootPath));
    EXPECT_EQ(DriveOf(base + "/fixed/usb").totalFreeBytes, 10'000);
    EXPECT_EQ(source->formatCount(), 1);
}

TEST(Drives, InsertingAnotherMediumSwapsTheFilesOfTheDrive)
{
    const QString base = test::scratchFolder();
    auto source = std::make_shared<FolderDrives>();
    source->addDrive(base + "/drive", DRIVE_REMOVABLE, 5'000);
    setDriveSource(source);
    QDir().mkpath(base + "/disk1");
    QDir().mkpath(base + "/disk2");
    writeFile(base + "/disk2/old.txt", 100);

    source->insertMedium(base + "/drive", base + "/disk1");
    writeFile(base + "/drive/one.txt", 10);
    source->insertMedium(base + "/drive", base + "/disk2");
    EXPECT_TRUE(QFile::exists(base + "/disk1/one.txt"));
    EXPECT_TRUE(QFile::exists(base + "/drive/old.txt"));
    EXPECT_FALSE(QFile::exists(base + "/drive/one.txt"));
    EXPECT_EQ(DriveOf(base + "/drive").totalFreeBytes, 4'900);

    source->insertMedium(base + "/drive", QString());
    EXPECT_FALSE(DriveOf(base + "/drive").isReady);
    EXPECT_TRUE(QFile::exists(base + "/disk2/old.txt"));
}

TEST(Drives, MountedFileSystemsIncludeTheRoot)
{
    const DriveInfo root = DriveOf(QStringLiteral("/"));
    EXPECT_EQ(root.rootPath, "/");
    EXPECT_TRUE(root.isReady);
    EXPECT_GT(root.totalBytes, 0);
    EXPECT_GE(root.totalBytes, root.totalFreeBytes);
    EXPECT_NE(root.driveType, DRIVE_NO_ROOT_DIR);
}

TEST(ProfileStrings, WritesCreateAndReplaceAndReadsIgnoreCase)
{
    const QString file = test::scratchFolder() + "/DiskNumber.KES";
    EXPECT_EQ(GetPrivateProfileString("S", "K", "none", file), "none");
    ASSERT_TRUE(WritePrivateProfileString("Quellbay Database Backup", "Disk Number", "1", file));
    ASSERT_TRUE(WritePrivateProfileString("Quellbay Database Backup", "Total Disk", "3", file));
    ASSERT_TRUE(WritePrivateProfileString("quellbay database backup", "disk number", "2", file));
    ASSERT_TRUE(WritePrivateProfileString("Other", "Key", "v", file));
    EXPECT_EQ(readAll(file), "[Quellbay Database Backup]\r\nDisk Number=2\r\nTotal Disk=3\r\n[Other]\r\nKey=v\r\n");
    EXPECT_EQ(GetPrivateProfileString("Quellbay Database BackUp", "TOTAL DISK", "0", file), "3");
    EXPECT_EQ(GetPrivateProfileString("Other", "Disk Number", "0", file), "0");
}
