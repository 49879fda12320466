#include "dbpatch/schema/Catalogue.h"
#include "dbpatch/schema/CompanyDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/JetTypes.h"
#include "platform/system/DatabasePassword.h"
#include "platform/types/Currency.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qb;
using namespace qb::schema;

namespace {

db::ConnectionPtr openFresh()
{
    return db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
}

std::int32_t rowCount(db::Connection& c, const QString& table)
{
    auto rs = c.openRecordset(QStringLiteral("SELECT COUNT(*) AS N FROM [%1]").arg(table));
    return rs->value(QStringLiteral("N")).toInt32();
}

struct ColumnInfo {
    QString name;
    QString type;
    bool notNull = false;
    bool key = false;
};

std::vector<ColumnInfo> tableInfo(db::Connection& c, const QString& table)
{
    std::vector<ColumnInfo> out;
    auto rs = c.openNativeRecordset(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
    while (!rs->eof()) {
        out.push_back({rs->value(QStringLiteral("name")).toString(), rs->value(QStringLiteral("type")).toString(),
                       rs->value(QStringLiteral("notnull")).toInt32() != 0,
                       rs->value(QStringLiteral("pk")).toInt32() != 0});
        rs->moveNext();
    }
    return out;
}

// SQLite's rule for the affinity of a declared type.
enum class Affinity { Integer, Text, Blob, Real, Numeric };
Affinity affinityOf(const QString& declared)
{
    const QString t = declared.toUpper();
    if (t.contains(u"INT"))
        return Affinity::Integer;
    if (t.contains(u"CHAR") || t.contains(u"CLOB") || t.contains(u"TEXT"))
        return Affinity::Text;
    if (t.isEmpty() || t.contains(u"BLOB"))
        return Affinity::Blob;
    if (t.contains(u"REAL") || t.contains(u"FLOA") || t.contains(u"DOUB"))
        return Affinity::Real;
    return Affinity::Numeric;
}

bool isTextType(const QString& jetType)
{
    const QString t = jetType.toUpper();
    return t == u"TEXT" || t == u"MEMO" || t.startsWith(u"TEXT(") || t.startsWith(u"VARCHAR")
        || t.startsWith(u"NVARCHAR") || t.startsWith(u"CHAR");
}

// The type part of the column declaration the file database gives a Jet type, as SQLite reports it.
QString declaredTypeFor(const QString& jetType)
{
    QString d = db::sqliteColumnDeclaration(jetType);
    for (const char* clause : {" COLLATE", " PRIMARY KEY", " NOT NULL"}) {
        const qsizetype at = d.indexOf(QLatin1String(clause), 0, Qt::CaseInsensitive);
        if (at >= 0)
            d.truncate(at);
    }
    return d;
}

} // namespace

TEST(Catalogue, FindsTablesWithoutRegardToCase)
{
    const Table* t = findTable(QStringLiteral("documentNUMBERmaster"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->name, QStringLiteral("DocumentNumberMaster"));
    EXPECT_EQ(findTable(QStringLiteral("NoSuchTable")), nullptr);
}

// Every table and column of the catalogue, in order, with its key and NOT NULL, and the declared
// type that the file database gives its Jet type, with the affinity the type needs.
TEST(CompanyDatabase, HoldsEveryTableAndColumnOfTheCatalogue)
{
    auto c = openFresh();
    for (const Table& table : catalogue()) {
        SCOPED_TRACE(table.name.toStdString());
        const std::vector<ColumnInfo> got = tableInfo(*c, table.name);
        ASSERT_EQ(got.size(), table.columns.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            const Column& want = table.columns[i];
            SCOPED_TRACE(want.name.toStdString());
            EXPECT_EQ(got[i].name, want.name);
            EXPECT_EQ(got[i].notNull, want.notNull);
            const bool key = want.primaryKey || table.primaryKey.contains(want.name, Qt::CaseInsensitive);
            EXPECT_EQ(got[i].key, key);
            EXPECT_EQ(got[i].type.toUpper(), declaredTypeFor(want.jetType).toUpper());
            if (isTextType(want.jetType))
                EXPECT_EQ(affinityOf(got[i].type), Affinity::Text) << got[i].type.toStdString();
            else
                EXPECT_NE(affinityOf(got[i].type), Affinity::Text) << got[i].type.toStdString();
        }
    }
}

TEST(CompanyDatabase, HoldsTheSeedRowsAndNothingElse)
{
    auto c = openFresh();
    for (const Table& table : catalogue()) {
        SCOPED_TRACE(table.name.toStdString());
        // Parameter's row is completed by the version.
        const auto expected = table.name == u"Parameter" ? 1 : static_cast<std::int32_t>(table.seedSql.size());
        EXPECT_EQ(rowCount(*c, table.name), expected);
    }
    const struct {
        const char* table;
        std::int32_t rows;
    } seeded[] = {{"Parameter", 1}, {"DocumentNumberMaster", 3}, {"WaitingLock", 1}, {"EmailGlobalSettings", 1},
                  {"EmailGlobalSettingsQuote", 1}, {"PastelPaymentTypes", 10}, {"OpenItemSchedule", 1},
                  {"OffHireDayStatus", 1}, {"CurrencyExchange", 3}, {"Users", 0}};
    for (const auto& s : seeded)
        EXPECT_EQ(rowCount(*c, QString::fromLatin1(s.table)), s.rows) << s.table;
}

TEST(CompanyDatabase, SeedValuesReadBackAsWritten)
{
    auto c = openFresh();
    auto p = c->openRecordset(QStringLiteral("SELECT Version FROM Parameter"));
    EXPECT_EQ(p->value(QStringLiteral("Version")).toString(), QStringLiteral("7.402"));

    auto n = c->openRecordset(QStringLiteral(
        "SELECT COUNT(*) AS N FROM DocumentNumberMaster WHERE CurrentNumber = 0 AND DocumentKey IN "
        "('BookingNumber', 'GroupNumber', 'LCHVMainID')"));
    EXPECT_EQ(n->value(QStringLiteral("N")).toInt32(), 3);

    auto lock = c->openRecordset(QStringLiteral("SELECT LockStatus FROM WaitingLock WHERE LockKey = 'RB' "));
    ASSERT_FALSE(lock->eof());
    EXPECT_FALSE(lock->value(QStringLiteral("LockStatus")).toBool());

    // The first off-hire status is number 1, which bookings start with.
    auto status = c->openRecordset(QStringLiteral("SELECT OHDSId FROM OffHireDayStatus"));
    EXPECT_EQ(status->value(QStringLiteral("OHDSId")).toInt32(), 1);

    // Account numbers are text: the leading zero stays.
    auto pay = c->openRecordset(QStringLiteral(
        "SELECT AccountNo, ChargeCode FROM PastelPaymentTypes WHERE Description = 'Deposit Allocation'"));
    EXPECT_EQ(pay->value(QStringLiteral("AccountNo")).toString(), QStringLiteral("02"));
    EXPECT_TRUE(pay->value(QStringLiteral("ChargeCode")).isNull());

    auto euro = c->openRecordset(QStringLiteral("SELECT Symbol FROM CurrencyExchange WHERE CurrencyCode = 'EUR'"));
    EXPECT_EQ(euro->value(QStringLiteral("Symbol")).toString(), QStringLiteral("\u20AC"));

    auto mail = c->openRecordset(QStringLiteral("SELECT SuppStatSeparated, InvoicePref FROM EmailGlobalSettings"));
    EXPECT_TRUE(mail->value(QStringLiteral("SuppStatSeparated")).toBool());
    EXPECT_EQ(mail->value(QStringLiteral("InvoicePref")).toInt32(), -1);
}

// A new row gets the next auto-numbered key, readable after the update, and keeps an amount to
// the last of its four decimals.
TEST(CompanyDatabase, AddedRowGetsItsKeyAndKeepsItsAmount)
{
    auto c = openFresh();
    const Currency amount = Currency::fromScaled(12345678);
    for (std::int32_t expectedKey : {1, 2}) {
        auto rs = c->openRecordset(QStringLiteral("SELECT * FROM XeroOverpayments WHERE 1 = 0"),
                                   db::CursorType::Static, db::LockType::Optimistic);
        rs->addNew();
        rs->setValue(QStringLiteral("TransactionHeaderID"), std::int32_t{7});
        rs->setValue(QStringLiteral("AmountReceived"), amount);
        rs->update();
        EXPECT_EQ(rs->value(QStringLiteral("XeroOverpaymentKestraID")).toInt32(), expectedKey);
    }
    auto back = c->openRecordset(QStringLiteral("SELECT AmountReceived FROM XeroOverpayments"));
    EXPECT_EQ(back->value(QStringLiteral("AmountReceived")).toCurrency(), amount);
}

TEST(CompanyDatabase, RefusesARowWithoutAValueWhereOneIsRequired)
{
    auto c = openFresh();
    try {
        c->execute(QStringLiteral(
            "INSERT INTO XeroBookingPayments (TransactionHeaderID, BookingNumber, InvoiceNumber) VALUES (1, 2, 'INV1')"));
        FAIL() << "a payment without an amount was stored";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::AdoFail);
    }
    EXPECT_EQ(rowCount(*c, QStringLiteral("XeroBookingPayments")), 0);
}

// Without the password the file gives nothing away, not even that it is a database.
TEST(CompanyDatabase, CannotBeReadWithoutItsPassword)
{
    const QString path = test::freshCompanyDatabase();
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    raw.close();
    EXPECT_FALSE(bytes.startsWith("SQLite format 3"));
    EXPECT_FALSE(bytes.contains("DocumentNumberMaster"));

    for (const QString& wrong : {QString(), QStringLiteral("qarbo7")}) {
        try {
            db::openFileDatabase(path, wrong);
            FAIL() << "opened with the wrong password";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), err::AdoAuthentication);
        }
    }
}

TEST(CompanyDatabase, IsNotMadeOverAnExistingFile)
{
    const QString path = test::freshCompanyDatabase();
    EXPECT_THROW(createCompanyDatabase(path, test::companyDatabasePassword()), Error);
    auto c = db::openFileDatabase(path, test::companyDatabasePassword());
    EXPECT_EQ(rowCount(*c, QStringLiteral("Parameter")), 1);
}

// A key of several columns, and a unique index, refuse a second row with the same values.
TEST(CompanyDatabase, KeysAndIndexesOfATableAreMadeFromItsEntry)
{
    const Table table{
        .name = QStringLiteral("Pairs"),
        .columns = {{.name = QStringLiteral("A"), .jetType = QStringLiteral("LONG")},
                    {.name = QStringLiteral("B"), .jetType = QStringLiteral("VARCHAR(10)")},
                    {.name = QStringLiteral("C"), .jetType = QStringLiteral("VARCHAR(10)")}},
        .primaryKey = {QStringLiteral("A"), QStringLiteral("B")},
        .primaryKeyName = QStringLiteral("PK_Pairs"),
        .indexes = {{.name = QStringLiteral("UQ_C"), .columns = {QStringLiteral("C")}, .unique = true}},
    };
    const QString path = QDir(test::scratchFolder()).filePath(QStringLiteral("pairs.mdb"));
    auto c = db::createFileDatabase(path, QStringLiteral("x"));
    c->execute(createTableSql(table));
    c->execute(createIndexSql(table, table.indexes.front()));
    c->execute(QStringLiteral("INSERT INTO Pairs (A, B, C) VALUES (1, 'x', 'one')"));
    c->execute(QStringLiteral("INSERT INTO Pairs (A, B, C) VALUES (1, 'y', 'two')"));
    EXPECT_THROW(c->execute(QStringLiteral("INSERT INTO Pairs (A, B, C) VALUES (1, 'x', 'three')")), Error);
    // Text compares without regard to case, in the index too.
    EXPECT_THROW(c->execute(QStringLiteral("INSERT INTO Pairs (A, B, C) VALUES (2, 'z', 'ONE')")), Error);
    EXPECT_EQ(rowCount(*c, QStringLiteral("Pairs")), 2);
}

// The database the build lays in the program folder opens with the password and is current.
TEST(CompanyDatabase, DeliveredDatabaseOpens)
{
    const QByteArray buildFolder = qgetenv("QB_PROGRAM_BUILD_FOLDER");
    ASSERT_FALSE(buildFolder.isEmpty()) << "QB_PROGRAM_BUILD_FOLDER is not set";
    const QString delivered = QDir(QFile::decodeName(buildFolder)).filePath(QStringLiteral("DB/Quellbay.mdb"));
    ASSERT_TRUE(QFile::exists(delivered)) << delivered.toStdString();
    // Opened as a copy, so that the test leaves the build's file untouched.
    const QString copy = QDir(test::scratchFolder()).filePath(QStringLiteral("Quellbay.mdb"));
    ASSERT_TRUE(QFile::copy(delivered, copy));
    auto c = db::openFileDatabase(copy, databasePassword());
    auto p = c->openRecordset(QStringLiteral("SELECT Version FROM Parameter"));
    EXPECT_EQ(p->value(QStringLiteral("Version")).toString(), QString::fromLatin1(CurrentVersion));
    for (const QString& table : {QStringLiteral("Users"), QStringLiteral("PackageOpenItems")})
        EXPECT_EQ(tableInfo(*c, table).size(), findTable(table)->columns.size()) << table.toStdString();
}
