// The hygiene schedule window's re-scheduling on the hygiene company (HygieneCompany.h).
//
// BM_RescheduleBySiteOverLeastWrites: RescheduleBySite over every site of branch 1 with a new
// date after the billed day (each line: its next-service row re-dated, the line's next service
// date and the item's schedule saved, one transaction per line), against the least writes of the
// same rows by prepared statements straight on SQLite (the history row, the line's date, the
// item's details; all in one transaction); in turn, each on a fresh copy of the company, the
// rows both wrote compared once. run_ms, bare_ms and ratio are the medians. On the company and on four times it; growth and
// bare_growth the growth per doubling.

#include "HygieneCompany.h"

#include "core/CompanyConnection.h"
#include "hygiene/ScheduleApplication.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteDriver.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <chrono>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

ScheduleApplication application()
{
    return {u"F,T,F,F,F,F,F,F,T,F,F,F"_s, DateTime::fromDate(QDate(2024, 1, 22)),
            DateTime::fromDate(QDate(2024, 1, 15)), RescheduleKind::BySite};
}

struct RunResult {
    double ms = 0;
    int failures = 0;
};

RunResult scheduleRun(const QString& path, int sites)
{
    CompanyConnection() = db::openFileDatabase(path, Password);
    setUpHygieneGlobals();
    QStringList codes;
    for (int s = 0; s < sites; ++s)
        codes << site(s);
    const auto start = std::chrono::steady_clock::now();
    const RescheduleFailures failures = RescheduleBySite(codes, 1, application());
    RunResult r;
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    r.failures = static_cast<int>(failures.size());
    CompanyConnection()->close();
    CompanyConnection().reset();
    return r;
}

// The same rows by hand: per line its next-service row, its next service date and its item's
// details; one commit for them all.
double leastWrites(const QString& path, int sites)
{
    CompanyConnection() = db::openFileDatabase(path, Password);
    sqlite3* db = dynamic_cast<db::SqliteDriver&>(CompanyConnection()->driver()).handle();
    sqlite3_stmt* history = nullptr;
    sqlite3_stmt* line = nullptr;
    sqlite3_stmt* details = nullptr;
    sqlite3_prepare_v2(db, "UPDATE HygieneServiceHistory SET ServiceDueDate = ? WHERE BookingNumber = ? AND "
                           "IsNextService <> 0", -1, &history, nullptr);
    sqlite3_prepare_v2(db, "UPDATE Bookings SET ETA = ? WHERE BookingNumber = ?", -1, &line, nullptr);
    sqlite3_prepare_v2(db, "UPDATE ItemDetailsVehicle SET Schedule = ?, FirstMaintenanceDate = ? WHERE Code = ?", -1,
                       &details, nullptr);
    const double date = 45313.0;  // 22 January 2024
    const auto start = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < sites; ++i) {
        sqlite3_bind_double(history, 1, date);
        sqlite3_bind_int(history, 2, i + 1);
        sqlite3_step(history);
        sqlite3_reset(history);
        sqlite3_bind_double(line, 1, date);
        sqlite3_bind_int(line, 2, i + 1);
        sqlite3_step(line);
        sqlite3_reset(line);
        const QByteArray code = itemCode(i).toUtf8();
        sqlite3_bind_text(details, 1, "F,T,F,F,F,F,F,F,T,F,F,F", -1, SQLITE_STATIC);
        sqlite3_bind_double(details, 2, date);
        sqlite3_bind_text(details, 3, code.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(details);
        sqlite3_reset(details);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (sqlite3_stmt* st : {history, line, details})
        sqlite3_finalize(st);
    CompanyConnection()->close();
    CompanyConnection().reset();
    return ms;
}

void BM_RescheduleBySiteOverLeastWrites(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    const int sites = scale * Sites;
    RunResult timed;
    writesBeside(
        state, hygieneCompany(scale),
        [&](const QString& path) {
            timed = scheduleRun(path, sites);
            return timed.ms;
        },
        [&](const QString& path) { return leastWrites(path, sites); },
        [](const QString& path) {
            return digestFile(path, u"SELECT ID, ServiceDueDate FROM HygieneServiceHistory WHERE IsNextService = True "
                                    u"ORDER BY ID"_s) ^
                   digestFile(path, u"SELECT BookingNumber, ETA FROM Bookings ORDER BY BookingNumber"_s) ^
                   digestFile(path, u"SELECT Code, Schedule, FirstMaintenanceDate FROM ItemDetailsVehicle ORDER BY Code"_s);
        });
    reportGrowth(state, "reschedule_by_site", sites);
    state.counters["lines"] = sites;
    state.counters["failures"] = timed.failures;
}
BENCHMARK(BM_RescheduleBySiteOverLeastWrites)->Arg(1)->Arg(4)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
