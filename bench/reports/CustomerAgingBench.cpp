// The customer aging for March 2025 over 2,000 customers (QB_BENCH_AGING_CUSTOMERS sets another
// count), each with five months of booking invoices (one a month, November to March), a receipt
// matched to each, a debit and a credit journal, an unallocated fund and a booking deposit,
// encrypted. Against the least reads of the same rows by prepared statements straight on SQLite:
// per customer the same queries the report asks, each aged booking and its additional costs.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians.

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
#include <memory>
#include <string>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

int customerCount() { return benchCount("QB_BENCH_AGING_CUSTOMERS", 2000); }

QString code(int i) { return u"C%1"_s.arg(i, 5, 10, QLatin1Char('0')); }

const CompanyFile& agingCompany()
{
    static std::unique_ptr<CompanyFile> c;
    if (c)
        return *c;
    c = makeCompanyFile({u"Bookings"_s, u"TransactionHeader"_s, u"BookingReceiptMatch"_s, u"JournalProcessing"_s,
                         u"CustomerUnallocatedFunds"_s, u"Deposits"_s, u"ReservationAdditionalCosts"_s},
                        [&](db::Connection& db) {
        int booking = 0;
        int document = 0;
        for (int i = 0; i < customerCount(); ++i) {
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
    const CompanyFile& company = agingCompany();
    CompanyConnection() = db::openFileDatabase(company.path, Password);
    Captions() = std::make_unique<clsCaptions>();
    Parameters() = std::make_shared<clsParameters>();
    collCustomers customers;
    for (int i = 0; i < customerCount(); ++i)
        customers.Add(std::make_shared<ListedCustomer>(ListedCustomer::Fields{.Id = code(i), .Description = u"Customer"_s}));

    sqlite3* bare = openBareReader(company.path);
    // One statement per window, its days written in as the report writes them.
    const char16_t* bounds[5][2] = {{u"#1/1/1900#", u"#12/1/2024#"},
                                    {u"#12/1/2024#", u"#1/1/2025#"},
                                    {u"#1/1/2025#", u"#2/1/2025#"},
                                    {u"#2/1/2025#", u"#3/1/2025#"},
                                    {u"#3/1/2025#", u"#4/1/2025#"}};
    std::vector<std::vector<sqlite3_stmt*>> windows;
    for (const auto& b : bounds) {
        const QString from = QString::fromUtf16(b[0]);
        const QString to = QString::fromUtf16(b[1]);
        windows.push_back({
            prepare(bare, u"SELECT BookingNumber FROM Bookings WHERE ClientCode = ? AND Invoiced = True AND ArrivalDate >= "_s +
                              from + u" AND DepartureDate < "_s + to),
            prepare(bare, u"SELECT BookingReceiptMatch.Amount FROM BookingReceiptMatch INNER JOIN TransactionHeader ON "_s
                          u"BookingReceiptMatch.TransactionID = TransactionHeader.ID WHERE TransactionHeader.CustCode = ? AND "_s
                          u"TransactionHeader.PaymentDate >= "_s + from + u" AND TransactionHeader.PaymentDate < "_s + to),
            prepare(bare, u"SELECT Amount FROM JournalProcessing WHERE DAccountType = 1 AND DAccountCode = ? AND [Date] >= "_s +
                              from + u" AND [Date] < "_s + to),
            prepare(bare, u"SELECT Amount FROM JournalProcessing WHERE CAccountType = 1 AND CAccountCode = ? AND [Date] >= "_s +
                              from + u" AND [Date] < "_s + to),
        });
    }
    sqlite3_stmt* bookingRow = prepare(bare, u"SELECT * FROM Bookings WHERE BookingNumber = ?"_s);
    sqlite3_stmt* costs = prepare(bare, u"SELECT * FROM ReservationAdditionalCosts WHERE ReservationNum = ?"_s);
    sqlite3_stmt* funds = prepare(bare, u"SELECT CustomerUnallocatedFunds.Amount FROM CustomerUnallocatedFunds INNER JOIN "_s
                                        u"TransactionHeader ON CustomerUnallocatedFunds.TransactionId = TransactionHeader.ID "_s
                                        u"WHERE CustomerUnallocatedFunds.Number = ? AND TransactionHeader.PaymentDate < #3/31/2025#"_s);
    sqlite3_stmt* deposits = prepare(bare, u"SELECT Deposits.ResNum FROM (Bookings INNER JOIN Deposits ON Bookings.BookingNumber "_s
                                           u"= Deposits.ResNum) INNER JOIN TransactionHeader ON TransactionHeader.BookingNum = "_s
                                           u"Deposits.ResNum WHERE Bookings.ClientCode = ? AND Deposits.Raised = True AND "_s
                                           u"Deposits.AmountPaid > 0 AND Deposits.Applied = False AND Deposits.Refunded = False"_s);
    sqlite3_stmt* paid = prepare(bare, u"SELECT Price1 FROM TransactionHeader WHERE BookingNum = ? AND TransactionType = 3 AND "_s
                                       u"PaymentDate < #3/2/2025#"_s);
    const auto byCode = [](sqlite3_stmt* st, const std::string& who) {
        sqlite3_bind_text(st, 1, who.c_str(), -1, SQLITE_TRANSIENT);
        std::vector<int> numbers;
        while (sqlite3_step(st) == SQLITE_ROW)
            numbers.push_back(sqlite3_column_int(st, 0));
        sqlite3_reset(st);
        return numbers;
    };
    const auto bareRun = [&] {
        std::int64_t rows = 0;
        for (int i = 0; i < customerCount(); ++i) {
            const std::string who = code(i).toStdString();
            for (const auto& w : windows) {
                for (const int n : byCode(w[0], who)) {
                    sqlite3_bind_int(bookingRow, 1, n);
                    rows += readAll(bookingRow);
                    sqlite3_bind_int(costs, 1, n);
                    rows += readAll(costs);
                }
                for (std::size_t k = 1; k < w.size(); ++k) {
                    sqlite3_bind_text(w[k], 1, who.c_str(), -1, SQLITE_TRANSIENT);
                    rows += readAll(w[k]);
                }
            }
            sqlite3_bind_text(funds, 1, who.c_str(), -1, SQLITE_TRANSIENT);
            rows += readAll(funds);
            for (const int n : byCode(deposits, who)) {
                sqlite3_bind_int(paid, 1, n);
                rows += readAll(paid);
            }
        }
        return rows;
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
    state.counters["customers"] = customerCount();
    state.counters["rows"] = rows;

    for (const auto& w : windows)
        for (sqlite3_stmt* st : w)
            sqlite3_finalize(st);
    for (sqlite3_stmt* st : {bookingRow, costs, funds, deposits, paid})
        sqlite3_finalize(st);
    sqlite3_close(bare);
    Parameters().reset();
    Captions().reset();
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_CustomerAgingOverBareReads)->Unit(benchmark::kMillisecond)->Iterations(5);
