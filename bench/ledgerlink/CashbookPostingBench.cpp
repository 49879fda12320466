// Cashbook lines posted to the second package as the program posts a shift: one EvoCashbook a
// line, its batch searched, the line checked and written with its batch in one transaction;
// against the least a writer by hand needs for the same rows: the batch and line inserts
// prepared once, one commit for every line, on the same keyed tables; once, untimed, both
// companies must hold the same batch lines. Both in the same run
// at 1,000 and 4,000 lines, their ratio, and the growth per doubling of lines (growth, bare_growth).

#include "core/modGeneral/RegistryAndFiles.h"
#include "ledgerlink/evolution/EvoLinePostings.h"
#include "ledgerlink/evolution/PastelEvolutionConnector.h"
#include "ledgerlink/evolution/sdk/EvoCompanySchema.h"
#include "platform/db/SqliteDriver.h"
#include "platform/system/RegistryStore.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;
using namespace qb;
using namespace qb::ledgerlink;

namespace {


double msSince(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// A fresh company with the bank, sales account, customer, tax rate and agent, the process
// connected to it; the folder goes with the returned object.
std::unique_ptr<QTemporaryDir> freshCompany(db::ConnectionPtr& company)
{
    auto dir = std::make_unique<QTemporaryDir>();
    lib::evo::ComHelper::reset();
    company = lib::evo::CreateEvoCompanyDatabase(dir->path(), u"Rentals"_s, u"pw"_s);
    lib::evo::CreateEvoCommonDatabase(dir->path(), u"EvoCommon"_s, u"pw"_s);
    for (const char* sql : {"INSERT INTO Accounts (AccountLink, Account, Description) VALUES (5, '8400', 'Bank')",
                            "INSERT INTO Accounts (AccountLink, Account, Description) VALUES (9, '1000', 'Sales')",
                            "INSERT INTO Client (DCLink, Account, Name, On_Hold) VALUES (1, 'C001', 'Acme', 0)",
                            "INSERT INTO TaxRate (idTaxRate, Code, Description, TaxRate) VALUES (3, 'S', 'Std', 15)",
                            "INSERT INTO _rtblAgents (idAgents, cAgentName) VALUES (2, 'Anna')"})
        company->execute(QString::fromLatin1(sql));
    lib::PastelEvolutionConnector c;
    c.EvoCommonConnString = c.CompanyConnString = u"Server=%1; User Id=sa; Password=pw; "_s.arg(dir->path());
    c.EvoCommonDBName = u"EvoCommon"_s;
    c.CompanyDBName = u"Rentals"_s;
    c.ConnectPastelEvolution();
    return dir;
}

// The shift's lines through the public class, alternately on the sales account and the customer.
void postThroughCashbook(int lines)
{
    for (int i = 0; i < lines; ++i) {
        lib::EvoCashbook c;
        c.GetLatestOpenBatch(u"8400"_s, 2);
        c.setGDC(i % 2 ? u"D"_s : u"G"_s);
        c.setAccountCode(i % 2 ? u"C001"_s : u"1000"_s);
        c.setTranDate(DateTime::fromDate(QDate(2026, 3, 2)));
        c.setTranDesc(u"Shift 14"_s);
        c.setTranRef(u"DEP%1"_s.arg(i));
        c.setTranAmount(Currency::fromInt(100 + i));
        c.setTranIsDeposit(true);
        c.setEvoTranTaxType(i % 2 ? 0 : 3);
        if (c.SaveTransaction() != u"0"_s)
            std::abort();
    }
}

// The same rows by hand: the batch, then each line, one commit for them all; the milliseconds
// the writes took, the statements prepared before.
double writeByHand(sqlite3* db, int lines)
{
    sqlite3_stmt* batch = nullptr;
    sqlite3_stmt* line = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO _btblCbBatches (idBatches, cBatchNo, cBatchDesc, iGLBankAccId, bModuleGL, bModuleAR, "
                       "bModuleAP, iAgentBatchCreated, bIncludeInBankRecon) VALUES (1, 'CB00001', "
                       "'Kestra Cashbook Batch', 5, 1, 1, 1, 2, 1)",
                       -1, &batch, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO _btblCbBatchLines (idBatchLines, iBatchesID, dTxDate, cDescription, cReference, "
                       "iAccountID, fDebit, fCredit, fTaxAmount, iTaxTypeID, iTaxAccountID, iProjectID, iModule) "
                       "VALUES (?, 1, 46083, 'Shift 14', ?, ?, ?, 0, ?, ?, 0, 0, ?)",
                       -1, &line, nullptr);
    const auto start = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_step(batch);
    for (int i = 0; i < lines; ++i) {
        const QByteArray ref = u"DEP%1"_s.arg(i).toUtf8();
        sqlite3_bind_int(line, 1, i + 1);
        sqlite3_bind_text(line, 2, ref.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(line, 3, i % 2 ? 1 : 9);
        // A ledger line's debit leaves its tax out; the customer's is the whole amount.
        const double tax = i % 2 ? 0 : std::round((100 + i) * 15.0 / 115.0 * 100.0) / 100.0;
        sqlite3_bind_double(line, 4, 100 + i - tax);
        sqlite3_bind_double(line, 5, tax);
        sqlite3_bind_int(line, 6, i % 2 ? 0 : 3);
        sqlite3_bind_int(line, 7, i % 2);
        sqlite3_step(line);
        sqlite3_reset(line);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double ms = msSince(start);
    sqlite3_finalize(batch);
    sqlite3_finalize(line);
    return ms;
}

// The batch lines as both sides must leave them.
QString linesOf(db::Connection& company)
{
    QString all;
    const auto rs = company.openRecordset(u"SELECT idBatchLines, iBatchesID, cReference, iAccountID, fDebit, fCredit, "
                                          u"fTaxAmount, iTaxTypeID, iModule FROM _btblCbBatchLines ORDER BY idBatchLines"_s);
    for (; !rs->eof(); rs->moveNext())
        for (int i = 0; i < rs->fieldCount(); ++i)
            all += rs->field(i).value().toString() + u'|';
    return all;
}

// Both in turn in every iteration, each on a fresh company; `ratio` is the cashbook's time over
// the hand-made writes' (goal: at most 3).
void BM_CashbookOverByHand(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    // The link's registry values in a home of the run's own, never the user's.
    QTemporaryDir home;
    qputenv("QUELLBAY_HOME", home.path().toUtf8());
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"1"_s);
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoVer"_s, u"7"_s);
    std::vector<double> runs, bares;
    for (auto _ : state) {
        db::ConnectionPtr company;
        auto dir = freshCompany(company);
        auto t = std::chrono::steady_clock::now();
        postThroughCashbook(lines);
        runs.push_back(msSince(t));
        const QString posted = runs.size() == 1 ? linesOf(*company) : QString();

        lib::evo::ComHelper::reset();
        company.reset();
        auto bareDir = freshCompany(company);
        sqlite3* db = dynamic_cast<db::SqliteDriver&>(company->driver()).handle();
        bares.push_back(writeByHand(db, lines));
        if (runs.size() == 1 && linesOf(*company) != posted) {
            state.SkipWithError("the least did not write the batch lines the cashbook wrote");
            lib::evo::ComHelper::reset();
            break;
        }
        lib::evo::ComHelper::reset();
    }
    state.counters["run_ms"] = median(runs);
    state.counters["bare_ms"] = median(bares);
    state.counters["ratio"] = median(runs) / std::max(median(bares), 1e-9);
    state.counters["run_us_per_line"] = median(runs) * 1000 / lines;
    // Against the smallest size run before in this process.
    static std::map<int, std::pair<double, double>> seen;
    if (!seen.empty() && seen.begin()->first < lines) {
        const auto& [size, times] = *seen.begin();
        const double doublings = std::log2(static_cast<double>(lines) / size);
        state.counters["growth"] = std::pow(median(runs) / times.first, 1 / doublings);
        state.counters["bare_growth"] = std::pow(median(bares) / times.second, 1 / doublings);
    }
    seen[lines] = {median(runs), median(bares)};
}
BENCHMARK(BM_CashbookOverByHand)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
