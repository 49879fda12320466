// Importing a bank statement on a big property company: 20,000 invoiced lettings, each of its own
// flat, and 1,000 received payments (QB_BENCH_STATEMENT_LINES sets another count) each naming one
// flat in its description; and the same at four times both counts.
//
// BM_StatementImportOverBareReads: the statement's lines read and each line's candidates collected
// (the candidate query once, the matching lettings loaded with their totals), against the bare
// reads it needs straight on SQLite: the candidate query once, and for each letting that matches
// its booking row, its charge lines and the sum of its receipts. run_ms, bare_ms and ratio are the
// medians; growth and bare_growth the growth per doubling.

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

void importRun(const QStringList& lines)
{
    BankStatementSettings settings;
    settings.ColPosDesc = 2;
    settings.ColPosAmount = 3;
    StatementCandidateSource source(business::PropertyManagement);
    StatementLines read;
    int row = 0;
    for (const StatementTransaction& t : ReadStatementTransactions(lines, settings))
        AddStatementLine(read, ++row, DateTime::fromDate(t.LineDate), t.Description, t.Amount, &source);
    candidates = 0;
    for (const BankStatementLine& l : read)
        candidates += l.CandidateCount;
}

std::int64_t bareReads(sqlite3* db)
{
    sqlite3_stmt* query = prepare(db, u"SELECT Bookings.BookingNumber, Bookings.ItemCode, Bookings.ClientCode, "
                                      "Item.Description FROM Bookings INNER JOIN Item ON Bookings.ItemCode = Item.Code "
                                      "WHERE Bookings.InvoiceNum <> '' AND (Bookings.Status LIKE 'A' OR Bookings.Status "
                                      "LIKE 'Q') ORDER BY Bookings.BookingNumber, Bookings.ClientCode"_s);
    std::int64_t cells = readAll(query);
    sqlite3_finalize(query);
    sqlite3_stmt* booking = prepare(db, u"SELECT * FROM Bookings WHERE BookingNumber = ?"_s);
    sqlite3_stmt* costs = prepare(db, u"SELECT * FROM ReservationAdditionalCosts WHERE ReservationNum = ?"_s);
    sqlite3_stmt* receipts = prepare(db, u"SELECT SUM(Price1) FROM TransactionHeader WHERE BookingNum = ? AND "
                                         "(TransactionType = 1 OR TransactionType = 3)"_s);
    for (int k = 0; k < lineCount(); ++k)
        for (sqlite3_stmt* st : {booking, costs, receipts}) {
            sqlite3_bind_int(st, 1, lettingOfLine(k));
            cells += readAll(st);
        }
    for (sqlite3_stmt* st : {booking, costs, receipts})
        sqlite3_finalize(st);
    return cells;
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
    runBeside(state, [&] { importRun(lines); }, [&] { return bareReads(bare); });
    reportGrowth(state, "bank_statement_import", lineCount());
    sqlite3_close(bare);
    CompanyConnection()->close();
    CompanyConnection().reset();
    state.counters["lines"] = lineCount();
    state.counters["candidates"] = candidates;
}
BENCHMARK(BM_StatementImportOverBareReads)->Arg(1)->Arg(4)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
