#include "core/CompanyConnection.h"
#include "core/DatabaseBackup.h"
#include "core/modDataAccess.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace qb;

TEST(DatabaseBackupNames, ArchiveNameAndNormalizedPaths)
{
    EXPECT_EQ(BackupArchiveName("C:\\Data\\Quellbay.mdb", QDate(2024, 3, 5)), "Kestra Backup 2024-03-05(Quellbay.mdb).zip");
    EXPECT_EQ(BackupArchiveName("/srv/db/Company A.mdb", QDate(2024, 12, 31)), "Kestra Backup 2024-12-31(Company A.mdb).zip");
    const std::pair<const char*, const char*> paths[] = {{" /backups ", "/backups/"}, {"/backups/", "/backups/"}, {"   ", ""}, {"", ""}};
    for (const auto& [in, out] : paths)
        EXPECT_EQ(NormalizePath(in), out) << in;
    TempFolder() = "/tmp/x/";
    EXPECT_EQ(BackupWorkFolder(), "/tmp/x/DBTemp");
}

TEST(DatabaseBackup, AnArchiveMadeWhileTheDatabaseIsOpenRestoresElsewhereWithoutTouchingTheLiveFile)
{
    const QString live = test::freshCompanyDatabase();
    const QString password = test::companyDatabasePassword();
    CompanyConnection() = db::openFileDatabase(live, password);
    ExecuteCompanySql("DELETE FROM Users");
    ExecuteCompanySql("INSERT INTO Users (UserName) VALUES ('kept')");

    const QString work = test::scratchFolder() + "/work";
    const QString archive = MakeBackupArchive(live, work, "Kestra Backup 2024-03-15(Quellbay.mdb).zip", password);
    ExecuteCompanySql("INSERT INTO Users (UserName) VALUES ('after')");

    const QString elsewhere = test::scratchFolder() + "/elsewhere";
    bool replacing = false;
    EXPECT_EQ(RestoreArchive(archive, elsewhere, work, password, [&] { replacing = true; }), RestoreResult::Restored);
    EXPECT_TRUE(replacing);
    db::ConnectionPtr restored = db::openFileDatabase(elsewhere + "/Quellbay.mdb", password);
    db::RecordsetPtr rs = restored->openRecordset("SELECT COUNT(*) AS n FROM Users");
    EXPECT_EQ(rs->value("n").toInt32(), 1);
    rs->close();
    restored->close();
    rs = OpenCompanyRecordset("SELECT COUNT(*) AS n FROM Users", db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    EXPECT_EQ(rs->value("n").toInt32(), 2);
    rs->close();
    EXPECT_EQ(QDir(elsewhere).entryList(QDir::Files), QStringList({"Quellbay.mdb"}));

    // Another password's database is refused before anything is put in place.
    replacing = false;
    EXPECT_THROW(RestoreArchive(archive, elsewhere, work, password + "x", [&] { replacing = true; }), Error);
    EXPECT_FALSE(replacing);

    // A file that cannot be put in place leaves no copy of it beside its place.
    const QString blocked = test::scratchFolder() + "/blocked";
    QDir().mkpath(blocked + "/Quellbay.mdb/inside");
    EXPECT_THROW(RestoreArchive(archive, blocked, work, password), Error);
    EXPECT_EQ(QDir(blocked).entryList(QDir::Files | QDir::Hidden), QStringList());
    EXPECT_TRUE(QFileInfo(blocked + "/Quellbay.mdb/inside").isDir());
}
