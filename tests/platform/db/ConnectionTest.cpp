// Opening, protecting, locking and copying the file database; transactions.

#include "FileDatabaseFixture.h"

#include "platform/db/Recordset.h"
#include "platform/db/NetworkShare.h"
#include "platform/db/SqliteDriver.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>
#include <QFileInfo>

#include <optional>

using namespace qb;
using namespace qb::db;
using namespace qb::db::test;

namespace {

class FileConnection : public FileDatabase {};

TEST_F(FileConnection, FileIsEncryptedAndRefusesAWrongOrMissingPassword)
{
    db->execute("INSERT INTO Item (Code, Description) VALUES ('TENT1', 'Marquee secret-word')");
    db->close();

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    EXPECT_FALSE(raw.startsWith("SQLite format 3"));
    EXPECT_FALSE(raw.contains("secret-word"));

    for (const QString& wrong : {QString(), QStringLiteral("test-pass 1"), QStringLiteral("Qarbo7")})
        EXPECT_EQ(errorOf([&] { openFileDatabase(path, wrong); }), err::AdoAuthentication) << wrong.toStdString();

    auto again = openFileDatabase(path, kPassword);
    EXPECT_EQ(again->openRecordset("SELECT Description FROM Item")->value("Description").toString(),
              QStringLiteral("Marquee secret-word"));
}

TEST_F(FileConnection, EncryptionSettingsArePinnedAndTheConnectionIsTuned)
{
    const auto pragma = [&](const char* name) {
        return db->openNativeRecordset(QStringLiteral("PRAGMA %1").arg(QLatin1String(name)))->field(0).value().toString();
    };
    EXPECT_EQ(pragma("journal_mode"), QStringLiteral("wal"));
    EXPECT_EQ(pragma("cache_size"), QStringLiteral("-65536"));
    EXPECT_EQ(pragma("foreign_keys"), QStringLiteral("0"));
    if (pragma("cipher_version").startsWith(QLatin1Char('3'))) {
        EXPECT_EQ(pragma("kdf_iter"), QStringLiteral("64000"));
        EXPECT_EQ(pragma("cipher_page_size"), QStringLiteral("1024"));
    }
}

TEST_F(FileConnection, MissingFileAndClosedConnectionRaiseAdoErrors)
{
    EXPECT_EQ(errorOf([&] { openFileDatabase(path + QStringLiteral(".nothere"), kPassword); }), err::AdoFail);
    EXPECT_EQ(errorOf([&] { createFileDatabase(path, kPassword); }), err::AdoFail);   // exists already
    db->close();
    EXPECT_FALSE(db->isOpen());
    EXPECT_EQ(errorOf([&] { db->execute("DELETE FROM Item"); }), err::AdoObjectClosed);
}

TEST_F(FileConnection, ExclusiveOpenKeepsEveryoneElseOut)
{
    db->close();
    {
        auto exclusive = openFileDatabase(path, kPassword, OpenMode::Exclusive);
        exclusive->execute("INSERT INTO Item (Code) VALUES ('X')");
        EXPECT_EQ(errorOf([&] { openFileDatabase(path, kPassword); }), err::AdoFail);
        EXPECT_EQ(errorOf([&] { openFileDatabase(path, kPassword, OpenMode::Exclusive); }), err::AdoFail);
    }
    auto shared = openFileDatabase(path, kPassword);
    EXPECT_EQ(shared->openRecordset("SELECT Code FROM Item")->value("Code").toString(), QStringLiteral("X"));
    EXPECT_EQ(errorOf([&] { openFileDatabase(path, kPassword, OpenMode::Exclusive); }), err::AdoFail);
}

TEST_F(FileConnection, ASecondConnectionWritesWhileAReadIsOpen)
{
    for (int i = 0; i < 3; ++i)
        db->execute("INSERT INTO Bookings (Qty) VALUES (?)", {std::int32_t(i)});
    auto reader = db->openRecordset("SELECT Qty FROM Bookings ORDER BY Id");
    auto other = second();
    EXPECT_EQ(other->execute("UPDATE Bookings SET Qty = Qty + 10"), 3);
    int rows = 0;
    for (; !reader->eof(); reader->moveNext())
        ++rows;
    EXPECT_EQ(rows, 3);
}

struct GuardCase {
    const char* name;
    bool innerCommits;
    bool outerCommits;
    bool kept;
    bool outerThrows;
};

TEST_F(FileConnection, TransactionGuardsNestAndRollBackAsAWhole)
{
    const GuardCase cases[] = {
        {"both commit", true, true, true, false},
        {"outer does not commit", true, false, false, false},
        {"inner does not commit", false, true, false, true},
        {"neither commits", false, false, false, false},
    };
    for (const GuardCase& c : cases) {
        db->execute("DELETE FROM Journal");
        bool threw = false;
        try {
            TransactionGuard outer(db);
            db->execute("INSERT INTO Journal (Line) VALUES ('outer')");
            {
                TransactionGuard inner(db);
                EXPECT_EQ(db->transactionDepth(), 2);
                db->execute("INSERT INTO Journal (Line) VALUES ('inner')");
                if (c.innerCommits)
                    inner.commit();
            }
            if (c.outerCommits)
                outer.commit();
        } catch (const Error& e) {
            threw = true;
            EXPECT_EQ(e.number(), err::AdoFail);
        }
        EXPECT_EQ(threw, c.outerThrows) << c.name;
        EXPECT_EQ(db->transactionDepth(), 0) << c.name;
        const auto count = db->openRecordset("SELECT COUNT(*) AS N FROM Journal")->value("N").toInt32();
        EXPECT_EQ(count, c.kept ? 2 : 0) << c.name;
    }
}

TEST_F(FileConnection, AGuardTakesTheWriteLockAtOnce)
{
    auto other = second();
    sqlite3_busy_timeout(dynamic_cast<SqliteDriver&>(other->driver()).handle(), 0);
    TransactionGuard guard(db);
    // The other workstation cannot start its own write transaction meanwhile.
    EXPECT_EQ(errorOf([&] { TransactionGuard theirs(other); }), err::AdoFail);
    guard.commit();
    TransactionGuard theirs(other);
    theirs.commit();
}

TEST_F(FileConnection, CopyReplacesTheTargetAndItsLeftovers)
{
    db->execute("INSERT INTO Item (Code, Rate) VALUES ('A', 12.5)");
    const QString target = QDir(qb::test::scratchFolder()).filePath(QStringLiteral("copy.mdb"));
    for (const QString& leftover : {target, target + QStringLiteral("-wal"), target + QStringLiteral("-shm")}) {
        QFile f(leftover);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stale");
    }
    copyDatabase(path, target, kPassword);

    auto copy = openFileDatabase(target, kPassword);
    EXPECT_EQ(copy->openRecordset("SELECT Rate FROM Item WHERE Code = 'a'")->value("Rate").toCurrency(),
              Currency::fromScaled(125000));
    EXPECT_EQ(errorOf([&] { openFileDatabase(target, QStringLiteral("other")); }), err::AdoAuthentication);
}

} // namespace

namespace {

TEST(FileDatabaseOnANetworkShare, IsRefusedForSharedUseBeforeAnythingIsWritten)
{
    const QString folder = qb::test::scratchFolder();
    const QString path = QDir(folder).filePath(QStringLiteral("Shared.mdb"));
    createFileDatabase(path, kPassword)->close();
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
    const QByteArray before = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // The real look-up finds the scratch folder on a local disk.
    EXPECT_EQ(networkFileSystem(folder), QString());

    QStringList asked;
    setNetworkFileSystemCheck([&](const QString& f) {
        asked << f;
        return f == folder ? QStringLiteral("NFS") : QString();
    });
    const QString fresh = QDir(folder).filePath(QStringLiteral("New.mdb"));
    const std::pair<QString, std::function<void()>> opens[] = {
        {path, [&] { openFileDatabase(path, kPassword); }},
        {fresh, [&] { createFileDatabase(fresh, kPassword); }},
    };
    for (const auto& [file, open] : opens) {
        try {
            open();
            ADD_FAILURE() << "not refused";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), err::AdoFail);
            EXPECT_EQ(e.description(),
                      QStringLiteral("The database file '%1' lies on a network share (NFS). A file database must lie "
                                     "on a disk of this computer: several workstations share one company database "
                                     "through the SQL Server mode.")
                          .arg(file));
        }
    }
    EXPECT_TRUE(asked.contains(folder)) << asked.join(u' ').toStdString();
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral("-shm")));
    EXPECT_FALSE(QFile::exists(fresh));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);

    // One user alone keeps the WAL index in its own memory: an exclusive open is safe there.
    EXPECT_TRUE(openFileDatabase(path, kPassword, OpenMode::Exclusive)->isOpen());
    setNetworkFileSystemCheck(nullptr);
    EXPECT_TRUE(openFileDatabase(path, kPassword)->isOpen());
}

// The folder of a share, as a stand-in for the system's answer calls it: every path at or under
// it lies on the mount; every other on a local disk.
void standInShare(const QString& share, const FileSystemType& mount)
{
    setFileSystemTypeLookUp([share, mount](const QString& p) -> std::optional<FileSystemType> {
        if (p == share || p.startsWith(share + u'/'))
            return mount;
        return FileSystemType{0xEF53, QString()};
    });
}

TEST(FileDatabaseOnANetworkShare, ALinkToItAndTheDesktopsFuseMountAreRefusedBeforeAnythingIsWritten)
{
    const QDir root(qb::test::scratchFolder());
    root.mkpath(QStringLiteral("share"));
    root.mkpath(QStringLiteral("local"));
    const QString share = QFileInfo(root.filePath(QStringLiteral("share"))).canonicalFilePath();
    const QString local = QFileInfo(root.filePath(QStringLiteral("local"))).canonicalFilePath();
    const QString target = share + QStringLiteral("/Real.mdb");
    createFileDatabase(target, kPassword)->close();
    QFile::remove(target + QStringLiteral("-wal"));
    QFile::remove(target + QStringLiteral("-shm"));
    const auto bytes = [&] {
        QFile f(target);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    const QString link = local + QStringLiteral("/Link.mdb");
    const QString folderLink = local + QStringLiteral("/Folder");
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_TRUE(QFile::link(share, folderLink));

    // The desktop's file manager mounts an SMB share through FUSE, as gvfsd-fuse.
    standInShare(share, FileSystemType{kFuseFileSystemMagic, QStringLiteral("fuse.gvfsd-fuse")});
    EXPECT_EQ(networkFileSystemOfFile(link), QStringLiteral("gvfsd-fuse"));
    const QString fresh = folderLink + QStringLiteral("/New.mdb");
    const std::pair<QString, std::function<void()>> opens[] = {
        {target, [&] { openFileDatabase(target, kPassword); }},
        {link, [&] { openFileDatabase(link, kPassword); }},
        {folderLink + QStringLiteral("/Real.mdb"), [&] { openFileDatabase(folderLink + "/Real.mdb", kPassword); }},
        {fresh, [&] { createFileDatabase(fresh, kPassword); }},
    };
    for (const auto& [file, open] : opens) {
        SCOPED_TRACE(file.toStdString());
        try {
            open();
            ADD_FAILURE() << "not refused";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), err::AdoFail);
            EXPECT_EQ(e.description(), networkShareMessage(file, QStringLiteral("gvfsd-fuse")));
        }
    }
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("-wal")));
    EXPECT_FALSE(QFile::exists(target + QStringLiteral("-shm")));
    EXPECT_FALSE(QFile::exists(share + QStringLiteral("/New.mdb")));
    EXPECT_EQ(bytes(), before);
    // The local disk beside it still holds a database.
    EXPECT_TRUE(createFileDatabase(local + QStringLiteral("/Own.mdb"), kPassword)->isOpen());

    // A FUSE mount is a share unless its kind is known to serve a disk of this computer.
    struct Case {
        std::optional<FileSystemType> mount;
        const char* share;
    };
    const Case cases[] = {
        {FileSystemType{0x6969, QString()}, "NFS"},
        {FileSystemType{kFuseFileSystemMagic, QStringLiteral("fuse.sshfs")}, "sshfs"},
        {FileSystemType{kFuseFileSystemMagic, QStringLiteral("fuse.some-new-client")}, "some-new-client"},
        {FileSystemType{kFuseFileSystemMagic, QStringLiteral("fuse")}, "FUSE"},
        {FileSystemType{kFuseFileSystemMagic, QString()}, "FUSE"},   // mountinfo unread
        {FileSystemType{kFuseFileSystemMagic, QStringLiteral("fuseblk")}, ""},
        {FileSystemType{kFuseFileSystemMagic, QStringLiteral("fuse.ntfs-3g")}, ""},
        {FileSystemType{0xEF53, QString()}, ""},
        {std::nullopt, ""},
    };
    for (const Case& c : cases) {
        setFileSystemTypeLookUp([&](const QString&) { return c.mount; });
        EXPECT_EQ(networkFileSystem(target), QString::fromLatin1(c.share))
            << (c.mount ? c.mount->mountType.toStdString() : "unreadable");
    }
}

} // namespace
