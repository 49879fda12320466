#pragma once
// What the benchmarks that set a read beside its bare reads share: the company file opened
// read-only straight on SQLite, a Jet statement prepared there, every column of its rows read, and
// the timing of the turns.

#include <QString>

#include <sqlcipher/sqlite3.h>

#include <chrono>
#include <cstdint>
#include <vector>

namespace qb::bench {

// The company file read-only, with the program's cipher settings and Jet functions.
sqlite3* openBareReader(const QString& path);
// The Jet statement translated and prepared; a failure ends the benchmark, since a statement left
// out would make the bare side look cheaper than it is.
sqlite3_stmt* prepare(sqlite3* db, const QString& jet);
// Every column of every row, as a reader that keeps them would touch them; the statement reset.
std::int64_t readAll(sqlite3_stmt* st);

double msSince(std::chrono::steady_clock::time_point start);
double median(std::vector<double> v);

} // namespace qb::bench
