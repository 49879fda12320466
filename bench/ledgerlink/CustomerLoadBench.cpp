// Every customer of a company loaded into the customer collection as the program loads it
// (extended gets of whole records, a Customer each, the default delivery addresses merged),
// against the least a reader by hand needs for the same records: one prepared statement over the
// customers and one over the addresses on the same storage, in key order, each record's bytes
// copied out; checked once: as many customers as records. Both in the same run, and their ratio, at 10,000 customers and four times that with
// the growth per doubling (run_ms and bare_ms the two sides' means).

#include "core/modGeneral/RegistryAndFiles.h"
#include "ledgerlink/Collections.h"
#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/support/CompanyFolder.h"
#include "platform/system/RegistryStore.h"

#include "support/BareReads.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace qb;
using namespace qb::ledgerlink;
using namespace qb::ledgerlink::lib;

using qb::ledgerlink::test::Duplicates;
using qb::ledgerlink::test::Modifiable;
using qb::ledgerlink::test::WriteDataFile;

namespace {

constexpr int kBaseCustomers = 10000;
// 1 or 4: the company's size.
int Scale = 1;
constexpr std::uint16_t kLength = 1096;
constexpr std::uint16_t kAddressLength = 288;

// A version-9 company: 10,000 customers, every other one with a default delivery address and
// each with one other address.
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
        QFile marker(QDir(f).filePath(QStringLiteral("accgaap.dat")));
        marker.open(QIODevice::WriteOnly);
        std::vector<std::vector<std::uint8_t>> customers;
        std::vector<std::vector<std::uint8_t>> addresses;
        for (int i = 0; i < Scale * kBaseCustomers; ++i) {
            const QByteArray code = QByteArray::number(100000 + (i * 7919) % 900000);
            std::vector<std::uint8_t> c(kLength, ' ');
            std::memcpy(c.data() + 2, code.constData(), 6);
            std::memcpy(c.data() + 8, "Customer", 8);
            customers.push_back(c);
            std::vector<std::uint8_t> a(kAddressLength, ' ');
            std::memcpy(a.data(), code.constData(), 6);
            std::memcpy(a.data() + 14, "Contact", 7);
            if (i % 2 == 0)
                addresses.push_back(a);
            std::memcpy(a.data() + 6, "D01", 3);
            addresses.push_back(a);
        }
        // Modifiable keys; the name, the code and the customer number allow duplicates.
        WriteDataFile(f + QStringLiteral("\\accmasd.dat"), kLength, {{{3, 6, Modifiable}}, {{9, 40, Duplicates | Modifiable}}},
                      customers);
        WriteDataFile(f + QStringLiteral("\\accdeliv.dat"), kAddressLength,
                      {{{1, 9, Modifiable}}, {{7, 3, Duplicates | Modifiable}}, {{1, 6, Duplicates | Modifiable}}}, addresses);
        return f;
    }();
    return folders.emplace(Scale, folder).first->second;
}

// The collection loaded; given `codes`, its customers' codes kept for a check.
int loadCollection(std::vector<std::string>* codes = nullptr)
{
    lib::Customers customers;
    customers.SetDataPath(company());
    customers.LoadAllCustomers();
    if (codes)
        for (const auto& member : customers.NewEnum())
            codes->push_back(member->Number().trimmed().toStdString());
    return customers.Count();
}

struct ByHand {
    sqlite3* customers = nullptr;
    sqlite3* addresses = nullptr;
    sqlite3_stmt* c = nullptr;
    sqlite3_stmt* a = nullptr;
    ByHand()
    {
        sqlite3_open_v2(QFile::encodeName(QDir(company()).filePath(QStringLiteral("accmasd.dat"))).constData(), &customers,
                        SQLITE_OPEN_READONLY, nullptr);
        sqlite3_open_v2(QFile::encodeName(QDir(company()).filePath(QStringLiteral("accdeliv.dat"))).constData(), &addresses,
                        SQLITE_OPEN_READONLY, nullptr);
        sqlite3_prepare_v2(customers, "SELECT data FROM btrieve_record ORDER BY k0, id", -1, &c, nullptr);
        sqlite3_prepare_v2(addresses, "SELECT data FROM btrieve_record ORDER BY k0, id", -1, &a, nullptr);
    }
    ~ByHand()
    {
        sqlite3_finalize(c);
        sqlite3_finalize(a);
        sqlite3_close(customers);
        sqlite3_close(addresses);
    }
    // Given `codes`, each customer record's code (its six bytes after the first two) kept for a check.
    int read(std::vector<std::uint8_t>& sink, std::vector<std::string>* codes = nullptr)
    {
        int count = 0;
        while (sqlite3_step(c) == SQLITE_ROW) {
            std::memcpy(sink.data(), sqlite3_column_blob(c, 0), static_cast<std::size_t>(sqlite3_column_bytes(c, 0)));
            if (codes)
                codes->push_back(QString::fromLatin1(reinterpret_cast<const char*>(sink.data()) + 2, 6).trimmed().toStdString());
            ++count;
        }
        sqlite3_reset(c);
        while (sqlite3_step(a) == SQLITE_ROW) {
            const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(a, 0));
            if (std::memcmp(p + 6, "   ", 3) == 0)
                std::memcpy(sink.data(), p, kAddressLength);
        }
        sqlite3_reset(a);
        return count;
    }
};

// Both in turn in every iteration; `ratio` is the collection's time over the hand-made read's
// (goal: at most 3).
void BM_LoadAllCustomersOverByHand(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    Scale = static_cast<int>(state.range(0));
    // The link's registry values in a home of the run's own, never the user's.
    QTemporaryDir home;
    qputenv("QUELLBAY_HOME", home.path().toUtf8());
    const QString key = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion");
    SetRegistryValue(HKEY_CURRENT_USER, key, QStringLiteral("EvoInt"), QStringLiteral("0"));
    SetRegistryValue(HKEY_CURRENT_USER, key, QStringLiteral("XeroInt"), QStringLiteral("0"));
    std::vector<std::uint8_t> sink(kLength);
    ByHand hand;
    double run = 0;
    double byHand = 0;
    int loaded = 0;
    // Once, untimed: the collection holds a customer for every record the reader by hand reads, by
    // code.
    {
        std::vector<std::string> held, read;
        hand.read(sink, &read);
        loaded = loadCollection(&held);
        if (const std::string why = bench::rowsDiffer("customers", held, read); !why.empty()) {
            state.SkipWithError(why.c_str());
            return;
        }
    }
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(loaded = loadCollection());
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(hand.read(sink));
        const auto t2 = Clock::now();
        run += std::chrono::duration<double, std::milli>(t1 - t0).count();
        byHand += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["customers"] = loaded;
    state.counters["load_ms"] = run / n;
    state.counters["by_hand_ms"] = byHand / n;
    state.counters["ratio"] = byHand > 0 ? run / byHand : 0;
    state.counters["run_ms"] = run / n;
    state.counters["bare_ms"] = byHand / n;
    bench::reportGrowth(state, "load_all_customers", Scale * kBaseCustomers);
}
BENCHMARK(BM_LoadAllCustomersOverByHand)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
