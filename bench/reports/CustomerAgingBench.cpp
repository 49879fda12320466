// The customer aging for March 2025 over 2,000 and 8,000 customers (QB_BENCH_AGING_CUSTOMERS sets
// the smaller count), each with five months of booking invoices (one a month, November to March),
// a receipt matched to each, a debit and a credit journal, an unallocated fund and a booking
// deposit, encrypted. Against the least reads of the same rows by hand, by prepared statements
// straight on SQLite: each table the figures need read once for all customers, on the indexes the
// rows need, the rows kept by customer.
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
    // Every statement gives the customer (or the booking) in its first column, so the rows are kept
    // by it. The month ends on 31 March; the deposits paid count up to its first day.
    const QString end = u"#4/1/2025#"_s;
    const QString held = u"Raised = True AND %1.AmountPaid > 0 AND ((%1.Applied = False AND %1.Refunded = False) OR "
                         u"((TransactionHeader.TransactionType = 5 OR TransactionHeader.TransactionType = 6) AND "
                         u"TransactionHeader.PaymentDate >= #4/1/2025#))"_s;
    std::vector<sqlite3_stmt*> passes;
    for (const QString& sql : {
             u"SELECT ClientCode, BookingNumber, ArrivalDate, DepartureDate, ItemCode, ItemPrice, HourTotalAmount, "
             u"GroupNumber, TariffToReservation, CostToReservation FROM Bookings WHERE Invoiced = True AND "
             u"DepartureDate < "_s + end,
             u"SELECT ReservationAdditionalCosts.ReservationNum, ReservationAdditionalCosts.InclCharge FROM "
             u"ReservationAdditionalCosts INNER JOIN Bookings ON ReservationAdditionalCosts.ReservationNum = "
             u"Bookings.BookingNumber WHERE Bookings.Invoiced = True AND Bookings.DepartureDate < "_s + end,
             u"SELECT TransactionHeader.CustCode, TransactionHeader.PaymentDate, BookingReceiptMatch.Amount FROM "
             u"BookingReceiptMatch INNER JOIN TransactionHeader ON BookingReceiptMatch.TransactionID = "
             u"TransactionHeader.ID WHERE TransactionHeader.PaymentDate < "_s + end,
             u"SELECT CustomerUnallocatedFunds.Number, CustomerUnallocatedFunds.Amount FROM CustomerUnallocatedFunds "
             u"INNER JOIN TransactionHeader ON CustomerUnallocatedFunds.TransactionId = TransactionHeader.ID WHERE "
             u"TransactionHeader.PaymentDate < #3/31/2025#"_s,
             u"SELECT DAccountCode, CAccountCode, DAccountType, CAccountType, Amount, [Date] FROM JournalProcessing "
             u"WHERE (DAccountType = 1 OR CAccountType = 1) AND [Date] < "_s + end,
             u"SELECT BookingNum, Price1 FROM TransactionHeader WHERE TransactionType = 3 AND PaymentDate < #3/2/2025#"_s,
             u"SELECT DISTINCT Bookings.ClientCode, Deposits.ResNum FROM (Bookings INNER JOIN Deposits ON "
             u"Bookings.BookingNumber = Deposits.ResNum) INNER JOIN TransactionHeader ON TransactionHeader.BookingNum = "
             u"Deposits.ResNum WHERE Deposits."_s + held.arg(u"Deposits"_s),
             u"SELECT DISTINCT Contracts.CustomerCode, Contracts.Id FROM (Contracts INNER JOIN ContractDeposits ON "
             u"Contracts.Id = ContractDeposits.ContractId) INNER JOIN TransactionHeader ON TransactionHeader.ContractNum "
             u"= ContractDeposits.ContractId WHERE ContractDeposits."_s + held.arg(u"ContractDeposits"_s)})
        passes.push_back(prepare(bare, sql));

    std::int64_t bareRows = 0;
    const auto bareRun = [&] {
        bareRows = 0;
        std::unordered_map<std::string, std::int64_t> byKey;
        for (sqlite3_stmt* st : passes) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                const std::int64_t seen = readRow(st, 1);
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                byKey[key ? key : ""] += seen;
                ++bareRows;
            }
            sqlite3_reset(st);
        }
        return bareRows + static_cast<std::int64_t>(byKey.size());
    };
    double rows = 0;
    const auto run = [&] {
        try {
            crCustomerAging report;
            report.Customers = &customers;
            report.dateFrom = DateTime::fromDate(QDate(2025, 3, 1));
            report.dateTo = DateTime::fromDate(QDate(2025, 3, 31));
            report.GenerateReport();
            rows = report.data() ? report.data()->recordCount() : 0;
        } catch (const Error& e) {
            const std::string why = (e.description() + u" in "_s + e.source()).toStdString();
            state.SkipWithError(why.c_str());
        }
    };
    runBeside(state, run, bareRun);
    reportGrowth(state, "aging", count);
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
