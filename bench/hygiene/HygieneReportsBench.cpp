// The hygiene reports on the hygiene company (HygieneCompany.h), its done visits marked invoiced:
//
// - BM_ServiceHistoryOverBareReads: the detailed service history report by driver over the year
//   of the done visits (about 10,700 rows), beside the least reads it needs: the rows' columns the
//   page shows, then the sites the rows name, their customers and areas, and the rows' items;
// - BM_RouteSheetOverBareReads: the detailed route sheet of the 3,000 visits out on service,
//   beside the rows' columns, then the sites, their customers and areas, the items and their
//   standing notes.
//
// The least reads each table once, for the keys the rows gave (one statement prepared once that
// takes them all, on the table's key where the schema has one), only the columns the page shows,
// and keeps the rows by key; checked once: a row of the page for each row it read. Both
// sides read the same rows in the same run, in turn, on a warm cache (writing the page is left out
// of neither); run_ms, bare_ms and ratio are the medians. On the company and on four times it;
// growth and bare_growth the growth per doubling.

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
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <map>
#include <string>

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

QByteArray text(sqlite3_stmt* st, int c)
{
    return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
}

int column(sqlite3_stmt* st, const char* name)
{
    for (int c = 0; c < sqlite3_column_count(st); ++c)
        if (qstrcmp(sqlite3_column_name(st, c), name) == 0)
            return c;
    return 0;
}

// A table's rows kept by their key: how many each key has.
QHash<QByteArray, std::int64_t> byKey(sqlite3_stmt* st, std::int64_t& seen)
{
    QHash<QByteArray, std::int64_t> rows;
    const int key = column(st, "key");
    while (sqlite3_step(st) == SQLITE_ROW) {
        seen += readRow(st);
        ++rows[text(st, key)];
    }
    sqlite3_reset(st);
    return rows;
}

// The keys as a JSON array, for a statement prepared once to take any number of them.
QByteArray keyList(const QList<QByteArray>& keys)
{
    QJsonArray list;
    for (const QByteArray& k : keys)
        list.append(QString::fromUtf8(k));
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

// A table's rows for the keys given, kept by their key: how many each key has.
QHash<QByteArray, std::int64_t> byKeys(sqlite3_stmt* st, const QList<QByteArray>& keys, std::int64_t& seen)
{
    const QByteArray list = keyList(keys);
    sqlite3_bind_text(st, 1, list.constData(), static_cast<int>(list.size()), SQLITE_TRANSIENT);
    return byKey(st, seen);
}

// The least reads of a report's rows: its rows' query, then each table the rows name read once for
// the keys the rows gave: the sites, their customers and areas, the items and, for the route
// sheet, the items' standing notes. Prepared once.
class LeastReads {
public:
    LeastReads(sqlite3* db, const QString& rowsQuery, bool perRow) : m_perRow(perRow)
    {
        m_rows = prepare(db, rowsQuery);
        // Each table for the keys the rows gave, bound as one JSON array.
        const auto forKeys = [&](const char* columns, const char* table, const char* key) {
            const std::string sql = std::string("SELECT ") + key + " AS key, " + columns + " FROM " + table + " WHERE " +
                                    key + " IN (SELECT value FROM json_each(?))";
            return prepareNative(db, sql.c_str());
        };
        // Only the columns the report shows: the site's customer and area (on the route sheet also
        // its address, contact and phone), their names, and the item's description (on the route
        // sheet its plant number and standing note).
        m_sites = forKeys(perRow ? "ClientCode, AreaCode, DelAddress1, DelAddress2, DelAddress3, DelAddress4, DelAddress5, "
                                   "Contact, Cell"
                                 : "ClientCode, AreaCode",
                          "CustDeliveryAddresses", "ID");
        m_customers = forKeys("Description", "CustomerMaster", "Number");
        m_areas = forKeys("Description", "Areas", "Code");
        m_items = forKeys(perRow ? "PlantNumber" : "Description", "Item", "Code");
        m_notes = forKeys("Notes", "HygieneItemMessage", "ItemCode");
        m_siteColumn = column(m_rows, "SiteNumber");
        m_itemColumn = column(m_rows, "ItemCode");
        m_clientColumn = column(m_sites, "ClientCode");
        m_areaColumn = column(m_sites, "AreaCode");
    }
    ~LeastReads()
    {
        for (sqlite3_stmt* st : {m_rows, m_sites, m_customers, m_areas, m_items, m_notes})
            sqlite3_finalize(st);
    }
    LeastReads(const LeastReads&) = delete;
    LeastReads& operator=(const LeastReads&) = delete;

    std::int64_t operator()()
    {
        std::int64_t seen = 0;
        // The rows, with the sites and items they name in order of first use and each item's rows.
        std::int64_t rows = 0;
        QList<QByteArray> sites, items;
        QHash<QByteArray, std::int64_t> itemRows;
        QSet<QByteArray> sitesSeen;
        while (sqlite3_step(m_rows) == SQLITE_ROW) {
            ++rows;
            seen += readRow(m_rows);
            const QByteArray s = text(m_rows, m_siteColumn);
            const QByteArray i = text(m_rows, m_itemColumn);
            if (!sitesSeen.contains(s)) {
                sitesSeen.insert(s);
                sites << s;
            }
            if (++itemRows[i] == 1)
                items << i;
        }
        sqlite3_reset(m_rows);

        struct Site {
            QByteArray client, area;
        };
        QHash<QByteArray, Site> siteOf;
        QList<QByteArray> clients, areaCodes;
        QSet<QByteArray> clientsSeen, areasSeen;
        sqlite3_bind_text(m_sites, 1, keyList(sites).constData(), -1, SQLITE_TRANSIENT);
        while (sqlite3_step(m_sites) == SQLITE_ROW) {
            seen += readRow(m_sites);
            const Site site{text(m_sites, m_clientColumn), text(m_sites, m_areaColumn)};
            siteOf.insert(text(m_sites, 0), site);
            if (!clientsSeen.contains(site.client)) {
                clientsSeen.insert(site.client);
                clients << site.client;
            }
            if (!areasSeen.contains(site.area)) {
                areasSeen.insert(site.area);
                areaCodes << site.area;
            }
        }
        sqlite3_reset(m_sites);
        const QHash<QByteArray, std::int64_t> customers = byKeys(m_customers, clients, seen);
        const QHash<QByteArray, std::int64_t> areas = byKeys(m_areas, areaCodes, seen);
        const QHash<QByteArray, std::int64_t> itemOf = byKeys(m_items, items, seen);
        const QHash<QByteArray, std::int64_t> notes =
            m_perRow ? byKeys(m_notes, items, seen) : QHash<QByteArray, std::int64_t>();

        // The rows the report takes from the maps: per site its row, customer and area once, per
        // row (the route sheet) or per item its item, and on the route sheet its note.
        listed = rows;
        bareRows = rows;
        for (const QByteArray& s : sites)
            if (const auto it = siteOf.constFind(s); it != siteOf.constEnd())
                bareRows += 1 + customers.value(it->client) + areas.value(it->area);
        for (const QByteArray& i : items)
            bareRows += (m_perRow ? itemRows.value(i) : 1) * (itemOf.value(i) + notes.value(i));
        return seen;
    }

    // The rows the reads give the report, as the run takes them.
    std::int64_t bareRows = 0;
    // The report's rows the last pass read.
    std::int64_t listed = 0;

private:
    bool m_perRow;
    sqlite3_stmt *m_rows, *m_sites, *m_customers, *m_areas, *m_items, *m_notes;
    int m_siteColumn, m_itemColumn, m_clientColumn, m_areaColumn;
};

template <class Write>
void compare(benchmark::State& state, const char* key, Write write, const QString& rowsQuery, bool perRow)
{
    const int scale = static_cast<int>(state.range(0));
    CompanyConnection() = db::openFileDatabase(invoicedCompany(scale), Password);
    setUpHygieneGlobals();
    setDocumentOpener([](const QString&) {});
    sqlite3* db = openBareReader(invoicedCompany(scale));
    {
        LeastReads least(db, rowsQuery, perRow);
        // Once, untimed: a row of the page (a row whose cells are values) for each row the least read.
        const QStringList page = write();
        std::int64_t pageRows = 0;
        for (qsizetype i = 0; i + 1 < page.size(); ++i)
            pageRows += page[i].startsWith(u"<tr"_s) && page[i + 1].startsWith(u"<td bgcolor = "_s) ? 1 : 0;
        least();
        if (pageRows != least.listed) {
            const std::string why = "the page has " + std::to_string(pageRows) + " rows, the least reads " +
                                    std::to_string(least.listed);
            state.SkipWithError(why.c_str());
        } else {
            runBeside(state, [&] { return write().size(); }, [&] { return least(); });
            reportGrowth(state, key, scale * HistoryRows);
        }
        state.counters["bare_rows"] = static_cast<double>(least.bareRows);
    }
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
    QString query = u"SELECT h.SiteNumber, h.ItemCode, h.ServiceAgent, h.ServiceDate, h.ServiceAmount FROM "_s
                    u"HygieneServiceHistory h "_s + w.Text + u" ORDER BY h.ServiceAgent"_s;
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
            u"SELECT h.SiteNumber, h.ItemCode, h.ServiceAgent, h.ContractID, h.GroupNumber FROM HygieneServiceHistory h "_s
            u"WHERE "_s + RouteSheetReportCondition() + u" ORDER BY h.SiteNumber"_s,
            true);
}
BENCHMARK(BM_RouteSheetOverBareReads)->Arg(1)->Arg(4)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
