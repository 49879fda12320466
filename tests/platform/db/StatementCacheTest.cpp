// The file database keeps prepared statements by their text: a statement run again reads what is
// stored now, a cached statement holds no snapshot or lock, and schema changes and close clear it.

#include "FileDatabaseFixture.h"

#include "platform/db/SqliteDriver.h"
#include "platform/db/StatementCache.h"

using namespace qb;
using namespace qb::db;
using namespace qb::db::test;

namespace {

class StatementCacheTest : public FileDatabase {
protected:
    const StatementCache& cache() { return static_cast<SqliteDriver&>(db->driver()).statementCache(); }
    std::int32_t count(const QString& sql)
    {
        return db->openRecordset(sql)->field(0).value().toInt32();
    }
};

TEST_F(StatementCacheTest, ARepeatedStatementIsPreparedOnceAndReadsWhatIsStoredNow)
{
    const auto misses = cache().misses();
    for (int i = 0; i < 5; ++i)
        db->execute(QStringLiteral("INSERT INTO Bookings (ItemCode, Qty) VALUES (?, ?)"), {Variant(QStringLiteral("T1")), Variant(i)});
    EXPECT_EQ(cache().misses() - misses, 1U);
    EXPECT_GE(cache().hits(), 4U);

    // The same query in use twice at once (a lookup inside a loop over it): each its own rows.
    auto outer = db->openRecordset(QStringLiteral("SELECT Qty FROM Bookings ORDER BY Qty"));
    int seen = 0;
    while (!outer->eof()) {
        auto inner = db->openRecordset(QStringLiteral("SELECT Qty FROM Bookings ORDER BY Qty"));
        EXPECT_EQ(inner->field(0).value().toInt32(), 0);
        EXPECT_EQ(outer->field(0).value().toInt32(), seen);
        ++seen;
        outer->moveNext();
    }
    EXPECT_EQ(seen, 5);

    // Bindings do not stay from one use to the next.
    EXPECT_EQ(errorOf([&] { db->execute(QStringLiteral("INSERT INTO Bookings (ItemCode, Qty) VALUES (?, ?)")); }), err::AdoFail);
    db->execute(QStringLiteral("UPDATE Bookings SET Qty = Qty + 10 WHERE Qty >= 3"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Bookings WHERE Qty >= 10")), 2);
    db->execute(QStringLiteral("UPDATE Bookings SET Qty = Qty + 10 WHERE Qty >= 3"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Bookings WHERE Qty >= 20")), 2);
}

TEST_F(StatementCacheTest, StatementsThatDifferOnlyInTheirValuesShareOnePreparedStatement)
{
    db->execute(QStringLiteral("INSERT INTO Item (Code, Description, Units) VALUES ('A', 'it''s', 1)"));
    db->execute(QStringLiteral("INSERT INTO Item (Code, Description, Units) VALUES ('B', 'two', 2)"));
    const auto misses = cache().misses();
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT Description FROM Item WHERE Code = 'a'"))->field(0).value().toString(),
              QStringLiteral("it's"));
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT Description FROM Item WHERE Code = 'B'"))->field(0).value().toString(),
              QStringLiteral("two"));
    EXPECT_EQ(cache().misses() - misses, 1U);
    // A number in ORDER BY names a column and is never a value.
    auto byUnits = db->openRecordset(QStringLiteral("SELECT Code, Units FROM Item ORDER BY 2 DESC"));
    EXPECT_EQ(byUnits->field(0).value().toString(), QStringLiteral("B"));
    auto byCode = db->openRecordset(QStringLiteral("SELECT Code, Units FROM Item ORDER BY 1 DESC"));
    EXPECT_EQ(byCode->field(0).value().toString(), QStringLiteral("B"));
    auto byCodeUp = db->openRecordset(QStringLiteral("SELECT Code, Units FROM Item ORDER BY 1"));
    EXPECT_EQ(byCodeUp->field(0).value().toString(), QStringLiteral("A"));
    // An unnamed value in the result list keeps its own column name.
    EXPECT_EQ(db->openRecordset(QStringLiteral("SELECT 7 FROM Item"))->field(0).name(), QStringLiteral("7"));
}

TEST(StatementCacheLiterals, ValuesAreLiftedOutInTextOrderAndColumnNumbersStay)
{
    struct Case {
        const char* sql;
        QList<Variant> params;
        const char* key;   // null: not lifted at all
        QList<Variant> bound;
    };
    const QList<Case> cases = {
        {"SELECT * FROM t WHERE a = 5 AND b = 'x''y' COLLATE JETCI", {},
         "SELECT * FROM t WHERE a = ? AND b = ? COLLATE JETCI", {Variant(std::int64_t(5)), Variant(QStringLiteral("x'y"))}},
        {"UPDATE t SET a = -1, b = ? WHERE k = 'K' AND d >= 45382.5", {Variant(QStringLiteral("p"))},
         "UPDATE t SET a = -?, b = ? WHERE k = ? AND d >= ?",
         {Variant(std::int64_t(1)), Variant(QStringLiteral("p")), Variant(QStringLiteral("K")), Variant(45382.5)}},
        {"INSERT INTO t (a, b) VALUES (?, 2.5e1)", {Variant(7)}, "INSERT INTO t (a, b) VALUES (?, ?)", {Variant(7), Variant(25.0)}},
        {"SELECT a, b FROM t ORDER BY 2, a DESC", {}, "SELECT a, b FROM t ORDER BY 2, a DESC", {}},
        {"SELECT a, COUNT(*) FROM t GROUP BY 1 HAVING COUNT(*) > 3", {}, "SELECT a, COUNT(*) FROM t GROUP BY 1 HAVING COUNT(*) > ?",
         {Variant(std::int64_t(3))}},
        {"SELECT 'x' AS k, Nz(a, 0) FROM t WHERE a = 1", {}, "SELECT 'x' AS k, Nz(a, 0) FROM t WHERE a = ?", {Variant(std::int64_t(1))}},
        {"SELECT a FROM t WHERE n IN (SELECT m FROM u WHERE k = 4) ORDER BY a LIMIT 10", {},
         "SELECT a FROM t WHERE n IN (SELECT m FROM u WHERE k = ?) ORDER BY a LIMIT ?", {Variant(std::int64_t(4)), Variant(std::int64_t(10))}},
        {"SELECT a FROM t ORDER BY Nz(a, 0)", {}, "SELECT a FROM t ORDER BY Nz(a, ?)", {Variant(std::int64_t(0))}},
        {"SELECT \"Col 1\" FROM [t 2] WHERE \"x\"\"5\" = 3 AND T1.a2 = 4 -- 6\n", {},
         "SELECT \"Col 1\" FROM [t 2] WHERE \"x\"\"5\" = ? AND T1.a2 = ? -- 6\n", {Variant(std::int64_t(3)), Variant(std::int64_t(4))}},
        {"DELETE FROM t WHERE b = X'0A' OR n = 99999999999999999999 OR h = 0x1F", {},
         "DELETE FROM t WHERE b = X'0A' OR n = 99999999999999999999 OR h = 0x1F", {}},
        {"SELECT a FROM t WHERE a = :x", {}, nullptr, {}},
        {"SELECT a FROM t WHERE a = ?1", {Variant(1)}, nullptr, {}},
        {"SELECT a FROM t WHERE a = ? AND b = ?", {Variant(1)}, nullptr, {}},   // too few values
        {"SELECT a FROM t WHERE a = 'open", {}, nullptr, {}},
    };
    for (const Case& c : cases) {
        QByteArray key;
        QList<Variant> bound;
        const bool lifted = StatementCache::liftLiterals(c.sql, c.params, key, bound);
        EXPECT_EQ(lifted, c.key != nullptr) << c.sql;
        if (!c.key)
            continue;
        EXPECT_EQ(key.toStdString(), std::string(c.key)) << c.sql;
        EXPECT_EQ(bound, c.bound) << c.sql;
    }
}

TEST_F(StatementCacheTest, CachedStatementsFollowTransactionsAndHoldNoSnapshot)
{
    const QString insert = QStringLiteral("INSERT INTO Item (Code, Description) VALUES (?, 'x')");
    db->execute(insert, {Variant(QStringLiteral("A"))});
    {
        TransactionGuard guard(*db);
        db->execute(insert, {Variant(QStringLiteral("B"))});
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Item")), 2);
        // A failing write in the transaction: the statement goes back to the cache all the same.
        EXPECT_EQ(errorOf([&] { db->execute(insert, {Variant(QStringLiteral("A"))}); }), err::AdoFail);
    }   // rolled back
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Item")), 1);
    {
        TransactionGuard guard(*db);
        db->execute(insert, {Variant(QStringLiteral("C"))});
        guard.commit();
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Item")), 2);

    // A forward-only read left half-way and dropped keeps no snapshot: another workstation's
    // write is seen at once, and its checkpoint is not held up.
    for (int i = 0; i < 50; ++i)
        db->execute(QStringLiteral("INSERT INTO Bookings (ItemCode, Qty) VALUES ('T', 1)"));
    const QString all = QStringLiteral("SELECT Qty FROM Bookings");
    {
        auto half = db->openRecordset(all);
        half->moveNext();
    }
    auto other = second();
    other->execute(QStringLiteral("INSERT INTO Item (Code, Description) VALUES ('D', 'y')"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Item")), 3);
    auto checkpoint = other->openNativeRecordset(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    EXPECT_EQ(checkpoint->field(0).value().toInt32(), 0);   // not busy
    // and the other workstation can take the write lock while this one holds its statements
    TransactionGuard guard(*other);
    other->execute(QStringLiteral("DELETE FROM Item WHERE Code = 'D'"));
    guard.commit();
    auto again = db->openRecordset(all);
    EXPECT_FALSE(again->eof());
}

TEST_F(StatementCacheTest, SchemaChangesClearTheCacheAndQueriesSeeTheNewColumns)
{
    db->execute(QStringLiteral("INSERT INTO Journal (Line, Amount) VALUES ('a', 1.5)"));
    const QString star = QStringLiteral("SELECT * FROM Journal");
    EXPECT_EQ(db->openRecordset(star)->fieldCount(), 2);
    EXPECT_GT(cache().idleCount(), 0U);

    db->execute(QStringLiteral("ALTER TABLE Journal ADD COLUMN Posted BIT"));
    EXPECT_EQ(cache().idleCount(), 0U);
    auto wider = db->openRecordset(star);
    ASSERT_EQ(wider->fieldCount(), 3);
    EXPECT_EQ(wider->field(2).name(), QStringLiteral("Posted"));

    // A rebuild that changes a column's type: the cached query reads it by its new type.
    wider.reset();
    EXPECT_EQ(db->openRecordset(star)->field(1).type(), DataType::Currency);
    db->execute(QStringLiteral("ALTER TABLE Journal ALTER COLUMN Amount TEXT(20)"));
    auto rebuilt = db->openRecordset(star);
    EXPECT_EQ(rebuilt->field(1).type(), DataType::VarWChar);
    EXPECT_EQ(rebuilt->field(1).value().toString(), QStringLiteral("1.5"));
}

TEST_F(StatementCacheTest, TheCacheIsBoundedAndCloseFinalizesEvenWhatIsInUse)
{
    for (int i = 0; i < static_cast<int>(StatementCache::DefaultCapacity) + 40; ++i)
        db->openRecordset(QStringLiteral("SELECT %1 FROM Item").arg(i));
    EXPECT_EQ(cache().idleCount(), StatementCache::DefaultCapacity);

    db->execute(QStringLiteral("INSERT INTO Item (Code) VALUES ('A')"));
    auto held = db->openRecordset(QStringLiteral("SELECT Code FROM Item"));
    db->close();
    EXPECT_EQ(cache().idleCount(), 0U);
    held.reset();   // given back after close: finalized, not kept
    EXPECT_EQ(cache().idleCount(), 0U);
}

} // namespace
