// The cost of translating the system's Jet statements to SQLite, as a share of running them.
// On one encrypted file of 100,000 bookings, each statement runs as the equivalent SQLite written
// by hand (BM_Native) and as Jet SQL translated on every call (BM_Jet), both straight on the
// driver; BM_Recordset runs the Jet statement as the system does, through the connection and a
// recordset; BM_ToSqlite times the translation alone, of a text translated before (as the system
// repeats its statements) and BM_ToSqliteFirst of one seen for the first time. BM_FirstShare
// times in turn, in one run, the native statement, the first-time translation and the same by
// the translation's token road alone (the one-pass road left out), nine rounds of each; beside
// them the connection's road for statements that differ only in their values (StatementRoad:
// from the Jet text to the bound kept statement, not stepped) and, for information, one
// statement of a shape never seen.

#include "platform/db/Connection.h"
#include "platform/db/Driver.h"
#include "platform/db/JetDialect.h"
#include "platform/db/StatementRoad.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using namespace qb;
using namespace qb::db;

namespace {

constexpr int kBookings = 100000;
constexpr int kCustomers = 2000;

struct Case {
    const char* name;
    bool rows;           // read the rows back, or execute
    const char* jet;
    const char* sqlite;  // what a developer would write for SQLite by hand
    const char* written = nullptr;   // for a write: the read of the row it writes
};

const Case kStatements[] = {
    {"select_dates_bool", true,
     "SELECT BookingNumber, ItemCode, ArrivalDate FROM Bookings WHERE ArrivalDate BETWEEN #1 March 2024# "
     "AND #3 March 2024# AND Confirmed = True ORDER BY ArrivalDate",
     "SELECT BookingNumber, ItemCode, ArrivalDate FROM Bookings WHERE ArrivalDate BETWEEN 45352 "
     "AND 45354 AND Confirmed = -1 ORDER BY ArrivalDate"},
    {"select_top_like_key", true,
     "SELECT TOP 1 BookingNumber FROM Bookings WHERE ItemCode LIKE 'it0042' ORDER BY BookingNumber DESC",
     "SELECT BookingNumber FROM Bookings WHERE ItemCode = 'it0042' COLLATE JETCI ORDER BY BookingNumber DESC "
     "LIMIT 1"},
    {"select_join_like", true,
     "SELECT b.BookingNumber, c.Name FROM Bookings b INNER JOIN Customers c ON b.CustCode = c.Code "
     "WHERE c.Name LIKE 'customer 12%' AND b.Cancelled = False",
     "SELECT b.BookingNumber, c.Name FROM Bookings b INNER JOIN Customers c ON b.CustCode = c.Code "
     "WHERE c.Name LIKE 'customer 12%' COLLATE JETCI AND b.Cancelled = 0"},
    {"select_sum_scan", true,
     "SELECT COUNT(*) AS n, SUM(Amount) AS total FROM Bookings WHERE DepartureDate - ArrivalDate + 1 > 3 "
     "AND Cancelled = False",
     "SELECT COUNT(*) AS n, SUM(Amount) AS total FROM Bookings WHERE DepartureDate - ArrivalDate + 1 > 3 "
     "AND Cancelled = 0"},
    {"insert", false,
     "INSERT INTO Bookings (ItemCode, CustCode, ArrivalDate, DepartureDate, Confirmed, Cancelled, Amount) "
     "VALUES ('IT0001', 'C0001', #5 March 2024 07:05:00#, #9 March 2024#, True, False, 125.5)",
     "INSERT INTO Bookings (ItemCode, CustCode, ArrivalDate, DepartureDate, Confirmed, Cancelled, Amount) "
     "VALUES ('IT0001', 'C0001', 45356.29513888889, 45360, -1, 0, 125.5)",
     "SELECT * FROM Bookings WHERE BookingNumber = (SELECT MAX(BookingNumber) FROM Bookings)"},
    {"update_key", false,
     "UPDATE Bookings SET Confirmed = True, Amount = 251 / 2 WHERE BookingNumber = 4242",
     "UPDATE Bookings SET Confirmed = -1, Amount = 125.5 WHERE BookingNumber = 4242",
     "SELECT * FROM Bookings WHERE BookingNumber = 4242"},
};

struct Data {
    QTemporaryDir dir;
    ConnectionPtr db;
};

Data& data()
{
    static std::unique_ptr<Data> d = [] {
        auto made = std::make_unique<Data>();
        made->db = createFileDatabase(QDir(made->dir.path()).filePath(QStringLiteral("bench.db")),
                                      QStringLiteral("bench"));
        Connection& c = *made->db;
        c.executeNative(QStringLiteral(
            "CREATE TABLE Customers (Code TEXT COLLATE JETCI PRIMARY KEY, Name TEXT COLLATE JETCI)"));
        c.executeNative(QStringLiteral(
            "CREATE TABLE Bookings (BookingNumber INTEGER PRIMARY KEY AUTOINCREMENT, ItemCode TEXT COLLATE JETCI, "
            "CustCode TEXT COLLATE JETCI, ArrivalDate DATE, DepartureDate DATE, Confirmed BIT, Cancelled BIT, "
            "Amount CURRENCY)"));
        TransactionGuard guard(c);
        c.executeNative(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO Customers SELECT printf('C%04d', i), printf('Customer %d', i) FROM n")
                                .replace(QStringLiteral("%1"), QString::number(kCustomers)));
        // two years of bookings from 1 January 2023, about 140 a day, of 500 items
        c.executeNative(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO Bookings (ItemCode, CustCode, ArrivalDate, DepartureDate, Confirmed, Cancelled, Amount) "
            "SELECT printf('IT%04d', i % 500), printf('C%04d', 1 + i % %2), 44927 + i % 730, "
            "44927 + i % 730 + i % 9, -(i % 2), -(i % 17 = 0), (i % 1000) * 1.25 FROM n")
                                .replace(QStringLiteral("%1"), QString::number(kBookings))
                                .replace(QStringLiteral("%2"), QString::number(kCustomers)));
        c.executeNative(QStringLiteral("CREATE INDEX BookingsItem ON Bookings (ItemCode COLLATE JETCI)"));
        c.executeNative(QStringLiteral("CREATE INDEX BookingsCust ON Bookings (CustCode COLLATE JETCI)"));
        c.executeNative(QStringLiteral("CREATE INDEX BookingsArrival ON Bookings (ArrivalDate)"));
        guard.commit();
        c.executeNative(QStringLiteral("ANALYZE"));
        // start with every page in the cache, as a program that has been running a while
        c.openNativeRecordset(QStringLiteral("SELECT SUM(length(Name)) FROM Customers"));
        c.openNativeRecordset(QStringLiteral("SELECT SUM(Amount) FROM Bookings"));
        c.openNativeRecordset(QStringLiteral("SELECT COUNT(*) FROM Bookings WHERE ItemCode > '' COLLATE JETCI"));
        c.openNativeRecordset(QStringLiteral("SELECT COUNT(*) FROM Bookings WHERE CustCode > '' COLLATE JETCI"));
        c.openNativeRecordset(QStringLiteral("SELECT COUNT(*) FROM Bookings WHERE ArrivalDate > 0"));
        return made;
    }();
    return *d;
}

// A statement's rows, every column as text.
QStringList rowsOf(Driver& driver, const QString& sql)
{
    QStringList out;
    auto statement = driver.prepare(sql, {});
    while (statement->next()) {
        QString row;
        for (int i = 0; i < statement->columnCount(); ++i)
            row += statement->value(i).toString() + u'|';
        out << row;
    }
    return out;
}

// The row a write leaves, every column as text; the write rolled back.
QStringList rowWritten(Driver& driver, const QString& sql, const QString& written)
{
    driver.begin();
    driver.execute(sql, {});
    const QStringList rows = rowsOf(driver, written);
    driver.rollback();
    return rows;
}

// Through the driver, so that the only difference between the two runs is the translation.
void run(benchmark::State& state, const Case* c, bool translated)
{
    Driver& driver = data().db->driver();
    const QString jetSql = QString::fromUtf8(c->jet);
    const QString native = QString::fromUtf8(c->sqlite);
    // Once, untimed: the translated statement gives the rows of the one written by hand, or a
    // write leaves the row the one written by hand leaves.
    if (c->rows && rowsOf(driver, Connection::translate(jetSql)) != rowsOf(driver, native)) {
        state.SkipWithError("the translated statement's rows differ from the native one's");
        return;
    }
    if (!c->rows) {
        const QString written = QString::fromUtf8(c->written);
        const QStringList byJet = rowWritten(driver, Connection::translate(jetSql), written);
        const QStringList byNative = rowWritten(driver, native, written);
        if (byJet.size() != 1 || byJet != byNative) {
            const std::string why = "the translated write leaves " + byJet.join(QStringLiteral(" / ")).toStdString() +
                                    ", the native one " + byNative.join(QStringLiteral(" / ")).toStdString();
            state.SkipWithError(why.c_str());
            return;
        }
    }
    std::int64_t rows = 0;
    for (auto _ : state) {
        const QString sql = translated ? Connection::translate(jetSql) : native;
        if (c->rows) {
            auto statement = driver.prepare(sql, {});
            while (statement->next()) {
                benchmark::DoNotOptimize(statement->value(0));
                ++rows;
            }
        } else {
            benchmark::DoNotOptimize(driver.execute(sql, {}));
        }
    }
    state.counters["rows"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
}

// As the system runs them: a forward-only, read-only recordset or an execute on the connection.
void runRecordset(benchmark::State& state, const Case* c)
{
    Connection& connection = *data().db;
    const QString jetSql = QString::fromUtf8(c->jet);
    for (auto _ : state) {
        if (c->rows) {
            RecordsetPtr rs = connection.openRecordset(jetSql);
            for (; !rs->eof(); rs->moveNext())
                benchmark::DoNotOptimize(rs->field(0).value());
        } else {
            benchmark::DoNotOptimize(connection.execute(jetSql));
        }
    }
}

void BM_ToSqlite(benchmark::State& state, const Case* s)
{
    const QString sql = QString::fromUtf8(s->jet);
    for (auto _ : state)
        benchmark::DoNotOptimize(jet::toSqlite(sql));
}

// The same statement with another number in it on every call (its last number, one of 4,096), so
// that the translation kept for a repeated text never serves: a text seen for the first time.
void BM_ToSqliteFirst(benchmark::State& state, const Case* s)
{
    const QString sql = QString::fromUtf8(s->jet);
    qsizetype end = sql.size();
    while (end > 0 && !sql[end - 1].isDigit())
        --end;
    qsizetype begin = end;
    while (begin > 0 && sql[begin - 1].isDigit())
        --begin;
    std::vector<QString> variants;
    for (int i = 0; i < 4096; ++i)
        variants.push_back(sql.left(begin) + QString::number(1000 + i) + sql.mid(end));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(jet::toSqlite(variants[next]));
        next = (next + 1) & 4095;
    }
}

// The road's own part alone for the same 4,096 texts: the Jet text to its shape's lifted SQLite
// text and the values (after the first, every text is of a known shape).
void BM_Lift(benchmark::State& state, const Case* s);

// Texts of the statement with another number in it each (its last number), 4,096 of them.
std::vector<QString> firstTimeTexts(const QString& sql)
{
    qsizetype end = sql.size();
    while (end > 0 && !sql[end - 1].isDigit())
        --end;
    qsizetype begin = end;
    while (begin > 0 && sql[begin - 1].isDigit())
        --begin;
    std::vector<QString> variants;
    for (int i = 0; i < 4096; ++i)
        variants.push_back(sql.left(begin) + QString::number(1000 + i) + sql.mid(end));
    return variants;
}

void BM_Lift(benchmark::State& state, const Case* s)
{
    const std::vector<QString> texts = firstTimeTexts(QString::fromUtf8(s->jet));
    StatementRoad road;
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(road.lift(texts[next], {}));
        next = (next + 1) & 4095;
    }
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

// The share of a first-time translation in the statement's native run, and the same by the token
// road, all timed in turn so that they see the same machine.
void BM_FirstShare(benchmark::State& state, const Case* c)
{
    Driver& driver = data().db->driver();
    const QString native = QString::fromUtf8(c->sqlite);
    const std::vector<QString> texts = firstTimeTexts(QString::fromUtf8(c->jet));
    using Clock = std::chrono::steady_clock;
    const auto perCall = [](Clock::time_point from, Clock::time_point to, std::size_t n) {
        return std::chrono::duration<double, std::nano>(to - from).count() / static_cast<double>(n);
    };
    const std::size_t runs = c->rows ? 400 : 40;
    std::vector<double> natives, firsts, byTokens, roads, lifts, prepares, newShapes;
    // As Connection::execute and openRecordset take it: the shape's kept statement with its values,
    // or (a shape it cannot take) the translation and the driver's own lifting.
    StatementRoad road;
    const auto byRoad = [&](StatementRoad& r, const QString& text) {
        std::unique_ptr<Statement> statement;
        if (const StatementRoad::Shape* shape = r.lift(text, {}))
            statement = driver.prepareLifted(shape->sqlKey, r.bound());
        if (!statement)
            statement = driver.prepare(Connection::translate(text), {});
        benchmark::DoNotOptimize(statement.get());
    };
    constexpr std::size_t kNewShapes = 256;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (std::size_t r = 0; r < runs; ++r) {
            if (c->rows) {
                auto statement = driver.prepare(native, {});
                while (statement->next())
                    benchmark::DoNotOptimize(statement->value(0));
            } else {
                benchmark::DoNotOptimize(driver.execute(native, {}));
            }
        }
        const auto t1 = Clock::now();
        for (const QString& text : texts)
            benchmark::DoNotOptimize(jet::toSqlite(text));
        const auto t2 = Clock::now();
        for (const QString& text : texts)
            benchmark::DoNotOptimize(jet::detail::toSqliteByTokens(text));
        const auto t3 = Clock::now();
        for (const QString& text : texts)
            byRoad(road, text);
        const auto t4 = Clock::now();
        for (std::size_t r = 0; r < texts.size(); ++r)
            benchmark::DoNotOptimize(driver.prepare(native, {}).get());
        const auto t5 = Clock::now();
        for (std::size_t r = 0; r < kNewShapes; ++r) {
            StatementRoad fresh;
            byRoad(fresh, texts[r]);
        }
        const auto t6 = Clock::now();
        for (const QString& text : texts)
            benchmark::DoNotOptimize(road.lift(text, {}));
        const auto t7 = Clock::now();
        natives.push_back(perCall(t0, t1, runs));
        firsts.push_back(perCall(t1, t2, texts.size()));
        byTokens.push_back(perCall(t2, t3, texts.size()));
        roads.push_back(perCall(t3, t4, texts.size()));
        prepares.push_back(perCall(t4, t5, texts.size()));
        newShapes.push_back(perCall(t5, t6, kNewShapes));
        lifts.push_back(perCall(t6, t7, texts.size()));
    }
    state.counters["native_ns"] = median(natives);
    state.counters["first_ns"] = median(firsts);
    state.counters["tokens_ns"] = median(byTokens);
    state.counters["share_pct"] = 100.0 * median(firsts) / median(natives);
    state.counters["tokens_share_pct"] = 100.0 * median(byTokens) / median(natives);
    // The road: its whole cost (the kept statement taken and bound included), the native text's own
    // way to its bound kept statement, what the road costs beyond that, and a new shape's cost.
    state.counters["road_ns"] = median(roads);
    state.counters["road_share_pct"] = 100.0 * median(roads) / median(natives);
    state.counters["prepare_ns"] = median(prepares);
    // The road's own part (the Jet text to the lifted SQLite text and its values), as the
    // translation's share above is the translation's alone.
    state.counters["lift_ns"] = median(lifts);
    state.counters["lift_share_pct"] = 100.0 * median(lifts) / median(natives);
    state.counters["road_extra_share_pct"] = 100.0 * (median(roads) - median(prepares)) / median(natives);
    state.counters["new_shape_ns"] = median(newShapes);
    // The variants the road took (the rest went by the translation).
    state.counters["road_lifted_pct"] = 100.0 * static_cast<double>(road.lifted()) /
                                        static_cast<double>(2 * state.iterations() * texts.size());
}

} // namespace

// Each statement's native and Jet runs side by side, so that they see the same cache and load.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const Case& s : kStatements)
        benchmark::RegisterBenchmark((QByteArray("BM_ToSqlite/") + s.name).constData(), BM_ToSqlite, &s);
    for (const Case& s : kStatements)
        benchmark::RegisterBenchmark((QByteArray("BM_ToSqliteFirst/") + s.name).constData(), BM_ToSqliteFirst, &s);
    for (const Case& s : kStatements)
        benchmark::RegisterBenchmark((QByteArray("BM_Lift/") + s.name).constData(), BM_Lift, &s);
    for (const Case& s : kStatements) {
        benchmark::RegisterBenchmark((QByteArray("BM_Native/") + s.name).constData(), run, &s, false)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((QByteArray("BM_Jet/") + s.name).constData(), run, &s, true)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((QByteArray("BM_Recordset/") + s.name).constData(), runRecordset, &s)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const Case& s : kStatements)
        benchmark::RegisterBenchmark((QByteArray("BM_FirstShare/") + s.name).constData(), BM_FirstShare, &s)
            ->Iterations(9)
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
