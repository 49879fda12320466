// The customer reconciliation statement of one month over 1,000 and 4,000 customers
// (QB_BENCH_RECON_CUSTOMERS sets the smaller count), each with two invoiced bookings, a receipt, a
// journal and unallocated funds, encrypted. Against the least reads of the same rows by hand, by
// prepared statements straight on SQLite: each table the figures need read once for all customers,
// only the columns the figures are made of, summed by customer (checked once against the run's).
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

#include <QDate>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

int customerCount() { return benchCount("QB_BENCH_RECON_CUSTOMERS", 1000); }

// Zero-padded to five digits, so customer 7 is C00007. The seeding and the list of codes the run
// works through both build their keys here, so a change reaches both sides together.
QString code(int i) { return u"C%1"_s.arg(i, 5, 10, QLatin1Char('0')); }

// Builds the seeded company file on the first call for a given customer count and hands back the
// same one afterwards, so the slow inserts are done once per count. The returned reference stays
// valid until static destruction, because the static map owns the file.
const CompanyFile& reconCompany(int customers)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    // Looking up a new count creates an empty slot, and c refers to that slot, so the assignment
    // below fills the cache directly. If building throws, the slot stays null and the next call
    // tries again.
    std::unique_ptr<CompanyFile>& c = made[customers];
    if (c)
        return *c;
    c = makeCompanyFile({u"Bookings"_s, u"CustomerMaster"_s, u"TransactionHeader"_s, u"BookingReceiptMatch"_s,
                         u"JournalProcessing"_s, u"CustomerUnallocatedFunds"_s, u"ReservationAdditionalCosts"_s},
                        [&](db::Connection& db) {
                            // Each customer ends with a worked total of 152: two bookings of 100,
                            // less the receipt of 50, plus the journal of 5, less the fund of 3.
                            // Changing any amount or date below changes what both sides must agree
                            // on.
                            for (int i = 0; i < customers; ++i) {
                                db.execute(u"INSERT INTO CustomerMaster (Number, Description) VALUES (?, 'Customer')"_s,
                                           {code(i)});
                                for (int k = 0; k < 2; ++k) {
                                    // Gives booking numbers that are unique over all customers:
                                    // customer 0 gets 1 and 2, customer 3 gets 7 and 8.
                                    const int n = 2 * i + k + 1;
                                    db.execute(u"INSERT INTO Bookings (BookingNumber, ClientCode, ArrivalDate, DepartureDate, "
                                               u"Invoiced, ItemPrice, HourTotalAmount, ItemCode, Status, GroupNumber, "
                                               u"ClientDescription, ArrivalTime, DepartureTime, CreationTimestamp, "
                                               u"DurationCharged, WebCreationTimeStamp) VALUES (?, ?, #3/2/2024#, #3/9/2024#, "
                                               u"True, 100, 0, 'I1', 'A', 0, 'x', #08:00:00#, #08:00:00#, #3/1/2024#, 1, "
                                               u"#3/1/2024#)"_s,
                                               {n, code(i)});
                                }
                                // Document Id i + 1 is the key that the receipt match and the fund
                                // below point to. Its type is 2, so the deposit test in the bare
                                // run (type 3) passes over it.
                                db.execute(u"INSERT INTO TransactionHeader (Id, CustCode, TransactionType, PaymentDate, Price1, "
                                           u"BookingNum, ContractNum) VALUES (?, ?, 2, #3/15/2024#, 50, 0, 0)"_s,
                                           {i + 1, code(i)});
                                // 2 * i + 1 is the customer's first booking, the one made with k =
                                // 0. For customer 3 that links booking 7 to document 4.
                                db.execute(u"INSERT INTO BookingReceiptMatch (ResNum, Amount, TransactionId) VALUES (?, 50, ?)"_s,
                                           {2 * i + 1, i + 1});
                                // Only the debit side has account type 1, so the bare run adds the
                                // 5 to the customer and takes nothing off for the credit side.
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
    // The report is given no connection of its own, so this shared one must be set before any
    // crCustomerRecon is used. It is reset at the end of the benchmark.
    CompanyConnection() = db::openFileDatabase(company.path, Password);

    sqlite3* bare = openBareReader(company.path);
    const QString to = u"#3/31/2024#"_s;
    // The least: each table the figures need read once for all customers, only the columns they
    // are made of, the rows summed by customer by hand. The bookings once (the invoiced ones for
    // the unpaid totals, those arrived by the last day for the items), their cost lines and the
    // money documents each once, keyed for the receipts, deposits and funds that point into them.
    const auto st = [&](const QString& sql) { return prepare(bare, sql); };
    sqlite3_stmt* customerRows = st(u"SELECT Number, Description FROM CustomerMaster"_s);
    // One pass serves two uses, so a row may be here for its departure and invoice, for its
    // arrival and status, or for both. That is why the loop tests each condition again before
    // using the row. The loops read columns by position, so the order of this list must match the
    // indexes used there.
    sqlite3_stmt* bookings = st(u"SELECT BookingNumber, ClientCode, ArrivalDate, DepartureDate, Invoiced, Status, GroupNumber, "
                                u"TariffToReservation, CostToReservation, ItemPrice, HourTotalAmount, ItemCode FROM Bookings "
                                u"WHERE (DepartureDate <= "_s + to + u" AND Invoiced = True) OR (ArrivalDate <= "_s + to +
                                u" AND Status <> 'C')"_s);
    sqlite3_stmt* costs = st(u"SELECT ReservationNum, InclCharge FROM ReservationAdditionalCosts"_s);
    sqlite3_stmt* documents = st(u"SELECT ID, CustCode, PaymentDate, TransactionType, BookingNum, ContractNum, Price1 "
                                 u"FROM TransactionHeader"_s);
    sqlite3_stmt* matches = st(u"SELECT TransactionID, Amount FROM BookingReceiptMatch"_s);
    // The brackets matter: AND binds tighter than OR, and without them the date limit would apply
    // to the credit side alone.
    sqlite3_stmt* journals = st(u"SELECT DAccountType, DAccountCode, CAccountType, CAccountCode, Amount FROM JournalProcessing "
                                u"WHERE (DAccountType = 1 OR CAccountType = 1) AND [Date] <= "_s + to);
    sqlite3_stmt* deposits = st(u"SELECT ResNum, Raised, AmountPaid, Applied, Refunded FROM Deposits"_s);
    sqlite3_stmt* contractDeposits = st(u"SELECT c.Id, c.CustomerCode, c.Cancelled, d.Raised, d.AmountPaid, d.Applied, "
                                        u"d.Refunded FROM ContractDeposits AS d INNER JOIN Contracts AS c ON c.Id = "
                                        u"d.ContractId"_s);
    sqlite3_stmt* funds = st(u"SELECT Number, TransactionId, Amount FROM CustomerUnallocatedFunds"_s);
    // Gathers the statements for finalizing at the end. The order here is not the order in which
    // the bare run steps them.
    const std::vector<sqlite3_stmt*> passes = {customerRows, bookings, costs, documents, matches,
                                               journals, deposits, contractDeposits, funds};
    // Dates are compared as day numbers, the form in which the bare run reads them from the
    // columns: 1 March 2024 is 45352 and 31 March is 45382, both at midnight.
    const double from = DateTime::fromDate(QDate(2024, 3, 1)).toOle();
    const double last = DateTime::fromDate(QDate(2024, 3, 31)).toOle();
    // What the least gives of each customer: the Kestra total, as the run's figures sum it.
    std::unordered_map<std::string, std::int64_t> kestra;
    std::int64_t bareRows = 0;
    // Reads every table once and leaves each customer's total in kestra. Order matters: cost lines
    // come before bookings, bookings before deposits, and documents before receipts, deposits and
    // funds, since the later passes look up keys gathered by the earlier ones.
    const auto bareRun = [&] {
        // The run is repeated for the check and for each iteration, so without clearing, the
        // totals would pile up from one run to the next.
        kestra.clear();
        bareRows = 0;
        // Adds up the cost lines by booking number first, so that a booking with several lines
        // finds a single sum below.
        std::unordered_map<std::int64_t, std::int64_t> lineCosts;
        while (sqlite3_step(costs) == SQLITE_ROW)
            lineCosts[sqlite3_column_int64(costs, 0)] += columnMoney(costs, 1);
        // Rewinds the statement so the next run starts again from the first row, and ends its read
        // on the file. The other passes stepped here do the same.
        sqlite3_reset(costs);
        std::unordered_map<std::int64_t, std::string> clientOf;
        std::unordered_map<std::string, std::set<std::string>> items;
        while (sqlite3_step(bookings) == SQLITE_ROW) {
            ++bareRows;
            const std::int64_t number = sqlite3_column_int64(bookings, 0);
            const std::string client = columnKey(bookings, 1);
            // Kept for every row read, invoiced or not, because a deposit row carries only a
            // booking number and needs this map to find its customer.
            clientOf[number] = client;
            if (sqlite3_column_double(bookings, 3) <= last && sqlite3_column_int(bookings, 4) != 0) {
                const auto found = lineCosts.find(number);
                const std::int64_t lines = found == lineCosts.end() ? 0 : found->second;
                std::int64_t total = 0;
                // A booking outside a group, or one with TariffToReservation set, counts its
                // price, hour amount and cost lines. A group booking with only CostToReservation
                // set counts its cost lines alone, and one with neither flag counts 0. The seeded
                // bookings have group 0, so each gives 100 + 0 + 0.
                if (sqlite3_column_int64(bookings, 6) == 0 || sqlite3_column_int(bookings, 7) != 0)
                    total = columnMoney(bookings, 9) + columnMoney(bookings, 10) + lines;
                else if (sqlite3_column_int(bookings, 8) != 0)
                    total = lines;
                kestra[client] += total;
            }
            // The status is compared with a small c because columnKey's keys are in lower case
            // here, as the check further down also relies on. The set keeps each item once per
            // customer, so two seeded bookings of I1 leave one entry.
            if (sqlite3_column_double(bookings, 2) <= last && columnKey(bookings, 5) != "c")
                items[client].insert(columnKey(bookings, 11));
        }
        sqlite3_reset(bookings);
        struct Document {
            std::string customer;
            double paid;
        };
        std::unordered_map<std::int64_t, Document> documentOf;
        std::unordered_map<std::int64_t, std::int64_t> depositPaid;
        while (sqlite3_step(documents) == SQLITE_ROW) {
            const double paid = sqlite3_column_double(documents, 2);
            // Every document is kept whatever its type or date, since receipts and funds look up
            // their payment date here and apply their own limit.
            documentOf[sqlite3_column_int64(documents, 0)] = {columnKey(documents, 1), paid};
            // Only type 3 documents paid no later than 1 March count towards held deposits, summed
            // under the booking they name.
            if (sqlite3_column_int(documents, 3) == 3 && paid <= from)
                depositPaid[sqlite3_column_int64(documents, 4)] += columnMoney(documents, 6);
        }
        sqlite3_reset(documents);
        while (sqlite3_step(matches) == SQLITE_ROW) {
            const auto d = documentOf.find(sqlite3_column_int64(matches, 0));
            // A match row has neither customer nor date, so both come from its document. A match
            // without a document, or with one paid after the last day, is left out.
            if (d != documentOf.end() && d->second.paid <= last)
                kestra[d->second.customer] -= columnMoney(matches, 1);
        }
        sqlite3_reset(matches);
        while (sqlite3_step(journals) == SQLITE_ROW) {
            // Two separate tests rather than an else, because a journal may have a customer on
            // both sides: the debit raises one balance and the credit lowers the other.
            if (sqlite3_column_int(journals, 0) == 1)
                kestra[columnKey(journals, 1)] += columnMoney(journals, 4);
            if (sqlite3_column_int(journals, 2) == 1)
                kestra[columnKey(journals, 3)] -= columnMoney(journals, 4);
        }
        sqlite3_reset(journals);
        std::unordered_map<std::string, std::int64_t> held;
        // Held deposits are summed apart and never enter kestra, so they play no part in the check
        // of totals. Only the number of customers in the map goes into the result.
        while (sqlite3_step(deposits) == SQLITE_ROW)
            if (sqlite3_column_int(deposits, 1) != 0 && sqlite3_column_double(deposits, 2) > 0)
                held[clientOf[sqlite3_column_int64(deposits, 0)]] += depositPaid[sqlite3_column_int64(deposits, 0)];
        sqlite3_reset(deposits);
        bareRows += readAll(contractDeposits);
        // Unlike a receipt, a fund names its customer itself; the document is needed only for the
        // payment date.
        while (sqlite3_step(funds) == SQLITE_ROW) {
            const auto d = documentOf.find(sqlite3_column_int64(funds, 1));
            if (d != documentOf.end() && d->second.paid <= last)
                kestra[columnKey(funds, 0)] -= columnMoney(funds, 2);
        }
        sqlite3_reset(funds);
        bareRows += readAll(customerRows);
        // Adding the map sizes makes the result depend on the grouping of items and deposits,
        // which nothing else reads.
        return bareRows + static_cast<std::int64_t>(items.size() + held.size());
    };
    // Built once outside the timed run, so formatting the codes is not charged to the report.
    std::vector<QString> codes;
    for (int i = 0; i < customers; ++i)
        codes.push_back(code(i));
    // The timed side: one report object reads the period, then works out the figures customer by
    // customer. Errors are turned into a skipped benchmark with their text, so they do not escape
    // the timing loop.
    const auto run = [&] {
        try {
            crCustomerRecon report;
            report.dateFrom = DateTime::fromDate(QDate(2024, 3, 1));
            report.dateTo = DateTime::fromDate(QDate(2024, 3, 31));
            int failed = 0;
            report.ReadPeriod();   // as the report does before its customers
            // The callback answers every date with a zero Currency; the check below passes the
            // same one, so both calls work from equal input.
            for (const QString& c : codes)
                failed += report.CustomerFigures(c, [](const DateTime&) { return Currency(); }).FailedSteps;
            // A failed step is counted in the figures rather than thrown, so it has to be looked
            // for here. The first row of ErrorLog gives the reason, with a fixed text when the log
            // is empty.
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
    {
        // The least's totals against the run's figures, once, untimed: every customer's Kestra total.
        crCustomerRecon report;
        report.dateFrom = DateTime::fromDate(QDate(2024, 3, 1));
        report.dateTo = DateTime::fromDate(QDate(2024, 3, 31));
        report.ReadPeriod();
        // Must come before the comparison, as it fills kestra.
        bareRun();
        int differ = 0;
        for (const QString& c : codes) {
            // The map's keys are in lower case, so C00007 is looked up as c00007. A customer
            // without an entry counts as 0 and is still compared.
            const auto found = kestra.find(c.toLower().toStdString());
            const std::int64_t least = found == kestra.end() ? 0 : found->second;
            // The comparison gives 0 or 1, so differ counts customers, not amounts. Scaled
            // integers are compared, which leaves no rounding tolerance.
            differ += report.CustomerFigures(c, [](const DateTime&) { return Currency(); }).TotalKestra.scaled() != least;
        }
        if (differ > 0) {
            const std::string why = "the least's total differs from the run's for " + std::to_string(differ) + " customers";
            state.SkipWithError(why.c_str());
        }
    }
    // Timing goes ahead only when the totals agreed; the counter and the clean-up below run either
    // way.
    if (!state.error_occurred()) {
        runBeside(state, run, bareRun);
        reportGrowth(state, "recon", customers);
    }
    state.counters["bare_rows"] = static_cast<double>(bareRows);

    // Statements must be finalized before the close, because sqlite3_close refuses a connection
    // that still has open ones.
    for (sqlite3_stmt* pass : passes)
        sqlite3_finalize(pass);
    sqlite3_close(bare);
    // Drops the shared connection so the next benchmark starts without this company's file.
    CompanyConnection().reset();
}

} // namespace

// The arguments are worked out when the benchmark is registered, so the environment variable must
// be set before the program starts. The larger size is four times the smaller, which makes two
// doublings for the growth figures.
BENCHMARK(BM_CustomerReconOverBareReads)
    ->Arg(customerCount())
    ->Arg(4 * customerCount())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
