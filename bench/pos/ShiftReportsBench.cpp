// The two pages of one big shift: 300,000 money documents over 200 cashed-up shifts; the shift
// SFT00100 holds 3,000 of them over 20 cash-book entry types (two of them debit types), in every
// tender, on account and paid, of which every twentieth is voided and its payment removed.
//
// BM_DailyTakingsOverBareRead: the daily takings page of the shift (its lines, as the button
// writes them, the file included), against the bare read of the shift's documents by a prepared
// statement straight on SQLite.
// BM_ShiftSummaryOverBareRead: the own shift summary page of the shift, against the same bare read.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians.

#include "core/CompanyConnection.h"
#include "core/modGeneral/Printing.h"
#include "dbpatch/schema/CompanyDatabase.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "pos/ShiftSummaryReport.h"
#include "pos/clsShiftCashTrnsReport.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int Shifts = 200;
constexpr int Documents = 300000;
constexpr int BigShiftDocuments = 3000;
constexpr int EntryTypes = 20;
const QString BigShift = u"SFT00100"_s;

struct Company {
    QTemporaryDir dir;
    QString path;
};

QString shiftNumber(int s) { return u"SFT%1"_s.arg(s, 5, 10, QLatin1Char('0')); }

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
    for (const char* table : {"TransactionHeader", "TransactionShift", "TransactionDeletedPayments", "Users",
                              "CashbookEntryType"})
        db->execute(u"DELETE FROM "_s + QString::fromLatin1(table));
    for (int e = 1; e <= EntryTypes; ++e)
        db->execute(u"INSERT INTO CashbookEntryType (EntryType, Description, DC) VALUES (?, ?, ?)"_s,
                    {e, u"Entry type %1"_s.arg(e), e % 10 == 0 ? u"D"_s : u"C"_s});
    const DateTime day = DateTime::fromDate(QDate(2026, 3, 2), QTime(8, 0));
    for (int u = 1; u <= 20; ++u)
        db->execute(u"INSERT INTO Users (UserId, UserName) VALUES (?, ?)"_s, {u, u"user%1"_s.arg(u)});
    for (int s = 1; s <= Shifts; ++s)
        db->execute(u"INSERT INTO TransactionShift (ShiftNumber, UserId, ShiftStart, ShiftEnd, ShiftTotal, "_s
                    u"CashUpStatus, SupervisorShiftNumber) VALUES (?, ?, ?, ?, 1000, True, 'SUP00001')"_s,
                    {shiftNumber(s), 1 + s % 20, day, day});
    // The big shift's documents first, then the others spread over the remaining shifts.
    const int types[] = {0, 0, 1, 3, 8, 0, 7, 2, 1, 0};
    for (int k = 0; k < Documents; ++k) {
        const bool big = k < BigShiftDocuments;
        int other = 1 + k % (Shifts - 1);
        if (other >= 100)
            ++other;
        const QString shift = big ? BigShift : shiftNumber(other);
        const int type = types[k % 10];
        const int paymentType = k % 7 == 0 ? 1 : 0;
        const int tender = k % 5;
        const Currency amount = Currency::fromInt(10 + k % 90);
        const Currency none;
        db->execute(u"INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, CBEntryType, Price1, "_s
                    u"CashAmount, CreditCardAmount, ChequeAmount, BankTransferAmount, VoucherAmount, DocumentNum, "_s
                    u"CustCode, CreditCardNumber, ChequeNumber, CreationTimeStamp) "_s
                    u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '4111', 'CHQ1', ?)"_s,
                    {shift, type, paymentType, 1 + k % EntryTypes, Variant(type == 8 && k % 3 == 0 ? -amount : amount),
                     Variant(tender == 0 ? amount : none), Variant(tender == 1 ? amount : none),
                     Variant(tender == 2 ? amount : none), Variant(tender == 3 ? amount : none),
                     Variant(tender == 4 ? amount : none), u"INV%1"_s.arg(k, 6, 10, QLatin1Char('0')),
                     k % 4 == 0 ? u"C%1"_s.arg(k % 300) : QString(), day});
    }
    db->execute(u"INSERT INTO TransactionDeletedPayments (TransId, ShiftNum, Amount, CreationDate) "_s
                u"SELECT Id, ShiftNumber, Price1, CreationTimeStamp FROM TransactionHeader WHERE Id % 20 = 0"_s);
    guard.commit();
    db->close();
    return *c;
}

std::int64_t bareRead(sqlite3_stmt* st)
{
    sqlite3_reset(st);
    const QByteArray shift = BigShift.toUtf8();
    sqlite3_bind_text(st, 1, shift.constData(), static_cast<int>(shift.size()), SQLITE_TRANSIENT);
    return readAll(st);
}

void pageOverBareRead(benchmark::State& state, const std::function<std::int64_t()>& page)
{
    clock::pin(DateTime::fromDate(QDate(2026, 3, 3), QTime(9, 0)));
    CompanyConnection() = db::openFileDatabase(company().path, Password);
    sqlite3* db = openBareReader(company().path);
    sqlite3_stmt* st = prepare(db, u"SELECT * FROM TransactionHeader WHERE ShiftNumber = ?"_s);
    // Both sides start on a warm cache.
    bareRead(st);
    std::int64_t lines = page();
    std::vector<double> runs, bares;
    for (auto _ : state) {
        auto t = std::chrono::steady_clock::now();
        lines = page();
        runs.push_back(msSince(t));
        t = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(bareRead(st));
        bares.push_back(msSince(t));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    state.counters["run_ms"] = median(runs);
    state.counters["bare_ms"] = median(bares);
    state.counters["ratio"] = median(runs) / std::max(median(bares), 1e-9);
    state.counters["page_lines"] = static_cast<double>(lines);
    CompanyConnection().reset();
    clock::unpin();
}

void BM_DailyTakingsOverBareRead(benchmark::State& state)
{
    pageOverBareRead(state, [] {
        const QStringList lines = clsShiftCashTrnsReport().ReportLines(BigShift);
        WriteTempReport(lines);
        return static_cast<std::int64_t>(lines.size());
    });
}
BENCHMARK(BM_DailyTakingsOverBareRead)->Iterations(9)->Unit(benchmark::kMillisecond);

void BM_ShiftSummaryOverBareRead(benchmark::State& state)
{
    pageOverBareRead(state, [] {
        const QStringList lines = ShiftSummaryReport::ShiftSummaryLines(BigShift);
        WriteTempReport(lines);
        return static_cast<std::int64_t>(lines.size());
    });
}
BENCHMARK(BM_ShiftSummaryOverBareRead)->Iterations(9)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
