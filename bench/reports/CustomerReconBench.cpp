// The customer reconciliation statement of one month over 2,000 customers (QB_BENCH_RECON_CUSTOMERS
// sets another count), each with two invoiced bookings, a receipt, a journal and unallocated
// funds, encrypted. Against the least reads of the same rows by hand, by prepared statements
// straight on SQLite: per customer the same selections, per booking the look-up of its cost lines.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians.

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
#include <memory>
#include <string>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

int customerCount() { return benchCount("QB_BENCH_RECON_CUSTOMERS", 2000); }

QString code(int i) { return u"C%1"_s.arg(i, 5, 10, QLatin1Char('0')); }

const CompanyFile& reconCompany()
{
    static std::unique_ptr<CompanyFile> c;
    if (c)
        return *c;
    const int customers = customerCount();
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
    const CompanyFile& company = reconCompany();
    CompanyConnection() = db::openFileDatabase(company.path, Password);
    const int customers = customerCount();

    sqlite3* bare = openBareReader(company.path);
    const QString to = u"#3/31/2024#"_s;
    const QString from = u"#3/1/2024#"_s;
    std::vector<sqlite3_stmt*> perCustomer;
    for (const QString& sql : {
             u"SELECT * FROM Bookings WHERE ClientCode = ? AND DepartureDate <= "_s + to + u" AND Invoiced = True"_s,
             u"SELECT Sum(BookingReceiptMatch.Amount) FROM BookingReceiptMatch INNER JOIN TransactionHeader ON "
             u"BookingReceiptMatch.TransactionID = TransactionHeader.ID WHERE TransactionHeader.CustCode = ? AND "
             u"TransactionHeader.PaymentDate >= "_s + from + u" AND TransactionHeader.PaymentDate <= "_s + to,
             u"SELECT Sum(BookingReceiptMatch.Amount) FROM BookingReceiptMatch INNER JOIN TransactionHeader ON "
             u"BookingReceiptMatch.TransactionID = TransactionHeader.ID WHERE TransactionHeader.CustCode = ? AND "
             u"TransactionHeader.PaymentDate < "_s + from,
             u"SELECT Sum(Amount) FROM JournalProcessing WHERE DAccountType = 1 AND DAccountCode = ? AND [Date] <= "_s + to,
             u"SELECT Sum(Amount) FROM JournalProcessing WHERE CAccountType = 1 AND CAccountCode = ? AND [Date] <= "_s + to,
             u"SELECT DISTINCT Deposits.ResNum FROM (Bookings INNER JOIN Deposits ON Bookings.BookingNumber = "
             u"Deposits.ResNum) INNER JOIN TransactionHeader ON Deposits.ResNum = TransactionHeader.BookingNum WHERE "
             u"Bookings.ClientCode = ? AND Deposits.Raised = True AND Deposits.AmountPaid > 0"_s,
             u"SELECT DISTINCT Contracts.Id FROM (Contracts INNER JOIN ContractDeposits ON Contracts.Id = "
             u"ContractDeposits.ContractId) INNER JOIN TransactionHeader ON ContractDeposits.ContractId = "
             u"TransactionHeader.ContractNum WHERE Contracts.CustomerCode = ? AND ContractDeposits.Raised = True AND "
             u"ContractDeposits.AmountPaid > 0"_s,
             u"SELECT Sum(CustomerUnallocatedFunds.Amount) FROM CustomerUnallocatedFunds INNER JOIN TransactionHeader ON "
             u"CustomerUnallocatedFunds.TransactionId = TransactionHeader.ID WHERE CustomerUnallocatedFunds.Number = ? AND "
             u"TransactionHeader.PaymentDate <= "_s + to,
             u"SELECT DISTINCT ItemCode FROM Bookings WHERE ClientCode = ? AND ArrivalDate <= "_s + to +
                 u" AND Status <> 'C'"_s})
        perCustomer.push_back(prepare(bare, sql));
    sqlite3_stmt* costs = prepare(bare, u"SELECT * FROM ReservationAdditionalCosts WHERE ReservationNum = ?"_s);

    std::int64_t bareRows = 0;
    const auto bareRun = [&] {
        bareRows = 0;
        for (int i = 0; i < customers; ++i) {
            const std::string c = code(i).toStdString();
            std::vector<std::int64_t> bookings;
            for (std::size_t s = 0; s < perCustomer.size(); ++s) {
                sqlite3_stmt* st = perCustomer[s];
                sqlite3_bind_text(st, 1, c.c_str(), -1, SQLITE_TRANSIENT);
                if (s == 0) {
                    while (sqlite3_step(st) == SQLITE_ROW) {
                        for (int col = 0; col < sqlite3_column_count(st); ++col)
                            (void)sqlite3_column_value(st, col);
                        bookings.push_back(sqlite3_column_int64(st, 0));
                        ++bareRows;
                    }
                    sqlite3_reset(st);
                } else {
                    bareRows += readAll(st);
                }
            }
            for (const std::int64_t b : bookings) {
                sqlite3_bind_int64(costs, 1, b);
                bareRows += readAll(costs);
            }
        }
        return bareRows;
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
    state.counters["customers"] = customers;
    state.counters["bare_rows"] = static_cast<double>(bareRows);

    for (sqlite3_stmt* st : perCustomer)
        sqlite3_finalize(st);
    sqlite3_finalize(costs);
    sqlite3_close(bare);
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_CustomerReconOverBareReads)->Unit(benchmark::kMillisecond)->Iterations(3);
