// The keyed copy, the full replacement and the selection of changed rows, on a table of their
// own in the two real databases.

#include "branches/SyncFixture.h"

#include "branches/RowCopy.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Runs the row-copy functions against a small table, CopyProbe, created afresh in both the
// branch's database and the central one. Rows go in through plain SQL on each side, a copy runs
// from central to company, and the company rows are read back as text joined with bars, nulls
// shown as <null>. The table must exist on both sides before the synchronisation connection is
// opened and a copy is made. The last test builds a WHERE clause from a stamp and uses it on the
// central ItemCategory table instead.
class RowCopyTest : public test::SyncDatabases {
protected:
    void SetUp() override
    {
        test::SyncDatabases::SetUp();
        const QString ddl = u"CREATE TABLE CopyProbe (Code TEXT(20), Note TEXT(50), Added TEXT(10))"_s;
        ExecuteCompanySql(ddl);
        central->execute(ddl);
        OpenSyncDatabase();
        ASSERT_NE(SyncConnection(), nullptr);
    }
    static KeyedCopy probe()
    {
        KeyedCopy copy;
        copy.Table = u"CopyProbe"_s;
        // Fixes the order in which source rows are read. Two rows with key A and notes 1 and 2 are
        // copied in that order, so 2 is what remains; without it the duplicate-key case would have
        // no certain result.
        copy.SourceClauses = u" ORDER BY Note"_s;
        copy.KeyClause = [](db::Recordset& source) { return KeyText(u"Code"_s, source.value(u"Code"_s)); };
        // This value is written to a row the copy adds, in place of the source's 'src'. A row
        // found by its key keeps the Added it had, such as 'kept'.
        copy.AddedOnly.emplace_back(u"Added"_s, [](db::Recordset&) { return Variant(u"new"_s); });
        return copy;
    }
};

TEST_F(RowCopyTest, KeyedCopyEdgeCases)
{
    struct Case {
        const char* what;
        QStringList central;   // "Code, Note, Added" as SQL values
        QStringList company;
        QStringList expected;  // company rows after, by code and note
        // Counts source rows written, not company rows left: two source rows with one key give 2
        // although one row results.
        int written;
    };
    const Case cases[] = {
        {"no rows", {}, {u"'A', 'a', 'x'"_s}, {u"A|a|x"_s}, 0},
        {"an added row, then an existing one keeps its own Added",
         {u"'B', '1', 'src'"_s, u"'A', '2', 'src'"_s},
         {u"'A', 'old', 'kept'"_s},
         {u"A|2|kept"_s, u"B|1|new"_s}, 2},
        {"an apostrophe in a text key", {u"'O''Brien', 'n', 'src'"_s}, {u"'O''Brien', 'o', 'kept'"_s},
         {u"O'Brien|n|kept"_s}, 1},
        {"a null copied", {u"'A', NULL, 'src'"_s}, {u"'A', 'was', 'kept'"_s}, {u"A|<null>|kept"_s}, 1},
        {"two source rows with one key: the later wins", {u"'A', '1', 'src'"_s, u"'A', '2', 'src'"_s}, {},
         {u"A|2|new"_s}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExecuteCompanySql(u"DELETE FROM CopyProbe"_s);
        central->execute(u"DELETE FROM CopyProbe"_s);
        for (const QString& v : c.central)
            central->execute(u"INSERT INTO CopyProbe (Code, Note, Added) VALUES ("_s + v + u")"_s);
        for (const QString& v : c.company)
            ExecuteCompanySql(u"INSERT INTO CopyProbe (Code, Note, Added) VALUES ("_s + v + u")"_s);
        EXPECT_EQ(CopyKeyed(probe()), c.written);
        EXPECT_EQ(rows(*CompanyConnection(), u"SELECT Code, Note, Added FROM CopyProbe ORDER BY Code"_s), c.expected);
    }
}

TEST_F(RowCopyTest, FullReplacement)
{
    // The central table is still empty here, so the replacement must remove this row and leave
    // nothing.
    ExecuteCompanySql(u"INSERT INTO CopyProbe (Code, Note) VALUES ('A', 'mine')"_s);
    ReplaceFromSync(u"CopyProbe"_s);
    EXPECT_TRUE(rows(*CompanyConnection(), u"SELECT * FROM CopyProbe"_s).isEmpty());

    central->execute(u"INSERT INTO CopyProbe (Code, Note, Added) VALUES ('B', NULL, 'c'), ('C', 'n', NULL)"_s);
    ReplaceFromSync(u"CopyProbe"_s);
    EXPECT_EQ(rows(*CompanyConnection(), u"SELECT * FROM CopyProbe ORDER BY Code"_s),
              (QStringList{u"B|<null>|c"_s, u"C|n|<null>"_s}));
}

// The stamp is written in the system's own text: on a day-first workstation 05/03 would be read
// month first, as 3 May, and the rows changed in March and April would be missed.
TEST_F(RowCopyTest, ChangedRowsSinceTheStampOnADayFirstWorkstation)
{
    RegionalSettings dayFirst;
    dayFirst.shortDateFormat = u"dd/MM/yyyy"_s;
    setRegional(dayFirst);
    const DateTime stamp = DateTime::fromDate(QDate(2024, 3, 5), QTime(10, 0, 0));
    EXPECT_EQ(SinceLastSync(false, stamp), u" WHERE ChangeTimeStamp >= #5 March 2024 10:00:00#"_s);
    EXPECT_EQ(SinceLastSync(true, stamp), QString());

    // The three rows lie one second before the stamp, exactly on it and weeks after it. The
    // comparison is >=, so 'equal' is selected and 'early' is not.
    for (const char* v : {"'early', #5 March 2024 09:59:59#", "'equal', #5 March 2024 10:00:00#", "'april', #1 April 2024#"})
        central->execute(u"INSERT INTO ItemCategory (Description, ChangeTimeStamp) VALUES ("_s + QString::fromLatin1(v) + u")"_s);
    EXPECT_EQ(rows(*central, u"SELECT Description FROM ItemCategory"_s + SinceLastSync(false, stamp) + u" ORDER BY Description"_s),
              (QStringList{u"april"_s, u"equal"_s}));
    resetRegional();
}

} // namespace
} // namespace qb
