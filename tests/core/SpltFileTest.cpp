#include "core/DiskChangerPrompts.h"
#include "core/DatabaseBackup.h"
#include "core/SpltFile.h"
#include "platform/system/Drives.h"
#include "platform/system/ProfileStrings.h"
#include "platform/types/Error.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace qb;

namespace {

QByteArray pattern(qint64 bytes)
{
    QByteArray data(static_cast<int>(bytes), '\0');
    quint32 x = 12345;
    for (char& c : data) {
        x = x * 1103515245u + 12345u;
        c = static_cast<char>(x >> 24);
    }
    return data;
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A removable drive whose disks are folders, and the backup window's link to it.
class SplitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = test::scratchFolder();
        drive = base + "/drive/";
        work = base + "/work/";
        QDir().mkpath(work);
        for (int n = 1; n <= 3; ++n)
            QDir().mkpath(disk(n));
        source = std::make_shared<drives::FolderDrives>();
        source->addDrive(drive, drives::DRIVE_REMOVABLE, 1'100'000);
        drives::setDriveSource(source);
        source->insertMedium(drive, disk(1));
        BackupWindowLink link;
        link.driveRoot = [this] { return linkedRoot; };
        link.setRestoreProgress = [this](int v) { restoreProgress = v; };
        setBackupWindowLink(link);
        linkedRoot = QDir::cleanPath(drive) + "/";
    }

    QString disk(int n) const { return base + "/disk" + QString::number(n); }

    // The answer to "Insert Disk #n" puts disk n in the drive.
    void changeDisksOnRequest()
    {
        changer = test::DiskChangerPrompts::install();
        changer->afterMessage = [this](const QString& text, int answer) {
            if (text.startsWith("Insert Disk #") && answer == ui::vbOK)
                source->insertMedium(drive, disk(text.mid(13).toInt()));
        };
    }

    QString base, drive, work, linkedRoot;
    std::shared_ptr<drives::FolderDrives> source;
    std::shared_ptr<test::DiskChangerPrompts> changer;
    int restoreProgress = -1;
};

} // namespace

TEST_F(SplitTest, PiecesGoOneToADiskWithMarkersAndJoinBackToTheArchive)
{
    const struct {
        qint64 length;
        qint64 lastPiece;
    } cases[] = {{2'500'000, 500'000}, {2'600'000, 600'000}, {3'000'000, 1'000'000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        for (int n = 1; n <= 3; ++n)
            QDir(disk(n)).removeRecursively(), QDir().mkpath(disk(n));
        source->insertMedium(drive, disk(1));
        const QString archive = base + "/archive.zip";
        const QByteArray data = pattern(c.length);
        writeFile(archive, data);
        changeDisksOnRequest();
        test::prompts().expectMsgBox("3 Stiffie(s) will be needed for Back Up, Proceed?").withTitle("Back Up").answer(ui::vbOK);
        test::prompts().expectMsgBox("Insert Disk #2").withTitle("Disk Required").answer(ui::vbOK);
        test::prompts().expectMsgBox("Insert Disk #3").withTitle("Disk Required").answer(ui::vbOK);
        test::prompts().expectMsgBox("BackUp Successful").withTitle("Complete");

        std::vector<int> progress;
        std::int16_t count = 0;
        EXPECT_EQ(SplitArchiveToDisks(archive, work, 1'000'000, [&](int v) { progress.push_back(v); }, count), 0);
        EXPECT_EQ(count, 3);
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_EQ(progress.back(), 100);
        source->insertMedium(drive, QString());

        QStringList pieces;
        for (int n = 1; n <= 3; ++n) {
            const QString piece = disk(n) + "/" + DiskPieceName(n);
            pieces.append(piece);
            EXPECT_EQ(QFileInfo(piece).size(), n < 3 ? 1'000'000 : c.lastPiece) << n;
            EXPECT_EQ(QDir(disk(n)).entryList(QDir::Files).size(), 2) << n;
            const QString marker = disk(n) + "/DiskNumber.KES";
            EXPECT_EQ(GetPrivateProfileString(DiskMarkerRestoreSection(), "Disk Number", "", marker), QString::number(n));
            EXPECT_EQ(GetPrivateProfileString(DiskMarkerRestoreSection(), "Total Disk", "", marker), "3");
        }
        JoinArchivePieces({pieces[2], pieces[0], pieces[1]}, base + "/joined.zip");
        EXPECT_EQ(readFile(base + "/joined.zip"), data);
        test::prompts().verifyDone();
    }
}

TEST(SplitBlocks, BlocksShrinkAsTheEndOfAPieceNears)
{
    std::vector<std::int32_t> blocks;
    for (std::int64_t left = 12'345; left > 0; left -= blocks.back())
        blocks.push_back(SplitBlockSize(left));
    EXPECT_EQ(blocks, (std::vector<std::int32_t>{12000, 100, 100, 100, 25, 5, 5, 5, 5}));
    const std::pair<std::int64_t, std::int32_t> cases[] = {{11'999, 6000}, {6000, 6000}, {5999, 3000}, {2999, 1500},
                                                           {1499, 500},    {499, 100},   {99, 25},     {24, 5},
                                                           {4, 1},         {0, 0}};
    for (const auto& [left, block] : cases)
        EXPECT_EQ(SplitBlockSize(left), block) << left;
}

TEST_F(SplitTest, BadArgumentsAndAnEarlyCancelWriteNothing)
{
    const QString archive = base + "/archive.zip";
    writeFile(archive, pattern(2'500'000));
    std::int16_t count = 7;
    EXPECT_EQ(SplitArchiveToDisks(QString(), work, 1'000'000, {}, count), 1);
    EXPECT_EQ(SplitArchiveToDisks(base + "/missing.zip", work, 1'000'000, {}, count), 1);
    EXPECT_EQ(SplitArchiveToDisks(archive, work, 0, {}, count), 2);
    EXPECT_EQ(SplitArchiveToDisks(archive, work, -49'000, {}, count), 2);

    test::prompts().expectMsgBox("3 Stiffie(s) will be needed for Back Up, Proceed?").answer(ui::vbCancel);
    EXPECT_EQ(SplitArchiveToDisks(archive, work, 1'000'000, {}, count), 0);
    EXPECT_EQ(count, 7);
    EXPECT_TRUE(QDir(work).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir(drive).entryList(QDir::Files).isEmpty());
}

TEST_F(SplitTest, AnOlderLongerPieceInTheWorkFolderIsReplacedWhole)
{
    writeFile(work + DiskPieceName(1), pattern(2'000'000));
    const QString archive = base + "/archive.zip";
    writeFile(archive, pattern(900'000));
    test::prompts().expectMsgBox("1 Stiffie(s) will be needed for Back Up, Proceed?").answer(ui::vbOK);
    test::prompts().expectMsgBox("BackUp Successful");
    std::int16_t count = 0;
    EXPECT_EQ(SplitArchiveToDisks(archive, work, 1'000'000, {}, count), 0);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(QFileInfo(work + DiskPieceName(1)).size(), 900'000);
    EXPECT_EQ(readFile(drive + DiskPieceName(1)), pattern(900'000));
}

TEST_F(SplitTest, AFullDiskAsksUntilThereIsRoomOrTheUserStops)
{
    const QString archive = base + "/archive.zip";
    writeFile(archive, pattern(1'500'000));
    writeFile(drive + "junk.bin", pattern(200'000));
    int shown = 0;
    // Retry with the disk still full, then make room and retry.
    setDiskFormatWindow([&] {
        ++shown;
        if (shown == 2)
            QFile::remove(drive + "junk.bin");
        DiskPromptResponse() = 1;
    });
    changeDisksOnRequest();
    test::prompts().expectMsgBox("2 Stiffie(s) will be needed for Back Up, Proceed?").answer(ui::vbOK);
    test::prompts().expectMsgBox("Insert Disk #2").answer(ui::vbOK);
    test::prompts().expectMsgBox("BackUp Successful");
    std::int16_t count = 0;
    EXPECT_EQ(SplitArchiveToDisks(archive, work, 1'000'000, {}, count), 0);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(count, 2);
    test::prompts().verifyDone();

    // Stopping in the disk window ends the run without the success message.
    changer->afterMessage = nullptr;
    source->insertMedium(drive, disk(3));
    writeFile(drive + "junk.bin", pattern(200'000));
    setDiskFormatWindow([] { DiskPromptResponse() = 2; });
    test::prompts().expectMsgBox("2 Stiffie(s) will be needed for Back Up, Proceed?").answer(ui::vbOK);
    count = 0;
    EXPECT_EQ(SplitArchiveToDisks(archive, work, 1'000'000, {}, count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(restoreProgress, 0);
    EXPECT_FALSE(QFile::exists(drive + DiskPieceName(1)));
}

TEST_F(SplitTest, AWriteFailureIsReportedWithResultFour)
{
    const QString archive = base + "/archive.zip";
    writeFile(archive, pattern(100'000));
    test::prompts().expectMsgBox("1 Stiffie(s) will be needed for Back Up, Proceed?").answer(ui::vbOK);
    test::prompts().expectMsgBox(ui::TextMatch::contains(" 76")).withTitle("Quellbay");
    std::int16_t count = 0;
    EXPECT_EQ(SplitArchiveToDisks(archive, base + "/no-such-folder/", 1'000'000, {}, count), 4);
}

TEST_F(SplitTest, FormatOffersOnlyARemovableDiskThatIsReady)
{
    linkedRoot.clear();
    test::prompts().expectMsgBox("Please Select a Removable Drive").withTitle("No Drive Selected");
    FormatRemovableDisk();

    linkedRoot = QDir::cleanPath(drive) + "/";
    writeFile(drive + "old.bin", pattern(10));
    FormatRemovableDisk();
    EXPECT_EQ(source->formatCount(), 1);
    EXPECT_FALSE(QFile::exists(drive + "old.bin"));

    source->setReady(drive, false);
    FormatRemovableDisk();
    EXPECT_EQ(source->formatCount(), 1);

    source->addDrive(base + "/fixed", drives::DRIVE_FIXED, 1'000'000);
    linkedRoot = QDir::cleanPath(base + "/fixed") + "/";
    test::prompts().expectMsgBox("Can only Format Removable Disks. Select other Drive.").withTitle("Fixed Disk");
    FormatRemovableDisk();
}

TEST_F(SplitTest, AFormatThatFailsIsReportedWithItsNumber)
{
    // A drive whose format fails with a run-time error.
    struct FailingFormat : drives::FolderDrives {
        bool format(const QString&) override { throw Error(71, "Disk not ready"); }
    };
    auto failing = std::make_shared<FailingFormat>();
    failing->addDrive(drive, drives::DRIVE_REMOVABLE, 1'000'000);
    drives::setDriveSource(failing);
    test::prompts().expectMsgBox("Disk not ready 71").withTitle("Error Number: 71");
    FormatRemovableDisk();
}

TEST_F(SplitTest, FileListsAndClearingAFolder)
{
    const QString root = base + "/list";
    QDir().mkpath(root + "/Old");
    QDir().mkpath(root + "/DBTemp.sub");
    for (const char* name : {"/DBTemp.001", "/Old/DBTemp.002", "/DBTemp.sub/DBTemp.003", "/a.ZIP", "/.hidden.zip"})
        writeFile(root + name, "x");
    EXPECT_EQ(GetFolderFileList(root, "DBTemp.*"), QStringList({root + "/DBTemp.001", root + "/DBTemp.sub/DBTemp.003"}));
    EXPECT_EQ(GetFolderFileList(root, "*.zip"), QStringList({root + "/a.ZIP"}));
    EXPECT_TRUE(GetFolderFileList(root, "*.kes").isEmpty());

    ClearFolder(root);
    EXPECT_TRUE(QDir(root).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QFile::exists(root + "/Old/DBTemp.002"));
    try {
        ClearFolder(base + "/missing");
        ADD_FAILURE() << "no error for a missing folder";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::PathNotFound);
    }
}
