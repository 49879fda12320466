// The contract invoice export of the bulk export window over 500 invoiced contracts
// (QB_BENCH_BULK_CONTRACTS sets another count) and four times that, encrypted: the selection, each contract loaded
// and its invoice laid out by the standard layout, the PDF rendering left out; against the least
// reads of the same rows by prepared statements straight on SQLite, each with the columns the
// invoice is made of: the selection with its contracts' and their customers' columns, then each
// other table once for all contracts, by the keys the selection gave, on the indexes the rows
// need: the hire lines, each item they name once, the costs and each charge they name once, the
// rain days when the invoices show them, each customer's tax reference and default person and the
// invoices' dates, kept by contract, item, customer and invoice. Checked once, untimed, against
// the run: as many invoices, each invoice's total the same to the cent.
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
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

#include <cmath>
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
    BulkDocumentChoices choices;
    choices.From = u"A"_s;
    choices.To = u"zzz"_s;
    choices.FirstMonth = choices.LastMonth = {2, u"2024"_s};

    sqlite3* bare = openBareReader(company.path);
    // The selection reads the contracts with their customers joined; with the columns of both the
    // invoice's header shows (dates, numbers, site, discount; the customer's name, address, phones
    // and billing) it is the one pass over Groups and CustomerMaster. Every other table is read once for all
    // contracts, by the keys the selection gave (a subquery of the selection in each would run it
    // again, and the items' through the lines again): each contract's lines, costs and its
    // customer's rows on their indexes, each item the lines name once, the rain days and the
    // invoices' dates in one pass each.
    const QString selectionSql = ContractInvoicesSql(choices);
    sqlite3_stmt* selection = prepare(
        bare, u"SELECT Groups.DateStart, Groups.InvoiceNum, Groups.FixedTerm, Groups.Discount, Groups.SiteDescription, "
              u"Groups.OrderNum, Groups.ContractID, Groups.BranchID, CustomerMaster.Address1, CustomerMaster.Address2, "
              u"CustomerMaster.Address3, CustomerMaster.Address4, CustomerMaster.Address5, CustomerMaster.Telephone, "
              u"CustomerMaster.CellPhone, "_s +
                  selectionSql.mid(qsizetype(7)));
    // A line's listing (its item, customer, dates, times, duration, quantity, rate) and the
    // contract's totals (its amounts and tax).
    sqlite3_stmt* lines = prepare(
        bare, u"SELECT BookingNumber, ItemCode, Status, TariffToReservation, ClientCode, ClientDescription, ArrivalDate, "
              u"ArrivalTime, DepartureDate, DepartureTime, DurationCharged, ItemPrice, HourTotalAmount, QtyTotal, PlantHour, "
              u"PricePerHour, PricePerItem, TaxCode FROM Bookings WHERE GroupNumber = ?"_s);
    sqlite3_stmt* items = prepare(bare, u"SELECT Description, Type, AllowTax FROM Item WHERE Code = ?"_s);
    sqlite3_stmt* costs = prepare(
        bare, u"SELECT Type, Rate, Qty, Amount, ExclCharge, TaxCode, Remarks FROM GroupAdditionalCosts WHERE GroupNum = ?"_s);
    sqlite3_stmt* charges = prepare(bare, u"SELECT Description FROM Rates WHERE Code = ?"_s);
    // The rain days only when the invoices list them.
    const bool rainShown = Parameters()->ShowRainDays();
    sqlite3_stmt* rain =
        prepare(bare, u"SELECT GroupNumber, RDDate, QTY, Notes FROM RainDayHistory WHERE OHDStatus = 1"_s);
    // The customer's tax number and its default person's identity number.
    std::vector<sqlite3_stmt*> byCustomer;
    for (const QString& sql : {u"SELECT RefNum FROM CustomerTaxRef WHERE Number = ?"_s,
                               u"SELECT IdNumber FROM Persons WHERE IsDefaultPerson = True AND CustCode = ?"_s})
        byCustomer.push_back(prepare(bare, sql));
    sqlite3_stmt* invoiceDates =
        prepare(bare, u"SELECT InvoiceNum, PaymentDate FROM TransactionHeader WHERE TransactionType = 14"_s);
    const auto column = [](sqlite3_stmt* st, const char* name) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            if (qstricmp(sqlite3_column_name(st, c), name) == 0)
                return c;
        return 0;
    };
    // The customer's number in the selection's rows (Groups' own comes as gn).
    const int customerColumn = column(selection, "Number");
    const int numberColumn = column(selection, "gn");
    const int clientColumn = column(selection, "ClientCode");
    const int invoiceColumn = column(selection, "InvoiceNum");
    const int lineItem = column(lines, "ItemCode");
    const int lineStatus = column(lines, "Status"), linePrice = column(lines, "ItemPrice"),
              lineHours = column(lines, "HourTotalAmount");
    const int rainContract = column(rain, "GroupNumber");
    const auto textOf = [](sqlite3_stmt* st, int c) {
        return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
    };
    // A keyed statement's rows for one key: how many.
    const auto rowsFor = [](sqlite3_stmt* st, std::int64_t& seen) {
        std::int64_t rows = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            seen += readRow(st);
            ++rows;
        }
        sqlite3_reset(st);
        return rows;
    };
    std::int64_t bareRows = 0, bareInvoices = 0;
    double bareIncl = 0;   // the invoices' totals summed
    bool listing = false;
    std::vector<std::string> bareTotals;   // with listing set: each invoice's total, in cents
    const auto cents = [](double amount) { return std::to_string(std::llround(amount * 100.0)); };
    const auto bareRun = [&] {
        bareRows = bareInvoices = 0;
        bareIncl = 0;
        std::int64_t seen = 0;
        struct Contract {
            int number;
            bool customer;
            QByteArray client, invoice;
        };
        std::vector<Contract> found;
        while (sqlite3_step(selection) == SQLITE_ROW) {
            seen += readRow(selection);
            found.push_back({sqlite3_column_int(selection, numberColumn),
                             sqlite3_column_type(selection, customerColumn) != SQLITE_NULL,
                             textOf(selection, clientColumn), textOf(selection, invoiceColumn)});
        }
        sqlite3_reset(selection);
        std::unordered_map<int, std::int64_t> rainDays;
        while (rainShown && sqlite3_step(rain) == SQLITE_ROW) {
            seen += readRow(rain);
            ++rainDays[sqlite3_column_int(rain, rainContract)];
        }
        sqlite3_reset(rain);
        QHash<QByteArray, std::int64_t> invoiceDate;
        while (sqlite3_step(invoiceDates) == SQLITE_ROW) {
            seen += readRow(invoiceDates);
            ++invoiceDate[textOf(invoiceDates, 0)];
        }
        sqlite3_reset(invoiceDates);
        QHash<QByteArray, std::int64_t> item;   // each item once, by its code
        QHash<QByteArray, std::int64_t> charge;   // each charge once, by its code
        QHash<QByteArray, std::int64_t> customerRows;
        for (const Contract& c : found) {
            const double before = bareIncl;
            bareRows += 2 + (c.customer ? 1 : 0) + rainDays[c.number] + invoiceDate.value(c.invoice);
            sqlite3_bind_int(lines, 1, c.number);
            std::vector<QByteArray> codes;
            while (sqlite3_step(lines) == SQLITE_ROW) {
                seen += readRow(lines);
                codes.push_back(textOf(lines, lineItem));
                if (textOf(lines, lineStatus) != "C")
                    bareIncl += sqlite3_column_double(lines, linePrice) + sqlite3_column_double(lines, lineHours);
            }
            sqlite3_reset(lines);
            for (const QByteArray& code : codes) {
                auto it = item.find(code);
                if (it == item.end()) {
                    sqlite3_bind_text(items, 1, code.constData(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
                    it = item.insert(code, rowsFor(items, seen));
                }
                bareRows += 1 + *it;
            }
            sqlite3_bind_int(costs, 1, c.number);
            std::vector<QByteArray> named;
            while (sqlite3_step(costs) == SQLITE_ROW) {
                seen += readRow(costs);
                ++bareRows;
                bareIncl += sqlite3_column_double(costs, 3);
                named.push_back(textOf(costs, 1));
            }
            sqlite3_reset(costs);
            for (const QByteArray& code : named) {
                auto it = charge.find(code);
                if (it == charge.end()) {
                    sqlite3_bind_text(charges, 1, code.constData(), static_cast<int>(code.size()), SQLITE_TRANSIENT);
                    it = charge.insert(code, rowsFor(charges, seen));
                }
                bareRows += *it;
            }
            ++bareInvoices;
            if (listing)
                bareTotals.push_back(cents(bareIncl - before));
            auto customer = customerRows.find(c.client);
            if (customer == customerRows.end()) {
                std::int64_t rows = 0;
                for (sqlite3_stmt* st : byCustomer) {
                    sqlite3_bind_text(st, 1, c.client.constData(), static_cast<int>(c.client.size()), SQLITE_TRANSIENT);
                    rows += rowsFor(st, seen);
                }
                customer = customerRows.insert(c.client, rows);
            }
            bareRows += *customer;
        }
        return seen;
    };
    int produced = 0;
    bool checking = true;
    std::vector<std::string> runTotals;   // each invoice's total as laid out, in cents
    // The invoices' totals as laid out, from each document's header (for the check, not timed).
    BulkDocumentWriter() = [&checking, &runTotals, &cents](report::CrystalReport& document, const QString&) {
        const db::RecordsetPtr header = checking ? document.Database().Tables(1).dataSource() : nullptr;
        if (!header)
            return;
        for (header->moveFirst(); !header->eof(); header->moveNext())
            runTotals.push_back(cents(header->value(u"InclTotal"_s).toDouble()));
    };
    const auto run = [&] {
        try {
            produced = ExportContractInvoices(choices, u"/nowhere/"_s).Produced;
        } catch (const Error& e) {
            const std::string why = (e.description() + u" in "_s + e.source()).toStdString();
            state.SkipWithError(why.c_str());
        }
    };
    // The least's invoices and totals against the run's, once, untimed: as many invoices, each
    // invoice's total the same to the cent (compared as sorted lists).
    listing = true;
    run();
    bareRun();
    listing = false;
    std::string why = rowsDiffer("invoice totals", runTotals, bareTotals);
    if (why.empty() && produced != bareInvoices)
        why = "the run lays out " + std::to_string(produced) + " invoices, the least reads " + std::to_string(bareInvoices);
    if (!why.empty()) {
        state.SkipWithError(why.c_str());
    } else {
        checking = false;
        runBeside(state, run, bareRun);
        reportGrowth(state, "contract_invoice_export", company.contracts);
    }
    state.counters["contracts"] = produced;
    state.counters["bare_rows"] = static_cast<double>(bareRows);

    for (sqlite3_stmt* st : {selection, lines, items, costs, charges, rain, invoiceDates})
        sqlite3_finalize(st);
    for (sqlite3_stmt* st : byCustomer)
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
