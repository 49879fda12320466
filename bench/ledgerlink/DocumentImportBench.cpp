// An invoice of 500 and of 2,000 lines imported into a package company's history as the program
// imports it (the checks of the header and of every line, the number drawn, the lines and the
// header written in one transaction), against the least a writer by hand needs for the same
// records: the rows the import wrote, inserted by prepared statements on the same storage in one
// transaction; checked each turn: a line for each invoice line, the same on both sides. Both in the same run, their ratio, and the growth per doubling of lines (growth,
// bare_growth).

#include "ledgerlink/support/CompanyFolder.h"

#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/pastel/PastelCustomers.h"
#include "ledgerlink/pastel/clsInventory.h"
#include "ledgerlink/pastel/documents/InvoiceImport.h"
#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/RecordManager.h"

#include "support/BareReads.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace Qt::StringLiterals;
using namespace qb;
using namespace qb::ledgerlink;

namespace {

// The items the lines name in turn: a hire invoice repeats its items, one line a period.
constexpr int kItems = 25;

double msSince(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void insertRecord(const QString& path, std::vector<std::uint8_t> record, std::uint16_t length)
{
    std::vector<std::uint8_t> name = lib::AnsiText::zeroEnded(path, 256);
    std::uint8_t pos[128] = {};
    std::uint8_t key[256] = {};
    std::uint32_t n = 0;
    lib::BTRCALL(lib::btr::Open, pos, key, &n, name.data(), 0, 0);
    record.resize(length, 0);
    n = length;
    if (lib::BTRCALL(lib::btr::Insert, pos, record.data(), &n, key, 0, 0) != lib::btr::Success)
        std::abort();
    lib::BTRCALL(lib::btr::Close, pos, nullptr, &n, key, 0, 0);
}

void put16(std::vector<std::uint8_t>& r, std::size_t at, std::uint16_t v)
{
    r[at] = static_cast<std::uint8_t>(v & 0xFF);
    r[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// A version-14 company: periods a month each from March 2024, tax type 1 at 14 %, user 1 with
// its invoice series, customer C001 and 25 items.
QString company(const QString& folder)
{
    const test::CompanyFolder c(folder, 14);
    QFile(folder + u"/accmaccess.dat"_s).open(QIODevice::WriteOnly);
    std::vector<std::uint8_t> system(997, ' ');
    system[991] = 0x8C;
    QFile::remove(folder + u"/accprmsy.dat"_s);
    test::CreateDataFile(c.file(u"accprmsy.dat"_s), 997, {{{1, 1, test::Duplicates | test::Modifiable, test::StringType}}});
    insertRecord(c.file(u"accprmsy.dat"_s), system, 997);
    std::vector<std::uint8_t> ledger(4044, 0);
    ledger[26] = 13;
    for (int n = 0; n < 13; ++n) {
        const QDate start = QDate(2024, 3, 1).addMonths(n);
        const ByteArray s = lib::DateToPastelDate(start);
        const ByteArray e = lib::DateToPastelDate(start.addMonths(1).addDays(-1));
        std::copy(s.bytes.begin(), s.bytes.end(), ledger.begin() + 56 + 4 * n);
        std::copy(e.bytes.begin(), e.bytes.end(), ledger.begin() + 160 + 4 * n);
    }
    test::CreateDataFile(c.file(u"accprmgl.dat"_s), 4044, {{{1, 1, test::Duplicates | test::Modifiable, test::StringType}}});
    insertRecord(c.file(u"accprmgl.dat"_s), ledger, 4044);
    std::vector<std::uint8_t> tax(2757, 0);
    put16(tax, 18, 1400);
    insertRecord(c.file(u"accprmtx.dat"_s), tax, 2757);
    std::vector<std::uint8_t> stock(1159, 0);
    stock[891] = 255; // numbers per user
    insertRecord(c.file(u"accprmst.dat"_s), stock, 1159);
    std::vector<std::uint8_t> user(717, ' ');
    user[8] = 1;
    std::memcpy(user.data() + 88 + 16, "IN000001", 8);
    insertRecord(c.file(u"accuser.dat"_s), user, 717);
    lib::clsCustomerVer14 customer;
    customer.SetDataPath(folder);
    customer.NewCustomer();
    customer.setNumber(u"C001"_s);
    customer.setDescription(u"Acme Hire"_s);
    customer.Save();
    for (int i = 0; i < kItems; ++i) {
        lib::clsInventoryVer1216 item;
        item.SetDataPath(folder);
        item.NewInventory();
        item.setCode(u"TOOL%1"_s.arg(i, 2, 10, QChar(u'0')));
        item.setDesc(u"Hire tool"_s);
        item.setUnitSize(u"EA"_s);
        item.Save();
    }
    return folder;
}

void importInvoice(const QString& folder, int lines)
{
    lib::clsInvoiceHeaderVer14 d;
    d.SetDataPath(folder);
    d.setpCustomerCode(u"C001"_s);
    d.setpDate(lib::DateToPastelDate(QDate(2024, 4, 15)));
    d.setpLinesSearchType(4);
    d.setpLinesTaxType(1);
    for (int i = 0; i < lines; ++i) {
        d.setpLinesProductCode(u"TOOL%1"_s.arg(i % kItems, 2, 10, QChar(u'0')));
        d.setpLinesDescription(u"Hammer drill, day %1"_s.arg(i));
        d.setpLinesQty(1 + i % 3);
        d.setpLinesInclusivePrice(114 + i);
        d.AddLine();
    }
    if (d.ImportDocument(3, 1, QString()).isEmpty())
        std::abort();
}

// The rows of a data file as the storage holds them: the record and its key columns.
struct Rows {
    int keys = 0;
    std::vector<std::vector<std::vector<std::uint8_t>>> rows;
    std::vector<std::int64_t> ids;
};

Rows readRows(const QString& path, int keys)
{
    Rows out;
    out.keys = keys;
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string sql = "SELECT id, data";
    for (int k = 0; k < keys; ++k)
        sql += ", k" + std::to_string(k);
    sql += " FROM btrieve_record ORDER BY id";
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        out.ids.push_back(sqlite3_column_int64(st, 0));
        std::vector<std::vector<std::uint8_t>> row;
        for (int c = 1; c <= keys + 1; ++c) {
            const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(st, c));
            row.emplace_back(p, p + sqlite3_column_bytes(st, c));
        }
        out.rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

sqlite3_stmt* insertStatement(sqlite3* db, const char* schema, int keys)
{
    std::string sql = std::string("INSERT INTO ") + schema + ".btrieve_record (data";
    std::string values = "?1";
    for (int k = 0; k < keys; ++k) {
        sql += ", k" + std::to_string(k);
        values += ", ?" + std::to_string(k + 2);
    }
    sql += ") VALUES (" + values + ")";
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    return st;
}

void insertRows(sqlite3_stmt* st, const Rows& rows)
{
    for (const auto& row : rows.rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            sqlite3_bind_blob(st, static_cast<int>(c + 1), row[c].data(), static_cast<int>(row[c].size()), SQLITE_STATIC);
        if (sqlite3_step(st) != SQLITE_DONE)
            std::abort();
        sqlite3_reset(st);
    }
}

// The imported rows written by hand into a fresh company: every line and the header inserted and
// the user's record rewritten, in one transaction over the three files.
double writeByHand(const QString& folder, const Rows& lines, const Rows& headers, const Rows& users)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(folder + u"/acchistl.dat"_s).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, ("ATTACH '" + QFile::encodeName(folder + u"/acchisth.dat"_s).toStdString() + "' AS h").c_str(),
                 nullptr, nullptr, nullptr);
    sqlite3_exec(db, ("ATTACH '" + QFile::encodeName(folder + u"/accuser.dat"_s).toStdString() + "' AS u").c_str(),
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* line = insertStatement(db, "main", lines.keys);
    sqlite3_stmt* header = insertStatement(db, "h", headers.keys);
    sqlite3_stmt* user = nullptr;
    sqlite3_prepare_v2(db, "UPDATE u.btrieve_record SET data = ?1 WHERE id = ?2", -1, &user, nullptr);
    const auto t = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    insertRows(line, lines);
    insertRows(header, headers);
    const auto& record = users.rows.at(0).at(0);
    sqlite3_bind_blob(user, 1, record.data(), static_cast<int>(record.size()), SQLITE_STATIC);
    sqlite3_bind_int64(user, 2, users.ids.at(0));
    sqlite3_step(user);
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        std::abort();
    const double ms = msSince(t);
    sqlite3_finalize(line);
    sqlite3_finalize(header);
    sqlite3_finalize(user);
    sqlite3_close(db);
    return ms;
}

// Both in every iteration, each on a fresh company; `ratio` is the import's time over the writes
// by hand (goal: at most 3).
void BM_DocumentImportOverByHand(benchmark::State& state)
{
    const int lineCount = static_cast<int>(state.range(0));
    QTemporaryDir home;
    qputenv("QUELLBAY_HOME", home.path().toUtf8());
    std::vector<double> runs, bares;
    int n = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        const QString run = company(QDir(dir.path()).filePath(u"run%1"_s.arg(n)));
        const QString bare = company(QDir(dir.path()).filePath(u"bare%1"_s.arg(n++)));
        auto t = std::chrono::steady_clock::now();
        importInvoice(run, lineCount);
        runs.push_back(msSince(t));
        const Rows lines = readRows(run + u"/acchistl.dat"_s, 1);
        const Rows headers = readRows(run + u"/acchisth.dat"_s, 5);
        bares.push_back(writeByHand(bare, lines, headers, readRows(run + u"/accuser.dat"_s, 2)));
        // Untimed: the import wrote a line for each line of the invoice, and the writes by hand
        // left the same lines and header.
        if (lines.rows.size() != static_cast<std::size_t>(lineCount) ||
            readRows(bare + u"/acchistl.dat"_s, 1).rows != lines.rows ||
            readRows(bare + u"/acchisth.dat"_s, 5).rows != headers.rows) {
            state.SkipWithError("the import's lines and the lines written by hand differ");
            break;
        }
    }
    state.counters["run_ms"] = median(runs);
    state.counters["bare_ms"] = median(bares);
    state.counters["ratio"] = median(runs) / std::max(median(bares), 1e-9);
    qb::bench::reportGrowth(state, "document_import", lineCount);
    state.counters["lines"] = lineCount;
}
BENCHMARK(BM_DocumentImportOverByHand)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
