// The file database's costs that shape how the system uses it: opening an encrypted file (a key
// derivation, so connections are kept open) and reading many rows through a recordset with the
// page cache the connection sets.

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qb;
using namespace qb::db;

namespace {

const QString kPassword = QStringLiteral("bench");
constexpr int kBookings = 300000;

// One database of booking rows, made once for every benchmark here.
const QString& bookingsDatabase()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString p = QDir(dir.path()).filePath(QStringLiteral("bookings.mdb"));
        auto db = createFileDatabase(p, kPassword);
        db->execute(QStringLiteral("CREATE TABLE Bookings (Id AUTOINCREMENT CONSTRAINT PK_Id PRIMARY KEY, "
                                   "ItemCode VARCHAR(20), ArrivalDate DATE, DepartureDate DATE, Price CURRENCY, "
                                   "Confirmed BIT)"));
        TransactionGuard guard(db);
        for (int i = 0; i < kBookings; ++i)
            db->execute(QStringLiteral("INSERT INTO Bookings (ItemCode, ArrivalDate, DepartureDate, Price, Confirmed) "
                                       "VALUES (?, ?, ?, ?, ?)"),
                        {QStringLiteral("ITEM%1").arg(i % 500), DateTime::fromOle(45000 + i % 365),
                         DateTime::fromOle(45003 + i % 365), Currency::fromScaled(125000 + i), i % 2 == 0});
        guard.commit();
        return p;
    }();
    return path;
}

void BM_OpenEncryptedFile(benchmark::State& state)
{
    const QString& path = bookingsDatabase();
    for (auto _ : state)
        benchmark::DoNotOptimize(openFileDatabase(path, kPassword));
}
BENCHMARK(BM_OpenEncryptedFile)->Unit(benchmark::kMillisecond);

// A forward-only loop over every booking, reading typed fields by name, on a kept connection.
void BM_ScanBookingsForwardOnly(benchmark::State& state)
{
    auto db = openFileDatabase(bookingsDatabase(), kPassword);
    Currency total;
    for (auto _ : state) {
        total = Currency();
        auto rs = db->openRecordset(QStringLiteral("SELECT Price, Confirmed FROM Bookings"));
        for (; !rs->eof(); rs->moveNext())
            if (rs->value(QStringLiteral("Confirmed")).toBool())
                total += rs->value(QStringLiteral("Price")).toCurrency();
        benchmark::DoNotOptimize(total);
    }
    // Untimed: the loop's total is the one SQLite sums.
    const Currency summed = db->openRecordset(QStringLiteral("SELECT SUM(Price) AS S FROM Bookings WHERE Confirmed = True"))
                                ->value(QStringLiteral("S"))
                                .toCurrency();
    if (total != summed)
        state.SkipWithError("the loop's total is not the sum of the confirmed bookings");
    state.SetItemsProcessed(state.iterations() * kBookings);
}
BENCHMARK(BM_ScanBookingsForwardOnly)->Unit(benchmark::kMillisecond);

// The same rows summed by SQLite, as a report's totals are.
void BM_SumBookingsInSql(benchmark::State& state)
{
    auto db = openFileDatabase(bookingsDatabase(), kPassword);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            db->openRecordset(QStringLiteral("SELECT SUM(Price) AS S FROM Bookings WHERE Confirmed = True"))
                ->value(QStringLiteral("S")));
}
BENCHMARK(BM_SumBookingsInSql)->Unit(benchmark::kMillisecond);

} // namespace
