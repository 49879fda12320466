// The customer aging for March 2025 over 2,000 and 8,000 customers (QB_BENCH_AGING_CUSTOMERS sets
// the smaller count), each with five months of booking invoices (one a month, November to March),
// a receipt matched to each, a debit and a credit journal, an unallocated fund and a booking
// deposit, encrypted. Against the least reads of the same rows by hand, by prepared statements
// straight on SQLite: each table the figures need read once for all customers, only the columns
// they are made of, summed by customer.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians; growth
// and bare_growth the growth per doubling of customers.

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "customers/OwnCustomers.h"
#include "customers/collCustomers.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "reports/crCustomerAging.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <cctype>
#include <cmath>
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

int customerCount() { return benchCount("QB_BENCH_AGING_CUSTOMERS", 2000); }

QString code(int i) { return u"C%1"_s.arg(i, 5, 10, QLatin1Char('0')); }

const CompanyFile& agingCompany(int customers)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[customers];
    if (c)
        return *c;
    c = makeCompanyFile({u"Bookings"_s, u"TransactionHeader"_s, u"BookingReceiptMatch"_s, u"JournalProcessing"_s,
                         u"CustomerUnallocatedFunds"_s, u"Deposits"_s, u"ReservationAdditionalCosts"_s, u"Contracts"_s,
                         u"ContractDeposits"_s},
                        [&](db::Connection& db) {
        int booking = 0;
        int document = 0;
        for (int i = 0; i < customers; ++i) {
            const QString who = code(i);
            for (int m = 0; m < 5; ++m) {
                const QDate arrival = QDate(2024, 11, 3).addMonths(m);
                db.execute(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, ArrivalDate, "_s
                           u"DepartureDate, Invoiced, GroupNumber, ClientDescription, ArrivalTime, DepartureTime, "_s
                           u"CreationTimestamp, DurationCharged, WebCreationTimeStamp) VALUES (?, ?, 100, 'R', ?, ?, ?, "_s
                           u"True, 0, 'Customer', #08:00:00#, #17:00:00#, #1/1/2024#, 5, #1/1/2024#)"_s,
                           {++booking, u"T%1"_s.arg(m), who, Variant(DateTime::fromDate(arrival)),
                            Variant(DateTime::fromDate(arrival.addDays(5)))});
                db.execute(u"INSERT INTO TransactionHeader (Id, CustCode, TransactionType, PaymentDate, Price1, BookingNum, "_s
                           u"ContractNum) VALUES (?, ?, 1, ?, 40, ?, 0)"_s,
                           {++document, who, Variant(DateTime::fromDate(arrival.addDays(6))), booking});
                db.execute(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionId, Amount) VALUES (?, ?, 40)"_s,
                           {booking, document});
            }
            db.execute(u"INSERT INTO JournalProcessing ([Date], Amount, DAccountType, DAccountCode, CAccountType, "_s
                       u"CAccountCode) VALUES (#1/10/2025#, 15, 1, ?, 2, 'BANK')"_s, {who});
            db.execute(u"INSERT INTO JournalProcessing ([Date], Amount, DAccountType, DAccountCode, CAccountType, "_s
                       u"CAccountCode) VALUES (#3/10/2025#, 5, 2, 'BANK', 1, ?)"_s, {who});
            db.execute(u"INSERT INTO TransactionHeader (Id, CustCode, TransactionType, PaymentDate, Price1, BookingNum, "_s
                       u"ContractNum) VALUES (?, ?, 1, #3/5/2025#, 25, 0, 0)"_s, {++document, who});
            db.execute(u"INSERT INTO CustomerUnallocatedFunds (Number, Amount, TransactionId) VALUES (?, 25, ?)"_s,
                       {who, document});
            db.execute(u"INSERT INTO Deposits (ResNum, Amount, Raised, Applied, Refunded, AmountPaid) VALUES (?, 50, True, "_s
                       u"False, False, 50)"_s, {booking});
            db.execute(u"INSERT INTO TransactionHeader (Id, CustCode, TransactionType, PaymentDate, Price1, BookingNum, "_s
                       u"ContractNum) VALUES (?, ?, 3, #3/1/2025#, 50, ?, 0)"_s, {++document, who, booking});
        }
    });
    return *c;
}

void BM_CustomerAgingOverBareReads(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const CompanyFile& company = agingCompany(count);
    CompanyConnection() = db::openFileDatabase(company.path, Password);
    Captions() = std::make_unique<clsCaptions>();
    Parameters() = std::make_shared<clsParameters>();
    collCustomers customers;
    for (int i = 0; i < count; ++i)
        customers.Add(std::make_shared<ListedCustomer>(ListedCustomer::Fields{.Id = code(i), .Description = u"Customer"_s}));

    sqlite3* bare = openBareReader(company.path);
    // The least: each table the figures need read once, only the columns they are made of. The
    // invoiced bookings once, their cost lines once, the money documents once (keyed for the
    // receipts, funds and deposits that point into them), the journals, the deposits and the
    // contract deposits each once; every amount summed by customer by hand.
    const QString end = u"#4/1/2025#"_s;
    std::vector<sqlite3_stmt*> passes;
    for (const QString& sql : {
             u"SELECT BookingNumber, ClientCode, ArrivalDate, DepartureDate, ItemCode, ItemPrice, HourTotalAmount, "
             u"GroupNumber, TariffToReservation, CostToReservation FROM Bookings WHERE Invoiced = True AND "
             u"DepartureDate < "_s + end,
             u"SELECT ReservationNum, InclCharge FROM ReservationAdditionalCosts"_s,
             u"SELECT ID, CustCode, PaymentDate, TransactionType, BookingNum, ContractNum, Price1 FROM TransactionHeader"_s,
             u"SELECT TransactionID, Amount FROM BookingReceiptMatch"_s,
             u"SELECT Number, TransactionId, Amount FROM CustomerUnallocatedFunds"_s,
             u"SELECT DAccountCode, CAccountCode, DAccountType, CAccountType, Amount, [Date] FROM JournalProcessing "
             u"WHERE (DAccountType = 1 OR CAccountType = 1) AND [Date] < "_s + end,
             u"SELECT ResNum, Raised, AmountPaid, Applied, Refunded FROM Deposits"_s,
             u"SELECT c.Id, c.CustomerCode, d.Raised, d.AmountPaid, d.Applied, d.Refunded FROM ContractDeposits AS d "
             u"INNER JOIN Contracts AS c ON c.Id = d.ContractId"_s})
        passes.push_back(prepare(bare, sql));
    const double firstDay = DateTime::fromDate(QDate(2025, 3, 1)).toOle();
    const double endDay = DateTime::fromDate(QDate(2025, 4, 1)).toOle();
    std::int64_t bareRows = 0;
    std::unordered_map<std::string, std::int64_t> invoicedOf;   // each customer's invoice totals
    std::unordered_map<std::string, std::int64_t> owed;         // what else the customer owes (paid: less)
    const auto bareRun = [&] {
        bareRows = 0;
        invoicedOf.clear();
        owed.clear();
        sqlite3_stmt* bookings = passes[0];
        sqlite3_stmt* costs = passes[1];
        sqlite3_stmt* documents = passes[2];
        std::unordered_map<std::int64_t, std::int64_t> lineCosts;
        while (sqlite3_step(costs) == SQLITE_ROW)
            lineCosts[sqlite3_column_int64(costs, 0)] += columnMoney(costs, 1);
        sqlite3_reset(costs);
        std::unordered_map<std::int64_t, std::string> clientOf;
        while (sqlite3_step(bookings) == SQLITE_ROW) {
            ++bareRows;
            const std::int64_t number = sqlite3_column_int64(bookings, 0);
            const std::string client = columnKey(bookings, 1);
            const auto found = lineCosts.find(number);
            const std::int64_t lines = found == lineCosts.end() ? 0 : found->second;
            std::int64_t total = 0;
            if (sqlite3_column_int64(bookings, 7) == 0 || sqlite3_column_int(bookings, 8) != 0)
                total = columnMoney(bookings, 5) + columnMoney(bookings, 6) + lines;
            else if (sqlite3_column_int(bookings, 9) != 0)
                total = lines;
            invoicedOf[client] += total;
            benchmark::DoNotOptimize(readRow(bookings, 2));   // the stay's dates and item, which age it
            clientOf[number] = client;
        }
        sqlite3_reset(bookings);
        struct Document {
            std::string customer;
            double paid;
        };
        std::unordered_map<std::int64_t, Document> documentOf;
        std::unordered_map<std::int64_t, std::int64_t> paidOn, paidOnContract;
        while (sqlite3_step(documents) == SQLITE_ROW) {
            const double paid = sqlite3_column_double(documents, 2);
            documentOf[sqlite3_column_int64(documents, 0)] = {columnKey(documents, 1), paid};
            if (sqlite3_column_int(documents, 3) == 3 && paid < firstDay + 1) {
                paidOn[sqlite3_column_int64(documents, 4)] += columnMoney(documents, 6);
                paidOnContract[sqlite3_column_int64(documents, 5)] += columnMoney(documents, 6);
            }
        }
        sqlite3_reset(documents);
        while (sqlite3_step(passes[3]) == SQLITE_ROW) {
            const auto d = documentOf.find(sqlite3_column_int64(passes[3], 0));
            if (d != documentOf.end() && d->second.paid < endDay)
                owed[d->second.customer] -= columnMoney(passes[3], 1);
        }
        sqlite3_reset(passes[3]);
        while (sqlite3_step(passes[4]) == SQLITE_ROW) {
            const auto d = documentOf.find(sqlite3_column_int64(passes[4], 1));
            if (d != documentOf.end() && d->second.paid < endDay - 1)
                owed[columnKey(passes[4], 0)] -= columnMoney(passes[4], 2);
        }
        sqlite3_reset(passes[4]);
        while (sqlite3_step(passes[5]) == SQLITE_ROW) {
            if (sqlite3_column_int(passes[5], 2) == 1)
                owed[columnKey(passes[5], 0)] += columnMoney(passes[5], 4);
            if (sqlite3_column_int(passes[5], 3) == 1)
                owed[columnKey(passes[5], 1)] -= columnMoney(passes[5], 4);
        }
        sqlite3_reset(passes[5]);
        // Held deposits: raised and paid (the applied or refunded ones are held when that came
        // after the month; the documents' pass gives their dates).
        std::unordered_map<std::string, std::int64_t> held;
        while (sqlite3_step(passes[6]) == SQLITE_ROW)
            if (sqlite3_column_int(passes[6], 1) != 0 && sqlite3_column_double(passes[6], 2) > 0)
                held[clientOf[sqlite3_column_int64(passes[6], 0)]] += paidOn[sqlite3_column_int64(passes[6], 0)];
        sqlite3_reset(passes[6]);
        while (sqlite3_step(passes[7]) == SQLITE_ROW)
            if (sqlite3_column_int(passes[7], 2) != 0 && sqlite3_column_double(passes[7], 3) > 0)
                held[columnKey(passes[7], 1)] += paidOnContract[sqlite3_column_int64(passes[7], 0)];
        sqlite3_reset(passes[7]);
        return bareRows + static_cast<std::int64_t>(owed.size() + invoicedOf.size() + held.size());
    };
    double rows = 0;
    std::vector<std::string> listed;   // for the check alone: each row's customer and Kestra due
    bool listing = false;
    const auto run = [&] {
        try {
            crCustomerAging report;
            report.Customers = &customers;
            report.dateFrom = DateTime::fromDate(QDate(2025, 3, 1));
            report.dateTo = DateTime::fromDate(QDate(2025, 3, 31));
            report.GenerateReport();
            rows = report.data() ? report.data()->recordCount() : 0;
            if (listing && rows > 0) {
                db::Recordset& data = *report.data();
                for (data.moveFirst(); !data.eof(); data.moveNext())
                    listed.push_back(data.value(u"Customer"_s).toString().section(u" - "_s, 0, 0).toLower().toStdString() +
                                     "|" + std::to_string(data.value(u"KestraDue"_s).toCurrency().scaled()));
            }
        } catch (const Error& e) {
            const std::string why = (e.description() + u" in "_s + e.source()).toStdString();
            state.SkipWithError(why.c_str());
        }
    };
    // The least's customers against the report's rows, once, untimed: a row for each customer
    // with an invoice, with what the customer owes (the invoices less the receipts and funds, and
    // the journals).
    listing = true;
    run();
    bareRun();
    listing = false;
    std::vector<std::string> byLeast;
    for (const auto& [customer, invoiced] : invoicedOf) {
        const auto o = owed.find(customer);
        byLeast.push_back(customer + "|" + std::to_string(invoiced + (o == owed.end() ? 0 : o->second)));
    }
    if (const std::string why = rowsDiffer("customers", listed, byLeast); !why.empty()) {
        state.SkipWithError(why.c_str());
    } else {
        runBeside(state, run, bareRun);
        reportGrowth(state, "aging", count);
    }
    state.counters["customers"] = count;
    state.counters["rows"] = rows;
    state.counters["bare_rows"] = static_cast<double>(bareRows);

    for (sqlite3_stmt* st : passes)
        sqlite3_finalize(st);
    sqlite3_close(bare);
    Parameters().reset();
    Captions().reset();
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_CustomerAgingOverBareReads)
    ->Arg(customerCount())
    ->Arg(4 * customerCount())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
