// The customer reconciliation statement of one month over 1,000 and 4,000 customers
// (QB_BENCH_RECON_CUSTOMERS sets the smaller count), each with two invoiced bookings, a receipt, a
// journal and unallocated funds, encrypted. Against the least reads of the same rows by hand, by
// prepared statements straight on SQLite: each table the figures need read once for all customers,
// on the indexes the rows need, the rows kept by customer.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians; growth
// and bare_growth the growth per doubling of customers.

#include "core/CompanyConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "reports/crCustomerRecon.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <cstdlib>
#include <map>
#include <unordered_map>
#include <memory>
#include <string>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

int customerCount() { return benchCount("QB_BENCH_RECON_CUSTOMERS", 1000); }

QString code(int i) { return u"C%1"_s.arg(i, 5, 10, QLatin1Char('0')); }

const CompanyFile& reconCompany(int customers)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[customers];
    if (c)
        return *c;
    c = makeCompanyFile({u"Bookings"_s, u"CustomerMaster"_s, u"TransactionHeader"_s, u"BookingReceiptMatch"_s,
                         u"JournalProcessing"_s, u"CustomerUnallocatedFunds"_s, u"ReservationAdditionalCosts"_s},
                        [&](db::Connection& db) {
                            for (int i = 0; i < customers; ++i) {
                                db.execute(u"INSERT INTO CustomerMaster (Number, Description) VALUES (?, 'Customer')"_s,
                                           {code(i)});
                                for (int k = 0; k < 2; ++k) {
                                    const int n = 2 * i + k + 1;
                                    db.execute(u"INSERT INTO Bookings (BookingNumber, ClientCode, ArrivalDate, DepartureDate, "
                                               u"Invoiced, ItemPrice, HourTotalAmount, ItemCode, Status, GroupNumber, "
                                               u"ClientDescription, ArrivalTime, DepartureTime, CreationTimestamp, "
                                               u"DurationCharged, WebCreationTimeStamp) VALUES (?, ?, #3/2/2024#, #3/9/2024#, "
                                               u"True, 100, 0, 'I1', 'A', 0, 'x', #08:00:00#, #08:00:00#, #3/1/2024#, 1, "
                                               u"#3/1/2024#)"_s,
                                               {n, code(i)});
                                }
                                db.execute(u"INSERT INTO TransactionHeader (Id, CustCode, TransactionType, PaymentDate, Price1, "
                                           u"BookingNum, ContractNum) VALUES (?, ?, 2, #3/15/2024#, 50, 0, 0)"_s,
                                           {i + 1, code(i)});
                                db.execute(u"INSERT INTO BookingReceiptMatch (ResNum, Amount, TransactionId) VALUES (?, 50, ?)"_s,
                                           {2 * i + 1, i + 1});
                                db.execute(u"INSERT INTO JournalProcessing (DAccountType, DAccountCode, CAccountType, "
                                           u"CAccountCode, Amount, [Date]) VALUES (1, ?, 0, '1000', 5, #3/10/2024#)"_s,
                                           {code(i)});
                                db.execute(u"INSERT INTO CustomerUnallocatedFunds (Number, Amount, TransactionId) VALUES "
                                           u"(?, 3, ?)"_s,
                                           {code(i), i + 1});
                            }
                        });
    return *c;
}

void BM_CustomerReconOverBareReads(benchmark::State& state)
{
    const int customers = static_cast<int>(state.range(0));
    const CompanyFile& company = reconCompany(customers);
    CompanyConnection() = db::openFileDatabase(company.path, Password);

    sqlite3* bare = openBareReader(company.path);
    const QString to = u"#3/31/2024#"_s;
    // Every statement gives the customer in its first column, so the rows are kept by customer.
    std::vector<sqlite3_stmt*> passes;
    for (const QString& sql : {
             u"SELECT Number, Description FROM CustomerMaster"_s,
             u"SELECT ClientCode, * FROM Bookings WHERE DepartureDate <= "_s + to + u" AND Invoiced = True"_s,
             u"SELECT TransactionHeader.CustCode, TransactionHeader.PaymentDate, BookingReceiptMatch.Amount FROM "
             u"BookingReceiptMatch INNER JOIN TransactionHeader ON BookingReceiptMatch.TransactionID = "
             u"TransactionHeader.ID WHERE TransactionHeader.PaymentDate <= "_s + to,
             u"SELECT DAccountCode, CAccountCode, DAccountType, CAccountType, Amount FROM JournalProcessing WHERE "
             u"(DAccountType = 1 OR CAccountType = 1) AND [Date] <= "_s + to,
             u"SELECT DISTINCT Bookings.ClientCode, Deposits.ResNum FROM (Bookings INNER JOIN Deposits ON "
             u"Bookings.BookingNumber = Deposits.ResNum) INNER JOIN TransactionHeader ON Deposits.ResNum = "
             u"TransactionHeader.BookingNum WHERE Deposits.Raised = True AND Deposits.AmountPaid > 0"_s,
             u"SELECT DISTINCT Contracts.CustomerCode, Contracts.Id FROM (Contracts INNER JOIN ContractDeposits ON "
             u"Contracts.Id = ContractDeposits.ContractId) INNER JOIN TransactionHeader ON ContractDeposits.ContractId = "
             u"TransactionHeader.ContractNum WHERE ContractDeposits.Raised = True AND ContractDeposits.AmountPaid > 0"_s,
             u"SELECT CustomerUnallocatedFunds.Number, CustomerUnallocatedFunds.Amount FROM CustomerUnallocatedFunds "
             u"INNER JOIN TransactionHeader ON CustomerUnallocatedFunds.TransactionId = TransactionHeader.ID WHERE "
             u"TransactionHeader.PaymentDate <= "_s + to,
             u"SELECT DISTINCT ClientCode, ItemCode FROM Bookings WHERE ArrivalDate <= "_s + to + u" AND Status <> 'C'"_s,
             u"SELECT ReservationNum, * FROM ReservationAdditionalCosts"_s})
        passes.push_back(prepare(bare, sql));

    std::int64_t bareRows = 0;
    const auto bareRun = [&] {
        bareRows = 0;
        std::unordered_map<std::string, std::int64_t> byCustomer;
        for (sqlite3_stmt* st : passes) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                const std::int64_t seen = readRow(st, 1);
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                byCustomer[key ? key : ""] += seen;
                ++bareRows;
            }
            sqlite3_reset(st);
        }
        return bareRows + static_cast<std::int64_t>(byCustomer.size());
    };
    std::vector<QString> codes;
    for (int i = 0; i < customers; ++i)
        codes.push_back(code(i));
    const auto run = [&] {
        try {
            crCustomerRecon report;
            report.dateFrom = DateTime::fromDate(QDate(2024, 3, 1));
            report.dateTo = DateTime::fromDate(QDate(2024, 3, 31));
            int failed = 0;
            report.ReadPeriod();   // as the report does before its customers
            for (const QString& c : codes)
                failed += report.CustomerFigures(c, [](const DateTime&) { return Currency(); }).FailedSteps;
            if (failed > 0) {
                const db::RecordsetPtr log = CompanyConnection()->openRecordset(
                    u"SELECT Description, ErrorDescription FROM ErrorLog"_s, db::CursorType::ForwardOnly,
                    db::LockType::ReadOnly);
                const std::string why = log->eof() ? std::string("a step of the statement failed")
                                                   : (log->field(0).value().toString() + u": "_s +
                                                      log->field(1).value().toString()).toStdString();
                state.SkipWithError(why.c_str());
            }
        } catch (const Error& e) {
            const std::string why = (e.description() + u" in "_s + e.source()).toStdString();
            state.SkipWithError(why.c_str());
        }
    };
    runBeside(state, run, bareRun);
    reportGrowth(state, "recon", customers);
    state.counters["bare_rows"] = static_cast<double>(bareRows);

    for (sqlite3_stmt* st : passes)
        sqlite3_finalize(st);
    sqlite3_close(bare);
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_CustomerReconOverBareReads)
    ->Arg(customerCount())
    ->Arg(4 * customerCount())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
