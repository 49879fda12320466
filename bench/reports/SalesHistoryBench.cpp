// The point-of-sale sales history of 2023, daily detailed and daily summary, over 200,000
// transactions of the year (QB_BENCH_POS_TRANSACTIONS sets another count), and four times that, on 40 shifts of five
// cashiers, encrypted; against the least reads of the same rows by prepared statements straight
// on SQLite: the year's sales in one statement, read once for both reports and put to their days
// in memory, and the five cashiers' rights; checked once: a detailed row for each sale, with its
// day, document number, amount, tax and shift.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians; growth
// and bare_growth the growth per doubling of the transactions.

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/PermissionTable.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/types/DateTime.h"
#include "platform/types/Error.h"
#include "reports/crSalesHistory/crSalesHistory.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <QDate>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

constexpr int Shifts = 40;

int transactionCount() { return benchCount("QB_BENCH_POS_TRANSACTIONS", 200000); }

const CompanyFile& posCompany(int count)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[count];
    if (c)
        return *c;
    BuildPermissionTable();
    c = makeCompanyFile({u"TransactionHeader"_s, u"TransactionShift"_s}, [&](db::Connection& db) {
        static constexpr std::size_t rights[] = {10, 11, 9, 13, 12};
        for (int u = 0; u < 5; ++u)
            db.execute(u"INSERT INTO Users (UserId, UserName, Permission) VALUES (?, ?, ?)"_s,
                       {100 + u, u"Cashier %1"_s.arg(u), clsUser::ToBin(PermissionTable()[rights[u]].Bit)});
        for (int s = 0; s < Shifts; ++s)
            db.execute(u"INSERT INTO TransactionShift (ShiftNumber, UserId, InvoiceNum) VALUES (?, ?, ?)"_s,
                       {u"SFT%1"_s.arg(s, 5, 10, QLatin1Char('0')), 100 + s % 5, s % 3 == 0 ? u"SINV%1"_s.arg(s) : QString()});
        const double start = DateTime::fromDate(QDate(2023, 1, 1)).toOle();
        static constexpr int types[] = {0, 0, 0, 7, 14, 1, 0, 12};
        for (int n = 1; n <= count; ++n) {
            const double paid = start + 365.0 * (n - 1) / count;
            db.execute(u"INSERT INTO TransactionHeader (Id, TransactionType, ShiftNumber, PaymentDate, CreationTimeStamp, "_s
                       u"SuppCode, InvoiceNum, Price1, TaxAmount) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                       {n, types[n % 8], u"SFT%1"_s.arg(n % Shifts, 5, 10, QLatin1Char('0')), DateTime::fromOle(paid),
                        DateTime::fromOle(paid), n % 50 == 0 ? u"SUP"_s : QString(), n % 4 == 0 ? u"T%1"_s.arg(n) : QString(),
                        Currency::fromInt(115), Currency::fromInt(15)});
        }
    });
    return *c;
}

void BM_PosSalesHistoryOverBareReads(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const CompanyFile& company = posCompany(count);
    CompanyConnection() = db::openFileDatabase(company.path, Password);
    Parameters() = std::make_shared<clsParameters>();
    Captions() = std::make_unique<clsCaptions>();
    CurrentUser() = std::make_shared<clsUser>();

    sqlite3* bare = openBareReader(company.path);
    // The year's sales in one statement, read once for both reports (the summary's columns are
    // the detailed report's first three), put to their days in memory; and the cashiers' rights.
    sqlite3_stmt* year = prepare(
        bare, u"SELECT PaymentDate, Price1, TaxAmount, UserId, TransactionHeader.InvoiceNum, TransactionShift.InvoiceNum, "_s
              u"TransactionShift.ShiftNumber FROM TransactionHeader INNER JOIN TransactionShift ON "_s
              u"TransactionHeader.ShiftNumber = TransactionShift.ShiftNumber WHERE PaymentDate >= #1 January 2023# AND "_s
              u"PaymentDate < #1 January 2024# AND SuppCode = '' AND "_s
              u"TransactionType NOT IN (1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 18, 19, 20, 21, 22, 23)"_s);
    sqlite3_stmt* users = prepare(bare, u"SELECT * FROM Users WHERE UserID >= 100"_s);
    const double firstDay = DateTime::fromDate(QDate(2023, 1, 1)).toOle();
    // For the check alone: the detailed report's rows, one per sale: its day, document number,
    // amount, tax and shift.
    std::vector<std::string> bareDetailed;
    bool listing = false;
    const auto text = [](sqlite3_stmt* st, int col) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
        return std::string(t ? t : "");
    };
    const auto bareRun = [&] {
        std::int64_t seen = readAll(users);
        std::vector<std::int64_t> days(365);
        bareDetailed.clear();
        while (sqlite3_step(year) == SQLITE_ROW) {
            const auto day = static_cast<std::size_t>(std::clamp(sqlite3_column_double(year, 0) - firstDay, 0.0, 364.0));
            days[day] += readRow(year, 1);
            if (listing) {
                std::string document = text(year, 4).empty() ? text(year, 5) : text(year, 4);
                bareDetailed.push_back(std::to_string(day + 1) + "|" +
                                       (document.empty() ? std::string("Consolidated") : document.substr(0, 15)) + "|" +
                                       std::to_string(columnMoney(year, 1)) + "|" + std::to_string(columnMoney(year, 2)) +
                                       "|" + text(year, 6));
            }
        }
        sqlite3_reset(year);
        for (const std::int64_t d : days)
            seen += d;
        return seen;
    };
    std::int32_t detailRows = 0, summaryRows = 0;
    std::vector<std::string> runDetailed;
    const auto run = [&] {
        try {
            for (int detail : {0, 1}) {
                crSalesHistory r;
                r.dateFrom = DateTime::fromDate(QDate(2023, 1, 1));
                r.dateTo = DateTime::fromDate(QDate(2023, 12, 31));
                r.ReportType = 1;
                r.ReportDetailType = detail;
                r.GenerateReport();
                (detail == 0 ? detailRows : summaryRows) = r.rows() ? r.rows()->recordCount() : 0;
                if (listing && detail == 0 && detailRows > 0) {
                    db::Recordset& rows = *r.rows();
                    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
                        runDetailed.push_back(rows.value(u"ParentId"_s).toString().toStdString() + "|" +
                                              rows.value(u"InvoiceNum"_s).toString().trimmed().toStdString() + "|" +
                                              std::to_string(rows.value(u"InclTotal"_s).toCurrency().scaled()) + "|" +
                                              std::to_string(rows.value(u"TaxTotal"_s).toCurrency().scaled()) + "|" +
                                              rows.value(u"ShiftNumber"_s).toString().trimmed().toStdString());
                }
            }
        } catch (const Error& e) {
            const std::string why = (e.description() + u" in "_s + e.source()).toStdString();
            state.SkipWithError(why.c_str());
        }
    };
    // Once, untimed: a detailed row for each sale the least reads, with its day, document number,
    // amount, tax and shift.
    listing = true;
    run();
    bareRun();
    listing = false;
    if (!state.error_occurred())
        if (const std::string why = rowsDiffer("detailed rows", runDetailed, bareDetailed); !why.empty())
            state.SkipWithError(why.c_str());
    if (!state.error_occurred()) {
        runBeside(state, run, bareRun);
        reportGrowth(state, "pos_sales_history", count);
    }
    state.counters["transactions"] = count;
    state.counters["detailed_rows"] = detailRows;
    state.counters["summary_rows"] = summaryRows;

    for (sqlite3_stmt* st : {year, users})
        sqlite3_finalize(st);
    sqlite3_close(bare);
    CurrentUser().reset();
    Captions().reset();
    Parameters().reset();
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_PosSalesHistoryOverBareReads)->Arg(transactionCount())->Arg(4 * transactionCount())->Unit(benchmark::kMillisecond)->Iterations(3);
