// The contract invoice export of the bulk export window over 500 invoiced contracts
// (QB_BENCH_BULK_CONTRACTS sets another count) and four times that, encrypted: the selection, each contract loaded
// and its invoice laid out by the standard layout, the PDF rendering left out; against the bare
// reads of the same rows by prepared statements straight on SQLite: the selection, then per
// contract its Groups row, its customer, its hire lines with their items, its costs and its rain
// days.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians; growth
// and bare_growth the growth per doubling of the contracts.

#include "bookings/ChartSettings.h"
#include "contracts/ContractDocumentFactory.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "dbpatch/schema/CompanyDatabase.h"
#include "documents/ContractInvoiceLayouts.h"
#include "documents/ContractInvoiceRun.h"
#include "platform/db/Connection.h"
#include "platform/report/CrystalReport.h"
#include "platform/types/Error.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <cstdlib>
#include <map>
#include <memory>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

struct Company {
    QTemporaryDir dir;
    QString path;
    int contracts = 0;
};

int contractCount()
{
    const char* text = std::getenv("QB_BENCH_BULK_CONTRACTS");
    return text && std::atoi(text) > 0 ? std::atoi(text) : 500;
}

const Company& exportCompany(int contracts)
{
    static std::map<int, std::unique_ptr<Company>> made;
    std::unique_ptr<Company>& c = made[contracts];
    if (c)
        return *c;
    c = std::make_unique<Company>();
    c->contracts = contracts;
    c->path = QDir(c->dir.path()).filePath(u"Quellbay.mdb"_s);
    schema::createCompanyDatabase(c->path, Password);
    db::ConnectionPtr db = db::openFileDatabase(c->path, Password);
    db->execute(u"DELETE FROM CustomerMaster"_s);
    db::TransactionGuard guard(*db);
    for (const char* item : {"TRL1", "BLK"})
        db->execute(u"INSERT INTO Item (Code, Type, Description, TaxCode) VALUES (?, 'Serial', ?, 1)"_s,
                    {QString::fromLatin1(item), u"Item "_s + QString::fromLatin1(item)});
    for (int i = 1; i <= c->contracts; ++i) {
        const QString code = u"C%1"_s.arg((i + 1) / 2, 5, 10, QLatin1Char('0'));
        if (i % 2 == 1)
            db->execute(u"INSERT INTO CustomerMaster ([Number], Description, Address1, BillingInterval) VALUES "
                        u"(?, ?, '1 Loop Road', 0)"_s,
                        {code, u"Customer %1"_s.arg(i)});
        db->execute(u"INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, "
                    u"ClientDescription, BranchID, SiteNumber, SiteDescription, OrderNum, InvoiceNum) VALUES (?, 'Site', "
                    u"'R', #1 March 2024#, #20 March 2024#, ?, ?, 0, '', 'Main Site', 'PO1', ?)"_s,
                    {i, code, u"Customer %1"_s.arg(i), u"INV%1"_s.arg(i, 6, 10, QLatin1Char('0'))});
        for (int l = 0; l < 2; ++l)
            db->execute(u"INSERT INTO Bookings (BookingNumber, ItemCode, ItemPrice, PricePerItem, Status, ClientCode, "
                        u"ClientDescription, ArrivalDate, ArrivalTime, DepartureDate, DepartureTime, CreationTimestamp, "
                        u"Invoiced, DurationCharged, WebCreationTimeStamp, GroupNumber, QtyTotal, TaxCode) VALUES (?, ?, "
                        u"700, 100, 'R', ?, 'Customer', #1 March 2024#, #08:00:00#, #20 March 2024#, #17:00:00#, "
                        u"#1 March 2024#, True, 19, #1 March 2024#, ?, 1, 1)"_s,
                        {i * 10 + l, l == 0 ? u"TRL1"_s : u"BLK"_s, code, i});
    }
    guard.commit();
    return *c;
}

void BM_ContractInvoiceExportOverBareReads(benchmark::State& state)
{
    const Company& company = exportCompany(static_cast<int>(state.range(0)));
    CompanyConnection() = db::openFileDatabase(company.path, Password);
    Parameters() = std::make_shared<clsParameters>();
    Captions() = std::make_unique<clsCaptions>();
    RegisterContractInvoiceLayouts();
    InvoicePreprint() = 0;
    BulkDocumentWriter() = [](report::CrystalReport&, const QString&) {};
    BulkDocumentChoices choices;
    choices.From = u"A"_s;
    choices.To = u"zzz"_s;
    choices.FirstMonth = choices.LastMonth = {2, u"2024"_s};

    sqlite3* bare = openBareReader(company.path);
    sqlite3_stmt* selection = prepare(bare, ContractInvoicesSql(choices));
    sqlite3_stmt* group = prepare(bare, u"SELECT * FROM Groups WHERE [Number] = ?"_s);
    sqlite3_stmt* customer = prepare(bare, u"SELECT * FROM CustomerMaster WHERE [Number] = ?"_s);
    sqlite3_stmt* lines = prepare(bare, u"SELECT * FROM Bookings WHERE GroupNumber = ?"_s);
    sqlite3_stmt* item = prepare(bare, u"SELECT * FROM Item WHERE Code = ?"_s);
    sqlite3_stmt* costs = prepare(bare, u"SELECT * FROM GroupAdditionalCosts WHERE GroupNum = ?"_s);
    sqlite3_stmt* rain = prepare(bare, u"SELECT * FROM RainDayHistory WHERE GroupNumber = ?"_s);
    std::int64_t bareRows = 0;
    // Every column of the rows read, and the rows counted.
    const auto rowsOf = [&](sqlite3_stmt* st) {
        std::int64_t seen = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++bareRows;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                seen += sqlite3_column_type(st, c) == SQLITE_TEXT ? sqlite3_column_bytes(st, c)
                                                                   : sqlite3_column_int64(st, c);
        }
        sqlite3_reset(st);
        return seen;
    };
    const auto bareRun = [&] {
        bareRows = 0;
        std::int64_t seen = 0;
        std::vector<std::pair<int, QByteArray>> found;
        while (sqlite3_step(selection) == SQLITE_ROW) {
            ++bareRows;
            found.emplace_back(sqlite3_column_int(selection, 1),
                               QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(selection, 0)),
                                          sqlite3_column_bytes(selection, 0)));
        }
        sqlite3_reset(selection);
        for (const auto& [number, code] : found) {
            for (sqlite3_stmt* st : {group, lines, costs, rain}) {
                sqlite3_bind_int(st, 1, number);
                seen += rowsOf(st);
            }
            sqlite3_bind_text(customer, 1, code.constData(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
            seen += rowsOf(customer);
            for (const char* code2 : {"TRL1", "BLK"}) {
                sqlite3_bind_text(item, 1, code2, -1, SQLITE_STATIC);
                seen += rowsOf(item);
            }
        }
        return seen;
    };
    int produced = 0;
    const auto run = [&] {
        try {
            produced = ExportContractInvoices(choices, u"/nowhere/"_s).Produced;
        } catch (const Error& e) {
            const std::string why = (e.description() + u" in "_s + e.source()).toStdString();
            state.SkipWithError(why.c_str());
        }
    };
    runBeside(state, run, bareRun);
    reportGrowth(state, "contract_invoice_export", company.contracts);
    state.counters["contracts"] = produced;
    state.counters["bare_rows"] = static_cast<double>(bareRows);

    for (sqlite3_stmt* st : {selection, group, customer, lines, item, costs, rain})
        sqlite3_finalize(st);
    sqlite3_close(bare);
    BulkDocumentWriter() = nullptr;
    ContractDocumentFactory::Clear();
    Captions().reset();
    Parameters().reset();
    CompanyConnection().reset();
}

} // namespace

BENCHMARK(BM_ContractInvoiceExportOverBareReads)->Arg(contractCount())->Arg(4 * contractCount())->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
