// The hygiene reports on the hygiene company (HygieneCompany.h), its done visits marked invoiced:
//
// - BM_ServiceHistoryOverBareReads: the detailed service history report by driver over the year
//   of the done visits (about 10,700 rows), beside the bare reads it needs: the rows' query, then
//   each site's row, its customer and its area, and each item's row, once each;
// - BM_RouteSheetOverBareReads: the detailed route sheet of the 3,000 visits out on service,
//   beside the rows' query, each row's item and standing note, and each site's row, customer and
//   area once.
//
// Both sides read the same rows by prepared statements in the same run, in turn, on a warm cache
// (writing the page is left out of neither); run_ms, bare_ms and ratio are the medians.
// On the company and on four times it; growth and bare_growth the growth per doubling.

#include "HygieneCompany.h"

#include "core/CompanyConnection.h"
#include "core/modGeneral/Printing.h"
#include "hygiene/HygieneReportOptions.h"
#include "hygiene/HygieneRouteSheetReport.h"
#include "hygiene/HygieneServiceReport.h"
#include "platform/db/Connection.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <map>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

const QString& invoicedCompany(int scale)
{
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    QString& path = made[scale];
    if (!path.isEmpty())
        return path;
    path = QDir(dir.path()).filePath(u"invoiced-%1.mdb"_s.arg(scale));
    db::copyDatabase(hygieneCompany(scale), path, Password);
    auto db = db::openFileDatabase(path, Password);
    db->execute(u"UPDATE HygieneServiceHistory SET InvoiceNum = 'INV1', ServiceAmount = 12.5 WHERE OnService = False "
                "AND DocumentNumber <> ''"_s);
    db->close();
    return path;
}

QByteArray text(sqlite3_stmt* st, int c) { return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, c))); }

int column(sqlite3_stmt* st, const char* name)
{
    for (int c = 0; c < sqlite3_column_count(st); ++c)
        if (qstrcmp(sqlite3_column_name(st, c), name) == 0)
            return c;
    return 0;
}

// The rows the bare side read, counted so that a change of its shape can be checked to read the same.
std::int64_t bareRows = 0;

std::int64_t byKey(sqlite3_stmt* st, const QByteArray& key)
{
    sqlite3_bind_text(st, 1, key.constData(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::int64_t seen = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++bareRows;
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            seen += sqlite3_column_type(st, c) == SQLITE_TEXT ? sqlite3_column_bytes(st, c) : sqlite3_column_int64(st, c);
    }
    sqlite3_reset(st);
    return seen;
}

// The rows' query, then per site its row, customer and area once, and per row (or per distinct
// item) its item and, for the route sheet, the item's standing note.
std::int64_t bareReads(sqlite3* db, const QString& rowsQuery, bool perRow)
{
    sqlite3_stmt* rows = prepare(db, rowsQuery);
    sqlite3_stmt* site = prepare(db, u"SELECT * FROM CustDeliveryAddresses WHERE ID = ?"_s);
    sqlite3_stmt* customer = prepare(db, u"SELECT * FROM CustomerMaster WHERE Number = ?"_s);
    sqlite3_stmt* area = prepare(db, u"SELECT * FROM Areas WHERE Code = ?"_s);
    sqlite3_stmt* item = prepare(db, u"SELECT * FROM Item WHERE Code = ?"_s);
    sqlite3_stmt* note = prepare(db, u"SELECT Notes FROM HygieneItemMessage WHERE ItemCode = ?"_s);
    const int siteColumn = column(rows, "SiteNumber");
    const int itemColumn = column(rows, "ItemCode");
    std::int64_t seen = 0;
    bareRows = 0;
    QSet<QByteArray> sites, items;
    while (sqlite3_step(rows) == SQLITE_ROW) {
        ++bareRows;
        for (int c = 0; c < sqlite3_column_count(rows); ++c)
            seen += sqlite3_column_bytes(rows, c);
        const QByteArray s = text(rows, siteColumn);
        const QByteArray i = text(rows, itemColumn);
        if (!sites.contains(s)) {
            sites.insert(s);
            sqlite3_bind_text(site, 1, s.constData(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            QByteArray client, areaCode;
            while (sqlite3_step(site) == SQLITE_ROW) {
                ++bareRows;
                client = text(site, column(site, "ClientCode"));
                areaCode = text(site, column(site, "AreaCode"));
                seen += sqlite3_column_bytes(site, 0);
            }
            sqlite3_reset(site);
            seen += byKey(customer, client) + byKey(area, areaCode);
        }
        if (perRow || !items.contains(i)) {
            items.insert(i);
            seen += byKey(item, i);
            if (perRow)
                seen += byKey(note, i);
        }
    }
    for (sqlite3_stmt* st : {rows, site, customer, area, item, note})
        sqlite3_finalize(st);
    return seen;
}

template <class Write>
void compare(benchmark::State& state, const char* key, Write write, const QString& rowsQuery, bool perRow)
{
    const int scale = static_cast<int>(state.range(0));
    CompanyConnection() = db::openFileDatabase(invoicedCompany(scale), Password);
    setUpHygieneGlobals();
    setDocumentOpener([](const QString&) {});
    sqlite3* db = openBareReader(invoicedCompany(scale));
    runBeside(state, [&] { return write().size(); }, [&] { return bareReads(db, rowsQuery, perRow); });
    reportGrowth(state, key, scale * HistoryRows);
    state.counters["bare_rows"] = static_cast<double>(bareRows);
    sqlite3_close(db);
    setDocumentOpener(nullptr);
    CompanyConnection()->close();
    CompanyConnection().reset();
}

void BM_ServiceHistoryOverBareReads(benchmark::State& state)
{
    HygieneReportOptions o;
    o.DateSelect = true;
    o.DateFrom = QDate(2023, 1, 1);
    o.DateTo = QDate(2023, 12, 31);
    const HygieneSelection w = o.BuildSelectionConditions(ServiceHistoryReportCondition());
    QString query = u"SELECT h.* FROM HygieneServiceHistory h "_s + w.Text + u" ORDER BY h.ServiceAgent"_s;
    query.replace(u"h.ServiceDate >= ?"_s, u"h.ServiceDate >= #1 January 2023#"_s)
        .replace(u"h.ServiceDate < ?"_s, u"h.ServiceDate < #1 January 2024#"_s);
    compare(state, "service_history", [&] { return ServiceHistoryReportLines(o); }, query, false);
}
BENCHMARK(BM_ServiceHistoryOverBareReads)->Arg(1)->Arg(4)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_RouteSheetOverBareReads(benchmark::State& state)
{
    HygieneReportOptions o;
    o.SetReportKind(1);
    compare(state, "route_sheet", [&] { return RouteSheetReportLines(o); },
            u"SELECT h.* FROM HygieneServiceHistory h WHERE "_s + RouteSheetReportCondition() + u" ORDER BY h.SiteNumber"_s,
            true);
}
BENCHMARK(BM_RouteSheetOverBareReads)->Arg(1)->Arg(4)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
