// The deposit liability and depleted-deposit pages over 10,000 contracts (QB_BENCH_DEPOSIT_CONTRACTS
// sets another count), each with two booking lines, an additional cost, its deposit and a deposit
// payment, half confirmed and half on hire, encrypted. Against the least reads of the same rows by
// prepared statements straight on SQLite, one pass per table: the contracts of both pages read
// once with their booking lines' sums, and the additional costs, deposits and deposit payments
// each in one pass, summed or the first payment kept by key in memory; the depleted page's
// contracts on hire are the same rows again from memory. Checked once, untimed: each page lists
// the contracts the least finds for it, each with its deposit paid and balance.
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

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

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
    // Both pages' contracts in one read with their booking lines' sums: the depleted-deposit page
    // lists contracts on hire, which the liability page's selection holds too. The additional
    // costs, the deposits and the deposit payments each in one pass of their own, summed or the
    // first payment kept by key in memory (a correlated subquery would read them per contract).
    sqlite3_stmt* contractsRead = prepare(
        bare,
        u"SELECT G.[Number], G.BookingContainer, G.Status, G.ClientDescription, G.CNAmount, G.DateStart, "
        u"Sum(B.ItemPrice), Sum(B.HourTotalAmount), Sum(B.ReceiptTotal), Sum(B.RefundTotal), Sum(B.ForfeitTotal) "
        u"FROM Groups AS G LEFT JOIN Bookings AS B ON B.GroupNumber = G.[Number] WHERE G.Status IN ('P', 'D', 'L', 'A') "
        u"GROUP BY G.[Number], G.ClientDescription, G.CNAmount, G.BookingContainer, G.Status, G.DateStart"_s);
    sqlite3_stmt* costs = prepare(bare, u"SELECT GroupNum, Amount FROM GroupAdditionalCosts"_s);
    sqlite3_stmt* deposits = prepare(bare, u"SELECT ResNum, AmountPaid FROM Deposits"_s);
    sqlite3_stmt* payments =
        prepare(bare, u"SELECT BookingNum, DocumentNum, PaymentDate FROM TransactionHeader WHERE TransactionType = 3"_s);
    // bare_rows counts the rows the pages are made of: a contract once for each page that lists it,
    // and its first payment where it has one.
    std::int64_t bareRows = 0;
    std::int64_t liabilityRows = 0, depletedRows = 0;   // the rows each page lists
    // For the check alone: each page's rows as the least finds them, the contract, deposit paid and
    // balance of each.
    std::vector<std::string> liabilityKeys, depletedKeys;
    bool listing = false;
    const auto amount = [](std::int64_t tenThousandths) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(tenThousandths) / 10000.0);
        return std::string(text);
    };
    const auto bareRun = [&] {
        bareRows = liabilityRows = depletedRows = 0;
        std::int64_t seen = 0;
        std::unordered_map<std::int64_t, std::int64_t> costOf, depositOf;
        while (sqlite3_step(costs) == SQLITE_ROW)
            costOf[sqlite3_column_int64(costs, 0)] += columnMoney(costs, 1);
        sqlite3_reset(costs);
        while (sqlite3_step(deposits) == SQLITE_ROW)
            depositOf[sqlite3_column_int64(deposits, 0)] += columnMoney(deposits, 1);
        sqlite3_reset(deposits);
        struct First {
            std::string document;
            double date;
        };
        std::unordered_map<std::int64_t, First> firstOf;
        while (sqlite3_step(payments) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(payments, 1));
            std::string document = text ? text : "";
            const auto [it, added] = firstOf.try_emplace(sqlite3_column_int64(payments, 0), First{document, 0});
            if (added || document < it->second.document)
                it->second = {std::move(document), sqlite3_column_double(payments, 2)};
        }
        sqlite3_reset(payments);
        const int status = 2;
        while (sqlite3_step(contractsRead) == SQLITE_ROW) {
            const std::int64_t number = sqlite3_column_int64(contractsRead, 0);
            const std::int64_t container = sqlite3_column_int64(contractsRead, 1);
            std::int64_t row = readRow(contractsRead, 2);
            if (const auto c = costOf.find(number); c != costOf.end())
                row += c->second;
            if (const auto d = depositOf.find(container); d != depositOf.end())
                row += d->second;
            const auto first = firstOf.find(container);
            if (first != firstOf.end())
                row += static_cast<std::int64_t>(first->second.date);
            const auto* s = reinterpret_cast<const char*>(sqlite3_column_text(contractsRead, status));
            const bool onHire = s && sqlite3_stricmp(s, "L") == 0;
            const bool confirmed = s && (sqlite3_stricmp(s, "P") == 0 || sqlite3_stricmp(s, "D") == 0);
            const int pages = onHire ? 2 : 1;
            bareRows += pages + (first != firstOf.end() ? 1 : 0);
            seen += pages * row;
            // The pages' rows: a paid deposit the charges leave in credit; on hire, charges over it.
            const auto d = depositOf.find(container);
            const std::int64_t paid = d == depositOf.end() ? 0 : d->second;
            const auto c = costOf.find(number);
            const std::int64_t charges = columnMoney(contractsRead, 6) + columnMoney(contractsRead, 7) +
                                         (c == costOf.end() ? 0 : c->second);
            const std::int64_t rest = columnMoney(contractsRead, 4) - columnMoney(contractsRead, 8) +
                                      columnMoney(contractsRead, 9) - columnMoney(contractsRead, 10);
            const bool inCredit = paid > 0 && (confirmed ? 0 : charges) + rest < 0;
            const bool depleted = onHire && paid >= 0 && charges + rest > 0;
            liabilityRows += inCredit ? 1 : 0;
            depletedRows += depleted ? 1 : 0;
            if (listing && inCredit)
                liabilityKeys.push_back(std::to_string(number) + "|" + amount(paid) + "|" +
                                        amount((confirmed ? 0 : charges) + rest));
            if (listing && depleted)
                depletedKeys.push_back(std::to_string(number) + "|" + amount(paid) + "|" + amount(charges + rest));
        }
        sqlite3_reset(contractsRead);
        return seen;
    };
    DepositReportChoices c;
    c.BranchText = u"All Branches"_s;
    std::int64_t listed = 0;
    // A page's rows, each a row of value cells: its contract, deposit paid and balance.
    const auto rowsOf = [](const QStringList& lines) {
        std::vector<std::string> rows;
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            if (lines[i] != u"<tr>"_s || !lines[i + 1].startsWith(u"<td align='"_s))
                continue;
            QStringList cells;
            for (qsizetype k = i + 1; k < lines.size() && lines[k] != u"</tr>"_s; ++k)
                cells << lines[k].mid(lines[k].indexOf(u'>') + 1).chopped(5);   // "<td ...>" and "</td>" off
            rows.push_back((cells.value(0) + u'|' + cells.value(4) + u'|' + cells.value(5)).toStdString());
        }
        return rows;
    };
    std::vector<std::string> liabilityListed, depletedListed;
    const auto run = [&] {
        try {
            ReportPage a, b;
            WriteDepositLiabilityReport(c, a);
            WriteDepletedDepositsReport(c, b);
            listed = a.lines().size() + b.lines().size();
            if (listing) {
                liabilityListed = rowsOf(a.lines());
                depletedListed = rowsOf(b.lines());
            }
        } catch (const Error& e) {
            const std::string why = (e.description() + u" in "_s + e.source()).toStdString();
            state.SkipWithError(why.c_str());
        }
    };
    // Once, untimed: each page lists the contracts the least finds for it, with the same deposit
    // paid and balance.
    listing = true;
    run();
    bareRun();
    listing = false;
    if (!state.error_occurred()) {
        std::string why = rowsDiffer("liability rows", liabilityListed, liabilityKeys);
        if (why.empty())
            why = rowsDiffer("depleted-deposit rows", depletedListed, depletedKeys);
        if (!why.empty())
            state.SkipWithError(why.c_str());
    }
    if (!state.error_occurred()) {
        runBeside(state, run, bareRun);
        reportGrowth(state, "deposit_pages", contracts);
    }
    state.counters["contracts"] = contracts;
    state.counters["page_lines"] = static_cast<double>(listed);
    state.counters["bare_rows"] = static_cast<double>(bareRows);
    for (sqlite3_stmt* st : {contractsRead, costs, deposits, payments})
        sqlite3_finalize(st);
    sqlite3_close(bare);
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_DepositBalancePagesOverBareReads)
    ->Arg(contractCount())
    ->Arg(4 * contractCount())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
