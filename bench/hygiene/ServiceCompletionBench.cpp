// Completing captured visits, on the hygiene company (HygieneCompany.h) with 1,000 of its
// captured visits on the lines of 200 contracts (five visits a contract, a slip number each, three
// consumables used on each).
//
// BM_CompleteOverLeastWrites: CompleteServices over the 1,000 visits (each in its own transaction:
// the visit marked completed, its contract loaded and saved once with the fee, consumables and
// slip remark, the item's maintenance mark cleared), against the least writes of the same rows by
// prepared statements straight on SQLite (the visit, the contract's stamp, its four charge lines
// added to or inserted, the remark inserted and the item, all in one transaction); in turn, each
// on a fresh copy of the company, the rows both wrote compared once. run_ms, bare_ms and ratio are the medians.
// On the company and on four times it; growth and bare_growth the growth per doubling.

#include "HygieneCompany.h"

#include "core/CompanyConnection.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "hygiene/ServiceCompletion.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteDriver.h"
#include "platform/types/Variant.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <chrono>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int BaseVisits = 1000;
constexpr int BaseContracts = 200;
const QString Captured = u"OnService = True AND CapturedUserID = 7"_s;

// The hygiene company with the first 1,000 captured visits' lines on 200 contracts, made once.
const QString& completionCompany(int scale)
{
    const int Visits = scale * BaseVisits;
    const int Contracts = scale * BaseContracts;
    return hygieneCompanyWith(u"captured.mdb"_s, [=](db::Connection& db) {
        db.execute(u"INSERT INTO Rates (Code, Description, Rate, TaxCode, AllowTax) VALUES ('HYG', 'Service', 0, 0, "
                   "True)"_s);
        for (int k = 0; k < 8; ++k)
            db.execute(u"INSERT INTO Rates (Code, Description, Rate, TaxCode, AllowTax) VALUES ('CON%1', "
                       "'Consumable %1', 12.5, 0, True)"_s.arg(k));
        db.execute(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, HygieneServiceRateCode) "
                   "VALUES (1, 1, 'HYG')"_s);
        db.execute(u"UPDATE Item SET ItemCategoryCode = 1, ItemSubCategoryCode = 1, MaintenanceDue = True"_s);
        for (int g = 1; g <= Contracts; ++g)
            db.execute(u"INSERT INTO Groups ([Number], Status) VALUES (%1, 'A')"_s.arg(g));
        // Visits of one line stay on one contract, five visits a contract.
        const auto rs = db.openRecordset(u"SELECT ID, BookingNumber FROM HygieneServiceHistory WHERE "_s + Captured +
                                             u" ORDER BY ID"_s,
                                         db::CursorType::Static, db::LockType::ReadOnly);
        for (int v = 0; v < Visits && !rs->eof(); ++v, rs->moveNext()) {
            const std::int32_t id = rs->value(u"ID"_s).toInt32();
            db.execute(u"UPDATE HygieneServiceHistory SET SlipNumber = 'S%1' WHERE ID = %1"_s.arg(id));
            db.execute(u"UPDATE Bookings SET GroupNumber = %1, PricePerService = 45 WHERE BookingNumber = %2 AND "
                       "GroupNumber = 40"_s.arg(v / 5 + 1)
                           .arg(rs->value(u"BookingNumber"_s).toInt32()));
        }
        rs->close();
    }, scale);
}

std::vector<CompletionRow> capturedRows(const QString& path, int scale)
{
    auto db = db::openFileDatabase(path, Password);
    const auto rs = db->openRecordset(u"SELECT ItemCode, ID, BookingNumber, ServiceDate, SlipNumber FROM "
                                      "HygieneServiceHistory WHERE "_s +
                                          Captured + u" ORDER BY ID"_s,
                                      db::CursorType::Static, db::LockType::ReadOnly);
    std::vector<CompletionRow> rows;
    for (; !rs->eof() && rows.size() < static_cast<std::size_t>(scale * BaseVisits); rs->moveNext())
        rows.push_back({rs->value(u"ItemCode"_s).toString(), rs->value(u"ID"_s).toInt32(),
                        rs->value(u"BookingNumber"_s).toInt32(), rs->value(u"ServiceDate"_s).toDate(),
                        rs->value(u"SlipNumber"_s).toString()});
    rs->close();
    db->close();
    return rows;
}

struct RunResult {
    double ms = 0;
    int completed = 0;
};

RunResult completeRun(const QString& path, const std::vector<CompletionRow>& rows)
{
    CompanyConnection() = db::openFileDatabase(path, Password);
    setUpHygieneGlobals();
    for (std::size_t i = 0; i < TaxTypes().size(); ++i)
        TaxTypes()[i] = {QString::number(i), QString(), u"0"_s, u"0"_s};
    const auto start = std::chrono::steady_clock::now();
    const CompletionOutcome out = CompleteServices(rows);
    RunResult r{msSince(start), out.Completed};
    if (!out.Stop.isEmpty())
        std::fprintf(stderr, "stopped: %s\n", qPrintable(out.Stop));
    CompanyConnection()->close();
    CompanyConnection().reset();
    return r;
}

struct Statement {
    sqlite3_stmt* st = nullptr;
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &st, nullptr); }
    ~Statement() { sqlite3_finalize(st); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // Binds the values in turn (integers, doubles or texts), steps once and resets.
    template <typename... Values>
    void run(const Values&... values)
    {
        int i = 0;
        (bind(++i, values), ...);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    void bind(int i, std::int64_t v) { sqlite3_bind_int64(st, i, v); }
    void bind(int i, double v) { sqlite3_bind_double(st, i, v); }
    void bind(int i, const QByteArray& v) { sqlite3_bind_text(st, i, v.constData(), -1, SQLITE_TRANSIENT); }
};

// The same rows by hand: the visit, the contract's stamp, the fee and consumable lines added to
// (inserted when missing), the remark and the item; one commit for every visit.
double leastWrites(const QString& path, const std::vector<CompletionRow>& rows)
{
    CompanyConnection() = db::openFileDatabase(path, Password);
    sqlite3* db = dynamic_cast<db::SqliteDriver&>(CompanyConnection()->driver()).handle();
    struct Visit {
        std::int64_t contract = 0;
        std::vector<std::pair<QByteArray, double>> used;
    };
    std::vector<Visit> visits;
    {
        Statement contract(db, "SELECT GroupNumber FROM Bookings WHERE BookingNumber = ?");
        Statement used(db, "SELECT Code, QTY FROM HygieneTransactions WHERE IDMain = ?");
        for (const CompletionRow& r : rows) {
            Visit v;
            sqlite3_bind_int64(contract.st, 1, r.Booking);
            if (sqlite3_step(contract.st) == SQLITE_ROW)
                v.contract = sqlite3_column_int64(contract.st, 0);
            sqlite3_reset(contract.st);
            sqlite3_bind_int64(used.st, 1, r.ID);
            while (sqlite3_step(used.st) == SQLITE_ROW)
                v.used.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(used.st, 0)),
                                    sqlite3_column_double(used.st, 1));
            sqlite3_reset(used.st);
            visits.push_back(std::move(v));
        }
    }
    Statement visit(db, "UPDATE HygieneServiceHistory SET UpdatedUserID = 7, OnService = 0, ServiceAmount = 45 "
                        "WHERE ID = ? AND OnService = -1 AND CapturedUserID <> 0");
    Statement stamp(db, "UPDATE Groups SET LastModified = ? WHERE Number = ?");
    Statement addTo(db, "UPDATE GroupAdditionalCosts SET Qty = Qty + ?, Amount = Amount + ?, ExclCharge = "
                        "ExclCharge + ? WHERE GroupNum = ? AND Rate = ?");
    Statement line(db, "INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, ExclCharge) VALUES "
                       "(?, 0, ?, ?, ?, ?)");
    Statement remark(db, "INSERT INTO GroupAdditionalCosts (GroupNum, Type, Qty, Amount, Remarks) VALUES (?, 1, 0, "
                         "0, ?)");
    Statement item(db, "UPDATE Item SET MaintenanceDue = 0 WHERE Code = ?");
    const double now = DateTime::fromDate(QDate(2024, 1, 12), QTime(9, 0)).toOle();
    const auto charge = [&](std::int64_t contract, const QByteArray& code, double qty, double amount) {
        addTo.run(qty, amount, amount, contract, code);
        if (sqlite3_changes(db) == 0)
            line.run(contract, code, qty, amount, amount);
    };
    const auto start = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CompletionRow& r = rows[i];
        visit.run(std::int64_t{r.ID});
        stamp.run(now, visits[i].contract);
        charge(visits[i].contract, QByteArray("HYG"), 1.0, 45.0);
        for (const auto& [code, qty] : visits[i].used)
            charge(visits[i].contract, code, qty, qty * 12.5);
        remark.run(visits[i].contract, (u"Slip # "_s + r.SlipNumber + u" Date: 10 January 2024"_s).toUtf8());
        item.run(r.ItemCode.toUtf8());
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double ms = msSince(start);
    CompanyConnection()->close();
    CompanyConnection().reset();
    return ms;
}

void BM_CompleteOverLeastWrites(benchmark::State& state)
{
    const int scale = static_cast<int>(state.range(0));
    const std::vector<CompletionRow> rows = capturedRows(completionCompany(scale), scale);
    RunResult timed;
    writesBeside(
        state, completionCompany(scale),
        [&](const QString& path) {
            timed = completeRun(path, rows);
            return timed.ms;
        },
        [&](const QString& path) { return leastWrites(path, rows); },
        [](const QString& path) {
            return digestFile(path, u"SELECT ID, OnService <> 0, ServiceAmount FROM HygieneServiceHistory ORDER BY ID"_s) ^
                   digestFile(path, u"SELECT GroupNum, Type, Rate, Qty, Amount, Remarks FROM GroupAdditionalCosts "
                                    u"ORDER BY GroupNum, Type, Rate, Remarks"_s) ^
                   digestFile(path, u"SELECT Code, MaintenanceDue <> 0 FROM Item ORDER BY Code"_s);
        });
    reportGrowth(state, "complete_visits", double(rows.size()));
    state.counters["visits"] = double(rows.size());
    state.counters["completed"] = double(timed.completed);
}
BENCHMARK(BM_CompleteOverLeastWrites)->Arg(1)->Arg(4)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
