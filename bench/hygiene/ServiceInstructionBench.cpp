// Issuing the due visits of a day without slips, on the hygiene company (HygieneCompany.h) with
// five visits due on 25 January 2024 at each of its first 1,000 sites.
//
// BM_IssueBySiteOverLeastWrites: IssueServiceInstructions in the site view over the 1,000 sites
// (each slip: its numbers drawn, a driver row, its five visits put on service, one transaction per
// slip), against the least writes of the same rows by prepared statements straight on SQLite (a
// driver row and five updates by id a site, all in one transaction); in turn, each on a fresh copy
// of the company, the rows both wrote compared once. run_ms, bare_ms and ratio are the medians. On the company and on four times it;
// growth and bare_growth the growth per doubling.

#include "HygieneCompany.h"

#include "core/CompanyConnection.h"
#include "hygiene/ServiceInstructionRun.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteDriver.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <chrono>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int BaseIssuedSites = 1000;
constexpr int VisitsPerSite = 5;
const QDate DueDay(2024, 1, 25);

// The hygiene company with the day's visits added, made once.
const QString& dueCompany(int scale)
{
    return hygieneCompanyWith(u"due.mdb"_s, [scale](db::Connection& db) {
        for (int s = 0; s < scale * BaseIssuedSites; ++s)
            for (int v = 0; v < VisitsPerSite; ++v)
                db.execute(u"INSERT INTO HygieneServiceHistory (ItemCode, BookingNumber, SiteNumber, BranchID, "
                           u"ServiceType, ServiceDate, ServiceDueDate, IsNextService, OnService, ServiceOverDue, "
                           u"ServiceAgent, DocumentNumber) VALUES ('%1', %2, '%3', 1, 'Maint', #00:00:00#, "
                           u"#25 January 2024#, False, False, False, '', '')"_s.arg(itemCode(s))
                               .arg(s + 1)
                               .arg(site(s)));
    }, scale);
}

std::vector<DueRowValues> dueRows(int sites)
{
    std::vector<DueRowValues> rows;
    const QString due = Variant(DateTime::fromDate(DueDay)).toString();
    for (int s = 0; s < sites; ++s) {
        QStringList texts(13);
        texts[0] = site(s);
        texts[8] = due;
        rows.push_back({true, texts});
    }
    return rows;
}

struct RunResult {
    double ms = 0;
    std::size_t slips = 0;
};

RunResult issueRun(const QString& path, const std::vector<DueRowValues>& rows)
{
    CompanyConnection() = db::openFileDatabase(path, Password);
    setUpHygieneGlobals();
    const auto start = std::chrono::steady_clock::now();
    const ServiceInstructionOutcome out =
        IssueServiceInstructions({rows, WorkbenchDueView::BySite, u"Agent"_s, 1, QString()});
    RunResult r;
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    r.slips = out.PrintSites.size();
    if (!out.Failure.isEmpty())
        std::fprintf(stderr, "failure: %s\n", qPrintable(out.Failure));
    CompanyConnection()->close();
    CompanyConnection().reset();
    return r;
}

// The same rows by hand: per site a driver row and its visits put on service by id; one commit.
double leastWrites(const QString& path, int sites)
{
    CompanyConnection() = db::openFileDatabase(path, Password);
    sqlite3* db = dynamic_cast<db::SqliteDriver&>(CompanyConnection()->driver()).handle();
    std::vector<std::vector<sqlite3_int64>> ids(sites);
    {
        sqlite3_stmt* find = nullptr;
        sqlite3_prepare_v2(db, "SELECT ID, SiteNumber FROM HygieneServiceHistory WHERE ServiceDueDate = ?", -1, &find,
                           nullptr);
        sqlite3_bind_double(find, 1, 45316.0);  // 25 January 2024
        QHash<QString, int> index;
        for (int s = 0; s < sites; ++s)
            index.insert(site(s), s);
        while (sqlite3_step(find) == SQLITE_ROW) {
            const QString siteId = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(find, 1)));
            if (const auto it = index.constFind(siteId); it != index.constEnd())
                ids[std::size_t(*it)].push_back(sqlite3_column_int64(find, 0));
        }
        sqlite3_finalize(find);
    }
    sqlite3_stmt* driver = nullptr;
    sqlite3_stmt* visit = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO HygieneDriverHistory (Driver, DateCreated, Site) VALUES ('Agent', ?, ?)", -1,
                       &driver, nullptr);
    sqlite3_prepare_v2(db, "UPDATE HygieneServiceHistory SET ServiceDate = ?, ServiceAgent = 'Agent', DocumentNumber "
                           "= ?, OnService = 1, BatchNumber = 1, BatchDate = ? WHERE ID = ?", -1, &visit, nullptr);
    const double today = 45303.0;  // 12 January 2024
    const auto start = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int s = 0; s < sites; ++s) {
        const QByteArray siteId = site(s).toUtf8();
        sqlite3_bind_double(driver, 1, today);
        sqlite3_bind_text(driver, 2, siteId.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(driver);
        sqlite3_reset(driver);
        const QByteArray number = u"SI%1"_s.arg(s + 1, 6, 10, QChar(u'0')).toUtf8();
        for (const sqlite3_int64 id : ids[std::size_t(s)]) {
            sqlite3_bind_double(visit, 1, today);
            sqlite3_bind_text(visit, 2, number.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(visit, 3, today);
            sqlite3_bind_int64(visit, 4, id);
            sqlite3_step(visit);
            sqlite3_reset(visit);
        }
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    sqlite3_finalize(driver);
    sqlite3_finalize(visit);
    CompanyConnection()->close();
    CompanyConnection().reset();
    return ms;
}

void BM_IssueBySiteOverLeastWrites(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    const int sites = scale * BaseIssuedSites;
    const std::vector<DueRowValues> rows = dueRows(sites);
    RunResult timed;
    writesBeside(
        state, dueCompany(scale),
        [&](const QString& path) {
            timed = issueRun(path, rows);
            return timed.ms;
        },
        [&](const QString& path) { return leastWrites(path, sites); },
        [](const QString& path) {
            // The slips' numbers are drawn by the run; the visits' state and the drivers' sites are compared.
            return digestFile(path, u"SELECT ID, ServiceAgent, OnService <> 0, BatchNumber FROM HygieneServiceHistory "
                                    u"ORDER BY ID"_s) ^
                   digestFile(path, u"SELECT Driver, Site FROM HygieneDriverHistory ORDER BY Site, Driver"_s);
        });
    reportGrowth(state, "issue_by_site", sites);
    state.counters["sites"] = sites;
    state.counters["slips"] = double(timed.slips);
}
BENCHMARK(BM_IssueBySiteOverLeastWrites)->Arg(1)->Arg(4)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
