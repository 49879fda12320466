// The customer account reports over company-sized files, encrypted, the date pinned at 2 April
// 2024.
//
// BM_ConsolidatedInvoiceOverBareReads: 2,000 customers (QB_BENCH_CUSTOMERS sets another count),
// each with two contracts of March 2024 at 5 % discount, 25 invoiced lines departing in March over
// 500 items at two prices, a container line per contract with two costs of 20 charges; beside them
// a contract per customer of February with 12 lines, so that the month's reads pick their rows
// out of 78,000 lines. The run is the window's over every customer ("zzz"): the codes of the
// range, then each customer's page (the workbooks' saving not included), against the least of
// the same rows by statements prepared once straight on SQLite, each table read once: the
// customers and their tax references, the lines (the month's invoiced ones, and every line for
// its contract's whole total), the items, the contracts' discounts and costs, and the default
// persons; checked once: a page for each customer with an invoiced line of the month.
//
// BM_CreditLimitOverBareReads: 5,000 customers (QB_BENCH_CREDIT_CUSTOMERS), each with a contract
// on rent of 4 lines and a cost, an invoiced contract of 4 lines, and four money documents. The
// run is the report's rows and its report data, against the least: each table once, only the
// columns the rows are made of, summed by hand (checked once against the report's rows).
//
// Each at that count of customers and four times it. Each side runs in turn in the same iteration;
// run_ms, bare_ms and ratio are the medians; growth and bare_growth the growth per doubling of the
// customers.

#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "dbpatch/schema/CompanyDatabase.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "statements/CustomerAccountReports.h"
#include "statements/MonthlyReportPage.h"
#include "statements/MonthlyReportRun.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"

#include <QDir>
#include <QTemporaryDir>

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
#include <unordered_set>
#include <vector>

using namespace qb;
using namespace qb::bench;
using namespace Qt::StringLiterals;

namespace {

struct Company {
    QTemporaryDir dir;
    QString path;
};

int countFrom(const char* variable, int fallback)
{
    const char* text = std::getenv(variable);
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : fallback;
}

QString customerCode(int i) { return u"C%1"_s.arg(i, 5, 10, QLatin1Char('0')); }

std::unique_ptr<Company> emptyCompany(db::ConnectionPtr& db)
{
    auto c = std::make_unique<Company>();
    c->path = QDir(c->dir.path()).filePath(u"Quellbay.mdb"_s);
    schema::createCompanyDatabase(c->path, Password);
    db = db::openFileDatabase(c->path, Password);
    for (const char* table : {"Item", "CustomerMaster", "Groups", "Bookings", "TransactionHeader", "GroupAdditionalCosts",
                              "Persons", "CustomerTaxRef", "Rates"})
        db->execute(u"DELETE FROM "_s + QString::fromLatin1(table));
    return c;
}

void line(db::Connection& db, int number, int group, const QString& client, const QString& item, double price,
          double perItem, const DateTime& departs, bool invoiced, const char* status = "A")
{
    db.execute(u"INSERT INTO Bookings (BookingNumber, GroupNumber, ClientCode, ClientDescription, ItemCode, ItemPrice, "
               u"HourTotalAmount, PricePerItem, QTYTotal, TaxPerc, Invoiced, DepartureDate, Status, ArrivalDate, "
               u"ArrivalTime, DepartureTime, CreationTimestamp, WebCreationTimeStamp, DurationCharged, TaxCode) "
               u"VALUES (?, ?, ?, 'Customer', ?, ?, 0, ?, 1, 15, ?, ?, ?, ?, #08:00:00#, #17:00:00#, ?, ?, 1, 1)"_s,
               {number, group, client, item, price, perItem, invoiced, departs, QString::fromLatin1(status), departs,
                departs, departs});
}

void cost(db::Connection& db, int group, const QString& rate, double incl)
{
    db.execute(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, ExclCharge, TaxCode, Remarks) "
               u"VALUES (?, 0, ?, 1, ?, ?, 1, '')"_s,
               {group, rate, incl, incl / 1.15});
}

const Company& invoiceCompany(int customers)
{
    static std::map<int, std::unique_ptr<Company>> made;
    std::unique_ptr<Company>& c = made[customers];
    if (c)
        return *c;
    db::ConnectionPtr db;
    c = emptyCompany(db);
    db::TransactionGuard guard(*db);
    for (int i = 0; i < 500; ++i)
        db->execute(u"INSERT INTO Item (Code, Description, Type, AllowTax, TaxCode) VALUES (?, ?, 'Serial', ?, 1)"_s,
                    {u"ITM%1"_s.arg(i, 5, 10, QLatin1Char('0')), u"Trailer %1"_s.arg(i), i % 4 != 0});
    db->execute(u"INSERT INTO Item (Code, Description, Type, AllowTax) VALUES ('ZGR1', 'Container', 'Container', False)"_s);
    for (int r = 0; r < 20; ++r)
        db->execute(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode) VALUES (?, ?, True, 1)"_s,
                    {u"CHG%1"_s.arg(r), u"Charge %1"_s.arg(r)});
    const DateTime march = DateTime::fromDate(QDate(2024, 3, 1));
    const DateTime february = DateTime::fromDate(QDate(2024, 2, 1));
    int booking = 0, group = 0;
    for (int i = 1; i <= customers; ++i) {
        const QString code = customerCode(i);
        db->execute(u"INSERT INTO CustomerMaster ([Number], Description, Address1, Address2, Telephone, CellPhone, "
                    u"BillingInterval) VALUES (?, ?, ?, 'Harbour', '021 555 0100', '082 555 0100', ?)"_s,
                    {code, u"Customer %1"_s.arg(i), u"%1 Loop Road"_s.arg(i), i % 3 == 0 ? 25 : 0});
        if (i % 2 == 0) {
            db->execute(u"INSERT INTO CustomerTaxRef ([Number], RefNum) VALUES (?, ?)"_s, {code, u"VAT%1"_s.arg(i)});
            db->execute(u"INSERT INTO Persons (ID, CustCode, IdNumber, IsDefaultPerson) VALUES (?, ?, ?, True)"_s,
                        {u"P%1"_s.arg(i), code, u"ID%1"_s.arg(i)});
        }
        for (int k = 0; k < 2; ++k) {
            ++group;
            db->execute(u"INSERT INTO Groups ([Number], Description, Status, ClientCode, Discount, DateStart, DateEnd) "
                        u"VALUES (?, 'Site', 'A', ?, 5, ?, ?)"_s,
                        {group, code, march, march.addDays(27)});
            const DateTime end = march.addDays((i + k) % 31);
            line(*db, ++booking, group, code, u"ZGR1"_s, 0, 0, end, true);
            cost(*db, group, u"CHG%1"_s.arg((i + k) % 20), 57.5);
            cost(*db, group, u"CHG%1"_s.arg((i + k + 7) % 20), 23);
            for (int n = 0; n < (k == 0 ? 13 : 12); ++n) {
                const int item = (i * 7 + n * 13) % 500;
                const double perItem = n % 2 == 0 ? 10 : 12.5;
                line(*db, ++booking, group, code, u"ITM%1"_s.arg(item, 5, 10, QLatin1Char('0')), perItem * (1 + n % 4),
                     perItem, end, true);
            }
        }
        ++group;
        db->execute(u"INSERT INTO Groups ([Number], Description, Status, ClientCode, Discount) VALUES (?, 'Site', 'A', ?, 0)"_s,
                    {group, code});
        for (int n = 0; n < 12; ++n)
            line(*db, ++booking, group, code, u"ITM%1"_s.arg((i + n) % 500, 5, 10, QLatin1Char('0')), 40, 10,
                 february.addDays(n), true);
    }
    guard.commit();
    db->close();
    return *c;
}

const Company& creditCompany(int customers)
{
    static std::map<int, std::unique_ptr<Company>> made;
    std::unique_ptr<Company>& c = made[customers];
    if (c)
        return *c;
    db::ConnectionPtr db;
    c = emptyCompany(db);
    db::TransactionGuard guard(*db);
    const DateTime march = DateTime::fromDate(QDate(2024, 3, 1));
    const int types[] = {14, 1, 3, 10};
    int booking = 0, group = 0, document = 0;
    for (int i = 1; i <= customers; ++i) {
        const QString code = customerCode(i);
        db->execute(u"INSERT INTO CustomerMaster ([Number], Description, CreditLimit, BillingInterval) VALUES (?, ?, ?, ?)"_s,
                    {code, u"Customer %1"_s.arg(i), i % 5 == 0 ? 0 : 500, i % 3 == 0 ? 25 : 0});
        for (int k = 0; k < 2; ++k) {
            ++group;
            db->execute(u"INSERT INTO Groups ([Number], Description, Status, ClientCode, InvoiceNum) VALUES (?, 'Site', ?, ?, ?)"_s,
                        {group, k == 0 ? u"L"_s : u"A"_s, code, k == 0 ? QString() : u"INV%1"_s.arg(group)});
            for (int n = 0; n < 4; ++n)
                line(*db, ++booking, group, code, u"ITM%1"_s.arg(n), 50 + (i + n) % 100, 10, march, k != 0,
                     n == 3 && i % 7 == 0 ? "C" : "L");
            if (k == 0)
                cost(*db, group, u"CHG1"_s, 20);
        }
        for (int t = 0; t < 4; ++t)
            db->execute(u"INSERT INTO TransactionHeader (DocumentNum, TransactionType, PaymentType, Price1, CustCode, "
                        u"PaymentDate) VALUES (?, ?, 1, ?, ?, ?)"_s,
                        {u"DOC%1"_s.arg(++document, 7, 10, QLatin1Char('0')), types[t], 100 + (i * t) % 300, code, march});
    }
    guard.commit();
    db->close();
    return *c;
}

void setUp(const QString& path)
{
    clock::pin(DateTime::fromDate(QDate(2024, 4, 2), QTime(9, 0)));
    CompanyConnection() = db::openFileDatabase(path, Password);
    Parameters() = std::make_shared<clsParameters>();
    Parameters()->setCompanyName(u"Harbour Hire"_s);
    Parameters()->setTaxAllow(true);
    TaxTypes()[1].TaxPercentage = u"15"_s;
}

void BM_ConsolidatedInvoiceOverBareReads(benchmark::State& state)
{
    const int customers = static_cast<int>(state.range(0));
    setUp(invoiceCompany(customers).path);
    sqlite3* db = openBareReader(invoiceCompany(customers).path);
    const ReportMonth month{3, 2024};
    // The least, statements prepared once, each table read once: the range's customers with their
    // tax references; the lines once, the month's invoiced ones picked out and every line summed
    // into its contract's whole total; the items, the contracts' discounts and their costs once,
    // kept for the month's contracts; and the default persons.
    sqlite3_stmt* customerRows = prepare(
        db, u"SELECT c.[Number], c.Description, c.Address1, c.Address2, c.Address3, c.Address4, c.Address5, c.Telephone, "
            u"c.CellPhone, c.BillingInterval, t.RefNum FROM CustomerMaster AS c LEFT JOIN CustomerTaxRef AS t ON "
            u"t.[Number] = c.[Number] WHERE c.[Number] >= 'C' AND c.[Number] <= 'zzz' ORDER BY c.[Number]"_s);
    sqlite3_stmt* allLines = prepare(
        db, u"SELECT GroupNumber, ClientCode, DepartureDate, Invoiced, Status, ItemCode, TaxPerc, QTYTotal, ItemPrice, "
            u"PricePerItem, HourTotalAmount FROM Bookings"_s);
    sqlite3_stmt* items = prepare(db, u"SELECT Code, Description, AllowTax FROM Item"_s);
    sqlite3_stmt* discounts = prepare(db, u"SELECT [Number], Discount FROM Groups"_s);
    sqlite3_stmt* costs =
        prepare(db, u"SELECT GroupNum, Type, Rate, Remarks, Qty, Amount, ExclCharge FROM GroupAdditionalCosts"_s);
    sqlite3_stmt* persons = prepare(db, u"SELECT CustCode, IdNumber FROM Persons WHERE IsDefaultPerson = True"_s);
    const double from = DateTime::fromDate(QDate(2024, 3, 1)).toOle(), to = DateTime::fromDate(QDate(2024, 3, 31)).toOle();
    std::set<std::string> billed;   // the customers with a line of the month
    const auto least = [&] {
        std::int64_t seen = readAll(customerRows);
        std::unordered_map<std::string, std::int64_t> itemRows;
        while (sqlite3_step(items) == SQLITE_ROW)
            itemRows.emplace(columnKey(items, 0), readRow(items, 1));
        sqlite3_reset(items);
        std::unordered_map<std::int64_t, std::int64_t> wholeTotal;   // every contract's lines
        std::unordered_set<std::int64_t> contracts;                   // those with a line of the month
        billed.clear();
        while (sqlite3_step(allLines) == SQLITE_ROW) {
            const std::int64_t contract = sqlite3_column_int64(allLines, 0);
            wholeTotal[contract] += columnMoney(allLines, 8) + columnMoney(allLines, 10) + sqlite3_column_bytes(allLines, 4);
            const double departs = sqlite3_column_double(allLines, 2);
            if (departs < from || departs > to || sqlite3_column_int(allLines, 3) == 0)
                continue;
            contracts.insert(contract);
            billed.emplace(reinterpret_cast<const char*>(sqlite3_column_text(allLines, 1)));
            seen += readRow(allLines, 5);
            if (const auto item = itemRows.find(columnKey(allLines, 5)); item != itemRows.end())
                seen += item->second;
        }
        sqlite3_reset(allLines);
        for (const auto& [contract, total] : wholeTotal)
            if (contracts.count(contract))
                seen += total;
        while (sqlite3_step(discounts) == SQLITE_ROW)
            if (contracts.count(sqlite3_column_int64(discounts, 0)))
                seen += readRow(discounts, 1);
        sqlite3_reset(discounts);
        while (sqlite3_step(costs) == SQLITE_ROW)
            if (contracts.count(sqlite3_column_int64(costs, 0)))
                seen += readRow(costs, 1);
        sqlite3_reset(costs);
        return seen + readAll(persons);
    };
    std::int64_t pages = 0, rows = 0;
    bool listing = false;
    std::vector<std::string> paged;   // with listing set: the customers given a page
    const auto run = [&] {
        pages = rows = 0;
        const QStringList codes = MonthlyReportCustomers(u"C"_s, u"zzz"_s);
        ConsolidatedInvoiceReads reads(u"C"_s, u"zzz"_s, month);
        for (const QString& code : codes)
            if (const std::optional<ReportPage> page = reads.page(code)) {
                ++pages;
                rows += static_cast<std::int64_t>(page->rows.size());
                if (listing)
                    paged.push_back(code.toLower().toStdString());
            }
    };
    // The least's customers against the run's pages, once, untimed: a page for each customer with
    // an invoiced line of the month (every line's customer is in the range here), by code.
    listing = true;
    run();
    least();
    listing = false;
    std::vector<std::string> byLeast;
    for (const std::string& code : billed)
        byLeast.push_back(QString::fromStdString(code).toLower().toStdString());
    if (const std::string why = rowsDiffer("customers' pages", paged, byLeast); !why.empty()) {
        state.SkipWithError(why.c_str());
    } else {
        runBeside(state, run, least);
        reportGrowth(state, "consolidated_invoice", customers);
    }
    for (sqlite3_stmt* st : {customerRows, allLines, items, discounts, costs, persons})
        sqlite3_finalize(st);
    sqlite3_close(db);
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["page_rows"] = static_cast<double>(rows);
    CompanyConnection().reset();
}
int invoiceCustomers() { return countFrom("QB_BENCH_CUSTOMERS", 2000); }
BENCHMARK(BM_ConsolidatedInvoiceOverBareReads)->Arg(invoiceCustomers())->Arg(4 * invoiceCustomers())->Iterations(5)->Unit(benchmark::kMillisecond);

// The least of the credit-limit rows: each table once, only the columns the rows are made of (the
// customer's number, name and limit, each document's customer, type and amount, the on-rent
// contracts' customers and lines joined on the contracts' index, the cost lines' amounts), summed
// by hand as the report's statement sums them.
class CreditLimitLeast {
public:
    explicit CreditLimitLeast(sqlite3* db)
        : m_customers(prepare(db, u"SELECT [Number], Description, CreditLimit FROM CustomerMaster"_s)),
          m_documents(prepare(db, u"SELECT CustCode, TransactionType, Price1 FROM TransactionHeader"_s)),
          m_lines(prepare(db, u"SELECT g.[Number], g.ClientCode, b.HourTotalAmount, b.ItemPrice FROM Groups AS g "
                              u"INNER JOIN Bookings AS b ON b.GroupNumber = g.[Number] WHERE g.Status = 'L' AND "
                              u"g.InvoiceNum = '' AND b.Status <> 'C'"_s)),
          m_costs(prepare(db, u"SELECT GroupNum, Amount FROM GroupAdditionalCosts"_s))
    {
    }
    ~CreditLimitLeast()
    {
        for (sqlite3_stmt* st : {m_customers, m_documents, m_lines, m_costs})
            sqlite3_finalize(st);
    }
    CreditLimitLeast(const CreditLimitLeast&) = delete;
    CreditLimitLeast& operator=(const CreditLimitLeast&) = delete;

    // The listed customers' credit left below 0, in ten-thousandths; gives how many.
    std::int64_t operator()()
    {
        listed.clear();
        codes.clear();
        std::unordered_map<std::int64_t, std::int64_t> costs;
        while (sqlite3_step(m_costs) == SQLITE_ROW)
            costs[sqlite3_column_int64(m_costs, 0)] += columnMoney(m_costs, 1);
        sqlite3_reset(m_costs);
        // Per customer: the on-rent contracts' line values (a sum over Nulls stays Null) and costs.
        struct OnRent {
            std::int64_t lines = 0, costs = 0;
            bool anyLine = false, anyCost = false;
        };
        std::unordered_map<std::string, OnRent> onRent;
        std::int64_t group = -1;
        std::string client;
        std::int64_t hours = 0, prices = 0;
        bool anyHours = false, anyPrice = false;
        const auto endContract = [&] {
            if (group < 0)
                return;
            OnRent& o = onRent[client];
            if (anyHours && anyPrice) {
                o.lines += hours + prices;
                o.anyLine = true;
            }
            if (const auto c = costs.find(group); c != costs.end()) {
                o.costs += c->second;
                o.anyCost = true;
            }
        };
        while (sqlite3_step(m_lines) == SQLITE_ROW) {
            const std::int64_t number = sqlite3_column_int64(m_lines, 0);
            if (number != group) {
                endContract();
                group = number;
                client = columnKey(m_lines, 1);
                hours = prices = 0;
                anyHours = anyPrice = false;
            }
            if (sqlite3_column_type(m_lines, 2) != SQLITE_NULL) {
                hours += columnMoney(m_lines, 2);
                anyHours = true;
            }
            if (sqlite3_column_type(m_lines, 3) != SQLITE_NULL) {
                prices += columnMoney(m_lines, 3);
                anyPrice = true;
            }
        }
        endContract();
        sqlite3_reset(m_lines);
        std::unordered_map<std::string, std::int64_t> balances;
        while (sqlite3_step(m_documents) == SQLITE_ROW) {
            const int type = sqlite3_column_int(m_documents, 1);
            const std::int64_t amount = std::llabs(columnMoney(m_documents, 2));
            const bool debit = type == 0 || type == 6 || (type >= 9 && type <= 11) || type == 14 ||
                               (type >= 16 && type <= 19) || type == 21;
            const bool credit = (type >= 1 && type <= 3) || type == 7 || type == 15 || type == 22;
            if (debit || credit)
                balances[columnKey(m_documents, 0)] += debit ? amount : -amount;
        }
        sqlite3_reset(m_documents);
        while (sqlite3_step(m_customers) == SQLITE_ROW) {
            const auto found = onRent.find(columnKey(m_customers, 0));
            if (found == onRent.end())
                continue;
            const OnRent& o = found->second;
            const std::int64_t value = o.anyLine ? o.lines + (o.anyCost ? o.costs : 0) : 0;
            const auto balance = balances.find(found->first);
            // The balance to the cent, away from zero.
            const std::int64_t due = balance == balances.end() ? 0
                                     : balance->second < 0   ? -((-balance->second + 50) / 100 * 100)
                                                             : (balance->second + 50) / 100 * 100;
            const std::int64_t left = columnMoney(m_customers, 2) - (due + value);
            if (left < 0) {
                listed.push_back(left);
                if (listing)
                    codes.push_back(found->first);
            }
        }
        sqlite3_reset(m_customers);
        return static_cast<std::int64_t>(listed.size());
    }

    std::vector<std::int64_t> listed;
    // With listing set (for the check alone), the listed customers' codes, as the database
    // compares them, beside their credit left.
    bool listing = false;
    std::vector<std::string> codes;

private:

    sqlite3_stmt* m_customers;
    sqlite3_stmt* m_documents;
    sqlite3_stmt* m_lines;
    sqlite3_stmt* m_costs;
};

void BM_CreditLimitOverBareReads(benchmark::State& state)
{
    const int customers = static_cast<int>(state.range(0));
    setUp(creditCompany(customers).path);
    sqlite3* db = openBareReader(creditCompany(customers).path);
    auto owned = std::make_unique<CreditLimitLeast>(db);
    CreditLimitLeast& least = *owned;
    std::int64_t listed = 0;
    const auto run = [&] {
        db::RecordsetPtr data = CustomerAccountReportData(CreditLimitRows(QString()), false);
        listed = data->recordCount();
    };
    {
        // The least's rows against the report's, once, untimed: the same customers, each with the
        // same credit left.
        const std::vector<CustomerAccountRow> rows = CreditLimitRows(QString());
        least.listing = true;
        least();
        least.listing = false;
        std::vector<std::string> reported, found;
        for (const CustomerAccountRow& row : rows)
            reported.push_back(row.code.toLower().toStdString() + "|" + std::to_string(row.branchDue.scaled()));
        for (std::size_t i = 0; i < least.listed.size() && i < least.codes.size(); ++i)
            found.push_back(least.codes[i] + "|" + std::to_string(least.listed[i]));
        if (const std::string why = rowsDiffer("customers' credit left", reported, found); !why.empty())
            state.SkipWithError(why.c_str());
    }
    if (!state.error_occurred()) {
        runBeside(state, run, [&] { return least(); });
        reportGrowth(state, "credit_limit", customers);
        state.counters["listed"] = static_cast<double>(listed);
    }
    owned.reset();
    sqlite3_close(db);
    CompanyConnection().reset();
}
int creditCustomers() { return countFrom("QB_BENCH_CREDIT_CUSTOMERS", 5000); }
BENCHMARK(BM_CreditLimitOverBareReads)->Arg(creditCustomers())->Arg(4 * creditCustomers())->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
