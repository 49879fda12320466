// A company file read whole by extended gets, as the collections read the customers, against the
// least a reader by hand needs: one prepared statement on the same storage, in key order, each
// record's bytes copied out; checked once: as many records on both sides. Both in the same run, their ratio, and (at 20,000 and 80,000
// records) the growth per doubling of records.

#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"
#include "ledgerlink/pastel/records/clsByteArrayBuilder.h"

#include "support/BareReads.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace qb::ledgerlink;
using namespace qb::ledgerlink::lib;

namespace {

constexpr int kRecords = 20000;
constexpr std::uint16_t kLength = 1096;
constexpr std::int16_t kPerRead = 63998 / (kLength + 6); // 58

void put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint16_t v)
{
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// The customer file of that many records: key 0 the six-character code at offset 1.
const QString& customerFile(int records = kRecords)
{
    static QTemporaryDir dir;
    static std::map<int, QString> made;
    QString& path = made[records];
    if (path.isEmpty()) {
        const QString p = QDir(dir.path()).filePath(QStringLiteral("accmasd%1.dat").arg(records));
        std::vector<std::uint8_t> spec(32, 0);
        put16(spec, 0, kLength);
        put16(spec, 2, 4096);
        put16(spec, 4, 1);
        put16(spec, 16, 2);
        put16(spec, 18, 6);
        put16(spec, 20, 0x0002);
        std::vector<std::uint8_t> name = AnsiText::zeroEnded(p, 256);
        std::uint8_t block[128] = {};
        auto length = static_cast<std::uint32_t>(spec.size());
        BTRCALL(btr::Create, block, spec.data(), &length, name.data(), 255, -1);
        BTRCALL(btr::Open, block, nullptr, &length, name.data(), 0, 0);
        BTRCALL(btr::BeginTransaction, nullptr, nullptr, nullptr, nullptr, 0, 0);
        std::vector<std::uint8_t> record(kLength, ' ');
        std::uint8_t key[256] = {};
        for (int i = 0; i < records; ++i) {
            const QByteArray code = QByteArray::number(100000 + (i * 7919) % 900000);
            std::memcpy(record.data() + 1, code.constData(), 6);
            record[kLength - 1] = static_cast<std::uint8_t>(i);
            std::uint32_t n = kLength;
            BTRCALL(btr::Insert, block, record.data(), &n, key, 0, 0);
        }
        BTRCALL(btr::EndTransaction, nullptr, nullptr, nullptr, nullptr, 0, 0);
        BTRCALL(btr::Close, block, nullptr, &length, key, 0, 0);
        path = p;
    }
    return path;
}

ByteArray request(bool first)
{
    clsByteArrayBuilder b;
    b.AddInteger(0);
    b.AddString(first ? QStringLiteral("UC") : QStringLiteral("EG"), true);
    b.AddInteger(0);
    b.AddInteger(0);
    b.AddInteger(kPerRead);
    b.AddInteger(1);
    b.AddInteger(static_cast<std::int16_t>(kLength));
    b.AddInteger(0);
    b.SetLeadingBytesToIndicateSize();
    b.MakeSize(2 + kPerRead * (kLength + 6));
    return b.Product();
}

// Every record by extended gets; the bytes of each copied out as a caller takes them (and, given
// `kept`, kept whole for a check).
int readByExtendedGets(std::vector<std::uint8_t>& sink, const QString& file = customerFile(),
                       std::vector<std::string>* kept = nullptr)
{
    clsBtrvAPI api;
    api.OpenConnection(file, QString());
    api.GetFirst(0);
    int count = 0;
    bool first = true;
    do {
        api.setRecord(request(first));
        first = false;
        api.GetNextExtended();
        const ByteArray reply = api.Record();
        const std::uint8_t* p = reply.at(0);
        const int n = p[0] | (p[1] << 8);
        for (int i = 0; i < n; ++i) {
            std::memcpy(sink.data(), p + 2 + i * (kLength + 6) + 6, kLength);
            if (kept)
                kept->emplace_back(reinterpret_cast<const char*>(sink.data()), kLength);
        }
        count += n;
    } while (!api.Eof());
    api.CloseConnection();
    return count;
}

struct ByHand {
    sqlite3* db = nullptr;
    sqlite3_stmt* st = nullptr;
    explicit ByHand(const QString& file = customerFile())
    {
        sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(db, "SELECT data FROM btrieve_record ORDER BY k0, id", -1, &st, nullptr);
    }
    ~ByHand()
    {
        sqlite3_finalize(st);
        sqlite3_close(db);
    }
    int read(std::vector<std::uint8_t>& sink, std::vector<std::string>* kept = nullptr)
    {
        int count = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const auto bytes = static_cast<std::size_t>(sqlite3_column_bytes(st, 0));
            std::memcpy(sink.data(), sqlite3_column_blob(st, 0), bytes);
            if (kept)
                kept->emplace_back(reinterpret_cast<const char*>(sink.data()), bytes);
            ++count;
        }
        sqlite3_reset(st);
        return count;
    }
};

void BM_ExtendedGets(benchmark::State& state)
{
    std::vector<std::uint8_t> sink(kLength);
    int read = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(read = readByExtendedGets(sink));
    state.counters["records"] = read;
}
BENCHMARK(BM_ExtendedGets)->Unit(benchmark::kMillisecond);

void BM_ByHandPrepared(benchmark::State& state)
{
    std::vector<std::uint8_t> sink(kLength);
    ByHand hand;
    int read = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(read = hand.read(sink));
    state.counters["records"] = read;
}
BENCHMARK(BM_ByHandPrepared)->Unit(benchmark::kMillisecond);

// Both in turn in every iteration; `ratio` is the extended gets' time over the hand-made
// read's (goal: at most 3).
void BM_ExtendedOverByHand(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const int records = static_cast<int>(state.range(0));
    const QString& file = customerFile(records);
    std::vector<std::uint8_t> sink(kLength);
    ByHand hand(file);
    double extended = 0;
    double byHand = 0;
    // Once, untimed: the extended gets give every record the reader by hand reads, byte for byte,
    // and the file holds as many.
    {
        std::vector<std::string> byGets, byRead;
        readByExtendedGets(sink, file, &byGets);
        const int read = hand.read(sink, &byRead);
        std::string why = qb::bench::rowsDiffer("records", byGets, byRead);
        if (why.empty() && read != records)
            why = "the reader by hand reads " + std::to_string(read) + " records of " + std::to_string(records);
        if (!why.empty()) {
            state.SkipWithError(why.c_str());
            return;
        }
    }
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(readByExtendedGets(sink, file));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(hand.read(sink));
        const auto t2 = Clock::now();
        extended += std::chrono::duration<double, std::milli>(t1 - t0).count();
        byHand += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["run_ms"] = extended / n;
    state.counters["bare_ms"] = byHand / n;
    state.counters["ratio"] = byHand > 0 ? extended / byHand : 0;
    qb::bench::reportGrowth(state, "extended_gets", records);
    state.counters["records"] = records;
}
BENCHMARK(BM_ExtendedOverByHand)->Arg(kRecords)->Arg(4 * kRecords)->Unit(benchmark::kMillisecond);

// An open and close of the unchanged file, as every record load makes one: the open asks the
// file's statistics for its record length, and with them for its record count.
void BM_OpenUnchangedFile(benchmark::State& state)
{
    const QString& path = customerFile();
    for (auto _ : state) {
        clsBtrvAPI client;
        client.OpenConnection(path, QString());
        if (!client.Status())
            state.SkipWithError("the file did not open");
        client.CloseConnection();
    }
}
BENCHMARK(BM_OpenUnchangedFile)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
