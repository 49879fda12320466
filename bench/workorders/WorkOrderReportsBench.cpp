// The maintenance listing and the filtered work-order page on a big company: 10,000 invoiced work
// orders of March 2024 (QB_BENCH_WORKORDERS sets another count; and four times it) over 500 hire items, two money
// documents each; two in three for one of 2,000 customers, the others supplier work orders of one
// of 50 suppliers; every tenth carries a transfer item. Date pinned at 2 April 2024.
//
// BM_ListingOverBareReads: the listing by hire item as the options window runs it by default
// (every item of the company and the external-items pass; GenerateReport, the layout pass not
// included; the window's item list made before), against the same rows read by prepared statements
// straight on SQLite, with the columns the listing's rows are made of, each table once: the
// period's work orders, their documents and the names of the customers and suppliers they name.
//
// BM_PageOverBareReads: the page of every invoiced work order sorted by date (its lines, not
// written to disk), against the headers' columns the page shows and the active agents read by
// prepared statements.
//
// Each least is checked once, untimed, against its run: the same rows, the listing's by work order
// and document number, the page's by work order and invoice number.
//
// Each side runs in turn in the same iteration; run_ms, bare_ms and ratio are the medians; growth
// and bare_growth the growth per doubling of the work orders.

#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modGeneral/BranchTable.h"
#include "dbpatch/schema/CompanyDatabase.h"
#include "items/collItems.h"
#include "platform/db/Connection.h"
#include "platform/db/SqliteFunctions.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"
#include "workorders/WorksOrdersFilteredPage.h"
#include "workorders/crMaintenanceListing.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"
#include "support/CompanyFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {


int workOrderCount()
{
    const QByteArray v = qgetenv("QB_BENCH_WORKORDERS");
    return v.isEmpty() ? 10000 : v.toInt();
}

const CompanyFile& company(int n)
{
    static std::map<int, std::unique_ptr<CompanyFile>> made;
    std::unique_ptr<CompanyFile>& c = made[n];
    if (c)
        return *c;
    c = makeCompanyFile({}, [n](db::Connection& db) {
        for (const char* table : {"Item", "CustomerMaster", "SupplierMaster", "ServiceAgent", "WorkOrderHeader", "TransactionHeader"})
            db.execute(u"DELETE FROM "_s + QString::fromLatin1(table));
        for (int i = 0; i < 500; ++i)
            db.execute(u"INSERT INTO Item (Code, Description, Type, Branch, IsLinkCode) VALUES (?, ?, 'Serial', 1, False)"_s,
                       {u"TRL%1"_s.arg(i, 5, 10, QLatin1Char('0')), u"Trailer %1"_s.arg(i)});
        for (int i = 0; i < 2000; ++i)
            db.execute(u"INSERT INTO CustomerMaster ([Number], Description) VALUES (?, ?)"_s,
                       {u"C%1"_s.arg(i, 4, 10, QLatin1Char('0')), u"Customer %1"_s.arg(i)});
        for (int i = 0; i < 50; ++i)
            db.execute(u"INSERT INTO SupplierMaster ([Number], Description) VALUES (?, ?)"_s,
                       {u"S%1"_s.arg(i, 3, 10, QLatin1Char('0')), u"Supplier %1"_s.arg(i)});
        for (int i = 0; i < 20; ++i)
            db.execute(u"INSERT INTO ServiceAgent (AgentCode, AgentName, IsActive) VALUES (?, ?, ?)"_s,
                       {u"T%1"_s.arg(i), u"Technician %1"_s.arg(i), i % 4 != 0});
        for (int k = 1; k <= n; ++k) {
            const bool supplier = k % 3 == 0;
            const DateTime date = DateTime::fromDate(QDate(2024, 3, 1 + k % 31), QTime(8 + k % 9, 0));
            db.execute(u"INSERT INTO WorkOrderHeader ([Number], Status, WOType, ItemID, ItemDescription, CustCode, SupplierID, "
                       u"AgentCode, ItemCodeTo, [Date], DueDate, Repair, LastJobNumber) VALUES (?, 'Invoiced', ?, ?, ?, ?, ?, ?, "
                       u"?, ?, ?, True, 2)"_s,
                       {k, supplier ? u"Supplier"_s : u"External"_s, u"TRL%1"_s.arg(k % 500, 5, 10, QLatin1Char('0')),
                        u"Trailer %1"_s.arg(k % 500), supplier ? QString() : u"C%1"_s.arg(k % 2000, 4, 10, QLatin1Char('0')),
                        supplier ? u"S%1"_s.arg(k % 50, 3, 10, QLatin1Char('0')) : QString(), u"T%1"_s.arg(k % 20),
                        k % 10 == 0 ? u"TRL00001"_s : QString(), date, date});
            for (int job = 1; job <= 2; ++job)
                db.execute(u"INSERT INTO TransactionHeader (TableNum, BarSaleNum, TransactionType, Price1, InvoiceNum, SuppCode, "
                           u"PaymentDate) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                           {k, job, supplier ? 7 : 0, Variant(Currency::fromInt(100 + k % 50)), u"IN%1"_s.arg(2 * k + job),
                            supplier ? u"S%1"_s.arg(k % 50, 3, 10, QLatin1Char('0')) : QString(), date});
        }
    });
    return *c;
}

class SilentPrompts : public ui::PromptService {
protected:
    int showMessageBox(const ui::MessageBoxRequest& request) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        return ui::vbOK;
    }
    std::optional<QString> showInputBox(const ui::InputBoxRequest&) override { return std::nullopt; }
    QString showOpenFile(const ui::FileDialogRequest&) override { return QString(); }
    QString showSaveFile(const ui::FileDialogRequest&) override { return QString(); }
    QString showFolder(const ui::FolderRequest&) override { return QString(); }
    std::optional<std::int32_t> showColour(std::int32_t) override { return std::nullopt; }
};

void setUp(int workOrders)
{
    static const bool installed = [] {
        ui::setPrompts(std::make_shared<SilentPrompts>());
        return true;
    }();
    (void)installed;
    clock::pin(DateTime::fromDate(QDate(2024, 4, 2), QTime(9, 0)));
    CompanyConnection() = db::openFileDatabase(company(workOrders).path, Password);
    Parameters() = std::make_shared<clsParameters>();
}

const QString Period = u" FROM WorkOrderHeader WHERE [Date] >= #1 March 2024# AND [Date] < #1 April 2024# AND Status = "
                       u"'Invoiced'"_s;

// The listing's least, its statements prepared once, each table read once: the month's work
// orders, the work-order documents kept for them (a subquery of the month for them would read the
// work orders again), and the customers and suppliers kept for the names the work orders give.
class ListingLeast {
public:
    explicit ListingLeast(sqlite3* db)
        : m_workOrders(prepare(db, u"SELECT [Number], CustCode, SupplierID, [Date], WOType, ItemID, ItemDescription, Repair, "
                                   u"DueDate, LastJobNumber, ItemCodeTo"_s +
                                       Period + u" ORDER BY ItemID, [Number]"_s)),
          m_documents(prepare(db, u"SELECT PaymentDate, Price1, InvoiceNum, TableNum, BarSaleNum, TransactionType, "
                                  u"SuppCode FROM TransactionHeader WHERE TransactionType IN (21, 0, 7)"_s)),
          m_customer(prepare(db, u"SELECT [Number], Description FROM CustomerMaster"_s)),
          m_supplier(prepare(db, u"SELECT [Number], Description FROM SupplierMaster"_s))
    {
    }
    ~ListingLeast()
    {
        for (sqlite3_stmt* st : {m_workOrders, m_documents, m_customer, m_supplier})
            sqlite3_finalize(st);
    }
    ListingLeast(const ListingLeast&) = delete;
    ListingLeast& operator=(const ListingLeast&) = delete;

    std::int64_t operator()() const
    {
        std::int64_t seen = 0;
        m_keys.clear();
        std::unordered_set<std::int64_t> numbers;
        // A work order names a customer or, without one, a supplier.
        std::unordered_set<std::string> customers, suppliers;
        while (sqlite3_step(m_workOrders) == SQLITE_ROW) {
            seen += readRow(m_workOrders);
            numbers.insert(sqlite3_column_int64(m_workOrders, 0));
            const std::string customer = columnKey(m_workOrders, 1);
            if (!customer.empty())
                customers.insert(customer);
            else
                suppliers.insert(columnKey(m_workOrders, 2));
        }
        sqlite3_reset(m_workOrders);
        while (sqlite3_step(m_documents) == SQLITE_ROW) {
            if (!numbers.count(sqlite3_column_int64(m_documents, 3)))
                continue;
            seen += readRow(m_documents);
            if (listing) {
                const auto* invoice = reinterpret_cast<const char*>(sqlite3_column_text(m_documents, 2));
                m_keys.push_back(std::to_string(sqlite3_column_int64(m_documents, 3)) + "|" +
                                 std::string(invoice ? invoice : "").substr(0, 16));
            }
        }
        sqlite3_reset(m_documents);
        for (const auto& [names, st] : {std::pair{&customers, m_customer}, std::pair{&suppliers, m_supplier}}) {
            while (sqlite3_step(st) == SQLITE_ROW)
                if (names->count(columnKey(st, 0)))
                    seen += readRow(st, 1);
            sqlite3_reset(st);
        }
        return seen;
    }
    // With listing set (for the check alone), the listing's rows the pass gives: a row per
    // document (every work order here has some), by work order and document number.
    bool listing = false;
    std::vector<std::string> keys() const { return m_keys; }

private:
    sqlite3_stmt* m_workOrders;
    sqlite3_stmt* m_documents;
    sqlite3_stmt* m_customer;
    sqlite3_stmt* m_supplier;
    mutable std::vector<std::string> m_keys;
};

// The page's least: the listed work orders' columns the page shows and the active agents,
// prepared once.
class PageLeast {
public:
    explicit PageLeast(sqlite3* db)
        : m_reads(db, {u"SELECT [Number], ItemID, ItemDescription, CustCode, CustomerDescription, SupplierID, InvNum, "
                       u"WOType, [Date], AgentCode, Status FROM WorkOrderHeader WHERE Status IN('','Invoiced') ORDER BY "
                       u"Date"_s,
                       u"SELECT AgentCode, AgentName FROM ServiceAgent WHERE IsActive = True"_s})
    {
    }
    std::int64_t operator()() const { return m_reads(); }
    bool listing = false;   // the page's reads list nothing more for the check
    // The page's rows: the listed work orders, by number and invoice number.
    std::vector<std::string> keys() const
    {
        std::vector<std::string> out;
        while (sqlite3_step(m_reads[0]) == SQLITE_ROW) {
            const auto* invoice = reinterpret_cast<const char*>(sqlite3_column_text(m_reads[0], 6));
            out.push_back(std::to_string(sqlite3_column_int64(m_reads[0], 0)) + "|" + (invoice ? invoice : ""));
        }
        sqlite3_reset(m_reads[0]);
        return out;
    }

private:
    PreparedReads m_reads;
};

// The run beside its least after checking once, untimed, that both give the same rows (by the
// keys each gives with listing set).
template <class Least, class Run>
void compare(benchmark::State& state, const char* key, Run run, bool& listing, const std::vector<std::string>& runKeys)
{
    const int workOrders = static_cast<int>(state.range(0));
    setUp(workOrders);
    sqlite3* db = openBareReader(company(workOrders).path);
    bool same = true;
    {
        Least least(db);
        listing = least.listing = true;
        run();
        least();
        listing = least.listing = false;
        if (const std::string why = rowsDiffer("rows", runKeys, least.keys()); !why.empty()) {
            state.SkipWithError(why.c_str());
            same = false;
        } else {
            runBeside(state, run, [&least] { return least(); });
        }
    }
    if (same)
        reportGrowth(state, key, workOrders);
    sqlite3_close(db);
    CompanyConnection().reset();
}

void BM_ListingOverBareReads(benchmark::State& state)
{
    std::int32_t rows = 0;
    bool checking = false;
    std::vector<std::string> keys;   // each row's work order and document number, for the check
    // The window's item list, made before the run as the window makes it on opening.
    std::shared_ptr<collItems> items;
    compare<ListingLeast>(
        state, "work_order_listing",
        [&rows, &items, &checking, &keys] {
            if (!items) {
                items = std::make_shared<collItems>();
                items->FindBranchItems(AllBranchesId);
            }
            crMaintenanceListingItem listing;
            listing.dateFrom = DateTime::fromDate(QDate(2024, 3, 1));
            listing.dateTo = DateTime::fromDate(QDate(2024, 3, 31));
            listing.Items = items;
            listing.ExternalItems = true;
            listing.GenerateReport();
            rows = listing.data()->recordCount();
            if (checking && rows > 0)
                keys = recordRows(*listing.data(), {u"WorkOrderNum"_s, u"InvNum"_s});
        },
        checking, keys);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ListingOverBareReads)->Arg(workOrderCount())->Arg(4 * workOrderCount())->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_PageOverBareReads(benchmark::State& state)
{
    std::int32_t rows = 0;
    bool checking = false;
    std::vector<std::string> keys;   // each row's work order and invoice number, for the check
    compare<PageLeast>(
        state, "work_orders_page",
        [&rows, &checking, &keys] {
            WorksOrdersFilter f;
            f.applyStatus = true;
            f.statuses[5] = true;
            f.orderBy = 1;
            const QStringList page = WorksOrdersFilteredPage::PageLines(f, rows);
            benchmark::DoNotOptimize(page);
            if (!checking)
                return;
            // A row's cells each end "</font></td>", the value after its opening's last '>'.
            const auto cell = [](const QString& line) {
                const QString inner = line.chopped(int(std::strlen("</font></td>")));
                return inner.mid(inner.lastIndexOf(u'>') + 1);
            };
            for (qsizetype i = 0; i + 5 < page.size(); ++i)
                if (page[i] == u"<tr Height = '20'>"_s)
                    keys.push_back((cell(page[i + 1]) + u'|' + cell(page[i + 5])).toStdString());
        },
        checking, keys);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_PageOverBareReads)->Arg(workOrderCount())->Arg(4 * workOrderCount())->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
