// The update tool's run: version check, in-use refusal, backup, ladder driver, version write,
// compaction, the statement runner with its SQL Server rewrite, and the progress window.

#include "core/clsRegEdit.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "dbpatch/ladder/VersionLadder.h"
#include "dbpatch/run/StatementRunner.h"
#include "dbpatch/run/UpdateRun.h"
#include "dbpatch/run/clsCompacter.h"
#include "dbpatch/schema/Catalogue.h"
#include "platform/db/JetDdl.h"
#include "dbpatch/windows/frmProgressBar.h"
#include "support/WindowChecks.h"
#include "platform/db/StoredQueries.h"
#include "platform/system/Folders.h"
#include "platform/system/Regional.h"
#include "platform/system/RegistryStore.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QProcess>
#include <gtest/gtest.h>

#include <iostream>
#include <string>

using namespace qb;
using namespace qb::dbpatch;
using qb::ui::vbCancel;
using qb::ui::vbRetry;

namespace {

// The returned connection keeps the file open for as long as the caller holds it, and the tool
// counts an open connection as another user. Helpers therefore chain on a temporary, and tests
// that keep one close it before they start the tool.
db::ConnectionPtr openCompany(const QString& path)
{
    return db::openFileDatabase(path, test::companyDatabasePassword());
}

// Reads through a new connection, so it reports what the file holds and not what the run's state
// remembers.
QString storedVersion(const QString& path)
{
    auto c = openCompany(path);
    return c->openNativeRecordset(QStringLiteral("SELECT Version FROM Parameter"))->field(0).value().toString();
}

// The value is bound as a parameter, so a null or a text such as "abc" can be stored as well as a
// real version. An UPDATE adds no row, so a Parameter table without its row stays empty.
void setStoredVersion(const QString& path, const Variant& version)
{
    openCompany(path)->executeNative(QStringLiteral("UPDATE Parameter SET Version = ?"), {version});
}

// ReadDatabasePath takes the database from this value, so writing it is how a test points
// RunSchemaUpdate at a file.
void setRegistryPath(const QString& path)
{
    SetRegistryValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Quellbay"), QStringLiteral("Path"), path);
}

// Equal hashes before and after a call show that the file's content did not change by a single
// byte. A file that cannot be opened gives an empty array.
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Records what the ladder tells its progress window.
struct ProgressLog {
    // Stays at -1 until SetMaxCount is called, which lets a test prove that a run ended before its
    // ladder started.
    int maxCount = -1;
    // Positions in the order they were reported. They tell which steps ran: {243} is the last step
    // alone, {242, 243} the last two.
    std::vector<int> counts;
    bool shown = false;
    bool hidden = false;
};

// Takes the place of the real progress window. The log is borrowed, not owned: the factory gives
// the window away through a unique_ptr, so what it recorded must live elsewhere to be read after
// the run has ended.
class RecordingProgress : public UpdateProgress {
public:
    explicit RecordingProgress(ProgressLog* log) : m_log(log) {}
    void SetMaxCount(std::int32_t v) override { m_log->maxCount = v; }
    void SetCount(std::int32_t n) override { m_log->counts.push_back(n); }
    void ShowProgress() override { m_log->shown = true; }
    void HideProgress() override { m_log->hidden = true; }

private:
    ProgressLog* m_log;
};

// Gives each test a new company database, the registry value that leads the tool to it, and a
// recording progress window. The tests then call RunSchemaUpdate as the program would and look at
// the file, the backup beside it and the log.
class UpdateRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = test::freshCompanyDatabase();
        setRegistryPath(path);
        // Each window made during a test writes to the same log, so the log adds up over several
        // runs. The secondary index test relies on this to show that its second run reported
        // nothing new.
        setProgressWindowFactory([this] { return std::make_unique<RecordingProgress>(&progress); });
    }

    // Spelled out here instead of asking MakeBackupPath, so a mistake in that function cannot hide
    // itself. It matches as long as the fixture's database is named Quellbay.mdb.
    QString backupPath() const { return QFileInfo(path).path() + QStringLiteral("/Backup Quellbay.mdb"); }

    QString path;
    ProgressLog progress;
};

} // namespace

// The version travels as text between the database, the run's state and the messages, so one
// number must have one spelling. Trailing zeros go, while up to four decimals stay, as in 5.0005.
TEST(StatementRunner, VersionsAreWrittenInTheirShortestForm)
{
    const struct {
        double version;
        const char* text;
    } cases[] = {{5, "5"}, {5.1, "5.1"}, {7.402, "7.402"}, {4.009, "4.009"}, {7.4020, "7.402"}, {5.0005, "5.0005"}};
    for (const auto& c : cases)
        EXPECT_EQ(VersionText(c.version), QString::fromLatin1(c.text)) << c.text;
    SetCurrentVersion(6.1);
    EXPECT_EQ(RunState().CurrentVersion, QStringLiteral("6.1"));

    // Texts and numbers meet through the workstation's decimal separator.
    RegionalSettings r = regional();
    // With a comma as separator, both directions must change together, or a version written by the
    // tool could not be read back by it.
    r.decimalSeparator = QLatin1Char(',');
    setRegional(r);
    EXPECT_EQ(VersionText(7.402), QStringLiteral("7,402"));
    // Currency counts in ten-thousandths, so 7.402 is 74020 exactly, with no binary rounding to
    // upset a comparison of versions.
    EXPECT_EQ(ParseVersion(QStringLiteral("7,402")), Currency::fromScaled(74020));
    // Text that is no number gives no value instead of zero. The caller decides what that means;
    // IsUpdateNeeded takes it as version 1.
    EXPECT_EQ(ParseVersion(QStringLiteral("abc")), std::nullopt);
}

// SQL Server wants CREATE PROCEDURE as the first statement of its batch, so it cannot follow the
// IF directly and goes through EXEC as a string. Inside that string each quote of the definition
// is doubled: 'C' becomes ''C''.
TEST(StoredProcedures, AreCreatedOnlyWhereMissing)
{
    EXPECT_EQ(CreateProcedureIfMissingSql(QStringLiteral("P1"), QStringLiteral("CREATE PROCEDURE P1 AS SELECT 'C'")),
              QStringLiteral("IF OBJECT_ID(N'P1', N'P') IS NULL EXEC(N'CREATE PROCEDURE P1 AS SELECT ''C''')"));
    // The lookup ignores case: the lower-case name finds the definition of CheckOverlap.
    const db::StoredQuery* overlap = db::findStoredQuery(QStringLiteral("checkoverlap"));
    ASSERT_NE(overlap, nullptr);
    EXPECT_TRUE(overlap->sqlServerDefinition.startsWith(QStringLiteral("CREATE PROCEDURE CheckOverlap ")));
    // Pins the number of stored queries, so adding one means coming back to this test.
    EXPECT_EQ(db::storedQueries().size(), 1u);
}

// The flag selects the dialect, true for SQL Server and false for the file database. SQL Server
// keeps index names per table, but in SQLite they are shared by the whole database, hence "T.I".
// SQLite has no INCLUDE either, so the included column C becomes a further key column behind A and
// B.
TEST(SecondaryIndexes, AreMadeOnlyWhereMissing)
{
    const schema::Table table{.name = QStringLiteral("T")};
    const schema::Index index{.name = QStringLiteral("I"), .columns = {QStringLiteral("A"), QStringLiteral("B")},
                              .include = {QStringLiteral("C")}};
    EXPECT_EQ(schema::createIndexIfMissingSql(table, index, true),
              QStringLiteral("IF NOT EXISTS (SELECT 1 FROM sys.indexes WHERE name = N'I' AND object_id = OBJECT_ID(N'T')) "
                             "CREATE INDEX [I] ON [T] ([A], [B]) INCLUDE ([C])"));
    EXPECT_EQ(schema::createIndexIfMissingSql(table, index, false),
              QStringLiteral("CREATE INDEX IF NOT EXISTS \"T.I\" ON \"T\" (\"A\", \"B\", \"C\")"));
}

// The rewrite works on text alone and needs no connection. Dates turn from month/day/year into
// yyyymmdd, and a date without a time gets midnight: #01/01/2023# becomes '20230101 00:00:00'.
// Text between # signs that is no date stays as it was.
TEST(StatementRunner, SqlServerRewriteFollowsItsRulesInOrder)
{
    const struct {
        const char* jet;
        const char* sqlServer;
    } cases[] = {
        {"ALTER TABLE Groups ADD BranchID LONG", "ALTER TABLE Groups ADD BranchID INT"},
        {"CREATE TABLE PastelPaymentTypes (Id AUTOINCREMENT CONSTRAINT PK_Id PRIMARY KEY, Description VARCHAR(50), "
         "PaymentMethod INT, TypeOfEntry INT, AccountNo VARCHAR(7) NULL)",
         "CREATE TABLE PastelPaymentTypes (Id INT IDENTITY(1,1) CONSTRAINT PK_Id PRIMARY KEY, Description "
         "NVARCHAR(50), PaymentMethod INT, TypeOfEntry INT, AccountNo NVARCHAR(7) NULL)"},
        {"UPDATE Groups SET EditLock = False", "UPDATE Groups SET EditLock = 0"},
        {"ALTER TABLE Bookings ADD FixedCommPercReplace CURRENCY", "ALTER TABLE Bookings ADD FixedCommPercReplace MONEY"},
        {"ALTER TABLE T ADD A COUNTER, B BYTE, C NUMBER, D MEMO, E Text(5)",
         "ALTER TABLE T ADD A INT IDENTITY, B TINYINT, C FLOAT, D NVARCHAR(MAX), E NVARCHAR(5)"},
        // Only the exact letters of a rule match; a VARCHAR needs its blank in front.
        {"ALTER TABLE T ADD A TEXT(5), B varchar(5), C Number, D Currency, E Memo, F DOUBLE",
         "ALTER TABLE T ADD A TEXT(5), B varchar(5), C Number, D Currency, E Memo, F DOUBLE"},
        {"VARCHAR(5)", "VARCHAR(5)"},
        // Rules reach into names too.
        {"ALTER TABLE T ADD LONGNote BIT", "ALTER TABLE T ADD INTNote BIT"},
        // Quoted values are written as given.
        {"UPDATE T SET A = 'LONG MEMO', B = 'True', C = true", "UPDATE T SET A = 'LONG MEMO', B = 'True', C = 1"},
        {"UPDATE T SET D = #03/15/2024 10:30:00#, E = #01/01/2023#",
         "UPDATE T SET D = CAST('20240315 10:30:00' As datetime), E = CAST('20230101 00:00:00' As datetime)"},
        {"SELECT A FROM T WHERE B = '#1' OR C = #not a date#", "SELECT A FROM T WHERE B = '#1' OR C = #not a date#"},
        {"SELECT DATEDIFF('d', A, B) FROM T", "SELECT DateDiff(day, A, B) FROM T"},
    };
    // The Jet text is printed on a mismatch, as it is the only thing that tells one row of the
    // table from another.
    for (const auto& c : cases)
        EXPECT_EQ(TranslateSchemaSql(QString::fromLatin1(c.jet)), QString::fromLatin1(c.sqlServer)) << c.jet;
}

// Shows the two ways the runner fails. ExecuteSchemaSql reports a bad statement by returning
// false, so a ladder step can go on, while RenameColumn and OpenUpdateRecordset throw.
TEST(StatementRunner, AFailingStatementIsSwallowedAndTheNextOneRuns)
{
    const QString path = test::freshCompanyDatabase();
    EXPECT_FALSE(ExecuteSchemaSql(QStringLiteral("DELETE FROM UpdateLog")));   // no connection yet
    // The statement helpers all work on this shared connection. A full run sets it up itself; a
    // test that calls the helpers directly has to do it first.
    RunState().UpdateConnection = openCompany(path);
    EXPECT_TRUE(ExecuteSchemaSql(QStringLiteral("CREATE TABLE Extra (Code Text(10), Qty LONG)")));
    EXPECT_FALSE(ExecuteSchemaSql(QStringLiteral("CREATE TABLE Extra (Code Text(10))")));
    EXPECT_FALSE(ExecuteSchemaSql(QStringLiteral("ALTER TABLE Extra ADD Qty LONG")));
    EXPECT_FALSE(ExecuteSchemaSql(QStringLiteral("INSERT INTO Nowhere VALUES (1)")));
    // Jet text reaches the file database unchanged, True and all.
    EXPECT_TRUE(ExecuteSchemaSql(QStringLiteral("INSERT INTO Extra (Code, Qty) VALUES ('TRUE', True)")));
    auto rs = OpenUpdateRecordset(QStringLiteral("SELECT Code, Qty FROM Extra"));
    EXPECT_EQ(rs->value(QStringLiteral("Code")), Variant("TRUE"));
    // True is stored as -1, the Jet value, whereas the SQL Server rewrite writes 1. The quoted
    // 'TRUE' above stays a text.
    EXPECT_EQ(rs->value(QStringLiteral("Qty")).toDouble(), -1);
    rs->close();

    RenameColumn(QStringLiteral("Extra"), QStringLiteral("Qty"), QStringLiteral("Quantity"));
    AllowZeroLengthText(QStringLiteral("Extra"), QStringLiteral("Code"));
    // One statement proves both changes: Quantity must exist under its new name, and Code must
    // accept an empty text.
    EXPECT_TRUE(ExecuteSchemaSql(QStringLiteral("UPDATE Extra SET Code = '', Quantity = 2")));
    // The old column name is gone after the first rename, so this one has nothing to work on and
    // throws.
    EXPECT_ANY_THROW(RenameColumn(QStringLiteral("Extra"), QStringLiteral("Qty"), QStringLiteral("Other")));
    EXPECT_ANY_THROW(OpenUpdateRecordset(QStringLiteral("SELECT * FROM Nowhere")));
}

// The table has a primary key on Code and a separate unique index on Name, so the inserts at the
// end can tell which of the two is still enforced.
TEST(StatementRunner, DropPrimaryKeyRemovesOnlyTheKey)
{
    RunState().UpdateConnection = openCompany(test::freshCompanyDatabase());
    ASSERT_TRUE(ExecuteSchemaSql(QStringLiteral("CREATE TABLE Keyed (Code Text(10), Name Text(20), "
                                                "CONSTRAINT PK_Code PRIMARY KEY (Code))")));
    ASSERT_TRUE(ExecuteSchemaSql(QStringLiteral("CREATE UNIQUE INDEX idxName ON Keyed (Name)")));
    ASSERT_TRUE(ExecuteSchemaSql(QStringLiteral("INSERT INTO Keyed VALUES ('A', 'x')")));
    DropPrimaryKey(QStringLiteral("Keyed"));
    DropPrimaryKey(QStringLiteral("Keyed"));   // none left: nothing changes
    // A second 'A' in Code goes in because the key is gone. The next insert has a new Code but
    // repeats the Name 'x', and it is refused because the unique index is still there.
    EXPECT_TRUE(ExecuteSchemaSql(QStringLiteral("INSERT INTO Keyed VALUES ('A', 'y')")));
    EXPECT_FALSE(ExecuteSchemaSql(QStringLiteral("INSERT INTO Keyed VALUES ('B', 'x')")));
}

// "Backup " goes in front of the file name, right after the last separator, be it a backslash or a
// slash. A bare file name just gets the prefix.
TEST(UpdateRunPaths, BackupPathAndTheRegistryValue)
{
    const struct {
        const char* path;
        const char* backup;
    } cases[] = {{"C:\\Data\\Company.mdb", "C:\\Data\\Backup Company.mdb"},
                 {"\\\\server\\share\\Company.mdb", "\\\\server\\share\\Backup Company.mdb"},
                 {"/srv/data/Company.mdb", "/srv/data/Backup Company.mdb"},
                 {"Company.mdb", "Backup Company.mdb"}};
    for (const auto& c : cases)
        EXPECT_EQ(MakeBackupPath(QString::fromLatin1(c.path)), QString::fromLatin1(c.backup)) << c.path;

    EXPECT_EQ(ReadDatabasePath(), QString());
    // ReadDatabasePath also sets this flag as a side effect, so each check of it below follows a
    // call of that function.
    EXPECT_FALSE(RunState().UsesSqlServer);
    // The letters "sql" somewhere in a file path must not be taken for a server: the provider
    // string sets the flag, a folder named MySQL or sql does not.
    const struct {
        const char* value;
        bool sqlServer;
    } values[] = {{"Provider=SQLOLEDB;Data Source=srv", true}, {"/data/MySQL/Company.mdb", false},
                  {"/data/sql/Company.mdb", false}};
    for (const auto& v : values) {
        setRegistryPath(QString::fromLatin1(v.value));
        EXPECT_EQ(ReadDatabasePath(), QString::fromLatin1(v.value));
        EXPECT_EQ(RunState().UsesSqlServer, v.sqlServer) << v.value;
    }
}

TEST_F(UpdateRun, NoPathValueOrNoFileEndsWithoutAWord)
{
    // First the registry value is missing, then it names a file that does not exist. In both cases
    // the run must end before the backup and before a progress window gets its maximum.
    clsRegEdit().DeleteValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Quellbay"), QStringLiteral("Path"));
    RunSchemaUpdate();
    setRegistryPath(path + QStringLiteral(".missing"));
    RunSchemaUpdate();
    EXPECT_FALSE(QFileInfo::exists(backupPath()));
    EXPECT_EQ(progress.maxCount, -1);
}

TEST_F(UpdateRun, ADatabaseAtOrAboveTheToolsVersionIsLeftAlone)
{
    // One version equal to the tool's own and one above it, since the comparison must stop the run
    // in both cases.
    for (const char* version : {"7.402", "8"}) {
        setStoredVersion(path, QString::fromLatin1(version));
        // Taken after the version is stored, because that write changes the file too.
        const QByteArray before = fileHash(path);
        RunSchemaUpdate();
        EXPECT_EQ(fileHash(path), before) << version;
        EXPECT_EQ(storedVersion(path), QString::fromLatin1(version));
        EXPECT_FALSE(QFileInfo::exists(backupPath()));
        EXPECT_EQ(progress.maxCount, -1);
    }
}

TEST_F(UpdateRun, TheStoredVersionDecidesWhetherAndWhereTheLadderStarts)
{
    // IsUpdateNeeded is called here without the run around it, so the path that the run would have
    // read from the registry is set by hand.
    RunState().DatabasePath = path;
    // A version that is null, empty, no number, zero or negative counts as 1, so the ladder starts
    // at the bottom. Other values are brought to their shortest form before they are compared:
    // "7.4020" equals the tool's 7.402 and needs no update, "7.401" does.
    const struct {
        Variant stored;
        const char* current;
        bool needed;
    } cases[] = {
        {Variant::null(), "1", true}, {Variant(""), "1", true},        {Variant("abc"), "1", true},
        {Variant("0"), "1", true},    {Variant("-3"), "1", true},      {Variant("5.0005"), "5.0005", true},
        {Variant("7.4020"), "7.402", false}, {Variant("7.401"), "7.401", true}, {Variant("8.0"), "8", false},
    };
    for (const auto& c : cases) {
        setStoredVersion(path, c.stored);
        EXPECT_EQ(IsUpdateNeeded(), c.needed) << c.current;
        EXPECT_EQ(RunState().CurrentVersion, QString::fromLatin1(c.current));
    }
    // A table without its row counts as version 1.
    openCompany(path)->executeNative(QStringLiteral("DELETE FROM Parameter"));
    EXPECT_TRUE(IsUpdateNeeded());
    EXPECT_EQ(RunState().CurrentVersion, QStringLiteral("1"));
}

// Walks through a whole successful run. Version 7.401 leaves just the last step of the ladder,
// which keeps the expected progress short while backup, version write and compaction still take
// place.
TEST_F(UpdateRun, TheLastStepRunsAfterTheBackupAndTheVersionIsWritten)
{
    setStoredVersion(path, QStringLiteral("7.401"));
    auto c = openCompany(path);
    // The UpdateLog row is there to be cleared by the run, the 200 ErrorLog rows to survive the
    // step and the compaction.
    c->execute(QStringLiteral("INSERT INTO UpdateLog (ResNum) VALUES (1)"));
    for (int i = 0; i < 200; ++i)
        c->execute(QStringLiteral("INSERT INTO ErrorLog (ErrorDescription) VALUES (?)"), {Variant(QString::number(i))});
    // Must be closed before the run, whose in-use check would otherwise find this test's own
    // connection and refuse.
    c->close();
    const QByteArray before = fileHash(path);

    // Both boxes are announced before the run because RunSchemaUpdate shows them before it
    // returns. The backup is reported first, the new version last.
    test::prompts().expectMsgBox("Update And Compact Backup complete !!").withTitle("Dbpatch");
    test::prompts()
        .expectMsgBox("Quellbay has updated your database to Version 7.402")
        .withTitle("Updated Database");
    ui::setApplicationTitle(QStringLiteral("Dbpatch"));
    RunSchemaUpdate();

    EXPECT_EQ(storedVersion(path), QStringLiteral("7.402"));
    // The copy is the database as it stood before any step ran.
    ASSERT_TRUE(QFileInfo::exists(backupPath()));
    EXPECT_EQ(storedVersion(backupPath()), QStringLiteral("7.401"));
    EXPECT_NE(fileHash(path), before);
    EXPECT_EQ(progress.maxCount, 243);
    // The position reported is that of the step on the whole ladder, not a count of the steps run,
    // so a single step reads 243 of 243.
    EXPECT_EQ(progress.counts, std::vector<int>{243});
    EXPECT_TRUE(progress.shown && progress.hidden);
    auto after = openCompany(path);
    EXPECT_EQ(after->openNativeRecordset(QStringLiteral("SELECT COUNT(*) FROM ErrorLog"))->field(0).value().toDouble(), 200);
    EXPECT_EQ(after->openNativeRecordset(QStringLiteral("SELECT COUNT(*) FROM UpdateLog"))->field(0).value().toDouble(), 0);
    // Temp.mdb in the program folder is the file compaction works with. One left behind would make
    // the next compaction refuse.
    EXPECT_FALSE(QFileInfo::exists(programFolder() + QStringLiteral("/Temp.mdb")));
    // The run must let go of its connection, or the file would stay in use after it.
    EXPECT_FALSE(RunState().UpdateConnection);
}

namespace {

// The catalogue's secondary indexes the file lacks, by the file's names of them.
QStringList missingIndexes(const QString& path)
{
    auto c = openCompany(path);
    QStringList stored;
    // sqlite_master is SQLite's own list of what the file contains, so the answer does not depend
    // on the tool's view of it.
    for (auto rs = c->openNativeRecordset(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
         !rs->eof(); rs->moveNext())
        stored << rs->field(0).value().toString();
    QStringList missing;
    for (const schema::Table& t : schema::catalogue())
        for (const schema::Index& i : t.indexes)
            if (!stored.contains(db::jetddl::sqliteIndexName(t.name, i.name)))
                missing << db::jetddl::sqliteIndexName(t.name, i.name);
    return missing;
}

// Unique indexes are left in place. The name is quoted because it contains a dot, which SQLite
// would otherwise read as a database name followed by an index name.
void dropSecondaryIndexes(const QString& path)
{
    auto c = openCompany(path);
    for (const schema::Table& t : schema::catalogue())
        for (const schema::Index& i : t.indexes)
            if (!i.unique)
                c->executeNative(QStringLiteral("DROP INDEX \"%1\"").arg(db::jetddl::sqliteIndexName(t.name, i.name)));
}

} // namespace

// A new database has them; the tool makes any that is missing after its ladder, and on a run with
// nothing to update, without changing the version.
TEST_F(UpdateRun, EverySecondaryIndexStandsAfterANewDatabaseAndAfterTheTool)
{
    EXPECT_TRUE(missingIndexes(path).isEmpty());
    // Without this check the test would also pass on a catalogue that names no indexes at all.
    ASSERT_NE(schema::findTable(QStringLiteral("Bookings"))->indexes.size(), 0u);

    dropSecondaryIndexes(path);
    ASSERT_FALSE(missingIndexes(path).isEmpty());
    setStoredVersion(path, QStringLiteral("7.401"));
    test::prompts().expectMsgBox("Update And Compact Backup complete !!");
    test::prompts().expectMsgBox("Quellbay has updated your database to Version 7.402");
    RunSchemaUpdate();
    EXPECT_EQ(missingIndexes(path), QStringList());
    EXPECT_EQ(storedVersion(path), QStringLiteral("7.402"));

    // The file now has the tool's version, so this run has no ladder, no backup and no message
    // boxes. The indexes must come back all the same.
    dropSecondaryIndexes(path);
    RunSchemaUpdate();
    EXPECT_EQ(missingIndexes(path), QStringList());
    EXPECT_EQ(storedVersion(path), QStringLiteral("7.402"));
    EXPECT_EQ(progress.maxCount, 243);   // the ladder ran once, for the first run
}

namespace {

// The columns of the table in the file, in order.
QStringList columnsOf(const QString& path, const QString& table)
{
    QStringList names;
    auto c = openCompany(path);
    // table_info gives one row per column in table order. For a table that does not exist it gives
    // no rows, so the list is empty and the comparisons fail plainly.
    for (auto rs = c->openNativeRecordset(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)); !rs->eof(); rs->moveNext())
        names << rs->value(QStringLiteral("name")).toString();
    return names;
}

// The tables as a database stored before the columns no ladder step adds, each with a row.
void storeWithoutLateColumns(const QString& path)
{
    auto c = openCompany(path);
    // A table cannot simply be put back to its former shape, so it is dropped and made again with
    // its two early columns. Its row shows later whether the tool adds columns in place or loses
    // data.
    c->execute(QStringLiteral("DROP TABLE WaitingLock"));
    c->execute(QStringLiteral("CREATE TABLE WaitingLock (LockKey VARCHAR(20), LockStatus BIT)"));
    c->execute(QStringLiteral("INSERT INTO WaitingLock (LockKey, LockStatus) VALUES ('RB', True)"));
    c->execute(QStringLiteral("DROP TABLE PackagePostings"));
    c->execute(QStringLiteral("DROP TABLE PackageOpenItems"));
    // A contract whose open cheque's numbers are held by the LONG columns alone.
    schema::Table groups = *schema::findTable(QStringLiteral("Groups"));
    // Works on a copy of the catalogue's table, so the catalogue itself stays whole for the run
    // that follows. Filtering by the flag keeps this old form of Groups in step when a late column
    // is added to the catalogue.
    std::erase_if(groups.columns, [](const schema::Column& column) { return column.addedAfterLadder; });
    c->execute(QStringLiteral("DROP TABLE Groups"));
    c->execute(schema::createTableSql(groups));
    c->execute(QStringLiteral("INSERT INTO Groups (Number, IsOpenCheque, AccountNumber, ChequeNumber) "
                              "VALUES (8, True, 62000124, 100234)"));
    c->execute(QStringLiteral("DROP TABLE CommissionJournalLines"));
}

// The stored open cheque of that contract: its LONG columns, then its text columns.
QString storedCheque(const QString& path)
{
    // In SQL, joining a NULL with || makes the whole result NULL. quote() turns it into the word
    // NULL first, so an unfilled text column shows up in the result as ":NULL".
    return openCompany(path)
        ->openNativeRecordset(QStringLiteral("SELECT AccountNumber || ':' || ChequeNumber || ':' || "
                                             "quote(AccountNumberText) || ':' || quote(ChequeNumberText) "
                                             "FROM Groups WHERE Number = 8"))
        ->field(0)
        .value()
        .toString();
}

} // namespace

// A column no ladder step adds is added where missing, after the ladder or on a run with nothing
// to update, while another program holds the database too; the rows and the version stay.
TEST_F(UpdateRun, ColumnsAddedAfterTheLadderReachAStoredDatabase)
{
    // The expected columns are read from the untouched new database, and the old tables have to
    // match them after each run.
    const QStringList current = columnsOf(path, QStringLiteral("WaitingLock"));
    ASSERT_EQ(current, (QStringList{QStringLiteral("LockKey"), QStringLiteral("LockStatus"), QStringLiteral("HolderName"),
                                    QStringLiteral("HolderProcess"), QStringLiteral("HolderMark"),
                                    QStringLiteral("LockedSince")}));
    const QStringList groups = columnsOf(path, QStringLiteral("Groups"));
    ASSERT_EQ(groups.mid(groups.size() - 2),
              (QStringList{QStringLiteral("AccountNumberText"), QStringLiteral("ChequeNumberText")}));
    const QString cheque = QStringLiteral("62000124:100234:NULL:NULL");

    storeWithoutLateColumns(path);
    {
        // At the tool's version the open connection must not stop the run. It does stop a run that
        // has ladder steps to do, as the in-use test shows.
        auto elsewhere = openCompany(path);   // another program has the file open
        RunSchemaUpdate();
    }
    EXPECT_EQ(columnsOf(path, QStringLiteral("WaitingLock")), current);
    EXPECT_EQ(columnsOf(path, QStringLiteral("Groups")), groups);
    EXPECT_EQ(storedCheque(path), cheque);
    // A table no step creates is made whole.
    EXPECT_EQ(columnsOf(path, QStringLiteral("PackagePostings")).size(), 10);
    EXPECT_EQ(columnsOf(path, QStringLiteral("PackageOpenItems")).size(), 14);
    EXPECT_EQ(columnsOf(path, QStringLiteral("CommissionJournalLines")).size(), 11);
    EXPECT_EQ(storedVersion(path), QStringLiteral("7.402"));
    EXPECT_EQ(openCompany(path)
                  ->openNativeRecordset(QStringLiteral("SELECT LockKey || ':' || LockStatus FROM WaitingLock"))
                  ->field(0)
                  .value()
                  .toString(),
              QStringLiteral("RB:-1"));

    // The same again with a ladder step to run. The file is no longer held open, and backup and
    // version boxes are expected because this is a real update.
    storeWithoutLateColumns(path);
    setStoredVersion(path, QStringLiteral("7.401"));
    test::prompts().expectMsgBox("Update And Compact Backup complete !!");
    test::prompts().expectMsgBox("Quellbay has updated your database to Version 7.402");
    RunSchemaUpdate();
    EXPECT_EQ(columnsOf(path, QStringLiteral("WaitingLock")), current);
    EXPECT_EQ(columnsOf(path, QStringLiteral("Groups")), groups);
    EXPECT_EQ(storedCheque(path), cheque);
    EXPECT_EQ(columnsOf(path, QStringLiteral("PackagePostings")).size(), 10);
    EXPECT_EQ(columnsOf(path, QStringLiteral("PackageOpenItems")).size(), 14);
    EXPECT_EQ(columnsOf(path, QStringLiteral("CommissionJournalLines")).size(), 11);
}

TEST_F(UpdateRun, AFailedBackupOffersRetryAndTheUpdateStillRuns)
{
    // From 7.4 two steps remain, which the progress positions 242 and 243 confirm at the end.
    setStoredVersion(path, QStringLiteral("7.4"));
    // A folder where the copy should go makes every copy fail.
    ASSERT_TRUE(QDir().mkpath(backupPath()));
    // Retry leads to a second attempt, which fails on the same folder. Cancel gives up the backup
    // but not the update: a warning follows and the ladder runs.
    test::prompts().expectMsgBox("Backup failed....").answer(vbRetry);
    test::prompts().expectMsgBox("Backup failed....").answer(vbCancel);
    test::prompts().expectMsgBox("WARNING - NO BACKUP DONE !!!!");
    test::prompts().expectMsgBox("Quellbay has updated your database to Version 7.402");
    RunSchemaUpdate();
    EXPECT_EQ(storedVersion(path), QStringLiteral("7.402"));
    EXPECT_EQ(progress.counts, (std::vector<int>{242, 243}));
}

// The second process of the in-use test: holds the database named in its environment open until
// its input closes.
TEST(DatabaseHolder, HoldsTheDatabaseOpenUntilItsInputEnds)
{
    const QString held = qEnvironmentVariable("QB_TEST_HOLD_DATABASE");
    if (held.isEmpty())
        GTEST_SKIP() << "runs only as the second process of the in-use test";
    auto c = db::openFileDatabase(held, qEnvironmentVariable("QB_TEST_HOLD_PASSWORD"));
    // std::endl also flushes. The parent waits for this word, and without the flush it could sit
    // in the buffer while both processes wait for each other.
    std::cout << "open" << std::endl;
    std::string line;
    // Blocks until the parent closes its end of the pipe, which ends the input and with it the
    // loop.
    while (std::getline(std::cin, line)) {
    }
    c->close();
}

TEST_F(UpdateRun, AnotherProgramHoldingTheDatabaseStopsTheUpdate)
{
    setStoredVersion(path, QStringLiteral("7.401"));
    QProcess holder;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QB_TEST_HOLD_DATABASE"), path);
    env.insert(QStringLiteral("QB_TEST_HOLD_PASSWORD"), test::companyDatabasePassword());
    holder.setProcessEnvironment(env);
    // Starts this same test program again, limited to the holder test. The brief setting keeps the
    // test framework's own progress lines out of the output in which "open" is searched for.
    holder.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=DatabaseHolder.*"), QStringLiteral("--gtest_brief=1")});
    ASSERT_TRUE(holder.waitForStarted());
    QByteArray out;
    // Output may arrive in pieces, so it is collected until the word is complete. A read that
    // brings nothing within 30 seconds ends the loop, and the assertion below reports it.
    while (!out.contains("open") && holder.waitForReadyRead(30000))
        out += holder.readAllStandardOutput();
    ASSERT_TRUE(out.contains("open")) << out.toStdString();

    test::prompts()
        .expectMsgBox("Dbpatch has detected other users in the database used \r\nby Quellbay and cannot continue. "
                      "Please run Dbpatch \r\nwhen there are no users running Quellbay.")
        .withTitle("Cannot Complete Update");
    RunSchemaUpdate();
    // The refusal comes before anything is written: there is no backup, and the ladder has not
    // started.
    EXPECT_FALSE(QFileInfo::exists(backupPath()));
    EXPECT_EQ(progress.maxCount, -1);

    // Ends the holder's input so that it closes the database and exits. The in-use check must then
    // find no one, which shows that the refusal came from the holder alone.
    holder.closeWriteChannel();
    ASSERT_TRUE(holder.waitForFinished(30000));
    EXPECT_EQ(holder.exitCode(), 0);
    EXPECT_FALSE(OtherUsersConnected());
    EXPECT_EQ(storedVersion(path), QStringLiteral("7.401"));
}

TEST(Compaction, KeepsEveryRowAndRefusesALeftoverTempFileOrAnotherConnection)
{
    const QString path = test::freshCompanyDatabase();
    auto c = openCompany(path);
    for (int i = 0; i < 500; ++i)
        c->execute(QStringLiteral("INSERT INTO ErrorLog (ErrorDescription) VALUES (?)"),
                   {Variant(QString(200, QLatin1Char('x')) + QString::number(i))});
    // Of the numbers 0 to 499, 50 end in 1 and 50 end in 3, so 100 rows go and 400 stay.
    c->execute(QStringLiteral("DELETE FROM ErrorLog WHERE ErrorDescription LIKE '%1' OR ErrorDescription LIKE '%3'"));
    const int kept = 400;
    c->close();
    // SQLite keeps the space of deleted rows in the file, so the size taken here still includes
    // it. Compaction has to give it back.
    const qint64 sizeBefore = QFileInfo(path).size();

    // Another connection, then a Temp.mdb of an earlier run, make it fail without a change.
    auto other = openCompany(path);
    EXPECT_FALSE(clsCompacter().CompactDB(path));
    other->close();
    // An empty file is enough to make the compacter refuse. It must also leave that file alone and
    // not take it for its own.
    QFile leftover(programFolder() + QStringLiteral("/Temp.mdb"));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    const QByteArray before = fileHash(path);
    EXPECT_FALSE(clsCompacter().CompactDB(path));
    EXPECT_EQ(fileHash(path), before);
    EXPECT_TRUE(leftover.exists());
    leftover.remove();

    EXPECT_TRUE(clsCompacter().CompactDB(path));
    EXPECT_LT(QFileInfo(path).size(), sizeBefore);
    EXPECT_FALSE(QFileInfo::exists(programFolder() + QStringLiteral("/Temp.mdb")));
    auto after = openCompany(path);
    EXPECT_EQ(after->openNativeRecordset(QStringLiteral("SELECT COUNT(*) FROM ErrorLog"))->field(0).value().toDouble(), kept);
    // SQLite's integrity check answers with the single word "ok" when it finds nothing wrong in
    // the rebuilt file.
    EXPECT_EQ(after->openNativeRecordset(QStringLiteral("PRAGMA integrity_check"))->field(0).value(), Variant("ok"));
}

TEST(ProgressWindow, OpensAtItsDesignedSizeWithinTheScreen)
{
    frmProgressBar w;
    test::checkFirstSize(w, QStringLiteral("frmProgressBar"), QSize(5250, 1365));
}

TEST(ProgressWindow, FillsTheBarAndLabelsThePercentage)
{
    frmProgressBar w;
    auto* full = w.findChild<QFrame*>(QStringLiteral("frameProgressFull"));
    auto* white = w.findChild<QLabel*>(QStringLiteral("lblProgressFullPerc"));
    auto* black = w.findChild<QLabel*>(QStringLiteral("lblProgressEmptyPerc"));
    auto* statistics = w.findChild<QLabel*>(QStringLiteral("lblStatistics"));
    ASSERT_TRUE(full && white && black && statistics);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Quellbay Database Update"));
    EXPECT_EQ(full->width(), 0);
    EXPECT_EQ(white->text(), QStringLiteral("0 %"));
    EXPECT_EQ(black->text(), QStringLiteral("0 %"));
    EXPECT_TRUE(statistics->isHidden());

    // The quotient is rounded to four decimals before it becomes a percentage: 1/243 is 0.0041, so
    // 0.41 %, held as 4100. The label rounds halves to the even number, so 2.5 gives "2 %" and 3.5
    // gives "4 %". The bar takes the same share of 4380 twips: 0.025 of it is 109.5, rounded to
    // 110.
    const struct {
        int max, position;
        std::int64_t scaledPercent;
        const char* label;
        int widthTwips;
    } cases[] = {
        {243, 1, 4100, "0 %", 18},           {243, 122, 502100, "50 %", 2199}, {243, 243, 1000000, "100 %", 4380},
        {200, 1, 5000, "0 %", 22},           {200, 5, 25000, "2 %", 110},      {200, 7, 35000, "4 %", 153},
    };
    for (const auto& c : cases) {
        // The maximum comes first, because SetCount works out its percentage against it.
        w.SetMaxCount(c.max);
        w.SetCount(c.position);
        EXPECT_EQ(w.percentage().scaled(), c.scaledPercent) << c.position;
        EXPECT_EQ(white->text(), QString::fromLatin1(c.label)) << c.position;
        EXPECT_EQ(black->text(), QString::fromLatin1(c.label));
        EXPECT_EQ(w.fullWidthTwips(), c.widthTwips) << c.position;
        // At the last step the bar must fill its frame to the pixel, with no gap left by
        // converting twips.
        if (c.position == c.max) {
            EXPECT_EQ(full->width(), full->parentWidget()->width());
        }
    }
    // The text is that of the last row, position 7 of 200. The label was hidden when the window
    // was made and appears once there is a count to show.
    EXPECT_EQ(statistics->text(), QStringLiteral("7 of 200 (Maximum number of versions/Items to upgrade) "));
    EXPECT_FALSE(statistics->isHidden());
}
