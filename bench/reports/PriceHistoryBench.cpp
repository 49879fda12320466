// The supplier's rent per item for all manufacturers over a year of 20,000 invoiced hire lines
// (QB_BENCH_HISTORY_BOOKINGS sets another count), two to a contract, each contract with its
// invoice, every fifth with a credit note, every fourth line with an off-hire day and every eighth
// with a day entered and removed again, encrypted. Against the least reads of the same rows by
// prepared statements straight on SQLite: the selected lines once with the columns the rows print,
// and the items, the contracts' document lines and the off-hire days each in one pass, kept for
// what the selection names; checked once: a row of the report for each document line and shown
// off-hire day the least finds, by contract, charge and document number (or off-hire mark).
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians; also
// at four times the count, with growth and bare_growth per doubling.

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "reports/HistoryLayoutFrame.h"
#include "reports/crSupplierPriceHistory.h"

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
#include <unordered_set>
#include <unordered_map>
#include <utility>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

int bookingCount() { return benchCount("QB_BENCH_HISTORY_BOOKINGS", 20000); }

QString item(int i) { return u"P%1"_s.arg(i % 500, 4, 10, QLatin1Char('0')); }

std::string textAt(sqlite3_stmt* st, int col)
{
    const unsigned char* text = sqlite3_column_text(st, col);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

const CompanyFile& historyCompany(int bookings)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[bookings];
    if (c)
        return *c;
    c = makeCompanyFile({u"Bookings"_s, u"Item"_s, u"TransactionHeader"_s, u"TransactionLines"_s, u"RainDayHistory"_s},
                        [&](db::Connection& db) {
        for (int i = 0; i < 500; ++i)
            db.execute(u"INSERT INTO Item (Code, Description, Type, Manufacturer) VALUES (?, 'Pump', 'Serial', ?)"_s,
                       {item(i), u"M%1"_s.arg(i % 10)});
        const QDate first(2025, 1, 1);
        for (int n = 1; n <= bookings; ++n) {
            const int group = (n + 1) / 2;
            const QDate arrival = first.addDays(n % 350);
            db.execute(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, ClientDescription, ArrivalDate, "_s
                       u"DepartureDate, ArrivalTime, DepartureTime, CreationTimestamp, WebCreationTimeStamp, GroupNumber, Invoiced, MonthlyBilled, MonthlyContainer, MonthlyRecovery, FixedTerm, "_s
                       u"DurationCharged, SupplierPrice, Saturday, Sunday, Holiday, NumberOfRainDay) VALUES (?, ?, 0, 'L', "_s
                       u"'C1', 'Customer', ?, ?, #08:00:00#, #17:00:00#, #1 January 2025#, #1 January 2025#, ?, True, False, False, False, False, 3, 20, 1, 1, 0, 0)"_s,
                       {n, item(n), Variant(DateTime::fromDate(arrival)), Variant(DateTime::fromDate(arrival.addDays(3))),
                        group});
            if (n % 2 == 1) {
                db.execute(u"INSERT INTO TransactionHeader (Id, GroupNum, TransactionType, InvoiceNum) VALUES (?, ?, 14, ?)"_s,
                           {group * 2, group, u"INV%1"_s.arg(group)});
                if (group % 5 == 0)
                    db.execute(u"INSERT INTO TransactionHeader (Id, GroupNum, TransactionType, InvoiceNum) VALUES "_s
                               u"(?, ?, 15, ?)"_s,
                               {group * 2 + 1, group, u"CN%1"_s.arg(group)});
            }
            db.execute(u"INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount) VALUES (?, ?, 1, 180)"_s,
                       {group * 2, item(n)});
            if (group % 5 == 0)
                db.execute(u"INSERT INTO TransactionLines (TransId, Rate, Qty, InclAmount) VALUES (?, ?, 1, -90)"_s,
                           {group * 2 + 1, item(n)});
            if (n % 4 == 0)
                db.execute(u"INSERT INTO RainDayHistory (BookingNumber, RDDate, QTY, OHDStatus) VALUES (?, ?, 1, 0)"_s,
                           {n, Variant(DateTime::fromDate(arrival.addDays(1)))});
            if (n % 8 == 0)
                db.execute(u"INSERT INTO RainDayHistory (BookingNumber, RDDate, QTY, OHDStatus) VALUES (?, ?, -1, 0)"_s,
                           {n, Variant(DateTime::fromDate(arrival.addDays(1)))});
        }
    });
    return *c;
}

void BM_SupplierPriceHistoryOverBareReads(benchmark::State& state)
{
    const int benchSize = static_cast<int>(state.range(0));
    const CompanyFile& company = historyCompany(benchSize);
    CompanyConnection() = db::openFileDatabase(company.path, Password);
    Captions() = std::make_unique<clsCaptions>();
    Parameters() = std::make_shared<clsParameters>();

    sqlite3* bare = openBareReader(company.path);
    // The report's selection, which each table's pass is narrowed to.
    const QString selection =
        u"Bookings.ArrivalDate >= #1 January 2025# AND Bookings.DepartureDate <= #31 December 2025# AND "_s
        u"Bookings.ItemCode NOT LIKE 'ZGR%' AND Bookings.MonthlyBilled = False AND Bookings.MonthlyContainer = False "_s
        u"AND Bookings.MonthlyRecovery = False AND Bookings.FixedTerm = False AND Bookings.Invoiced = True"_s;
    sqlite3_stmt* selected = prepare(bare, u"SELECT BookingNumber, ItemCode, GroupNumber, Status, ArrivalDate, "_s
                                           u"DepartureDate, Saturday, Sunday, Holiday, NumberOfRainDay, DurationCharged, "_s
                                           u"SupplierPrice FROM Bookings WHERE "_s +
                                               selection + u" ORDER BY BookingNumber"_s);
    // The selection is read once; the items, the contracts' invoice lines and the off-hire days
    // each in one pass of their own, kept for what the selection names (a subquery of the
    // selection for each would run it again).
    sqlite3_stmt* itemRows = prepare(bare, u"SELECT Code, Type, LinkCode, Description, Manufacturer FROM Item"_s);
    sqlite3_stmt* lines = prepare(bare, u"SELECT TransactionHeader.GroupNum, TransactionLines.Rate, "_s
                                        u"TransactionHeader.TransactionType, TransactionHeader.InvoiceNum, "_s
                                        u"TransactionLines.Qty, TransactionLines.InclAmount FROM TransactionLines INNER JOIN "_s
                                        u"TransactionHeader ON TransactionLines.TransID = TransactionHeader.ID WHERE "_s
                                        u"TransactionHeader.TransactionType IN (14, 15) ORDER BY TransactionLines.Id"_s);
    sqlite3_stmt* days = prepare(bare, u"SELECT BookingNumber, ID, RDDate, QTY, OHDStatus FROM RainDayHistory WHERE "_s
                                       u"OHDStatus <> 1 ORDER BY ID"_s);
    std::int64_t bareRows = 0;
    // The report's rows: each selected line's invoice and credit-note lines, and its shown days;
    // for the check alone, each row's contract, charge and document (or off-hire mark).
    std::vector<std::string> bareKeys;
    bool listing = false;
    const auto bareRun = [&] {
        struct Selected {
            int number, group;
            std::string code;
        };
        std::vector<Selected> bookings;
        while (sqlite3_step(selected) == SQLITE_ROW) {
            bookings.push_back({sqlite3_column_int(selected, 0), sqlite3_column_int(selected, 2), textAt(selected, 1)});
            for (int col = 3; col < sqlite3_column_count(selected); ++col)
                benchmark::DoNotOptimize(sqlite3_column_double(selected, col));
        }
        sqlite3_reset(selected);
        struct Item {
            bool nonSerial;
            std::string linkCode;
        };
        std::unordered_map<std::string, Item> items;
        std::unordered_set<std::string> codes;
        std::unordered_set<int> groups;
        for (const Selected& b : bookings) {
            codes.insert(b.code);
            groups.insert(b.group);
        }
        while (sqlite3_step(itemRows) == SQLITE_ROW) {
            std::string code = textAt(itemRows, 0);
            if (!codes.count(code))
                continue;
            items[std::move(code)] = {textAt(itemRows, 1) == "Non-Serial", textAt(itemRows, 2)};
            benchmark::DoNotOptimize(readRow(itemRows, 3));
        }
        sqlite3_reset(itemRows);
        // A contract's document lines by rate code, in line order (with the check, each one's
        // document number).
        struct DocumentLine {
            std::int64_t seen;
            std::string invoice;
        };
        std::unordered_map<int, std::map<std::string, std::vector<DocumentLine>>> linesOf;
        while (sqlite3_step(lines) == SQLITE_ROW) {
            const int group = sqlite3_column_int(lines, 0);
            if (groups.count(group))
                linesOf[group][textAt(lines, 1)].push_back({readRow(lines, 2), listing ? textAt(lines, 3) : std::string()});
        }
        sqlite3_reset(lines);
        // A line's off-hire days; a day entered and removed again (its quantities summing to
        // nothing on its date) is not shown.
        struct Day {
            double date, qty;
            std::int64_t seen;
        };
        std::unordered_map<int, std::vector<Day>> daysOf;
        while (sqlite3_step(days) == SQLITE_ROW)
            daysOf[sqlite3_column_int(days, 0)].push_back(
                {sqlite3_column_double(days, 2), sqlite3_column_double(days, 3), readRow(days, 1)});
        sqlite3_reset(days);
        std::int64_t rows = 0;
        for (const Selected& b : bookings) {
            const Item& item = items[b.code];
            const std::string rate = item.nonSerial ? item.linkCode : b.code;
            const auto& of = linesOf[b.group];
            if (const auto l = of.find(rate); l != of.end()) {
                for (const DocumentLine& line : l->second) {
                    rows += line.seen;
                    if (listing)
                        bareKeys.push_back(std::to_string(b.group) + "|" + rate + "|" + line.invoice);
                }
            }
            if (const auto d = daysOf.find(b.number); d != daysOf.end()) {
                std::map<double, double> net;
                for (const Day& day : d->second)
                    net[day.date] += day.qty;
                for (const Day& day : d->second)
                    if (net[day.date] != 0) {
                        rows += day.seen;
                        if (listing)
                            bareKeys.push_back(std::to_string(b.group) + "|" + rate + "|" +
                                               (day.qty > 0 ? "+ Off-Hire" : "- Off-Hire"));
                    }
            }
        }
        bareRows = rows;
        return rows;
    };
    double rows = 0;
    std::vector<std::string> runKeys;
    const auto run = [&] {
        try {
            crSupplierPriceHistory layout;
            layout.dateFrom = DateTime::fromDate(QDate(2025, 1, 1));
            layout.dateTo = DateTime::fromDate(QDate(2025, 12, 31));
            layout.Manufacturer = AllManufacturers();
            layout.GenerateReport();
            rows = layout.rows() ? layout.rows()->recordCount() : 0;
            if (listing && rows > 0)
                runKeys = recordRows(*layout.rows(), {u"GroupNumber"_s, u"ItemCode"_s, u"InvoiceNum"_s});
        } catch (const Error& e) {
            const std::string why = (e.description() + u" in "_s + e.source()).toStdString();
            state.SkipWithError(why.c_str());
        }
    };
    // The least's rows against the report's, once, untimed: each row's contract, charge and
    // document number or off-hire mark.
    listing = true;
    run();
    bareRun();
    listing = false;
    if (!state.error_occurred())
        if (const std::string why = rowsDiffer("rows", runKeys, bareKeys); !why.empty())
            state.SkipWithError(why.c_str());
    if (!state.error_occurred()) {
        runBeside(state, run, bareRun);
        reportGrowth(state, "price_history", benchSize);
    }
    state.counters["bookings"] = benchSize;
    state.counters["rows"] = rows;
    state.counters["bare_rows"] = static_cast<double>(bareRows);

    for (sqlite3_stmt* st : {selected, itemRows, lines, days})
        sqlite3_finalize(st);
    sqlite3_close(bare);
    Parameters().reset();
    Captions().reset();
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_SupplierPriceHistoryOverBareReads)
    ->Arg(bookingCount())
    ->Arg(4 * bookingCount())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
