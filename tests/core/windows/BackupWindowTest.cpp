#include "core/CompanyConnection.h"
#include "core/DatabaseBackup.h"
#include "core/DiskChangerPrompts.h"
#include "core/SpltFile.h"
#include "core/cZip.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modStartUp.h"
#include "core/windows/frmBackUp.h"
#include "core/windows/frmDiskFormat.h"
#include "core/windows/frmMDIMain.h"
#include "platform/db/Connection.h"
#include "platform/system/Drives.h"
#include "platform/system/ProfileStrings.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace qb;

namespace {

const QString kArchive = QStringLiteral("Kestra Backup 2024-03-15(Quellbay.mdb).zip");

class BackupWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = test::scratchFolder();
        live = test::freshCompanyDatabase();
        CompanyDatabasePath() = live;
        CompanyConnection() = db::openFileDatabase(live, test::companyDatabasePassword());
        ExecuteCompanySql("DELETE FROM Users");
        for (const char* name : {"anna", "ben", "carla"})
            ExecuteCompanySql(QStringLiteral("INSERT INTO Users (UserName, Active) VALUES ('%1', True)").arg(QLatin1String(name)));
        auto user = std::make_shared<clsUser>();
        user->LoadFromId(firstUserId());
        CurrentUser() = user;
        TempFolder() = base + "/temp/";
        QDir().mkpath(TempFolder());

        source = std::make_shared<drives::FolderDrives>();
        backups = base + "/backups";
        source->addDrive(backups, drives::DRIVE_FIXED, 1'000'000'000);
        source->addDrive(QFileInfo(live).absolutePath(), drives::DRIVE_FIXED, 1'000'000'000);
        drives::setDriveSource(source);
        setReloadCompanyDatabase([this] { ++reloads; });
    }

    static std::int16_t firstUserId()
    {
        db::RecordsetPtr rs = OpenCompanyRecordset("SELECT MIN(UserId) AS Id FROM Users", db::CursorType::ForwardOnly,
                                                   db::LockType::ReadOnly);
        return rs->value("Id").toInt16();
    }

    // The user names in the file, in order, read on a connection of its own.
    QStringList userNames() const
    {
        db::ConnectionPtr c = db::openFileDatabase(live, test::companyDatabasePassword());
        db::RecordsetPtr rs = c->openRecordset("SELECT UserName FROM Users ORDER BY UserName");
        QStringList names;
        for (; !rs->eof(); rs->moveNext())
            names.append(rs->value("UserName").toString());
        rs->close();
        c->close();
        return names;
    }

    QStringList column(frmBackUp& w, const char* grid) const
    {
        auto* g = w.findChild<QTableWidget*>(QString::fromLatin1(grid));
        QStringList cells;
        for (int r = 0; r < g->rowCount(); ++r)
            cells.append(g->item(r, 0) ? g->item(r, 0)->text() : QString());
        return cells;
    }

    QString text(frmBackUp& w, const char* name) const
    {
        if (auto* l = w.findChild<QLabel*>(QString::fromLatin1(name)))
            return l->text();
        return {};
    }

    void chooseFolder(const QString& folder) { test::prompts().expect(ui::PromptKind::Folder).answer(folder); }

    // Lists the source folder, picks the first archive and the live database's folder.
    void pickArchive(frmBackUp& w, const QString& folder)
    {
        w.btnNavRestore_Click();
        chooseFolder(folder);
        w.btnSelectRestoreSource_Click();
        w.fgZipFiles_Click(0);
        chooseFolder(QFileInfo(live).absolutePath());
        w.btnSelectRestoreDestination_Click();
    }

    void changeDisksOnRequest(const QString& drive)
    {
        changer = test::DiskChangerPrompts::install();
        changer->afterMessage = [this, drive](const QString& text, int answer) {
            static const QRegularExpression disk(QStringLiteral("^Insert Disk #(\\d+)"));
            const QRegularExpressionMatch m = disk.match(text);
            if (m.hasMatch() && answer == ui::vbOK)
                source->insertMedium(drive, base + "/disk" + m.captured(1));
        };
    }

    QString base, live, backups;
    std::shared_ptr<drives::FolderDrives> source;
    std::shared_ptr<test::DiskChangerPrompts> changer;
    int reloads = 0;
};

} // namespace

TEST_F(BackupWindow, ABackupFollowedByARestoreGivesBackEveryRow)
{
    frmBackUp w;
    EXPECT_EQ(w.windowTitle(), "Backup/Restore Database");
    EXPECT_EQ(text(w, "lblPicCap"), "BackUp");
    EXPECT_FALSE(w.findChild<QPushButton*>("btnRestore")->isEnabled());

    // Without a trailing separator the archive still goes inside the folder.
    chooseFolder(backups);
    w.btnSelectDrive_Click();
    EXPECT_EQ(text(w, "lblPicCap"), "BackUp to Drive: " + QDir::cleanPath(backups) + "/");
    auto* summary = w.findChild<QTableWidget*>("fgDriveSummary");
    EXPECT_EQ(summary->rowCount(), 10);
    EXPECT_EQ(summary->item(0, 0)->text(), " Total Number of Bytes:");
    EXPECT_EQ(summary->item(0, 1)->text(), "1000000000 Bytes");
    EXPECT_EQ(summary->item(3, 0)->text(), " Total Space Used :");

    test::prompts().expectMsgBox("BackUp Successful").withTitle("Complete");
    w.btnBackup_Click();
    EXPECT_TRUE(QFileInfo(backups + "/" + kArchive).isFile());
    EXPECT_FALSE(QFileInfo::exists(TempFolder() + "DBTemp"));
    EXPECT_TRUE(CurrentUser()->Active());

    // A second backup on the same day replaces the first.
    test::prompts().expectMsgBox("BackUp Successful");
    w.btnBackup_Click();
    EXPECT_EQ(QDir(backups).entryList(QDir::Files), QStringList({kArchive}));

    ExecuteCompanySql("DELETE FROM Users WHERE UserName = 'ben'");
    ExecuteCompanySql("INSERT INTO Users (UserName) VALUES ('later')");

    pickArchive(w, backups);
    EXPECT_EQ(column(w, "fgZipFiles"), QStringList({backups + "/" + kArchive}));
    EXPECT_EQ(column(w, "FgValidation"), column(w, "fgZipFiles"));
    EXPECT_EQ(text(w, "lblBackName"), kArchive);
    test::prompts().expectMsgBox("Restore Backup: " + kArchive + " ?").withTitle("Restore Backup").answer(ui::vbOK);
    test::prompts().expectMsgBox("Restore Successful. Users may enter Quellbay.").withTitle("Restore Complete");
    w.btnRestore_Click();

    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(CompanyConnection());
    EXPECT_EQ(CurrentUser()->Id(), 0);
    EXPECT_EQ(userNames(), QStringList({"anna", "ben", "carla"}));
    EXPECT_TRUE(column(w, "fgZipFiles").isEmpty());
    EXPECT_TRUE(text(w, "lblBackName").isEmpty());
    EXPECT_FALSE(w.findChild<QPushButton*>("btnRestore")->isEnabled());
    EXPECT_EQ(QDir(QFileInfo(live).absolutePath()).entryList({"*.restoring"}, QDir::Files), QStringList());
}

TEST_F(BackupWindow, ASplitBackupOverThreeStandInDisksRestoresWhole)
{
    // A drive whose disks each take a third of the archive, with room for the few pages the
    // database may gain between this probe and the backup (its encrypted pages do not compress).
    const qint64 length = QFileInfo(MakeBackupArchive(live, base + "/probe", kArchive, test::companyDatabasePassword())).size();
    ASSERT_GT(length, 200'000);
    const QString drive = base + "/drive";
    for (int n = 1; n <= 3; ++n)
        QDir().mkpath(base + "/disk" + QString::number(n));
    source->addDrive(drive, drives::DRIVE_REMOVABLE, (length + 2) / 3 + 10 + 50'000 + 16'384);
    source->insertMedium(drive, base + "/disk1");

    frmBackUp w;
    chooseFolder(drive);
    w.btnSelectDrive_Click();
    changeDisksOnRequest(drive);
    test::prompts().expectMsgBox("3 Stiffie(s) will be needed for Back Up, Proceed?").answer(ui::vbOK);
    test::prompts().expectMsgBox("Insert Disk #2").answer(ui::vbOK);
    test::prompts().expectMsgBox("Insert Disk #3").answer(ui::vbOK);
    test::prompts().expectMsgBox("BackUp Successful").withTitle("Complete");
    w.btnBackup_Click();
    EXPECT_TRUE(CurrentUser()->Active());

    ExecuteCompanySql("DELETE FROM Users");
    source->insertMedium(drive, base + "/disk1");
    pickArchive(w, drive);
    EXPECT_EQ(column(w, "fgZipFiles"), QStringList({QDir::cleanPath(drive) + "/DBTemp.001"}));
    test::prompts().expectMsgBox("Restore Backup: DBTemp.001 ?").answer(ui::vbOK);
    test::prompts().expectMsgBox("Insert Disk #2 and click Ok").withTitle("Next Disk").answer(ui::vbOK);
    test::prompts().expectMsgBox("Insert Disk #3 and click Ok").withTitle("Next Disk").answer(ui::vbOK);
    test::prompts().expectMsgBox("Restore Successful. Users may enter Quellbay.");
    w.btnRestore_Click();
    EXPECT_EQ(userNames(), QStringList({"anna", "ben", "carla"}));
    EXPECT_EQ(reloads, 1);
}

TEST_F(BackupWindow, ASecondDiskOfferedTwiceIsRefusedAndStoppingLeavesTheDatabase)
{
    const qint64 length = QFileInfo(MakeBackupArchive(live, base + "/probe", kArchive, test::companyDatabasePassword())).size();
    const QString drive = base + "/drive";
    for (int n = 1; n <= 3; ++n)
        QDir().mkpath(base + "/disk" + QString::number(n));
    source->addDrive(drive, drives::DRIVE_REMOVABLE, (length + 1) / 2 + 10 + 50'000);
    source->insertMedium(drive, base + "/disk1");
    frmBackUp w;
    chooseFolder(drive);
    w.btnSelectDrive_Click();
    changeDisksOnRequest(drive);
    test::prompts().expectMsgBox("2 Stiffie(s) will be needed for Back Up, Proceed?").answer(ui::vbOK);
    test::prompts().expectMsgBox("Insert Disk #2").answer(ui::vbOK);
    test::prompts().expectMsgBox("BackUp Successful");
    w.btnBackup_Click();

    ExecuteCompanySql("DELETE FROM Users WHERE UserName = 'anna'");
    changer->afterMessage = nullptr;   // the first disk stays in the drive
    source->insertMedium(drive, base + "/disk1");
    pickArchive(w, drive);
    test::prompts().expectMsgBox("Restore Backup: DBTemp.001 ?").answer(ui::vbOK);
    test::prompts().expectMsgBox("Insert Disk #2 and click Ok").answer(ui::vbOK);
    test::prompts().expectMsgBox("Current Disk has already been Copied, Please insert the next Disk")
        .withTitle("Duplicate Disk")
        .answer(ui::vbCancel);
    w.btnRestore_Click();
    EXPECT_EQ(userNames(), QStringList({"ben", "carla"}));
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(QFileInfo::exists(TempFolder() + "DBTemp"));
    EXPECT_FALSE(w.findChild<QPushButton*>("btnRestore")->isEnabled());
}

TEST_F(BackupWindow, ARestoreIsRefusedWhileAnotherWorkstationHoldsTheFile)
{
    MakeBackupArchive(live, backups, kArchive, test::companyDatabasePassword());
    ExecuteCompanySql("DELETE FROM Users WHERE UserName = 'carla'");
    db::ConnectionPtr otherWorkstation = db::openFileDatabase(live, test::companyDatabasePassword());

    frmBackUp w;
    pickArchive(w, backups);
    test::prompts()
        .expectMsgBox("One or more users are still in Quellbay. Ensure that Quellbay is closed on ALL Computers before "
                      "restoring the Database")
        .withTitle("Unable to Restore");
    w.btnRestore_Click();
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(CurrentUser()->Id(), 0);
    EXPECT_FALSE(w.findChild<QPushButton*>("btnRestore")->isEnabled());
    otherWorkstation->close();
    EXPECT_EQ(userNames(), QStringList({"anna", "ben"}));

    // Cancel at the question: nothing is extracted, and the program still reloads.
    CompanyConnection() = db::openFileDatabase(live, test::companyDatabasePassword());
    pickArchive(w, backups);
    test::prompts().expectMsgBox("Restore Backup: " + kArchive + " ?").answer(ui::vbCancel);
    w.btnRestore_Click();
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(userNames(), QStringList({"anna", "ben"}));
    EXPECT_FALSE(w.findChild<QPushButton*>("btnRestore")->isEnabled());
}

TEST_F(BackupWindow, ARestoreThatFailsMidwayLeavesTheOldDatabaseIntact)
{
    // An archive of the right name whose database is not a database, and one that is cut short.
    const QString bad = base + "/bad";
    QDir().mkpath(bad + "/src");
    {
        QFile f(bad + "/src/Quellbay.mdb");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(100'000, 'q'));
    }
    cZip zip;
    zip.ZipFile = bad + "/" + kArchive;
    zip.AddFileSpec(bad + "/src/Quellbay.mdb");
    zip.Zip();
    QDir(bad + "/src").removeRecursively();
    source->addDrive(bad, drives::DRIVE_FIXED, 1'000'000'000);

    frmBackUp w;
    pickArchive(w, bad);
    test::prompts().expectMsgBox("Restore Backup: " + kArchive + " ?").answer(ui::vbOK);
    test::prompts().expectMsgBox(ui::TextMatch::contains("is not a whole company database; nothing was restored."));
    w.btnRestore_Click();
    EXPECT_EQ(userNames(), QStringList({"anna", "ben", "carla"}));
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(QFileInfo::exists(TempFolder() + "DBTemp"));

    const QString cut = base + "/cut";
    QDir().mkpath(cut);
    const QString whole = MakeBackupArchive(live, base + "/probe", kArchive, test::companyDatabasePassword());
    QFile in(whole);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QFile out(cut + "/" + kArchive);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(in.read(in.size() / 2));
    out.close();
    source->addDrive(cut, drives::DRIVE_FIXED, 1'000'000'000);
    pickArchive(w, cut);
    test::prompts().expectMsgBox("Restore Backup: " + kArchive + " ?").answer(ui::vbOK);
    test::prompts().expectMsgBox("The backup could not be extracted. The database was not changed.").withTitle("Restore Failed");
    w.btnRestore_Click();
    EXPECT_EQ(userNames(), QStringList({"anna", "ben", "carla"}));
    EXPECT_EQ(reloads, 2);
}

TEST_F(BackupWindow, ListingOffersOnlyThisSystemsArchivesOnAcceptedDrives)
{
    frmBackUp w;
    w.btnNavRestore_Click();
    EXPECT_EQ(text(w, "lblPicCap"), "Restore Database");

    QDir().mkpath(backups);
    chooseFolder(backups);
    test::prompts().expectMsgBox("The Specified Path does not contain any Restore Files").withTitle("Files Not Found");
    w.btnSelectRestoreSource_Click();

    for (const char* name : {"/other.zip", "/kestra backup 2024-03-01(Quellbay.mdb).zip"}) {
        QFile f(backups + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    chooseFolder(backups);
    test::prompts().expectMsgBox("The Specified Path does not contain any Restore Files").withTitle("No Files");
    w.btnSelectRestoreSource_Click();
    EXPECT_TRUE(w.findChild<QPushButton*>("btnRestore")->isEnabled());
    test::prompts().expectMsgBox("Select a Database to Restore").withTitle("No File Selected");
    w.btnRestore_Click();

    MakeBackupArchive(live, backups, kArchive, test::companyDatabasePassword());
    w.btnNavRestore_Click();
    chooseFolder(backups);
    w.btnSelectRestoreSource_Click();
    w.fgZipFiles_Click(5);   // an empty row selects nothing
    EXPECT_TRUE(text(w, "lblBackName").isEmpty());
    w.fgZipFiles_Click(0);
    EXPECT_EQ(w.findChild<QTableWidget*>("fgZipFiles")->item(0, 0)->background().color(), QColor(255, 224, 192));
    test::prompts().expectMsgBox("Restore destination not selected.").withTitle("Quellbay");
    w.btnRestore_Click();
    EXPECT_EQ(reloads, 0);

    const QString cd = base + "/cd";
    source->addDrive(cd, drives::DRIVE_CDROM, 700'000'000);
    chooseFolder(cd);
    test::prompts().expectMsgBox(ui::TextMatch::contains("75: ")).withTitle("Path/File access error");
    w.btnSelectRestoreSource_Click();
    EXPECT_FALSE(w.findChild<QPushButton*>("btnRestore")->isEnabled());
}

TEST_F(BackupWindow, BackupRoutesByTheDrivesKindAndSize)
{
    frmBackUp w;
    test::prompts().expectMsgBox("Please Select a Drive to BackUp to").withTitle("No Drive Selected");
    w.btnBackup_Click();

    // An empty drive: no sign-out, nothing written.
    const QString drive = base + "/drive";
    source->addDrive(drive, drives::DRIVE_REMOVABLE, 100'000'000);
    source->setReady(drive, false);
    chooseFolder(drive);
    w.btnSelectDrive_Click();
    ExecuteCompanySql("UPDATE Users SET Active = False");
    test::prompts().expectMsgBox("Please Insert a Floppy Disk in the " + QDir::cleanPath(drive) + "/").withTitle("Insert Disk");
    w.btnBackup_Click();
    EXPECT_EQ(text(w, "lblPicCap"), "BackUp Database");
    db::RecordsetPtr rs = OpenCompanyRecordset("SELECT COUNT(*) AS n FROM Users WHERE Active = True",
                                               db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    EXPECT_EQ(rs->value("n").toInt32(), 0);
    rs->close();

    // A removable disk large enough: the archive at the root with a one-disk marker.
    source->setReady(drive, true);
    QDir().mkpath(drive + "/sub");
    chooseFolder(drive + "/sub");
    w.btnSelectDrive_Click();
    test::prompts().expectMsgBox("BackUp Successful");
    w.btnBackup_Click();
    EXPECT_TRUE(QFileInfo(drive + "/" + kArchive).isFile());
    EXPECT_FALSE(QFileInfo::exists(drive + "/sub/" + kArchive));
    EXPECT_EQ(GetPrivateProfileString("Quellbay Database BackUp", "Total Disk", "", drive + "/DiskNumber.KES"), "1");

    // Too little room on that disk: the disk window comes back until the user stops.
    source->setCapacity(drive, QFileInfo(drive + "/" + kArchive).size() + 1000);
    int shown = 0;
    setDiskFormatWindow([&] {
        ++shown;
        DiskPromptResponse() = shown < 2 ? 1 : 2;
    });
    w.DisplayDriveSummary();
    w.btnBackup_Click();
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(QFileInfo::exists(TempFolder() + "DBTemp"));
}

TEST_F(BackupWindow, TheDiskWindowAnswersRetryOrCancelAndResetsTheProgress)
{
    frmBackUp backup;
    {
        frmDiskFormat w;
        EXPECT_EQ(w.windowTitle(), "Not Enough Space");
        EXPECT_EQ(w.findChild<QLabel*>("Label1")->text(), "Insufficient Space on Disk. Format the current Disk or insert another.");
        EXPECT_EQ(DiskPromptResponse(), 0);
        w.cmdRetry_Click();
        EXPECT_EQ(DiskPromptResponse(), 1);
    }
    frmDiskFormat w;
    test::prompts()
        .expectMsgBox("Clicking Cancel will Terminate the BackUp Process, Continue?")
        .withTitle("Stop BackUp Process?")
        .answer(ui::vbNo);
    w.cmdCancel_Click();
    EXPECT_EQ(DiskPromptResponse(), 0);
    test::prompts().expectMsgBox("Clicking Cancel will Terminate the BackUp Process, Continue?").answer(ui::vbYes);
    w.cmdCancel_Click();
    EXPECT_EQ(DiskPromptResponse(), 2);
    EXPECT_EQ(backup.findChild<QProgressBar*>("pbBackup")->value(), 0);
    EXPECT_EQ(backup.findChild<QProgressBar*>("pbRestore")->value(), 0);

    // Format asks for a removable drive first.
    test::prompts().expectMsgBox("Please Select a Removable Drive");
    w.cmdFormat_Click();
}

TEST_F(BackupWindow, PathBoxesShowTheWholePathOrItsEndsWithTheWholeAsTip)
{
    frmBackUp w;
    w.show();
    auto* source = w.findChild<QLineEdit*>("txtBackupSource");
    ASSERT_NE(source, nullptr);
    // Room for an ordinary path: the box shows it whole and needs no tip.
    const QString ordinary = QStringLiteral("/srv/quellbay/company/DB/Quellbay.mdb");
    source->setText(ordinary);
    EXPECT_GE(source->width(), source->fontMetrics().horizontalAdvance(ordinary));
    EXPECT_TRUE(source->toolTip().isEmpty());

    const QString deep = QStringLiteral("/srv/a/very/deep/folder/that/is/longer/than/any/box/the/window/can/give/"
                                        "to/its/path/Quellbay.mdb");
    source->setText(deep);
    EXPECT_EQ(source->toolTip(), deep);
    EXPECT_EQ(source->text(), deep);
    test::saveScreenshot(w, QStringLiteral("frmBackUp-long-path"));
    source->setText(ordinary);
    EXPECT_TRUE(source->toolTip().isEmpty());
}
