// The provisional customer statement on the booking road for December over 500 and 2,000
// customers (QB_BENCH_STATEMENT_CUSTOMERS sets the smaller count), each with a booking in every
// month of the year with one cost line, a matched receipt for each, a debit and a credit journal,
// a credit note and an unallocated-funds document every quarter, encrypted. Against the reads of
// the same rows by prepared statements straight on SQLite: per customer its bookings before and
// in the period, their cost lines and credit notes (one read each per customer), its matched
// receipts, its journals on both sides and its unallocated funds.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians, growth
// and bare_growth the growth per doubling of customers.

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "customers/collCustomers.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "reports/crCustProvisStatement/crCustProvisStatement.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

int customerCount() { return benchCount("QB_BENCH_STATEMENT_CUSTOMERS", 500); }

QString customer(int i) { return u"C%1"_s.arg(i, 5, 10, QLatin1Char('0')); }

const CompanyFile& statementCompany(int customers)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[customers];
    if (c)
        return *c;
    c = makeCompanyFile({u"CustomerMaster"_s, u"Bookings"_s, u"Item"_s, u"TransactionHeader"_s, u"BookingReceiptMatch"_s,
                         u"JournalProcessing"_s, u"CreditNoteHistory"_s, u"ReservationAdditionalCosts"_s, u"Rates"_s},
                        [&](db::Connection& db) {
        db.execute(u"INSERT INTO Item (Code, Description, Type) VALUES ('TRL1', 'Box Trailer', 'Serial')"_s, {});
        db.execute(u"INSERT INTO Rates (Code, Description, Rate, AllowTax, TaxCode) VALUES ('HITCH', 'Tow hitch', 45, True, 0)"_s, {});
        int number = 0;
        int id = 0;
        for (int k = 1; k <= customers; ++k) {
            const QString code = customer(k);
            db.execute(u"INSERT INTO CustomerMaster (Number, Description) VALUES (?, 'Customer')"_s, {code});
            for (int month = 1; month <= 12; ++month) {
                ++number;
                const QDate arrival(2025, month, 3);
                db.execute(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, ClientDescription, "_s
                           u"ArrivalDate, DepartureDate, ArrivalTime, DepartureTime, CreationTimestamp, WebCreationTimeStamp, "_s
                           u"GroupNumber, Invoiced, DurationCharged, TaxCode, InvoiceNum) VALUES (?, 'TRL1', 300, 'A', ?, "_s
                           u"'Customer', ?, ?, #08:00:00#, #17:00:00#, #1 January 2025#, #1 January 2025#, 0, True, 3, 0, ?)"_s,
                           {number, code, Variant(DateTime::fromDate(arrival)), Variant(DateTime::fromDate(arrival.addDays(3))),
                            u"INV%1"_s.arg(number)});
                db.execute(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, "_s
                           u"InclCharge, TaxPerc, TaxCode) VALUES (?, 2, 'HITCH', 1, 45, 45, 0, 0)"_s,
                           {number});
                ++id;
                db.execute(u"INSERT INTO TransactionHeader (Id, TransactionType, PaymentType, CustCode, Price1, PaymentDate, "_s
                           u"DocumentNum, InvoiceNum) VALUES (?, 2, 0, ?, 250, ?, ?, '')"_s,
                           {id, code, Variant(DateTime::fromDate(arrival.addDays(5))), u"REC%1"_s.arg(id)});
                db.execute(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionId, Amount) VALUES (?, ?, 250)"_s, {number, id});
                if (month % 3 == 0) {
                    db.execute(u"INSERT INTO CreditNoteHistory (ResNum, Amount, [Date], DocumentNum) VALUES (?, 20, ?, ?)"_s,
                               {number, Variant(DateTime::fromDate(arrival.addDays(4))), u"CN%1"_s.arg(number)});
                    ++id;
                    db.execute(u"INSERT INTO TransactionHeader (Id, TransactionType, PaymentType, CustCode, Price1, "_s
                               u"PaymentDate, DocumentNum) VALUES (?, 8, 0, ?, 40, ?, ?)"_s,
                               {id, code, Variant(DateTime::fromDate(arrival.addDays(6))), u"UF%1"_s.arg(id)});
                }
                const QString journal = u"INSERT INTO JournalProcessing ([Date], Description, Amount, %1AccountType, "_s
                                        u"%1AccountCode, %1AccountReference) VALUES (?, 'Journal', 15, 1, ?, ?)"_s;
                db.execute(journal.arg(u"D"_s), {Variant(DateTime::fromDate(arrival.addDays(7))), code, number});
                db.execute(journal.arg(u"C"_s), {Variant(DateTime::fromDate(arrival.addDays(8))), code, number});
            }
        }
    });
    return *c;
}

void BM_ProvisionalStatementBookingsOverBareReads(benchmark::State& state)
{
    const int customers = static_cast<int>(state.range(0));
    const CompanyFile& company = statementCompany(customers);
    CompanyConnection() = db::openFileDatabase(company.path, Password);
    BusinessType() = business::VehicleHire;
    Captions() = std::make_unique<clsCaptions>();
    Parameters() = std::make_shared<clsParameters>();
    ui::setPrompts(std::make_shared<CountingPrompts>());

    sqlite3* bare = openBareReader(company.path);
    sqlite3_stmt* codes = prepare(bare, u"SELECT Number FROM CustomerMaster ORDER BY Number"_s);
    sqlite3_stmt* before = prepare(bare, u"SELECT * FROM Bookings WHERE DepartureDate < #1 December 2025# AND ItemPrice > 0 "_s
                                         u"AND ClientCode = ? ORDER BY DepartureDate, ItemCode"_s);
    sqlite3_stmt* inPeriod = prepare(bare, u"SELECT * FROM Bookings WHERE ArrivalDate >= #1 December 2025# AND "_s
                                           u"DepartureDate < #1 January 2026# AND ItemPrice > 0 AND ClientCode = ? "_s
                                           u"ORDER BY DepartureDate, ItemCode"_s);
    // A customer's cost lines and credit notes in one read each, as the run reads them.
    sqlite3_stmt* costs = prepare(bare, u"SELECT ReservationAdditionalCosts.* FROM ReservationAdditionalCosts INNER JOIN "_s
                                        u"Bookings ON ReservationAdditionalCosts.ReservationNum = Bookings.BookingNumber "_s
                                        u"WHERE Bookings.ClientCode = ? ORDER BY ReservationAdditionalCosts.ReservationNum, "_s
                                        u"ReservationAdditionalCosts.Id"_s);
    sqlite3_stmt* notes = prepare(bare, u"SELECT CreditNoteHistory.ResNum, CreditNoteHistory.Amount, CreditNoteHistory.[Date], "_s
                                        u"CreditNoteHistory.DocumentNum FROM CreditNoteHistory INNER JOIN Bookings ON "_s
                                        u"CreditNoteHistory.ResNum = Bookings.BookingNumber WHERE Bookings.ClientCode = ?"_s);
    sqlite3_stmt* receipts = prepare(bare, u"SELECT BookingReceiptMatch.ResNum, BookingReceiptMatch.Amount, "_s
                                           u"TransactionHeader.PaymentDate, TransactionHeader.InvoiceNum, "_s
                                           u"TransactionHeader.DocumentNum FROM BookingReceiptMatch INNER JOIN "_s
                                           u"TransactionHeader ON BookingReceiptMatch.TransactionID = TransactionHeader.ID "_s
                                           u"WHERE TransactionHeader.CustCode = ?"_s);
    sqlite3_stmt* journals = prepare(bare, u"SELECT * FROM JournalProcessing WHERE (DAccountType = 1 AND DAccountCode = ?) "_s
                                           u"OR (CAccountType = 1 AND CAccountCode = ?)"_s);
    sqlite3_stmt* unallocated = prepare(bare, u"SELECT * FROM TransactionHeader WHERE TransactionType = 8 AND CustCode = ?"_s);
    const auto bookingRows = [&](sqlite3_stmt* bookings) {
        std::int64_t rows = 0;
        while (sqlite3_step(bookings) == SQLITE_ROW) {
            for (int col = 0; col < sqlite3_column_count(bookings); ++col)
                benchmark::DoNotOptimize(sqlite3_column_text(bookings, col));
            ++rows;
        }
        sqlite3_reset(bookings);
        return rows;
    };
    const auto bareRun = [&] {
        std::vector<std::string> all;
        while (sqlite3_step(codes) == SQLITE_ROW)
            all.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(codes, 0)));
        sqlite3_reset(codes);
        std::int64_t rows = 0;
        for (const std::string& code : all) {
            for (sqlite3_stmt* bookings : {before, inPeriod}) {
                sqlite3_bind_text(bookings, 1, code.c_str(), -1, SQLITE_TRANSIENT);
                rows += bookingRows(bookings);
            }
            for (sqlite3_stmt* st : {costs, notes, receipts, unallocated}) {
                sqlite3_bind_text(st, 1, code.c_str(), -1, SQLITE_TRANSIENT);
                rows += readAll(st);
            }
            sqlite3_bind_text(journals, 1, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(journals, 2, code.c_str(), -1, SQLITE_TRANSIENT);
            rows += readAll(journals);
        }
        return rows;
    };
    double rows = 0;
    const auto run = [&] {
        try {
            collCustomers all;
            all.LoadAllCustomers();
            crCustProvisStatement statement;
            statement.dateFrom = DateTime::fromDate(QDate(2025, 12, 1));
            statement.dateTo = DateTime::fromDate(QDate(2025, 12, 31));
            statement.DisplayDetail = true;
            statement.GenerateReport(all);
            rows = statement.rows() ? statement.rows()->recordCount() : 0;
        } catch (const Error& e) {
            const std::string why = (e.description() + u" in "_s + e.source()).toStdString();
            state.SkipWithError(why.c_str());
        }
    };
    runBeside(state, run, bareRun);
    reportGrowth(state, "provisional_statement", customers);
    state.counters["customers"] = customers;
    state.counters["rows"] = rows;

    for (sqlite3_stmt* st : {codes, before, inPeriod, costs, notes, receipts, journals, unallocated})
        sqlite3_finalize(st);
    sqlite3_close(bare);
    ui::setPrompts(nullptr);
    Parameters().reset();
    Captions().reset();
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_ProvisionalStatementBookingsOverBareReads)
    ->Arg(customerCount())
    ->Arg(4 * customerCount())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
