// A year's statement of one customer with 5,000 transactions among 100,000 of the company, as
// the program asks for it, against the least reads of the same rows by hand: one prepared range
// statement over the transaction file's key on the same storage, the fields of a line copied out;
// checked once: a line for each transaction.
// Both in the same run, and their ratio; at that size and four times it (20,000 of 400,000), with
// the growth per doubling (run_ms and bare_ms the two sides' means).

#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/statements/CustomerStatement.h"

#include "support/BareReads.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <chrono>
#include <string>
#include <cstring>
#include <map>
#include <memory>

using namespace qb;
using namespace qb::ledgerlink::lib;

namespace {

constexpr int kBaseTransactions = 100000;
// 1 or 4: the transaction file's size.
int Scale = 1;
constexpr int kCustomers = 20;
constexpr std::uint16_t kLength = 136;

void put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v)
{
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

QByteArray codeOf(int customer)
{
    return "CUST" + QByteArray::number(10 + customer) + ' ';
}

// A company without version markers (36-character descriptions) and its transaction file: key 0
// the kind and code, then the period value.
const QString& company()
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> dirs;
    static std::map<int, QString> folders;
    if (const auto it = folders.find(Scale); it != folders.end())
        return it->second;
    auto& dir = dirs[Scale];
    dir = std::make_unique<QTemporaryDir>();
    const QString folder = [&] {
        const QString f = dir->path();
        std::vector<std::uint8_t> spec(16 + 32, 0);
        put16(spec, 0, kLength);
        put16(spec, 2, 4096);
        put16(spec, 4, 1);
        put16(spec, 16, 1);
        put16(spec, 18, 8);
        put16(spec, 20, 0x0013);
        put16(spec, 32, 14);
        put16(spec, 34, 2);
        put16(spec, 36, 0x0103);
        spec[42] = 1;
        const QString path = f + QStringLiteral("\\acctrn.dat");
        std::vector<std::uint8_t> name = AnsiText::zeroEnded(path, 256);
        std::uint8_t block[128] = {};
        auto n = static_cast<std::uint32_t>(spec.size());
        BTRCALL(btr::Create, block, spec.data(), &n, name.data(), 255, -1);
        BTRCALL(btr::Open, block, nullptr, &n, name.data(), 0, 0);
        BTRCALL(btr::BeginTransaction, nullptr, nullptr, nullptr, nullptr, 0, 0);
        std::uint8_t key[256] = {};
        for (int i = 0; i < Scale * kBaseTransactions; ++i) {
            std::vector<std::uint8_t> r(kLength, ' ');
            r[0] = 'D';
            const QByteArray code = codeOf(i % kCustomers);
            std::memcpy(r.data() + 1, code.constData(), 7);
            put16(r, 13, static_cast<std::uint16_t>(101 + (i / kCustomers) % 12));
            r[15] = 10;
            r[16] = 4;
            put16(r, 17, 2024);
            std::memcpy(r.data() + 21, "INV", 3);
            const double amount = i;
            std::memcpy(r.data() + 34, &amount, 8);
            std::memcpy(r.data() + 84, "Hire of equipment", 17);
            std::uint32_t len = kLength;
            BTRCALL(btr::Insert, block, r.data(), &len, key, 0, 0);
        }
        BTRCALL(btr::EndTransaction, nullptr, nullptr, nullptr, nullptr, 0, 0);
        BTRCALL(btr::Close, block, nullptr, &n, key, 0, 0);
        return f;
    }();
    return folders.emplace(Scale, folder).first->second;
}

std::size_t statement()
{
    CustomerStatement s;
    s.SetDataPath(company());
    s.GenerateStatement(QString::fromLatin1(codeOf(5).trimmed()), 1, 13);
    return s.StatementLines().size();
}

struct ByHand {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    QByteArray from = "D" + codeOf(5);
    QByteArray to = from;
    ByHand()
    {
        to[to.size() - 1] = static_cast<char>(to.back() + 1);
        sqlite3_open_v2(QFile::encodeName(QDir(company()).filePath(QStringLiteral("acctrn.dat"))).constData(), &db,
                        SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(db, "SELECT data FROM btrieve_record WHERE k0 >= ?1 AND k0 < ?2 ORDER BY k0, id", -1, &st,
                           nullptr);
    }
    ~ByHand()
    {
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    int read(std::vector<std::uint8_t>& sink)
    {
        sqlite3_bind_blob(st, 1, from.constData(), static_cast<int>(from.size()), SQLITE_STATIC);
        sqlite3_bind_blob(st, 2, to.constData(), static_cast<int>(to.size()), SQLITE_STATIC);
        int count = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(st, 0));
            std::memcpy(sink.data(), p + 15, 27);
            std::memcpy(sink.data() + 27, p + 84, 36);
            ++count;
        }
        sqlite3_reset(st);
        return count;
    }
};

// `ratio` is the statement's time over the hand-made read's (goal: at most 3).
void BM_CustomerStatementOverByHand(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Scale = static_cast<int>(state.range(0));
    std::vector<std::uint8_t> sink(kLength);
    company();
    ByHand hand;
    double run = 0;
    double byHand = 0;
    std::size_t lines = 0;
    int rows = 0;
    // Once, untimed: a statement line for each of the customer's transactions read by hand.
    if ((lines = statement()) != static_cast<std::size_t>(rows = hand.read(sink))) {
        const std::string why = "the statement has " + std::to_string(lines) + " lines, the file " +
                                std::to_string(rows) + " transactions of the customer";
        state.SkipWithError(why.c_str());
        return;
    }
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(lines = statement());
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(rows = hand.read(sink));
        const auto t2 = Clock::now();
        run += std::chrono::duration<double, std::milli>(t1 - t0).count();
        byHand += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["rows_by_hand"] = rows;
    state.counters["statement_ms"] = run / n;
    state.counters["by_hand_ms"] = byHand / n;
    state.counters["ratio"] = byHand > 0 ? run / byHand : 0;
    state.counters["run_ms"] = run / n;
    state.counters["bare_ms"] = byHand / n;
    bench::reportGrowth(state, "customer_statement", Scale * kBaseTransactions);
}
BENCHMARK(BM_CustomerStatementOverByHand)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
