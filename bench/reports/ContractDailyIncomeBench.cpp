// The day-end contract daily projected income of one branch with 20,000 hire lines out on
// contract (QB_BENCH_INCOME_LINES sets another count), half of them bulk with an issue and a
// next-day return each, beside 5,000 lines of another branch, encrypted: every line loaded with
// its contract and item, its day factor, uncharged days, file rate and bulk movements worked out
// and its row written. Against the least reads of the same rows by prepared statements straight
// on SQLite, each with the columns the report's rows are worked out from: the branch's lines in
// one pass, then their contracts, their items with the bulk items' link items and the items'
// categories, each read once by key, the bulk lines' movements on their booking index, and the
// day's rain days and the public holidays in one pass each. Checked once, untimed, against the
// report: the same lines (each row's booking, contract and item).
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
#include <unordered_map>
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
    // A line's row: its contract, item, rates and quantity; its day factor (status, dates, fixed
    // term, time adjustment), uncharged days (its charge flags), period (duration, agreement) and
    // tariff (category).
    sqlite3_stmt* select = prepare(
        bare, u"SELECT BookingNumber, GroupNumber, ItemCode, ContractID, PricePerItem, PricePerHour, Status, FixedTerm, "
              u"ArrivalDate, DepartureDate, AdjustTimeQTY, QtyTotal, DurationCharged, Category, ChargeSunday, "
              u"ChargeSaturday, ChargeSaturdayHalf, ChargeHoliday FROM Bookings WHERE "_s +
                  selection);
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
    // The selection's contracts and items, each looked up once by key (the selection is scanned
    // once: a subquery of it for each table would scan the bookings again), the link items of
    // the bulk items among them, and the bulk lines' movements on their booking index.
    sqlite3_stmt* contract = prepare(bare, u"SELECT UseItemTariff, DayLimit, ChargeSunday, ChargeSaturday, "
                                           u"SaturdayHalfDay, ChargePublicHoliday FROM Groups WHERE [Number] = ?"_s);
    // An item's row (category, plant number, description), type and link item, and its period rates.
    sqlite3_stmt* item = prepare(bare, u"SELECT Type, LinkCode, ItemCategoryCode, PlantNumber, Description, Price1, "
                                       u"Price2, Price3, PricePerQty, DayLimitRateItem FROM Item WHERE Code = ?"_s);
    const int typeAt = column(item, "Type");
    const int linkAt = column(item, "LinkCode");
    const int categoryAt = column(item, "ItemCategoryCode");
    sqlite3_stmt* category = prepare(bare, u"SELECT Description FROM ItemCategory WHERE ItemCategoryCode = ?"_s);
    // The next day's rain days (the day end's uncharged days) and the holidays, one pass each.
    const QString next = SqlDate(DateTime::fromDate(Day.addDays(1)));
    sqlite3_stmt* rain = prepare(bare, u"SELECT BookingNumber, QTY, OHDStatus FROM RainDayHistory WHERE RDDate >= "_s +
                                           next + u" AND RDDate <= "_s + next);
    sqlite3_stmt* holidays = prepare(bare, u"SELECT HolidayDate FROM PublicHolidays"_s);
    sqlite3_stmt* moves = prepare(bare, u"SELECT TransDate, TransQTY, AdjustTimeQTY FROM LCHVTransactions WHERE "_s
                                        u"BookingNum = ?"_s);
    std::int64_t bareLines = 0;
    std::vector<std::string> bareKeys;   // each line's number, contract and item, for the check alone
    bool listing = false;
    const auto bareRun = [&] {
        struct Line {
            int number, group;
            std::string item;
        };
        std::vector<Line> lines;
        std::int64_t seen = readAll(rain) + readAll(holidays);
        while (sqlite3_step(select) == SQLITE_ROW) {
            seen += readRow(select);
            lines.push_back({sqlite3_column_int(select, numberAt), sqlite3_column_int(select, groupAt),
                             textAt(select, itemAt)});
        }
        sqlite3_reset(select);
        std::unordered_map<int, bool> contracts;
        struct Item {
            bool bulk = false;
            std::string linkCode;
        };
        std::unordered_map<std::string, Item> items;
        std::unordered_map<int, bool> categories;
        const auto readItem = [&](const std::string& code) {
            auto [it, added] = items.try_emplace(code);
            if (!added)
                return;
            sqlite3_bind_text(item, 1, code.c_str(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
            int categoryCode = -1;
            if (sqlite3_step(item) == SQLITE_ROW) {
                seen += readRow(item);
                it->second = {textAt(item, typeAt) == "Non-Serial", textAt(item, linkAt)};
                categoryCode = sqlite3_column_int(item, categoryAt);
            }
            sqlite3_reset(item);
            if (categoryCode >= 0 && categories.try_emplace(categoryCode, true).second) {
                sqlite3_bind_int(category, 1, categoryCode);
                seen += readAll(category);
            }
        };
        for (const Line& line : lines) {
            if (contracts.try_emplace(line.group, true).second) {
                sqlite3_bind_int(contract, 1, line.group);
                seen += readAll(contract);
            }
            readItem(line.item);
            const Item found = items[line.item];
            if (found.bulk) {
                if (!found.linkCode.empty())
                    readItem(found.linkCode);
                sqlite3_bind_int(moves, 1, line.number);
                seen += readAll(moves);
            }
        }
        bareLines = static_cast<std::int64_t>(lines.size());
        if (listing)
            for (const Line& line : lines)
                bareKeys.push_back(std::to_string(line.number) + "|" + std::to_string(line.group) + "|" + line.item);
        return seen;
    };
    double rows = 0;
    std::vector<std::string> runKeys;
    const auto run = [&] {
        try {
            crContractDailyIncome report;
            report.DateReport = DateTime::fromDate(Day);
            report.BranchID = Branch;
            report.GenerateReport();
            rows = report.DisplayReport() ? static_cast<double>(report.rows()->recordCount()) : 0;
            if (listing && rows > 0)
                runKeys = recordRows(*report.rows(), {u"HireNum"_s, u"GroupNum"_s, u"ItemCode"_s});
        } catch (const Error& e) {
            const std::string why = (e.description() + u" in "_s + e.source()).toStdString();
            state.SkipWithError(why.c_str());
        }
    };
    // The least's lines against the report's rows, once, untimed (every line here earns a row): the
    // same lines by booking, contract and item.
    listing = true;
    run();
    bareRun();
    listing = false;
    if (const std::string why = rowsDiffer("lines", runKeys, bareKeys); !why.empty()) {
        state.SkipWithError(why.c_str());
    } else {
        runBeside(state, run, bareRun);
        reportGrowth(state, "contract_income", benchSize);
    }
    state.counters["lines"] = benchSize;
    state.counters["rows"] = rows;
    state.counters["bare_lines"] = static_cast<double>(bareLines);

    for (sqlite3_stmt* st : {select, contract, item, category, rain, holidays, moves})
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
