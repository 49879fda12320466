// Company files made by the earlier SQLCipher 3 engine keep opening, reading and writing on the
// engine the program is built with; see fixtures/README.md for how the stored file was made.

#include "FileDatabaseFixture.h"

#include "platform/db/Recordset.h"

#include <QFile>
#include <QFileInfo>

using namespace qb;
using namespace qb::db;
using namespace qb::db::test;

namespace {

const QString kFixture = QStringLiteral("engine-3.4.1.mdb");

QString fixturePath()
{
    return QStringLiteral(QB_DB_FIXTURES "/") + kFixture;
}

QString pragma(Connection& c, const char* name)
{
    return c.openNativeRecordset(QStringLiteral("PRAGMA %1").arg(QLatin1String(name)))->field(0).value().toString();
}

QStringList codes(Connection& c)
{
    QStringList out;
    for (auto rs = c.openRecordset(QStringLiteral("SELECT Code, Units, Rate FROM Item ORDER BY Code")); !rs->eof();
         rs->moveNext())
        out << rs->value("Code").toString() + QLatin1Char(':') + rs->value("Units").toString() + QLatin1Char(':') +
                   rs->value("Rate").toCurrency().toString();
    return out;
}

// Not a test: with QB_MAKE_ENGINE_FIXTURE set to a path, writes the fixture there through the
// program's own connection (run it on the engine the fixture stands for).
TEST(EngineFormat, MakeFixture)
{
    const QString target = qEnvironmentVariable("QB_MAKE_ENGINE_FIXTURE");
    if (target.isEmpty())
        GTEST_SKIP() << "only makes the fixture";
    QFile::remove(target);
    auto db = createFileDatabase(target, kPassword);
    db->execute(QStringLiteral("CREATE TABLE Item (Code VARCHAR(20) CONSTRAINT PK_Item PRIMARY KEY, "
                               "Description TEXT, Units LONG, Rate CURRENCY, LastHired DATE)"));
    db->execute(QStringLiteral("CREATE INDEX ByDescription ON Item (Description)"));
    db->execute(QStringLiteral("INSERT INTO Item (Code, Description, Units, Rate, LastHired) "
                               "VALUES ('TENT1', 'Marquee 6x9', 2, 450.5, #2024-03-15#)"));
    db->execute(QStringLiteral("INSERT INTO Item (Code, Description, Units, Rate) VALUES ('GEN2', 'Generator', 1, 120)"));
    db->execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    db->close();
}

TEST(EngineFormat, TheEngineIsSqlCipher4)
{
    const QString path = QDir(qb::test::scratchFolder()).filePath(QStringLiteral("new.mdb"));
    auto db = createFileDatabase(path, kPassword);
    EXPECT_TRUE(pragma(*db, "cipher_version").startsWith(QLatin1String("4.")));
    EXPECT_TRUE(db->openNativeRecordset(QStringLiteral("SELECT sqlite_version()"))->field(0).value().toString() >=
                QLatin1String("3.46"));
}

TEST(EngineFormat, AFileOfTheEarlierEngineOpensReadsAndWrites)
{
    ASSERT_TRUE(QFileInfo::exists(fixturePath()));
    const QString path = QDir(qb::test::scratchFolder()).filePath(kFixture);
    ASSERT_TRUE(QFile::copy(fixturePath(), path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    {
        auto db = openFileDatabase(path, kPassword);
        EXPECT_EQ(codes(*db), (QStringList{QStringLiteral("GEN2:1:120"), QStringLiteral("TENT1:2:450.5")}));
        EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT LastHired FROM Item WHERE Code = 'tent1'"))
                      ->value("LastHired")
                      .toDate()
                      .date(),
                  QDate(2024, 3, 15));
        db->execute(QStringLiteral("INSERT INTO Item (Code, Description, Units, Rate) VALUES ('PUMP3', 'Pump', 4, 35.25)"));
        db->execute(QStringLiteral("UPDATE Item SET Units = 3 WHERE Code = 'TENT1'"));
        EXPECT_EQ(pragma(*db, "integrity_check"), QStringLiteral("ok"));
        // The earlier engine's settings stay, so a workstation not yet upgraded still opens it.
        EXPECT_EQ(pragma(*db, "cipher_page_size"), QStringLiteral("1024"));
    }
    const QString copy = path + QStringLiteral(".copy");
    copyDatabase(path, copy, kPassword);
    for (const QString& file : {path, copy}) {
        auto db = openFileDatabase(file, kPassword);
        EXPECT_EQ(codes(*db), (QStringList{QStringLiteral("GEN2:1:120"), QStringLiteral("PUMP3:4:35.25"), QStringLiteral("TENT1:3:450.5")}))
            << file.toStdString();
        EXPECT_EQ(pragma(*db, "integrity_check"), QStringLiteral("ok"));
    }
    EXPECT_NE(errorOf([&] { openFileDatabase(path, QStringLiteral("Qarbo7")); }), 0);
}

} // namespace
