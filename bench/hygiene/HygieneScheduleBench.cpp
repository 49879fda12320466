// The hygiene schedule window's re-scheduling on a big hygiene company: 2,000 sites in 20 areas,
// each with one hygiene unit on hire in branch 1 (its next service on 15 January 2024, billed to
// the 10th) and 300 of them also a unit of branch 2 or 3; 20,000 service-history rows over these
// lines (a next-service row each, the rest done visits); 8 consumables.
//
// BM_RescheduleBySiteOverLeastWrites: RescheduleBySite over every site of branch 1 with a new
// date after the billed day (each line: its next-service row re-dated, the line's next service
// date and the item's schedule saved, one transaction per line), against the least writes of the
// same rows by prepared statements straight on SQLite (the history row, the line's date, the
// item's details; one transaction per line); in turn, each on a fresh copy of the company.
// run_ms, bare_ms and ratio are the medians.

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "dbpatch/schema/CompanyDatabase.h"
#include "hygiene/ScheduleApplication.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteDriver.h"
#include "platform/system/Regional.h"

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
#include <memory>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int Sites = 2000;
constexpr int OtherBranchLines = 300;
constexpr int HistoryRows = 20000;

struct Company {
    QTemporaryDir dir;
    QString path;
};

QString site(int i) { return u"C%1/1"_s.arg(i, 4, 10, QChar(u'0')); }
QString itemCode(int i) { return u"H%1"_s.arg(i, 5, 10, QChar(u'0')); }

const Company& company()
{
    static std::unique_ptr<Company> c;
    if (c)
        return *c;
    c = std::make_unique<Company>();
    c->path = QDir(c->dir.path()).filePath(u"Quellbay.mdb"_s);
    schema::createCompanyDatabase(c->path, Password);
    auto db = db::openFileDatabase(c->path, Password);
    db::TransactionGuard guard(*db);
    db->execute(u"INSERT INTO Users (UserId, UserName, BranchID) VALUES (7, 'Ann', 1)"_s);
    for (int b = 1; b <= 3; ++b)
        db->execute(u"INSERT INTO Branch (Colour, City) VALUES (%1, 'City %1')"_s.arg(b));
    for (int a = 0; a < 20; ++a)
        db->execute(u"INSERT INTO Areas (Code, Description) VALUES ('A%1', 'Area %1')"_s.arg(a));
    for (int k = 0; k < 8; ++k)
        db->execute(u"INSERT INTO HygieneConsumables (Code, Description, Abbreviation) VALUES ('CON%1', "
                    u"'Consumable %1', 'C%1')"_s.arg(k));
    const int lines = Sites + OtherBranchLines;
    for (int i = 0; i < lines; ++i) {
        const int s = i % Sites;
        const int branch = i < Sites ? 1 : 2 + i % 2;
        if (i < Sites)
            db->execute(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode, CustDelivCode, Site, AreaCode) VALUES "
                        u"('%1', 'C%2', '1', 'Site %2', 'A%3')"_s.arg(site(s)).arg(s).arg(s % 20));
        db->execute(u"INSERT INTO Item (Code, Description, Type) VALUES ('%1', 'Soap unit', 'Hygiene')"_s.arg(itemCode(i)));
        db->execute(u"INSERT INTO ItemDetailsVehicle (Code, Schedule) VALUES ('%1', 'F,T,F,F,F,F,F,F,T,F,F,F')"_s.arg(
            itemCode(i)));
        db->execute(
            u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, ClientDescription, "
            u"ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, Invoiced, DurationCharged, "
            u"WebCreationTimeStamp, GroupNumber, PricePerItem, QtyMain, SiteNumber, SiteDescription, BranchID, ETA, "
            u"IncrementDate) VALUES (%1, '%2', 0, 'L', 'C1', 'C', #1 January 2023#, #08:00:00#, #31 December 2024#, "
            u"#08:00:00#, #1 January 2023#, False, 0, #1 January 2023#, 40, 0, 1, '%3', 'Site', %4, "
            u"#15 January 2024#, #10 January 2024#)"_s.arg(i + 1)
                .arg(itemCode(i), site(s))
                .arg(branch));
    }
    for (int r = 0; r < HistoryRows; ++r) {
        const int line = r % lines;
        const bool next = r < lines;
        db->execute(u"INSERT INTO HygieneServiceHistory (ItemCode, BookingNumber, SiteNumber, BranchID, ServiceDate, "
                    u"ServiceDueDate, ServiceType, IsNextService, OnService, ServiceOverDue) VALUES ('%1', %2, '%3', "
                    u"%4, %5, %6, 'Maint', %7, False, False)"_s.arg(itemCode(line))
                        .arg(line + 1)
                        .arg(site(line % Sites))
                        .arg(line < Sites ? 1 : 2 + line % 2)
                        .arg(next ? u"#00:00:00#"_s : u"#1 December 2023#"_s)
                        .arg(next ? u"#15 January 2024#"_s : u"#1 December 2023#"_s)
                        .arg(next ? u"True"_s : u"False"_s));
    }
    guard.commit();
    return *c;
}

void setUpGlobals()
{
    clock::pin(DateTime::fromDate(QDate(2024, 1, 12), QTime(9, 0)));
    Parameters() = std::make_shared<clsParameters>();
    Captions() = std::make_unique<clsCaptions>();
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
}

ScheduleApplication application()
{
    return {u"F,T,F,F,F,F,F,F,T,F,F,F"_s, DateTime::fromDate(QDate(2024, 1, 22)),
            DateTime::fromDate(QDate(2024, 1, 15)), RescheduleKind::BySite};
}

struct RunResult {
    double ms = 0;
    int failures = 0;
};

RunResult scheduleRun(const QString& path)
{
    CompanyConnection() = db::openFileDatabase(path, Password);
    setUpGlobals();
    QStringList sites;
    for (int s = 0; s < Sites; ++s)
        sites << site(s);
    const auto start = std::chrono::steady_clock::now();
    const RescheduleFailures failures = RescheduleBySite(sites, 1, application());
    RunResult r;
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    r.failures = static_cast<int>(failures.size());
    CompanyConnection()->close();
    CompanyConnection().reset();
    return r;
}

// The same rows by hand: per line its next-service row, its next service date and its item's
// details, in one transaction.
double leastWrites(const QString& path)
{
    CompanyConnection() = db::openFileDatabase(path, Password);
    sqlite3* db = dynamic_cast<db::SqliteDriver&>(CompanyConnection()->driver()).handle();
    sqlite3_stmt* history = nullptr;
    sqlite3_stmt* line = nullptr;
    sqlite3_stmt* details = nullptr;
    sqlite3_prepare_v2(db, "UPDATE HygieneServiceHistory SET ServiceDueDate = ? WHERE BookingNumber = ? AND "
                           "IsNextService = 1", -1, &history, nullptr);
    sqlite3_prepare_v2(db, "UPDATE Bookings SET ETA = ? WHERE BookingNumber = ?", -1, &line, nullptr);
    sqlite3_prepare_v2(db, "UPDATE ItemDetailsVehicle SET Schedule = ?, FirstMaintenanceDate = ? WHERE Code = ?", -1,
                       &details, nullptr);
    const double date = 45313.0;  // 22 January 2024
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Sites; ++i) {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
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
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (sqlite3_stmt* st : {history, line, details})
        sqlite3_finalize(st);
    CompanyConnection()->close();
    CompanyConnection().reset();
    return ms;
}

void BM_RescheduleBySiteOverLeastWrites(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString& base = company().path;
    const auto fresh = [&](const QString& name) {
        const QString path = QDir(dir.path()).filePath(name);
        QFile::remove(path);
        db::copyDatabase(base, path, Password);
        return path;
    };
    std::vector<double> runs, bares;
    RunResult timed;
    for (auto _ : state) {
        state.PauseTiming();
        const QString a = fresh(u"run.mdb"_s);
        state.ResumeTiming();
        timed = scheduleRun(a);
        runs.push_back(timed.ms);
        state.PauseTiming();
        const QString b = fresh(u"bare.mdb"_s);
        state.ResumeTiming();
        bares.push_back(leastWrites(b));
    }
    state.counters["lines"] = Sites;
    state.counters["failures"] = timed.failures;
    state.counters["run_ms"] = median(runs);
    state.counters["bare_ms"] = median(bares);
    state.counters["ratio"] = median(bares) > 0 ? median(runs) / median(bares) : 0.0;
}
BENCHMARK(BM_RescheduleBySiteOverLeastWrites)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
