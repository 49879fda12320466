// The customer account reports over company-sized files, encrypted, the date pinned at 2 April
// 2024.
//
// BM_ConsolidatedInvoiceOverBareReads: 2,000 customers (QB_BENCH_CUSTOMERS sets another count),
// each with two contracts of March 2024 at 5 % discount, 25 invoiced lines departing in March over
// 500 items at two prices, a container line per contract with two costs of 20 charges; beside them
// a contract per customer of February with 12 lines, so that the month's reads pick their rows
// out of 78,000 lines. The run is the window's over every customer ("zzz"): the codes of the
// range, then each customer's page (the workbooks' saving not included), against the same rows
// read by prepared statements straight on SQLite: the customers and their tax references, the
// month's invoiced lines, their items, their contracts and costs, the default persons and the
// charges.
//
// BM_CreditLimitOverBareReads: 5,000 customers (QB_BENCH_CREDIT_CUSTOMERS), each with a contract
// on rent of 4 lines and a cost, an invoiced contract of 4 lines, and four money documents. The
// run is the report's rows and its report data, against the customers, every money document, the
// contracts on rent and their lines and costs read straight on SQLite.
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
    const QString lines = u"FROM Bookings WHERE DepartureDate BETWEEN #1 March 2024# AND #31 March 2024# AND Invoiced = True"_s;
    const QStringList queries = {
        u"SELECT * FROM CustomerMaster WHERE [Number] >= 'C' AND [Number] <= 'zzz' ORDER BY [Number]"_s,
        u"SELECT * FROM CustomerTaxRef"_s,
        u"SELECT * "_s + lines,
        u"SELECT * FROM Item WHERE Code IN (SELECT ItemCode "_s + lines + u")"_s,
        u"SELECT * FROM Groups WHERE [Number] IN (SELECT GroupNumber "_s + lines + u")"_s,
        u"SELECT * FROM GroupAdditionalCosts WHERE GroupNum IN (SELECT GroupNumber "_s + lines + u")"_s,
        u"SELECT * FROM Persons WHERE IsDefaultPerson = True"_s,
        u"SELECT * FROM Rates"_s,
    };
    std::int64_t pages = 0, rows = 0;
    const auto run = [&] {
        pages = rows = 0;
        const QStringList codes = MonthlyReportCustomers(u"C"_s, u"zzz"_s);
        ConsolidatedInvoiceReads reads(u"C"_s, u"zzz"_s, month);
        for (const QString& code : codes)
            if (const std::optional<ReportPage> page = reads.page(code)) {
                ++pages;
                rows += static_cast<std::int64_t>(page->rows.size());
            }
    };
    runBeside(state, run, [&] { return readEach(db, queries); });
    reportGrowth(state, "consolidated_invoice", customers);
    sqlite3_close(db);
    state.counters["pages"] = static_cast<double>(pages);
    state.counters["page_rows"] = static_cast<double>(rows);
    CompanyConnection().reset();
}
int invoiceCustomers() { return countFrom("QB_BENCH_CUSTOMERS", 2000); }
BENCHMARK(BM_ConsolidatedInvoiceOverBareReads)->Arg(invoiceCustomers())->Arg(4 * invoiceCustomers())->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_CreditLimitOverBareReads(benchmark::State& state)
{
    const int customers = static_cast<int>(state.range(0));
    setUp(creditCompany(customers).path);
    sqlite3* db = openBareReader(creditCompany(customers).path);
    const QString onRent = u"SELECT [Number] FROM Groups WHERE Status = 'L' AND InvoiceNum = ''"_s;
    const QStringList queries = {
        u"SELECT * FROM CustomerMaster"_s,
        u"SELECT * FROM TransactionHeader"_s,
        u"SELECT * FROM Groups WHERE Status = 'L' AND InvoiceNum = ''"_s,
        u"SELECT * FROM Bookings WHERE GroupNumber IN ("_s + onRent + u")"_s,
        u"SELECT * FROM GroupAdditionalCosts WHERE GroupNum IN ("_s + onRent + u")"_s,
    };
    std::int64_t listed = 0;
    const auto run = [&] {
        db::RecordsetPtr data = CustomerAccountReportData(CreditLimitRows(QString()), false);
        listed = data->recordCount();
    };
    runBeside(state, run, [&] { return readEach(db, queries); });
    reportGrowth(state, "credit_limit", customers);
    sqlite3_close(db);
    state.counters["listed"] = static_cast<double>(listed);
    CompanyConnection().reset();
}
int creditCustomers() { return countFrom("QB_BENCH_CREDIT_CUSTOMERS", 5000); }
BENCHMARK(BM_CreditLimitOverBareReads)->Arg(creditCustomers())->Arg(4 * creditCustomers())->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
