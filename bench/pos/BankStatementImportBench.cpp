// Importing a bank statement on a big property company: 20,000 invoiced lettings, each of its own
// flat, and 1,000 received payments (QB_BENCH_STATEMENT_LINES sets another count) each naming one
// flat in its description; and the same at four times both counts.
//
// BM_StatementImportOverBareReads: the statement's lines read and each line's candidates collected
// (the candidate query once, the matching lettings loaded with their totals), against a bare side
// of the same rows by prepared statements straight on SQLite: the candidate query once, then the
// lettings the lines pay, each once, as one list to one read of each table: their whole booking
// rows on the booking number and their whole charge lines on their owner (every column, as the
// run loads them as records: more than a line's candidates are made of, so this is not the least
// work), the sum of their receipts on the booking, kept by letting. Checked once, untimed: the run
// offers each line the letting it names and no other, and the bare side reads every paid letting's
// booking row. run_ms, bare_ms and ratio are the medians; growth and bare_growth the growth per
// doubling.

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "dbpatch/schema/CompanyDatabase.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompts.h"
#include "pos/BankStatementFile.h"
#include "pos/StatementLines.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int BaseLettings = 20000;
// The size of the run: 1 or 4 times the lettings and the statement's lines.
int Scale = 1;
int lettings() { return Scale * BaseLettings; }

int lineCount()
{
    const QByteArray v = qgetenv("QB_BENCH_STATEMENT_LINES");
    return Scale * (v.isEmpty() ? 1000 : v.toInt());
}

QString flat(int n) { return u"FLAT%1"_s.arg(n, 5, 10, QLatin1Char('0')); }
// The letting paid by line k, spread over the company.
int lettingOfLine(int k) { return 1 + (k * 19) % lettings(); }

const CompanyFile& company()
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[Scale];
    if (c)
        return *c;
    const int Lettings = lettings();
    c = makeCompanyFile({}, [Lettings](db::Connection& db) {
        for (int b = 1; b <= Lettings; ++b) {
            db.execute(u"INSERT INTO Item (Code, Description, AllowTax) VALUES (?, ?, False)"_s, {flat(b), u"Flat %1"_s.arg(b)});
            db.execute(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, HourTotalAmount, TaxCode, ReceiptTotal, "
                       u"DepositPaid, RefundTotal, ForfeitTotal, Status, ClientCode, ClientDescription, ArrivalDate, "
                       u"ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, Invoiced, InvoiceNum, DurationCharged, "
                       u"WebCreationTimeStamp, GroupNumber, ContractID, PricePerItem, QtyMain) VALUES (?, ?, 4500, 0, 0, 0, "
                       u"0, 0, 0, ?, ?, 'x', #1 March 2024#, #08:00:00#, #31 March 2024#, #08:00:00#, #1 March 2024#, True, "
                       u"?, 30, #1 March 2024#, 0, 0, 0, 1)"_s,
                       {b, flat(b), b % 3 == 0 ? u"Q"_s : u"A"_s, u"T%1"_s.arg(b, 5, 10, QLatin1Char('0')),
                        u"INV%1"_s.arg(b, 6, 10, QLatin1Char('0'))});
            db.execute(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, "
                       u"InclCharge, TaxCode) VALUES (?, 0, 'WATER', 1, 300, 300, 0)"_s,
                       {b});
            if (b % 3 == 0)
                db.execute(u"INSERT INTO BookingReceiptMatch (ResNum, TransactionId, Amount) VALUES (?, ?, 1000)"_s, {b, b});
        }
    });
    return *c;
}

QStringList statementLines()
{
    QStringList lines{u"Date,Description,Amount,Balance"_s};
    for (int k = 0; k < lineCount(); ++k)
        lines << u"05/03/2024,DEPOSIT "_s + flat(lettingOfLine(k)) + u" RENT,4 800.00,0"_s;
    return lines;
}

int candidates = 0;
// With listing set (for the check alone): each line's candidates, "line|booking", and the paid
// lettings the bare side read.
bool listing = false;
std::vector<std::string> offered, bareRead;

void importRun(const QStringList& lines)
{
    BankStatementSettings settings;
    settings.ColPosDesc = 2;
    settings.ColPosAmount = 3;
    StatementCandidateSource source(business::PropertyManagement);
    StatementLines read;
    int row = 0;
    const QList<StatementTransaction> transactions = ReadStatementTransactions(lines, settings);
    QStringList descriptions;
    for (const StatementTransaction& t : transactions)
        descriptions.append(t.Description);
    source.Preload(descriptions);
    for (const StatementTransaction& t : transactions)
        AddStatementLine(read, ++row, DateTime::fromDate(t.LineDate), t.Description, t.Amount, &source);
    candidates = 0;
    for (const BankStatementLine& l : read)
        candidates += l.CandidateCount;
    if (listing)
        for (qsizetype k = 0; k < read.size(); ++k)
            for (const BankStatementCandidate& c : read[k].Candidates)
                offered.push_back(std::to_string(k) + "|" + std::to_string(c.BookingNumber));
}

// The bare side's reads, prepared once; the paid lettings are bound as one JSON list.
struct BareStatements {
    explicit BareStatements(sqlite3* db)
        : candidates(prepare(db, u"SELECT Bookings.BookingNumber, Bookings.ItemCode, Bookings.ClientCode, "
                                 "Item.Description FROM Bookings INNER JOIN Item ON Bookings.ItemCode = Item.Code "
                                 "WHERE Bookings.InvoiceNum <> '' AND (Bookings.Status LIKE 'A' OR Bookings.Status "
                                 "LIKE 'Q') ORDER BY Bookings.BookingNumber, Bookings.ClientCode"_s)),
          bookings(prepareNative(db, "SELECT Bookings.BookingNumber, Bookings.* FROM json_each(?1) AS paid INNER JOIN "
                                     "Bookings ON Bookings.BookingNumber = paid.value")),
          costs(prepareNative(db, "SELECT ReservationAdditionalCosts.ReservationNum, ReservationAdditionalCosts.* FROM "
                                  "json_each(?1) AS paid INNER JOIN ReservationAdditionalCosts ON "
                                  "ReservationAdditionalCosts.ReservationNum = paid.value")),
          // A sum for every letting, one with no receipts too.
          receipts(prepareNative(db, "SELECT paid.value, (SELECT SUM(Price1) FROM TransactionHeader WHERE BookingNum = "
                                     "paid.value AND (TransactionType = 1 OR TransactionType = 3)) FROM json_each(?1) AS "
                                     "paid"))
    {
    }
    ~BareStatements()
    {
        for (sqlite3_stmt* st : {candidates, bookings, costs, receipts})
            sqlite3_finalize(st);
    }
    BareStatements(const BareStatements&) = delete;
    BareStatements& operator=(const BareStatements&) = delete;
    sqlite3_stmt* candidates;
    sqlite3_stmt* bookings;
    sqlite3_stmt* costs;
    sqlite3_stmt* receipts;
};

std::int64_t bareRows = 0;
std::int64_t bareLettings = 0;   // the paid lettings whose booking row was read

std::int64_t bareReads(const BareStatements& bare)
{
    bareRows = bareLettings = 0;
    std::int64_t seen = 0;
    while (sqlite3_step(bare.candidates) == SQLITE_ROW) {
        seen += readRow(bare.candidates);
        ++bareRows;
    }
    sqlite3_reset(bare.candidates);
    std::unordered_map<std::int64_t, std::int64_t> byLetting;
    byLetting.reserve(static_cast<std::size_t>(lineCount()));
    std::string paid = "[";
    for (int k = 0; k < lineCount(); ++k)
        if (byLetting.emplace(lettingOfLine(k), 0).second)
            paid += (paid.size() > 1 ? "," : "") + std::to_string(lettingOfLine(k));
    paid += "]";
    for (sqlite3_stmt* st : {bare.bookings, bare.costs, bare.receipts}) {
        sqlite3_bind_text(st, 1, paid.c_str(), static_cast<int>(paid.size()), SQLITE_STATIC);
        while (sqlite3_step(st) == SQLITE_ROW) {
            byLetting[sqlite3_column_int64(st, 0)] += readRow(st, 1);
            ++bareRows;
            bareLettings += st == bare.bookings ? 1 : 0;
            if (listing && st == bare.bookings)
                bareRead.push_back(std::to_string(sqlite3_column_int64(st, 0)));
        }
        sqlite3_reset(st);
    }
    for (const auto& [letting, cellsOf] : byLetting)
        seen += cellsOf;
    return seen;
}

void BM_StatementImportOverBareReads(benchmark::State& state)
{
    Scale = static_cast<int>(state.range(0));
    openCompany(company().path);
    ui::setPrompts(std::make_shared<CountingPrompts>());
    BusinessType() = business::PropertyManagement;
    Parameters() = std::make_shared<clsParameters>();
    Captions() = std::make_unique<clsCaptions>();
    for (auto& t : TaxTypes())
        t.TaxPercentage = u"0"_s;
    sqlite3* bare = openBareReader(company().path);
    const QStringList lines = statementLines();
    {
        const BareStatements statements(bare);
        // Once, untimed: the run offers each line the letting its description names and no other,
        // and the bare side reads the booking row of every paid letting.
        offered.clear();
        bareRead.clear();
        listing = true;
        importRun(lines);
        bareReads(statements);
        listing = false;
        std::unordered_set<int> paid;
        std::vector<std::string> named, paidRows;
        for (int k = 0; k < lineCount(); ++k) {
            named.push_back(std::to_string(k) + "|" + std::to_string(lettingOfLine(k)));
            if (paid.insert(lettingOfLine(k)).second)
                paidRows.push_back(std::to_string(lettingOfLine(k)));
        }
        std::string why = rowsDiffer("lines' candidates", offered, named);
        if (why.empty())
            why = rowsDiffer("paid lettings read", bareRead, paidRows);
        if (!why.empty()) {
            state.SkipWithError(why.c_str());
        } else {
            runBeside(state, [&] { importRun(lines); }, [&] { return bareReads(statements); });
        }
    }
    if (!state.error_occurred())
        reportGrowth(state, "bank_statement_import", lineCount());
    sqlite3_close(bare);
    CompanyConnection()->close();
    CompanyConnection().reset();
    state.counters["lines"] = lineCount();
    state.counters["candidates"] = candidates;
    state.counters["bare_rows"] = static_cast<double>(bareRows);
}
BENCHMARK(BM_StatementImportOverBareReads)->Arg(1)->Arg(4)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
