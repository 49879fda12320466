// The day-end contract daily projected income of one branch with 20,000 hire lines out on
// contract (QB_BENCH_INCOME_LINES sets another count), half of them bulk with an issue and a
// next-day return each, beside 5,000 lines of another branch, encrypted: every line loaded with
// its contract and item, its day factor, uncharged days, file rate and bulk movements worked out
// and its row written. Against the least reads of the same rows by prepared statements straight
// on SQLite, one pass a table narrowed to the branch's lines: the lines, their contracts, their
// items with the bulk items' link items and the bulk lines' movements, the last three held by key
// and each line's found there.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians; also
// at four times the count, with growth and bare_growth per doubling.

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/types/DateTime.h"
#include "platform/types/Error.h"
#include "reports/crContractDailyIncome.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <QDate>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

const QDate Day(2024, 3, 12);   // a Tuesday: the next day is charged whatever the settings
constexpr std::int32_t Branch = 100;

int lineCount() { return benchCount("QB_BENCH_INCOME_LINES", 20000); }

QString unitCode(int n) { return u"U%1"_s.arg(n % 200, 4, 10, QLatin1Char('0')); }
QString bulkCode(int n) { return u"B%1"_s.arg(n % 100, 4, 10, QLatin1Char('0')); }

std::string textAt(sqlite3_stmt* st, int col)
{
    const unsigned char* text = sqlite3_column_text(st, col);
    return text ? reinterpret_cast<const char*>(text) : std::string();
}

const CompanyFile& incomeCompany(int lines)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[lines];
    if (c)
        return *c;
    c = makeCompanyFile({u"Bookings"_s, u"Item"_s, u"Groups"_s, u"LCHVTransactions"_s}, [&](db::Connection& db) {
        for (int i = 0; i < 200; ++i)
            db.execute(u"INSERT INTO Item (Code, Description, Type, ItemCategoryCode, PlantNumber, Price1, Price3) "
                       u"VALUES (?, 'Unit', 'Serial', 1, 'P', 100, 80)"_s,
                       {unitCode(i)});
        for (int i = 0; i < 100; ++i) {
            db.execute(u"INSERT INTO Item (Code, Description, Type, ItemCategoryCode, LinkCode, Price1) "
                       u"VALUES (?, 'Props', 'Non-Serial', 1, ?, 0)"_s,
                       {bulkCode(i), u"L"_s + bulkCode(i)});
            db.execute(u"INSERT INTO Item (Code, Description, Type, ItemCategoryCode, IsLinkCode, Price1) "
                       u"VALUES (?, 'Props list', 'Non-Serial', 1, True, 2.5)"_s,
                       {u"L"_s + bulkCode(i)});
        }
        for (int g = 1; g <= 1000; ++g)
            db.execute(u"INSERT INTO Groups ([Number], Status, BranchID) VALUES (?, 'L', ?)"_s, {g, Branch});
        const QString arrival = SqlDate(DateTime::fromDate(Day.addDays(-5)));
        const QString departure = SqlDate(DateTime::fromDate(Day.addDays(10)));
        for (int n = 1; n <= lines + 5000; ++n) {
            const bool bulk = n % 2 == 0;
            db.execute(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, Status, ClientCode, ClientDescription, "
                       u"ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, Invoiced, "
                       u"DurationCharged, WebCreationTimeStamp, GroupNumber, PricePerItem, QtyTotal, BranchID) VALUES "
                       u"(?, ?, 0, 'L', 'C1', 'Customer', "_s +
                           arrival + u", #08:00:00#, "_s + departure +
                           u", #17:00:00#, #1 January 2024#, False, 15, #1 January 2024#, ?, 2, 1, ?)"_s,
                       {n, bulk ? bulkCode(n) : unitCode(n), n % 1000 + 1, n <= lines ? Branch : 200});
            if (bulk) {
                db.execute(u"INSERT INTO LCHVTransactions (BookingNum, ContractID, ItemCode, TransDate, TransQTY, "
                           u"AdjustTimeQTY) VALUES (?, ?, ?, "_s + arrival + u", 10, 0)"_s,
                           {n, n % 1000 + 1, bulkCode(n)});
                db.execute(u"INSERT INTO LCHVTransactions (BookingNum, ContractID, ItemCode, TransDate, TransQTY, "
                           u"AdjustTimeQTY) VALUES (?, ?, ?, "_s + SqlDate(DateTime::fromDate(Day.addDays(1))) +
                               u", -2, 0.5)"_s,
                           {n, n % 1000 + 1, bulkCode(n)});
            }
        }
    });
    return *c;
}

void BM_ContractDailyIncomeOverBareReads(benchmark::State& state)
{
    const int benchSize = static_cast<int>(state.range(0));
    const CompanyFile& company = incomeCompany(benchSize);
    CompanyConnection() = db::openFileDatabase(company.path, Password);
    Parameters() = std::make_shared<clsParameters>();
    POSParameter() = std::make_unique<clsPOSParameter>();
    Captions() = std::make_unique<clsCaptions>();

    sqlite3* bare = openBareReader(company.path);
    const QString day = SqlDate(DateTime::fromDate(Day));
    // The report's selection, which each table's pass is narrowed to.
    const QString selection = u"Bookings.ArrivalDate <= "_s + day + u" AND Bookings.DepartureDate >= "_s + day +
                              u" AND Bookings.Status IN ('L', 'R', 'A') AND Bookings.BranchID = 100 AND "_s
                              u"Bookings.ItemCode NOT LIKE 'ZGR%'"_s;
    sqlite3_stmt* select = prepare(bare, u"SELECT * FROM Bookings WHERE "_s + selection);
    const auto column = [](sqlite3_stmt* st, const char* name) {
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            if (std::string(sqlite3_column_name(st, i)) == name)
                return i;
        std::fprintf(stderr, "bare read: no column %s\n", name);
        std::exit(2);
    };
    const int numberAt = column(select, "BookingNumber");
    const int itemAt = column(select, "ItemCode");
    const int groupAt = column(select, "GroupNumber");
    sqlite3_stmt* contracts = prepare(bare, u"SELECT * FROM Groups WHERE [Number] IN (SELECT Bookings.GroupNumber FROM "_s
                                            u"Bookings WHERE "_s +
                                                selection + u")"_s);
    const int contractAt = column(contracts, "Number");
    // The lines' items and the link items of their bulk items.
    sqlite3_stmt* items = prepare(bare, u"SELECT * FROM Item WHERE Code IN (SELECT Bookings.ItemCode FROM Bookings WHERE "_s +
                                            selection +
                                            u") OR Code IN (SELECT Listed.LinkCode FROM Item AS Listed INNER JOIN Bookings "_s
                                            u"ON Bookings.ItemCode = Listed.Code WHERE "_s +
                                            selection + u")"_s);
    const int codeAt = column(items, "Code");
    const int typeAt = column(items, "Type");
    const int linkAt = column(items, "LinkCode");
    sqlite3_stmt* moves = prepare(bare, u"SELECT BookingNum, TransDate, TransQTY, AdjustTimeQTY FROM LCHVTransactions WHERE "_s
                                        u"BookingNum IN (SELECT Bookings.BookingNumber FROM Bookings INNER JOIN Item ON "_s
                                        u"Bookings.ItemCode = Item.Code WHERE "_s +
                                            selection + u" AND Item.Type = 'Non-Serial')"_s);
    std::int64_t bareLines = 0;
    const auto bareRun = [&] {
        std::map<int, std::int64_t> contractOf;
        while (sqlite3_step(contracts) == SQLITE_ROW)
            contractOf[sqlite3_column_int(contracts, contractAt)] = readRow(contracts);
        sqlite3_reset(contracts);
        struct Item {
            bool bulk;
            std::string linkCode;
            std::int64_t seen;
        };
        std::map<std::string, Item> itemOf;
        while (sqlite3_step(items) == SQLITE_ROW)
            itemOf[textAt(items, codeAt)] = {textAt(items, typeAt) == "Non-Serial", textAt(items, linkAt), readRow(items)};
        sqlite3_reset(items);
        std::map<int, std::int64_t> movesOf;
        while (sqlite3_step(moves) == SQLITE_ROW)
            movesOf[sqlite3_column_int(moves, 0)] += readRow(moves, 1);
        sqlite3_reset(moves);
        std::int64_t seen = 0;
        std::int64_t count = 0;
        const auto found = [](const auto& map, const auto& key) {
            const auto it = map.find(key);
            return it == map.end() ? nullptr : &it->second;
        };
        while (sqlite3_step(select) == SQLITE_ROW) {
            ++count;
            seen += readRow(select);
            if (const std::int64_t* c = found(contractOf, sqlite3_column_int(select, groupAt)))
                seen += *c;
            const Item* item = found(itemOf, textAt(select, itemAt));
            if (!item)
                continue;
            seen += item->seen;
            if (item->bulk) {
                if (const Item* link = found(itemOf, item->linkCode))
                    seen += link->seen;
                if (const std::int64_t* m = found(movesOf, sqlite3_column_int(select, numberAt)))
                    seen += *m;
            }
        }
        sqlite3_reset(select);
        bareLines = count;
        return seen;
    };
    double rows = 0;
    const auto run = [&] {
        try {
            crContractDailyIncome report;
            report.DateReport = DateTime::fromDate(Day);
            report.BranchID = Branch;
            report.GenerateReport();
            rows = report.DisplayReport() ? static_cast<double>(report.rows()->recordCount()) : 0;
        } catch (const Error& e) {
            const std::string why = (e.description() + u" in "_s + e.source()).toStdString();
            state.SkipWithError(why.c_str());
        }
    };
    runBeside(state, run, bareRun);
    reportGrowth(state, "contract_income", benchSize);
    state.counters["lines"] = benchSize;
    // Both sides must see the same lines.
    state.counters["rows"] = rows;
    state.counters["bare_lines"] = static_cast<double>(bareLines);

    for (sqlite3_stmt* st : {select, contracts, items, moves})
        sqlite3_finalize(st);
    sqlite3_close(bare);
    Captions().reset();
    POSParameter().reset();
    Parameters().reset();
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_ContractDailyIncomeOverBareReads)
    ->Arg(lineCount())
    ->Arg(4 * lineCount())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
