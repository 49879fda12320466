#pragma once
// What the benchmarks that set a read beside its bare reads share: the company file opened
// read-only straight on SQLite, a Jet statement prepared there, every column of its rows read, and
// the timing of the turns.

#include "platform/db/Recordset.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace qb::bench {

// The company file read-only, with the program's cipher settings and Jet functions.
sqlite3* openBareReader(const QString& path);
// The company file open for writing, as the program's connection opens it (waiting on a lock).
sqlite3* openBareWriter(const QString& path);
// The Jet statement translated and prepared; a failure ends the benchmark, since a statement left
// out would make the bare side look cheaper than it is.
sqlite3_stmt* prepare(sqlite3* db, const QString& jet);
// A statement of SQLite's own dialect prepared; a failure ends the benchmark as above.
sqlite3_stmt* prepareNative(sqlite3* db, const char* sql);
// One step of a write that must finish; the statement reset for its next values.
void stepDone(sqlite3_stmt* st);
// The current row's columns from `from` on, as a reader that keeps them would touch them.
std::int64_t readRow(sqlite3_stmt* st, int from = 0);
// Every column of every row, touched as readRow touches them; the statement reset.
std::int64_t readAll(sqlite3_stmt* st);
// A hash of every row's values in the statement's order (the statement reset): two sides that
// wrote the same rows give the same digest of a read ordered by key.
std::uint64_t digestRows(sqlite3_stmt* st);
// The digest of a Jet read on the file, opened read-only for it.
std::uint64_t digestFile(const QString& path, const QString& jet);

// Where the rows two sides give differ, compared as sorted lists (empty when they agree): how many
// each gives and the first row only one of them has. `what` names the rows ("bookings").
std::string rowsDiffer(const std::string& what, std::vector<std::string> run, std::vector<std::string> least);

// Each record of a result the run built (a report's rows), the named fields' values as text joined
// by '|'; the records read from the first.
std::vector<std::string> recordRows(db::Recordset& rows, const QStringList& fields);

// A money column in ten-thousandths, as the program's currency holds it.
std::int64_t columnMoney(sqlite3_stmt* st, int col);
// A text column as the database compares codes, without regard to case.
std::string columnKey(sqlite3_stmt* st, int col);

// Statements prepared once, before any timing; each pass reads every row of each (readAll).
class PreparedReads {
public:
    PreparedReads(sqlite3* db, const QStringList& queries);
    ~PreparedReads();
    PreparedReads(const PreparedReads&) = delete;
    PreparedReads& operator=(const PreparedReads&) = delete;

    std::int64_t operator()() const;
    sqlite3_stmt* operator[](std::size_t i) const { return m_statements[i]; }

private:
    std::vector<sqlite3_stmt*> m_statements;
};

double msSince(std::chrono::steady_clock::time_point start);
double median(std::vector<double> v);

// The run and its bare reads in turn in every iteration, both after one untimed turn of each so
// that both start on a warm cache; run_ms, bare_ms and ratio are the medians.
template <class Run, class Bare>
void runBeside(benchmark::State& state, const Run& run, const Bare& bare)
{
    bare();
    run();
    std::vector<double> runs, bares;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        run();
        runs.push_back(msSince(t));
        t = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(bare());
        bares.push_back(msSince(t));
    }
    state.counters["run_ms"] = median(runs);
    state.counters["bare_ms"] = median(bares);
    state.counters["ratio"] = median(runs) / std::max(median(bares), 1e-9);
}

// The growth per doubling of size of run_ms and bare_ms (counters growth and bare_growth), against
// the smallest size of the same key measured earlier in this process: (t / t0) ^ (1 / log2(n / n0)).
// A run that grows faster than its rows shows above 2 where its least stays near 2.
void reportGrowth(benchmark::State& state, const std::string& key, double size);

} // namespace qb::bench
