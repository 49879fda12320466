// The provisional customer statement on the booking road for December over 500 and 2,000
// customers (QB_BENCH_STATEMENT_CUSTOMERS sets the smaller count), each with a booking in every
// month of the year with one cost line, a matched receipt for each, a debit and a credit journal,
// a credit note and an unallocated-funds document every quarter, encrypted. Against the least
// reads of the same rows by prepared statements straight on SQLite, each with the columns the
// statement's lines and balances are made of: the customers once, then each table once for all of
// them (the bookings before and in the period in one read, the cost lines and credit notes each in
// one pass kept by their booking's customer, each charge and item named once, the matched
// receipts, the journals on either side, the unallocated funds), the rows kept by customer.
// Checked once, untimed, against the statement: as many rows (a heading per customer and a line
// per listed booking, cost line, credit note, receipt, journal side and funds document).
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians, growth
// and bare_growth the growth per doubling of customers.

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "customers/collCustomers.h"
#include "platform/db/Connection.h"
#include "platform/types/DateTime.h"
#include "platform/types/Error.h"
#include "reports/crCustProvisStatement/crCustProvisStatement.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <QDate>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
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
    // The customers are the run's selection; every other statement reads its table once for all of
    // them and gives the customer first, so that its rows are kept by customer. A table's rows that
    // name no customer of the selection are not the run's and are passed over.
    // A customer's heading: its code, name and address.
    sqlite3_stmt* codes = prepare(bare, u"SELECT Number, Description, Address1, Address2, Address3, Address4, Address5 "_s
                                        u"FROM CustomerMaster ORDER BY Number"_s);
    // Bookings before the period (their invoice totals) and in it (their lines) in one read, each
    // customer's in the order the run reads them.
    sqlite3_stmt* bookings = prepare(bare, u"SELECT ClientCode, BookingNumber, ArrivalDate, ItemCode, InvoiceNum, ItemPrice, "_s
                                           u"HourTotalAmount, GroupNumber, CostToReservation, TariffToReservation FROM "_s
                                           u"Bookings WHERE ItemPrice > 0 AND (DepartureDate < #1 December 2025# OR "_s
                                           u"(ArrivalDate >= #1 December 2025# AND DepartureDate < #1 January 2026#)) "_s
                                           u"ORDER BY ClientCode, DepartureDate, ItemCode"_s);
    // The cost lines and credit notes each in one pass of their own, kept by their booking's
    // customer from the bookings' pass (joined to the bookings, each would read them again): a
    // line's kind, charge and amount.
    sqlite3_stmt* costs = prepare(bare, u"SELECT ReservationNum, Type, InclCharge, RateCode FROM ReservationAdditionalCosts"_s);
    // The descriptions of the listed bookings' items and of the lines' charges, each once.
    sqlite3_stmt* item = prepare(bare, u"SELECT Description FROM Item WHERE Code = ?"_s);
    sqlite3_stmt* charge = prepare(bare, u"SELECT Description FROM Rates WHERE Code = ?"_s);
    sqlite3_stmt* notes = prepare(bare, u"SELECT ResNum, Amount, [Date], DocumentNum FROM CreditNoteHistory"_s);
    sqlite3_stmt* receipts = prepare(bare, u"SELECT TransactionHeader.CustCode, BookingReceiptMatch.ResNum, "_s
                                           u"BookingReceiptMatch.Amount, TransactionHeader.PaymentDate, "_s
                                           u"TransactionHeader.InvoiceNum, TransactionHeader.DocumentNum FROM "_s
                                           u"BookingReceiptMatch INNER JOIN TransactionHeader ON "_s
                                           u"BookingReceiptMatch.TransactionID = TransactionHeader.ID"_s);
    sqlite3_stmt* unallocated = prepare(
        bare, u"SELECT CustCode, PaymentDate, Price1, DocumentNum FROM TransactionHeader WHERE TransactionType = 8"_s);
    // A journal counts for the customer on each side, once when both sides name the same one.
    sqlite3_stmt* journals = prepare(bare, u"SELECT DAccountCode, CAccountCode, DAccountType, CAccountType, [Date], "_s
                                           u"Amount, DAccountReference, CAccountReference, Description FROM "_s
                                           u"JournalProcessing WHERE DAccountType = 1 OR CAccountType = 1"_s);
    const double from = DateTime::fromDate(QDate(2025, 12, 1)).toOle();
    const double to = DateTime::fromDate(QDate(2026, 1, 1)).toOle();
    const auto inPeriod = [&](sqlite3_stmt* st, int col) {
        const double day = sqlite3_column_double(st, col);
        return day >= from && day < to;
    };
    const auto textOf = [](sqlite3_stmt* st, int col) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        return std::string_view(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(st, col)));
    };
    std::int64_t bareRows = 0, bareLines = 0;   // the rows read; the statement's rows they make
    const auto bareRun = [&] {
        bareRows = bareLines = 0;
        std::vector<std::string> all;
        std::unordered_map<std::string_view, std::int64_t> byCustomer;
        std::int64_t headings = 0;
        while (sqlite3_step(codes) == SQLITE_ROW) {
            all.emplace_back(textOf(codes, 0));
            headings += readRow(codes, 1);
        }
        sqlite3_reset(codes);
        std::unordered_set<std::string_view> shown;
        byCustomer.reserve(all.size());
        for (const std::string& code : all)
            byCustomer.emplace(code, 0);
        const auto keep = [&](std::string_view code, std::int64_t seen) {
            const auto it = byCustomer.find(code);
            if (it == byCustomer.end())
                return false;
            it->second += seen;
            shown.insert(it->first);
            ++bareRows;
            return true;
        };
        struct Booking {
            std::string client;
            bool listed;
        };
        std::unordered_map<std::int64_t, Booking> bookingOf;
        std::unordered_map<std::string, std::int64_t> descriptions;   // of items and charges, each read once
        const auto describe = [&](sqlite3_stmt* st, std::string_view code) {
            auto [it, added] = descriptions.try_emplace(std::string(st == item ? "i" : "c") + std::string(code), 0);
            if (added) {
                sqlite3_bind_text(st, 1, code.data(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
                it->second = readAll(st);
            }
            return it->second;
        };
        while (sqlite3_step(bookings) == SQLITE_ROW) {
            const bool listed = inPeriod(bookings, 2);
            const std::int64_t seen = readRow(bookings, 2) + (listed ? describe(item, textOf(bookings, 3)) : 0);
            if (keep(textOf(bookings, 0), seen)) {
                bookingOf.emplace(sqlite3_column_int64(bookings, 1), Booking{std::string(textOf(bookings, 0)), listed});
                bareLines += listed ? 1 : 0;
            }
        }
        sqlite3_reset(bookings);
        while (sqlite3_step(costs) == SQLITE_ROW)
            if (const auto b = bookingOf.find(sqlite3_column_int64(costs, 0)); b != bookingOf.end()) {
                keep(b->second.client, readRow(costs, 1) + describe(charge, textOf(costs, 3)));
                bareLines += b->second.listed && sqlite3_column_int(costs, 1) != 1 ? 1 : 0;
            }
        sqlite3_reset(costs);
        std::unordered_map<std::int64_t, double> credited;   // the listed bookings' credit notes
        while (sqlite3_step(notes) == SQLITE_ROW)
            if (const auto b = bookingOf.find(sqlite3_column_int64(notes, 0)); b != bookingOf.end()) {
                keep(b->second.client, readRow(notes, 1));
                if (b->second.listed)
                    credited[sqlite3_column_int64(notes, 0)] += sqlite3_column_double(notes, 1);
            }
        sqlite3_reset(notes);
        for (const auto& [booking, amount] : credited)
            bareLines += amount != 0 ? 1 : 0;
        for (sqlite3_stmt* st : {receipts, unallocated}) {
            const int day = st == receipts ? 3 : 1;
            while (sqlite3_step(st) == SQLITE_ROW)
                if (keep(textOf(st, 0), readRow(st, 1)) && inPeriod(st, day))
                    ++bareLines;
            sqlite3_reset(st);
        }
        while (sqlite3_step(journals) == SQLITE_ROW) {
            const std::int64_t seen = readRow(journals, 4);
            const bool period = inPeriod(journals, 4);
            const std::string_view debit = textOf(journals, 0);
            const bool kept = sqlite3_column_int(journals, 2) == 1 && keep(debit, seen);
            const std::string_view credit = textOf(journals, 1);
            const bool alsoCredit =
                sqlite3_column_int(journals, 3) == 1 && byCustomer.find(credit) != byCustomer.end();
            if (alsoCredit && !(kept && credit == debit))
                keep(credit, seen);
            // A line for each side that names a customer.
            bareLines += period ? (kept ? 1 : 0) + (alsoCredit ? 1 : 0) : 0;
        }
        sqlite3_reset(journals);
        // A heading for each customer with any row (every customer here).
        bareLines += static_cast<std::int64_t>(shown.size());
        std::int64_t seen = bareRows + headings;
        for (const std::string& code : all)
            seen += byCustomer.find(code)->second;
        return seen;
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
    // The least's statement rows against the run's, once, untimed.
    run();
    bareRun();
    if (rows != static_cast<double>(bareLines)) {
        const std::string why = "the statement has " + std::to_string(static_cast<std::int64_t>(rows)) +
                                " rows, the least's reads make " + std::to_string(bareLines);
        state.SkipWithError(why.c_str());
    } else {
        runBeside(state, run, bareRun);
        reportGrowth(state, "provisional_statement", customers);
    }
    state.counters["customers"] = customers;
    state.counters["rows"] = rows;
    state.counters["bare_rows"] = static_cast<double>(bareRows);

    for (sqlite3_stmt* st : {codes, bookings, costs, item, charge, notes, receipts, unallocated, journals})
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
