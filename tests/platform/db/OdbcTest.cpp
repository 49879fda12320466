#include "platform/db/OdbcDriver.h"
#include "platform/db/OdbcTimestamp.h"

#include "platform/db/Recordset.h"
#include "platform/types/Error.h"

#include <QDate>
#include <QTime>
#include <QUuid>
#include <gtest/gtest.h>

namespace qb::db {
namespace {

struct Mapping {
    const char* stored;
    const char* odbc;
};

void PrintTo(const Mapping& m, std::ostream* os) { *os << m.stored; }

class OdbcConnectionStringTable : public ::testing::TestWithParam<Mapping> {};

TEST_P(OdbcConnectionStringTable, MapsTheStoredFormForFreeTds)
{
    EXPECT_EQ(odbcConnectionString(QString::fromUtf8(GetParam().stored)), QString::fromUtf8(GetParam().odbc));
}

INSTANTIATE_TEST_SUITE_P(
    StoredForms, OdbcConnectionStringTable,
    ::testing::Values(
        Mapping{"Provider=SQLOLEDB;Data Source=srv01;Initial Catalog=Quellbay;User ID=qb;Password=pw;",
                "Driver=FreeTDS;Server=srv01;Port=1433;Database=Quellbay;UID=qb;PWD=pw;TDS_Version=7.4;Encryption=require;"},
        // The keys the data-shaping connection reads, in any case.
        Mapping{"Provider=SQLOLEDB.1;SERVER=srv01;Database=Quellbay;User Id=qb;Password=pw",
                "Driver=FreeTDS;Server=srv01;Port=1433;Database=Quellbay;UID=qb;PWD=pw;TDS_Version=7.4;Encryption=require;"},
        Mapping{"Provider=MSDataShape;Data Provider=SQLOLEDB;Persist Security Info=True; Server=srv01; "
                "Initial Catalog=Quellbay; User Id=qb; Password=pw",
                "Driver=FreeTDS;Server=srv01;Port=1433;Database=Quellbay;UID=qb;PWD=pw;TDS_Version=7.4;Encryption=require;"},
        Mapping{"Provider=SQLOLEDB;Data Source=10.0.0.5,1500;Initial Catalog=Q;User ID=qb;Password=pw;",
                "Driver=FreeTDS;Server=10.0.0.5;Port=1500;Database=Q;UID=qb;PWD=pw;TDS_Version=7.4;Encryption=require;"},
        // A named instance finds its port through the server.
        Mapping{"Provider=SQLOLEDB;Data Source=(local)\\SQLEXPRESS;Initial Catalog=Q;User ID=qb;Password=pw;",
                "Driver=FreeTDS;Server=localhost\\SQLEXPRESS;Database=Q;UID=qb;PWD=pw;TDS_Version=7.4;Encryption=require;"},
        // Values that would end an ODBC value early are braced.
        Mapping{"Provider=SQLOLEDB;Data Source=srv;Initial Catalog=Q;User ID=qb;Password=\"a;b}c\";",
                "Driver=FreeTDS;Server=srv;Port=1433;Database=Q;UID=qb;PWD={a;b}}c};TDS_Version=7.4;Encryption=require;"},
        Mapping{"Provider=SQLOLEDB;Data Source=srv;Initial Catalog=Q;User ID=qb;Password='it''s';",
                "Driver=FreeTDS;Server=srv;Port=1433;Database=Q;UID=qb;PWD=it's;TDS_Version=7.4;Encryption=require;"},
        // Encryption is asked for unless the stored string lowers it for a server that cannot.
        Mapping{"Provider=SQLOLEDB;Data Source=srv;Initial Catalog=Q;Encrypt=No;User ID=qb;Password=pw;",
                "Driver=FreeTDS;Server=srv;Port=1433;Database=Q;UID=qb;PWD=pw;TDS_Version=7.4;Encryption=request;"},
        Mapping{"Provider=SQLOLEDB;Data Source=srv;Use Encryption for Data=False;Initial Catalog=Q;User ID=qb;Password=pw;",
                "Driver=FreeTDS;Server=srv;Port=1433;Database=Q;UID=qb;PWD=pw;TDS_Version=7.4;Encryption=request;"},
        Mapping{"Provider=SQLOLEDB;Data Source=srv;Initial Catalog=Q;Encrypt=yes;User ID=qb;Password=pw;",
                "Driver=FreeTDS;Server=srv;Port=1433;Database=Q;UID=qb;PWD=pw;TDS_Version=7.4;Encryption=require;"},
        // Already ODBC: as written.
        Mapping{"Driver=FreeTDS;Server=srv;Port=1433;Database=Q;UID=qb;PWD=pw;TDS_Version=7.4;",
                "Driver=FreeTDS;Server=srv;Port=1433;Database=Q;UID=qb;PWD=pw;TDS_Version=7.4;"}));

TEST(OdbcConnectionString, WithoutPasswordHidesOnlyThePassword)
{
    EXPECT_EQ(withoutPassword(QStringLiteral("Provider=SQLOLEDB;Data Source=srv;User ID=qb;Password=Se;cret\";")),
              QStringLiteral("Provider=SQLOLEDB;Data Source=srv;User ID=qb;Password=***;cret\";"));
    EXPECT_EQ(withoutPassword(QStringLiteral("Server=srv;UID=qb;PWD={a;b}}c};TDS_Version=7.4;")),
              QStringLiteral("Server=srv;UID=qb;PWD=***;TDS_Version=7.4;"));
    EXPECT_EQ(withoutPassword(QStringLiteral("User ID=qb; Password = \"x;y\" ;Initial Catalog=Q")),
              QStringLiteral("User ID=qb; Password = *** ;Initial Catalog=Q"));
}

TEST(OdbcDriver, AServerThatCannotBeReachedIsAdoFailWithoutThePassword)
{
    const QString password = QStringLiteral("Qx7-secret-Zz");
    try {
        OdbcDriver::connect(odbcConnectionString(QStringLiteral("Provider=SQLOLEDB;Data Source=127.0.0.1,1;"
                                                                "Initial Catalog=Q;User ID=qb;Password=")
                                                 + password + u';'));
        FAIL() << "connected to a closed port";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::AdoFail) << e.description().toStdString();
        EXPECT_FALSE(e.description().isEmpty());
        EXPECT_FALSE(e.description().contains(password));
    }
}

TEST(OdbcTimestamp, ADateIsSentAndReadToTheMillisecond)
{
    const auto parts = [](const SQL_TIMESTAMP_STRUCT& ts) {
        return QStringLiteral("%1-%2-%3 %4:%5:%6 %7")
            .arg(ts.year)
            .arg(ts.month)
            .arg(ts.day)
            .arg(ts.hour)
            .arg(ts.minute)
            .arg(ts.second)
            .arg(ts.fraction)
            .toStdString();
    };
    struct Case {
        const char* what;
        DateTime date;
        const char* sent;
    };
    const Case cases[] = {
        {"a whole second", DateTime::fromDate(QDate(2024, 3, 5), QTime(7, 5, 0)), "2024-3-5 7:5:0 0"},
        {"a hundredth", DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 30, 0, 610)), "2024-3-15 10:30:0 610000000"},
        {"a millisecond before midnight", DateTime::fromDate(QDate(2024, 3, 15), QTime(23, 59, 59, 999)),
         "2024-3-15 23:59:59 999000000"},
        {"a hair short of midnight", DateTime::fromOle(45367.0 - 1e-11), "2024-3-16 0:0:0 0"},
        {"before the epoch", DateTime::fromOle(-1.25), "1899-12-29 6:0:0 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SQL_TIMESTAMP_STRUCT ts = odbcTimestamp(c.date);
        EXPECT_EQ(parts(ts), c.sent);
        EXPECT_EQ(fromOdbcTimestamp(ts).toMsecs(), c.date.toMsecs());
    }
    // DATETIME keeps 1/300 s, which a driver may report in nanoseconds that are no whole
    // millisecond: read to the nearest one, carrying into the next day.
    SQL_TIMESTAMP_STRUCT ts{};
    ts.year = 2024;
    ts.month = 3;
    ts.day = 15;
    ts.hour = 10;
    ts.fraction = 6666667;
    EXPECT_EQ(fromOdbcTimestamp(ts).toMsecs(), DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 0, 0, 7)).toMsecs());
    ts.hour = 23;
    ts.minute = 59;
    ts.second = 59;
    ts.fraction = 999996667;
    EXPECT_EQ(fromOdbcTimestamp(ts), DateTime::fromDate(QDate(2024, 3, 16)));
}

// Runs only against a configured server: QUELLBAY_TEST_SQLSERVER holds an ODBC (or the stored
// ADO) connection string of a database where the test may create and drop a table.
class LiveSqlServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString target = qEnvironmentVariable("QUELLBAY_TEST_SQLSERVER");
        if (target.isEmpty())
            GTEST_SKIP() << "no SQL Server configured: set QUELLBAY_TEST_SQLSERVER to an ODBC connection string";
        connection = openSqlServerConnection(target);
        table = QStringLiteral("QbOdbcTest_") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        connection->execute(QStringLiteral("CREATE TABLE ") + table
                            + QStringLiteral(" (Id INT IDENTITY(1,1) PRIMARY KEY, Name NVARCHAR(50), Active BIT, "
                                             "Amount MONEY, Stamp DATETIME, Small SMALLINT, Notes NVARCHAR(MAX))"));
    }

    void TearDown() override
    {
        if (connection && connection->isOpen())
            connection->execute(QStringLiteral("DROP TABLE ") + table);
    }

    ConnectionPtr connection;
    QString table;
};

TEST_F(LiveSqlServer, ValuesKeepTheirTypesBothWays)
{
    const DateTime stamp = DateTime::fromDate(QDate(2024, 3, 5), QTime(7, 5, 0));
    const QString longText(9000, u'é');
    connection->execute(QStringLiteral("INSERT INTO ") + table
                            + QStringLiteral(" (Name, Active, Amount, Stamp, Small, Notes) VALUES (?, ?, ?, ?, ?, ?)"),
                        {QStringLiteral("O'Brien Hire"), true, *Currency::parse(u"1234.5678"), stamp,
                         std::int16_t(-7), longText});
    const Variant id = connection->driver().lastInsertId();
    EXPECT_EQ(id.toInt32(), 1);

    RecordsetPtr rs = connection->openRecordset(QStringLiteral("SELECT * FROM ") + table);
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->value(QStringLiteral("Name")), Variant(QStringLiteral("O'Brien Hire")));
    EXPECT_EQ(rs->value(QStringLiteral("Active")), Variant(true));
    EXPECT_EQ(rs->value(QStringLiteral("Amount")), Variant(*Currency::parse(u"1234.5678")));
    EXPECT_EQ(rs->value(QStringLiteral("Stamp")).toDate(), stamp);
    EXPECT_EQ(rs->value(QStringLiteral("Small")), Variant(std::int16_t(-7)));
    EXPECT_EQ(rs->value(QStringLiteral("Notes")), Variant(longText));
    EXPECT_EQ(rs->field(QStringLiteral("Amount")).type(), DataType::Currency);
    EXPECT_EQ(rs->field(QStringLiteral("Id")).type(), DataType::Integer);
}

// A stamp to the hundredth is three of DATETIME's ticks exactly: it reads back as written, and a
// recordset's update that finds its row by the original value finds it.
TEST_F(LiveSqlServer, AStampToTheHundredthIsKeptByDatetime)
{
    const DateTime stamp = DateTime::fromMsecs(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 30, 0)).toMsecs() + 610);
    connection->execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (Name, Stamp) VALUES ('a', ?)"),
                        {stamp});
    RecordsetPtr rs = connection->openRecordset(QStringLiteral("SELECT Id, Stamp FROM ") + table, CursorType::Keyset,
                                                LockType::Optimistic);
    ASSERT_FALSE(rs->eof());
    EXPECT_EQ(rs->value(QStringLiteral("Stamp")).toDate().toMsecs(), stamp.toMsecs());
    const DateTime later = DateTime::fromMsecs(stamp.toMsecs() + 10);
    rs->setValue(QStringLiteral("Stamp"), later);
    rs->update();
    rs->close();
    rs = connection->openRecordset(QStringLiteral("SELECT Stamp FROM ") + table);
    EXPECT_EQ(rs->value(QStringLiteral("Stamp")).toDate().toMsecs(), later.toMsecs());
}

TEST_F(LiveSqlServer, AStatementRunsWhileAForwardOnlySetIsStillBeingRead)
{
    for (int i = 0; i < 3; ++i)
        connection->execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (Small) VALUES (?)"),
                            {std::int16_t(i)});
    RecordsetPtr rs = connection->openRecordset(QStringLiteral("SELECT Id, Small FROM ") + table
                                                + QStringLiteral(" ORDER BY Id"));
    int seen = 0;
    for (; !rs->eof(); rs->moveNext()) {
        EXPECT_EQ(connection->execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET Name = 'x' WHERE Id = ?"),
                                      {rs->value(QStringLiteral("Id"))}),
                  1);
        ++seen;
    }
    EXPECT_EQ(seen, 3);
}

TEST_F(LiveSqlServer, ARolledBackTransactionLeavesNothing)
{
    {
        TransactionGuard guard(*connection);
        connection->execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (Name) VALUES ('gone')"));
    }
    RecordsetPtr rs = connection->openRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM ") + table);
    EXPECT_EQ(rs->value(QStringLiteral("N")).toInt32(), 0);
    try {
        connection->execute(QStringLiteral("SELEC 1"));
        FAIL() << "a syntax error passed";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::AdoSyntax);
    }
}

} // namespace
} // namespace qb::db
