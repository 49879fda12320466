// The deposit liability and depleted-deposit pages over 10,000 contracts (QB_BENCH_DEPOSIT_CONTRACTS
// sets another count), each with two booking lines, an additional cost, its deposit and a deposit
// payment, half confirmed and half on hire, encrypted. Against the least reads of the same rows by
// a prepared statement straight on SQLite, one pass per table: the contracts of both pages read
// once with their booking lines' sums, and on their owner and booking indexes their additional
// costs, deposits and first deposit payment; the depleted page's contracts on hire are the same
// rows again from memory.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians; also
// at four times the count, with growth and bare_growth per doubling.

#include "core/CompanyConnection.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "reports/DepositBalancePages.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

int contractCount() { return benchCount("QB_BENCH_DEPOSIT_CONTRACTS", 10000); }

const CompanyFile& depositCompany(int contracts)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[contracts];
    if (c)
        return *c;
    c = makeCompanyFile({u"Groups"_s, u"Bookings"_s, u"GroupAdditionalCosts"_s, u"Deposits"_s, u"TransactionHeader"_s,
                         u"CustomerMaster"_s},
                        [&](db::Connection& db) {
                            db.execute(u"INSERT INTO CustomerMaster ([Number], Description, IsCorporateCustomer) VALUES "
                                       u"('C1', 'Ann', False)"_s);
                            for (int n = 1; n <= contracts; ++n) {
                                const int container = 100000 + n;
                                db.execute(u"INSERT INTO Groups ([Number], Status, DateStart, DateEnd, ClientCode, "
                                           u"ClientDescription, BookingContainer, InvoiceNum, BranchId, CNAmount) VALUES "
                                           u"(?, ?, #1 March 2024#, #5 March 2024#, 'C1', 'Ann', ?, '', 100, 0)"_s,
                                           {n, n % 2 ? u"D"_s : u"L"_s, container});
                                for (int k = 0; k < 2; ++k)
                                    db.execute(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, HourTotalAmount, "
                                               u"ReceiptTotal, RefundTotal, ForfeitTotal, Status, ClientCode, GroupNumber, "
                                               u"Invoiced, DurationCharged) VALUES (?, 'DRILL', 250, 0, 50, 0, 0, 'A', "
                                               u"'C1', ?, False, 0)"_s,
                                               {2 * n + k, n});
                                db.execute(u"INSERT INTO GroupAdditionalCosts (GroupNum, Amount) VALUES (?, 20)"_s, {n});
                                db.execute(u"INSERT INTO Deposits (ResNum, Amount, AmountPaid, Raised) VALUES (?, 80, 80, "
                                           u"True)"_s,
                                           {container});
                                db.execute(u"INSERT INTO TransactionHeader (DocumentNum, BookingNum, TransactionType, "
                                           u"PaymentDate) VALUES (?, ?, 3, #2 March 2024#)"_s,
                                           {u"D%1"_s.arg(n, 6, 10, QLatin1Char('0')), container});
                            }
                        });
    return *c;
}

void BM_DepositBalancePagesOverBareReads(benchmark::State& state)
{
    const int contracts = static_cast<int>(state.range(0));
    const CompanyFile& company = depositCompany(contracts);
    CompanyConnection() = db::openFileDatabase(company.path, Password);
    sqlite3* bare = openBareReader(company.path);
    // Both pages' contracts in one read: the depleted-deposit page lists contracts on hire, which
    // the liability page's selection holds too. Each contract's first deposit payment is found on
    // the payments' booking index in the same statement.
    sqlite3_stmt* contractsRead = prepare(
        bare,
        u"SELECT G.[Number], G.ClientDescription, G.CNAmount, G.BookingContainer, G.Status, G.DateStart, "
        u"Sum(B.ItemPrice), Sum(B.HourTotalAmount), Sum(B.ReceiptTotal), Sum(B.RefundTotal), Sum(B.ForfeitTotal), "
        u"(SELECT Sum(A.Amount) FROM GroupAdditionalCosts AS A WHERE A.GroupNum = G.[Number]), "
        u"(SELECT Sum(D.AmountPaid) FROM Deposits AS D WHERE D.ResNum = G.BookingContainer), "
        u"(SELECT TOP 1 T.PaymentDate FROM TransactionHeader AS T WHERE T.BookingNum = G.BookingContainer AND "
        u"T.TransactionType = 3 ORDER BY T.DocumentNum) "
        u"FROM Groups AS G LEFT JOIN Bookings AS B ON B.GroupNumber = G.[Number] WHERE G.Status IN ('P', 'D', 'L', 'A') "
        u"GROUP BY G.[Number], G.ClientDescription, G.CNAmount, G.BookingContainer, G.Status, G.DateStart"_s);
    // bare_rows counts the rows the pages are made of: a contract once for each page that lists it,
    // and its first payment where it has one.
    std::int64_t bareRows = 0;
    const auto bareRun = [&] {
        bareRows = 0;
        std::int64_t seen = 0;
        const int columns = sqlite3_column_count(contractsRead);
        const int status = 4, firstPayment = columns - 1;
        while (sqlite3_step(contractsRead) == SQLITE_ROW) {
            const std::int64_t row = readRow(contractsRead);
            const auto* s = reinterpret_cast<const char*>(sqlite3_column_text(contractsRead, status));
            const int pages = s && sqlite3_stricmp(s, "L") == 0 ? 2 : 1;
            bareRows += pages + (sqlite3_column_type(contractsRead, firstPayment) != SQLITE_NULL ? 1 : 0);
            seen += pages * row;
        }
        sqlite3_reset(contractsRead);
        return seen;
    };
    DepositReportChoices c;
    c.BranchText = u"All Branches"_s;
    std::int64_t listed = 0;
    const auto run = [&] {
        try {
            ReportPage a, b;
            WriteDepositLiabilityReport(c, a);
            WriteDepletedDepositsReport(c, b);
            listed = a.lines().size() + b.lines().size();
        } catch (const Error& e) {
            const std::string why = (e.description() + u" in "_s + e.source()).toStdString();
            state.SkipWithError(why.c_str());
        }
    };
    runBeside(state, run, bareRun);
    reportGrowth(state, "deposit_pages", contracts);
    state.counters["contracts"] = contracts;
    state.counters["page_lines"] = static_cast<double>(listed);
    state.counters["bare_rows"] = static_cast<double>(bareRows);
    sqlite3_finalize(contractsRead);
    sqlite3_close(bare);
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_DepositBalancePagesOverBareReads)
    ->Arg(contractCount())
    ->Arg(4 * contractCount())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
